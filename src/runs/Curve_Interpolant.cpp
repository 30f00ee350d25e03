/*
 * Turns the points and slopes of a step method into a denser line for a plot. Sample_Hermite finds
 * the points around the view by binary search, then walks the steps and the column edges together,
 * calling Hermite_Value at the edges inside a step. Both the search and the walk rely on points
 * sorted by x.
 */
#include "runs/Curve_Interpolant.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

long double Hermite_Value(Plot_Point a, long double slope_a, Plot_Point b, long double slope_b,
                          double x) {
    const long double h = static_cast<long double>(b.X) - a.X;
    const long double t = (x - static_cast<long double>(a.X)) / h;
    const long double s = 1 - t;
    // The basis of values and slopes at either end.
    const long double value_a = (1 + 2 * t) * s * s;
    // The value weights sum to 1. Halfway, at t = 0.5, each is 0.5 and the slopes enter with h/8
    // and -h/8.
    const long double value_b = t * t * (3 - 2 * t);
    const long double slope_at_a = t * s * s;
    const long double slope_at_b = -t * t * s;
    return value_a * a.Y + value_b * b.Y + h * (slope_at_a * slope_a + slope_at_b * slope_b);
}

std::vector<Plot_Point> Sample_Hermite(const std::vector<Plot_Point>& points,
                                       const std::vector<double>& slopes, double x_low,
                                       double x_high, int columns) {
    // The points in the view, with one on each side.
    const auto below = [](const Plot_Point& p, double x) { return p.X < x; };
    const auto above = [](double x, const Plot_Point& p) { return x < p.X; };
    auto first = std::lower_bound(points.begin(), points.end(), x_low, below);
    auto last = std::upper_bound(points.begin(), points.end(), x_high, above);
    // One neighbour on each side lets the line run on to the borders of the view.
    if (first != points.begin()) --first;
    if (last != points.end()) ++last;
    std::vector<Plot_Point> samples;
    if (first >= last) return samples;
    const auto begin = static_cast<std::size_t>(first - points.begin());
    const auto end = static_cast<std::size_t>(last - points.begin());
    const bool sampled = columns >= 1 && x_high > x_low;
    samples.reserve(end - begin + (sampled ? static_cast<std::size_t>(columns) + 1 : 0));

    const long double width = static_cast<long double>(x_high) - x_low;
    auto edge = [&](int k) {
        // The last edge is x_high itself, free of the rounding in the sum.
        return k == columns ? x_high : static_cast<double>(x_low + width * k / columns);
    };
    auto slope = [&](std::size_t i, long double chord) {
        // A slopes list shorter than points is allowed: a missing slope counts as NaN and becomes
        // the chord's.
        const double m = i < slopes.size() ? slopes[i] : NAN;
        return std::isfinite(m) ? static_cast<long double>(m) : chord;
    };
    // Carried from step to step and never moved back, so an edge is sampled at most once.
    int k = 0;
    for (std::size_t i = begin; i < end; ++i) {
        samples.push_back(points[i]);
        if (i + 1 == end || !sampled) continue;
        const Plot_Point a = points[i], b = points[i + 1];
        while (k <= columns && edge(k) <= a.X) ++k;
        // No edge falls inside this step. Two points of equal x also leave here, before the chord
        // divides by their distance.
        if (k > columns || edge(k) >= b.X) continue;
        const long double chord =
            (static_cast<long double>(b.Y) - a.Y) / (static_cast<long double>(b.X) - a.X);
        const long double slope_a = slope(i, chord), slope_b = slope(i + 1, chord);
        for (; k <= columns && edge(k) < b.X; ++k) {
            const double x = edge(k);
            const long double y = Hermite_Value(a, slope_a, b, slope_b, x);
            samples.push_back(
                {x, static_cast<double>(std::clamp<long double>(y, -DBL_MAX, DBL_MAX))});
        }
    }
    return samples;
}
