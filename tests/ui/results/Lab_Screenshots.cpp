// Pictures of the plot lab to look at by eye: the default problem's plot with
// its exact solution and each choice of the lower pane, the direction field
// with two integral curves (and three at eps = 0.01), an automatic run whose
// step changes, a zoom, and the problems that strain it (a pole of Y, a Y
// that misses the start), errors far below the double range, the readout at
// a tiny span.
// Usage: lab_screenshots [folder] [ru|en]   (best under an X server with a
// window manager: each picture is then also taken of the whole screen,
// *_screen.png)

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "../support/Modal_Watch.h"
#include "Problem_Setup.h"
#include "problem/Exact_Solution.h"
#include "runs/Run_Points_Keeper.h"
#include "runs/Runs.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Plot_Window.h"
#include "ui/charts/Runs_Chart_Window.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/toolkit/Language.h"

namespace {

QString folder;

void Settle(int ms = 300) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents();
}

void Save(QWidget* window, const QString& name) {
    Settle();
    const QString path = QDir(folder).filePath(name + ".png");
    window->grab().save(path);
    std::printf("%s\n", qPrintable(path));
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        const QString screen = QDir(folder).filePath(name + "_screen.png");
        QGuiApplication::primaryScreen()->grabWindow(0).save(screen);
    }
}

const char* const Default_Exact = "2/3*x - 2/9 + 11/9*exp(-3*x)";

void Default_Problem(int order, bool const_step, double step) {
    Set_Problem({.Func = "2 * x - 3 * y",
                 .Xn = 2,
                 .Precision = 1e-6,
                 .Step = step,
                 .Yn = 1.11414069710481,
                 .Digits = 8,
                 .Order = order,
                 .Const_Step = const_step});
}

// A click of the upper pane with Ctrl at a point of the data.
void Ctrl_Click(Lab_Chart* lab, QPointF data) {
    QTest::mouseClick(lab->Upper_View()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      lab->Position_Of(Lab_Chart::Upper_Pane, data));
}

struct Shown {
    Result_Table table;
    std::unique_ptr<Plot_Window> plot;
};

std::unique_ptr<Shown> Show_Plot(void (*run)(Result_Table&, Progress_Sink*)) {
    auto shown = std::make_unique<Shown>();
    run(shown->table, nullptr);
    shown->plot =
        std::make_unique<Plot_Window>(shown->table, Problem_Settings.Xn, Problem_Settings.Yn,
                                      QString::fromStdString(shown->table.Title));
    shown->plot->show();
    Settle();
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    const std::optional<Language> language =
        argc > 2 ? Language_Of_Code(QString::fromLocal8Bit(argv[2])) : Language::Russian;
    if (!language || !Set_Language(*language)) {
        std::fprintf(stderr, "no such language: %s\n", argc > 2 ? argv[2] : "");
        return 1;
    }
    Set_Decimal_Separator(',');

    // The default problem, Runge-Kutta order 2 with h = 0.1 so that the error shows.
    Default_Problem(2, true, 0.1);
    Exact_Solution = Default_Exact;
    {
        auto shown = Show_Plot(Run_RK);
        Lab_Chart* lab = shown->plot->Lab();
        QTest::mouseMove(lab->Lower_View()->viewport(),
                         lab->Position_Of(Lab_Chart::Lower_Pane_Index, QPointF(0.7, -0.006)));
        Save(shown->plot.get(), "lab_error");
        lab->Set_Pane(Lower_Pane::Error_Log);
        Save(shown->plot.get(), "lab_error_log");
        lab->Set_Pane(Lower_Pane::Step);
        Save(shown->plot.get(), "lab_step_constant");
        lab->Set_Pane(Lower_Pane::Error);
        lab->Field_Check()->setChecked(true);
        Ctrl_Click(lab, QPointF(0.5, 1.0));
        Ctrl_Click(lab, QPointF(1.0, 0.45));
        QTest::mouseMove(lab->Upper_View()->viewport(),
                         lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(1.0, 0.6)));
        Save(shown->plot.get(), "lab_field_and_curves");
        // A rubber band over the start of the run.
        QWidget* viewport = lab->Upper_View()->viewport();
        const QPoint from = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(0.05, 1.0));
        const QPoint to = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(0.5, 0.3));
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        Save(shown->plot.get(), "lab_zoomed");
        // A span of 5E-11: the readout has the digits that tell a pixel from the next.
        lab->Set_View({1.3, 1.3 + 5e-11, 0.6, 0.6 + 5e-11});
        lab->Set_Pane(Lower_Pane::Step);
        QTest::mouseMove(viewport, viewport->rect().center());
        Save(shown->plot.get(), "lab_readout_tiny_span");
    }
    // Errors of 1E-4000, far below the double range, on the logarithmic scale.
    Set_Problem({.Func = "0", .Y0 = 0, .Xn = 1, .Step = 0.1, .Yn = No_Exact_Value});
    Exact_Solution = "1E-4000*x";
    {
        auto shown = Show_Plot(Run_RK);
        Lab_Chart* lab = shown->plot->Lab();
        lab->Set_Pane(Lower_Pane::Error_Log);
        QTest::mouseMove(lab->Lower_View()->viewport(),
                         lab->Lower_View()->viewport()->rect().center());
        Save(shown->plot.get(), "lab_error_log_below_double");
    }
    // At eps = 0.01 the curves' steps are long: between its points each is
    // drawn by its cubic, as smooth as the exact curve.
    Default_Problem(2, true, 0.1);
    Problem_Settings.Precision = 0.01;
    {
        auto shown = Show_Plot(Run_RK);
        Lab_Chart* lab = shown->plot->Lab();
        lab->Field_Check()->setChecked(true);
        Ctrl_Click(lab, QPointF(0.5, 1.0));
        Ctrl_Click(lab, QPointF(1.0, 0.45));
        Ctrl_Click(lab, QPointF(1.5, 0.6));
        Save(shown->plot.get(), "lab_curves_eps_0_01");
    }
    // An automatic order-3 run: the step shrinks from the dialog's 0.1 and stays.
    Default_Problem(3, false, 0.1);
    {
        auto shown = Show_Plot(Run_RK);
        shown->plot->Lab()->Set_Pane(Lower_Pane::Step);
        Save(shown->plot.get(), "lab_step_automatic_default");
    }
    // y' = 1/(1.1 - x) to 1: the step halves again and again toward the pole at 1.1.
    Set_Problem({.Func = "1/(1,1 - x)",
                 .Xn = 1,
                 .Precision = 1e-6,
                 .Step = 0.1,
                 .Yn = No_Exact_Value,
                 .Digits = 8,
                 .Order = 2,
                 .Const_Step = false});
    Exact_Solution = "1 + ln(1,1/(1,1 - x))";
    {
        auto shown = Show_Plot(Run_RK);
        shown->plot->Lab()->Set_Pane(Lower_Pane::Step);
        Save(shown->plot.get(), "lab_step_automatic_pole");
        shown->plot->Lab()->Set_Pane(Lower_Pane::Error_Log);
        Save(shown->plot.get(), "lab_step_automatic_pole_error");
    }
    // A typing error in Y (the term -2/9 forgotten): it misses the starting point.
    Default_Problem(2, true, 0.1);
    Exact_Solution = "2/3*x + 11/9*exp(-3*x)";
    {
        auto shown = Show_Plot(Run_RK);
        Save(shown->plot.get(), "lab_misses_start");
    }
    // y' = -y^2 from (0, 1) to 3: Y = 1/(x + 1) given as 1/(x - 1), a pole
    // inside the view; and a field where f fails (the square root of a negative y).
    Set_Problem(
        {.Func = "-y^2", .Xn = 3, .Precision = 1e-6, .Step = 0.05, .Yn = 0.25, .Digits = 8});
    Exact_Solution = "1/(x - 1)";
    {
        auto shown = Show_Plot(Run_RK);
        shown->plot->Lab()->Field_Check()->setChecked(true);
        Save(shown->plot.get(), "lab_pole");
    }
    Set_Problem({.Func = "sqrt(y)",
                 .Y0 = 1,
                 .Xn = 2,
                 .Precision = 1e-6,
                 .Step = 0.05,
                 .Yn = No_Exact_Value});
    Exact_Solution = "(x/2 + 1)^2";
    {
        auto shown = Show_Plot(Run_RK);
        Lab_Chart* lab = shown->plot->Lab();
        lab->Field_Check()->setChecked(true);
        lab->Set_View({-1, 2, -1, 4});
        Ctrl_Click(lab, QPointF(-0.5, 2));
        Save(shown->plot.get(), "lab_field_fails");
    }
    // The comparison with its new button, and the chart of its fourteen runs.
    Default_Problem(2, true, 0.001);
    Exact_Solution = Default_Exact;
    Benchmark_Form = Create_Form<TBenchmark_Form>();
    {
        Modal_Watch driver([&](QWidget* window) {
            if (window != Benchmark_Form) return true;
            Save(window, "comparison");
            Modal_Watch charts([&](QWidget* chart) {
                auto* runs = static_cast<Runs_Chart_Window*>(chart);
                runs->resize(1100, 760);
                Save(chart, "comparison_charts_error");
                runs->Lab()->Set_Pane(Lower_Pane::Error_Log);
                Save(chart, "comparison_charts_error_log");
                runs->Lab()->Set_Pane(Lower_Pane::Step);
                Save(chart, "comparison_charts_step");
                // A zoom near the start, two runs hidden by their legend entries.
                runs->Lab()->Set_Pane(Lower_Pane::Error);
                runs->Lab()->Set_View({0, 0.25, 0.45, 1});
                runs->Toggle_Line(12);
                runs->Toggle_Line(13);
                Save(chart, "comparison_charts_zoomed");
                return true;
            });
            Benchmark_Form->Charts_Button->click();
            return true;
        });
        Benchmark_Form->ShowModal();
    }
    // At eps = 1e-9, without Y(x).
    Default_Problem(2, true, 0.001);
    Problem_Settings.Precision = 1e-9;
    Exact_Solution.clear();
    {
        Result_Table table_2, table_3;
        Benchmark_Results results{};
        Run_Points_Keeper keeper(0, 2);
        Run_Benchmark(table_2, table_3, nullptr, &results, &keeper);
        Runs_Chart_Window chart(results, keeper, 2, Problem_Settings.Yn, Current_Lab_Problem());
        chart.resize(1100, 760);
        chart.show();
        Save(&chart, "comparison_charts_1e-9_step");
    }
    return 0;
}
