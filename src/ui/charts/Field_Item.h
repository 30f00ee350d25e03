#pragma once

// The direction field drawn into a chart: at each grid point a short segment
// of the slope f(x, y) there, as the chart's own scales show slopes, all of
// one length, clipped to the plot area. One item paints them all.

#include <QGraphicsItem>
#include <QPointF>
#include <utility>
#include <vector>

#include "runs/Plot_Sampling.h"

class QChart;
class QValueAxis;

class Field_Item : public QGraphicsItem {
public:
    // The axes show the values divided by the divisors of Set_Field.
    Field_Item(QChart* chart, QValueAxis* x_axis, QValueAxis* y_axis);

    void Set_Field(Direction_Field field, double x_divisor, double y_divisor);
    const Direction_Field& Field() const { return field_; }
    // Where segment i starts and ends, in the chart's coordinates.
    std::pair<QPointF, QPointF> Segment_Ends(int i) const;
    // The plot area changed: the segments move with it.
    void Plot_Area_Changed();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF Position(double x, double y) const;

    QChart* chart_;
    QValueAxis* x_axis_;
    QValueAxis* y_axis_;
    Direction_Field field_;
    double x_divisor_ = 1, y_divisor_ = 1;
    QRectF area_;
};
