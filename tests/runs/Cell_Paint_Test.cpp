#include <gtest/gtest.h>

#include "runs/Cell_Paint.h"
#include "runs/Result_Table.h"

namespace {

constexpr Rgb Pink{0xFF, 0xCC, 0xCC};
constexpr Rgb Orange{0xFF, 0xB8, 0x71};
constexpr Rgb Green{0xCC, 0xFF, 0xCC};
constexpr Rgb Blue{0xB8, 0xE2, 0xF8};
const Cell_Look Grid_Own{};
Cell_Look Owner(std::optional<Rgb> rgb) {
    Cell_Look look;
    look.Owner_Drawn = true;
    look.Background = rgb;
    return look;
}
const Cell_Look Plain_Owner = Owner(std::nullopt);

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
    // the convergence-order study: h and the mark column plain, the values by
    // column, and no last-row colours
    {Table_Kind::Study, 0, 3, 5, true, Grid_Own},
    {Table_Kind::Study, 7, 3, 5, true, Grid_Own},
    {Table_Kind::Study, 3, 0, 5, true, Grid_Own},
    {Table_Kind::Study, 1, 4, 5, true, Owner(Green)},
    {Table_Kind::Study, 2, 4, 5, true, Owner(Blue)},
    {Table_Kind::Study, 2, 3, 5, true, Owner(Blue)},
    {Table_Kind::Study, 5, 1, 5, false, Owner(Green)},
    {Table_Kind::Study, 6, 2, 5, true, Owner(Blue)},
};

TEST(Cell_Paint, FollowsTheRulesInOrder) {
    for (const Paint_Case& c : Cases) {
        const Cell_Look look = Cell_Paint(c.kind, c.col, c.row, c.row_count, c.yn_set);
        EXPECT_EQ(look, c.look) << "kind " << static_cast<int>(c.kind) << ", col " << c.col
                                << ", row " << c.row << ", rows " << c.row_count
                                << (c.yn_set ? ", Yn" : "");
    }
}

// A cell that still shows a value of an earlier comparison is grey; its
// neighbours keep their rules.
TEST(Cell_Paint, AnEarlierValueIsGrey) {
    Result_Table t;
    t.Set_Format(Table_Kind::Benchmark, 8, true);
    t.Set_Col_Count(3);
    t.Set_Row_Count(8);
    for (int col = 0; col < 3; ++col) {
        t.Set_Text(col, 3, "old");
        t.Set_Text(col, 4, "old");
    }
    t.Mark_Earlier();
    for (int col = 0; col < 3; ++col) t.Set_Text(col, 3, "new");

    for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(col);
        const Cell_Look fresh = Cell_Paint(t, col, 3);
        EXPECT_EQ(fresh, Cell_Paint(Table_Kind::Benchmark, col, 3, 8, true));
        const Cell_Look earlier = Cell_Paint(t, col, 4);
        EXPECT_EQ(earlier.Owner_Drawn, fresh.Owner_Drawn) << "the same margin as a fresh cell";
        EXPECT_EQ(earlier.Background, (Rgb{0xE0, 0xE0, 0xE0}));
        EXPECT_EQ(earlier.Text, (Rgb{0x55, 0x55, 0x55}));
        EXPECT_EQ(Cell_Paint(t, col, 5), Cell_Paint(Table_Kind::Benchmark, col, 5, 8, true))
            << "an empty cell";
    }
}

// A greyed cell (a study's order in rounding) looks like an earlier value;
// the cells beside it keep their rules, and Clear drops the mark.
TEST(Cell_Paint, AGreyedCellIsGrey) {
    Result_Table t;
    t.Set_Format(Table_Kind::Study, 8, true);
    t.Set_Col_Count(8);
    t.Set_Row_Count(4);
    for (int col = 0; col < 8; ++col) t.Set_Text(col, 2, "1");
    t.Set_Greyed(5, 2);
    EXPECT_TRUE(t.Greyed(5, 2));
    EXPECT_FALSE(t.Greyed(4, 2));
    EXPECT_FALSE(t.Greyed(5, 1));
    EXPECT_FALSE(t.Greyed(5, 9)) << "outside the table";
    const Cell_Look greyed = Cell_Paint(t, 5, 2);
    EXPECT_TRUE(greyed.Owner_Drawn);
    EXPECT_EQ(greyed.Background, (Rgb{0xE0, 0xE0, 0xE0}));
    EXPECT_EQ(greyed.Text, (Rgb{0x55, 0x55, 0x55}));
    EXPECT_EQ(Cell_Paint(t, 4, 2), Cell_Paint(Table_Kind::Study, 4, 2, 4, true));
    EXPECT_EQ(Cell_Paint(t, 5, 1), Cell_Paint(Table_Kind::Study, 5, 1, 4, true));
    EXPECT_EQ(t.Hint(5, 2), "") << "no hint of an earlier comparison";
    t.Clear();
    EXPECT_FALSE(t.Greyed(5, 2));
}

}  // namespace
