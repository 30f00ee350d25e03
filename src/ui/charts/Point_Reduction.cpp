#include "ui/charts/Point_Reduction.h"

#include <algorithm>
#include <cstddef>
#include <limits>

std::vector<QPointF> Reduce_To_Columns(const std::vector<QPointF>& points, int columns) {
    if (columns < 1 || points.size() <= 2 * static_cast<std::size_t>(columns) + 2) return points;

    double x_min = points.front().x(), x_max = x_min;
    for (const QPointF& p : points) {
        x_min = std::min(x_min, p.x());
        x_max = std::max(x_max, p.x());
    }
    const double scale = x_max > x_min ? columns / (x_max - x_min) : 0;

    constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    struct Column {
        std::size_t Low = None, High = None;
    };
    std::vector<Column> kept(columns);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int c = std::min(columns - 1, static_cast<int>((points[i].x() - x_min) * scale));
        Column& column = kept[c];
        if (column.Low == None || points[i].y() < points[column.Low].y()) column.Low = i;
        if (column.High == None || points[i].y() > points[column.High].y()) column.High = i;
    }

    std::vector<std::size_t> order{0, points.size() - 1};
    order.reserve(2 * columns + 2);
    for (const Column& column : kept) {
        if (column.Low == None) continue;
        order.push_back(column.Low);
        order.push_back(column.High);
    }
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    std::vector<QPointF> result;
    result.reserve(order.size());
    for (std::size_t i : order) result.push_back(points[i]);
    return result;
}
