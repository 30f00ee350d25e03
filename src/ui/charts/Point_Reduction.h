#pragma once

// Fitting a polyline of any length to the pixels of a plot.

#include <QPointF>
#include <vector>

// The points fall into `columns` equal columns over their x range; of each
// column only the points with the lowest and the highest y stay (one point
// when they coincide), and the first and last points of all stay too, in the
// original order. A line through the result reaches, column by column, the
// same lowest and highest pixels as a line through all points. Inputs of at
// most 2 * columns + 2 points come back unchanged.
std::vector<QPointF> Reduce_To_Columns(const std::vector<QPointF>& points, int columns);
