#pragma once

// The content of a result window's grid, or of one comparison grid, as data.
// Numbers are kept as extended values and turned into text by Number_Text only
// when a cell is asked for; the user's in-place edits live in a sparse map.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Extended.h"
#include "runs/Number_Text.h"

enum class Table_Kind : std::uint8_t { RK, Adams, Adams_PK, Eiler, Benchmark };

class Result_Table {
public:
    std::string Title;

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

    // (The writing interface used by the runs follows; see Result_Table.cpp.)
};

// How a cell is painted (the focus rule is the view's: a focused owner-drawn
// cell is white on black).
struct Rgb {
    std::uint8_t R, G, B;
    friend bool operator==(Rgb, Rgb) = default;
};
struct Cell_Look {
    // false: the grid's own look (header style, normal cell with its margin).
    // true: fill the cell with Background (or the grid's normal background when
    // empty) and draw the text at the top-left corner with no margin.
    bool Owner_Drawn = false;
    std::optional<Rgb> Background;
    friend bool operator==(const Cell_Look&, const Cell_Look&) = default;
};

Cell_Look Cell_Paint(Table_Kind kind, int col, int row, int row_count, bool yn_set);
