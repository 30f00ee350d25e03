#include <gtest/gtest.h>

#include "runs/Cell_Paint.h"

namespace {

constexpr Rgb Pink{0xFF, 0xCC, 0xCC};
constexpr Rgb Orange{0xFF, 0xB8, 0x71};
constexpr Rgb Green{0xCC, 0xFF, 0xCC};
constexpr Rgb Blue{0xB8, 0xE2, 0xF8};
const Cell_Look Grid_Own{};
const Cell_Look Plain_Owner{true, std::nullopt};
Cell_Look Owner(Rgb rgb) { return {true, rgb}; }

struct Paint_Case {
    Table_Kind kind;
    int col, row, row_count;
    bool yn_set;
    Cell_Look look;
};

// Rows 0 and column 0 keep the grid's look; the last row's x and y are pink,
// the row above them orange when Yn is set; the rest by column.
const Paint_Case Cases[] = {
    // the header row and the index column
    {Table_Kind::RK, 0, 0, 5, true, Grid_Own},
    {Table_Kind::RK, 1, 0, 5, true, Grid_Own},
    {Table_Kind::RK, 0, 4, 5, true, Grid_Own},
    {Table_Kind::Eiler, 0, 3, 5, false, Grid_Own},
    {Table_Kind::Adams, 2, 0, 2, false, Grid_Own},
    // rule 2: columns 1 and 2 of the last row, whatever the kind
    {Table_Kind::RK, 1, 4, 5, true, Owner(Pink)},
    {Table_Kind::Adams, 2, 4, 5, false, Owner(Pink)},
    {Table_Kind::Adams_PK, 1, 4, 5, false, Owner(Pink)},
    {Table_Kind::Eiler, 2, 4, 5, true, Owner(Pink)},
    {Table_Kind::RK, 3, 4, 5, true, Owner(Green)},  // not beyond column 2
    // rule 3: the second-last row, only with Yn set
    {Table_Kind::RK, 1, 3, 5, true, Owner(Orange)},
    {Table_Kind::Eiler, 2, 3, 5, true, Owner(Orange)},
    {Table_Kind::RK, 1, 3, 5, false, Owner(Green)},
    {Table_Kind::Adams_PK, 2, 3, 5, false, Owner(Blue)},
    {Table_Kind::Adams, 3, 3, 5, true, Owner(Green)},
    // rules 4a, 4b: Runge-Kutta and Adams by odd and even column
    {Table_Kind::RK, 1, 1, 5, true, Owner(Green)},
    {Table_Kind::RK, 2, 1, 5, true, Owner(Blue)},
    {Table_Kind::RK, 3, 2, 5, false, Owner(Green)},
    {Table_Kind::RK, 4, 2, 5, false, Owner(Blue)},
    {Table_Kind::RK, 5, 1, 5, false, Owner(Green)},
    {Table_Kind::Adams, 3, 1, 5, false, Owner(Green)},
    {Table_Kind::Adams, 2, 1, 5, false, Owner(Blue)},
    // rules 4c, 4d: predictor-corrector and Euler, column 3 apart
    {Table_Kind::Adams_PK, 3, 1, 5, false, Owner(Green)},
    {Table_Kind::Adams_PK, 1, 1, 5, false, Owner(Blue)},
    {Table_Kind::Eiler, 2, 2, 5, true, Owner(Blue)},
    {Table_Kind::Eiler, 3, 4, 5, true, Owner(Green)},
    // a two-row table: row 1 is the last row; with Yn the header is no data
    {Table_Kind::RK, 1, 1, 2, true, Owner(Pink)},
    // the comparison grids: column 2 pink, column 1 redrawn, rows 1 to 7 only
    {Table_Kind::Benchmark, 2, 1, 8, true, Owner(Pink)},
    {Table_Kind::Benchmark, 2, 7, 8, false, Owner(Pink)},
    {Table_Kind::Benchmark, 1, 4, 8, true, Plain_Owner},
    {Table_Kind::Benchmark, 1, 7, 8, true, Plain_Owner},
    {Table_Kind::Benchmark, 0, 3, 8, true, Grid_Own},
    {Table_Kind::Benchmark, 2, 0, 8, true, Grid_Own},
    {Table_Kind::Benchmark, 1, 0, 8, true, Grid_Own},
    {Table_Kind::Benchmark, 2, 8, 9, true, Grid_Own},
};

TEST(Cell_Paint, FollowsTheRulesInOrder) {
    for (const Paint_Case& c : Cases) {
        const Cell_Look look = Cell_Paint(c.kind, c.col, c.row, c.row_count, c.yn_set);
        EXPECT_EQ(look, c.look) << "kind " << static_cast<int>(c.kind) << ", col " << c.col
                                << ", row " << c.row << ", rows " << c.row_count
                                << (c.yn_set ? ", Yn" : "");
    }
}

}  // namespace
