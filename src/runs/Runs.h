#pragma once

// One run per result window, and the comparison of all methods. Each reads
// Problem_Settings, fills the table passed in and leaves it as it stood when an
// error ends the run (the error propagates).

#include <array>
#include <cstdint>

#include "platform/Progress.h"
#include "runs/Method_Table.h"
#include "runs/Result_Table.h"

void Run_RK(Result_Table& table, Progress_Sink* progress = nullptr);
void Run_Adams(Result_Table& table, Progress_Sink* progress = nullptr);
void Run_Adams_PK(Result_Table& table, Progress_Sink* progress = nullptr);
void Run_Eiler(Result_Table& table, Progress_Sink* progress = nullptr);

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

// Guards against runs that cannot end.
inline constexpr long Max_Run_Rows = 4'000'000;
inline constexpr const char* Message_Step_Too_Small =
    "Шаг слишком мал: решение не достигает конечной точки.";
inline constexpr const char* Message_Too_Many_Steps =
    "Слишком много шагов: уменьшите точность или увеличите шаг.";
