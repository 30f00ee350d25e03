#pragma once

// The string grid of the result and comparison windows: cells with grid lines,
// rectangular range selection, one frozen header row (row 0 of the model,
// drawn in the header style by an overlay that does not scroll vertically), no
// fixed column, copy of the selected range as tab-separated text (Ctrl+C,
// "Копировать") and select-all (Ctrl+A, "Выделить всё"). A click on a header
// cell selects the data rows of its column; dragging the edge between two
// header cells sets the width of the column on its left.

#include <QItemSelection>
#include <QTableView>

class QAbstractItemModel;
class QMenu;

// The cells of the selection's bounding rectangle as shown, tab between cells,
// one line per row; cells of the rectangle that are not selected are empty.
QString Selection_Text(const QAbstractItemModel& model, const QItemSelection& selection);

class Grid_View : public QTableView {
    Q_OBJECT
public:
    Grid_View(int column_width, int row_height, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The overlay that shows row 0.
    QTableView* Header_Row() const { return header_; }

    // Selects the data rows (all but row 0) of the columns from..to; with
    // move_current, the topmost data row in sight of column from becomes the
    // current cell. The grid takes the focus.
    void Select_Columns(int from, int to, bool move_current);

    // Closes an editor open in a cell, its text taken into the cell.
    void Finish_Edit();

    void Copy_Selection() const;
    void Select_All();
    // The context menu of the grid: "Копировать", "Выделить всё".
    QMenu* Make_Context_Menu(QWidget* parent);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void reset() override;

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Place_Header_Row();

    QTableView* header_;
};
