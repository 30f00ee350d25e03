#pragma once

// The comparison of all methods: every mode of every method of the table of
// methods, in each order's grid. It reads Problem_Settings, fills both tables
// and leaves them as they stood when an error ends a run (the error
// propagates).

#include <array>
#include <cstdint>

#include "platform/Progress.h"
#include "runs/Method_Table.h"
#include "runs/Result_Table.h"

// What one comparison run gave, for diagrams.
struct Benchmark_Run {
    bool Done = false;           // finished in the last showing
    int Order = 2;               // 2: Table_2, 3: Table_3
    int Grid_Row = 0;            // 1 .. Comparison_Grid_Rows
    long double Error = 0;       // Yn - y
    std::int64_t Count = 0;      // routine calls
    std::int64_t Microseconds = 0;
};
// In the order of the runs, Comparison_Runs.
using Benchmark_Results = std::array<Benchmark_Run, Comparison_Run_Count>;

void Run_Benchmark(Result_Table& table_2, Result_Table& table_3,
                   Progress_Sink* progress = nullptr, Benchmark_Results* results = nullptr);
