// Progress and cancel of long work: the progress window itself, a long run
// cancelled from it, the same run left to finish, and a cancelled comparison.

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "../support/Modal_Watch.h"
#include "../support/Progress_Seam.h"
#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"

namespace {

using Call = Progress_Window::Call;

QString Q(const std::string& text) { return QString::fromStdString(text); }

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
    void nothing_shows_before_the_delay();
    void shown_window_names_the_work_and_cancel_stops_it();
    void closing_the_window_cancels_too();
    void a_cancelled_run_opens_with_the_table_as_it_stood_data();
    void a_cancelled_run_opens_with_the_table_as_it_stood();
    void a_run_left_to_finish_gives_the_table_of_a_run_without_the_window();
    void a_cancelled_comparison_keeps_the_finished_runs_data();
    void a_cancelled_comparison_keeps_the_finished_runs();
};

void Progress_Test::initTestCase() {
    Set_Decimal_Separator(',');
    RK_Form = Create_Form<TRK_Form>();
    Benchmark_Form = Create_Form<TBenchmark_Form>();
}

void Progress_Test::nothing_shows_before_the_delay() {
    Progress_Seam seam;
    seam.Show_After(3'600'000);
    seam.Events_Every(0);  // the clock looked at on every call
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Run));
    progress.Stage(1, 0.5);
    for (int i = 0; i < 1000; ++i) progress.Report(i / 1000.0);
    QVERIFY(!progress.Window());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(seam.Unshown, 1001);
}

void Progress_Test::shown_window_names_the_work_and_cancel_stops_it() {
    Progress_Seam seam;
    seam.Events_Every(0);  // each call updates the window
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Reference));
    progress.Stage(2, 0.0005);
    QDialog* window = progress.Window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(window));
    QCOMPARE(window->findChild<QLabel*>("Work_Label")->text(),
             QStringLiteral("Вычисление точного значения…"));
    QCOMPARE(window->findChild<QLabel*>("Stage_Label")->text(),
             QStringLiteral("Проход 2, шаг 0,0005"));
    auto* bar = window->findChild<QProgressBar*>();
    QCOMPARE(bar->value(), 0);
    progress.Report(0.25);
    QCOMPARE(double(bar->value()) / bar->maximum(), 0.25);

    auto* cancel = window->findChild<QPushButton*>("Cancel_Button");
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    cancel->click();
    QVERIFY(progress.Cancelled());
    QVERIFY_THROWS_EXCEPTION(ECancelled, progress.Report(0.3));
    QVERIFY_THROWS_EXCEPTION(ECancelled, progress.Stage(3, 0.00025));  // and it stays stopped
    QCOMPARE(seam.Windows_Shown, 1);
    QCOMPARE(seam.Unshown, 0);
}

void Progress_Test::closing_the_window_cancels_too() {
    Progress_Seam seam;
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Benchmark));
    progress.Report(0.5);
    QDialog* window = progress.Window();
    QVERIFY(window);
    QCOMPARE(window->findChild<QLabel*>("Work_Label")->text(),
             QStringLiteral("Сравнение методов…"));
    window->close();
    QVERIFY_THROWS_EXCEPTION(ECancelled, progress.Report(0.5));
}

void Progress_Test::a_cancelled_run_opens_with_the_table_as_it_stood_data() {
    QTest::addColumn<int>("cancel_at");
    QTest::newRow("at the first step") << 1;
    QTest::newRow("midway") << 40'000;
    QTest::newRow("at the last step") << 100'001;
}

void Progress_Test::a_cancelled_run_opens_with_the_table_as_it_stood() {
    QFETCH(int, cancel_at);
    Set_Problem(Long_Run(0.1));
    Result_Table reference;
    Run_RK(reference);
    // The header, x0, a row per step (100,000 and a short last one), Yn - Y.
    QCOMPARE(reference.Row_Count(), 100'001 + 3);

    Set_Problem(Long_Run(0.1));
    Progress_Seam seam(Call::Report, cancel_at);
    Modal_Watch driver;  // takes the message, closes the result window
    RK_Form->ShowModal();
    QVERIFY(seam.Cancel_Clicked);
    QCOMPARE(seam.Windows_Shown, 1);
    QCOMPARE(seam.Reports, cancel_at);
    QVERIFY(!seam.Window);  // gone with its work

    // The message, then the result window.
    QVERIFY(!driver.Timed_Out);
    QCOMPARE(driver.Seen.size(), size_t(2));
    QVERIFY(driver.Seen[0].Message_Box);
    QCOMPARE(driver.Seen[0].Text, QStringLiteral("Вычисление прервано."));
    QCOMPARE(driver.Seen[1].Title, QStringLiteral("Метод Рунге-Кутта 2 порядка"));

    // A row per point reached, each as the run without the window gives it,
    // and no summary row; the last point took no step, its k cells are empty.
    const Result_Table& shown = RK_Form->Window().Table();
    const int last = cancel_at + 1;
    QCOMPARE(shown.Row_Count(), last + 1);
    QCOMPARE(shown.Col_Count(), reference.Col_Count());
    for (int row : Sample_Rows(last))
        for (int col = 0; col < 5; ++col)
            QCOMPARE(Q(shown.Cell(col, row)), Q(reference.Cell(col, row)));
    for (int col = 0; col < 5; ++col)
        QCOMPARE(Q(shown.Cell(col, last)), col < 3 ? Q(reference.Cell(col, last)) : QString());
}

void Progress_Test::a_run_left_to_finish_gives_the_table_of_a_run_without_the_window() {
    const Problem problem = Long_Run(0.1);
    Result_Table reference;
    Set_Problem(problem);
    Run_RK(reference);

    Set_Problem(problem);
    Progress_Seam seam;
    Modal_Watch driver;
    RK_Form->ShowModal();
    QCOMPARE(seam.Windows_Shown, 1);
    QCOMPARE(seam.Unshown, 0);
    QCOMPARE(seam.Reports, reference.Row_Count() - 3);  // one per step
    QVERIFY(!seam.Window);                              // closed when the run ended
    QVERIFY(!driver.Timed_Out);
    QCOMPARE(driver.Seen.size(), size_t(1));
    QCOMPARE(driver.Seen[0].Title, QStringLiteral("Метод Рунге-Кутта 2 порядка"));

    const Result_Table& shown = RK_Form->Window().Table();
    QCOMPARE(shown.Row_Count(), reference.Row_Count());
    QCOMPARE(shown.Col_Count(), reference.Col_Count());
    for (int row : Sample_Rows(reference.Row_Count()))
        for (int col = 0; col < reference.Col_Count(); ++col)
            QCOMPARE(Q(shown.Cell(col, row)), Q(reference.Cell(col, row)));
}

void Progress_Test::a_cancelled_comparison_keeps_the_finished_runs_data() {
    QTest::addColumn<bool>("at_stage");  // at a run's start, else at a step
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("done");  // the runs finished before the cancel
    QTest::newRow("at the first step") << false << 1 << 0;
    QTest::newRow("at the sixth run") << true << 6 << 5;
    QTest::newRow("at the last run") << true << 14 << 13;
}

void Progress_Test::a_cancelled_comparison_keeps_the_finished_runs() {
    QFETCH(bool, at_stage);
    QFETCH(int, number);
    QFETCH(int, done);
    // A first showing leaves texts in every cell.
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

    // Another one, of more steps, is stopped at the chosen point.
    Set_Problem({.Func = "2 * x - 3 * y", .Xn = 2, .Precision = 1e-5, .Yn = 1.11414069710481});
    Progress_Seam seam(at_stage ? Call::Stage : Call::Report, number);
    Modal_Watch driver;
    Benchmark_Form->ShowModal();
    QVERIFY(seam.Cancel_Clicked);
    QCOMPARE(seam.Windows_Shown, 1);
    QCOMPARE(seam.Stages, at_stage ? number : 1);
    QVERIFY(!driver.Timed_Out);
    QVERIFY(!driver.Seen.empty());
    QVERIFY(driver.Seen[0].Message_Box);
    QCOMPARE(driver.Seen[0].Text, QStringLiteral("Вычисление прервано."));

    // The runs in the order they are made: the order and the grid row of each.
    const struct {
        int Order, Row;
    } runs[14] = {{2, 1}, {2, 2}, {3, 1}, {3, 2}, {2, 4}, {2, 3}, {3, 4},
                  {3, 3}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {2, 7}, {3, 7}};
    const Benchmark_Results& results = Benchmark_Form->Results();
    for (int i = 0; i < 14; ++i) {
        const Result_Table& table = runs[i].Order == 2 ? table_2 : table_3;
        const int row = runs[i].Row;
        const int index = (runs[i].Order == 2 ? 0 : 14) + (row - 1) * 2;
        QCOMPARE(results[i].Done, i < done);
        if (i < done) {
            QCOMPARE(Q(table.Cell(1, row)), QString::number(results[i].Count));
        } else {
            QCOMPARE(Q(table.Cell(0, row)), Q(before[index]));
            QCOMPARE(Q(table.Cell(1, row)), Q(before[index + 1]));
        }
    }
}

QTEST_MAIN(Progress_Test)
#include "Progress_Test.moc"
