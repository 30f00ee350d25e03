// What the plots sample besides a run's rows: the exact curve at its points
// and the slopes of the direction field at the grid points, with the points
// that cannot be drawn left out and counted.

#include <gtest/gtest.h>

#include <cmath>

#include "formula/Func_Value.h"
#include "methods/Mathematics.h"
#include "problem/Exact_Solution.h"
#include "runs/Plot_Sampling.h"

namespace {

TEST(Exact_Curve, PointsAreYAtTheirXFromEndToEnd) {
    const char* text = "2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)";
    for (auto [a, b] : {std::pair{0.0, 2.0}, std::pair{2.0, 0.0}, std::pair{-1.5, 0.25}}) {
        const Exact_Curve c = Sample_Exact_Curve(text, a, b, 101);
        ASSERT_EQ(c.Points.size(), 101u);
        EXPECT_EQ(c.Points.front().X, std::fmin(a, b));
        EXPECT_EQ(c.Points.back().X, std::fmax(a, b));
        for (std::size_t i = 0; i < c.Points.size(); ++i) {
            EXPECT_EQ(c.Points[i].Y, To_Double(Exact_Value(text, c.Points[i].X)));
            if (i > 0) {
                EXPECT_LT(c.Points[i - 1].X, c.Points[i].X);
            }
        }
        EXPECT_EQ(c.Failures, 0);
        EXPECT_FALSE(c.First_Failure);
    }
}

TEST(Exact_Curve, FailingPointsLeaveAGapAndTheFirstIsReported) {
    // sqrt fails left of 0: 100 of the 201 points.
    const Exact_Curve left = Sample_Exact_Curve("sqrt(x)", -1, 1, 201);
    EXPECT_EQ(left.Failures, 100);
    EXPECT_EQ(left.Points.size(), 101u);
    ASSERT_TRUE(left.First_Failure);
    EXPECT_EQ(*left.First_Failure, -1);
    EXPECT_EQ(left.Failure_Message, "Invalid floating operation");
    for (const Plot_Point& p : left.Points) EXPECT_GE(p.X, 0);

    // A pole in the middle.
    const Exact_Curve middle = Sample_Exact_Curve("1 / (x - 1)", 0, 2, 5);
    EXPECT_EQ(middle.Failures, 1);
    ASSERT_TRUE(middle.First_Failure);
    EXPECT_EQ(*middle.First_Failure, 1);
    EXPECT_EQ(middle.Failure_Message, "Divide by zero");
    EXPECT_EQ(middle.Points.size(), 4u);
}

TEST(Exact_Curve, ValuesBeyondTheDoubleRangeAreLeftOutAndCounted) {
    // e^x leaves the double range at x = 709.78...
    const Exact_Curve c = Sample_Exact_Curve("exp(x)", 700, 720, 21);
    EXPECT_EQ(c.Out_Of_Range, 11);
    EXPECT_EQ(c.Points.size(), 10u);
    EXPECT_EQ(c.Failures, 0);
    EXPECT_EQ(c.Points.back().X, 709);
}

TEST(Exact_Curve, OnePointForAZeroWidthRangeOrOneSample) {
    EXPECT_EQ(Sample_Exact_Curve("x", 1, 1, 100).Points.size(), 1u);
    const Exact_Curve one = Sample_Exact_Curve("x", 3, 1, 1);
    ASSERT_EQ(one.Points.size(), 1u);
    EXPECT_EQ(one.Points[0].X, 3);
    EXPECT_TRUE(Sample_Exact_Curve("x", NAN, 1, 10).Points.empty());
}

TEST(Direction_Field, SlopesAreFAtTheGridPoints) {
    const char* f = "2 * x - 3 * y";
    const Direction_Field field = Sample_Direction_Field(f, 0, 2, -1, 3);
    ASSERT_EQ(field.Segments.size(), static_cast<std::size_t>(Field_Columns * Field_Rows));
    EXPECT_EQ(field.Failures, 0);
    for (const Field_Segment& s : field.Segments) {
        EXPECT_EQ(s.Slope, To_Double(Func_Value(f, s.X, s.Y)));
        EXPECT_GT(s.X, 0);
        EXPECT_LT(s.X, 2);
        EXPECT_GT(s.Y, -1);
        EXPECT_LT(s.Y, 3);
    }
    // The cell centres: the first and the last cell of the grid.
    EXPECT_NEAR(field.Segments.front().X, 2.0 / Field_Columns / 2, 1e-15);
    EXPECT_NEAR(field.Segments.front().Y, -1 + 4.0 / Field_Rows / 2, 1e-15);
    EXPECT_NEAR(field.Segments.back().X, 2 - 2.0 / Field_Columns / 2, 1e-15);
    EXPECT_NEAR(field.Segments.back().Y, 3 - 4.0 / Field_Rows / 2, 1e-15);
}

TEST(Direction_Field, FailingOrInfinitePointsGetNoSegment) {
    // sqrt(y) fails below the x axis: the lower half of the rows.
    const Direction_Field root = Sample_Direction_Field("sqrt(y)", -1, 1, -1, 1);
    EXPECT_EQ(root.Failures, Field_Columns * Field_Rows / 2);
    EXPECT_EQ(root.Segments.size(), static_cast<std::size_t>(Field_Columns * Field_Rows / 2));
    for (const Field_Segment& s : root.Segments) EXPECT_GT(s.Y, 0);

    // e^x is no double beyond x = 709.78: the columns to its right.
    const Direction_Field big = Sample_Direction_Field("exp(x)", 700, 720, 0, 1, 20, 2);
    EXPECT_EQ(big.Failures, 2 * 10);
    for (const Field_Segment& s : big.Segments) EXPECT_LT(s.X, 710);
}

TEST(Direction_Field, NoneForAnEmptyRectangle) {
    EXPECT_TRUE(Sample_Direction_Field("x", 1, 1, 0, 1).Segments.empty());
    EXPECT_TRUE(Sample_Direction_Field("x", 0, 1, 2, 1).Segments.empty());
    EXPECT_TRUE(Sample_Direction_Field("x", 0, INFINITY, 0, 1).Segments.empty());
}

}  // namespace
