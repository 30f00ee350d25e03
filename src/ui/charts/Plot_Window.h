#pragma once

// The plot of a run: y(x) through the points of the result table, as a line
// (with markers while there are few points), and the exact value at the end
// point when the run had one. The chart takes only values that are finite as
// doubles; a line under the chart says how many points it had to leave out.

#include <QDialog>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <vector>

#include "ui/charts/Chart_Axes.h"

class QChart;
class QLabel;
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

class Plot_Window : public QDialog {
    Q_OBJECT
public:
    // The marker of the exact value goes to (xn, yn) when the table's run had
    // one. The window's title is "График — " and the result window's title.
    Plot_Window(const Result_Table& table, double xn, double yn, const QString& title,
                QWidget* parent = nullptr);

    QChart* Chart() const { return chart_; }
    QLineSeries* Solution() const { return solution_; }
    QScatterSeries* Exact_Value() const { return exact_; }  // null without one
    QValueAxis* X_Axis() const { return x_axis_; }
    QValueAxis* Y_Axis() const { return y_axis_; }
    int Run_Point_Count() const { return run_points_; }
    int Left_Out_Count() const { return left_out_; }  // points not finite as doubles
    // The line under the chart: "" when there is nothing to say.
    QString Note() const;

private:
    QChart* chart_;
    QLineSeries* solution_;
    QScatterSeries* exact_ = nullptr;
    QValueAxis* x_axis_ = nullptr;
    QValueAxis* y_axis_ = nullptr;
    QLabel* note_ = nullptr;
    int run_points_ = 0;
    int left_out_ = 0;
};
