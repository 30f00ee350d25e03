#pragma once

// The integral curve through a point that the user picks on a plot: from
// (x*, y*) forward to the right edge and backward to the left edge by the
// automatic order-3 Runge-Kutta step at the problem's precision, starting from
// the step that the Runge-Kutta dialog stores for order 3. Each direction stops
// at its edge, where f fails, where y leaves the double range or the band the
// caller allows, where x stops moving, or after a bound on its steps.

#include <limits>
#include <string>
#include <vector>

#include "platform/Translatable.h"
#include "runs/Plot_Sampling.h"

enum class Curve_End {
    Edge,            // reached the edge of the x range
    Left_Band,       // y left the band [Y_Low, Y_High]; the first point outside is kept
    F_Failed,        // f raised an error
    Out_Of_Range,    // y (or a stage of the step) left the double range
    Stalled,         // a step did not move x: the step has shrunk to nothing
    Too_Many_Steps,  // the bound on steps
};

// The bound on the steps of each direction: about a second of work.
inline constexpr long Curve_Step_Limit = 1'000'000;

inline constexpr const char* Message_Curve_Out_Of_Range =
    TRANSLATABLE("core", "Кривая уходит за пределы диапазона чисел.");

struct Curve_Request {
    std::string Func;   // f(x, y)
    double X_Star = 0;  // the picked point
    double Y_Star = 0;
    double X_Low = 0;  // the x range to trace over
    double X_High = 0;
    double Precision = 0;  // eps of the automatic step
    // A curve that leaves this band of y is stopped there (the plot passes its
    // visible y range with a margin); by default only the double range stops it.
    double Y_Low = -std::numeric_limits<double>::max();
    double Y_High = std::numeric_limits<double>::max();
    long Step_Limit = Curve_Step_Limit;
};

struct Curve_Half {
    Curve_End End = Curve_End::Edge;
    std::string Message;  // "" at the edge or the band; otherwise what stopped it
    long Steps = 0;
};

struct Integral_Curve {
    // In increasing x: the backward points, (x*, y*) itself, the forward points.
    std::vector<Plot_Point> Points;
    // f at each point, rounded to double (the k1 of the step taken from it;
    // at the ends f evaluated there); NaN where f fails or is no double.
    std::vector<double> Slopes;
    Curve_Half Backward, Forward;
};

// A point outside the x range is traced only toward the range; X_Low above
// X_High is taken as the range between them. A picked point that is no finite
// number gives no points; a precision of zero or below gives the point alone.
Integral_Curve Trace_Integral_Curve(const Curve_Request& request);
