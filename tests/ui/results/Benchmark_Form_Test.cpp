// The comparison window: its layout, its fourteen runs and their painting.

#include "ui/results/Benchmark_Form.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <map>

#include "../support/Modal_Watch.h"
#include "Problem_Setup.h"
#include "runs/Number_Text.h"
#include "runs/Run_Guard.h"
#include "ui/results/Grid_View.h"
#include "ui/toolkit/Error_Display.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The default problem of the main window.
Problem Default_Problem() {
    // Yn is the exact solution at Xn: y = 2x/3 - 2/9 + 11/9 * e^(-3x), which starts at y(0) = 1,
    // gives 1.11111 + 0.00303 = 1.11414 at x = 2. The fields not named here keep the defaults of
    // Problem.
    return {
        .Func = "2 * x - 3 * y", .Xn = 2, .Precision = 1e-6, .Yn = 1.11414069710481, .Digits = 8};
}

// Shows the comparison window once and returns the modal windows seen, in the order they opened: a
// showing that fails gives the error box first and the window second. The inspect function runs
// while the window is open, which is when its cells can be grabbed as painted; it may be left
// empty.
std::vector<Modal_Seen> Show(std::function<void(QWidget*)> inspect = {}) {
    Modal_Watch driver([&](QWidget* window) {
        if (inspect) inspect(window);
        return true;
    });
    Benchmark_Form->ShowModal();
    return driver.Seen;
}

}  // namespace

// All tests work on one comparison window, made once in initTestCase, and its cells outlive each
// showing. Qt Test runs the slots in the order they are declared, and that order matters here: a
// later test finds the values an earlier one left.
class Benchmark_Form_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Has to stay ahead of the tests that fill the grids. It expects empty cells after a failure,
    // but once a comparison has succeeded a failing one keeps the old values in grey.
    void a_failure_shows_the_error_then_the_window();
    void fills_its_42_cells_with_hints_of_the_time();
    void keeps_its_layout();
    void paints_the_count_and_time_columns();
    void cells_of_an_earlier_showing_are_grey_with_a_hint();
    void grids_grow_with_the_digits_and_show_every_number_whole();

private:
    // Both grids belong to the form; these are only shortcuts to them, one for the runs of order 2
    // and one for those of order 3.
    Grid_View* grid_2_ = nullptr;
    Grid_View* grid_3_ = nullptr;
};

void Benchmark_Form_Test::initTestCase() {
    Set_Decimal_Separator(',');
    // Stored in the program's global pointer, because Show opens the window through it.
    Benchmark_Form = Create_Form<TBenchmark_Form>();
    grid_2_ = Benchmark_Form->Table_2;
    grid_3_ = Benchmark_Form->Table_3;
}

void Benchmark_Form_Test::a_failure_shows_the_error_then_the_window() {
    // f fails at the very first point: no run finishes.
    Set_Problem({.Func = "1 / x"});
    const auto seen = Show();
    QCOMPARE(seen.size(), size_t(2));
    QVERIFY(seen[0].Message_Box);
    QCOMPARE(seen[0].Title, Application_Title());
    QVERIFY(!seen[0].Text.isEmpty());
    QCOMPARE(seen[1].Title, QStringLiteral("Сравнение методов..."));
    for (Grid_View* grid : {grid_2_, grid_3_}) {
        const QAbstractItemModel& model = *grid->model();
        // The heading row is there even though no run finished; only the rows below it stay empty.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("точность"));
        for (int row = 1; row <= 7; ++row)
            QCOMPARE(model.data(model.index(row, 1)).toString(), QString());
    }
}

void Benchmark_Form_Test::fills_its_42_cells_with_hints_of_the_time() {
    Set_Problem(Default_Problem());
    const auto seen = Show();
    QCOMPARE(seen.size(), size_t(1));
    QCOMPARE(seen[0].Title, QStringLiteral("Сравнение методов..."));

    int filled = 0;
    for (Grid_View* grid : {grid_2_, grid_3_}) {
        const QAbstractItemModel& model = *grid->model();
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.columnCount(), 3);
        const QStringList headers = {"точность", "i", "время"};
        for (int col = 0; col < 3; ++col)
            QCOMPARE(model.data(model.index(0, col)).toString(), headers[col]);
        for (int row = 1; row <= 7; ++row)
            for (int col = 0; col < 3; ++col)
                if (!model.data(model.index(row, col)).toString().isEmpty()) ++filled;
    }
    // Two grids of 7 rows and 3 columns: 2 * 7 * 3 = 42, or three cells for each of the fourteen
    // runs. The heading row is not counted.
    QCOMPARE(filled, 42);

    // Each run's cells and the time's hint in microseconds.
    for (const Benchmark_Run& run : Benchmark_Form->Results()) {
        QVERIFY(run.Done);
        // A run names its own place: the order picks the grid and Grid_Row the row, so the check
        // does not rely on the order of the results.
        const QAbstractItemModel& model = *(run.Order == 2 ? grid_2_ : grid_3_)->model();
        // Both eights are the Digits of the default problem.
        QCOMPARE(model.data(model.index(run.Grid_Row, 0)).toString(),
                 Q(Number_Text(run.Error, 8, 8)));
        QCOMPARE(model.data(model.index(run.Grid_Row, 1)).toString(), QString::number(run.Count));
        const QString hint = model.data(model.index(run.Grid_Row, 2), Qt::ToolTipRole).toString();
        // Looks for the number only, which leaves the wording of the hint free to change.
        QVERIFY2(hint.contains(QString::number(run.Microseconds)), qPrintable(hint));
    }
}

void Benchmark_Form_Test::keeps_its_layout() {
    TBenchmark_Form& form = *Benchmark_Form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Сравнение методов..."));
    QCOMPARE(form.size(), QSize(1090, 358));
    QCOMPARE(form.GroupBox1->geometry(), QRect(8, 8, 1073, 305));
    QCOMPARE(grid_2_->geometry(), QRect(248, 40, 276, 252));
    QCOMPARE(grid_3_->geometry(), QRect(784, 40, 276, 252));
    QCOMPARE(form.Close_Button->geometry(), QRect(504, 328, 75, 25));
    QCOMPARE(form.Close_Button->text(), QStringLiteral("Закрыть"));
    QVERIFY(!(grid_2_->model()->flags(grid_2_->model()->index(3, 1)) & Qt::ItemIsEditable));
    QCOMPARE(grid_2_->columnWidth(0), 90);
    QCOMPARE(grid_2_->rowHeight(1), 30);

    const QList<QLabel*> labels = form.GroupBox1->findChildren<QLabel*>();
    int headings = 0, methods = 0, modes = 0;
    // The labels are told apart by how their text begins: headings, then step modes, and whatever
    // is left is taken for the name of a method and must have that font.
    for (QLabel* label : labels) {
        const QFont font = label->font();
        if (label->text().startsWith(QStringLiteral("МЕТОДЫ"))) {
            ++headings;
            QVERIFY(font.underline());
            QVERIFY(label->geometry().bottom() < 40);  // above the grids
        } else if (label->text().startsWith(QStringLiteral("с "))) {
            ++modes;
            // Level with its grid row: inside the row's band of the grid beside it.
            Grid_View* grid = label->x() < 536 ? grid_2_ : grid_3_;
            const int centre = label->geometry().center().y();
            // rowAt counts from the top of the viewport while the label is placed in the group
            // box, so the point is mapped first. Only its height is used, hence the 0 for x. A
            // point below the last row gives -1, which the next check refuses along with the
            // heading row 0.
            const int band =
                grid->rowAt(grid->viewport()->mapFrom(form.GroupBox1, QPoint(0, centre)).y());
            QVERIFY2(band >= 1 && band <= 7, qPrintable(label->text()));
            // Odd rows hold runs with a constant step and even rows those with an automatic one,
            // so each grid has four of the first kind (1, 3, 5, 7) and three of the second.
            QCOMPARE(label->text(), band % 2 == 1 ? QStringLiteral("с постоянным шагом")
                                                  : QStringLiteral("с автоматическим шагом"));
            QVERIFY(label->geometry().right() < grid->x());
        } else {
            ++methods;
            QVERIFY2(font.bold() && font.italic() && font.underline(), qPrintable(label->text()));
            QVERIFY(label->geometry().right() < (label->x() < 536 ? grid_2_ : grid_3_)->x());
        }
    }
    QCOMPARE(headings, 2);
    QCOMPARE(methods, 8);
    // One label for each of the 7 value rows in each of the 2 grids.
    QCOMPARE(modes, 14);
    // Compares every pair of labels; a label is not compared with itself, as it would always
    // overlap.
    for (QLabel* a : labels)
        for (QLabel* b : labels)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->text() + " overlaps " + b->text()));
}

void Benchmark_Form_Test::paints_the_count_and_time_columns() {
    Set_Problem(Default_Problem());
    QImage image;
    QRect time_cell, count_cell, error_cell;
    Show([&](QWidget*) {
        // A selected or current cell may be painted in the highlight colour, which would hide the
        // colour being tested.
        grid_2_->selectionModel()->clear();
        grid_2_->setCurrentIndex(QModelIndex());
        time_cell = grid_2_->visualRect(grid_2_->model()->index(3, 2));
        count_cell = grid_2_->visualRect(grid_2_->model()->index(3, 1));
        error_cell = grid_2_->visualRect(grid_2_->model()->index(3, 0));
        image = grid_2_->viewport()->grab().toImage();
    });
    const QColor base = grid_2_->palette().color(QPalette::Base);
    const auto probe = [&](QRect cell) {
        // Taken three pixels in from the corner, to miss the lines between cells. visualRect and
        // the picture both count from the viewport's corner, so the cell's position can be used in
        // the picture directly.
        return image.pixelColor(cell.bottomRight() - QPoint(3, 3));
    };
    QCOMPARE(probe(time_cell), QColor(0xFF, 0xCC, 0xCC));
    QCOMPARE(probe(count_cell), base);
    QCOMPARE(probe(error_cell), base);
}

void Benchmark_Form_Test::cells_of_an_earlier_showing_are_grey_with_a_hint() {
    const QColor grey(0xE0, 0xE0, 0xE0);
    const QString earlier = QStringLiteral("значение предыдущего сравнения");
    // What each value cell of both grids shows: its colour and tool tip.
    struct Cell_State {
        QColor Colour;
        QString Tip;
    };
    using Grid_States = std::map<std::pair<int, int>, Cell_State>;  // (row, col)
    // Shows the window and notes the state of all 42 value cells while it is open. Place 0 of the
    // result is the grid of order 2 and place 1 that of order 3, which is why a run's cells are
    // found at Order - 2.
    const auto show = [&](std::vector<Modal_Seen>* seen = nullptr) {
        std::array<Grid_States, 2> states;
        auto result = Show([&](QWidget*) {
            for (int g = 0; g < 2; ++g) {
                Grid_View* grid = g == 0 ? grid_2_ : grid_3_;
                grid->selectionModel()->clear();
                grid->setCurrentIndex(QModelIndex());
                const QImage image = grid->viewport()->grab().toImage();
                for (int row = 1; row <= 7; ++row)
                    for (int col = 0; col < 3; ++col) {
                        const QModelIndex index = grid->model()->index(row, col);
                        const QRect cell = grid->visualRect(index);
                        states[g][{row, col}] = {
                            image.pixelColor(cell.bottomRight() - QPoint(3, 3)),
                            index.data(Qt::ToolTipRole).toString()};
                    }
            }
        });
        if (seen) *seen = result;
        return states;
    };
    const auto expect_earlier = [&](const std::array<Grid_States, 2>& states,
                                    const Benchmark_Results& results) {
        for (const Benchmark_Run& run : results)
            for (int col = 0; col < 3; ++col) {
                const Cell_State& cell = states[run.Order - 2].at({run.Grid_Row, col});
                const QString where =
                    QString("order %1, row %2, col %3").arg(run.Order).arg(run.Grid_Row).arg(col);
                // Comparing the two truths checks both directions at once: a cell of an unfinished
                // run must be grey, and a cell of a finished one must not be.
                QVERIFY2((cell.Colour == grey) == !run.Done,
                         qPrintable(where + ": " + cell.Colour.name()));
                QVERIFY2((cell.Tip == earlier) == !run.Done, qPrintable(where + ": " + cell.Tip));
            }
    };

    Set_Problem(Default_Problem());
    const auto fresh = show();
    // Kept to prove later that the failed showing left the old text in place and changed only its
    // look.
    const QString count_before = grid_2_->model()->index(1, 1).data().toString();
    expect_earlier(fresh, Benchmark_Form->Results());
    QCOMPARE(fresh[0].at({3, 2}).Colour, QColor(0xFF, 0xCC, 0xCC));  // the rules as before

    // The first run fails at x = 1: every cell keeps its text, grey, and no run is Done.
    std::vector<Modal_Seen> seen;
    // The interval runs to Xn = 2 and so crosses x = 1, where the function divides by zero.
    Set_Problem({.Func = "1/(x-1)", .Xn = 2, .Precision = 1e-6, .Yn = 2, .Digits = 8});
    const auto failed = show(&seen);
    QCOMPARE(seen.size(), size_t(2));
    QVERIFY(seen[0].Message_Box);
    for (const Benchmark_Run& run : Benchmark_Form->Results()) QVERIFY(!run.Done);
    expect_earlier(failed, Benchmark_Form->Results());
    QCOMPARE(grid_2_->model()->index(1, 1).data().toString(), count_before);

    // Only the first run passes a lowered bound on steps: its row alone is new.
    Set_Problem(Default_Problem());
    run_guard::Set_Row_Limit(2500);
    const auto partial = show();
    // Restored straight after the showing and before any check: a failing check returns from the
    // test and would leave the low limit in force for the tests that follow.
    run_guard::Set_Row_Limit(Max_Run_Rows);
    QVERIFY(Benchmark_Form->Results()[0].Done);
    QVERIFY(!Benchmark_Form->Results()[1].Done);
    expect_earlier(partial, Benchmark_Form->Results());
    // The first result fills row 1 of the left grid, so its time has the usual tint again while
    // row 2 just below stays grey.
    QCOMPARE(partial[0].at({1, 2}).Colour, QColor(0xFF, 0xCC, 0xCC));
    QCOMPARE(partial[0].at({2, 2}).Colour, grey);

    Set_Problem(Default_Problem());
    // A full success must clear the grey and the hints left by the two showings before it.
    expect_earlier(show(), Benchmark_Form->Results());  // all new again
}

void Benchmark_Form_Test::grids_grow_with_the_digits_and_show_every_number_whole() {
    TBenchmark_Form& form = *Benchmark_Form;
    // Goes from wide to narrow, so the grids have to shrink again as well as grow. Ending at 8
    // brings back the default layout, which the last check compares.
    for (const int digits : {18, 12, 8}) {
        Problem problem = Default_Problem();
        problem.Digits = digits;
        Set_Problem(problem);
        Show();
        const QString where = QString("digits %1").arg(digits);
        const QFontMetrics metrics(grid_2_->font());
        // A stand for the longest number a cell may hold: a minus sign, every digit filled and an
        // exponent of three digits with its own sign.
        const int widest = metrics.horizontalAdvance(
            QString::fromStdString(Number_Text(-8.88888888888888888888E-308L, digits, digits)));
        for (Grid_View* grid : {grid_2_, grid_3_}) {
            // Column 0 has the grid's margin of two pixels.
            QVERIFY2(grid->columnWidth(0) - 1 - 2 >= widest, qPrintable(where));
            int columns = 0;
            for (int col = 0; col < 3; ++col) {
                QVERIFY(grid->columnWidth(col) >= 90);
                columns += grid->columnWidth(col);
            }
            // The three columns together must fit inside the viewport, so that no number is
            // reached only by scrolling.
            QVERIFY2(grid->viewport()->width() >= columns, qPrintable(where));  // no scrolling
            QCOMPARE(grid->height(), 252);
        }
        QCOMPARE(grid_2_->width(), grid_3_->width());
        const int grow = grid_2_->width() - 276;
        QCOMPARE(grow > 0, digits > 8);
        // Both grids widen by the same amount, so the form and the group box take it twice, while
        // the right grid and the button move by it once. With a growth of 50 the form is 1190
        // wide, the right grid starts at 834 and the button at 554.
        QCOMPARE(form.size(), QSize(1090 + 2 * grow, 358));
        QCOMPARE(form.GroupBox1->width(), 1073 + 2 * grow);
        QCOMPARE(grid_3_->x(), 784 + grow);
        QCOMPARE(form.Close_Button->x(), 504 + grow);
        // Nothing overlaps; the labels stay left of their grid.
        QList<QWidget*> parts{grid_2_, grid_3_};
        for (QLabel* label : form.GroupBox1->findChildren<QLabel*>()) parts.push_back(label);
        for (QWidget* a : parts)
            for (QWidget* b : parts)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(where + ": " + a->objectName() + " " + b->objectName()));
        for (QLabel* label : form.GroupBox1->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("МЕТОДЫ"))) continue;
            // The dividing line is the left grid's real right edge, not a fixed number as in the
            // layout test: with a growth of 20 that edge is already at 543.
            Grid_View* grid = label->x() < grid_2_->geometry().right() ? grid_2_ : grid_3_;
            QVERIFY2(label->geometry().right() < grid->x(), qPrintable(label->text()));
            if (grid == grid_3_) QVERIFY(label->x() > grid_2_->geometry().right());
        }
    }
    QCOMPARE(form.size(), QSize(1090, 358));  // the default digits: the layout as drawn
}

QTEST_MAIN(Benchmark_Form_Test)
#include "Benchmark_Form_Test.moc"
