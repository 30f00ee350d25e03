#include "ui/results/Grid_View.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "ui/results/Cell_Delegate.h"

QString Selection_Text(const QAbstractItemModel& model, const QItemSelection& selection) {
    if (selection.isEmpty()) return {};
    int top = selection.first().top(), bottom = selection.first().bottom();
    int left = selection.first().left(), right = selection.first().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    const bool whole = selection.size() == 1;
    QString text;
    for (int row = top; row <= bottom; ++row) {
        if (row > top) text += u'\n';
        for (int col = left; col <= right; ++col) {
            if (col > left) text += u'\t';
            const QModelIndex index = model.index(row, col);
            if (whole || selection.contains(index))
                text += model.data(index, Qt::DisplayRole).toString();
        }
    }
    return text;
}

namespace {

// Row 0 over the top of the grid: scrolls sideways with the grid, never down.
// A press on a header cell selects its column, a drag across header cells the
// columns passed over; a press on the edge between two header cells drags the
// width of the column left of it. The header row never becomes the current cell.
class Header_Row_View : public QTableView {
public:
    explicit Header_Row_View(Grid_View* grid) : QTableView(grid), grid_(grid) {
        viewport()->setMouseTracking(true);
    }
    void scrollTo(const QModelIndex&, ScrollHint) override {}

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }  // the grid scrolls
    void contextMenuEvent(QContextMenuEvent* event) override {         // the grid's menu
        QMenu* menu = grid_->Make_Context_Menu(grid_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void leaveEvent(QEvent* event) override {
        if (resizing_ < 0) viewport()->unsetCursor();
        QTableView::leaveEvent(event);
    }

private:
    // The column whose right edge lies within a few pixels of x, or -1.
    int Edge_At(int x) const;
    // The column under x, the nearest one beside the columns when outside them.
    int Column_Near(int x) const;

    Grid_View* grid_;
    int resizing_ = -1;  // the column whose width is being dragged
    int press_x_ = 0;
    int start_width_ = 0;
    int anchor_ = -1;  // the column where the last press on a header cell began
};

constexpr int Edge_Grip = 3;       // pixels either side of a column edge
constexpr int Min_Drag_Width = 8;  // the narrowest a drag leaves a column

int Header_Row_View::Edge_At(int x) const {
    if (!model()) return -1;
    int best = -1, best_distance = Edge_Grip + 1;
    for (int col = 0; col < model()->columnCount(); ++col) {
        const int edge = columnViewportPosition(col) + columnWidth(col) - 1;  // its grid line
        if (edge < 0) continue;  // scrolled out of sight at the left
        const int distance = std::abs(x - edge);
        if (distance < best_distance) {
            best = col;
            best_distance = distance;
        }
    }
    return best;
}

int Header_Row_View::Column_Near(int x) const {
    const int col = columnAt(x);
    if (col >= 0 || !model() || model()->columnCount() == 0) return col;
    return x < columnViewportPosition(0) ? 0 : model()->columnCount() - 1;
}

void Header_Row_View::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const int x = event->position().toPoint().x();
    if (const int edge = Edge_At(x); edge >= 0) {
        resizing_ = edge;
        press_x_ = x;
        start_width_ = columnWidth(edge);
        return;
    }
    const int col = columnAt(x);
    if (col < 0) return;
    if ((event->modifiers() & Qt::ShiftModifier) && anchor_ >= 0) {
        grid_->Select_Columns(anchor_, col, /*move_current=*/false);
    } else {
        anchor_ = col;
        grid_->Select_Columns(col, col, /*move_current=*/true);
    }
}

void Header_Row_View::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const int x = event->position().toPoint().x();
    if (resizing_ >= 0) {
        grid_->setColumnWidth(resizing_, std::max(Min_Drag_Width, start_width_ + x - press_x_));
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && anchor_ >= 0) {
        const int col = Column_Near(x);
        if (col >= 0) grid_->Select_Columns(anchor_, col, /*move_current=*/false);
        return;
    }
    if (Edge_At(x) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void Header_Row_View::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    resizing_ = -1;
    if (Edge_At(event->position().toPoint().x()) < 0) viewport()->unsetCursor();
}

void Set_Cell_Size(QTableView& view, int column_width, int row_height) {
    for (QHeaderView* header : {view.horizontalHeader(), view.verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->hide();
    }
    view.horizontalHeader()->setDefaultSectionSize(column_width);
    view.verticalHeader()->setDefaultSectionSize(row_height);
    view.setShowGrid(true);
    view.setWordWrap(false);
    view.setTextElideMode(Qt::ElideNone);
    view.setSelectionMode(QAbstractItemView::ContiguousSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
}

}  // namespace

Grid_View::Grid_View(int column_width, int row_height, QWidget* parent)
    : QTableView(parent), header_(new Header_Row_View(this)) {
    Set_Cell_Size(*this, column_width, row_height);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);  // Tab moves on to the next control, as in a string grid

    Set_Cell_Size(*header_, column_width, row_height);
    header_->setObjectName("Header_Row");
    header_->setFrameShape(QFrame::NoFrame);
    header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setFocusPolicy(Qt::NoFocus);
    header_->setAutoScroll(false);
    header_->setEditTriggers(NoEditTriggers);
    header_->setItemDelegate(new Header_Delegate(header_));
    header_->hide();

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, header_->horizontalScrollBar(),
            &QScrollBar::setValue);
    // The header row's columns are the grid's: whatever sets a width sets both.
    connect(horizontalHeader(), &QHeaderView::sectionResized, header_,
            [this](int col, int, int width) {
                header_->setColumnWidth(col, width);
                header_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
            });
    connect(header_->verticalScrollBar(), &QScrollBar::valueChanged, header_, [this](int value) {
        if (value != 0) header_->verticalScrollBar()->setValue(0);
    });
}

void Grid_View::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    header_->setModel(model);
    header_->setSelectionModel(selectionModel());
    Place_Header_Row();
}

void Grid_View::reset() {
    QTableView::reset();
    // A new table starts at its top-left corner.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void Grid_View::updateGeometries() {
    QTableView::updateGeometries();
    // Rows stay aligned to the top, as in a string grid, also at the end of
    // the table: the scroll range ends where the last row shows whole below
    // the header row (a table view would align the last row to the bottom
    // and show a sliver of a row under the header row).
    if (model() && model()->rowCount() > 0 && verticalScrollMode() == ScrollPerItem) {
        const int row_height = rowHeight(0);
        const int fit = std::max(1, (viewport()->height() - row_height) / row_height);
        verticalScrollBar()->setPageStep(fit);
        verticalScrollBar()->setRange(0, std::max(0, model()->rowCount() - 1 - fit));
        verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    }
    Place_Header_Row();
}

void Grid_View::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0 && verticalScrollMode() == ScrollPerItem) {
        verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
        viewport()->update();
    }
}

void Grid_View::Place_Header_Row() {
    if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0) {
        header_->hide();
        return;
    }
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top(), area.width(),
                         std::min(rowHeight(0), area.height()));
    header_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    header_->show();
    header_->raise();
}

void Grid_View::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    if (index.row() == 0) {  // always in sight: only its column may need scrolling
        const int keep = verticalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        verticalScrollBar()->setValue(keep);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A row scrolled to the top lies under the header row: show it just below.
    if (rowViewportPosition(index.row()) < rowHeight(0))
        verticalScrollBar()->setValue(std::max(0, index.row() - 1));
}

QModelIndex Grid_View::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    // The keyboard stays below the fixed row.
    if (next.isValid() && next.row() == 0 && model()->rowCount() > 1)
        return model()->index(1, next.column());
    return next;
}

void Grid_View::Select_Columns(int from, int to, bool move_current) {
    if (!model() || !selectionModel() || model()->rowCount() < 2) return;
    const int last_col = model()->columnCount() - 1;
    from = std::clamp(from, 0, last_col);
    to = std::clamp(to, 0, last_col);
    const QModelIndex top = model()->index(1, std::min(from, to));
    const QModelIndex bottom = model()->index(model()->rowCount() - 1, std::max(from, to));
    if (move_current) {
        // The topmost data row in sight becomes current: nothing scrolls.
        const int row = std::max(1, rowAt(Header_Row()->height()));
        selectionModel()->setCurrentIndex(model()->index(row, from), QItemSelectionModel::NoUpdate);
    }
    selectionModel()->select(QItemSelection(top, bottom), QItemSelectionModel::ClearAndSelect);
    setFocus(Qt::MouseFocusReason);
}

void Grid_View::Finish_Edit() {
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (editor == nullptr) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid_View::Copy_Selection() const {
    if (!selectionModel()) return;
    QGuiApplication::clipboard()->setText(Selection_Text(*model(), selectionModel()->selection()));
}

void Grid_View::Select_All() {
    if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0) return;
    const QModelIndex last = model()->index(model()->rowCount() - 1, model()->columnCount() - 1);
    selectionModel()->select(QItemSelection(model()->index(0, 0), last),
                             QItemSelectionModel::ClearAndSelect);
}

QMenu* Grid_View::Make_Context_Menu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* copy = menu->addAction(tr("Копировать"), this, &Grid_View::Copy_Selection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selectionModel() && selectionModel()->hasSelection());
    QAction* all = menu->addAction(tr("Выделить всё"), this, &Grid_View::Select_All);
    all->setShortcut(QKeySequence::SelectAll);
    return menu;
}

void Grid_View::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        Copy_Selection();
        event->accept();
    } else if (event == QKeySequence::SelectAll) {
        Select_All();
        event->accept();
    } else {
        QTableView::keyPressEvent(event);
    }
}

void Grid_View::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = Make_Context_Menu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
