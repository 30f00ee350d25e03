#pragma once

// The curve of a step method between its points as the method itself sees
// it: on each step [x_i, x_i+1] the cubic Hermite polynomial through both
// points with the slopes f(x, y) there, sampled for a plot.

#include <vector>

#include "runs/Plot_Sampling.h"

// The cubic through a and b (a.X < b.X) with the slopes slope_a and slope_b
// there, at x: a.Y at a.X and b.Y at b.X exactly.
long double Hermite_Value(Plot_Point a, long double slope_a, Plot_Point b, long double slope_b,
                          double x);

// The points (in increasing x, finite) with their slopes, sampled over the
// view [x_low, x_high] cut into `columns` equal columns: the points that lie
// in the view, with the last one before it and the first one after it, and
// between neighbours the interpolant at each edge of a column strictly
// between them, in increasing x. So the line through them follows the
// interpolant pixel by pixel inside the view, and there are at most
// columns + 1 samples besides the points. A slope that is no finite number
// gives way to the slope of its step's chord; the samples are kept within
// the double range. A view of no width, or fewer than one column, gives
// those points alone.
std::vector<Plot_Point> Sample_Hermite(const std::vector<Plot_Point>& points,
                                       const std::vector<double>& slopes, double x_low,
                                       double x_high, int columns);
