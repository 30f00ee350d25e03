#pragma once

// The content of a result window's grid, or of one comparison grid, as data.
// Numbers are kept as extended values and turned into text by Number_Text only
// when a cell is asked for; the user's in-place edits live in a sparse map.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extended.h"
#include "platform/Translatable.h"
#include "runs/Number_Text.h"
#include "runs/Table_Kind.h"

class Result_Table {
public:
    std::string Title;

    Result_Table() = default;
    // A table can hold millions of rows: it is moved or passed by reference, never copied.
    Result_Table(const Result_Table&) = delete;
    Result_Table& operator=(const Result_Table&) = delete;
    Result_Table(Result_Table&&) noexcept = default;
    Result_Table& operator=(Result_Table&&) noexcept = default;

    int Row_Count() const;
    int Col_Count() const;

    // The text exactly as the grid shows it; "" for an empty cell or one
    // outside the table.
    std::string Cell(int col, int row) const;

    // The user's in-place edit: replaces the cell's text (shown, read by nothing).
    // The cell's own text typed back drops the edit.
    void Edit_Cell(int col, int row, const std::string& text);
    // Whether the cell shows a text the user typed in place of its own.
    bool Edited(int col, int row) const;
    // The cell's own text: what Cell gives without the user's edit.
    std::string Own_Cell(int col, int row) const;

    // The number behind a data cell, when the cell holds one (for plots).
    std::optional<long double> Number(int col, int row) const;

    // A hint shown for a cell ("" for none), e.g. a comparison time in
    // microseconds; Hint_Earlier_Value for a cell of an earlier showing.
    std::string Hint(int col, int row) const;

    // Whether the cell still holds a text of an earlier showing (Mark_Earlier).
    bool Earlier(int col, int row) const;

    // Whether the cell is shown greyed (Set_Greyed).
    bool Greyed(int col, int row) const;

    // Texts at least as wide as any the column shows, edits apart: the texts
    // it holds (headers, labels, comparison cells) and, for the numbers it
    // holds, the widest texts of their format (digits written as '0').
    std::vector<std::string> Column_Samples(int col) const;

    // What the painter needs: the kind of table and whether Yn was set for the run.
    Table_Kind Kind() const;
    bool Yn_Set() const;

    // ---- Writing, for the runs ----

    // The kind, the digits of the number texts (data cells Digits, the summary
    // value Digits + 1) and whether Yn was set, as the run that writes the table
    // saw them. Cells already written are shown with these from now on.
    void Set_Format(Table_Kind kind, int digits, bool yn_set);

    // Empties every cell: numbers, texts, hints, edits and the summary row. The
    // title, the format and the row and column counts stay.
    void Clear();

    // Cells beyond the counts may be written; they show once the counts cover them.
    void Set_Row_Count(int rows);
    void Set_Col_Count(int cols);  // 1 .. Max_Columns

    // A number cell of a data row (row >= 1, 1 <= col < Col_Count()). Inline:
    // a run writes millions of them, and the value is copied as its bytes.
    void Set_Number(int col, int row, Extended value) {
        if (row < 1 || col < 1 || col >= col_count_) Number_Outside();
        Forget_Text(col, row);
        if (!earlier_.empty()) [[unlikely]]
            earlier_.erase({row, col});
        unsigned char* slot = Row_Slot(row);
        std::memcpy(slot + 1 + Value_Bytes * static_cast<std::size_t>(col - 1), &value, Value_Bytes);
        slot[0] = static_cast<unsigned char>(slot[0] | (1u << col));
    }
    // Column 0 of a data row: the row number minus one.
    void Set_Index(int row);
    // A text cell: headers, labels, comparison cells.
    void Set_Text(int col, int row, std::string text);
    void Set_Hint(int col, int row, std::string hint);
    // A value that is shown but is not to be read as the others are (the
    // order of a study's row in rounding): greyed, text and background.
    void Set_Greyed(int col, int row);

    // The comparison keeps the texts of the runs that a showing does not
    // finish: marks every text below the header row as one of an earlier
    // showing, until a new text, number or index is written into its cell.
    void Mark_Earlier();

    // Appends the summary row (one more row): label in column 1, value in
    // column 2 shown with Digits + 1 significant digits.
    void Add_Summary(std::string label, Extended value);

    // ---- Storage ----

    static constexpr int Max_Columns = 8;           // column 0 and up to seven number columns
    static constexpr std::size_t Value_Bytes = 10;  // the significant bytes of an 80-bit value
    static constexpr int Rows_Per_Chunk = 1024;

    // Bytes of one packed data row in a table of col_count columns: a mask of
    // written cells, then the values of columns 1 .. col_count - 1.
    static constexpr std::size_t Row_Bytes(int col_count) {
        return 1 + Value_Bytes * static_cast<std::size_t>(col_count > 1 ? col_count - 1 : 0);
    }

    // Heap bytes held by the numbers of the data rows (the chunks and their list).
    std::size_t Storage_Bytes() const;

private:
    using Cell_Key = std::pair<int, int>;  // (row, col): row order when walked
    using Chunk = std::unique_ptr<unsigned char[]>;

    // The slot of a data row for writing: rows are written in order, so the
    // one asked for is almost always the last one made, or the next.
    unsigned char* Row_Slot(int row) {
        if (row > rows_made_) [[unlikely]]
            Make_Rows(row);
        const std::size_t index = static_cast<std::size_t>(row - 1);
        return chunks_[index / Rows_Per_Chunk].get() + stride_ * (index % Rows_Per_Chunk);
    }
    const unsigned char* Row_Slot(int row) const;  // nullptr when never written
    unsigned char* Existing_Slot(int row);         // nullptr when never written
    void Make_Rows(int row);                       // rows up to row, all cells empty
    // A number replaces a text: a run writes its rows below every text it has
    // written, so this rarely has to look.
    void Forget_Text(int col, int row) {
        if (row <= last_text_row_) [[unlikely]]
            texts_.erase({row, col});
    }
    [[noreturn]] static void Number_Outside();
    void Repack(std::size_t new_stride);

    int row_count_ = 0;
    int col_count_ = 0;
    Table_Kind kind_ = Table_Kind::RK;
    int digits_ = 0;
    bool yn_set_ = false;

    std::size_t stride_ = Row_Bytes(0);
    // Data row r lives at index r - 1. The chunks are not cleared when made:
    // each row's mask is, when the row is made (rows 1 .. rows_made_).
    std::vector<Chunk> chunks_;
    int rows_made_ = 0;
    int last_text_row_ = -1;  // no text lies below this row

    std::map<Cell_Key, std::string> texts_;
    std::map<Cell_Key, std::string> hints_;
    std::map<Cell_Key, std::string> edits_;
    std::set<Cell_Key> earlier_;
    std::set<Cell_Key> greyed_;

    int summary_row_ = -1;
    long double summary_value_ = 0;
};

// The hint of a cell that still shows a value of an earlier comparison.
inline constexpr const char* Hint_Earlier_Value =
    TRANSLATABLE("core", "значение предыдущего сравнения");
