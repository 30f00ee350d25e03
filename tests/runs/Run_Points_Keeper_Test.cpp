// The points of the comparison's runs kept for its chart: keeping them changes
// no cell of the comparison; each run keeps its first and last point (the last
// is the run's final value), and of each column the extremes of y and of the
// step, among points the run really made, in their order.

#include "runs/Run_Points_Keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Runs_Test_Support.h"

namespace {

// Every point every run made, handed on to the keeper as well.
class Recording_Sink final : public Run_Point_Sink {
public:
    explicit Recording_Sink(Run_Point_Sink& keeper) : keeper_(keeper) {}
    void Point(int run, const Extended& x, const Extended& y) override {
        points[run].push_back({x.Value(), y.Value()});
        keeper_.Point(run, x, y);
    }
    std::map<int, std::vector<std::pair<long double, long double>>> points;

private:
    Run_Point_Sink& keeper_;
};

class Run_Points_Keeper_Test : public Runs_Test {
protected:
    static void Default_Problem(double eps = 1e-6) {
        Pose("2 * x - 3 * y", 0, 1, 2, eps, 0.5, 1.11414069710481, 8, 2, true);
    }
};

// Brute force: the lowest and highest value of each column, as the keeper
// puts a point into a column.
std::vector<std::pair<double, double>> Column_Extremes(const std::vector<Plot_Point>& points,
                                                       double x0, double xn, int columns) {
    std::vector<std::pair<double, double>> extremes(columns, {INFINITY, -INFINITY});
    const double scale = columns / (xn - x0);
    for (const Plot_Point& p : points) {
        const double at = (p.X - x0) * scale;
        const int c = !(at > 0) ? 0 : at >= columns ? columns - 1 : static_cast<int>(at);
        extremes[c].first = std::min(extremes[c].first, p.Y);
        extremes[c].second = std::max(extremes[c].second, p.Y);
    }
    return extremes;
}

TEST_F(Run_Points_Keeper_Test, KeepingThePointsChangesNoCellOfTheComparison) {
    for (const double eps : {1e-6, 1e-8}) {
        SCOPED_TRACE(eps);
        Default_Problem(eps);
        Result_Table plain_2, plain_3;
        Benchmark_Results plain{};
        Run_Benchmark(plain_2, plain_3, nullptr, &plain);
        Default_Problem(eps);
        Result_Table kept_2, kept_3;
        Benchmark_Results kept{};
        Run_Points_Keeper keeper(0, 2);
        Run_Benchmark(kept_2, kept_3, nullptr, &kept, &keeper);
        for (const auto& [a, b] : {std::pair{&plain_2, &kept_2}, std::pair{&plain_3, &kept_3}}) {
            ASSERT_EQ(a->Row_Count(), b->Row_Count());
            ASSERT_EQ(a->Col_Count(), b->Col_Count());
            for (int row = 0; row < a->Row_Count(); ++row) {
                // The error and the count; the times are the clock's, never the same twice.
                EXPECT_EQ(a->Cell(0, row), b->Cell(0, row)) << "row " << row;
                EXPECT_EQ(a->Cell(1, row), b->Cell(1, row)) << "row " << row;
                EXPECT_FALSE(b->Cell(2, row).empty());
            }
            EXPECT_EQ(a->Cell(2, 0), b->Cell(2, 0));
        }
        for (std::size_t k = 0; k < plain.size(); ++k) {
            EXPECT_TRUE(kept[k].Done);
            EXPECT_EQ(plain[k].Error, kept[k].Error) << "run " << k;
            EXPECT_EQ(plain[k].Count, kept[k].Count) << "run " << k;
        }
    }
}

TEST_F(Run_Points_Keeper_Test, EachRunKeepsItsStartAndItsFinalValue) {
    Default_Problem();
    Result_Table table_2, table_3;
    Benchmark_Results results{};
    Run_Points_Keeper keeper(0, 2);
    Run_Benchmark(table_2, table_3, nullptr, &results, &keeper);
    for (int k = 0; k < Run_Points_Keeper::Run_Count; ++k) {
        SCOPED_TRACE(k);
        const Run_Points_Keeper::Kept kept = keeper.Run(k);
        ASSERT_FALSE(kept.Points.empty());
        EXPECT_EQ(kept.Points.front().X, 0);
        EXPECT_EQ(kept.Points.front().Y, 1);
        // The last point is the run's final value, whole: the error is Yn less it.
        EXPECT_EQ(Extended(Problem_Settings.Yn).Value() - kept.Last_Y, results[k].Error);
        EXPECT_EQ(kept.Points.back().X, static_cast<double>(kept.Last_X));
        EXPECT_EQ(kept.Points.back().Y, static_cast<double>(kept.Last_Y));
        EXPECT_LE(std::fabs(kept.Last_X - 2), 1e-6L / 100);  // at Xn, or within eps/100 of it
        // The start, what the start routines reach, then one point per marching step.
        const bool with_start = results[k].Grid_Row >= 3 && results[k].Grid_Row <= 6;
        const long long start_calls = results[k].Grid_Row == 3 || results[k].Grid_Row == 4
                                          ? (results[k].Order == 3 ? 2 : 1)
                                          : (with_start ? 1 : 0);
        EXPECT_EQ(kept.Heard, results[k].Count - start_calls + 1 + (with_start ? 1 : 0));
    }
}

TEST_F(Run_Points_Keeper_Test, KeptPointsHaveTheExtremesOfEveryColumnInTheirOrder) {
    Default_Problem(1e-8);
    constexpr int columns = 64;
    Run_Points_Keeper keeper(0, 2, columns);
    Recording_Sink all(keeper);
    Result_Table table_2, table_3;
    Run_Benchmark(table_2, table_3, nullptr, nullptr, &all);
    ASSERT_EQ(all.points.size(), std::size_t(14));
    for (const auto& [run, made] : all.points) {
        SCOPED_TRACE(run);
        std::vector<Plot_Point> points, steps;
        for (std::size_t i = 0; i < made.size(); ++i) {
            points.push_back(
                {static_cast<double>(made[i].first), static_cast<double>(made[i].second)});
            if (i > 0)
                steps.push_back(
                    {static_cast<double>(made[i].first),
                     static_cast<double>(made[i].first) - static_cast<double>(made[i - 1].first)});
        }
        const Run_Points_Keeper::Kept kept = keeper.Run(run);
        EXPECT_EQ(kept.Heard, static_cast<long long>(made.size()));
        ASSERT_GT(made.size(), std::size_t(4 * columns));  // enough to be reduced
        EXPECT_LE(kept.Points.size(), std::size_t(2 * columns + 2));
        EXPECT_LE(kept.Steps.size(), std::size_t(2 * columns));
        EXPECT_EQ(Column_Extremes(kept.Points, 0, 2, columns),
                  Column_Extremes(points, 0, 2, columns));
        EXPECT_EQ(Column_Extremes(kept.Steps, 0, 2, columns),
                  Column_Extremes(steps, 0, 2, columns));
        // Points the run made, in the order it made them.
        std::size_t at = 0;
        for (const Plot_Point& p : kept.Points) {
            while (at < points.size() && (points[at].X != p.X || points[at].Y != p.Y)) ++at;
            ASSERT_LT(at, points.size());
        }
        EXPECT_EQ(kept.Points.front().X, points.front().X);
        EXPECT_EQ(kept.Points.back().Y, points.back().Y);
    }
}

TEST_F(Run_Points_Keeper_Test, RangesOfAnyDirectionOrWidth) {
    // Xn below x0: the columns span [xn, x0].
    Run_Points_Keeper backward(2, 0, 4);
    for (int i = 0; i <= 100; ++i) backward.Point(0, 2 - i * 0.02L, Extended(std::sin(i * 0.3L)));
    const Run_Points_Keeper::Kept b = backward.Run(0);
    EXPECT_EQ(b.Heard, 101);
    EXPECT_LE(b.Points.size(), std::size_t(10));
    EXPECT_EQ(b.Points.front().X, 2);
    EXPECT_EQ(b.Steps.front().Y, static_cast<double>(2 - 0.02L) - 2);
    // Zero width: one column; beyond the double range: kept as infinite, not lost.
    Run_Points_Keeper flat(1, 1);
    flat.Point(3, 1, Extended(1e4000L));
    flat.Point(3, 1, 2);
    const Run_Points_Keeper::Kept f = flat.Run(3);
    ASSERT_EQ(f.Points.size(), std::size_t(2));
    EXPECT_TRUE(std::isinf(f.Points.front().Y));
    EXPECT_EQ(f.Last_Y, 2);
    // Runs never heard, and indices outside: nothing.
    EXPECT_TRUE(flat.Run(0).Points.empty());
    flat.Point(99, 0, 0);
    EXPECT_TRUE(flat.Run(99).Points.empty());
}

}  // namespace
