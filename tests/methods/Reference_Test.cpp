// The Simpson integral along the order-3 trajectory and the reference value
// built on it by halving the step.

#include <cmath>
#include <utility>

#include "Method_Test_Support.h"
#include "formula/Parsing.h"
#include "problem/Parameters.h"
#include "problem/Reference_Value.h"

namespace {

// Records the stages and checks that the fractions stay within a pass's bounds.
class Recording_Sink : public Progress_Sink {
public:
    std::vector<std::pair<int, double>> stages;
    double last_fraction = -1;
    bool in_range = true;
    long reports = 0;
    long cancel_after = -1;

    void Report(double fraction) override {
        if (fraction < 0 || fraction > 1) in_range = false;
        last_fraction = fraction;
        if (++reports == cancel_after) throw ECancelled();
    }
    void Stage(int pass, double step) override { stages.emplace_back(pass, step); }
};

class Reference : public ::testing::Test {
protected:
    void SetUp() override { Problem_Settings.Y0 = 0; }
    void TearDown() override { Problem_Settings = TProblem_Settings(); }
};

// The points of the order-3 trajectory from (X0, Y0).
std::vector<Extended> Trajectory(const std::string& F, double X0, double Xn, double h) {
    std::vector<Extended> ys{Extended(Problem_Settings.Y0)};
    Extended x = X0, y = Problem_Settings.Y0, k1, k2, k3;
    while (RK3_Step(F, k1, k2, k3, x, y, h, Xn)) ys.push_back(y);
    ys.push_back(y);
    return ys;
}

TEST_F(Reference, SimpsonOverOneStep) {
    Problem_Settings.Y0 = 2;
    const std::string F = "x + y";
    const double h = 0.5;
    for (double Xn : {0.5, 0.25, -1.0}) {  // one step: exact, beyond Xn, or backwards
        SCOPED_TRACE(Xn);
        const auto ys = Trajectory(F, 0, Xn, h);
        ASSERT_EQ(2u, ys.size());
        const Extended f0 = F_Of(F, 0, ys[0]), f1 = F_Of(F, h, ys[1]);
        EXPECT_SAME((f0 + f1) * (Extended(h) / 3), Simpson_Integral(F, 0, Xn, h));
    }
}

// The methods' own forms take y0 as given; the problem's forms pass Y0.
TEST_F(Reference, TheFormsWithY0ReadNoSettings) {
    const std::string F = "x + y";
    Problem_Settings.Y0 = 2;
    const Extended integral = Simpson_Integral(F, 0, 1, 0.25);
    const Extended reference = Reference_Yn(F, 0, 1, 1e-3);
    Problem_Settings.Y0 = -7;
    EXPECT_SAME(integral, Simpson_Integral_From(F, 0, 2, 1, 0.25));
    EXPECT_SAME(reference, Reference_Yn_From(F, 0, 2, 1, 1e-3));
    EXPECT_NE(Text_Of(integral), Text_Of(Simpson_Integral(F, 0, 1, 0.25)));
}

TEST_F(Reference, SimpsonOverThreeStepsLeavesTheSecondPointOut) {
    Problem_Settings.Y0 = 2;
    const std::string F = "x + y";
    const double h = 0.5;
    const auto ys = Trajectory(F, 1, 2.5, h);
    ASSERT_EQ(4u, ys.size());
    const Extended f0 = F_Of(F, 1, ys[0]), f1 = F_Of(F, 1.5, ys[1]), f3 = F_Of(F, 2.5, ys[3]);
    EXPECT_SAME(((f0 + f3) + 4 * f1) * (Extended(h) / 3), Simpson_Integral(F, 1, 2.5, h));
}

// Steps of 0.3 on [0, 1]: the fourth step is shortened to end on 1, but the
// sum takes f at 4·0.3 = 1.2 all the same.
TEST_F(Reference, SimpsonUsesTheStepPassedInForEveryAbscissa) {
    const double h = 0.3;
    const Extended f[] = {F_Of("x", 0, 0), F_Of("x", Extended(1) * h, 0),
                          F_Of("x", Extended(2) * h, 0), F_Of("x", Extended(3) * h, 0),
                          F_Of("x", Extended(4) * h, 0)};
    const Extended expected =
        ((2 * f[2] + (f[0] + f[4])) + 4 * (f[1] + f[3])) * (Extended(h) / 3);
    const Extended integral = Simpson_Integral("x", 0, 1, h);
    EXPECT_SAME(expected, integral);
    EXPECT_NEAR(0.72, static_cast<double>(integral.Value()), 1e-15);
}

TEST_F(Reference, LinearSlopeAgreesInTheFirstPair) {
    Recording_Sink sink;
    const Extended reference = Reference_Yn("2*x", 0, 1, 1e-6, &sink);
    EXPECT_NEAR(1.0, static_cast<double>(reference.Value()), 1e-15);
    EXPECT_SAME(Simpson_Integral("2*x", 0, 1, 0.001), reference);
    const std::vector<std::pair<int, double>> stages = {{1, 0.001}, {2, 0.0005}};
    EXPECT_EQ(stages, sink.stages);
    EXPECT_TRUE(sink.in_range);
    EXPECT_EQ(1.0, sink.last_fraction);
}

// A precision that takes several halvings: the result is the coarser integral
// of the first pair whose Runge estimate is below eps.
TEST_F(Reference, ReturnsTheCoarserIntegralOfTheFinalPair) {
    Problem_Settings.Y0 = 1;
    const std::string F = "2 * x - 3 * y";
    const double eps = 1e-12;
    Recording_Sink sink;
    const Extended reference = Reference_Yn(F, 0, 1, eps, &sink);

    const std::size_t passes = sink.stages.size();
    ASSERT_GE(passes, 3u);
    const double fine_h = sink.stages[passes - 1].second;
    const double coarse_h = sink.stages[passes - 2].second;
    EXPECT_EQ(coarse_h / 2, fine_h);
    const Extended coarse = Simpson_Integral(F, 0, 1, coarse_h);
    const Extended fine = Simpson_Integral(F, 0, 1, fine_h);
    const Extended before = Simpson_Integral(F, 0, 1, sink.stages[passes - 3].second);
    EXPECT_SAME(coarse, reference);
    EXPECT_LT(Abs(coarse - fine) / 15, Extended(eps));
    EXPECT_GE(Abs(before - coarse) / 15, Extended(eps));

    const double exact = 2.0 / 3 - 2.0 / 9 + 11.0 / 9 * std::exp(-3.0);
    EXPECT_NEAR(exact, static_cast<double>((reference + 1).Value()), 1e-11);
}

TEST_F(Reference, GivesUpWhenThePassWouldBeTooLong) {
    // The formula is never read: a pass of over four million steps is refused first.
    Recording_Sink sink;
    EXPECT_THROW(Reference_Yn(" ", 0, 4000.5, 1e-6, &sink), EReference_Not_Reached);
    EXPECT_TRUE(sink.stages.empty());
    EXPECT_THROW(Reference_Yn(" ", 4000.5, 0.0, 1e-6, &sink), ERxParserError)
        << "a backward interval takes one step per pass";
}

TEST_F(Reference, GivesUpAtOnceWhenNoEstimateCanBeBelowEps) {
    for (double eps : {0.0, -1.0}) {
        SCOPED_TRACE(eps);
        Recording_Sink sink;
        EXPECT_THROW(Reference_Yn("0", 0, 1, eps, &sink), EReference_Not_Reached);
        EXPECT_TRUE(sink.stages.empty());
    }
}

// The halvings written out plainly: the coarser integral of the first pair
// whose Runge estimate is below eps.
Extended Plain_Reference(const std::string& F, double X0, double Xn, double eps, int& passes) {
    double h = 0.001;
    Extended I1 = Simpson_Integral(F, X0, Xn, h);
    passes = 1;
    for (;;) {
        h = h / 2;
        const Extended I2 = Simpson_Integral(F, X0, Xn, h);
        ++passes;
        if (Abs(I1 - I2) / 15 < Extended(eps)) return I1;
        I1 = I2;
    }
}

// When the interval is no multiple of the step the estimates jump up and down
// from pass to pass; the search goes on through them to the same value as the
// plain halvings.
TEST_F(Reference, EstimatesThatGrowOnTheWayStillReachEps) {
    struct Case {
        const char* F;
        double y0, Xn, eps;
    };
    const Case cases[] = {
        {"2 * x - 3 * y", 1, 2.0003, 1e-8},
        {"2 * x - 3 * y", 1, 1.2345, 1e-10},
        {"2 * x - 3 * y", 1, 0.0123, 1e-10},
        {"2*x", 0, 0.0013, 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.F) + " to " + std::to_string(c.Xn));
        Problem_Settings.Y0 = c.y0;
        int passes = 0;
        const Extended plain = Plain_Reference(c.F, 0, c.Xn, c.eps, passes);
        Recording_Sink sink;
        EXPECT_SAME(plain, Reference_Yn(c.F, 0, c.Xn, c.eps, &sink));
        EXPECT_EQ(static_cast<std::size_t>(passes), sink.stages.size());
    }
}

// From 1E17 a step of 0.001 is below half a unit in the last place of x, so
// x + h is x: the trajectory cannot advance and the search stops at its first
// step instead of growing its point list without end.
TEST_F(Reference, StopsWhenXCannotAdvance) {
    const double X0 = 1e17, Xn = 100000000000000016.0;
    ASSERT_EQ(Xn - X0, 16.0);
    Recording_Sink sink;
    EXPECT_THROW(Reference_Yn("1", X0, Xn, 0.001, &sink), EReference_Step_Too_Small);
    const std::vector<std::pair<int, double>> stages = {{1, 0.001}};
    EXPECT_EQ(stages, sink.stages);
    EXPECT_EQ(0, sink.reports) << "not one step advanced";
    EXPECT_THROW(Simpson_Integral("1", X0, Xn, 0.001), EReference_Step_Too_Small);
    // It is a reference that is not reached, for whoever asks only that.
    EXPECT_THROW(Reference_Yn("1", X0, Xn, 0.001), EReference_Not_Reached);

    // The same problem where x advances: 16, as the halvings written out give it.
    int passes = 0;
    const Extended plain = Plain_Reference("1", 1000, 1016, 0.001, passes);
    const Extended reference = Reference_Yn("1", 1000, 1016, 0.001);
    EXPECT_SAME(plain, reference);
    EXPECT_SAME(Extended(0x8.0000000000000cp+1L), reference);
    EXPECT_EQ(16.0, To_Double(reference));
}

// From 2^53 the first two passes advance (by one unit in the last place, 2^-10,
// whether h is 0.001 or 0.0005), the third, with h = 0.00025, cannot.
TEST_F(Reference, StopsWhenALaterPassCannotAdvance) {
    const double X0 = 9007199254740992.0, Xn = X0 + 2;
    Recording_Sink sink;
    EXPECT_THROW(Reference_Yn("1", X0, Xn, 0.001, &sink), EReference_Step_Too_Small);
    const std::vector<std::pair<int, double>> stages = {{1, 0.001}, {2, 0.0005}, {3, 0.00025}};
    EXPECT_EQ(stages, sink.stages);
    // One report per step of the first two passes: 2048 steps each, 2^-10 apart.
    EXPECT_EQ(2 * (2048 + 2049), sink.reports);
}

TEST_F(Reference, ErrorsAndCancellationPassThrough) {
    EXPECT_THROW(Reference_Yn("1/(x-0.5)", 0, 1, 1e-6), ERxParserError);
    Recording_Sink sink;
    sink.cancel_after = 10;
    EXPECT_THROW(Reference_Yn("2*x", 0, 1, 1e-6, &sink), ECancelled);
}

}  // namespace
