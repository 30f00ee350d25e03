#pragma once

// The widths of a grid's columns: each at least its minimum and wide enough to
// show whole every text its table can put in it, found from the number format
// and the digits of the table (Result_Table::Column_Samples), not by reading
// the rows.

#include <QFontMetrics>
#include <string>
#include <vector>

class Grid_View;
class Result_Table;

// The room a column needs for each sample in this font, every digit counted as
// the font's widest one, with the cell's text margin and grid line; at least
// minimum.
int Column_Width(const QFontMetrics& metrics, const std::vector<std::string>& samples, int minimum);

// Sets every column of the grid to the width its samples need, at least
// minimum. Returns the sum of the widths.
int Fit_Columns(Grid_View& grid, const Result_Table& table, int minimum);
