#pragma once

// What the files of the plot lab (Lab_Chart) share: the bounds of the double
// range, the looks of its lines, and the axes set from Chart_Axes.

#include <QCategoryAxis>
#include <QColor>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QString>
#include <QValueAxis>
#include <algorithm>
#include <cfloat>
#include <limits>

#include "runs/Number_Text.h"
#include "ui/charts/Chart_Axes.h"
#include "ui/charts/Lab_Chart.h"

namespace lab_parts {

inline constexpr long double Biggest = DBL_MAX;
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

// The margins of each pane, besides what aligns its plot area with the other's.
inline constexpr QMargins Pane_Margins(6, 4, 12, 4);

inline constexpr int Lower_Ticks = 3;
inline constexpr int Lower_Log_Labels = 5;

inline const QColor Exact_Colour(0x10, 0x90, 0x30);
inline const QColor Curve_Colour(0x80, 0x80, 0x80);

inline QString Number(long double value) {
    return QString::fromStdString(Number_Text(value, 6, 1));
}

inline long double Clamped(long double v) { return std::clamp(v, -Biggest, Biggest); }

// A linear axis to the range, its ticks first put out of the way: with the
// interval of a wide range on a narrow one, or the other way round, the
// chart would count a myriad of ticks in between.
inline void Configure(QValueAxis* axis, const Value_Axis_Range& range, const QString& title) {
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(range.Low, range.High);
    axis->setTickInterval(range.Interval);
    axis->setTickAnchor(range.Anchor);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setLabelFormat(Value_Label_Format(range.Low, range.High, range.Interval));
    axis->setTitleText(range.Divisor == 1 ? title
                                          : title + QStringLiteral(" / ") + Number(range.Divisor));
}

// The logarithmic scale of the lower pane: the axis of the logarithms, a
// line and a label at every Step-th decade.
inline void Configure(QCategoryAxis* axis, const Decade_Axis_Range& range, const QString& title) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setRange(range.Low, range.High);
    axis->setStartValue(range.Low);
    for (int decade = range.First; decade <= range.Last; decade += range.Step)
        axis->append(Decade_Label(decade, range), decade);
    axis->setTitleText(title);
}

inline QString Lower_Title(Lower_Pane pane) {
    switch (pane) {
        case Lower_Pane::Error:
            return QStringLiteral("Y(x) − y");
        case Lower_Pane::Error_Log:
            return QStringLiteral("|Y(x) − y|");
        case Lower_Pane::Step:
            break;
    }
    return QStringLiteral("h");
}

inline QList<QPointF> Scaled(QList<QPointF> points, double x_divisor, double y_divisor) {
    if (x_divisor != 1 || y_divisor != 1)
        for (QPointF& p : points) p = QPointF(p.x() / x_divisor, p.y() / y_divisor);
    return points;
}

}  // namespace lab_parts
