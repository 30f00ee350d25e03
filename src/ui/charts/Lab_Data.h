#pragma once

// What the plot lab draws, as data: the points of a run with the error
// Y(x) - y and the step at each of them, the points of a line that fall into
// the visible x range reduced to the pixels, the exact curve in pieces, and
// lines kept within a band around the view so that no coordinate handed to
// the chart is huge. Nothing here changes a number of any run.

#include <QList>
#include <QPointF>
#include <optional>
#include <string>
#include <vector>

#include "runs/Plot_Sampling.h"

class Result_Table;

// One line of the upper pane and what the lower pane shows of it, in the
// order of its points.
struct Lab_Line {
    std::vector<double> X, Y;   // the points, finite doubles
    std::vector<double> Error;  // Y(x) - y at each point; NaN where there is none; empty: no Y
    // log10 |Y(x) - y| of the extended error, which may lie far below the
    // double range; NaN where the error is 0 or there is none.
    std::vector<double> Log_Error;
    std::vector<double> Step_X, Step;  // the step h and the x it led to
};

struct Table_Line {
    Lab_Line Line;
    int Left_Out = 0;  // rows whose x or y is beyond the double range
    // The error at the rows: where Y(x) failed (the least such x and the
    // evaluator's message), and the rows where Y(x) - y alone, Y(x) alone
    // or both are no double.
    int Error_Failures = 0;
    std::optional<double> First_Failure;
    std::string Failure_Message;
    int Error_Out_Of_Range = 0;
    int Exact_Out_Of_Range = 0;
    int Both_Out_Of_Range = 0;
};

// The data rows of the table (columns x and y; rows without both numbers are
// skipped, those beyond the double range left out and counted). The error of
// each row is Y at its x less its y, exact less computed as in the table's
// "Yn - Y = ", both in extended precision, rounded to double; the step at a
// row is its x less the x of the row before, likewise.
// Y is evaluated on several threads when the table is long; exact_text "":
// no error.
Table_Line Line_Of_Table(const Result_Table& table, const std::string& exact_text);

// The points (x[i], y[i]) with a finite y that lie in [x_low, x_high], or
// whose segment to the neighbouring such point reaches into it (so that the
// line runs on past the edges, or across a view between two points), reduced
// as Reduce_To_Columns reduces them: the lowest and the highest of each
// column over their x range, the first and the last. With ascending (x
// never decreases) only the points near the range are looked at.
QList<QPointF> Visible_Reduced(const std::vector<double>& x, const std::vector<double>& y,
                               double x_low, double x_high, int columns, bool ascending = false);

// The lowest and highest y of the points that lie in [x_low, x_high] (finite
// y, and y >= min_y): false when there is none.
bool Visible_Extent(const std::vector<double>& x, const std::vector<double>& y, double x_low,
                    double x_high, double min_y, double& low, double& high, bool ascending = false);

// Whether the values never decrease.
bool Ascending(const std::vector<double>& values);

// The polyline kept within the band [low, high] of y: every stretch outside
// runs along the band's edge, entering and leaving it where the line crosses
// the edge. Points inside stay as they are. With logarithmic, the crossings
// are found on the logarithms (the points must be positive).
QList<QPointF> Clamp_To_Band(const QList<QPointF>& points, double low, double high,
                             bool logarithmic = false);

// The exact curve as the pieces to draw: it is cut where samples are missing
// (Y failed or left the double range there: more than one spacing between
// neighbours) and where one step rises or falls by more than max_jump (a pole
// between two samples: the line would cross the whole view there).
std::vector<QList<QPointF>> Exact_Pieces(const std::vector<Plot_Point>& points, double spacing,
                                         double max_jump);

// log10 |v| rounded to double, taken in extended precision; NaN for 0 and
// for what is not finite.
double Log_Modulus(long double v);

// The number of threads the error of a long table is computed on.
int Lab_Threads();
