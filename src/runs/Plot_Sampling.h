#pragma once

// What the plots draw besides the rows of a run, as plain data: the exact
// curve Y(x) and the direction field of f. Nothing here changes a number of
// any run; points that cannot be drawn are left out and counted.

#include <optional>
#include <string>
#include <vector>

struct Plot_Point {
    double X = 0;
    double Y = 0;
};

// The exact curve at n points spread evenly over the range from a to b
// (either may be the larger; the points come in increasing x, the first and
// the last on the ends of the range). A range of zero width, or n = 1, gives
// the one point a. n is clamped into 1 .. Max_Curve_Points.
inline constexpr int Max_Curve_Points = 1 << 20;

struct Exact_Curve {
    std::vector<Plot_Point> Points;       // Y rounded to double at each kept x
    int Failures = 0;                     // points where Y failed: a gap
    std::optional<double> First_Failure;  // the x (least) where Y first failed
    std::string Failure_Message;          // the evaluator's message there
    int Out_Of_Range = 0;                 // points whose Y lies beyond the double range
};

Exact_Curve Sample_Exact_Curve(const std::string& exact_text, double a, double b, int n);

// Short segments of slope f(x, y) at the centres of a grid of columns x rows
// cells over the rectangle [x_min, x_max] x [y_min, y_max], f by Func_Value.
// A point where f fails, or where its value is no finite double, gets no
// segment. A rectangle of zero or negative width or height, or with bounds
// that are no finite numbers, gets none at all.
inline constexpr int Field_Columns = 25;
inline constexpr int Field_Rows = 20;

struct Field_Segment {
    double X = 0;
    double Y = 0;
    double Slope = 0;  // f(X, Y) rounded to double
};

struct Direction_Field {
    std::vector<Field_Segment> Segments;  // row by row from y_min, each from x_min
    int Failures = 0;                     // grid points without a segment
};

Direction_Field Sample_Direction_Field(const std::string& F, double x_min, double x_max,
                                       double y_min, double y_max, int columns = Field_Columns,
                                       int rows = Field_Rows);
