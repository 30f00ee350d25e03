#include "runs/Cell_Paint.h"

#include "runs/Method_Table.h"

// The colours of the result grids and of the comparison grids. The focused
// cell (white on black) is left to the view, which knows where the focus is.

namespace {

constexpr Rgb Pink{0xFF, 0xCC, 0xCC};    // the last row's x and y, or the summary row
constexpr Rgb Orange{0xFF, 0xB8, 0x71};  // the last point above an error row
constexpr Rgb Green{0xCC, 0xFF, 0xCC};
constexpr Rgb Blue{0xB8, 0xE2, 0xF8};

Cell_Look Owner(Rgb background) { return Cell_Look{true, background}; }

Cell_Look Benchmark_Paint(int col, int row) {
    if (row < 1 || row > Comparison_Grid_Rows) return {};
    if (col == 2) return Owner(Pink);
    if (col == 1) return Cell_Look{true, std::nullopt};
    return {};
}

}  // namespace

Cell_Look Cell_Paint(Table_Kind kind, int col, int row, int row_count, bool yn_set) {
    if (kind == Table_Kind::Benchmark) return Benchmark_Paint(col, row);
    if (col < 1 || row < 1) return {};

    const bool x_or_y = col == 1 || col == 2;
    if (x_or_y && row == row_count - 1) return Owner(Pink);
    if (x_or_y && yn_set && row == row_count - 2) return Owner(Orange);
    if (Method_Of(kind).Colours == Column_Colours::Odd_Green)
        return Owner(col % 2 == 1 ? Green : Blue);
    return Owner(col == 3 ? Green : Blue);
}
