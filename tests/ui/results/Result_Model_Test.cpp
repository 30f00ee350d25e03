// The model over a result table and the cell painter, without a window.

#include "ui/results/Result_Model.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <cmath>

#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/results/Cell_Delegate.h"

namespace {

// A run into the model the way a window makes one: the views hear of it as a reset.
void Run_Into(Result_Model& model, void (*run)(Result_Table&, Progress_Sink*)) {
    // Begin_Change and End_Change must come in pairs, also when the run throws: without the second
    // call, whoever watches the model would be left inside an unfinished reset. The exception is
    // passed on, so a test can still check that the run failed.
    model.Begin_Change();
    try {
        // A call through a function pointer cannot use default arguments, so the null sink is
        // written out; no progress window takes part.
        run(model.Table(), nullptr);
    } catch (...) {
        model.End_Change();
        throw;
    }
    model.End_Change();
}

// State_Active is set so that the delegate works with the palette's Active group, the one the
// tests read their expected colours from. The metrics are a separate field that does not follow
// the font, so they are set after it.
QStyleOptionViewItem Cell_Option(QRect rect, QStyle::State state) {
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | QStyle::State_Active | state;
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    return option;
}

// Paints one cell into an image of its own. With the default size of 80 by 24 the bottom-right
// pixel is (79, 23), far from a short text at the top left, so the tests read the cell's
// background there.
QImage Paint_Cell(const Cell_Delegate& delegate, const QModelIndex& index, QStyle::State state,
                  QSize size = QSize(80, 24)) {
    // The format has no alpha, so a pixel read back compares equal to the opaque colour it was
    // painted with.
    QImage image(size, QImage::Format_RGB32);
    // Grey stands in for the background a grid lays before it calls the delegate. A cell whose
    // corner is still grey was given no background by the delegate.
    image.fill(Qt::gray);
    const QStyleOptionViewItem option = Cell_Option(image.rect(), state);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

// Counts exact matches only: the blended pixels at the edge of a smoothed glyph are left out, so a
// count above 0 means that some pixel has the full text colour.
int Count_Pixels(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// The top-left corner of a glyph box: where the text of an owner-drawn cell starts.
QRect Ink_Bounds(const QImage& image, QColor background) {
    // Uniting a null rectangle with another gives the other, so the first ink pixel starts the
    // bounds. An image of background alone leaves them empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(QColor a, QColor b) {
    // Relative luminance from 0 (black) to 1 (white): the sRGB channels are made linear, then
    // weighted by how bright each looks.
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast of any pixel with the background: that of the text.
double Text_Contrast(const QImage& image, QColor background) {
    // Starts at the ratio of equal colours, so a cell without ink gives 1. Taking the maximum
    // passes over the smoothed edges, whose blended pixels contrast less than the body of the
    // glyph.
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
    return best;
}

// The backgrounds expected of unselected cells: pink for the error row and a comparison's time,
// orange for the last point, green and blue for the columns of a point, grey for what an earlier
// comparison left.
const QColor Pink(0xFF, 0xCC, 0xCC), Orange(0xFF, 0xB8, 0x71), Green(0xCC, 0xFF, 0xCC),
    Blue(0xB8, 0xE2, 0xF8), Earlier_Grey(0xE0, 0xE0, 0xE0);

}  // namespace

// The tests share the global Problem_Settings, and a run changes them, so a test sets the problem
// before its first run and mostly again before the next. Table rows in these tests are the header
// at 0, then the points from 1 on, and in a Runge-Kutta table the error row last.
class Result_Model_Test : public QObject {
    Q_OBJECT
private slots:
    void passes_the_model_tester_through_runs_and_edits();
    void edits_below_the_header_row_only();
    void hints_are_tool_tips();
    void owner_drawn_cells_follow_focus_and_selection();
    void selected_cells_stay_readable_in_every_rule();
    void index_cells_have_the_grids_margin();
    void a_cell_that_does_not_fit_shows_its_text_as_tool_tip();
    void the_colours_come_through_the_models_roles();
    void an_edited_cell_is_italic_with_its_tool_tip();
};

void Result_Model_Test::passes_the_model_tester_through_runs_and_edits() {
    Result_Model model(/*editable=*/true);
    // Attached while the model is still empty, so it follows the resets and the edit below and
    // reports a broken model rule as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Order 3 comes before order 2 so that the second reset takes a column away: index, x and y
    // with three k columns make 6, with two k columns 5.
    Set_Problem({.Order = 3});
    Run_Into(model, Run_RK);
    QCOMPARE(model.columnCount(), 6);
    Set_Problem({.Order = 2});
    Run_Into(model, Run_RK);
    QCOMPARE(model.columnCount(), 5);
    // The header, the points x = 0, 0.5 and 1 of the default step 0.5, and the error row.
    QCOMPARE(model.rowCount(), 5);
    QVERIFY(model.setData(model.index(2, 3), QStringLiteral("правка")));

    // The function has its pole at x = 1, which steps of 0.5 from 0 hit exactly, so the run
    // throws.
    Set_Problem({.Func = "1 / (x - 1)", .Xn = 2});
    QVERIFY_THROWS_EXCEPTION(std::exception, Run_Into(model, Run_RK));
    // After the failure the model must show as many rows as the table really holds, whatever the
    // run left there.
    QCOMPARE(model.rowCount(), model.Table().Row_Count());
}

void Result_Model_Test::edits_below_the_header_row_only() {
    Set_Problem({});
    Result_Model model(/*editable=*/true);
    Run_Into(model, Run_RK);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Flags and setData are checked apart: the flags keep a view from opening an editor, while
    // setData can be called without asking them.
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("z")));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("x"));

    QVERIFY(model.flags(model.index(3, 0)) & Qt::ItemIsEditable);
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("своё")));
    QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("своё"));
    QCOMPARE(model.data(model.index(3, 0), Qt::EditRole).toString(), QStringLiteral("своё"));
    // The table takes the column first and the model the row first: Cell(0, 3) is index(3, 0).
    QCOMPARE(QString::fromStdString(model.Table().Cell(0, 3)), QStringLiteral("своё"));
    // One signal for the accepted edit, none for the refused one in the header.
    QCOMPARE(changed.count(), 1);

    Result_Model fixed(/*editable=*/false);
    Set_Problem({});  // a run leaves its last step behind
    Run_Into(fixed, Run_RK);
    QVERIFY(!(fixed.flags(fixed.index(2, 1)) & Qt::ItemIsEditable));
    QVERIFY(!fixed.setData(fixed.index(2, 1), QStringLiteral("z")));
    // Row 2 is the second point, x = 0.5, written with the decimal comma that Set_Problem chooses.
    // The refused text has left no trace.
    QCOMPARE(fixed.data(fixed.index(2, 1)).toString(), QStringLiteral("0,5"));
}

void Result_Model_Test::hints_are_tool_tips() {
    Set_Problem({});
    Result_Model table_2(false), table_3(false);
    // The comparison fills two tables in one call, so Run_Into, made for a single one, does not
    // serve and both models are bracketed by hand.
    table_2.Begin_Change();
    table_3.Begin_Change();
    Run_Benchmark(table_2.Table(), table_3.Table());
    table_2.End_Change();
    table_3.End_Change();
    QAbstractItemModelTester tester(&table_2,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Rows 1 to 7 lie below the header, and column 2 holds the times, which carry the hints.
    for (int row = 1; row <= 7; ++row) {
        const QString hint = table_2.data(table_2.index(row, 2), Qt::ToolTipRole).toString();
        QVERIFY2(!hint.isEmpty(), qPrintable(QString("row %1").arg(row)));
        QCOMPARE(hint, QString::fromStdString(table_2.Table().Hint(2, row)));
    }
    // Cells without a hint give no tool tip at all, not an empty one.
    QVERIFY(!table_2.data(table_2.index(1, 0), Qt::ToolTipRole).isValid());
}

void Result_Model_Test::owner_drawn_cells_follow_focus_and_selection() {
    Set_Problem({});
    Result_Model model(true);
    Run_Into(model, Run_RK);
    const Cell_Delegate delegate;
    const QPalette palette = QApplication::palette();
    const QColor green(0xCC, 0xFF, 0xCC);
    const QModelIndex x_of_first_point = model.index(1, 1);  // "0" on green

    const QImage plain = Paint_Cell(delegate, x_of_first_point, {});
    // The corner lies clear of the digit, so it shows the rule's background.
    QCOMPARE(plain.pixelColor(79, 23), green);
    QVERIFY(Count_Pixels(plain, palette.color(QPalette::Active, QPalette::Text)) > 0);
    // No inner margin: the glyph box starts at the corner (within the font's bearing).
    const QRect ink = Ink_Bounds(plain, green);
    QVERIFY2(ink.left() <= 2 && ink.top() <= 4,
             qPrintable(QString("ink at %1,%2").arg(ink.left()).arg(ink.top())));

    const QImage focused = Paint_Cell(delegate, x_of_first_point, QStyle::State_HasFocus);
    // A point inside the cell and well to the right of the single digit, so it is background and
    // not glyph.
    QCOMPARE(focused.pixelColor(60, 12), QColor(Qt::black));
    QVERIFY(Count_Pixels(focused, Qt::white) > 0);

    // Selected: the rule's colour under the selection's, and the dark text kept.
    const QImage selected = Paint_Cell(delegate, x_of_first_point, QStyle::State_Selected);
    // The expected colour comes from Selection_Blend itself: this checks which colours the
    // delegate blends, not the arithmetic of the blend.
    QCOMPARE(selected.pixelColor(79, 23),
             Selection_Blend(green, palette.color(QPalette::Active, QPalette::Highlight)));
    QVERIFY(Count_Pixels(selected, palette.color(QPalette::Active, QPalette::Text)) > 0);

    // Column 0 is left to the grid, which has already laid its usual background.
    const QImage index_cell = Paint_Cell(delegate, model.index(1, 0), {});
    // The grey laid by Paint_Cell is still there, so nothing was painted behind the index.
    QCOMPARE(index_cell.pixelColor(79, 23), QColor(Qt::gray));
}

void Result_Model_Test::selected_cells_stay_readable_in_every_rule() {
    // A Runge-Kutta table with its error row, a predictor-corrector table, and
    // the comparison after a failing showing (its cells of the earlier one grey).
    Set_Problem({});
    Result_Model rk(true), pk(true), table_2(false), table_3(false);
    Run_Into(rk, Run_RK);
    Set_Problem({});  // a run leaves its last step behind
    Run_Into(pk, Run_Adams_PK);
    Set_Problem({});
    // The second call is meant to fail, so the exception is dropped here and both resets are still
    // closed. Text from the first, successful call stays in the cells and is what the grey rule
    // applies to.
    const auto compare = [&] {
        table_2.Begin_Change();
        table_3.Begin_Change();
        try {
            Run_Benchmark(table_2.Table(), table_3.Table());
        } catch (const std::exception&) {
        }
        table_2.End_Change();
        table_3.End_Change();
    };
    compare();
    Set_Problem({.Func = "1/(x-1)", .Xn = 2});
    compare();

    const QPalette palette = QApplication::palette();
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // With the default problem the table has 5 rows, so the error row is 4 and the last point, x =
    // 1, is row 3.
    const int rk_last = rk.rowCount() - 1;
    struct Case {
        const char* Rule;
        Result_Model* Model;
        int Col, Row;
        QColor Colour;  // unselected; invalid: the grid's own background
    };
    // Green and blue do not follow one rule of odd and even: columns 1 and 3 are both green in a
    // Runge-Kutta table, but blue and green in a predictor-corrector one.
    const Case cases[] = {
        {"error row", &rk, 1, rk_last, Pink},
        {"error value", &rk, 2, rk_last, Pink},
        {"last point", &rk, 1, rk_last - 1, Orange},
        {"odd column", &rk, 3, 1, Green},
        {"even column", &rk, 2, 1, Blue},
        {"index column", &rk, 0, 1, QColor()},
        {"column 3 of a predictor-corrector table", &pk, 3, 1, Green},
        {"column 1 of a predictor-corrector table", &pk, 1, 1, Blue},
        {"an earlier time", &table_2, 2, 3, Earlier_Grey},
        {"an earlier count", &table_2, 1, 3, Earlier_Grey},
        {"an earlier error", &table_2, 0, 3, Earlier_Grey},
    };
    for (const Case& c : cases) {
        const Cell_Delegate delegate;
        const QModelIndex index = c.Model->index(c.Row, c.Col);
        // An empty cell has no ink and would fail the contrast check below with a ratio of 1, so a
        // wrongly chosen case is caught here under its own name.
        QVERIFY2(!index.data().toString().isEmpty(), c.Rule);
        const QColor unselected = c.Colour.isValid() ? c.Colour : QColor(Qt::gray);
        QCOMPARE(Paint_Cell(delegate, index, {}).pixelColor(79, 23), unselected);

        const QImage selected = Paint_Cell(delegate, index, QStyle::State_Selected);
        // A cell without a colour of its own is blended from the palette's Base, not from the grey
        // underneath, although unselected it lets that grey show through.
        const QColor under = Selection_Blend(c.Colour.isValid() ? c.Colour : base, highlight);
        QVERIFY2(selected.pixelColor(79, 23) == under,
                 qPrintable(QString("%1: %2").arg(c.Rule, selected.pixelColor(79, 23).name())));
        // The blend must differ from both its neighbours: equal to the highlight it would hide the
        // rule's colour, equal to the unselected colour it would hide the selection.
        QVERIFY2(under != highlight && under != unselected, c.Rule);
        // 4.5 is the least contrast that WCAG level AA asks for text of normal size.
        QVERIFY2(
            Text_Contrast(selected, under) >= 4.5,
            qPrintable(QString("%1: contrast %2").arg(c.Rule).arg(Text_Contrast(selected, under))));
        // The same colours asked for without painting must agree with the pixels. The text keeps
        // the palette's Text colour and does not change to that of highlighted text.
        const Cell_Colours colours =
            delegate.Colours(Cell_Option(QRect(0, 0, 80, 24), QStyle::State_Selected), index);
        QVERIFY2(colours.Text == text, c.Rule);
        QVERIFY2(colours.Background == under, c.Rule);
    }

    // The focused owner-drawn cell keeps white on black, selected or not.
    const Cell_Delegate delegate;
    // The cell is y of the first point, blue when at rest. Focus overrides both that colour and
    // the selection's blend.
    for (const QStyle::State state :
         {QStyle::State(QStyle::State_HasFocus), QStyle::State_HasFocus | QStyle::State_Selected}) {
        const Cell_Colours colours =
            delegate.Colours(Cell_Option(QRect(0, 0, 80, 24), state), rk.index(1, 2));
        QCOMPARE(colours.Background, QColor(Qt::black));
        QCOMPARE(colours.Text, QColor(Qt::white));
    }
}

void Result_Model_Test::index_cells_have_the_grids_margin() {
    // Row 1 holds "0" both as its index and as x: the same glyph, two pixels
    // further in from the top-left corner in the index column.
    Set_Problem({});
    Result_Model model(true);
    Run_Into(model, Run_RK);
    const Cell_Delegate delegate;
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("0"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("0"));
    // The ink is measured against a different background in each cell: the index column leaves the
    // grey fill, the x column is painted green.
    const QRect index_ink = Ink_Bounds(Paint_Cell(delegate, model.index(1, 0), {}), Qt::gray);
    const QRect x_ink = Ink_Bounds(Paint_Cell(delegate, model.index(1, 1), {}), Green);
    QVERIFY(!index_ink.isEmpty());
    QCOMPARE(index_ink.topLeft(), x_ink.topLeft() + QPoint(Cell_Text_Inset, Cell_Text_Inset));
    // Equal sizes show that the whole digit was moved and not cut off by the margin.
    QCOMPARE(index_ink.size(), x_ink.size());
}

void Result_Model_Test::a_cell_that_does_not_fit_shows_its_text_as_tool_tip() {
    Set_Problem({.Digits = 12});
    Result_Model model(true);
    Run_Into(model, Run_RK);
    const Cell_Delegate delegate;
    const QModelIndex y = model.index(2, 2);
    const QString text = y.data().toString();
    // Measured in the font that Cell_Option hands to the delegate, so the width is an exact fit
    // and one pixel less is already too narrow.
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(text);
    // Owner-drawn: the text starts at the corner; an index cell has its margin.
    QCOMPARE(delegate.Tool_Tip(Cell_Option(QRect(0, 0, width, 24), {}), y), QString());
    QCOMPARE(delegate.Tool_Tip(Cell_Option(QRect(0, 0, width - 1, 24), {}), y), text);
    QCOMPARE(delegate.Tool_Tip(Cell_Option(QRect(0, 0, width - 1, 24), QStyle::State_Selected), y),
             text);
    const QModelIndex index = model.index(2, 0);
    const int index_width =
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("1"));
    // The margin counts once, on the left: the text's width plus the inset is just enough. One
    // pixel more than the text, as in the next check, is short of the two-pixel inset.
    QCOMPARE(
        delegate.Tool_Tip(Cell_Option(QRect(0, 0, index_width + Cell_Text_Inset, 24), {}), index),
        QString());
    QCOMPARE(delegate.Tool_Tip(Cell_Option(QRect(0, 0, index_width + 1, 24), {}), index),
             QStringLiteral("1"));
    // Row 3 is the last point, from which no step was taken, so its k cell is empty. Even a width
    // of 1 pixel gives no tool tip, as there is no text to cut.
    QCOMPARE(delegate.Tool_Tip(Cell_Option(QRect(0, 0, 1, 24), {}), model.index(3, 4)),
             QString());  // an empty cell

    // A comparison cell: the hint as well, after the text that does not fit.
    Result_Model table_2(false), table_3(false);
    // Nothing watches these two models yet and their indexes are taken afterwards, so the tables
    // are filled without announcing a reset.
    Run_Benchmark(table_2.Table(), table_3.Table());
    const Cell_Delegate comparison;
    const QModelIndex time = table_2.index(1, 2);
    const QString hint = QString::fromStdString(table_2.Table().Hint(2, 1));
    QCOMPARE(comparison.Tool_Tip(Cell_Option(QRect(0, 0, 90, 30), {}), time), hint);
    // At 90 pixels the time fits and the hint stands alone; at 1 pixel the full text comes first,
    // then the hint on a line of its own.
    QCOMPARE(comparison.Tool_Tip(Cell_Option(QRect(0, 0, 1, 30), {}), time),
             time.data().toString() + u'\n' + hint);
}

void Result_Model_Test::the_colours_come_through_the_models_roles() {
    Set_Problem({});
    // The fresh pair is compared once and shows the colours of current results. The other pair is
    // compared twice, the second time with a failing function, and shows those of earlier ones.
    Result_Model rk(true), fresh_2(false), fresh_3(false), table_2(false), table_3(false);
    Run_Into(rk, Run_RK);
    Set_Problem({});
    Run_Benchmark(fresh_2.Table(), fresh_3.Table());
    Set_Problem({});
    const auto compare = [&] {
        table_2.Begin_Change();
        table_3.Begin_Change();
        try {
            Run_Benchmark(table_2.Table(), table_3.Table());
        } catch (const std::exception&) {
        }
        table_2.End_Change();
        table_3.End_Change();
    };
    compare();
    Set_Problem({.Func = "1/(x-1)", .Xn = 2});
    compare();

    struct Case {
        const char* Cell;
        QModelIndex Index;
        QColor Background, Text;  // invalid: none given
        bool Owner_Drawn;
    };
    // Being owner-drawn does not follow from having a background: a comparison's count gives no
    // colour and is still owner-drawn, while its error is not.
    const Case cases[] = {
        {"x of the first point", rk.index(1, 1), Green, QColor(), true},
        {"y of the first point", rk.index(1, 2), Blue, QColor(), true},
        {"the error row", rk.index(rk.rowCount() - 1, 1), Pink, QColor(), true},
        {"the index column", rk.index(1, 0), QColor(), QColor(), false},
        {"the header row", rk.index(0, 1), QColor(), QColor(), false},
        {"a comparison's count", fresh_3.index(1, 1), QColor(), QColor(), true},
        {"a comparison's time", fresh_2.index(1, 2), Pink, QColor(), true},
        {"a comparison's error", fresh_2.index(1, 0), QColor(), QColor(), false},
        {"an earlier comparison time", table_2.index(3, 2), Earlier_Grey, QColor(0x55, 0x55, 0x55),
         true},
    };
    for (const Case& c : cases) {
        const QVariant background = c.Index.data(Qt::BackgroundRole);
        const QVariant text = c.Index.data(Qt::ForegroundRole);
        // Validity is compared as well as the colour, since a role with nothing to say must give
        // no value at all.
        QVERIFY2(background.isValid() == c.Background.isValid(), c.Cell);
        if (c.Background.isValid()) QVERIFY2(background.value<QColor>() == c.Background, c.Cell);
        QVERIFY2(text.isValid() == c.Text.isValid(), c.Cell);
        if (c.Text.isValid()) QVERIFY2(text.value<QColor>() == c.Text, c.Cell);
        // A role that the model does not answer reads as false here.
        QVERIFY2(c.Index.data(Owner_Drawn_Role).toBool() == c.Owner_Drawn, c.Cell);
    }

    // The delegate paints from the roles alone: any model that gives them.
    QStandardItemModel plain(1, 2);
    plain.setData(plain.index(0, 0), QStringLiteral("1"));
    plain.setData(plain.index(0, 0), QColor(Qt::red), Qt::BackgroundRole);
    plain.setData(plain.index(0, 0), true, Owner_Drawn_Role);
    plain.setData(plain.index(0, 1), QStringLiteral("2"));
    const Cell_Delegate delegate;
    const QImage owner = Paint_Cell(delegate, plain.index(0, 0), {});
    QCOMPARE(owner.pixelColor(79, 23), QColor(Qt::red));
    QCOMPARE(Ink_Bounds(owner, Qt::red).topLeft().x() <= 2, true);
    // The second cell has text but neither of the two roles, so it is treated like an index cell:
    // no background of its own and the usual margin.
    const Cell_Colours own =
        delegate.Colours(Cell_Option(QRect(0, 0, 80, 24), {}), plain.index(0, 1));
    QVERIFY(!own.Background.isValid());
    QCOMPARE(own.Inset, Cell_Text_Inset);
}

void Result_Model_Test::an_edited_cell_is_italic_with_its_tool_tip() {
    Set_Problem({});
    Result_Model model(true);
    Run_Into(model, Run_RK);
    // Created after the run, so the count below is that of the edits alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The index "2" made "1", the text of the index above it.
    const QModelIndex edited = model.index(3, 0);
    QVERIFY(model.setData(edited, QStringLiteral("1")));
    QCOMPARE(edited.data().toString(), QStringLiteral("1"));
    QVERIFY(edited.data(Qt::FontRole).value<QFont>().italic());
    QCOMPARE(edited.data(Qt::ToolTipRole).toString(), QStringLiteral("изменено вручную"));
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged lists the changed roles. A view may pass over roles not
    // listed, so the font and the tool tip have to be named or the mark could stay unseen.
    const QList<int> roles = changed.first().at(2).value<QList<int>>();
    QVERIFY(roles.contains(Qt::FontRole) && roles.contains(Qt::ToolTipRole));
    // The header is included: the mark must not spread, and a Runge-Kutta table has no hints of
    // its own that could be mistaken for it.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int col = 0; col < model.columnCount(); ++col) {
            const QModelIndex cell = model.index(row, col);
            if (cell == edited) continue;
            QVERIFY2(!cell.data(Qt::FontRole).isValid() && !cell.data(Qt::ToolTipRole).isValid(),
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(col)));
        }

    // Painted in italics: the same text as the cell above it, in another shape.
    const Cell_Delegate delegate;
    // Row 2 of the index column also reads "1", with the same background and margin, so only the
    // slant of the font can make the two images differ.
    const QImage plain = Paint_Cell(delegate, model.index(2, 0), {});
    const QImage italic = Paint_Cell(delegate, edited, {});
    QVERIFY(!Ink_Bounds(italic, Qt::gray).isEmpty());
    QVERIFY(plain != italic);

    // Its own text typed back, it is the run's again; a cell committed as it
    // shows (in the windows' language) is no edit.
    QVERIFY(model.setData(edited, QStringLiteral("2")));
    QVERIFY(!model.Table().Edited(0, 3));
    QVERIFY(!edited.data(Qt::FontRole).isValid());
    QVERIFY(!edited.data(Qt::ToolTipRole).isValid());
    const QModelIndex error = model.index(model.rowCount() - 1, 1);  // "Yn - Y = "
    // Committing the shown text succeeds, as closing an editor without a change would, yet must
    // leave the cell unmarked.
    QVERIFY(model.setData(error, error.data()));
    QVERIFY(!model.Table().Edited(1, model.rowCount() - 1));

    // A cell with a hint of its own keeps it, the mark below.
    Result_Model table_2(true), table_3(true);
    Run_Benchmark(table_2.Table(), table_3.Table());
    const QModelIndex time = table_2.index(1, 2);
    const QString hint = time.data(Qt::ToolTipRole).toString();
    QVERIFY(!hint.isEmpty());
    QVERIFY(table_2.setData(time, QStringLiteral("99,5")));
    // The cell's own hint stays first and the mark is added on a new line.
    QCOMPARE(time.data(Qt::ToolTipRole).toString(), hint + QStringLiteral("\nизменено вручную"));
}

// QTEST_MAIN creates the QApplication whose palette and font the tests use. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Result_Model_Test)
#include "Result_Model_Test.moc"
