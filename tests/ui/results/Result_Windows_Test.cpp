// The four result windows shown modally as the parameter dialogs show them.

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include "../support/Modal_Watch.h"
#include "Problem_Setup.h"
#include "runs/Number_Text.h"
#include "runs/Runs.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/toolkit/Error_Display.h"

namespace {

using Run = void (*)(Result_Table&, Progress_Sink*);

// Pairs a result form with the run function whose table it has to show. The tests reach these
// entries by index, so one body can serve all four windows.
struct Window {
    const char* Name;
    TForm* Form;
    Result_Window* Parts;
    // Called directly, with a null progress sink, to make the table that the form is then compared
    // with.
    Run Method;
};

// The lookup needs both the type and the object name to match; findChild gives null otherwise, and
// the callers use the result at once. Renaming the grid in the forms therefore means renaming it
// here.
Grid_View* Grid_Of(QWidget* form) { return form->findChild<Grid_View*>("Work_Table"); }

// Shows the window modally; inspect sees it while it is open.
std::vector<Modal_Seen> Show(TForm& form, std::function<void(QWidget*)> inspect = {}) {
    // The watch has to exist before ShowModal, which does not return while the window is open. Its
    // callback takes whatever window it is given, so an inspect that looks for the grid belongs
    // only with a problem whose run does not fail.
    Modal_Watch driver([&](QWidget* window) {
        if (inspect) inspect(window);
        return true;
    });
    // The inspection happens inside this call. Locals that an inspect lambda captures by reference
    // are therefore filled by the time Show returns, and the tests check them afterwards.
    form.ShowModal();
    // The windows are in the order they came up: the tests read an error display as element 0 and
    // the result window after it as element 1.
    return driver.Seen;
}

// The table the method gives for the problem, made without any window.
Result_Table Direct_Run(const Problem& problem, Run run) {
    // The run takes its input from the current problem rather than from an argument, so the
    // problem must be set before the call.
    Set_Problem(problem);
    Result_Table table;
    try {
        // The table lives outside the try block, so the rows written before an exception survive
        // it. For a failing problem that partial table is the expected result, which is why the
        // exception is dropped here; Direct_Error is the way to its text.
        run(table, nullptr);
    } catch (const std::exception&) {
    }
    // Set again so that the window shown next starts from the same problem, whatever the run left
    // in the settings.
    Set_Problem(problem);
    return table;
}

// Gives the text of the exception that stops the run, or an empty string when the run finishes.
// The table is thrown away, and the problem is not set again afterwards; a following Direct_Run
// does that itself.
std::string Direct_Error(const Problem& problem, Run run) {
    Set_Problem(problem);
    Result_Table table;
    try {
        run(table, nullptr);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// A failed check returns from this helper only: the test is marked as failed, but its caller goes
// on. The sizes come first so that the loop stays within both tables. Note the argument order: the
// model takes row then column, Cell takes column then row.
void Compare_Model(const QAbstractItemModel& model, const Result_Table& expected) {
    QCOMPARE(model.rowCount(), expected.Row_Count());
    QCOMPARE(model.columnCount(), expected.Col_Count());
    for (int row = 0; row < expected.Row_Count(); ++row)
        for (int col = 0; col < expected.Col_Count(); ++col)
            QVERIFY2(model.data(model.index(row, col)).toString() ==
                         QString::fromStdString(expected.Cell(col, row)),
                     qPrintable(QString("cell %1,%2: '%3'")
                                    .arg(col)
                                    .arg(row)
                                    .arg(model.data(model.index(row, col)).toString())));
}

// Fills expected by the colour test: pink for the last row, orange for the row above it when there
// is an exact value, green and blue for the columns of the ordinary rows.
const QColor Pink(0xFF, 0xCC, 0xCC), Orange(0xFF, 0xB8, 0x71), Green(0xCC, 0xFF, 0xCC),
    Blue(0xB8, 0xE2, 0xF8);

}  // namespace

// The forms are made once and shown again by test after test, so sizes, edits and column counts
// outlive a showing. Each test sets its own problem before it shows a window, and some check
// exactly what is carried over and what is replaced.
class Result_Windows_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runge_kutta_table_cell_by_cell();
    void titles_and_columns_follow_the_order();
    void each_window_shows_its_run_data();
    void each_window_shows_its_run();
    void a_failing_run_shows_the_error_then_the_partial_table_data();
    void a_failing_run_shows_the_error_then_the_partial_table();
    void colours_follow_the_rules_data();
    void colours_follow_the_rules();
    void grid_and_buttons_keep_to_their_edges();
    void a_new_showing_replaces_the_edits();
    void columns_are_wide_enough_for_every_number_of_their_digits();
    void numbers_with_four_digit_exponents_show_whole_data();
    void numbers_with_four_digit_exponents_show_whole();
    void numbers_at_a_fine_precision_show_whole();
    void a_cut_cell_shows_its_text_as_tool_tip();

private:
    // The position is the "window" number in the data rows: 0 RK, 1 Adams, 2 Adams_PK, 3 Eiler.
    // Reordering the entries would pair the rows with the wrong expectations.
    std::vector<Window> windows_;
};

void Result_Windows_Test::initTestCase() {
    // The expected texts, such as "0,5", are written with a comma.
    Set_Decimal_Separator(',');
    // The forms go into the global pointers first, because the list below copies those pointers
    // and takes the address of a part of each form.
    RK_Form = Create_Form<TRK_Form>();
    Adams_Form = Create_Form<TAdams_Form>();
    Adams_PK_Form = Create_Form<TAdams_PK_Form>();
    Eiler_Form = Create_Form<TEiler_Form>();
    // Qt Test calls initTestCase before any data function, so a data function may already read the
    // names from this list.
    windows_ = {{"RK", RK_Form, &RK_Form->Window(), Run_RK},
                {"Adams", Adams_Form, &Adams_Form->Window(), Run_Adams},
                {"Adams_PK", Adams_PK_Form, &Adams_PK_Form->Window(), Run_Adams_PK},
                {"Eiler", Eiler_Form, &Eiler_Form->Window(), Run_Eiler}};
}

// The numbers by hand: k1 = 2·0 = 0 and k2 = 2·0.5 = 1 give y = 1 + 0.5·(0 + 1)/2 = 1.25; then k1
// = 1 and k2 = 2 give y = 1.25 + 0.5·1.5 = 2. That equals the exact value x² + 1 at x = 1, hence
// the 0 in the last row.
void Result_Windows_Test::runge_kutta_table_cell_by_cell() {
    // y' = 2x from (0, 1) with h = 0.5 by Heun's scheme: every value is exact.
    Set_Problem({});
    const auto seen = Show(*RK_Form);
    QCOMPARE(seen.size(), size_t(1));
    QCOMPARE(seen[0].Title, QStringLiteral("Метод Рунге-Кутта 2 порядка"));

    // This reference is used again after the second showing below, so the window must refill the
    // same model object and not put a new one in its place.
    const QAbstractItemModel& model = *Grid_Of(RK_Form)->model();
    // clang-format off
    const std::vector<std::vector<const char*>> expected = {
        {"i", "x",         "y",    "k1", "k2"},
        {"0", "0",         "1",    "0",  "1"},
        {"1", "0,5",       "1,25", "1",  "2"},
        {"2", "1",         "2",    "",   ""},
        {"",  "Yn - Y = ", "0",    "",   ""},
    };
    // clang-format on
    QCOMPARE(model.rowCount(), int(expected.size()));
    // The captions are row 0 of the model itself, not header data, so the five rows are the
    // captions, three points and the summary.
    QCOMPARE(model.columnCount(), 5);
    for (int row = 0; row < model.rowCount(); ++row)
        for (int col = 0; col < 5; ++col)
            QCOMPARE(model.data(model.index(row, col)).toString(),
                     QString::fromUtf8(expected[row][col]));

    // Without an exact value the summary is the final step.
    Set_Problem({.Yn = No_Exact_Value});
    Show(*RK_Form);
    // Row 4 is still the last one: only the label and value of the summary change, not the number
    // of points.
    QCOMPARE(model.data(model.index(4, 1)).toString(), QStringLiteral("R = "));
    QCOMPARE(model.data(model.index(4, 2)).toString(), QStringLiteral("0"));
}

// Runge-Kutta has one column for each k, so order 3 gives 3 + 3 = 6 columns and order 2 gives 5.
// The other windows keep four for either order, and the Euler title does not name the order at
// all.
void Result_Windows_Test::titles_and_columns_follow_the_order() {
    struct Case {
        int Window;
        int Order;
        const char* Title;
        int Columns;
    };
    const Case cases[] = {
        {0, 3, "Метод Рунге-Кутта 3 порядка", 6},
        {0, 2, "Метод Рунге-Кутта 2 порядка", 5},  // back to five after order 3
        {1, 3, "Метод Адамса 3 порядка", 4},
        {1, 2, "Метод Адамса 2 порядка", 4},
        {2, 3, "Метод прогноза и коррекции на основе формул Адамса 3 порядка", 4},
        {2, 2, "Метод прогноза и коррекции на основе формул Адамса 2 порядка", 4},
        {3, 3, "Усовершенствованный метод Эйлера", 4},
    };
    // The cases run in the order listed, on the same forms. Order 3 before order 2 shows that a
    // narrower table drops the column and the title left by the wider one.
    for (const Case& c : cases) {
        const Window& window = windows_[c.Window];
        Set_Problem({.Order = c.Order});
        const auto seen = Show(*window.Form);
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].Title, QString::fromUtf8(c.Title));
        // The title seen while the window was open must also still be there after it has closed.
        QCOMPARE(window.Form->windowTitle(), QString::fromUtf8(c.Title));
        QCOMPARE(Grid_Of(window.Form)->model()->columnCount(), c.Columns);
    }
    // The cases after the second one use other windows, so the RK grid still holds its order 2
    // table and its last caption must be k2 again.
    QCOMPARE(Grid_Of(RK_Form)->model()->data(Grid_Of(RK_Form)->model()->index(0, 4)).toString(),
             QStringLiteral("k2"));
}

void Result_Windows_Test::each_window_shows_its_run_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("const_step");
    QTest::addColumn<double>("yn");
    const char* names[] = {"RK", "Adams", "Adams_PK", "Eiler"};
    // Three rows for each window, twelve in all: constant step, automatic step, and a run that has
    // no exact value to compare with. The 2.0 is the exact y of the default problem at x = 1.
    for (int w = 0; w < 4; ++w) {
        QTest::addRow("%s order 2 constant", names[w]) << w << 2 << true << 2.0;
        QTest::addRow("%s order 3 automatic", names[w]) << w << 3 << false << 2.0;
        QTest::addRow("%s no exact value", names[w]) << w << 2 << true << No_Exact_Value;
    }
}

void Result_Windows_Test::each_window_shows_its_run() {
    QFETCH(int, window);
    QFETCH(int, order);
    QFETCH(bool, const_step);
    QFETCH(double, yn);
    const Window& w = windows_[window];
    const Problem problem{.Step = 0.25, .Yn = yn, .Order = order, .Const_Step = const_step};
    // Made before the showing, and it leaves the problem set, so the window then works from the
    // same input. Both tables come from the same run function: this test checks that the window
    // passes the table on unchanged, not that the numbers are right.
    const Result_Table expected = Direct_Run(problem, w.Method);
    // Two nearly empty tables would agree too easily.
    QVERIFY(expected.Row_Count() > 3);

    const auto seen = Show(*w.Form);
    QCOMPARE(seen.size(), size_t(1));  // no error display before the window
    QCOMPARE(seen[0].Title, QString::fromStdString(expected.Title));
    Compare_Model(*Grid_Of(w.Form)->model(), expected);
}

void Result_Windows_Test::a_failing_run_shows_the_error_then_the_partial_table_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("order");
    const char* names[] = {"RK", "Adams", "Adams_PK", "Eiler"};
    for (int w = 0; w < 4; ++w)
        for (int order : {2, 3}) QTest::addRow("%s order %d", names[w], order) << w << order;
}

void Result_Windows_Test::a_failing_run_shows_the_error_then_the_partial_table() {
    QFETCH(int, window);
    QFETCH(int, order);
    const Window& w = windows_[window];
    // f cannot be evaluated beyond x = 1, which every run passes on its way to 2.
    const Problem problem{.Func = "sqrt(1 - x)", .Xn = 2, .Order = order};
    // The problem is run three times: here for the message, next for the partial table, and then
    // by the window. The comparisons rely on each run failing at the same point with the same
    // text.
    const std::string message = Direct_Error(problem, w.Method);
    // Without a failure the tests below would be checking an ordinary table. The root is 0 at x =
    // 1 and has a negative argument beyond it.
    QVERIFY2(!message.empty(), "the problem must fail");
    const Result_Table expected = Direct_Run(problem, w.Method);

    const auto seen = Show(*w.Form);
    // Exactly two windows, in this order: the error display first, and the result window once that
    // is closed.
    QCOMPARE(seen.size(), size_t(2));
    QVERIFY(seen[0].Message_Box);
    QCOMPARE(seen[0].Title, Application_Title());
    QCOMPARE(seen[0].Text, Error_Display_Text(QString::fromStdString(message)));
    QVERIFY(!seen[1].Message_Box);
    QCOMPARE(seen[1].Title, QString::fromStdString(expected.Title));
    QCOMPARE(w.Form->windowTitle(), QString::fromStdString(expected.Title));

    const QAbstractItemModel& model = *Grid_Of(w.Form)->model();
    Compare_Model(model, expected);
    QVERIFY(model.rowCount() >= 2);
    // In a finished table with a summary, column 1 of the last row holds the label. After a
    // failure the last row must be something else.
    const QString last_label = model.data(model.index(model.rowCount() - 1, 1)).toString();
    QVERIFY2(last_label != "Yn - Y = " && last_label != "R = ", "no summary row after a failure");
}

void Result_Windows_Test::colours_follow_the_rules_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<double>("yn");
    // col, row (negative: from the end, -1 the last row), colour; an invalid
    // colour stands for the grid's base colour.
    QTest::addColumn<QList<QPoint>>("cells");
    // Runs parallel to the cells: entry i is the colour of cell i, so both lists need the same
    // length.
    QTest::addColumn<QList<QColor>>("colours");
    // With an exact value the last row is pink and the last point, above it, is orange in columns
    // 1 and 2 only: column 3 of that row stays green. Column 0 keeps the base colour.
    QTest::newRow("RK with an exact value")
        << 0 << 2.0 << QList<QPoint>{{1, -1}, {2, -1}, {1, -2}, {2, -2}, {1, 1},
                                     {2, 1},  {3, 1},  {4, 1},  {3, -2}, {0, 1}}
        << QList<QColor>{Pink, Pink, Orange, Orange, Green, Blue, Green, Blue, Green, QColor()};
    // Without an exact value nothing is orange: the last point keeps the green and blue of the
    // ordinary rows.
    QTest::newRow("RK with its step row")
        << 0 << No_Exact_Value << QList<QPoint>{{1, -1}, {2, -1}, {1, -2}, {2, -2}}
        << QList<QColor>{Pink, Pink, Green, Blue};
    QTest::newRow("Adams with an exact value")
        << 1 << 2.0 << QList<QPoint>{{1, -1}, {2, -2}, {3, 1}, {2, 1}}
        << QList<QColor>{Pink, Orange, Green, Blue};
    QTest::newRow("predictor-corrector with an exact value")
        << 2 << 2.0 << QList<QPoint>{{2, -1}, {1, -2}, {3, 1}, {1, 1}, {2, 1}}
        << QList<QColor>{Pink, Orange, Green, Blue, Blue};
    // Here the last row is itself a point, so pink falls on the point and row -2 is already an
    // ordinary row.
    QTest::newRow("Euler without an exact value: the last point is pink")
        << 3 << No_Exact_Value << QList<QPoint>{{1, -1}, {2, -1}, {3, -1}, {1, -2}, {3, 1}}
        << QList<QColor>{Pink, Pink, Green, Blue, Green};
}

void Result_Windows_Test::colours_follow_the_rules() {
    QFETCH(int, window);
    QFETCH(double, yn);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QList<QColor>, colours);
    const Window& w = windows_[window];
    Set_Problem({.Yn = yn});
    QImage image;
    QList<QRect> rects;
    Show(*w.Form, [&](QWidget* form) {
        Grid_View* grid = Grid_Of(form);
        // A selected or current cell could be painted differently from its fill, so both marks are
        // removed before the picture is taken.
        grid->selectionModel()->clear();
        grid->setCurrentIndex(QModelIndex());
        const int rows = grid->model()->rowCount();
        for (const QPoint& cell : cells) {
            // With 5 rows, -1 becomes row 4 and -2 becomes row 3; a row of 0 or more is used as it
            // stands.
            const int row = cell.y() < 0 ? rows + cell.y() : cell.y();
            // The rectangle is in viewport coordinates, the same as those of the picture taken
            // below. The cell has to be in view, which the short default table allows for.
            rects.push_back(grid->visualRect(grid->model()->index(row, cell.x())));
        }
        // Taken while the window is still open, after the rectangles, so that both belong to one
        // layout.
        image = grid->viewport()->grab().toImage();
    });
    const QColor base = Grid_Of(w.Form)->palette().color(QPalette::Base);
    for (int i = 0; i < cells.size(); ++i) {
        // The lower right inside the cell: clear of its text and of the grid line.
        const QPoint probe = rects[i].bottomRight() - QPoint(3, 3);
        const QColor want = colours[i].isValid() ? colours[i] : base;
        QVERIFY2(image.pixelColor(probe) == want,
                 qPrintable(QString("cell %1,%2: %3 instead of %4")
                                .arg(cells[i].x())
                                .arg(cells[i].y())
                                .arg(image.pixelColor(probe).name(), want.name())));
    }
}

// The grid is tied to all four edges and the button to the lower right corner: the grid takes up
// any growth of the form, while the button only moves.
void Result_Windows_Test::grid_and_buttons_keep_to_their_edges() {
    for (const Window& w : windows_) {
        Set_Problem({});
        auto* grid = Grid_Of(w.Form);
        auto* close = w.Form->findChild<QPushButton*>("Close_Form_Button");
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        QCOMPARE(close->size(), QSize(75, 25));
        QCOMPARE(grid->pos(), QPoint(8, 8));

        QRect grid_before, close_before, grid_after, close_after;
        QSize size_after;
        Show(*w.Form, [&](QWidget* form) {
            // The geometry is read while the window is open and compared after it closes. A failed
            // check inside the lambda would leave only the lambda.
            grid_before = grid->geometry();
            close_before = close->geometry();
            QVERIFY(close_before.top() > grid_before.bottom());  // nothing overlaps
            QVERIFY(close_before.right() <= form->width());
            form->resize(form->size() + QSize(100, 60));
            // Lets pending layout work finish before the new geometry is read.
            QApplication::processEvents();
            grid_after = grid->geometry();
            close_after = close->geometry();
            size_after = form->size();
        });
        // For a form 100 wider and 60 higher, the grid keeps its corner and grows by 100 by 60,
        // and the button shifts by (100, 60) at an unchanged size.
        QCOMPARE(grid_after.topLeft(), grid_before.topLeft());
        QCOMPARE(grid_after.size(), grid_before.size() + QSize(100, 60));
        QCOMPARE(close_after.topLeft(), close_before.topLeft() + QPoint(100, 60));
        QCOMPARE(close_after.size(), close_before.size());

        // The next showing keeps the size the user gave the window.
        QSize size_again;
        Show(*w.Form, [&](QWidget* form) { size_again = form->size(); });
        QCOMPARE(size_again, size_after);

        // Tab order: the grid, then the button; in the Adams window the button first.
        QList<QWidget*> order;
        // The focus chain is a ring, so the walk ends on coming back to the form. It also passes
        // other widgets, and just these two are kept, in the order they are met.
        for (QWidget* next = w.Form->nextInFocusChain(); next != w.Form;
             next = next->nextInFocusChain())
            if ((next == grid || next == close) && !order.contains(next)) order.push_back(next);
        const bool button_first = w.Form == Adams_Form;
        QCOMPARE(order.size(), 2);
        QCOMPARE(order[0], button_first ? static_cast<QWidget*>(close) : grid);
    }
}

void Result_Windows_Test::a_new_showing_replaces_the_edits() {
    // About a hundred steps from 0 to 1, so that the grid has something to scroll. With a short
    // table the check of the position at the end would hold by itself.
    Set_Problem({.Step = 0.01});
    Show(*RK_Form, [](QWidget* form) {
        QAbstractItemModel* model = Grid_Of(form)->model();
        // Row 2, column 1 is the x of the second point, which the default problem below fills with
        // "0,5".
        model->setData(model->index(2, 1), QStringLiteral("правка"));
        Grid_Of(form)->scrollToBottom();
    });
    // The edit outlives the closing of the window, so it is the next showing that has to remove
    // it.
    QCOMPARE(Grid_Of(RK_Form)->model()->data(Grid_Of(RK_Form)->model()->index(2, 1)).toString(),
             QStringLiteral("правка"));
    Set_Problem({});
    int top = -1;
    // Row 0 covers the heights from 0 to rowHeight(0) - 1, so one pixel past its height lies in
    // row 1 if the grid is not scrolled. Had it kept the scroll to the bottom, a later row would
    // be there.
    Show(*RK_Form,
         [&](QWidget* form) { top = Grid_Of(form)->rowAt(Grid_Of(form)->rowHeight(0) + 1); });
    QCOMPARE(Grid_Of(RK_Form)->model()->data(Grid_Of(RK_Form)->model()->index(2, 1)).toString(),
             QStringLiteral("0,5"));
    QCOMPARE(top, 1);  // the new table opens at its top
}

void Result_Windows_Test::columns_are_wide_enough_for_every_number_of_their_digits() {
    // The widest text of a number at d digits, and at d + 1 for the summary
    // value of column 2: sign, all digits and the widest exponent the column
    // can get. x, from x0 by steps that are doubles, keeps to the double
    // range (three digits); y and the method's values are extended and reach
    // four (padded to four at d = 4 in both).
    const long double widest_x = -8.88888888888888888888E-308L;
    const long double widest = -8.88888888888888888888E-4000L;
    // Forty showings of the same form, the digits rising from 1 to 20, so the widths have to be
    // worked out anew for each table.
    for (int digits = 1; digits <= 20; ++digits) {
        for (int order : {2, 3}) {
            Set_Problem({.Digits = digits, .Order = order});
            Show(*RK_Form);
            Grid_View* grid = Grid_Of(RK_Form);
            const QFontMetrics metrics(grid->font());
            const auto room = [&](int col) {
                return grid->columnWidth(col) - 1;
            };  // less the grid line
            const auto advance = [&](long double value, int d) {
                // The text is made by the same number formatting and measured in the grid's own
                // font, so the limit follows the font in use and no pixel widths are written here.
                return metrics.horizontalAdvance(QString::fromStdString(Number_Text(value, d, d)));
            };
            const QString where = QString("digits %1, order %2").arg(digits).arg(order);
            for (int col = 0; col < grid->model()->columnCount(); ++col) {
                QVERIFY2(grid->columnWidth(col) >= 80, qPrintable(where));
                // The captions are drawn by a view of their own, whose columns must keep the
                // widths of the grid or they would stand beside their numbers.
                QCOMPARE(grid->Header_Row()->columnWidth(col), grid->columnWidth(col));
            }
            QVERIFY2(room(1) >= advance(widest_x, digits), qPrintable(where));
            for (int col = 2; col < grid->model()->columnCount(); ++col)
                QVERIFY2(room(col) >= advance(widest, digits),
                         qPrintable(where + QString(", col %1").arg(col)));
            // Column 2 has to hold the summary value as well, which is written with one digit more
            // than the points, so it needs more room than the loop above asked for.
            QVERIFY2(room(2) >= advance(widest, digits + 1), qPrintable(where));
            // From 10 digits on the x column must have outgrown the least width; otherwise the
            // width would not be following the digits at all.
            if (digits >= 10) QVERIFY2(grid->columnWidth(1) > 80, qPrintable(where));
        }
    }
    Set_Problem({});
    // After the twenty-digit table the column must shrink again, so a width is not merely ever
    // raised.
    Show(*RK_Form);
    QCOMPARE(Grid_Of(RK_Form)->columnWidth(1), 80);  // few digits: the least width
}

// f = ±exp(-10000) is about 1,1E-4343, far below the double range: every
// value but x has a four-digit exponent, and every cell of every window
// shows whole (a cut one would have its text as tool tip).
void Result_Windows_Test::numbers_with_four_digit_exponents_show_whole_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("func");
    for (int w = 0; w < 4; ++w)
        for (int order : {2, 3}) {
            if (w >= 2 && order == 3) continue;  // one table for both orders
            // The two signs cover each other: with y negative the value columns carry the minus,
            // and with y positive the error row, 0 - y, carries it.
            for (const char* func : {"-exp(-10000)", "exp(-10000)"})
                QTest::addRow("%s, order %d, %s", windows_[w].Name, order, func)
                    << w << order << QString(func);
        }
}

void Result_Windows_Test::numbers_with_four_digit_exponents_show_whole() {
    QFETCH(int, window);
    QFETCH(int, order);
    QFETCH(QString, func);
    // The default precision (8 digits); y from 0, and Yn = 0, so that the
    // error row is minus the last y.
    Set_Problem({.Func = func.toStdString(),
                 .Y0 = 0,
                 .Xn = 2,
                 .Precision = 1e-6,
                 .Step = 0.05,
                 .Yn = 0,
                 .Digits = 8,
                 .Order = order});
    const Window& w = windows_[static_cast<std::size_t>(window)];
    std::vector<int> four_digit_exponents;
    Show(*w.Form, [&](QWidget* form) {
        Grid_View* grid = Grid_Of(form);
        // Gives null if the grid has some other delegate; the cast is needed to reach Tool_Tip,
        // which is not part of the base class.
        auto* delegate = qobject_cast<Cell_Delegate*>(grid->itemDelegate());
        QVERIFY(delegate);
        const QAbstractItemModel& model = *grid->model();
        four_digit_exponents.assign(static_cast<std::size_t>(model.columnCount()), 0);
        // Starts at 1 because row 0 holds the captions.
        for (int row = 1; row < model.rowCount(); ++row)
            for (int col = 0; col < model.columnCount(); ++col) {
                const QModelIndex index = model.index(row, col);
                // The style option is put together by hand with the cell's own rectangle and font,
                // so the delegate can be asked about every cell directly, without moving a mouse
                // over it.
                QStyleOptionViewItem option;
                option.rect = grid->visualRect(index);
                option.font = grid->font();
                option.state = QStyle::State_Enabled;
                option.palette = grid->palette();
                const QString text = index.data().toString();
                QVERIFY2(delegate->Tool_Tip(option, index).isEmpty(),
                         qPrintable(QString("cell %1,%2: %3").arg(col).arg(row).arg(text)));
                // Wants "E-4" and three more digits at the end of the text: E-4343 counts, while
                // E-400 has only two digits after the 4 and does not.
                if (text.contains(QRegularExpression("E-4\\d{3}$")))
                    ++four_digit_exponents[static_cast<std::size_t>(col)];
            }
    });
    // The counts prove that the case was reached. Were the values rounded to zero, every cell
    // would fit and the check above would pass for nothing.
    QCOMPARE(four_digit_exponents[1], 0);  // x
    for (std::size_t col = 2; col < four_digit_exponents.size(); ++col)
        QVERIFY2(four_digit_exponents[col] > 0, qPrintable(QString("col %1").arg(col)));
}

void Result_Windows_Test::numbers_at_a_fine_precision_show_whole() {
    // Precision 0,0000000001 (12 digits): exponents such as E-12 in the k columns.
    Set_Problem({.Func = "2 * x - 3 * y",
                 .Xn = 2,
                 .Precision = 1e-10,
                 .Step = 0.01,
                 .Yn = 1.11414069710481,
                 .Digits = 12});
    int checked = 0, with_exponent = 0;
    Show(*RK_Form, [&](QWidget* form) {
        Grid_View* grid = Grid_Of(form);
        auto* delegate = qobject_cast<Cell_Delegate*>(grid->itemDelegate());
        QVERIFY(delegate);
        const QAbstractItemModel& model = *grid->model();
        // The same check as in the test before, at 12 digits and with ordinary two-digit
        // exponents.
        for (int row = 1; row < model.rowCount(); ++row)
            for (int col = 0; col < model.columnCount(); ++col) {
                const QModelIndex index = model.index(row, col);
                QStyleOptionViewItem option;
                option.rect = grid->visualRect(index);
                option.font = grid->font();
                option.state = QStyle::State_Enabled;
                option.palette = grid->palette();
                QVERIFY2(delegate->Tool_Tip(option, index).isEmpty(),
                         qPrintable(index.data().toString()));
                ++checked;
                if (index.data().toString().contains(u'E')) ++with_exponent;
            }
    });
    // Steps of 0.01 from 0 to 2 make some 200 points of five cells each, about 1000 cells. The
    // lower bound makes sure that the loop went over a real table.
    QVERIFY(checked > 600);
    QVERIFY(with_exponent > 0);
}

void Result_Windows_Test::a_cut_cell_shows_its_text_as_tool_tip() {
    Set_Problem({.Func = "2 * x - 3 * y", .Digits = 12});
    QString tip_cut, tip_whole, typed_tip;
    QString text;
    Show(*RK_Form, [&](QWidget* form) {
        Grid_View* grid = Grid_Of(form);
        // Finishes the pending layout, so that the cell rectangles used below are the final ones.
        QApplication::processEvents();
        const QModelIndex y = grid->model()->index(2, 2);
        text = y.data().toString();
        // Asks for a tip as a resting mouse would: the event goes to the viewport, with the cell's
        // centre both in its coordinates and on the screen. sendEvent delivers it at once, so the
        // answer can be read on the next line; no visible tip counts as an empty string.
        const auto tip_at = [&](const QModelIndex& index) {
            QToolTip::hideText();
            const QPoint at = grid->visualRect(index).center();
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The text just fits a cell one pixel wider than it (the grid line).
        const int advance = QFontMetrics(grid->font()).horizontalAdvance(text);
        // For a text 70 pixels wide the column gets 71, that is 70 for the text and one for the
        // grid line. At 70 the text has 69 and is cut, so the two widths lie on either side of the
        // limit.
        grid->setColumnWidth(2, advance + 1);
        // The case without a tip comes first, before this test has brought up any tip that could
        // be taken for the answer.
        tip_whole = tip_at(y);
        grid->setColumnWidth(2, advance);
        tip_cut = tip_at(y);
        // The user's own text is shown as it was typed, never as markup.
        grid->model()->setData(y, QStringLiteral("<b>жирный</b> и длинный текст"));
        // The column is still as narrow as the number was, so the longer typed text is cut and
        // brings up a tip.
        typed_tip = tip_at(y);
        QToolTip::hideText();
    });
    QCOMPARE(tip_whole, QString());
    // Asks only that the tip contain the cell's text, since the tip may wrap it in markup of its
    // own.
    QVERIFY2(tip_cut.contains(text), qPrintable(tip_cut));
    // The typed brackets must arrive as entities; a bare tag would be shown by the tool tip as
    // bold text.
    QVERIFY2(typed_tip.contains(QStringLiteral("&lt;b&gt;жирный&lt;/b&gt;")),
             qPrintable(typed_tip));
}

// Makes the application object, which has to exist before any form is created, and then runs the
// slots in the order of their declaration.
QTEST_MAIN(Result_Windows_Test)
#include "Result_Windows_Test.moc"
