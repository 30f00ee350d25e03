/*
 * Traces the solution through a picked point in both directions for plotting. Trace_Integral_Curve
 * checks the point and the starting step, then calls Trace with a negative step and again with a
 * positive one. Each call walks by automatic order-3 steps until it reaches its edge or a stopping
 * condition ends it. Points reached before a stop are kept, and each half reports its own end, so
 * one side may fail while the other completes.
 */
#include "runs/Integral_Curve.h"

#include <algorithm>
#include <cmath>

#include "methods/Signed_Step.h"
#include "platform/Errors.h"
#include "runs/Method_Table.h"
#include "runs/Runs.h"

namespace {

bool In_Double_Range(Extended v) {
    // A NaN fails this comparison too and so counts as out of range.
    return __builtin_fabsl(v.Value()) <= std::numeric_limits<double>::max();
}

// One direction from the picked point to `end` (h > 0: forward), appending
// the points reached.
Curve_Half Trace(const Curve_Request& r, double end, double h, std::vector<Plot_Point>& points) {
    Curve_Half half;
    Extended x = r.X_Star;
    Extended y = r.Y_Star;
    // A picked point at or beyond this edge gives no steps and no points.
    bool go_on = h > 0 ? x < Extended(end) : x > Extended(end);
    while (go_on) {
        if (half.Steps >= r.Step_Limit) {
            half.End = Curve_End::Too_Many_Steps;
            half.Message = Message_Too_Many_Steps;
            return half;
        }
        const Extended x_before = x;
        Extended k1, k2, k3;
        try {
            go_on = RK3_Signed_Auto_Step(r.Func, k1, k2, k3, x, y, h, end, r.Precision);
        } catch (const EOverflow&) {
            // A stage value beyond the double range (f takes doubles).
            half.End = Curve_End::Out_Of_Range;
            half.Message = Message_Curve_Out_Of_Range;
            return half;
        } catch (const Error& e) {
            half.End = Curve_End::F_Failed;
            half.Message = e.what();
            return half;
        }
        ++half.Steps;
        // The walk starts strictly before its end, so a step that ends it moves x too.
        if (x == x_before) {
            half.End = Curve_End::Stalled;
            half.Message = Message_Step_Too_Small;
            return half;
        }
        if (!In_Double_Range(y)) {
            half.End = Curve_End::Out_Of_Range;
            half.Message = Message_Curve_Out_Of_Range;
            return half;
        }
        // Stored before the band test, so the first point outside the band is kept and the curve
        // runs across the edge.
        points.push_back({To_Double(x), To_Double(y)});
        if (points.back().Y < r.Y_Low || points.back().Y > r.Y_High) {
            half.End = Curve_End::Left_Band;
            return half;
        }
    }
    return half;
}

}  // namespace

Integral_Curve Trace_Integral_Curve(const Curve_Request& request) {
    Integral_Curve curve;
    if (!std::isfinite(request.X_Star) || !std::isfinite(request.Y_Star)) {
        curve.Backward = curve.Forward = {Curve_End::Out_Of_Range, Message_Curve_Out_Of_Range, 0};
        return curve;
    }
    curve.Points.push_back({request.X_Star, request.Y_Star});
    const double h = Default_Step(Table_Kind::RK, 3, request.Precision);
    if (!(h > 0)) {
        curve.Backward = curve.Forward = {Curve_End::Stalled, Message_Step_Too_Small, 0};
        return curve;
    }

    const double low = std::min(request.X_Low, request.X_High);
    const double high = std::max(request.X_Low, request.X_High);
    std::vector<Plot_Point> backward;
    curve.Backward = Trace(request, low, -h, backward);
    // The backward walk lists its points away from the start. From x = 1 it may give 0.9, 0.7;
    // reversed and put in front they read 0.7, 0.9, 1, and the forward half can then append
    // directly.
    curve.Points.insert(curve.Points.begin(), backward.rbegin(), backward.rend());
    curve.Forward = Trace(request, high, h, curve.Points);
    return curve;
}
