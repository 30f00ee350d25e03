/*
 * Maps the segments of a direction field from data to pixels and paints them over a chart's plot
 * area. Set_Field stores the field with the divisors of the axes, and Plot_Area_Changed keeps a
 * copy of the plot area that serves as bounding rectangle, as clip and as the base of the mapping.
 * For each segment paint calls Segment_Ends, which gets the centre from Position. The axis ranges
 * are read anew at each call, so a change of range needs no new field, only a repaint.
 */
#include "ui/charts/Field_Item.h"

#include <QChart>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

namespace {

// A segment takes this part of the smaller side of its grid cell.
constexpr double Segment_Part = 0.7;

const QColor Field_Colour(0x70, 0x70, 0x90);

}  // namespace

Field_Item::Field_Item(QChart* chart, QValueAxis* x_axis, QValueAxis* y_axis)
    : QGraphicsItem(chart), chart_(chart), x_axis_(x_axis), y_axis_(y_axis) {
    // Above the grid, below the axes and the lines.
    setZValue(2.5);
    area_ = chart_->plotArea();
}

void Field_Item::Set_Field(Direction_Field field, double x_divisor, double y_divisor) {
    field_ = std::move(field);
    x_divisor_ = x_divisor;
    y_divisor_ = y_divisor;
    Plot_Area_Changed();
    update();
}

void Field_Item::Plot_Area_Changed() {
    const QRectF area = chart_->plotArea();
    if (area != area_) {
        // Must come before area_ changes: boundingRect returns area_, and the scene has to be told
        // while the old rectangle still holds.
        prepareGeometryChange();
        area_ = area;
    }
    update();
}

QRectF Field_Item::boundingRect() const { return area_; }

QPointF Field_Item::Position(double x, double y) const {
    const double x_span = x_axis_->max() - x_axis_->min();
    const double y_span = y_axis_->max() - y_axis_->min();
    return {area_.left() + (x / x_divisor_ - x_axis_->min()) / x_span * area_.width(),
            area_.bottom() - (y / y_divisor_ - y_axis_->min()) / y_span * area_.height()};
}

std::pair<QPointF, QPointF> Field_Item::Segment_Ends(int i) const {
    const Field_Segment& s = field_.Segments[static_cast<std::size_t>(i)];
    const QPointF centre = Position(s.X, s.Y);
    // Pixels per unit of x and of y: the slope as the chart shows it.
    const double x_scale = area_.width() / ((x_axis_->max() - x_axis_->min()) * x_divisor_);
    const double y_scale = area_.height() / ((y_axis_->max() - y_axis_->min()) * y_divisor_);
    // Pixel y grows downwards, hence the minus. With slope 1, 100 pixels per unit of x and 50 per
    // unit of y, this is atan2(-50, 100), about -27 degrees, which rises on the screen.
    const double angle =
        static_cast<double>(std::atan2(-static_cast<long double>(s.Slope) * y_scale, x_scale));
    const double half =
        Segment_Part / 2 * std::min(area_.width() / Field_Columns, area_.height() / Field_Rows);
    const QPointF along(half * std::cos(angle), half * std::sin(angle));
    return {centre - along, centre + along};
}

void Field_Item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (field_.Segments.empty() || area_.isEmpty()) return;
    painter->save();
    painter->setClipRect(area_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Field_Colour, 1.2));
    QList<QLineF> lines;
    lines.reserve(static_cast<qsizetype>(field_.Segments.size()));
    for (int i = 0; i < static_cast<int>(field_.Segments.size()); ++i) {
        const auto [from, to] = Segment_Ends(i);
        lines.append(QLineF(from, to));
    }
    painter->drawLines(lines);
    painter->restore();
}
