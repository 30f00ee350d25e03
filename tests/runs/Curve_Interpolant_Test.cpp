// The cubic Hermite interpolant of points with slopes: it passes through the
// points with their slopes, is exact for a cubic, and is sampled at the edges
// of the view's columns, the points in the view and one on each side kept.

#include "runs/Curve_Interpolant.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// p(x) = 2x^3 - 3x^2 + x/2 + 1 and its derivative.
long double Cubic(long double x) { return ((2 * x - 3) * x + 0.5L) * x + 1; }
long double Cubic_Slope(long double x) { return (6 * x - 6) * x + 0.5L; }

TEST(Curve_Interpolant, PassesThroughThePointsWithTheirSlopes) {
    // Slopes that belong to no cubic through the points.
    const Plot_Point a{0.25, -1.5}, b{1.75, 3};
    const double slope_a = 7, slope_b = -40;
    EXPECT_EQ(Hermite_Value(a, slope_a, b, slope_b, a.X), a.Y);
    EXPECT_EQ(Hermite_Value(a, slope_a, b, slope_b, b.X), b.Y);
    // The one-sided difference quotients tend to the slopes, as d (error ~ d).
    for (const double d : {1e-3, 1e-5}) {
        SCOPED_TRACE(d);
        const long double at_a = (Hermite_Value(a, slope_a, b, slope_b, a.X + d) - a.Y) / d;
        const long double at_b = (b.Y - Hermite_Value(a, slope_a, b, slope_b, b.X - d)) / d;
        EXPECT_NEAR(static_cast<double>(at_a), slope_a, 200 * d);
        EXPECT_NEAR(static_cast<double>(at_b), slope_b, 200 * d);
    }
}

TEST(Curve_Interpolant, ExactForACubic) {
    const std::vector<double> xs = {-1, -0.3, 0.2, 1.1, 3};
    std::vector<Plot_Point> points;
    std::vector<double> slopes;
    for (double x : xs) {
        points.push_back({x, static_cast<double>(Cubic(x))});
        slopes.push_back(static_cast<double>(Cubic_Slope(x)));
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        for (int k = 0; k <= 8; ++k) {
            const double x = points[i].X + (points[i + 1].X - points[i].X) * k / 8;
            EXPECT_NEAR(static_cast<double>(
                            Hermite_Value(points[i], slopes[i], points[i + 1], slopes[i + 1], x)),
                        static_cast<double>(Cubic(x)), 1e-14 * 30)
                << "x = " << x;
        }
    // Columns 1/16 wide: the ends are column edges, the inner points are not.
    const std::vector<Plot_Point> samples = Sample_Hermite(points, slopes, -1, 3, 64);
    ASSERT_EQ(samples.size(), 65u + 3u);
    for (const Plot_Point& s : samples)
        EXPECT_NEAR(s.Y, static_cast<double>(Cubic(s.X)), 1e-14 * 30) << "x = " << s.X;
}

// Points at 0, 1, ..., 10 on a line of slope 1; the view and its columns
// decide which are kept and where the samples fall.
TEST(Curve_Interpolant, SamplesAtTheColumnEdgesOfTheView) {
    std::vector<Plot_Point> points;
    for (int i = 0; i <= 10; ++i) points.push_back({double(i), double(i)});
    const std::vector<double> slopes(points.size(), 1.0);
    struct Case {
        double Low, High;
        int Columns;
        std::vector<double> X;  // the sampled x, in order
    };
    const Case cases[] = {
        // Inside: the points 3 .. 5 with 2 and 6 beside them, the edges 2.5 .. 5.5 between.
        {2.5, 5.5, 3, {2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6}},
        // Column edges on points are not sampled twice.
        {2, 4, 2, {1, 2, 3, 4, 5}},
        // A view between two points: those two and the edges.
        {3.25, 3.75, 2, {3, 3.25, 3.5, 3.75, 4}},
        // At the ends: no point beyond the first or the last.
        {-2, 0.5, 1, {0, 0.5, 1}},
        {9.5, 12, 1, {9, 9.5, 10}},
        // Past the end, or without columns or width: the points alone.
        {11, 12, 4, {10}},
        {3.5, 5.5, 0, {3, 4, 5, 6}},
        {3.5, 3.5, 4, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Low << " .. " << c.High << " / " << c.Columns);
        const std::vector<Plot_Point> samples =
            Sample_Hermite(points, slopes, c.Low, c.High, c.Columns);
        ASSERT_EQ(samples.size(), c.X.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_EQ(samples[i].X, c.X[i]);
            EXPECT_EQ(samples[i].Y, c.X[i]);  // the line y = x
        }
    }
    EXPECT_TRUE(Sample_Hermite({}, {}, 0, 1, 10).empty());
}

// A slope that is no number gives way to the chord's (the interval of a line
// stays the line); one too steep for doubles keeps the samples in range.
TEST(Curve_Interpolant, SlopesThatAreNoNumbersAndHugeValues) {
    const std::vector<Plot_Point> line = {{0, 0}, {1, 2}, {2, 4}};
    const std::vector<Plot_Point> samples = Sample_Hermite(line, {NAN, 2, INFINITY}, 0, 2, 8);
    ASSERT_EQ(samples.size(), 9u);
    for (const Plot_Point& s : samples) EXPECT_DOUBLE_EQ(s.Y, 2 * s.X);

    const std::vector<Plot_Point> steep = {{0, 0}, {1, 1}};
    for (const Plot_Point& s : Sample_Hermite(steep, {DBL_MAX, DBL_MAX}, 0, 1, 4)) {
        EXPECT_TRUE(std::isfinite(s.Y));
        EXPECT_LE(std::fabs(s.Y), DBL_MAX);
    }
}

}  // namespace
