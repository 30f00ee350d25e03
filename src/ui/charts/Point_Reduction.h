#pragma once

// Fitting a polyline of any length to the pixels of a plot.

#include <QPointF>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

// The points fall into `columns` equal columns over their x range; of each
// column only the points with the lowest and the highest y stay (one point
// when they coincide), and the first and last points of all stay too, in the
// original order. A line through the result reaches, column by column, the
// same lowest and highest pixels as a line through all points. Inputs of at
// most 2 * columns + 2 points come back unchanged.
std::vector<QPointF> Reduce_To_Columns(const std::vector<QPointF>& points, int columns);

// The kept indices of points given by index, as Reduce_To_Columns keeps them:
// visit(f) calls f(i) for the index of each point in order, x_of(i) and
// y_of(i) are its coordinates, [x_min, x_max] their x range, columns >= 1.
// The first and last indices, the lowest and highest of each column, sorted,
// none twice.
namespace point_reduction_detail {
inline constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
struct Column {
    std::size_t Low = None, High = None;
};
}  // namespace point_reduction_detail

template <class Visit, class X_Of, class Y_Of>
std::vector<std::size_t> Column_Extremes(Visit visit, X_Of x_of, Y_Of y_of, int columns,
                                         double x_min, double x_max) {
    using point_reduction_detail::Column;
    using point_reduction_detail::None;
    const double scale = x_max > x_min ? columns / (x_max - x_min) : 0;
    std::vector<Column> kept(static_cast<std::size_t>(columns));
    std::size_t first = None, last = None;
    visit([&](std::size_t i) {
        if (first == None) first = i;
        last = i;
        const int c = std::min(columns - 1, static_cast<int>((x_of(i) - x_min) * scale));
        Column& column = kept[static_cast<std::size_t>(c)];
        if (column.Low == None || y_of(i) < y_of(column.Low)) column.Low = i;
        if (column.High == None || y_of(i) > y_of(column.High)) column.High = i;
    });
    std::vector<std::size_t> order{first, last};
    order.reserve(2 * static_cast<std::size_t>(columns) + 2);
    for (const Column& column : kept) {
        if (column.Low == None) continue;
        order.push_back(column.Low);
        order.push_back(column.High);
    }
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    return order;
}
