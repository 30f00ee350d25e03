// The plot lab on the screen (offscreen): the plot of the longest run a table
// may hold opened with both panes and drawn, the chart of the fourteen runs
// of a comparison at eps = 1e-9 opened and drawn, and a change of the view
// with the direction field on, redrawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QPixmap>
#include <cmath>
#include <memory>

#include "Bench_Formulas.h"
#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "runs/Result_Table.h"
#include "runs/Run_Points_Keeper.h"
#include "runs/Runs.h"
#include "ui/charts/Field_Item.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Plot_Window.h"
#include "ui/charts/Runs_Chart_Window.h"

namespace {

constexpr const char* Default_Exact = "2/3*x - 2/9 + 11/9*exp(-3*x)";
constexpr int Long_Rows = static_cast<int>(Max_Run_Rows);

// The widgets need an application; the benchmarks draw offscreen.
void Ensure_Application() {
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ode_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

void Set_Default_Problem(double eps) {
    TProblem_Settings& s = Problem_Settings;
    s.Func = bench::Default_Func;
    s.X0 = bench::Default_X0;
    s.Y0 = bench::Default_Y0;
    s.Xn = bench::Default_Xn;
    s.Precision = eps;
    s.Digits = 8;
    s.Yn = bench::Default_Yn;
}

Lab_Problem Problem_With(const char* exact) {
    Lab_Problem p = Current_Lab_Problem();
    p.Exact = exact;
    return p;
}

// A table shaped as the order-2 Runge-Kutta run of the default problem with
// h = 2 / 4,000,000 leaves it: the exact solution and its slopes.
const Result_Table& Long_Table() {
    static const Result_Table table = [] {
        Result_Table t;
        t.Title = "Метод Рунге-Кутта 2 порядка";
        t.Set_Format(Table_Kind::RK, 8, true);
        t.Set_Col_Count(5);
        t.Set_Row_Count(Long_Rows + 1);
        const long double h = 2.0L / (Long_Rows - 1);
        for (int r = 1; r <= Long_Rows; ++r) {
            const long double x = (r - 1) * h;
            const long double y = 2 * x / 3 - 2.0L / 9 + 11.0L / 9 * expl(-3 * x) + 1e-13L * x;
            t.Set_Index(r);
            t.Set_Number(1, r, Extended(x));
            t.Set_Number(2, r, Extended(y));
            t.Set_Number(3, r, Extended(2 * x - 3 * y));
            t.Set_Number(4, r, Extended(2 * (x + h) - 3 * y));
        }
        t.Add_Summary("Yn - Y = ", Extended(-3.5e-13L));
        return t;
    }();
    return table;
}

// Opening the plot of the 4,000,000-row run and drawing it: the rows read and
// the error y - Y(x) evaluated at each, both panes filled and painted.
void Plot_Open(benchmark::State& state, const char* exact) {
    Ensure_Application();
    Set_Decimal_Separator(',');
    Set_Default_Problem(1e-6);
    const Result_Table& table = Long_Table();
    int upper = 0, lower = 0;
    for (auto _ : state) {
        Plot_Window plot(table, 2, bench::Default_Yn, QStringLiteral("bench"), Problem_With(exact));
        plot.resize(900, 700);
        const QPixmap drawn = plot.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        upper = static_cast<int>(plot.Lab()->Run_Series(0)->count());
        lower = static_cast<int>(plot.Lab()->Lower_Series(0)->count());
    }
    state.counters["rows"] = Long_Rows;
    state.counters["upper_points"] = upper;
    state.counters["lower_points"] = lower;
    state.counters["threads"] = Lab_Threads();
    Set_Decimal_Separator('.');
}

void BM_Plot_Open_4M_Error(benchmark::State& state) { Plot_Open(state, Default_Exact); }
BENCHMARK(BM_Plot_Open_4M_Error)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Plot_Open_4M_Step(benchmark::State& state) { Plot_Open(state, ""); }
BENCHMARK(BM_Plot_Open_4M_Step)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chart of the comparison at eps = 1e-9 with Y(x) known: the fourteen
// lines from the kept points, the error at each kept point, drawn.
void BM_Runs_Chart_Open_1e9(benchmark::State& state) {
    Ensure_Application();
    Set_Decimal_Separator(',');
    Set_Default_Problem(1e-9);
    static Benchmark_Results results{};
    static std::unique_ptr<Run_Points_Keeper> keeper = [] {
        auto k = std::make_unique<Run_Points_Keeper>(bench::Default_X0, bench::Default_Xn);
        Result_Table table_2, table_3;
        Run_Benchmark(table_2, table_3, nullptr, &results, k.get());
        return k;
    }();
    long long heard = 0;
    for (int i = 0; i < Run_Points_Keeper::Run_Count; ++i) heard += keeper->Run(i).Heard;
    int lines = 0;
    for (auto _ : state) {
        Runs_Chart_Window chart(results, *keeper, bench::Default_Xn, bench::Default_Yn,
                                Problem_With(Default_Exact));
        chart.resize(1100, 760);
        const QPixmap drawn = chart.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        lines = chart.Lab()->Run_Count();
    }
    state.counters["lines"] = lines;
    state.counters["points_made"] = static_cast<double>(heard);
    Set_Decimal_Separator('.');
}
BENCHMARK(BM_Runs_Chart_Open_1e9)->Unit(benchmark::kMillisecond)->UseRealTime();

// A change of the view with the direction field on, as a wheel step makes
// it, and the upper pane drawn again: for the default problem's run of 2,001
// rows and for the 4,000,000-row one (whose lines are reduced anew).
void Field_Redraw(benchmark::State& state, const Result_Table& table) {
    Ensure_Application();
    Set_Decimal_Separator(',');
    Set_Default_Problem(1e-6);
    Plot_Window plot(table, 2, bench::Default_Yn, QStringLiteral("bench"),
                     Problem_With(Default_Exact));
    plot.resize(900, 700);
    plot.Lab()->Field_Check()->setChecked(true);
    (void)plot.grab();
    Lab_Chart* lab = plot.Lab();
    const QPoint centre = lab->Upper_View()->viewport()->rect().center();
    bool in = true;
    for (auto _ : state) {
        lab->Zoom_At(Lab_Chart::Upper_Pane, centre, in ? 0.8 : 1.25);
        in = !in;
        const QPixmap drawn = lab->Upper_View()->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
    state.counters["segments"] = static_cast<double>(lab->Field()->Field().Segments.size());
    Set_Decimal_Separator('.');
}

void BM_Field_Redraw_Default(benchmark::State& state) {
    static const Result_Table table = [] {
        Set_Default_Problem(1e-6);
        Problem_Settings.Step = 0.001;
        Problem_Settings.Order = 2;
        Problem_Settings.Const_Step = true;
        Result_Table t;
        Run_RK(t);
        return t;
    }();
    Field_Redraw(state, table);
}
BENCHMARK(BM_Field_Redraw_Default)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Field_Redraw_4M(benchmark::State& state) { Field_Redraw(state, Long_Table()); }
BENCHMARK(BM_Field_Redraw_4M)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
