// Shows one chart window for a problem that strains it, on the real display,
// to look at, hover and take screenshots of (under Xvfb with a window manager,
// say). A tool, not a test. Usage: chart_preview <case>, the cases below.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Plot_Window.h"

namespace {

struct Case {
    const char* Name;
    bool Diagram;
    Problem Settings;
};

const Case Cases[] = {
    // Values that grow past 1E80 before the run fails.
    {"square", false, {.Func = "y^2", .Xn = 2, .Step = 0.01, .Yn = 5}},
    // A run and its exact value that span more than the largest double.
    {"huge_plot", false, {.Func = "0", .Y0 = -1.7e308, .Xn = 1, .Step = 0.1, .Yn = 1.7e308}},
    // Values within 1E-16 of each other: too close for an axis of their own.
    {"tiny_plot", false, {.Func = "0", .Y0 = 1e-15, .Xn = 1, .Step = 0.1, .Yn = No_Exact_Value}},
    // Errors of about 3.4E308: infinite as doubles.
    {"huge", true, {.Func = "0", .Y0 = -1.7e308, .Xn = 1, .Precision = 0.001, .Yn = 1.7e308}},
    // Every error 0.
    {"zero", true, {.Func = "0", .Y0 = 1, .Xn = 1, .Precision = 0.001, .Yn = 1}},
    // Every error 1E-320, subnormal as a double.
    {"tiny", true, {.Func = "0", .Y0 = 0, .Xn = 1, .Precision = 0.001, .Yn = 1e-320}},
    // The main window's default problem.
    {"default",
     true,
     {.Func = "2 * x - 3 * y", .Xn = 2, .Precision = 1e-6, .Yn = 1.11414069710481, .Digits = 8}},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const Case* chosen = nullptr;
    for (const Case& c : Cases)
        if (argc > 1 && std::strcmp(argv[1], c.Name) == 0) chosen = &c;
    if (chosen == nullptr) {
        std::fprintf(stderr, "usage: chart_preview <case>; cases:");
        for (const Case& c : Cases) std::fprintf(stderr, " %s", c.Name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    Set_Problem(chosen->Settings);
    if (chosen->Diagram) {
        Result_Table table_2, table_3;
        Benchmark_Results results{};
        try {
            Run_Benchmark(table_2, table_3, nullptr, &results);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the comparison failed: %s\n", error.what());
        }
        Diagram_Window diagram(results);
        diagram.show();
        return app.exec();
    }
    Result_Table table;
    try {
        Run_RK(table);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the run failed: %s\n", error.what());
    }
    Plot_Window plot(table, chosen->Settings.Xn, chosen->Settings.Yn,
                     QString::fromStdString(table.Title));
    plot.show();
    return app.exec();
}
