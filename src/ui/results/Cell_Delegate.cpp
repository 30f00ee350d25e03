/*
 * Paints the cells and the header row of a result grid. Cell_Paint decides from the table's kind,
 * the cell's place and the row count whether the stock delegate draws a cell or the code here
 * fills it and writes its text at the top-left corner. The header row is a section drawn by the
 * style, with the selection and the text laid over it.
 */
#include "ui/results/Cell_Delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include "runs/Cell_Paint.h"
#include "runs/Result_Table.h"

namespace {

// Disabled is tested first, so a disabled cell looks disabled in an active window too.
QPalette::ColorGroup Color_Group(const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

QStyle* Style_Of(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

Cell_Delegate::Cell_Delegate(const Result_Table& table, QObject* parent)
    : QStyledItemDelegate(parent), table_(table) {}

void Cell_Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const Cell_Look look =
        Cell_Paint(table_.Kind(), index.column(), index.row(), table_.Row_Count(), table_.Yn_Set());
    if (!look.Owner_Drawn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The option passed in is const and lacks the cell's text; initStyleOption fills the copy from
    // the index.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QPalette::ColorGroup group = Color_Group(opt);
    const bool focused = opt.state & QStyle::State_HasFocus;
    const bool selected = opt.state & QStyle::State_Selected;

    // The focused cell is white on black; any other keeps the grid's text
    // colour, which is the selection's inside a selected range.
    QColor background;
    QColor text;
    // Focus is tested first, so black wins over both the cell's own colour and the selection's.
    if (focused) {
        background = Qt::black;
        text = Qt::white;
    } else {
        // A colour from Cell_Paint also wins over the selection's background; selection then shows
        // only in the text colour.
        if (look.Background)
            background = QColor(look.Background->R, look.Background->G, look.Background->B);
        else
            background = opt.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        text = opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    }

    painter->save();
    painter->fillRect(opt.rect, background);
    painter->setFont(opt.font);
    painter->setPen(text);
    painter->drawText(opt.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, opt.text);
    painter->restore();

    if (focused) {
        // The grid's focus frame: a dotted line just inside the cell.
        painter->save();
        QPen dots(Qt::white);
        dots.setStyle(Qt::DotLine);
        painter->setPen(dots);
        painter->setBrush(Qt::NoBrush);
        // The one-pixel outline reaches one pixel past the rectangle's width and height, hence -2:
        // a 90 by 30 cell gives 87 by 27, whose outline leaves one pixel free on each side.
        painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
}

void Header_Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QPalette::ColorGroup group = Color_Group(opt);
    const bool selected = opt.state & QStyle::State_Selected;

    QStyleOptionHeader section;
    section.QStyleOption::operator=(opt);
    // Only the enabled flag is kept from the cell; selection is painted separately below.
    section.state = opt.state & QStyle::State_Enabled;
    section.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    section.orientation = Qt::Horizontal;
    section.section = index.column();
    // Middle gives every column the same section look, the first and last included.
    section.position = QStyleOptionHeader::Middle;
    painter->save();
    Style_Of(opt)->drawControl(QStyle::CE_HeaderSection, &section, painter, opt.widget);
    if (selected)
        painter->fillRect(opt.rect.adjusted(1, 1, -1, -1),
                          opt.palette.color(group, QPalette::Highlight));

    // The fixed-row text sits two pixels in from the top-left corner.
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::ButtonText));
    painter->drawText(opt.rect.adjusted(2, 2, -2, -2),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, opt.text);
    painter->restore();
}
