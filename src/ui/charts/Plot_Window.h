#pragma once

// The plot of a run: y(x) through the points of the result table, as a line
// with markers, and the exact value at the end point when the run had one.

#include <QDialog>
#include <QLocale>
#include <QPointF>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class Result_Table;

// The points (x, y) of the table's data rows in the order of the rows; rows
// without both numbers (the summary row, cells a failure left empty) are skipped.
std::vector<QPointF> Run_Points(const Result_Table& table);

// The locale the charts write numbers in: the user's own when it has the
// program's decimal separator, else one that has it; never a group separator.
QLocale Chart_Locale(char separator);

// How many pixel columns a plot may have at most on this display.
int Plot_Columns();

class Plot_Window : public QDialog {
    Q_OBJECT
public:
    // The marker of the exact value goes to (xn, yn) when the table's run had one.
    Plot_Window(const Result_Table& table, double xn, double yn, QWidget* parent = nullptr);

    QChart* Chart() const { return chart_; }
    QLineSeries* Solution() const { return solution_; }
    QScatterSeries* Exact_Value() const { return exact_; }  // null without one
    int Run_Point_Count() const { return run_points_; }

private:
    QChart* chart_;
    QLineSeries* solution_;
    QScatterSeries* exact_ = nullptr;
    int run_points_ = 0;
};
