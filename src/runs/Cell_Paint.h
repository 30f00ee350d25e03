#pragma once

// The colours of the result grids and of the comparison grids.

#include <cstdint>
#include <optional>

#include "runs/Table_Kind.h"

// How a cell is painted. The focus rule is the view's: a focused owner-drawn
// cell is white text on black, whatever Cell_Paint says.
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
