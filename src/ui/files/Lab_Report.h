#pragma once

// The lab report of a window: a PDF of A4 pages with the student's name and
// group, the date, the problem, the method and its settings, the window's
// tables (a long one by its first and last rows and its summary row) and its
// charts as vector drawings, each page numbered at its foot. The first chart
// follows the tables on their last page when the room left there holds it at
// the full width of the text, made flatter (or, when it cannot be, a little
// smaller) if need be; otherwise it starts a page of its own, as the charts
// after it do. The text is real text in the PDF (its fonts are embedded with
// their character maps), so it can be searched and copied.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "runs/Table_Kind.h"

class QChart;
class Result_Table;
struct TProblem_Settings;

// Where the Y(Xn) of a run came from: the field (typed), the reference
// computation (the field was empty), or nowhere (the run had no exact value).
enum class Yn_Source { Typed, Computed, None };

struct Report_Problem {
    QString Func, X0, Y0, Xn, Precision, Yn;  // texts as the report shows them
    Yn_Source Source = Yn_Source::None;
    QString Exact_Solution;  // the formula of Y(x); empty when it is not known
};

// The problem as the run used it: the numbers of the record in the general
// format with the program's separator.
Report_Problem Report_Problem_Of(const TProblem_Settings& settings, Yn_Source source,
                                 const QString& exact_solution);

struct Report_Table {
    QString Heading;
    const Result_Table* Table = nullptr;
    QStringList Row_Labels;  // when given, a first column: Row_Labels[r] before row r
    bool Whole = false;      // every row however many; otherwise a long table is cut
    // When given, the unit of column c follows its header: «время, мс».
    QStringList Column_Units = {};
};

// Who made the report: printed in its head, each only when given.
inline constexpr int Report_Author_Length = 200;  // the longest name or group taken
struct Report_Author {
    QString Student;  // the name
    QString Group;
    bool operator==(const Report_Author& other) const {
        return Student == other.Student && Group == other.Group;
    }
};

// A chart of the report: the charts of one window one above the other, each
// at its share of their shown heights, drawn as one (the plot's two panes on
// their common x axis); each drawn from the scene of its view.
struct Report_Figure {
    Report_Figure(std::initializer_list<QChart*> charts) : Charts(charts) {}
    Report_Figure(std::vector<QChart*> charts, std::function<void(int)> reshape)
        : Charts(std::move(charts)), Reshape(std::move(reshape)) {}

    std::vector<QChart*> Charts;  // from the top down
    // When given, lays the charts out anew, as wide as they are, so that
    // together they are this many pixels high: the report may make them
    // flatter to keep them on the page of the text. Without it a chart keeps
    // its shape.
    std::function<void(int)> Reshape;
};

struct Report_Content {
    QString Title;  // the first line, e.g. the window's caption
    Report_Author Author;
    QDateTime Date;
    Report_Problem Problem;
    std::vector<std::pair<QString, QString>> Method;  // the method and its settings, by name
    std::vector<Report_Table> Tables;
    QStringList Notes;  // paragraphs of plain text after the tables
    std::vector<Report_Figure> Charts;
};

// The report's numbers, formulas and table cells are written as the windows
// show them. A table's type is made smaller, when it has to be, so that its
// widest row fits the width of the page; cells never wrap.

// The rows of a table the report shows, in order; -1 stands for the rows left
// out. A table of at most Short_Table_Rows data rows (or Whole) shows every
// row; a longer one the header, its first and last Cut_Rows data rows and its
// summary row (the last row, when its first cell is empty).
inline constexpr int Short_Table_Rows = 60;
inline constexpr int Cut_Rows = 5;
std::vector<int> Report_Rows(const Result_Table& table, bool whole);

// The order of a run as the report names it, by name and value: "Порядок
// точности:" and the order. The improved Euler method's dialog offers the
// order 2 or 3 as its number of corrector passes; its row says so, and that
// the method is of the second order whatever the passes.
std::pair<QString, QString> Report_Order(Table_Kind method, int order);

// Writes the PDF; the number of its pages, or 0 with error set (naming the
// file and the cause). The file replaces the target only when it is whole.
int Write_Lab_Report(const Report_Content& content, const QString& path, QString& error);
