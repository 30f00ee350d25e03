#pragma once

// Painting of a result, comparison or study grid's cells from the colours
// the model gives (Result_Model's roles): an owner-drawn cell is filled with its colour and its
// text starts at the very top-left corner; every other cell has the grid's
// margin of two pixels at the top-left. A selected cell keeps the dark text on
// its colour blended with the selection's; the focused owner-drawn cell is
// white on black. A cell whose text does not fit shows it whole as its tool
// tip. The text is set in the font the model gives with the grid's own
// (italics for a cell edited by hand). The header row has its own delegate,
// Header_Delegate.

#include <QColor>
#include <QStyledItemDelegate>

// How one cell is painted.
struct Cell_Colours {
    QColor Background;  // invalid: the grid's own background stays
    QColor Text;
    int Inset = 0;  // of the text from the top-left corner, in pixels
};

// The grid's margin of an ordinary cell's text, at the top and at the left.
inline constexpr int Cell_Text_Inset = 2;

// The selection's colour laid over a cell's colour: light enough for dark text.
QColor Selection_Blend(QColor cell, QColor highlight);

class Cell_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The colours and margin of the cell in the state the option gives.
    Cell_Colours Colours(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The cell's tool tip as plain text: its whole text when it does not fit
    // the cell, then the table's hint for it; empty for none.
    QString Tool_Tip(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// Row 0 in the look of a fixed grid row: a raised header section with its text.
class Header_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
