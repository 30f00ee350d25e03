// The model over a result table and the cell painter, without a window.

#include "ui/results/Result_Model.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/results/Cell_Delegate.h"

namespace {

// A run into the model the way a window makes one: the views hear of it as a reset.
void Run_Into(Result_Model& model, void (*run)(Result_Table&, Progress_Sink*)) {
    model.Begin_Change();
    try {
        run(model.Table(), nullptr);
    } catch (...) {
        model.End_Change();
        throw;
    }
    model.End_Change();
}

QImage Paint_Cell(const Cell_Delegate& delegate, const QModelIndex& index, QStyle::State state) {
    QImage image(80, 24, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Active | state;
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

int Count_Pixels(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// The top-left corner of a glyph box: where the text of an owner-drawn cell starts.
QRect Ink_Bounds(const QImage& image, QColor background) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

class Result_Model_Test : public QObject {
    Q_OBJECT
private slots:
    void passes_the_model_tester_through_runs_and_edits();
    void edits_below_the_header_row_only();
    void hints_are_tool_tips();
    void owner_drawn_cells_follow_focus_and_selection();
};

void Result_Model_Test::passes_the_model_tester_through_runs_and_edits() {
    Result_Model model(/*editable=*/true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    Set_Problem({.Order = 3});
    Run_Into(model, Run_RK);
    QCOMPARE(model.columnCount(), 6);
    Set_Problem({.Order = 2});
    Run_Into(model, Run_RK);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.rowCount(), 5);
    QVERIFY(model.setData(model.index(2, 3), QStringLiteral("правка")));

    Set_Problem({.Func = "1 / (x - 1)", .Xn = 2});
    QVERIFY_THROWS_EXCEPTION(std::exception, Run_Into(model, Run_RK));
    QCOMPARE(model.rowCount(), model.Table().Row_Count());
}

void Result_Model_Test::edits_below_the_header_row_only() {
    Set_Problem({});
    Result_Model model(/*editable=*/true);
    Run_Into(model, Run_RK);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("z")));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("x"));

    QVERIFY(model.flags(model.index(3, 0)) & Qt::ItemIsEditable);
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("своё")));
    QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("своё"));
    QCOMPARE(model.data(model.index(3, 0), Qt::EditRole).toString(), QStringLiteral("своё"));
    QCOMPARE(QString::fromStdString(model.Table().Cell(0, 3)), QStringLiteral("своё"));
    QCOMPARE(changed.count(), 1);

    Result_Model fixed(/*editable=*/false);
    Set_Problem({});  // a run leaves its last step behind
    Run_Into(fixed, Run_RK);
    QVERIFY(!(fixed.flags(fixed.index(2, 1)) & Qt::ItemIsEditable));
    QVERIFY(!fixed.setData(fixed.index(2, 1), QStringLiteral("z")));
    QCOMPARE(fixed.data(fixed.index(2, 1)).toString(), QStringLiteral("0,5"));
}

void Result_Model_Test::hints_are_tool_tips() {
    Set_Problem({});
    Result_Model table_2(false), table_3(false);
    table_2.Begin_Change();
    table_3.Begin_Change();
    Run_Benchmark(table_2.Table(), table_3.Table());
    table_2.End_Change();
    table_3.End_Change();
    QAbstractItemModelTester tester(&table_2,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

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
    const Cell_Delegate delegate(model.Table());
    const QPalette palette = QApplication::palette();
    const QColor green(0xCC, 0xFF, 0xCC);
    const QModelIndex x_of_first_point = model.index(1, 1);  // "0" on green

    const QImage plain = Paint_Cell(delegate, x_of_first_point, {});
    QCOMPARE(plain.pixelColor(79, 23), green);
    QVERIFY(Count_Pixels(plain, palette.color(QPalette::Active, QPalette::Text)) > 0);
    // No inner margin: the glyph box starts at the corner (within the font's bearing).
    const QRect ink = Ink_Bounds(plain, green);
    QVERIFY2(ink.left() <= 2 && ink.top() <= 4,
             qPrintable(QString("ink at %1,%2").arg(ink.left()).arg(ink.top())));

    const QImage focused = Paint_Cell(delegate, x_of_first_point, QStyle::State_HasFocus);
    QCOMPARE(focused.pixelColor(60, 12), QColor(Qt::black));
    QVERIFY(Count_Pixels(focused, Qt::white) > 0);

    const QImage selected = Paint_Cell(delegate, x_of_first_point, QStyle::State_Selected);
    QCOMPARE(selected.pixelColor(79, 23), green);
    QVERIFY(Count_Pixels(selected, palette.color(QPalette::Active, QPalette::HighlightedText)) > 0);

    // Column 0 is left to the grid, which has already laid its usual background.
    const QImage index_cell = Paint_Cell(delegate, model.index(1, 0), {});
    QCOMPARE(index_cell.pixelColor(79, 23), QColor(Qt::gray));
}

QTEST_MAIN(Result_Model_Test)
#include "Result_Model_Test.moc"
