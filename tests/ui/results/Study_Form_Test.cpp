// The convergence-order window as the user drives it: its rows are the core
// study's rows cell for cell, an untouched h0 is the dialog's step exactly,
// every bad input gets its message, a failing halving keeps the rows done,
// the rounding rows are marked with their order greyed, the chart draws the
// runs and the slopes, Ctrl+C copies, cancelling keeps the rows, and the
// report button writes a PDF.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cfloat>
#include <cmath>

#include "../support/Modal_Watch.h"
#include "../support/Progress_Seam.h"
#include "Problem_Setup.h"
#include "problem/Exact_Solution.h"
#include "runs/Convergence_Study.h"
#include "runs/Run_Guard.h"
#include "runs/Runs.h"
#include "ui/charts/Study_Chart.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Grid_View.h"
#include "ui/files/Report_Author_Dialog.h"
#include "ui/results/Study_Form.h"
#include "ui/toolkit/Form.h"

namespace {

const Problem Default_Problem{.Func = "2 * x - 3 * y",
                              .X0 = 0,
                              .Y0 = 1,
                              .Xn = 2,
                              .Precision = 1e-6,
                              .Yn = 1.11414069710481,
                              .Digits = 8};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Shown(const TStudy_Form& form, int col, int row) {
    const QAbstractItemModel* model = form.Study_Grid->model();
    return model->data(model->index(row, col), Qt::DisplayRole).toString();
}

// The grid shows exactly the cells of these rows, the header above them.
void Expect_Rows(const TStudy_Form& form, const Study_Result& want, int digits) {
    const QAbstractItemModel* model = form.Study_Grid->model();
    QCOMPARE(model->rowCount(), static_cast<int>(want.Rows.size()) + 1);
    QCOMPARE(model->columnCount(), Study_Columns);
    for (int col = 0; col < Study_Columns; ++col)
        QCOMPARE(Shown(form, col, 0), QString::fromUtf8(Study_Headers[col]));
    for (int r = 1; r < model->rowCount(); ++r)
        for (int col = 0; col < Study_Columns; ++col)
            QVERIFY2(Shown(form, col, r) ==
                         Q(Study_Cell(want.Rows[static_cast<std::size_t>(r - 1)], col, digits)),
                     qPrintable(QStringLiteral("col %1, row %2: %3").arg(col).arg(r).arg(Shown(form, col, r))));
}

QXYSeries* Series(QChart* chart, const char* name) {
    for (QAbstractSeries* series : chart->series())
        if (series->name() == QString::fromUtf8(name)) return qobject_cast<QXYSeries*>(series);
    return nullptr;
}

QString Run_Tool(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class Study_Form_Test : public QObject {
    Q_OBJECT

    TStudy_Form* form_ = nullptr;

    // The study of these choices, as the window runs it.
    void Choose(int method, int order, const QString& h0 = {}, const QString& k = QStringLiteral("6")) {
        form_->Method_Box->setCurrentIndex(method);
        form_->Order_Box->setCurrentIndex(order == 3 ? 1 : 0);
        if (!h0.isEmpty()) form_->H0_Edit->setText(h0);
        form_->Halvings_Edit->setText(k);
    }
    // The message boxes the study showed.
    std::vector<Modal_Seen> Press_Work() {
        Modal_Watch driver;
        form_->Work_Button->click();
        std::vector<Modal_Seen> boxes;
        for (const Modal_Seen& seen : driver.Seen)
            if (seen.Message_Box) boxes.push_back(seen);
        return boxes;
    }

private slots:
    void initTestCase() { form_ = Create_Form<TStudy_Form>(); }
    void init() {
        run_guard::Set_Row_Limit(Max_Run_Rows);
        Set_Problem(Default_Problem);
        Exact_Solution.clear();
        form_->Set_Yn_Typed(true);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    void cleanup() { form_->hide(); }

    void window_is_sizeable_with_its_choices() {
        QVERIFY(form_->maximumSize().width() > form_->minimumSize().width());
        QVERIFY(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Порядок сходимости"));
        QStringList methods;
        for (int i = 0; i < form_->Method_Box->count(); ++i) methods << form_->Method_Box->itemText(i);
        QCOMPARE(methods, (QStringList{"Рунге–Кутта", "Адамс", "прогноз и коррекция",
                                       "усовершенствованный Эйлер"}));
        QCOMPARE(form_->Order_Box->count(), 2);
        QCOMPARE(form_->Halvings_Edit->text(), QStringLiteral("6"));
        QCOMPARE(form_->H0_Edit->text(), QStringLiteral("0,001"));  // sqrt(1E-6), the separator ','
        QCOMPARE(form_->Work_Button->text(), QStringLiteral("Посчитать"));
        QCOMPARE(form_->Close_Button->text(), QStringLiteral("Закрыть"));
        QCOMPARE(form_->Report_Button->text(), QStringLiteral("Отчёт…"));
        QVERIFY(!form_->Report_Button->isEnabled());  // nothing to report yet
        QCOMPARE(form_->Study_Grid->model()->rowCount(), 1);  // the header only
        // The first step follows the choice of method and order.
        Choose(0, 3);
        QCOMPARE(form_->H0_Edit->text(), QStringLiteral("0,01"));
        Choose(3, 3);
        QCOMPARE(form_->H0_Edit->text(), QStringLiteral("0,001"));  // Euler: eps^0.5 for order 3
    }

    // Every method and order on the default problem: the rows the core study
    // gives with the dialog's step, cell for cell.
    void rows_are_the_core_studys_rows_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("halvings");
        QTest::newRow("Runge-Kutta 2, k = 6 (the default)") << 0 << 2 << 6;
        QTest::newRow("Runge-Kutta 3") << 0 << 3 << 3;
        QTest::newRow("Adams 2") << 1 << 2 << 3;
        QTest::newRow("Adams 3") << 1 << 3 << 3;
        QTest::newRow("predictor-corrector 2") << 2 << 2 << 3;
        QTest::newRow("predictor-corrector 3") << 2 << 3 << 3;
        QTest::newRow("improved Euler 2") << 3 << 2 << 3;
        QTest::newRow("improved Euler 3") << 3 << 3 << 3;
    }
    void rows_are_the_core_studys_rows() {
        QFETCH(int, method);
        QFETCH(int, order);
        QFETCH(int, halvings);
        const Table_Kind kinds[] = {Table_Kind::RK, Table_Kind::Adams, Table_Kind::Adams_PK,
                                     Table_Kind::Eiler};
        Choose(method, order, {}, QString::number(halvings));
        QVERIFY(Press_Work().empty());
        const Study_Result want = Run_Convergence_Study(
            {kinds[method], order, Default_Study_Step(kinds[method], order), halvings});
        QCOMPARE(want.Message, std::string());
        Expect_Rows(*form_, want, 8);
        QVERIFY(!form_->Study_Note->isVisibleTo(form_));
        QVERIFY(form_->Report_Button->isEnabled());
    }

    // At eps = 0.001 the dialog's step sqrt(eps) has 17 digits; its text has
    // 15 and reads back as another double. Untouched, the text stands for the
    // dialog's step itself; typed anew, for what it says.
    void untouched_first_step_is_the_dialogs_step_exactly() {
        Problem p = Default_Problem;
        p.Precision = 0.001;
        p.Digits = 5;
        Set_Problem(p);
        form_->Show();
        Choose(0, 2, {}, QStringLiteral("2"));
        const double step = Default_Study_Step(Table_Kind::RK, 2);
        const double read_back = To_Double(StrToFloat(form_->H0_Edit->text().toStdString()));
        QVERIFY(read_back != step);  // else this case shows nothing
        QVERIFY(Press_Work().empty());
        QVERIFY(form_->Result().Rows.front().H == step);  // exactly: QCOMPARE is fuzzy
        Expect_Rows(*form_, Run_Convergence_Study({Table_Kind::RK, 2, step, 2}), 5);

        form_->H0_Edit->setText(form_->H0_Edit->text() + QStringLiteral("0"));  // the same number, typed
        QVERIFY(Press_Work().empty());
        QVERIFY(form_->Result().Rows.front().H == read_back);
    }

    // A refused choice shows its warning as plain text and leaves the rows shown.
    void bad_input_gets_its_message_data() {
        QTest::addColumn<QString>("h0");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("message");
        const QString step = QString::fromUtf8(Message_Study_Bad_Step);
        const QString halvings = QString::fromUtf8(Message_Study_Bad_Halvings);
        QTest::newRow("h0 = 0") << "0" << "6" << step;
        QTest::newRow("h0 < 0") << "-0,001" << "6" << step;
        QTest::newRow("h0 not a number") << "abc" << "6" << step;
        QTest::newRow("h0 empty") << "" << "6" << step;
        QTest::newRow("h0 with the other separator") << "0.001" << "6" << step;
        QTest::newRow("h0 zero as a double") << "1E-400" << "6" << step;
        QTest::newRow("h0 beyond the doubles") << "1E400" << "6" << step;
        QTest::newRow("k = 0") << "0,001" << "0" << halvings;
        QTest::newRow("k = 13") << "0,001" << "13" << halvings;
        QTest::newRow("k not whole") << "0,001" << "6,5" << halvings;
        QTest::newRow("k empty") << "0,001" << "" << halvings;
    }
    void bad_input_gets_its_message() {
        QFETCH(QString, h0);
        QFETCH(QString, k);
        QFETCH(QString, message);
        Choose(0, 2, QStringLiteral("0,01"), QStringLiteral("1"));
        QVERIFY(Press_Work().empty());
        const Study_Result before = form_->Result();

        form_->H0_Edit->setText(h0);
        form_->Halvings_Edit->setText(k);
        const std::vector<Modal_Seen> seen = Press_Work();
        QCOMPARE(seen.size(), size_t(1));
        QVERIFY(seen[0].Message_Box);
        QCOMPARE(seen[0].Text, message);
        QCOMPARE(form_->Result().Rows.size(), before.Rows.size());
        Expect_Rows(*form_, before, 8);
    }

    // A first step so small that the first run would pass the row bound: the
    // guard refuses it before marching, the row says so and so does a box.
    void first_step_past_the_row_bound_is_refused_with_the_guards_message() {
        Choose(0, 2, QStringLiteral("1E-9"), QStringLiteral("6"));
        const std::vector<Modal_Seen> seen = Press_Work();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].Text, QString::fromUtf8(Message_Too_Many_Steps));
        QCOMPARE(form_->Study_Grid->model()->rowCount(), 2);
        QCOMPARE(Shown(*form_, 0, 1), QStringLiteral("1E-9"));
        QCOMPARE(Shown(*form_, Study_Columns - 1, 1), QString::fromUtf8(Message_Too_Many_Steps));
    }

    // A halving past the bound, and a method failing at a halving: the rows
    // done stay, the failed run's row holds its message, the note says where
    // the study stopped, and no box interrupts.
    void failing_halving_keeps_the_rows_done_data() {
        QTest::addColumn<QString>("func");
        QTest::addColumn<long>("row_limit");
        QTest::addColumn<QString>("h0");
        QTest::addColumn<int>("rows_done");
        QTest::addColumn<QString>("message");
        QTest::newRow("row bound") << "2 * x - 3 * y" << 5000L << "0,001" << 2
                                   << QString::fromUtf8(Message_Too_Many_Steps);
        QTest::newRow("f fails at x = 0,25") << "1 / (4 * x - 1)" << Max_Run_Rows << "0,5" << 1
                                             << QStringLiteral("Divide by zero");
    }
    void failing_halving_keeps_the_rows_done() {
        QFETCH(QString, func);
        QFETCH(long, row_limit);
        QFETCH(QString, h0);
        QFETCH(int, rows_done);
        QFETCH(QString, message);
        Problem p = Default_Problem;
        p.Func = func.toStdString();
        Set_Problem(p);
        run_guard::Set_Row_Limit(row_limit);
        Choose(0, 2, h0, QStringLiteral("6"));
        QVERIFY(Press_Work().empty());
        const Study_Result& result = form_->Result();
        QCOMPARE(static_cast<int>(result.Rows.size()), rows_done + 1);
        QVERIFY(result.Rows[static_cast<std::size_t>(rows_done - 1)].Done);
        QCOMPARE(Shown(*form_, Study_Columns - 1, rows_done + 1), message);
        QVERIFY(!Shown(*form_, 2, rows_done).isEmpty());
        QVERIFY(form_->Study_Note->isVisibleTo(form_));
        QVERIFY2(form_->Study_Note->text().contains(message), qPrintable(form_->Study_Note->text()));
        QVERIFY(form_->Report_Button->isEnabled());
    }

    // Error 0: no order, "—", never an infinity; the chart leaves the points
    // out and says so. A negative order is shown as it is.
    void zero_error_and_negative_order_are_shown_as_they_are() {
        Set_Problem({.Func = "1", .X0 = 0, .Y0 = 0, .Xn = 1, .Precision = 1e-6, .Yn = 1, .Digits = 8});
        Choose(0, 2, QStringLiteral("0,25"), QStringLiteral("2"));
        QVERIFY(Press_Work().empty());
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(Shown(*form_, 3, r), QStringLiteral("0"));
            for (int col : {4, 5, 6}) QCOMPARE(Shown(*form_, col, r), QStringLiteral("—"));
        }
        QVERIFY(form_->Chart_Note->isVisibleTo(form_));
        QVERIFY(form_->Chart_Note->text().contains(QStringLiteral("Не показано прогонов: 3")));
        QCOMPARE(Series(form_->Chart(), Series_Runs)->count(), 0);

        Set_Problem(Default_Problem);
        Choose(2, 3, QStringLiteral("0,01"), QStringLiteral("1"));
        QVERIFY(Press_Work().empty());
        QVERIFY(form_->Result().Rows[1].Order && *form_->Result().Rows[1].Order < 0);
        QVERIFY(Shown(*form_, 5, 2).startsWith(u'-'));
        QCOMPARE(Shown(*form_, 5, 2), Q(Study_Cell(form_->Result().Rows[1], 5, 8)));
    }

    // y' = y driven to tiny steps: the rows in rounding carry the mark, their
    // p is painted grey, the others keep the column's colour; the chart draws
    // them in a series of their own.
    void rounding_rows_are_marked_and_their_order_greyed() {
        Set_Problem({.Func = "y", .X0 = 0, .Y0 = 1, .Xn = 1, .Precision = 1e-6, .Yn = std::exp(1.0), .Digits = 8});
        Choose(0, 3, QStringLiteral("0,01"), QStringLiteral("10"));
        QVERIFY(Press_Work().empty());
        const Study_Result& result = form_->Result();
        QCOMPARE(result.Rows.size(), size_t(11));
        auto* delegate = qobject_cast<Cell_Delegate*>(form_->Study_Grid->itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        option.initFrom(form_->Study_Grid);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        int marked = 0;
        for (int r = 1; r <= 11; ++r) {
            const bool rounding = result.Rows[static_cast<std::size_t>(r - 1)].Rounding;
            QCOMPARE(Shown(*form_, 7, r), rounding ? QStringLiteral("≈ округление") : QString());
            const Cell_Colours p = delegate->Colours(option, form_->Study_Grid->model()->index(r, 5));
            QCOMPARE(p.Text, rounding ? QColor(0x55, 0x55, 0x55) : option.palette.color(QPalette::Active, QPalette::Text));
            QCOMPARE(p.Background, rounding ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xCC, 0xFF, 0xCC));
            const Cell_Colours ratio = delegate->Colours(option, form_->Study_Grid->model()->index(r, 4));
            QCOMPARE(ratio.Background, QColor(0xB8, 0xE2, 0xF8));
            marked += rounding ? 1 : 0;
        }
        QVERIFY(marked >= 1);
        QVERIFY(!result.Rows[5].Rounding);
        QXYSeries* rounding = Series(form_->Chart(), Series_Rounding);
        QVERIFY(rounding);
        QCOMPARE(rounding->count(), marked);
    }

    // The chart: a point (h, |e|) per run, the slopes 2 and 3 through the
    // first one, dashed, within the axes.
    void chart_draws_the_runs_and_the_slopes() {
        Choose(0, 2, {}, QStringLiteral("4"));
        QVERIFY(Press_Work().empty());
        const Study_Result& result = form_->Result();
        QChart* chart = form_->Chart();
        QXYSeries* runs = Series(chart, Series_Runs);
        QVERIFY(runs);
        QCOMPARE(runs->count(), 5);
        for (int i = 0; i < 5; ++i) {
            const Study_Row& row = result.Rows[static_cast<std::size_t>(i)];
            QVERIFY(runs->at(i).x() == row.H);
            QVERIFY(runs->at(i).y() == std::fabs(static_cast<double>(*row.Error)));
        }
        for (const auto& [name, slope] : {std::pair{Series_Slope_2, 2}, std::pair{Series_Slope_3, 3}}) {
            QXYSeries* line = Series(chart, name);
            QVERIFY(line);
            QCOMPARE(line->pen().style(), Qt::DashLine);
            QCOMPARE(line->count(), 2);
            QCOMPARE(line->at(1), runs->at(0));
            QCOMPARE(line->at(0).x(), result.Rows.back().H);
            const double seen_slope = std::log(line->at(1).y() / line->at(0).y()) /
                                      std::log(line->at(1).x() / line->at(0).x());
            QVERIFY(std::fabs(seen_slope - slope) < 1e-9);
        }
        const Study_Chart_Content content = Study_Chart_Contents(result);
        for (const Study_Slope& line : content.Slopes) {
            QVERIFY(content.Error_Axis.Low <= line.Error_From && line.Error_To <= content.Error_Axis.High);
            QVERIFY(content.H_Axis.Low <= line.H_From && line.H_To <= content.H_Axis.High);
        }
        QVERIFY(!form_->Chart_Note->isVisibleTo(form_));
    }

    // Yn computed by the program: the note says what that means for p.
    void computed_yn_is_noted_under_the_chart() {
        Choose(0, 2, {}, QStringLiteral("1"));
        QVERIFY(Press_Work().empty());
        QVERIFY(!form_->Chart_Note->isVisibleTo(form_));
        form_->Set_Yn_Typed(false);
        QVERIFY(Press_Work().empty());
        QVERIFY(form_->Chart_Note->isVisibleTo(form_));
        QCOMPARE(form_->Chart_Note->text(), QString::fromUtf8(Note_Computed_Yn));
    }

    // A reference line that would fall below the smallest normal double ends there.
    void slope_ends_where_the_doubles_end() {
        Study_Result result;
        for (int i = 0; i <= 12; ++i) {
            Study_Row row;
            row.H = std::ldexp(1.0, -i);
            row.Done = true;
            row.Error = 1e-300L;
            result.Rows.push_back(row);
        }
        const Study_Chart_Content content = Study_Chart_Contents(result);
        QCOMPARE(content.Slopes.size(), size_t(2));
        for (const Study_Slope& line : content.Slopes) {
            QVERIFY(line.Error_From >= DBL_MIN);
            QVERIFY(line.H_From >= std::ldexp(1.0, -12));
            QVERIFY(std::isfinite(content.Error_Axis.Low) && content.Error_Axis.Low > 0);
        }
        QCOMPARE(content.Slopes[1].Error_From, DBL_MIN);  // 1E-300 * 2^-36 is below it
    }

    void ctrl_c_copies_the_table() {
        Choose(0, 2, {}, QStringLiteral("2"));
        QVERIFY(Press_Work().empty());
        QApplication::clipboard()->clear();
        form_->Study_Grid->setFocus();
        QTest::keyClick(form_->Study_Grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form_->Study_Grid, Qt::Key_C, Qt::ControlModifier);
        QStringList lines;
        for (int r = 0; r < 4; ++r) {
            QStringList cells;
            for (int col = 0; col < Study_Columns; ++col) cells << Shown(*form_, col, r);
            lines << cells.join(u'\t');
        }
        QCOMPARE(QApplication::clipboard()->text(), lines.join(u'\n'));
    }

    // Cancelled from the progress window as a run starts: the runs done
    // before it stay, each as the study without a window gives it; the box
    // says so as the comparison's does, and the note under the grid too.
    void cancel_keeps_the_rows_done_data() {
        QTest::addColumn<int>("run");  // the one at whose start "Отмена" is clicked
        QTest::newRow("the first") << 1;
        QTest::newRow("the fourth") << 4;
        QTest::newRow("the last") << 9;
    }
    void cancel_keeps_the_rows_done() {
        QFETCH(int, run);
        Study_Result expected;  // the runs before it
        if (run >= 3) {
            Study_Request request;
            std::string warning;
            QVERIFY(Read_Study_Request(Table_Kind::RK, 2, "0,01", std::to_string(run - 2), request,
                                       warning));
            expected = Run_Convergence_Study(request, nullptr);
            QCOMPARE(expected.Rows.size(), size_t(run - 1));
        }

        Choose(0, 2, QStringLiteral("0,01"), QStringLiteral("8"));  // nine runs
        Progress_Seam seam(Progress_Window::Call::Stage, run);
        std::vector<Modal_Seen> seen;
        {
            Modal_Watch driver;
            form_->Work_Button->click();
            QVERIFY(!driver.Timed_Out);
            seen = driver.Seen;
        }
        QVERIFY(seam.Cancel_Clicked);
        QCOMPARE(seam.Windows_Shown, 1);
        QCOMPARE(seam.Stages, run);
        QCOMPARE(seen.size(), size_t(1));
        QVERIFY(seen[0].Message_Box);
        QCOMPARE(seen[0].Text, QStringLiteral("Вычисление прервано."));
        const Study_Result& result = form_->Result();
        QVERIFY(result.Cancelled);
        QCOMPARE(result.Rows.size(), size_t(run - 1));
        for (const Study_Row& row : result.Rows) QVERIFY(row.Done);
        Expect_Rows(*form_, expected, 8);
        QVERIFY(form_->Study_Note->text().contains(QStringLiteral("прервано")));
        QCOMPARE(form_->Report_Button->isEnabled(), run > 1);
    }

    // The text of the report the button writes for the study shown (null
    // when pdftotext is missing).
    QString Report_Text(const QString& path) {
        bool dialog_seen = false;
        {
            Modal_Watch driver([&](QWidget* window) {
                // The student's name and group first: taken as they are, by Enter.
                if (auto* author = qobject_cast<Report_Author_Dialog*>(window)) {
                    QTest::keyClick(author->Student_Edit, Qt::Key_Return);
                    return false;
                }
                auto* dialog = qobject_cast<QFileDialog*>(window);
                if (!dialog) return true;
                dialog_seen = true;
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
                return false;
            });
            QTest::mouseClick(form_->Report_Button, Qt::LeftButton);
            for (const Modal_Seen& seen : driver.Seen)
                if (seen.Message_Box) return QStringLiteral("message: ") + seen.Text;
        }
        if (!dialog_seen) return QStringLiteral("no file dialog");
        const QString pdf = path + QStringLiteral(".pdf");
        if (QFileInfo(pdf).size() == 0) return QStringLiteral("no report");
        return Run_Tool("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    void report_button_writes_a_pdf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("study"));  // the extension is added
        Exact_Solution = "2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)";
        Choose(0, 2, {}, QStringLiteral("3"));
        QVERIFY(Press_Work().empty());
        const QString text = Report_Text(path);
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = path + QStringLiteral(".pdf");
        QVERIFY2(text.contains(QStringLiteral("Порядок сходимости: Рунге–Кутта, порядок точности 2")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Число делений шага k")));
        QVERIFY(text.contains(QStringLiteral("наблюдаемый порядок")));
        QVERIFY(text.contains(QStringLiteral("Точное решение")));
        QVERIFY(text.contains(QStringLiteral("Y(Xn) взято из поля")));  // the note under the table
        for (int col = 0; col < Study_Columns - 1; ++col)
            QVERIFY2(text.contains(Shown(*form_, col, 4)), qPrintable(Shown(*form_, col, 4)));
        QVERIFY(text.contains(QStringLiteral("наклон 3")));  // the chart's legend, as text
        const QString images = Run_Tool("pdfimages", {QStringLiteral("-list"), pdf});
        if (!images.isNull()) QCOMPARE(images.split(u'\n', Qt::SkipEmptyParts).size(), 2);  // no raster
    }

    // The improved Euler method's «3» is its corrector passes, not its order:
    // the report names it as the dialog's choice, as the run's report does.
    void improved_euler_report_names_its_passes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("euler"));
        Choose(3, 3, {}, QStringLiteral("2"));
        QVERIFY(Press_Work().empty());
        const QString text = Report_Text(path);
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(text.contains(QStringLiteral("проходов коррекции 3")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("метод второго порядка")));
        QVERIFY(!text.contains(QStringLiteral("порядок точности 3")));
    }

    // Under the table: where Y(Xn) came from, by precedence the typed value,
    // Y(x) at Xn, the computed reference; Y(x) failing at Xn is said first.
    // The rows are the core study's with that Yn, and only the reference
    // brings the chart's note on its own limits.
    void yn_source_is_said_under_the_table_data() {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("yn");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("reference_noted");
        const double yn = Default_Problem.Yn;
        const QString book_exact = QStringLiteral("2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)");
        const QString reference = QString::fromUtf8(Note_Yn_From_Reference);
        QTest::newRow("typed, over Y(x)")
            << true << yn << book_exact << QString::fromUtf8(Note_Yn_From_Field) << false;
        QTest::newRow("Y(x), over the reference")
            << false << yn << book_exact << QString::fromUtf8(Note_Yn_From_Exact) << false;
        QTest::newRow("the reference, no Y(x)") << false << yn << QString() << reference << true;
        QTest::newRow("the reference, Y(x) failing at Xn")
            << false << yn << QStringLiteral("1 / (x - 2)")
            << QStringLiteral("Точное решение Y(x) не вычисляется при x = Xn: Divide by zero. ") +
                   reference
            << true;
        QTest::newRow("no value at all")
            << true << No_Exact_Value << QString() << QString() << false;
    }
    void yn_source_is_said_under_the_table() {
        QFETCH(bool, typed);
        QFETCH(double, yn);
        QFETCH(QString, exact);
        QFETCH(QString, note);
        QFETCH(bool, reference_noted);
        Problem p = Default_Problem;
        p.Yn = yn;
        Set_Problem(p);
        Exact_Solution = exact.toStdString();
        form_->Set_Yn_Typed(typed);
        Choose(0, 2, {}, QStringLiteral("2"));
        QVERIFY(Press_Work().empty());
        QCOMPARE(form_->Table_Note->text(), note);
        QCOMPARE(form_->Table_Note->isVisibleTo(form_), !note.isEmpty());
        QCOMPARE(form_->Chart_Note->text().contains(QString::fromUtf8(Note_Computed_Yn)),
                 reference_noted);
        Study_Request request{Table_Kind::RK, 2, Default_Study_Step(Table_Kind::RK, 2), 2};
        request.Yn_Typed = typed;
        const Study_Result want = Run_Convergence_Study(request);
        QCOMPARE(static_cast<int>(form_->Result().Yn.Source), static_cast<int>(want.Yn.Source));
        Expect_Rows(*form_, want, 8);
    }

    // The note on the start that does not scale with h stands under the
    // table of the predictor-corrector of order 3 and of no other.
    void fixed_start_is_noted_for_its_method_and_order_only_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("order");
        const char* names[] = {"Runge-Kutta", "Adams", "predictor-corrector", "improved Euler"};
        for (int method = 0; method < 4; ++method)
            for (int order : {2, 3})
                QTest::addRow("%s %d", names[method], order) << method << order;
    }
    void fixed_start_is_noted_for_its_method_and_order_only() {
        QFETCH(int, method);
        QFETCH(int, order);
        Choose(method, order, {}, QStringLiteral("1"));
        QVERIFY(Press_Work().empty());
        QString want = QString::fromUtf8(Note_Yn_From_Field);
        if (method == 2 && order == 3)
            want += QStringLiteral(
                "\nРазгон этого метода идёт шагами 0,01 при любом h, поэтому его погрешность не "
                "убывает как h³ и наблюдаемый порядок не достигает 3.");
        QCOMPARE(form_->Table_Note->text(), want);
    }

    // In a row in rounding p* is greyed as p is, with the same hint; in the
    // others it keeps its column's blue.
    void rounding_rows_grey_the_runge_order_as_the_order() {
        Set_Problem({.Func = "y",
                     .X0 = 0,
                     .Y0 = 1,
                     .Xn = 1,
                     .Precision = 1e-6,
                     .Yn = std::exp(1.0),
                     .Digits = 8});
        Choose(0, 3, QStringLiteral("0,01"), QStringLiteral("10"));
        QVERIFY(Press_Work().empty());
        const Study_Result& result = form_->Result();
        auto* delegate = qobject_cast<Cell_Delegate*>(form_->Study_Grid->itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        option.initFrom(form_->Study_Grid);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        const QAbstractItemModel* model = form_->Study_Grid->model();
        int greyed = 0;
        for (int r = 3; r < model->rowCount(); ++r) {  // p* from the third run on
            const bool rounding = result.Rows[static_cast<std::size_t>(r - 1)].Rounding;
            const Cell_Colours p = delegate->Colours(option, model->index(r, 5));
            const Cell_Colours p_star = delegate->Colours(option, model->index(r, 6));
            QCOMPARE(p_star.Text, p.Text);
            QCOMPARE(p_star.Text, rounding
                                      ? QColor(0x55, 0x55, 0x55)
                                      : option.palette.color(QPalette::Active, QPalette::Text));
            QCOMPARE(p_star.Background, rounding ? p.Background : QColor(0xB8, 0xE2, 0xF8));
            if (rounding) QCOMPARE(p.Background, QColor(0xE0, 0xE0, 0xE0));
            QCOMPARE(model->data(model->index(r, 6), Qt::ToolTipRole).toString(),
                     rounding ? QString::fromUtf8(Hint_Rounding) : QString());
            greyed += rounding ? 1 : 0;
        }
        QVERIFY(greyed >= 1);
        QVERIFY(greyed < model->rowCount() - 3);
    }

    // The note on a run that failed ends the message's sentence with one full
    // stop, whether the message has its own or not.
    void failed_run_note_has_one_full_stop_data() {
        QTest::addColumn<QString>("func");
        QTest::addColumn<long>("row_limit");
        QTest::addColumn<QString>("h0");
        QTest::addColumn<QString>("note");
        QTest::newRow("a message with its full stop")
            << "2 * x - 3 * y" << 5000L << "0,001"
            << QStringLiteral(
                   "Прогон с шагом h = 0,00025 не выполнен: Слишком много шагов: "
                   "уменьшите точность или увеличите шаг. Показаны прогоны, сделанные до него.");
        QTest::newRow("a message without") << "1 / (4 * x - 1)" << Max_Run_Rows << "0,5"
                                           << QStringLiteral(
                                                  "Прогон с шагом h = 0,25 не выполнен: Divide by "
                                                  "zero. Показаны прогоны, сделанные до него.");
    }
    void failed_run_note_has_one_full_stop() {
        QFETCH(QString, func);
        QFETCH(long, row_limit);
        QFETCH(QString, h0);
        QFETCH(QString, note);
        Problem p = Default_Problem;
        p.Func = func.toStdString();
        Set_Problem(p);
        run_guard::Set_Row_Limit(row_limit);
        Choose(0, 2, h0, QStringLiteral("6"));
        QVERIFY(Press_Work().empty());
        QCOMPARE(form_->Study_Note->text(), note);
    }

    // Another method or order: the study shown goes, its table, chart, notes
    // and report with it, so that no table stands under another's name.
    void changing_the_method_or_order_clears_the_study_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("order");
        QTest::newRow("method") << 1 << 2;
        QTest::newRow("order") << 0 << 3;
    }
    void changing_the_method_or_order_clears_the_study() {
        QFETCH(int, method);
        QFETCH(int, order);
        run_guard::Set_Row_Limit(5000);  // the third run fails: every note is up
        form_->Set_Yn_Typed(false);
        Choose(0, 2, QStringLiteral("0,001"), QStringLiteral("6"));
        QVERIFY(Press_Work().empty());
        QCOMPARE(form_->Study_Grid->model()->rowCount(), 4);
        for (const QLabel* note : {form_->Table_Note, form_->Chart_Note, form_->Study_Note})
            QVERIFY(note->isVisibleTo(form_));

        Choose(method, order, QString(), QStringLiteral("6"));
        QVERIFY(form_->Result().Rows.empty());
        QCOMPARE(form_->Study_Grid->model()->rowCount(), 1);  // the header only
        QCOMPARE(Series(form_->Chart(), Series_Runs)->count(), 0);
        for (const QLabel* note : {form_->Table_Note, form_->Chart_Note, form_->Study_Note})
            QVERIFY2(!note->isVisibleTo(form_), qPrintable(note->objectName()));
        QVERIFY(!form_->Report_Button->isEnabled());
    }

    // Enter on the focused «Посчитать» runs the study; Escape closes the window.
    void enter_and_escape() {
        Choose(0, 2, {}, QStringLiteral("1"));
        form_->Work_Button->setFocus();
        {
            Modal_Watch driver;
            QTest::keyClick(form_->Work_Button, Qt::Key_Return);
        }
        QCOMPARE(form_->Result().Rows.size(), size_t(2));
        form_->H0_Edit->setFocus();
        QTest::keyClick(form_->H0_Edit, Qt::Key_Return);  // presses nothing
        QVERIFY(form_->isVisible());
        QTest::keyClick(form_->H0_Edit, Qt::Key_Escape);
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(Study_Form_Test)
#include "Study_Form_Test.moc"
