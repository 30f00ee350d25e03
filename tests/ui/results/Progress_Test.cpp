// Progress and cancel of long work: the progress window itself, a long run
// cancelled from it, the same run left to finish, and a cancelled comparison.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "../support/Modal_Watch.h"
#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool Is_Progress(QWidget* window) { return window->objectName() == "Progress_Window"; }

// Reports until the progress window is there (or a few seconds have gone).
QDialog* Report_Until_Shown(Progress_Window& progress) {
    QElapsedTimer clock;
    clock.start();
    while (!progress.Window() && clock.elapsed() < 5000) progress.Report(0.25);
    return progress.Window();
}

// The default problem with eps = 1e-12: Runge-Kutta of order 2 with the
// constant step sqrt(eps) = 1e-6 takes a million steps per unit of x.
Problem Long_Run(double xn) {
    return {.Func = "2 * x - 3 * y",
            .Xn = xn,
            .Precision = 1e-12,
            .Step = 1e-6,
            .Yn = 1.11414069710481,
            .Digits = 14};
}

// Rows to compare: the first ones, a spread through the middle, the last ones.
std::vector<int> Sample_Rows(int rows) {
    std::vector<int> sample;
    for (int row = 0; row < rows; ++row)
        if (row < 20 || row % 9973 == 0 || row >= rows - 5) sample.push_back(row);
    return sample;
}

}  // namespace

class Progress_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void short_work_shows_nothing();
    void long_work_shows_the_window_and_cancel_stops_it();
    void closing_the_window_cancels_too();
    void a_cancelled_run_opens_with_the_table_as_it_stood();
    void a_run_left_to_finish_gives_the_table_of_a_run_without_the_window();
    void a_cancelled_comparison_keeps_the_finished_runs();
};

void Progress_Test::initTestCase() {
    Set_Decimal_Separator(',');
    RK_Form = Create_Form<TRK_Form>();
    Benchmark_Form = Create_Form<TBenchmark_Form>();
}

void Progress_Test::short_work_shows_nothing() {
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Run));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Progress_Window::Show_After_Ms / 2) progress.Report(0.5);
    QVERIFY(!progress.Window());
    QVERIFY(!QApplication::activeModalWidget());
}

void Progress_Test::long_work_shows_the_window_and_cancel_stops_it() {
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Reference));
    progress.Stage(2, 0.0005);
    QDialog* window = Report_Until_Shown(progress);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isModal());
    QCOMPARE(window->findChild<QLabel*>("Work_Label")->text(),
             QStringLiteral("Вычисление точного значения…"));
    QCOMPARE(window->findChild<QLabel*>("Stage_Label")->text(),
             QStringLiteral("Проход 2, шаг 0,0005"));
    auto* bar = window->findChild<QProgressBar*>();
    QCOMPARE(double(bar->value()) / bar->maximum(), 0.25);

    auto* cancel = window->findChild<QPushButton*>("Cancel_Button");
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    cancel->click();
    QVERIFY_THROWS_EXCEPTION(ECancelled, progress.Report(0.3));
    QVERIFY_THROWS_EXCEPTION(ECancelled, progress.Report(0.3));  // and it stays stopped
}

void Progress_Test::closing_the_window_cancels_too() {
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Benchmark));
    QDialog* window = Report_Until_Shown(progress);
    QVERIFY(window);
    QCOMPARE(window->findChild<QLabel*>("Work_Label")->text(),
             QStringLiteral("Сравнение методов…"));
    window->close();
    QVERIFY_THROWS_EXCEPTION(ECancelled, progress.Report(0.5));
}

void Progress_Test::a_cancelled_run_opens_with_the_table_as_it_stood() {
    // Close to the bound on rows, so that the run lasts well past the moment
    // the progress window shows.
    Set_Problem(Long_Run(3.9));
    bool progress_seen = false;
    Modal_Watch driver([&](QWidget* window) {
        if (!Is_Progress(window)) return true;
        progress_seen = true;
        window->findChild<QPushButton*>("Cancel_Button")->click();
        return false;  // it closes itself when the run has stopped
    });
    RK_Form->ShowModal();
    QVERIFY(progress_seen);

    // Progress window, then the message, then the result window.
    QCOMPARE(driver.Seen.size(), size_t(3));
    QVERIFY(driver.Seen[1].Message_Box);
    QCOMPARE(driver.Seen[1].Text, QStringLiteral("Вычисление прервано."));
    qInfo("the message came %lld ms after the click (looked for every 5 ms)",
          driver.Seen[1].At_Ms - driver.Seen[0].At_Ms);
    QCOMPARE(driver.Seen[2].Title, QStringLiteral("Метод Рунге-Кутта 2 порядка"));

    // The rows computed so far, each as a run without the window gives it.
    const Result_Table& shown = RK_Form->Window().Table();
    const int rows = shown.Row_Count();
    QVERIFY(rows > 3);
    QVERIFY(rows < 3'900'000);
    const std::string last_label = shown.Cell(1, rows - 1);
    QVERIFY(last_label != "Yn - Y = " && last_label != "R = ");

    Result_Table reference;
    Set_Problem(Long_Run(0.1));  // the same steps, fewer of them
    Run_RK(reference);
    const int common = std::min(rows - 1, reference.Row_Count() - 3);
    for (int row : Sample_Rows(common))
        for (int col = 0; col < 5; ++col)
            QCOMPARE(Q(shown.Cell(col, row)), Q(reference.Cell(col, row)));
}

void Progress_Test::a_run_left_to_finish_gives_the_table_of_a_run_without_the_window() {
    const Problem problem = Long_Run(1);  // long enough for the progress window to show
    Result_Table reference;
    Set_Problem(problem);
    Run_RK(reference);

    Set_Problem(problem);
    int progress_seen = 0;
    Modal_Watch driver([&](QWidget* window) {
        if (!Is_Progress(window)) return true;
        ++progress_seen;  // left alone: it closes when the run ends
        return false;
    });
    RK_Form->ShowModal();
    qInfo("progress window shown %d time(s)", progress_seen);
    QCOMPARE(driver.Seen.back().Title, QStringLiteral("Метод Рунге-Кутта 2 порядка"));
    for (const Modal_Seen& seen : driver.Seen) QVERIFY(!seen.Message_Box);

    const Result_Table& shown = RK_Form->Window().Table();
    QCOMPARE(shown.Row_Count(), reference.Row_Count());
    QCOMPARE(shown.Col_Count(), reference.Col_Count());
    for (int row : Sample_Rows(reference.Row_Count()))
        for (int col = 0; col < reference.Col_Count(); ++col)
            QCOMPARE(Q(shown.Cell(col, row)), Q(reference.Cell(col, row)));
}

void Progress_Test::a_cancelled_comparison_keeps_the_finished_runs() {
    // A quick first showing leaves texts in every cell.
    Set_Problem({.Func = "2 * x - 3 * y", .Xn = 2, .Precision = 1e-3, .Yn = 1.11414069710481});
    {
        Modal_Watch first;
        Benchmark_Form->ShowModal();
    }
    const Result_Table& table_2 = Benchmark_Form->Table_2_Data();
    const Result_Table& table_3 = Benchmark_Form->Table_3_Data();
    std::vector<std::string> before;
    for (const Result_Table* table : {&table_2, &table_3})
        for (int row = 1; row <= 7; ++row)
            for (int col = 0; col <= 1; ++col) before.push_back(table->Cell(col, row));

    // A slow one is stopped as soon as its progress window shows.
    Set_Problem({.Func = "2 * x - 3 * y", .Xn = 2, .Precision = 1e-10, .Yn = 1.11414069710481});
    Modal_Watch driver([&](QWidget* window) {
        if (!Is_Progress(window)) return true;
        window->findChild<QPushButton*>("Cancel_Button")->click();
        return false;
    });
    Benchmark_Form->ShowModal();
    bool cancelled = false;
    for (const Modal_Seen& seen : driver.Seen)
        cancelled |= seen.Message_Box && seen.Text == QStringLiteral("Вычисление прервано.");
    QVERIFY(cancelled);

    // The runs in the order they are made: the order and the grid row of each.
    const struct {
        int Order, Row;
    } runs[14] = {{2, 1}, {2, 2}, {3, 1}, {3, 2}, {2, 4}, {2, 3}, {3, 4},
                  {3, 3}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {2, 7}, {3, 7}};
    const Benchmark_Results& results = Benchmark_Form->Results();
    int done = 0;
    for (int i = 0; i < 14; ++i) {
        const Result_Table& table = runs[i].Order == 2 ? table_2 : table_3;
        const int row = runs[i].Row;
        const int index = (runs[i].Order == 2 ? 0 : 14) + (row - 1) * 2;
        if (results[i].Done) {
            QCOMPARE(done, i);  // the finished runs are the first ones
            ++done;
            QCOMPARE(Q(table.Cell(1, row)), QString::number(results[i].Count));
        } else {
            QCOMPARE(Q(table.Cell(0, row)), Q(before[index]));
            QCOMPARE(Q(table.Cell(1, row)), Q(before[index + 1]));
        }
    }
    QVERIFY(done < 14);
    qInfo("%d of 14 runs finished before the cancel", done);
}

QTEST_MAIN(Progress_Test)
#include "Progress_Test.moc"
