#pragma once

// The plot of a run: y(x) through the points of the result table, as a line
// (with markers while there are few points), and the exact value at the end
// point when the run had one; around it the plot lab (Lab_Chart): the exact
// curve Y(x), the lower pane of the error or the step, the direction field,
// integral curves and the zoom. The chart takes only values that are finite
// as doubles; the status line says how many points it had to leave out.

#include <QLocale>
#include <QPointF>
#include <QString>
#include <vector>

#include "ui/charts/Chart_Axes.h"
#include "ui/charts/Chart_Window.h"
#include "ui/charts/Lab_Chart.h"

class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class Result_Table;

// The points (x, y) of the table's data rows in the order of the rows; rows
// without both numbers (the summary row, cells a failure left empty) are
// skipped. Rows whose x or y is beyond the double range are left out too, and
// counted in *left_out when it is given.
std::vector<QPointF> Run_Points(const Result_Table& table, int* left_out = nullptr);

// How many pixel columns a plot may have at most on this display.
int Plot_Columns();

// A series with fewer points than this shows its markers; a longer one shows
// the line alone.
inline constexpr int Plot_Marker_Limit = 200;

class Plot_Window : public Chart_Window {
    Q_OBJECT
public:
    // The marker of the exact value goes to (xn, yn) when the table's run had
    // one. The window's title is "График — " and the result window's title.
    // The lab takes f, Y(x), the starting point and eps from problem (by
    // default the problem as the main window and the dialog of Y(x) left it).
    Plot_Window(const Result_Table& table, double xn, double yn, const QString& title,
                QWidget* parent = nullptr);
    Plot_Window(const Result_Table& table, double xn, double yn, const QString& title,
                const Lab_Problem& problem, QWidget* parent = nullptr);

    Lab_Chart* Lab() const { return lab_; }
    QChart* Chart() const;  // the upper pane
    QLineSeries* Solution() const { return lab_->Run_Series(0); }
    QScatterSeries* Exact_Value() const { return exact_; }  // null without one
    QValueAxis* X_Axis() const { return lab_->X_Axis(); }
    QValueAxis* Y_Axis() const { return lab_->Y_Axis(); }
    int Run_Point_Count() const { return run_points_; }
    int Left_Out_Count() const { return left_out_; }  // points not finite as doubles
    // The status line besides the coordinates: "" when there is nothing to say.
    QString Note() const { return lab_->Note(); }

private:
    Lab_Chart* lab_ = nullptr;
    QScatterSeries* exact_ = nullptr;
    int run_points_ = 0;
    int left_out_ = 0;
};
