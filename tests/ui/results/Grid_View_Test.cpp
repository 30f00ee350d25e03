// The string grid: its cells, the frozen header row, copy and select-all.

#include "ui/results/Grid_View.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Row 0 holds the headers "c0", "c1", …; a data cell holds "r<row>c<col>".
std::unique_ptr<QStandardItemModel> Make_Model(int rows, int cols) {
    // The model owns the items given to setItem. The view does not own the model, so tests create
    // the model before the grid; the grid is then destroyed first.
    auto model = std::make_unique<QStandardItemModel>(rows, cols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            model->setItem(row, col,
                           new QStandardItem(row == 0 ? QString("c%1").arg(col)
                                                      : QString("r%1c%2").arg(row).arg(col)));
    return model;
}

// In `cells` x is the column and y the row, with both corners included: QRect(1, 2, 1, 1) is the
// single cell in row 2, column 1. The new range replaces the old selection, and the current cell
// is not moved.
void Select(Grid_View& grid, QRect cells) {
    const QAbstractItemModel& model = *grid.model();
    grid.selectionModel()->select(QItemSelection(model.index(cells.top(), cells.left()),
                                                 model.index(cells.bottom(), cells.right())),
                                  QItemSelectionModel::ClearAndSelect);
}

}  // namespace

// Each test builds its own model and grid, so they share no state but the clipboard, which is
// cleared where leftover text could make a check pass.
class Grid_View_Test : public QObject {
    Q_OBJECT
private slots:
    void is_set_up_as_a_string_grid();
    // The _data suffix makes this the table of the next slot and not a test: Qt Test runs
    // copies_the_selected_range once for each of its rows.
    void copies_the_selected_range_data();
    void copies_the_selected_range();
    void keys_and_context_menu_copy_and_select_all();
    void header_row_stays_in_place_while_the_grid_scrolls();
    void a_header_click_selects_the_column_below_it();
    void dragging_a_header_edge_sets_the_column_width();
};

void Grid_View_Test::is_set_up_as_a_string_grid() {
    struct Case {
        int Width, Height;
    };
    // Two different sizes show that the cells follow the constructor arguments and not a fixed
    // default.
    for (const Case c : {Case{80, 24}, Case{90, 30}}) {
        auto model = Make_Model(8, 3);
        Grid_View grid(c.Width, c.Height);
        grid.setModel(model.get());
        QCOMPARE(grid.columnWidth(2), c.Width);
        QCOMPARE(grid.rowHeight(7), c.Height);
        // Qt's own headers are hidden because row 0 of the model plays that part.
        QVERIFY(grid.horizontalHeader()->isHidden());
        QVERIFY(grid.verticalHeader()->isHidden());
        QVERIFY(grid.showGrid());
        // Contiguous selection keeps the selected cells one rectangle, which is what the
        // tab-separated copy needs.
        QCOMPARE(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
        QVERIFY(!grid.tabKeyNavigation());
        // The header row is a second table view over the same columns and needs the same sizes, or
        // its cells would not line up with the data.
        QCOMPARE(grid.Header_Row()->columnWidth(1), c.Width);
        QCOMPARE(grid.Header_Row()->rowHeight(0), c.Height);
    }
}

void Grid_View_Test::copies_the_selected_range_data() {
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<QString>("text");
    QTest::newRow("one cell") << QRect(QPoint(1, 2), QPoint(1, 2)) << "r2c1";
    // Corners are (column, row), so this is columns 1 to 2 of rows 1 to 3. Tabs part the columns
    // and newlines the rows, with no newline at the end.
    QTest::newRow("a block of data cells")
        << QRect(QPoint(1, 1), QPoint(2, 3)) << "r1c1\tr1c2\nr2c1\tr2c2\nr3c1\tr3c2";
    QTest::newRow("with the header row")
        << QRect(QPoint(0, 0), QPoint(1, 1)) << "c0\tc1\nr1c0\tr1c1";
    QTest::newRow("one column") << QRect(QPoint(2, 2), QPoint(2, 4)) << "r2c2\nr3c2\nr4c2";
}

void Grid_View_Test::copies_the_selected_range() {
    QFETCH(QRect, cells);
    QFETCH(QString, text);
    auto model = Make_Model(5, 3);
    Grid_View grid(80, 24);
    grid.setModel(model.get());
    Select(grid, cells);
    // The text is checked twice: from the function that builds it, then by way of the clipboard.
    QCOMPARE(Selection_Text(*model, grid.selectionModel()->selection()), text);
    QApplication::clipboard()->clear();
    grid.Copy_Selection();
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void Grid_View_Test::keys_and_context_menu_copy_and_select_all() {
    auto model = Make_Model(3, 2);
    Grid_View grid(80, 24);
    grid.setModel(model.get());
    const QString all = "c0\tc1\nr1c0\tr1c1\nr2c0\tr2c1";

    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    // Select-all includes the header row: 3 rows times 2 columns. A click on a header cell, by
    // contrast, leaves row 0 out.
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 6);
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), all);

    Select(grid, QRect(1, 2, 1, 1));
    // The menu is made without a parent, so the unique_ptr is its sole owner. Its actions can be
    // triggered without showing it.
    std::unique_ptr<QMenu> menu(grid.Make_Context_Menu(nullptr));
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Копировать"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Выделить всё"));
    actions[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("r2c1"));
    actions[1]->trigger();
    grid.Copy_Selection();
    QCOMPARE(QApplication::clipboard()->text(), all);

    // A right click on the data rows and on the header row opens that menu.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The header row is a widget of its own and receives its own events, so the menu has to work
    // from both viewports.
    for (QWidget* area : {grid.viewport(), grid.Header_Row()->viewport()}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                area->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(area, &click);
        // The popup is looked up after sendEvent has returned, so the handler must open the menu
        // without waiting for it to close.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->actions().value(0)->text(), QStringLiteral("Копировать"));
        // An open popup would still be the active one in the next round and hide a failure there.
        popup->close();
    }
}

void Grid_View_Test::header_row_stays_in_place_while_the_grid_scrolls() {
    auto model = Make_Model(1000, 12);
    Grid_View grid(80, 24);
    grid.setModel(model.get());
    // 1000 rows of 24 pixels and 12 columns of 80 are far larger than this window, so both
    // directions can scroll.
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* header = grid.Header_Row();
    QVERIFY(header->isVisible());
    // The header row lies over the top of the viewport and covers its first 24 pixels. That is why
    // the checks below compare row positions with the height of row 0.
    QCOMPARE(header->geometry().topLeft(), grid.viewport()->geometry().topLeft());
    QCOMPARE(header->height(), 24);

    grid.scrollToBottom();
    QVERIFY(grid.verticalScrollBar()->value() > 0);
    QCOMPARE(header->indexAt(QPoint(5, 5)).row(), 0);  // still row 0 on top
    QCOMPARE(header->verticalScrollBar()->value(), 0);
    QVERIFY(grid.isRowHidden(999) == false);

    // A row brought into view is shown below the header row, not under it.
    grid.setCurrentIndex(model->index(1, 0));
    grid.scrollTo(model->index(1, 0));
    QVERIFY(grid.rowViewportPosition(1) >= grid.rowHeight(0));
    // Going up from row 500 to row 420 would normally place the row at the very top of the
    // viewport, where the header row would cover it; scrollTo has to leave that height free.
    grid.scrollTo(model->index(500, 0));
    grid.scrollTo(model->index(420, 0));
    QVERIFY(grid.rowViewportPosition(420) >= grid.rowHeight(0));

    // The keyboard stays below the fixed row.
    grid.setFocus();
    grid.setCurrentIndex(model->index(1, 1));
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.currentIndex().row(), 1);
    // Moving down shows that the key handling stops at row 1 and does not block the arrows
    // altogether.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.currentIndex().row(), 2);

    // Sideways the header row follows the grid.
    grid.horizontalScrollBar()->setValue(5);
    QCOMPARE(header->horizontalScrollBar()->value(), 5);
    // y = 40 lies below the 24 pixels of the header row, so the grid is asked about a data cell at
    // the same x.
    QCOMPARE(header->indexAt(QPoint(5, 5)).column(), grid.indexAt(QPoint(5, 40)).column());

    // Clicking a header cell selects its column without scrolling the grid back up.
    grid.scrollToBottom();
    const int scrolled = grid.verticalScrollBar()->value();
    // The rectangle is read after the sideways scroll, because it is relative to the current view.
    const QRect first = header->visualRect(model->index(0, 6));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, first.center());
    QVERIFY(grid.selectionModel()->isSelected(model->index(999, 6)));
    QCOMPARE(grid.verticalScrollBar()->value(), scrolled);
}

void Grid_View_Test::a_header_click_selects_the_column_below_it() {
    auto model = Make_Model(200, 5);
    Grid_View grid(80, 24);
    grid.setModel(model.get());
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* header = grid.Header_Row();
    // Computed anew on each call, so the position stays right if the columns have moved.
    const auto header_cell = [&](int col) {
        return header->visualRect(model->index(0, col)).center();
    };
    // Taking the focus with no current cell makes a data cell current.
    grid.activateWindow();
    grid.setFocus();
    // Focus arrives through the event loop, hence the wait. The first current cell must be in row
    // 1, as row 0 belongs to the header.
    QTRY_VERIFY(grid.currentIndex().isValid());
    QCOMPARE(grid.currentIndex().row(), 1);
    grid.verticalScrollBar()->setValue(40);
    // The first pixel below the header row belongs to the topmost data row in sight. Making that
    // row current lets the click keep the scroll position.
    const int top_row = grid.rowAt(header->height());
    QVERIFY(top_row > 1);

    // The data rows of the column, not its header; the topmost row in sight is current.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header_cell(1));
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    // 200 rows less the header row.
    QCOMPARE(selected.size(), 199);
    for (const QModelIndex& index : selected) QCOMPARE(index.column(), 1);
    QVERIFY(!grid.selectionModel()->isSelected(model->index(0, 1)));
    QCOMPARE(grid.currentIndex(), model->index(top_row, 1));
    QCOMPARE(grid.verticalScrollBar()->value(), 40);
    // The click lands on the header view, yet the focus must stay with the grid, or the Ctrl+C
    // below would have no effect there in real use.
    QVERIFY(grid.hasFocus());

    // Ctrl+C copies the column.
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QStringList column;
    for (int row = 1; row < 200; ++row) column << QString("r%1c1").arg(row);
    QCOMPARE(QApplication::clipboard()->text(), column.join(u'\n'));

    // A drag across header cells, or Shift and a click, takes the columns between.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, header_cell(2));
    // A move has no button of its own, so the held left button goes into the separate set of
    // pressed buttons; that set is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, header_cell(0),
                     header->viewport()->mapToGlobal(header_cell(0)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, header_cell(0));
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 3 * 199);
    // The current cell stays in column 2, where the drag began, and serves as the anchor of the
    // Shift click: columns 2 to 3 are then selected and columns 0 and 1 dropped.
    QCOMPARE(grid.currentIndex().column(), 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ShiftModifier, header_cell(3));
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 2 * 199);
    QVERIFY(grid.selectionModel()->isSelected(model->index(5, 3)));
    QVERIFY(!grid.selectionModel()->isSelected(model->index(5, 1)));

    // The header row is never the current cell, whatever is clicked.
    for (int col = 0; col < 3; ++col) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header_cell(col));
        QVERIFY(grid.currentIndex().row() >= 1);
    }
}

void Grid_View_Test::dragging_a_header_edge_sets_the_column_width() {
    auto model = Make_Model(20, 5);
    Grid_View grid(80, 24);
    grid.setModel(model.get());
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* header = grid.Header_Row();
    QWidget* area = header->viewport();
    // The last pixel of column 1: 80 + 80 - 1 = 159. Grid positions can be used on the header view
    // because both start at the same left edge; y = 10 is inside its 24 pixels.
    const QPoint edge(grid.columnViewportPosition(1) + grid.columnWidth(1) - 1, 10);

    // Over the edge the pointer shows that it can be dragged.
    QMouseEvent hover(QEvent::MouseMove, edge, area->mapToGlobal(edge), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // No button is pressed here, so the header view must react to plain mouse moves to change the
    // pointer.
    QApplication::sendEvent(area, &hover);
    QCOMPARE(area->cursor().shape(), Qt::SplitHCursor);

    QTest::mousePress(area, Qt::LeftButton, {}, edge);
    const QPoint wider = edge + QPoint(45, 0);
    QMouseEvent drag(QEvent::MouseMove, wider, area->mapToGlobal(wider), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drag);
    QTest::mouseRelease(area, Qt::LeftButton, {}, wider);
    // The width grows by the distance dragged: 80 + 45 = 125. Both views must agree, and the
    // neighbouring columns keep their 80.
    QCOMPARE(grid.columnWidth(1), 125);
    QCOMPARE(header->columnWidth(1), 125);
    QCOMPARE(grid.columnWidth(0), 80);
    QCOMPARE(grid.columnWidth(2), 80);
    QVERIFY2(grid.selectionModel()->selectedIndexes().isEmpty(),
             "a drag of an edge selects nothing");
    QCOMPARE(header->columnViewportPosition(2), grid.columnViewportPosition(2));

    // The edge just left of a header cell belongs to the column before it;
    // a drag leaves at least a sliver of the column.
    const QPoint left_edge(grid.columnViewportPosition(1) + 1, 10);
    QTest::mousePress(area, Qt::LeftButton, {}, left_edge);
    // 200 pixels to the left is more than the 80 of column 0, so without a lower limit the width
    // would become negative.
    const QPoint narrower = left_edge - QPoint(200, 0);
    QMouseEvent shrink(QEvent::MouseMove, narrower, area->mapToGlobal(narrower), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &shrink);
    QTest::mouseRelease(area, Qt::LeftButton, {}, narrower);
    QVERIFY(grid.columnWidth(0) > 0 && grid.columnWidth(0) < 20);
    QCOMPARE(grid.columnWidth(1), 125);

    // Widths set by the program reach the header row too.
    grid.setColumnWidth(3, 97);
    QCOMPARE(header->columnWidth(3), 97);
}

// This test has its own main(), so it is built as a program separate from the diagram test.
QTEST_MAIN(Grid_View_Test)
#include "Grid_View_Test.moc"
