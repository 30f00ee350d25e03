/*
 * Thins a long list of points to what the pixel columns can show, leaving the choice of indices to
 * Column_Extremes and copying the chosen points in order.
 */
#include "ui/charts/Point_Reduction.h"

#include <algorithm>
#include <cstddef>

std::vector<QPointF> Reduce_To_Columns(const std::vector<QPointF>& points, int columns) {
    // Two points per column plus the two ends is the most the reduction can keep: up to 1602
    // points for 800 columns are returned as they are.
    if (columns < 1 || points.size() <= 2 * static_cast<std::size_t>(columns) + 2) return points;

    double x_min = points.front().x(), x_max = x_min;
    for (const QPointF& p : points) {
        x_min = std::min(x_min, p.x());
        x_max = std::max(x_max, p.x());
    }
    const std::vector<std::size_t> order = Column_Extremes(
        [&](auto keep) {
            for (std::size_t i = 0; i < points.size(); ++i) keep(i);
        },
        [&](std::size_t i) { return points[i].x(); }, [&](std::size_t i) { return points[i].y(); },
        columns, x_min, x_max);

    std::vector<QPointF> result;
    result.reserve(order.size());
    for (std::size_t i : order) result.push_back(points[i]);
    return result;
}
