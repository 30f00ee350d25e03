// Writes a picture of each result window, the comparison window, a plot and
// the work-precision diagram for the main window's default problem, to look
// at by eye. Usage: result_screenshots [folder]   (QT_QPA_PLATFORM=offscreen)

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>
#include <functional>

#include "Modal_Driver.h"
#include "Problem_Setup.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Plot_Window.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"

namespace {

QString folder;

void Save(QWidget* window, const QString& name) {
    const QString path = QDir(folder).filePath(name + ".png");
    window->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// The default problem, with the choices a parameter dialog would store.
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

// Shows a result window: its top, its end, and the plot of its run.
void Shoot_Result_Window(TForm& form, Result_Window& parts, const QString& name) {
    Modal_Driver driver([&](QWidget* window) {
        if (window != &form) return true;
        QApplication::processEvents();
        Save(window, name + "_top");
        Grid_View* grid = parts.Work_Table;
        grid->setFocus();
        const int rows = grid->model()->rowCount();
        grid->scrollToBottom();
        grid->setCurrentIndex(grid->model()->index(rows - 3, 2));
        grid->selectionModel()->select(
            QItemSelection(grid->model()->index(rows - 6, 1), grid->model()->index(rows - 4, 2)),
            QItemSelectionModel::ClearAndSelect);
        QApplication::processEvents();
        Save(window, name + "_end");
        Modal_Driver plot_driver([&](QWidget* plot) {
            QApplication::processEvents();
            Save(plot, name + "_plot");
            return true;
        });
        parts.Plot_Button->click();
        return true;
    });
    form.ShowModal();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    Set_Decimal_Separator(',');

    RK_Form = Create_Form<TRK_Form>();
    Adams_Form = Create_Form<TAdams_Form>();
    Adams_PK_Form = Create_Form<TAdams_PK_Form>();
    Eiler_Form = Create_Form<TEiler_Form>();
    Benchmark_Form = Create_Form<TBenchmark_Form>();

    // Steps as the dialogs give them for eps = 1e-6: sqrt(eps) for order 2.
    Default_Problem(2, true, 0.001);
    Shoot_Result_Window(*RK_Form, RK_Form->Window(), "RK_order2_constant");
    Default_Problem(3, false, 0.1);
    Shoot_Result_Window(*RK_Form, RK_Form->Window(), "RK_order3_automatic");
    Default_Problem(2, true, 0.001);
    Shoot_Result_Window(*Adams_Form, Adams_Form->Window(), "Adams_order2_constant");
    Default_Problem(2, true, 0.001);
    Shoot_Result_Window(*Adams_PK_Form, Adams_PK_Form->Window(), "Adams_PK_order2_constant");
    Default_Problem(2, true, 0.001);
    Shoot_Result_Window(*Eiler_Form, Eiler_Form->Window(), "Eiler_order2");
    Default_Problem(2, true, 0.001);
    Problem_Settings.Yn = No_Exact_Value;
    Shoot_Result_Window(*Eiler_Form, Eiler_Form->Window(), "Eiler_no_exact_value");

    Default_Problem(2, true, 0.001);
    Modal_Driver driver([&](QWidget* window) {
        if (window != Benchmark_Form) return true;
        QApplication::processEvents();
        Save(window, "Benchmark");
        Modal_Driver diagram_driver([&](QWidget* diagram) {
            QApplication::processEvents();
            Save(diagram, "Benchmark_diagram");
            return true;
        });
        Benchmark_Form->Diagram_Button->click();
        return true;
    });
    Benchmark_Form->ShowModal();

    // The progress window of a long run, before it is cancelled.
    Set_Problem({.Func = "2 * x - 3 * y",
                 .Xn = 2,
                 .Precision = 1e-12,
                 .Step = 1e-6,
                 .Yn = 1.11414069710481,
                 .Digits = 14});
    Modal_Driver progress_driver([&](QWidget* window) {
        if (window->objectName() != "Progress_Window") return true;
        QApplication::processEvents();
        Save(window, "Progress");
        window->findChild<QPushButton*>("Cancel_Button")->click();
        return false;
    });
    RK_Form->ShowModal();
    return 0;
}
