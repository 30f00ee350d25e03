#include "ui/results/Cell_Delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>
#include <QTextDocument>
#include <QToolTip>

#include "runs/Cell_Paint.h"
#include "runs/Result_Table.h"

namespace {

QPalette::ColorGroup Color_Group(const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

QStyle* Style_Of(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

QColor To_Colour(Rgb rgb) { return QColor(rgb.R, rgb.G, rgb.B); }

}  // namespace

QColor Selection_Blend(QColor cell, QColor highlight) {
    // Two parts of the cell's colour to one of the selection's: the rule's
    // colour still shows through, and the dark text stays readable on it.
    constexpr int cell_parts = 3, highlight_parts = 2;
    const auto mix = [](int a, int b) {
        return (cell_parts * a + highlight_parts * b + (cell_parts + highlight_parts) / 2) /
               (cell_parts + highlight_parts);
    };
    return QColor(mix(cell.red(), highlight.red()), mix(cell.green(), highlight.green()),
                  mix(cell.blue(), highlight.blue()));
}

Cell_Delegate::Cell_Delegate(const Result_Table& table, QObject* parent)
    : QStyledItemDelegate(parent), table_(table) {}

Cell_Colours Cell_Delegate::Colours(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const Cell_Look look = Cell_Paint(table_, index.column(), index.row());
    const QPalette::ColorGroup group = Color_Group(option);
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool selected = option.state & QStyle::State_Selected;

    Cell_Colours colours;
    colours.Inset = look.Owner_Drawn ? 0 : Cell_Text_Inset;
    if (look.Owner_Drawn && focused) {  // the focused cell: white on black
        colours.Background = Qt::black;
        colours.Text = Qt::white;
        return colours;
    }
    if (look.Background)
        colours.Background = To_Colour(*look.Background);
    else if (look.Owner_Drawn)
        colours.Background = option.palette.color(group, QPalette::Base);
    colours.Text = look.Text ? To_Colour(*look.Text) : option.palette.color(group, QPalette::Text);
    if (selected) {
        const QColor under = colours.Background.isValid()
                                 ? colours.Background
                                 : option.palette.color(group, QPalette::Base);
        colours.Background =
            Selection_Blend(under, option.palette.color(group, QPalette::Highlight));
        colours.Text = option.palette.color(group, QPalette::Text);
    }
    return colours;
}

void Cell_Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const Cell_Colours colours = Colours(opt, index);
    const bool owner_drawn = colours.Inset == 0;
    const bool focused = opt.state & QStyle::State_HasFocus;

    painter->save();
    if (colours.Background.isValid()) painter->fillRect(opt.rect, colours.Background);
    painter->setFont(opt.font);
    painter->setPen(colours.Text);
    painter->drawText(opt.rect.adjusted(colours.Inset, colours.Inset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, opt.text);
    painter->restore();

    if (focused && owner_drawn) {
        // The grid's focus frame: a dotted line just inside the cell.
        painter->save();
        QPen dots(Qt::white);
        dots.setStyle(Qt::DotLine);
        painter->setPen(dots);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    } else if (focused) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(opt);
        frame.backgroundColor = colours.Background.isValid()
                                    ? colours.Background
                                    : opt.palette.color(Color_Group(opt), QPalette::Base);
        Style_Of(opt)->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, opt.widget);
    }
}

QString Cell_Delegate::Tool_Tip(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int inset = Colours(opt, index).Inset;
    QStringList parts;
    if (!opt.text.isEmpty() &&
        QFontMetrics(opt.font).horizontalAdvance(opt.text) > opt.rect.width() - inset)
        parts << opt.text;
    const QString hint = index.data(Qt::ToolTipRole).toString();
    if (!hint.isEmpty()) parts << hint;
    return parts.join(u'\n');
}

bool Cell_Delegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                              const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = Tool_Tip(option, index);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // The cell's text may be the user's own: shown as plain text, never as markup.
    QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpacePre),
                       view->viewport(), option.rect);
    return true;
}

void Header_Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QPalette::ColorGroup group = Color_Group(opt);
    const bool selected = opt.state & QStyle::State_Selected;

    QStyleOptionHeader section;
    section.QStyleOption::operator=(opt);
    section.state = opt.state & QStyle::State_Enabled;
    section.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    section.orientation = Qt::Horizontal;
    section.section = index.column();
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
    painter->drawText(opt.rect.adjusted(Cell_Text_Inset, Cell_Text_Inset, -1, -1),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, opt.text);
    painter->restore();
}
