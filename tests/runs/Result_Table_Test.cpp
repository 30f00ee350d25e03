/*
 * Drives the result table through its public calls and checks what each cell then gives as text,
 * as number, as hint and as column-width samples. Many of the tests start from the same small
 * table: a header row, two data rows and a summary row, filled in the order a run fills it. The
 * remaining tests build their own tables, for chunk boundaries, for cells marked as earlier
 * values, for the other table kinds and for storage size. Expected texts use ',' as the separator
 * unless a test switches it first.
 */
#include "runs/Result_Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "Runs_Test_Support.h"

namespace {

class Result_Table_Test : public Runs_Test {};

// A small table as a run leaves it: headers, two data rows, the summary row.
Result_Table Small_Table(int digits = 4) {
    Result_Table t;
    // The digits given here shape the texts, not the stored values: at 4 digits 1/3 reads "0,3333"
    // while Number still gives the full extended value.
    t.Set_Format(Table_Kind::RK, digits, true);
    // Counts the header and the two data rows. Add_Summary below appends one more, so the finished
    // table has 4 rows and its summary sits in row 3.
    t.Set_Row_Count(3);
    t.Set_Col_Count(4);
    t.Set_Text(0, 0, "i");
    t.Set_Text(1, 0, "x");
    for (int row = 1; row <= 2; ++row) {
        // The index shown is one less than the row, since row 0 is the header: row 1 shows "0" and
        // row 2 shows "1".
        t.Set_Index(row);
        t.Set_Number(1, row, Extended(row) / 3);
        t.Set_Number(2, row, Extended(-1.5L * row));
    }
    // The label lands in column 1 and the value in column 2. The value is shown with one digit
    // more than the data: 2/3 at 4 digits reads "0,66667", not "0,6667".
    t.Add_Summary("Yn - Y = ", Extended(2.0L) / 3);
    return t;
}

TEST_F(Result_Table_Test, ShowsNumbersAtTheCapturedDigitsAndKeepsThemExact) {
    const Result_Table t = Small_Table(4);
    Expect_Table(t, 4,
                 {{"i", "x"},
                  {"0", "0,3333", "-1,5"},
                  {"1", "0,6667", "-3"},
                  {"", "Yn - Y = ", "0,66667"}});
    // The extended value itself is kept, not its text.
    EXPECT_EQ(t.Number(1, 1), 1.0L / 3);
    EXPECT_EQ(t.Number(2, 3), 2.0L / 3);
    EXPECT_EQ(t.Number(0, 1), std::nullopt);  // the index is no number
    EXPECT_EQ(t.Number(1, 3), std::nullopt);  // nor the summary label
    EXPECT_EQ(t.Number(3, 1), std::nullopt);  // an empty cell
    EXPECT_EQ(t.Number(1, 0), std::nullopt);  // a header
}

TEST_F(Result_Table_Test, TextsFollowTheSeparatorWhenAsked) {
    const Result_Table t = Small_Table(4);
    // The table was filled before the separator changes, so the text has to be made from the
    // number when the cell is read.
    Set_Decimal_Separator('.');
    EXPECT_EQ(t.Cell(1, 1), "0.3333");
}

TEST_F(Result_Table_Test, CellsOutsideTheTableAreEmpty) {
    Result_Table t = Small_Table();
    t.Set_Hint(2, 1, "hint");
    // In this table of 4 by 4 cells, column 4 and row 4 are the first positions past the end; the
    // negative pairs check the other side.
    for (auto [col, row] : {std::pair{-1, 1}, {1, -1}, {4, 1}, {1, 4}, {100, 100}}) {
        EXPECT_EQ(t.Cell(col, row), "") << col << ", " << row;
        EXPECT_EQ(t.Number(col, row), std::nullopt) << col << ", " << row;
        EXPECT_EQ(t.Hint(col, row), "") << col << ", " << row;
    }
    EXPECT_EQ(t.Hint(2, 1), "hint");
    EXPECT_EQ(Result_Table().Cell(0, 0), "");
    EXPECT_EQ(Result_Table().Row_Count(), 0);
}

TEST_F(Result_Table_Test, CellsBeyondTheRowCountShowOnceCounted) {
    Result_Table t = Small_Table();
    // Lowering the count drops the summary in row 3. Row 3 is then written while it lies outside
    // the count, which Set_Number accepts, but Cell keeps it hidden until the count covers it.
    t.Set_Row_Count(3);  // the summary row goes with the row
    t.Set_Index(3);
    t.Set_Number(1, 3, Extended(7));
    EXPECT_EQ(t.Cell(1, 3), "");
    t.Set_Row_Count(4);
    EXPECT_EQ(t.Cell(0, 3), "2");
    EXPECT_EQ(t.Cell(1, 3), "7");
    // Column 2 held the summary value 2/3 before the cut; the row must come back without it.
    EXPECT_EQ(t.Cell(2, 3), "");
}

TEST_F(Result_Table_Test, EditsReplaceTheTextOnlyInsideTheTable) {
    Result_Table t = Small_Table();
    t.Edit_Cell(1, 1, "typed");
    t.Edit_Cell(2, 3, "");       // the summary value
    t.Edit_Cell(3, 2, "new");    // an empty cell
    t.Edit_Cell(9, 1, "lost");   // outside: nothing
    t.Edit_Cell(1, 9, "lost");
    EXPECT_EQ(t.Cell(1, 1), "typed");
    EXPECT_EQ(t.Cell(2, 3), "");
    EXPECT_EQ(t.Cell(3, 2), "new");
    EXPECT_EQ(t.Number(1, 1), 1.0L / 3) << "an edit is read by nothing";
    // Seven columns make column 6 valid and empty, while column 9 is still outside, so the edit
    // made there stays lost.
    t.Set_Col_Count(7);
    EXPECT_EQ(t.Cell(6, 1), "");
    EXPECT_EQ(t.Cell(9, 1), "");

    t.Clear();
    for (int col = 0; col < t.Col_Count(); ++col)
        for (int row = 0; row < t.Row_Count(); ++row) EXPECT_EQ(t.Cell(col, row), "");
}

TEST_F(Result_Table_Test, AnEditIsKnownUntilTheOwnTextIsTypedBack) {
    Result_Table t = Small_Table();
    const std::string own = t.Cell(1, 1);
    t.Edit_Cell(1, 1, "typed");
    t.Edit_Cell(3, 2, "");  // an empty cell left empty: no edit
    // Typing back exactly what a cell shows is no edit, even though the number behind it has more
    // digits than the text.
    t.Edit_Cell(2, 3, t.Cell(2, 3));  // the summary value as it shows
    EXPECT_TRUE(t.Edited(1, 1));
    // Own_Cell gives the text the cell has without the edit, so the typed text can be undone by
    // entering the own text again.
    EXPECT_EQ(t.Own_Cell(1, 1), own);
    EXPECT_FALSE(t.Edited(3, 2));
    EXPECT_FALSE(t.Edited(2, 3));
    EXPECT_FALSE(t.Edited(2, 1));
    EXPECT_FALSE(t.Edited(9, 1));
    EXPECT_EQ(t.Own_Cell(9, 1), "");
    t.Edit_Cell(1, 1, own);
    EXPECT_FALSE(t.Edited(1, 1));
    EXPECT_EQ(t.Cell(1, 1), own);
    t.Edit_Cell(1, 1, "again");
    t.Clear();
    EXPECT_FALSE(t.Edited(1, 1));
}

TEST_F(Result_Table_Test, TextsAndNumbersReplaceEachOther) {
    Result_Table t = Small_Table();
    t.Set_Text(1, 1, "label");
    EXPECT_EQ(t.Cell(1, 1), "label");
    EXPECT_EQ(t.Number(1, 1), std::nullopt);
    t.Set_Number(1, 1, Extended(5));
    EXPECT_EQ(t.Cell(1, 1), "5");
    // The index column takes a text as well: "x" replaces the index 1 that row 2 showed.
    t.Set_Text(0, 2, "x");
    EXPECT_EQ(t.Cell(0, 2), "x");
}

TEST_F(Result_Table_Test, ColumnsAddedOrRemovedKeepTheOtherCells) {
    // Enough rows to span chunks, so every chunk is repacked.
    const int rows = 2 * Result_Table::Rows_Per_Chunk + 7;
    Result_Table t;
    t.Set_Format(Table_Kind::RK, 18, false);
    t.Set_Col_Count(5);
    // One row more than the data, for the header; the data rows run from 1 to rows.
    t.Set_Row_Count(rows + 1);
    for (int row = 1; row <= rows; ++row) {
        t.Set_Index(row);
        // row * 10 + col differs for each cell here, as col stays below 10, so a value moved to a
        // wrong cell during repacking shows up. Row 1, column 2 holds 12/7.
        for (int col = 1; col < 5; ++col) t.Set_Number(col, row, Extended(row * 10 + col) / 7);
    }
    t.Set_Col_Count(6);
    t.Set_Number(5, 1, Extended(1) / 9);
    // Checks the first and the last data row and the two rows on either side of Rows_Per_Chunk.
    for (int row : {1, Result_Table::Rows_Per_Chunk, Result_Table::Rows_Per_Chunk + 1, rows}) {
        EXPECT_EQ(t.Cell(0, row), std::to_string(row - 1));
        for (int col = 1; col < 5; ++col)
            EXPECT_EQ(t.Number(col, row), static_cast<long double>(Extended(row * 10 + col) / 7));
    }
    EXPECT_EQ(t.Number(5, 1), 1.0L / 9);
    // The new column is empty except where it was written, in row 1.
    EXPECT_EQ(t.Number(5, 2), std::nullopt);

    // Columns 0 to 2 survive the cut. Widening again must not bring back the old values of columns
    // 3 to 5.
    t.Set_Col_Count(3);
    EXPECT_EQ(t.Number(2, rows), static_cast<long double>(Extended(rows * 10 + 2) / 7));
    t.Set_Col_Count(6);
    EXPECT_EQ(t.Cell(3, rows), "") << "a removed column comes back empty";
    EXPECT_EQ(t.Cell(5, 1), "");
}

TEST_F(Result_Table_Test, WritesOutsideTheDataCellsAreRefused) {
    Result_Table t = Small_Table();
    // Column 0 belongs to the index, column 4 is one past the last, and row 0 is the header.
    // Unlike Edit_Cell, which ignores a place outside the table, these calls throw.
    EXPECT_THROW(t.Set_Number(0, 1, Extended(1)), std::out_of_range);
    EXPECT_THROW(t.Set_Number(4, 1, Extended(1)), std::out_of_range);
    EXPECT_THROW(t.Set_Number(1, 0, Extended(1)), std::out_of_range);
    EXPECT_THROW(t.Set_Index(0), std::out_of_range);
    // A table keeps at least one column and at most Max_Columns.
    EXPECT_THROW(t.Set_Col_Count(0), std::out_of_range);
    EXPECT_THROW(t.Set_Col_Count(Result_Table::Max_Columns + 1), std::out_of_range);
    EXPECT_THROW(t.Set_Row_Count(-1), std::out_of_range);
}

TEST_F(Result_Table_Test, MovingKeepsTheContent) {
    Result_Table from = Small_Table();
    from.Title = "title";
    // An edit is kept apart from the number in its cell, so it has to move along with the title,
    // the numbers and the summary.
    from.Edit_Cell(3, 1, "e");
    Result_Table to(std::move(from));
    EXPECT_EQ(to.Title, "title");
    EXPECT_EQ(to.Cell(1, 2), "0,6667");
    EXPECT_EQ(to.Cell(3, 1), "e");
    EXPECT_EQ(to.Cell(2, 3), "0,66667");
    // Move assignment is checked separately from move construction, on a table that was empty
    // before.
    Result_Table other;
    other = std::move(to);
    EXPECT_EQ(other.Cell(1, 1), "0,3333");
    EXPECT_TRUE(other.Yn_Set());
    EXPECT_EQ(other.Kind(), Table_Kind::RK);
}

// The comparison's cells of an earlier showing: marked until written anew, with
// their own hint in place of the old one.
TEST_F(Result_Table_Test, TextsOfAnEarlierShowingAreMarkedUntilWritten) {
    Result_Table t;
    t.Set_Format(Table_Kind::Benchmark, 8, true);
    t.Set_Col_Count(3);
    t.Set_Row_Count(8);
    t.Set_Text(0, 0, "точность");
    t.Set_Text(0, 1, "0,5");
    t.Set_Text(2, 1, "7");
    t.Set_Hint(2, 1, "7012 мкс");
    t.Set_Text(1, 2, "12");
    EXPECT_FALSE(t.Earlier(0, 1));
    EXPECT_EQ(t.Hint(2, 1), "7012 мкс");

    t.Mark_Earlier();
    EXPECT_FALSE(t.Earlier(0, 0)) << "the header row is written by every showing";
    EXPECT_TRUE(t.Earlier(0, 1));
    EXPECT_TRUE(t.Earlier(2, 1));
    EXPECT_TRUE(t.Earlier(1, 2));
    EXPECT_FALSE(t.Earlier(1, 1)) << "an empty cell holds no earlier value";
    EXPECT_FALSE(t.Earlier(2, 9)) << "outside the table";
    EXPECT_EQ(t.Hint(2, 1), Hint_Earlier_Value);
    // This cell had no hint of its own; the mark alone gives it one.
    EXPECT_EQ(t.Hint(0, 1), Hint_Earlier_Value);
    EXPECT_EQ(t.Cell(0, 1), "0,5") << "the text itself stays";

    // Writing the text takes the mark off, and the hint set after it is then the one shown.
    t.Set_Text(2, 1, "9");
    t.Set_Hint(2, 1, "9001 мкс");
    EXPECT_FALSE(t.Earlier(2, 1));
    EXPECT_EQ(t.Hint(2, 1), "9001 мкс");
    EXPECT_TRUE(t.Earlier(0, 1)) << "only the cell written loses its mark";

    t.Clear();
    EXPECT_FALSE(t.Earlier(1, 2));
}

// What a column can hold, for its width: the texts it has and the widest
// number texts of its format; the index column by its last index.
TEST_F(Result_Table_Test, ColumnSamplesCoverWhatTheColumnCanHold) {
    const auto has = [](const std::vector<std::string>& samples, const std::string& text) {
        return std::find(samples.begin(), samples.end(), text) != samples.end();
    };
    Result_Table t = Small_Table(6);  // 4 rows: header, two data rows, summary
    // x keeps to the exponents of the double range; y, the method's values
    // and the summary's error to those of the extended range.
    const auto widest = [](int digits, Number_Range range) {
        return Widest_Number_Texts(digits, digits, range)[0];
    };
    const std::string x_6 = widest(6, Number_Range::Double);
    const std::string number_6 = widest(6, Number_Range::Extended);
    const std::string number_7 = widest(7, Number_Range::Extended);
    EXPECT_EQ(number_6, "-0,00000E-0000");
    // The index sample has one '0' for each digit of the last index, so a one-digit index gives
    // "0".
    EXPECT_EQ(t.Column_Samples(0), (std::vector<std::string>{"i", "0"}));
    EXPECT_TRUE(has(t.Column_Samples(1), "x"));
    EXPECT_TRUE(has(t.Column_Samples(1), "Yn - Y = "));
    EXPECT_TRUE(has(t.Column_Samples(1), x_6));
    EXPECT_FALSE(has(t.Column_Samples(1), number_6));
    // The extra digit of the summary goes to column 2, where its value stands; column 1 has just
    // the label in that row.
    EXPECT_FALSE(has(t.Column_Samples(1), widest(7, Number_Range::Double)));
    for (int col : {2, 3}) EXPECT_TRUE(has(t.Column_Samples(col), number_6)) << "column " << col;
    EXPECT_TRUE(has(t.Column_Samples(2), number_7)) << "the summary value has one digit more";
    EXPECT_FALSE(has(t.Column_Samples(3), number_7));
    EXPECT_TRUE(t.Column_Samples(4).empty());
    // Row 1001 is the last of 1002 rows and its index is 1000, hence four zeros.
    t.Set_Row_Count(1002);
    EXPECT_TRUE(has(t.Column_Samples(0), "0000")) << "the last index, 1000";
    t.Set_Row_Count(3);  // without the summary row
    EXPECT_FALSE(has(t.Column_Samples(2), number_7));

    Result_Table c;
    c.Set_Format(Table_Kind::Benchmark, 12, true);
    c.Set_Col_Count(3);
    c.Set_Row_Count(8);
    c.Set_Text(1, 0, "i");
    c.Set_Text(1, 4, "123456789");
    // In the comparison table column 0 gets number samples within the double range, while column 1
    // below is measured by its texts alone.
    EXPECT_TRUE(has(c.Column_Samples(0), widest(12, Number_Range::Double)));
    EXPECT_EQ(c.Column_Samples(1), (std::vector<std::string>{"i", "123456789"}));

    // The study's grid holds texts only: its columns are as wide as those.
    Result_Table s;
    s.Set_Format(Table_Kind::Study, 12, true);
    s.Set_Col_Count(8);
    s.Set_Row_Count(3);
    s.Set_Text(0, 0, "h");
    s.Set_Text(0, 1, "0,001");
    s.Set_Text(1, 2, "4000");
    EXPECT_EQ(s.Column_Samples(0), (std::vector<std::string>{"h", "0,001"}));
    EXPECT_EQ(s.Column_Samples(1), (std::vector<std::string>{"4000"}));
    EXPECT_TRUE(s.Column_Samples(2).empty());
}

TEST_F(Result_Table_Test, APackedRowTakesItsValuesAndOneMaskByte) {
    // Each value takes 10 bytes and the index column takes none: 4 columns give 3 * 10 + 1 = 31
    // bytes.
    EXPECT_EQ(Result_Table::Row_Bytes(4), 31u);  // Adams, predictor-corrector, Euler
    EXPECT_EQ(Result_Table::Row_Bytes(5), 41u);  // Runge-Kutta, order 2
    EXPECT_EQ(Result_Table::Row_Bytes(6), 51u);  // Runge-Kutta, order 3

    for (int cols : {5, 6}) {
        const int rows = 100'000;
        Result_Table t;
        t.Set_Col_Count(cols);
        t.Set_Row_Count(rows + 1);
        for (int row = 1; row <= rows; ++row) {
            t.Set_Index(row);
            for (int col = 1; col < cols; ++col) t.Set_Number(col, row, Extended(row));
        }
        const double per_row = static_cast<double>(t.Storage_Bytes()) / rows;
        EXPECT_LE(per_row, 80.0) << cols << " columns";
        // Leaves less than one byte per row, under 100,000 bytes in total, for whatever
        // Storage_Bytes counts beyond the packed rows. With 6 columns the limit is 52 bytes per
        // row.
        EXPECT_LT(per_row, static_cast<double>(Result_Table::Row_Bytes(cols)) + 1.0)
            << cols << " columns";
        t.Clear();
        // Clear must give the storage back, not just empty the cells.
        EXPECT_EQ(t.Storage_Bytes(), 0u);
    }
}

}  // namespace
