#pragma once

// The work-precision diagram of a comparison: for each run of the showing, its
// error |Yn - y| against the number of routine calls it made, on log-log axes.
// A marker's shape tells the method, its colour the order; a hollow marker is a
// run whose error is 0 or too small for a normal double, drawn on the floor of
// the error axis. The legend says so, and a tool tip names every run under the
// mouse. Runs whose error is beyond the double range are left out and counted
// in a line under the chart; when no run of the showing finished, the chart
// says so in the middle of its plot area.

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "runs/Runs.h"
#include "ui/charts/Chart_Axes.h"
#include "ui/charts/Chart_Window.h"

class QChart;
class QChartView;
class QGraphicsTextItem;
class QLogValueAxis;
class QScatterSeries;

struct Diagram_Point {
    int Run = 0;            // its index in the showing's Benchmark_Results
    int Order = 2;          // 2 or 3
    int Method = 0;         // its index in the table of methods (Methods)
    double Calls = 0;       // routine calls (at least 1: a log axis has no 0)
    double Error = 0;       // where it is drawn: |Yn - y|, or the floor of the axis
    bool At_Floor = false;  // the error is 0, or its double is 0 or subnormal
    QString Label;          // method, mode and order
    QString Numbers;        // calls and error, on two lines
    QString Tip;            // Label and Numbers, on three lines
};

struct Diagram_Content {
    std::vector<Diagram_Point> Points;  // the finished runs that are drawn, in run order
    int Left_Out = 0;                   // finished runs whose error is infinite as a double
    Log_Axis_Range Calls_Axis;
    Log_Axis_Range Error_Axis;
    double Floor = 0;  // where errors at the floor are drawn: the lowest labelled power
    bool Any_At_Floor = false;
};

// What the diagram of a showing draws: its finished runs (Done), the others
// are not of this showing.
Diagram_Content Diagram_Contents(const Benchmark_Results& results);

class Diagram_Window : public Chart_Window {
    Q_OBJECT
public:
    explicit Diagram_Window(const Benchmark_Results& results, QWidget* parent = nullptr);

    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }
    QLogValueAxis* Calls_Axis() const { return calls_axis_; }
    QLogValueAxis* Error_Axis() const { return error_axis_; }
    const Diagram_Content& Content() const { return content_; }
    // The series of a drawn point (one per run), parallel to Content().Points.
    QScatterSeries* Series(int point) const { return run_series_[point]; }
    int Point_Count() const;  // points held by all series of the chart

    // Where the marker of a drawn point is, in the chart view's viewport.
    QPoint Marker_Position(int point) const;
    // The tool tip at a position of the viewport: the runs whose markers cover
    // it, those with the same numbers named one under the other above their
    // numbers; "" when none does. *area gets the markers' rectangle.
    QString Tip_At(QPoint position, QRect* area = nullptr) const;
    // The line under the chart: "" when there is nothing to say.
    QString Note() const;
    // The message over the plot area when no run of the showing finished; null
    // otherwise.
    const QGraphicsTextItem* Message() const { return message_; }

private:
    void Show_Message();

    Diagram_Content content_;
    QChart* chart_;
    QChartView* view_ = nullptr;
    QLogValueAxis* calls_axis_ = nullptr;
    QLogValueAxis* error_axis_ = nullptr;
    std::vector<QScatterSeries*> run_series_;
    QGraphicsTextItem* message_ = nullptr;
};
