#pragma once

// The comparison of all methods: every mode of every method of the table of
// methods, in each order's grid. It runs the problem given, each run with
// its own choices, fills both tables and leaves them as they stood when an
// error ends a run (the error propagates).

#include <array>
#include <cstdint>

#include "platform/Progress.h"
#include "platform/Translatable.h"
#include "problem/Problem.h"
#include "runs/Method_Table.h"
#include "runs/Result_Table.h"

// What one comparison run gave, for diagrams.
struct Benchmark_Run {
    bool Done = false;       // finished in the last showing
    int Order = 2;           // 2: Table_2, 3: Table_3
    int Grid_Row = 0;        // 1 .. Comparison_Grid_Rows
    long double Error = 0;   // Yn - y
    std::int64_t Count = 0;  // routine calls
    std::int64_t Microseconds = 0;
};
// In the order of the runs, Comparison_Runs.
using Benchmark_Results = std::array<Benchmark_Run, Comparison_Run_Count>;

// The hint of a comparison's time cell: the run's time in microseconds in place of %1.
inline constexpr const char* Hint_Microseconds = TRANSLATABLE("core", "%1 мкс");

// Hears the points of the comparison's runs as they are made, for charts:
// for run `run` (its index in Benchmark_Results) the starting point, the point
// its start routines reach, then each point a marching step reaches. Nothing a
// run computes, counts or writes depends on it.
class Run_Point_Sink {
public:
    virtual void Point(int run, const Extended& x, const Extended& y) = 0;

protected:
    ~Run_Point_Sink() = default;
};

void Run_Benchmark(const Ode_Problem& problem, Result_Table& table_2, Result_Table& table_3,
                   Progress_Sink* progress = nullptr, Benchmark_Results* results = nullptr,
                   Run_Point_Sink* points = nullptr);
// The same on the problem of the windows' store (Stored_Problem).
void Run_Benchmark(Result_Table& table_2, Result_Table& table_3, Progress_Sink* progress = nullptr,
                   Benchmark_Results* results = nullptr, Run_Point_Sink* points = nullptr);
