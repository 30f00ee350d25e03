#pragma once

// The points of the comparison's runs, kept for a chart: not every point (a
// run may make millions), but what a chart of a generous width can show. The
// x range of the problem falls into Columns equal columns; of each column a
// run keeps the points with the lowest and the highest y, and the steps with
// the lowest and the highest h; the first and the last point are always kept.
// A line through the kept points reaches, column by column, the same lowest
// and highest y as a line through all of them. The work per point is a few
// comparisons in double and no allocation: the runs' numbers, counters and
// times stay (the times within the noise of the clock; see bench/README.md).

#include <cstdint>
#include <tuple>
#include <vector>

#include "runs/Plot_Sampling.h"
#include "runs/Run_Benchmark.h"

class Run_Points_Keeper final : public Run_Point_Sink {
public:
    static constexpr int Columns = 8192;
    static constexpr int Run_Count = static_cast<int>(std::tuple_size_v<Benchmark_Results>);

    // Columns over the range from x0 to xn (either may be the larger; a range
    // of zero width is one column).
    Run_Points_Keeper(double x0, double xn, int columns = Columns);

    void Point(int run, const Extended& x, const Extended& y) override;

    struct Kept {
        std::vector<Plot_Point> Points;  // in the order they were made; doubles, maybe infinite
        std::vector<Plot_Point> Steps;   // (x, h): h = x less the x before (as doubles), at that x
        long long Heard = 0;             // points heard
        long double Last_X = 0, Last_Y = 0;  // the last point heard, whole
    };
    // What was kept of a run, gathered in order.
    Kept Run(int run) const;

private:
    struct Entry {
        long long Order = -1;  // when it was heard; -1: none
        double X = 0, Value = 0;
    };
    struct Column {
        Entry Low, High;            // of y
        Entry Step_Low, Step_High;  // of h
    };
    struct Run_State {
        std::vector<Column> Columns;
        Entry First, Last;
        long long Heard = 0;
        double Last_PX = 0;       // the last x as a double
        Extended Last_X, Last_Y;  // and the last point whole
    };
    int Column_Of(double x) const;

    double x0_, scale_;
    int columns_;
    std::vector<Run_State> runs_;
};
