#include "ui/results/Grid_View.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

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
class Header_Row_View : public QTableView {
public:
    using QTableView::QTableView;
    void scrollTo(const QModelIndex&, ScrollHint) override {}

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }  // the grid scrolls
    void contextMenuEvent(QContextMenuEvent* event) override {         // the grid's menu
        if (auto* grid = qobject_cast<Grid_View*>(parentWidget())) {
            QMenu* menu = grid->Make_Context_Menu(grid);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
        }
    }
};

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
    QAction* copy = menu->addAction(QStringLiteral("Копировать"), this, &Grid_View::Copy_Selection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selectionModel() && selectionModel()->hasSelection());
    QAction* all = menu->addAction(QStringLiteral("Выделить всё"), this, &Grid_View::Select_All);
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
