/*
 * Evaluates the exact solution along an x range and f over a grid of cells, giving plain points
 * and segments to draw. Both samplers check their bounds first, place each point in long double
 * arithmetic, evaluate the formula there and keep the result only if it fits a double. An Error at
 * one point is counted and the loop goes on; other exceptions pass to the caller.
 */
#include "formula/Func_Value.h"
#include "runs/Plot_Sampling.h"

#include <algorithm>
#include <cmath>

#include "methods/Mathematics.h"
#include "platform/Errors.h"
#include "problem/Exact_Solution.h"

namespace {

// The i-th of n points from lo to hi: the ends exactly, the others rounded
// from extended. Plain arithmetic: the bounds are finite doubles.
double Grid_X(double lo, double hi, long i, long n) {
    // This return comes before the division, so n = 1 never divides by zero.
    if (i == 0) return lo;
    if (i == n - 1) return hi;
    const long double t = static_cast<long double>(i) / static_cast<long double>(n - 1);
    return static_cast<double>(lo + (static_cast<long double>(hi) - lo) * t);
}

// The centre of the i-th of n cells from lo to hi.
double Cell_Centre(double lo, double hi, int i, int n) {
    const long double t = (static_cast<long double>(i) + 0.5L) / static_cast<long double>(n);
    return static_cast<double>(lo + (static_cast<long double>(hi) - lo) * t);
}

// The test follows the cast because a finite long double beyond the double range turns infinite
// only there. NaN is refused too.
bool Is_Double(long double v) { return std::isfinite(static_cast<double>(v)); }

}  // namespace

Exact_Curve Sample_Exact_Curve(const std::string& exact_text, double a, double b, int n) {
    Exact_Curve curve;
    if (!std::isfinite(a) || !std::isfinite(b)) return curve;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const long count = lo == hi ? 1 : std::clamp(n, 1, Max_Curve_Points);
    curve.Points.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        // A single point is a itself, not the lower end: a = 3, b = 1, n = 1 samples x = 3, where
        // Grid_X would give 1.
        const double x = count == 1 ? a : Grid_X(lo, hi, i, count);
        long double y = 0;
        try {
            y = Exact_Value(exact_text, x).Value();
        } catch (const Error& e) {
            // x only increases, so the first failure met is also the one with the least x.
            if (curve.Failures++ == 0) {
                curve.First_Failure = x;
                curve.Failure_Message = e.what();
            }
            continue;
        }
        if (!Is_Double(y)) {
            ++curve.Out_Of_Range;
            continue;
        }
        curve.Points.push_back({x, static_cast<double>(y)});
    }
    return curve;
}

Direction_Field Sample_Direction_Field(const std::string& F, double x_min, double x_max,
                                       double y_min, double y_max, int columns, int rows) {
    Direction_Field field;
    const bool finite = std::isfinite(x_min) && std::isfinite(x_max) && std::isfinite(y_min) &&
                        std::isfinite(y_max);
    if (!finite || !(x_max > x_min) || !(y_max > y_min) || columns < 1 || rows < 1) return field;
    // Each factor is widened before multiplying, so the product is not formed in int.
    field.Segments.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const double y = Cell_Centre(y_min, y_max, r, rows);
        for (int c = 0; c < columns; ++c) {
            const double x = Cell_Centre(x_min, x_max, c, columns);
            long double slope = 0;
            try {
                slope = Func_Value(F, x, y).Value();
            } catch (const Error&) {
                // Errors and unusable values share this counter, so after a full pass segments
                // plus failures equal columns x rows: 500 for the default 25 x 20.
                ++field.Failures;
                continue;
            }
            if (!Is_Double(slope)) {
                ++field.Failures;
                continue;
            }
            field.Segments.push_back({x, y, static_cast<double>(slope)});
        }
    }
    return field;
}
