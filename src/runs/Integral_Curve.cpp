#include "runs/Integral_Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formula/Func_Value.h"
#include "methods/Signed_Step.h"
#include "platform/Errors.h"
#include "runs/Method_Table.h"
#include "runs/Runs.h"

namespace {

bool In_Double_Range(Extended v) {
    // A NaN fails this comparison too and so counts as out of range.
    return __builtin_fabsl(v.Value()) <= std::numeric_limits<double>::max();
}

// A value of f as a slope of the curve: NaN beyond the double range.
double As_Slope(Extended v) {
    return In_Double_Range(v) ? static_cast<double>(v.Value())
                              : std::numeric_limits<double>::quiet_NaN();
}

// f at a point of the curve as a double; NaN where it fails or is no double.
double Slope_At(const std::string& F, Plot_Point p) {
    try {
        return As_Slope(Func_Value(F, p.X, p.Y));
    } catch (const Error&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// One direction from the picked point to `end` (h > 0: forward), appending
// the points reached, and to starts f at the point each step started from
// (the picked point, then each point but perhaps the last).
Curve_Half Trace(const Curve_Request& r, double end, double h, std::vector<Plot_Point>& points,
                 std::vector<double>& starts) {
    Curve_Half half;
    Extended x = r.X_Star;
    Extended y = r.Y_Star;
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
        starts.push_back(As_Slope(k1));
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
    const Plot_Point star{request.X_Star, request.Y_Star};
    const double h = Default_Step(Table_Kind::RK, 3, request.Precision);
    if (!(h > 0)) {
        curve.Points.push_back(star);
        curve.Slopes.push_back(Slope_At(request.Func, star));
        curve.Backward = curve.Forward = {Curve_End::Stalled, Message_Step_Too_Small, 0};
        return curve;
    }

    const double low = std::min(request.X_Low, request.X_High);
    const double high = std::max(request.X_Low, request.X_High);
    std::vector<Plot_Point> backward, forward;
    std::vector<double> backward_starts, forward_starts;
    curve.Backward = Trace(request, low, -h, backward, backward_starts);
    curve.Forward = Trace(request, high, h, forward, forward_starts);

    // The slope at the j-th point of a direction (j = 0: the picked point) is
    // the k1 of its step j, if one was taken from it.
    auto slope = [&request](const std::vector<double>& starts, std::size_t j, Plot_Point p) {
        return j < starts.size() ? starts[j] : Slope_At(request.Func, p);
    };
    curve.Points.reserve(backward.size() + 1 + forward.size());
    curve.Slopes.reserve(curve.Points.capacity());
    for (std::size_t j = backward.size(); j > 0; --j) {
        curve.Points.push_back(backward[j - 1]);
        curve.Slopes.push_back(slope(backward_starts, j, backward[j - 1]));
    }
    curve.Points.push_back(star);
    curve.Slopes.push_back(!forward_starts.empty() ? forward_starts.front()
                                                   : slope(backward_starts, 0, star));
    for (std::size_t j = 0; j < forward.size(); ++j) {
        curve.Points.push_back(forward[j]);
        curve.Slopes.push_back(slope(forward_starts, j + 1, forward[j]));
    }
    return curve;
}
