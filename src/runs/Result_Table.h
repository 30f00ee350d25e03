#pragma once

// The content of a result window's grid, or of one comparison grid, as data.
// Numbers are kept as extended values and turned into text by Number_Text only
// when a cell is asked for; the user's in-place edits live in a sparse map.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extended.h"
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
    void Edit_Cell(int col, int row, const std::string& text);

    // The number behind a data cell, when the cell holds one (for plots).
    std::optional<long double> Number(int col, int row) const;

    // A hint shown for a cell ("" for none), e.g. a comparison time in microseconds.
    std::string Hint(int col, int row) const;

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

    // A number cell of a data row (row >= 1, 1 <= col < Col_Count()).
    void Set_Number(int col, int row, Extended value);
    // Column 0 of a data row: the row number minus one.
    void Set_Index(int row);
    // A text cell: headers, labels, comparison cells.
    void Set_Text(int col, int row, std::string text);
    void Set_Hint(int col, int row, std::string hint);

    // Appends the summary row (one more row): label in column 1, value in
    // column 2 shown with Digits + 1 significant digits.
    void Add_Summary(std::string label, Extended value);

    // ---- Storage ----

    static constexpr int Max_Columns = 8;  // column 0 and up to seven number columns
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

    unsigned char* Row_Slot(int row);              // grows the storage
    const unsigned char* Row_Slot(int row) const;  // nullptr when never written
    unsigned char* Existing_Slot(int row);         // nullptr when never written
    void Forget_Text(int col, int row);            // a number replaces a text
    void Repack(std::size_t new_stride);

    int row_count_ = 0;
    int col_count_ = 0;
    Table_Kind kind_ = Table_Kind::RK;
    int digits_ = 0;
    bool yn_set_ = false;

    std::size_t stride_ = Row_Bytes(0);
    std::vector<Chunk> chunks_;  // data row r lives at index r - 1

    std::map<Cell_Key, std::string> texts_;
    std::map<Cell_Key, std::string> hints_;
    std::map<Cell_Key, std::string> edits_;

    int summary_row_ = -1;
    long double summary_value_ = 0;
};
