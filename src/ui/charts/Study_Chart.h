#pragma once

// The chart of a convergence-order study: |Yn − y(Xn)| against h on log-log
// axes, the runs' points joined by a thin line, and two dashed reference
// lines of slopes 2 and 3 through the first point drawn, so that the student
// sees which slope the method follows. Points in rounding are grey. A run
// whose error is 0, or too small or too large for a normal double, has no
// place on a logarithmic axis: it is left out and counted in the note.

#include <QString>
#include <vector>

#include "runs/Convergence_Study.h"
#include "ui/charts/Chart_Axes.h"

class QChart;

struct Study_Point {
    double H = 0;
    double Error = 0;  // |Yn − y(Xn)|, a normal double
    bool Rounding = false;
};

// A reference line: error = Error_At_First * (h / H_First)^Slope from H_From
// to H_To (H_From <= H_To = H_First); where the line would fall below the
// smallest normal double it ends there.
struct Study_Slope {
    int Slope = 2;
    double H_From = 0, H_To = 0;
    double Error_From = 0, Error_To = 0;
};

struct Study_Chart_Content {
    std::vector<Study_Point> Points;  // the runs drawn, in row order
    std::vector<Study_Slope> Slopes;  // slopes 2 and 3, when there is a first point and a span of h
    int Left_Out = 0;                 // runs done with an error that cannot be drawn
    bool Without_Errors = false;      // the study had no Yn: there is no error to draw at all
    Log_Axis_Range H_Axis;
    Log_Axis_Range Error_Axis;
};

Study_Chart_Content Study_Chart_Contents(const Study_Result& result);

// The line under the chart: "" when there is nothing to say.
QString Study_Chart_Note(const Study_Chart_Content& content);

// A new chart of the content; the caller owns it.
QChart* Make_Study_Chart(const Study_Chart_Content& content);

// The names of the chart's series, for the legend and for finding them; the
// chart shows them in the windows' language.
inline constexpr const char* Series_Runs = QT_TRANSLATE_NOOP("Study_Chart", "прогоны");
inline constexpr const char* Series_Rounding = QT_TRANSLATE_NOOP("Study_Chart", "≈ округление");
inline constexpr const char* Series_Slope_2 = QT_TRANSLATE_NOOP("Study_Chart", "наклон 2");
inline constexpr const char* Series_Slope_3 = QT_TRANSLATE_NOOP("Study_Chart", "наклон 3");
