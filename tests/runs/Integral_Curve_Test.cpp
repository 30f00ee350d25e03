// The integral curve through a picked point: it passes through the point,
// reaches both edges, agrees with the closed-form solution to the precision,
// and stops cleanly where f fails, where it leaves the band or the double
// range, where the step shrinks to nothing, and at the bound on its steps;
// it carries f's slope at each point, and its cubic between the points
// follows the curve where a chord does not.

#include <gtest/gtest.h>

#include <cmath>

#include "formula/Func_Value.h"
#include "methods/Mathematics.h"
#include "runs/Curve_Interpolant.h"
#include "runs/Integral_Curve.h"
#include "runs/Runs.h"

namespace {

Curve_Request Request(const char* f, double x_star, double y_star, double a, double b,
                      double eps = 1e-6) {
    Curve_Request r;
    r.Func = f;
    r.X_Star = x_star;
    r.Y_Star = y_star;
    r.X_Low = a;
    r.X_High = b;
    r.Precision = eps;
    return r;
}

void Expect_Increasing_Through(const Integral_Curve& c, double x_star, double y_star) {
    int through = 0;
    for (std::size_t i = 0; i < c.Points.size(); ++i) {
        if (c.Points[i].X == x_star && c.Points[i].Y == y_star) ++through;
        if (i > 0) {
            EXPECT_LT(c.Points[i - 1].X, c.Points[i].X) << "point " << i;
        }
    }
    EXPECT_EQ(through, 1);
}

// y' = 2x - 3y through (x*, y*): y = 2x/3 - 2/9 + C e^(-3x).
TEST(Integral_Curve, AgreesWithTheClosedFormToThePrecision) {
    const double eps = 1e-6;
    const double points[][2] = {{0.5, 1}, {1, -2}, {0, 0.3}};
    for (const auto& p : points) {
        const double x_star = p[0], y_star = p[1];
        SCOPED_TRACE(x_star);
        const Integral_Curve c = Trace_Integral_Curve(Request("2 * x - 3 * y", x_star, y_star,
                                                              -0.5, 2, eps));
        EXPECT_EQ(c.Backward.End, Curve_End::Edge);
        EXPECT_EQ(c.Forward.End, Curve_End::Edge);
        EXPECT_EQ(c.Backward.Message, "");
        ASSERT_GE(c.Points.size(), 3u);
        EXPECT_EQ(c.Points.front().X, -0.5);
        EXPECT_EQ(c.Points.back().X, 2);
        EXPECT_EQ(static_cast<long>(c.Points.size()), c.Backward.Steps + 1 + c.Forward.Steps);
        Expect_Increasing_Through(c, x_star, y_star);

        const long double C = (y_star - 2.0L * x_star / 3 + 2.0L / 9) * std::exp(3.0L * x_star);
        for (const Plot_Point& q : c.Points) {
            const long double exact = 2.0L * q.X / 3 - 2.0L / 9 + C * std::exp(-3.0L * q.X);
            EXPECT_LE(std::fabs(q.Y - exact), eps * std::fmax(1.0L, std::fabs(exact)))
                << "x = " << q.X;
        }
    }
}

// The slope at each point is f there as a double (the k1 of the step from
// it, and f evaluated at the ends); NaN where f fails.
TEST(Integral_Curve, SlopesAreFAtThePoints) {
    struct Case {
        const char* F;
        double X_Star, Y_Star, Low, High;
    };
    const Case cases[] = {
        {"2 * x - 3 * y", 0.5, 1, -0.5, 2},  // both edges
        {"2 * x - 3 * y", 2, 1, 0, 2},       // on the right edge: backward only
        {"sqrt(x)", 1, 0, -1, 2},            // f fails left of the first point
        {"1 + y * y", 0, 0, -3, 3},          // out of the band at both ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.F);
        Curve_Request r = Request(c.F, c.X_Star, c.Y_Star, c.Low, c.High);
        r.Y_Low = -10;
        r.Y_High = 10;
        const Integral_Curve curve = Trace_Integral_Curve(r);
        ASSERT_EQ(curve.Slopes.size(), curve.Points.size());
        for (std::size_t i = 0; i < curve.Points.size(); ++i) {
            const Plot_Point p = curve.Points[i];
            ASSERT_EQ(curve.Slopes[i], To_Double(Func_Value(c.F, p.X, p.Y))) << "x = " << p.X;
        }
    }
    const Integral_Curve at_once = Trace_Integral_Curve(Request("1 / x", 0, 1, -1, 1));
    ASSERT_EQ(at_once.Slopes.size(), 1u);
    EXPECT_TRUE(std::isnan(at_once.Slopes[0]));
    const Integral_Curve no_eps = Trace_Integral_Curve(Request("x", 0.5, 0, 0, 1, 0));
    ASSERT_EQ(no_eps.Slopes.size(), 1u);
    EXPECT_EQ(no_eps.Slopes[0], 0.5);
}

// At eps = 0.01 the steps are long: midway between points a chord strays from
// the curve, the method's cubic through the points and slopes does not.
TEST(Integral_Curve, ItsInterpolantFollowsTheCurveBetweenThePoints) {
    const double x_star = 1, y_star = 0.5;
    const Integral_Curve c =
        Trace_Integral_Curve(Request("2 * x - 3 * y", x_star, y_star, 0, 2, 0.01));
    const long double C = (y_star - 2.0L * x_star / 3 + 2.0L / 9) * std::exp(3.0L * x_star);
    auto exact = [C](long double x) { return 2 * x / 3 - 2.0L / 9 + C * std::exp(-3 * x); };
    long double chord = 0, cubic = 0;
    for (std::size_t i = 0; i + 1 < c.Points.size(); ++i) {
        const Plot_Point a = c.Points[i], b = c.Points[i + 1];
        const double mid = (a.X + b.X) / 2;
        // Less the error of the points themselves, which no line can mend.
        const long double at_points =
            std::max(std::fabs(a.Y - exact(a.X)), std::fabs(b.Y - exact(b.X)));
        chord = std::max(chord, std::fabs((a.Y + b.Y) / 2 - exact(mid)) - at_points);
        const long double cubic_mid = Hermite_Value(a, c.Slopes[i], b, c.Slopes[i + 1], mid);
        cubic = std::max(cubic, std::fabs(cubic_mid - exact(mid)) - at_points);
    }
    // 0.0064 and 3.4e-6 over the ten steps.
    EXPECT_GT(chord, 0.005L);
    EXPECT_LT(cubic, 1e-4L);
}

TEST(Integral_Curve, PointOutsideTheRangeIsTracedTowardIt) {
    const Integral_Curve right = Trace_Integral_Curve(Request("x", 3, 0, 0, 2));
    EXPECT_EQ(right.Forward.Steps, 0);
    EXPECT_EQ(right.Points.back().X, 3);
    EXPECT_EQ(right.Points.front().X, 0);

    const Integral_Curve reversed = Trace_Integral_Curve(Request("x", 1, 0, 2, 0));
    EXPECT_EQ(reversed.Points.front().X, 0);
    EXPECT_EQ(reversed.Points.back().X, 2);

    const Integral_Curve on_edge = Trace_Integral_Curve(Request("x", 2, 0, 0, 2));
    EXPECT_EQ(on_edge.Forward.Steps, 0);
    EXPECT_EQ(on_edge.Forward.End, Curve_End::Edge);
}

// sqrt(x) fails left of 0: the backward half stops there with the
// evaluator's message, the forward half is whole.
TEST(Integral_Curve, StopsWhereFFails) {
    const Integral_Curve c = Trace_Integral_Curve(Request("sqrt(x)", 1, 0, -1, 2));
    EXPECT_EQ(c.Backward.End, Curve_End::F_Failed);
    EXPECT_EQ(c.Backward.Message, "Invalid floating operation");
    EXPECT_EQ(c.Forward.End, Curve_End::Edge);
    EXPECT_GE(c.Points.front().X, 0);
    EXPECT_LT(c.Points.front().X, 0.01);
    EXPECT_EQ(c.Points.back().X, 2);

    const Integral_Curve at_once = Trace_Integral_Curve(Request("1 / x", 0, 1, -1, 1));
    EXPECT_EQ(at_once.Backward.End, Curve_End::F_Failed);
    EXPECT_EQ(at_once.Forward.End, Curve_End::F_Failed);
    ASSERT_EQ(at_once.Points.size(), 1u);
}

// y' = 1 + y^2 through (0, 0) is tan x: poles at -pi/2 and pi/2 inside [-3, 3].
TEST(Integral_Curve, LeavesTheBandAtAPole) {
    Curve_Request r = Request("1 + y * y", 0, 0, -3, 3);
    r.Y_Low = -10;
    r.Y_High = 10;
    const Integral_Curve c = Trace_Integral_Curve(r);
    EXPECT_EQ(c.Backward.End, Curve_End::Left_Band);
    EXPECT_EQ(c.Forward.End, Curve_End::Left_Band);
    ASSERT_GE(c.Points.size(), 3u);
    // The first point outside is kept, so the line runs out of the view.
    EXPECT_LT(c.Points.front().Y, -10);
    EXPECT_GE(c.Points[1].Y, -10);
    EXPECT_GT(c.Points.back().Y, 10);
    EXPECT_LE(c.Points[c.Points.size() - 2].Y, 10);
    EXPECT_NEAR(c.Points.back().X, std::atan(10.0), 0.01);
}

// y' = e^y from (0, 1) blows up at x = 1/e: the steps shrink until x no
// longer moves, or y runs out of range, and the curve stops short of the
// asymptote, with a message.
TEST(Integral_Curve, StopsAtAVerticalAsymptote) {
    const Integral_Curve c = Trace_Integral_Curve(Request("exp(y)", 0, 1, -1, 1));
    EXPECT_EQ(c.Backward.End, Curve_End::Edge);
    EXPECT_TRUE(c.Forward.End == Curve_End::Stalled || c.Forward.End == Curve_End::Out_Of_Range ||
                c.Forward.End == Curve_End::F_Failed);
    EXPECT_NE(c.Forward.Message, "");
    EXPECT_LT(c.Points.back().X, std::exp(-1.0));
    EXPECT_GT(c.Points.back().X, std::exp(-1.0) - 1e-3);
    EXPECT_LT(c.Forward.Steps, Curve_Step_Limit);
}

TEST(Integral_Curve, StopsWhenAStageLeavesTheDoubleRange) {
    const Integral_Curve c = Trace_Integral_Curve(Request("1E312", 0, 0, -1, 1));
    EXPECT_EQ(c.Forward.End, Curve_End::Out_Of_Range);
    EXPECT_EQ(c.Forward.Message, Message_Curve_Out_Of_Range);
    EXPECT_EQ(c.Backward.End, Curve_End::Out_Of_Range);
    EXPECT_EQ(c.Points.size(), 1u);
}

TEST(Integral_Curve, BoundedSteps) {
    Curve_Request r = Request("2 * x - 3 * y", 0.5, 1, -1, 2);
    r.Step_Limit = 10;
    const Integral_Curve c = Trace_Integral_Curve(r);
    EXPECT_EQ(c.Backward.End, Curve_End::Too_Many_Steps);
    EXPECT_EQ(c.Backward.Message, Message_Too_Many_Steps);
    EXPECT_EQ(c.Backward.Steps, 10);
    EXPECT_EQ(c.Forward.Steps, 10);
    EXPECT_EQ(c.Points.size(), 21u);
}

TEST(Integral_Curve, NothingToTraceWithoutAPointOrAPrecision) {
    const Integral_Curve no_point = Trace_Integral_Curve(Request("x", NAN, 0, 0, 1));
    EXPECT_TRUE(no_point.Points.empty());
    const Integral_Curve no_eps = Trace_Integral_Curve(Request("x", 0.5, 0, 0, 1, 0));
    ASSERT_EQ(no_eps.Points.size(), 1u);
    EXPECT_EQ(no_eps.Forward.End, Curve_End::Stalled);
}

}  // namespace
