#pragma once

// The chart of a comparison («Графики»): y(x) of every run its last showing
// finished, one line each (order 2 solid, order 3 dashed, a colour per row of
// the grids), with the exact curve and the exact value at Xn when they are
// known, and under it the same lower pane as the plot of a run: the error
// Y(x) - y or the step h(x). Clicking a run's entry in the legend hides or
// shows its line in both panes. The lines are drawn through the points the
// comparison kept (Run_Points_Keeper); the error is taken at those points.

#include <QString>
#include <vector>

#include "runs/Run_Benchmark.h"
#include "runs/Run_Points_Keeper.h"
#include "ui/charts/Chart_Window.h"
#include "ui/charts/Lab_Chart.h"

class Runs_Chart_Window : public Chart_Window {
    Q_OBJECT
public:
    // yn: the exact value at Xn, NaN when none is known.
    Runs_Chart_Window(const Benchmark_Results& results, const Run_Points_Keeper& points, double xn,
                      double yn, const Lab_Problem& problem, QWidget* parent = nullptr);

    Lab_Chart* Lab() const { return lab_; }
    // The index in Benchmark_Results of the lab's line `line`.
    int Run_Of(int line) const { return runs_[static_cast<std::size_t>(line)]; }
    // What a click on the line's legend entry does.
    void Toggle_Line(int line);
    QString Note() const { return lab_->Note(); }

private:
    Lab_Chart* lab_ = nullptr;
    std::vector<int> runs_;
};

// The name of a comparison run in the legend: method, mode and order, short.
QString Run_Line_Name(int grid_row, int order);
