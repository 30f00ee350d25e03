#pragma once

// The work-precision diagram of a comparison: for each finished run, its error
// |Yn - y| against the number of routine calls it made, on log-log axes, the
// order-2 runs and the order-3 runs as two series.

#include <QDialog>
#include <QString>
#include <vector>

#include "runs/Runs.h"

class QChart;
class QScatterSeries;

struct Diagram_Point {
    int Order = 2;
    double Calls = 0;
    double Error = 0;         // where it is drawn: |Yn - y|, or for an error of
    bool Zero_Error = false;  // zero the smallest positive error of the diagram
    QString Tip;              // method and mode, with the numbers
};

// The finished runs of a showing, in the order of the runs.
std::vector<Diagram_Point> Diagram_Points(const Benchmark_Results& results);

class Diagram_Window : public QDialog {
    Q_OBJECT
public:
    explicit Diagram_Window(const Benchmark_Results& results, QWidget* parent = nullptr);

    QChart* Chart() const { return chart_; }
    QScatterSeries* Series(int order) const { return order == 2 ? order_2_ : order_3_; }
    const std::vector<Diagram_Point>& Points() const { return points_; }
    // The tool tip of a series' point (as the series holds them), "" when none.
    QString Tip(int order, int index) const;

private:
    void Show_Tip(int order, const QPointF& point, bool entered);

    std::vector<Diagram_Point> points_;
    QChart* chart_;
    QScatterSeries* order_2_;
    QScatterSeries* order_3_;
};
