#pragma once

// A result grid or the comparison grids as a CSV file that a spreadsheet
// opens in the user's locale: ';' between cells when the decimal separator is
// ',', ',' otherwise; a cell in double quotes (inner quotes doubled) only when
// it holds the delimiter, a quote or a line break; lines ended by CR LF; UTF-8
// with a byte-order mark, so that the Cyrillic headers show. The cells are the
// texts the grid shows, the user's in-place edits included, and the headers in
// the language of the windows.
//
// A long table is turned into text by several threads, block by block, and
// written in order by the calling thread, which reports the progress between
// blocks. The file is written through a temporary file that replaces the
// target only when it is whole: a cancelled or failed export leaves no partial
// file and the old file, if any, as it was.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Progress.h"

class Result_Table;

// One table of the file. Several tables are written one after another with an
// empty line between them.
struct Csv_Part {
    const Result_Table* Table = nullptr;
    QString Heading;         // a line of its own before the table; none when empty
    QStringList Row_Labels;  // when given, a first column: Row_Labels[r] before row r
};

enum class Export_Outcome { Saved, Cancelled, Failed };

// ';' for a decimal ',', ',' for a decimal '.'.
char Csv_Delimiter(char decimal_separator);

// Appends one cell, quoted when it has to be.
void Append_Csv_Field(std::string& out, std::string_view cell, char delimiter);

// The rows [first, end) of a table as CSV lines (labels as in Csv_Part).
void Append_Csv_Rows(std::string& out, const Result_Table& table,
                     const std::vector<std::string>& row_labels, int first, int end,
                     char delimiter);

// The rows a block holds; the threads used at most (by the cores).
inline constexpr int Csv_Block_Rows = 4096;
int Csv_Threads();

// Writes the parts to path. The progress sink hears the share of rows
// written; an ECancelled from it stops the export (Cancelled, no file).
// Failed comes with error naming the file and the cause. The threads read the
// tables while the calling thread writes and reports, so nothing may change a
// table meanwhile: a grid's open in-place editor is to be closed first, lest
// the progress window's events commit its edit. threads: at most this many
// (at least one) turn a table of several blocks into text.
Export_Outcome Export_Csv(const std::vector<Csv_Part>& parts, const QString& path,
                          char decimal_separator, Progress_Sink* progress, QString& error,
                          int threads = Csv_Threads());
