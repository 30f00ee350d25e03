// Writes a picture of each result window, the comparison window, a plot and
// the work-precision diagram for the main window's default problem, to look
// at by eye, and the lab reports of a run (a short and a long table) and of
// the comparison as their buttons write them (the dialog of the student's name
// and group answered), and that dialog; then a result window at a fine
// precision, a selection across the coloured cells, cells edited by hand, two
// with exponents of four digits, a comparison after a failing showing, the
// diagram of one where every run failed, and one at many digits.
// Usage: result_screenshots [folder]   (QT_QPA_PLATFORM=offscreen, or under
// an X server, where the pictures of tool tips show the whole screen)

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <cstdio>
#include <functional>

#include "../support/Modal_Watch.h"
#include "../support/Progress_Seam.h"
#include "Problem_Setup.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Problem_Book.h"
#include "runs/Run_Guard.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Report_Author_Dialog.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Plot_Window.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/results/Study_Form.h"
#include "ui/results/Window_Files.h"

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

// The convergence-order window after «Посчитать» with these choices.
void Shoot_Study(int method, int order, const QString& h0, const QString& k, const QString& name,
                 bool yn_typed = true) {
    if (Study_Form == nullptr) Study_Form = Create_Form<TStudy_Form>();
    Study_Form->Set_Yn_Typed(yn_typed);
    Modal_Watch driver([&](QWidget* window) {
        if (window != Study_Form) return true;
        Study_Form->Method_Box->setCurrentIndex(method);
        Study_Form->Order_Box->setCurrentIndex(order == 3 ? 1 : 0);
        if (!h0.isEmpty()) Study_Form->H0_Edit->setText(h0);
        Study_Form->Halvings_Edit->setText(k);
        Study_Form->Work_Button->click();
        QApplication::processEvents();
        Save(window, name);
        return true;
    });
    Study_Form->ShowModal();
}

// Shows a result window: its top, its end, and the plot of its run.
void Shoot_Result_Window(TForm& form, Result_Window& parts, const QString& name) {
    Modal_Watch driver([&](QWidget* window) {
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
        Modal_Watch plot_driver([&](QWidget* plot) {
            QApplication::processEvents();
            Save(plot, name + "_plot");
            return true;
        });
        parts.Plot_Button->click();
        return true;
    });
    form.ShowModal();
}

// The whole screen with the tool tip of a grid's cell, where a screen exists.
void Save_Tool_Tip(Grid_View* grid, const QModelIndex& index, const QString& name) {
    const QPoint at = grid->visualRect(index).center();
    QCursor::setPos(grid->viewport()->mapToGlobal(at));  // where the user points
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &help);
    QElapsedTimer shown;  // until the X server has drawn it
    shown.start();
    while (shown.elapsed() < 300) QApplication::processEvents();
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    const QString path = QDir(folder).filePath(name + ".png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

// The comparison as it opens, for the problem as set; with a tool tip of one cell.
void Shoot_Benchmark(const QString& name, int tip_row = -1) {
    Modal_Watch driver([&](QWidget* window) {
        if (window != Benchmark_Form) return true;
        QApplication::processEvents();
        Save(window, name);
        if (tip_row >= 0)
            Save_Tool_Tip(Benchmark_Form->Table_2,
                          Benchmark_Form->Table_2->model()->index(tip_row, 2), name + "_tip");
        return true;
    });
    Benchmark_Form->ShowModal();
}

// The report its window's «Отчёт…» writes, into the folder under name.
void Write_Report(TForm& form, QPushButton* report, const QString& name) {
    Set_Save_Dialog([name](QWidget*, const QString&, const QString&, const QStringList&) {
        return Save_Choice{QDir(folder).filePath(name), QString()};
    });
    Set_Author_Dialog([](QWidget*, const Report_Author&) {
        return std::optional<Report_Author>(
            Report_Author{QStringLiteral("Иванова Мария"), QStringLiteral("ПМ-21")});
    });
    Modal_Watch driver([&](QWidget* window) {
        if (window != &form) return true;
        report->click();
        std::printf("%s\n", qPrintable(QDir(folder).filePath(name)));
        return true;
    });
    form.ShowModal();
    Set_Save_Dialog({});
    Set_Author_Dialog({});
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
    {
        Modal_Watch driver([&](QWidget* window) {
            if (window != Benchmark_Form) return true;
            QApplication::processEvents();
            Save(window, "Benchmark");
            Modal_Watch diagram_driver([&](QWidget* diagram) {
                QApplication::processEvents();
                Save(diagram, "Benchmark_diagram");
                return true;
            });
            Benchmark_Form->Diagram_Button->click();
            return true;
        });
        Benchmark_Form->ShowModal();
    }

    // The reports: a run with its exact solution known, and the comparison.
    Default_Problem(3, true, 0.1);
    Note_Yn_Typed(true);
    Exact_Solution = "2*x/3 - 2/9 + 11/9*exp(-3*x)";
    Write_Report(*RK_Form, RK_Form->Window().Report_Button, "report_run.pdf");
    // The dialog's step: a long table, cut, and the plot on the same page.
    Default_Problem(2, true, 0.001);
    Write_Report(*RK_Form, RK_Form->Window().Report_Button, "report_run_long.pdf");
    Exact_Solution.clear();
    Default_Problem(2, true, 0.001);
    Write_Report(*Benchmark_Form, Benchmark_Form->Report_Button, "report_comparison.pdf");
    {
        // The dialog each report asks first, with what the last one was made by.
        Report_Author_Dialog author(
            Report_Author{QStringLiteral("Иванова Мария"), QStringLiteral("ПМ-21")});
        author.show();
        QApplication::processEvents();
        Save(&author, "Report_author");
    }

    // A fine precision: twelve digits and exponents in the k columns.
    Set_Problem({.Func = "2 * x - 3 * y",
                 .Xn = 2,
                 .Precision = 1e-10,
                 .Step = 0.01,
                 .Yn = 1.11414069710481,
                 .Digits = 12,
                 .Order = 3});
    {
        Modal_Watch driver([&](QWidget* window) {
            if (window != RK_Form) return true;
            QApplication::processEvents();
            Save(window, "RK_precision_1E-10");
            Grid_View* grid = RK_Form->Window().Work_Table;
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            QApplication::processEvents();
            Save(window, "RK_precision_1E-10_right");
            // A selection across green, blue, orange and pink cells, the current one inside.
            grid->horizontalScrollBar()->setValue(0);
            grid->scrollToBottom();
            grid->setFocus();
            const QAbstractItemModel& model = *grid->model();
            const int rows = model.rowCount();
            grid->setCurrentIndex(model.index(rows - 4, 2));
            grid->selectionModel()->select(
                QItemSelection(model.index(rows - 5, 0), model.index(rows - 1, 4)),
                QItemSelectionModel::ClearAndSelect);
            QApplication::processEvents();
            Save(window, "RK_selection");
            // A column narrowed by hand: the cut cell's tool tip.
            grid->setColumnWidth(3, 50);
            QApplication::processEvents();
            Save(window, "RK_narrowed_column");
            Save_Tool_Tip(grid, model.index(rows - 6, 3), "RK_narrowed_column_tip");
            return true;
        });
        RK_Form->ShowModal();
    }

    // Cells typed over by hand: in italics (a number cell and an index cell),
    // with the tool tip «изменено вручную».
    Default_Problem(2, true, 0.001);
    {
        Modal_Watch driver([&](QWidget* window) {
            if (window != RK_Form) return true;
            Grid_View* grid = RK_Form->Window().Work_Table;
            QAbstractItemModel& model = *grid->model();
            model.setData(model.index(3, 2), QStringLiteral("0,95"));
            model.setData(model.index(5, 0), QStringLiteral("четыре"));
            QApplication::processEvents();
            Save(window, "RK_edited_cells");
            Save_Tool_Tip(grid, model.index(3, 2), "RK_edited_cell_tip");
            return true;
        });
        RK_Form->ShowModal();
    }

    // Values far below the double range, with exponents of four digits: the
    // k columns at the default precision, and an improved Euler run from
    // y0 = 0 to Yn = 0, whose y, f and error row all have them.
    const Problem tiny_k = {.Func = "-exp(-10000)",
                            .Xn = 2,
                            .Precision = 1e-6,
                            .Step = 0.0001,
                            .Yn = 1,
                            .Digits = 8,
                            .Order = 3};
    Set_Problem(tiny_k);
    Shoot_Result_Window(*RK_Form, RK_Form->Window(), "RK_four_digit_exponents");
    Set_Problem(tiny_k);  // the step as the dialog stores it again
    {
        Modal_Watch driver([&](QWidget* window) {
            if (window != RK_Form) return true;
            Grid_View* grid = RK_Form->Window().Work_Table;
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            QApplication::processEvents();
            Save(window, "RK_four_digit_exponents_right");
            return true;
        });
        RK_Form->ShowModal();
    }
    Set_Problem({.Func = "exp(-10000)",
                 .Y0 = 0,
                 .Xn = 2,
                 .Precision = 1e-6,
                 .Step = 0.001,
                 .Yn = 0,
                 .Digits = 8});
    Shoot_Result_Window(*Eiler_Form, Eiler_Form->Window(), "Eiler_four_digit_exponents");

    // The comparison after failing showings: first every run fails, then all
    // but the first one, stopped by a lowered bound on steps.
    Default_Problem(2, true, 0.001);
    Shoot_Benchmark("Benchmark_good");
    Set_Problem(
        {.Func = "1/(x-1)", .Xn = 2, .Precision = 1e-6, .Yn = 1.11414069710481, .Digits = 8});
    Shoot_Benchmark("Benchmark_after_failure", 3);
    // A showing whose first run fails already: its diagram has nothing to show.
    Set_Problem({.Func = "1/x", .Xn = 2, .Precision = 1e-6, .Yn = 1, .Digits = 8});
    {
        Modal_Watch driver([&](QWidget* window) {
            if (window != Benchmark_Form) return true;
            Modal_Watch diagram_driver([&](QWidget* diagram) {
                QApplication::processEvents();
                Save(diagram, "Benchmark_diagram_empty");
                return true;
            });
            Benchmark_Form->Diagram_Button->click();
            return true;
        });
        Benchmark_Form->ShowModal();
    }
    Default_Problem(2, true, 0.001);
    run_guard::Set_Row_Limit(2500);
    Shoot_Benchmark("Benchmark_partial");
    run_guard::Set_Row_Limit(Max_Run_Rows);
    // Many digits: the grids grow and the window with them.
    Default_Problem(2, true, 0.001);
    Problem_Settings.Digits = 16;
    Shoot_Benchmark("Benchmark_16_digits");
    Default_Problem(2, true, 0.001);
    Shoot_Benchmark("Benchmark_default_again");

    // The convergence-order study: the default one, and one down to rounding.
    Default_Problem(2, true, 0.001);
    Shoot_Study(0, 2, {}, QStringLiteral("6"), "Study_RK2");
    Shoot_Study(0, 3, QStringLiteral("0,01"), QStringLiteral("10"), "Study_RK3_rounding");
    // The predictor-corrector of order 3, whose start does not scale with h.
    Shoot_Study(2, 3, {}, QStringLiteral("6"), "Study_PK3_start");
    // The first book problem as chosen: the reference computed, Y(x) known,
    // which the study takes; then a Y(x) that fails at Xn, passed over.
    {
        std::string warning;
        Func_Changed = true;
        Check_Input(Book_Fields(Problem_Book[0], ','), warning);
        Exact_Solution = Problem_Book[0].Exact;
        Shoot_Study(0, 2, {}, QStringLiteral("6"), "Study_RK2_exact_solution", false);
        Exact_Solution = "1 / (x - 2)";
        Shoot_Study(2, 3, {}, QStringLiteral("6"), "Study_PK3_exact_failing", false);
        Exact_Solution.clear();
    }

    // The progress window of a long run, shown at once, before it is cancelled.
    const Progress_Seam shown_at_once;
    Set_Problem({.Func = "2 * x - 3 * y",
                 .Xn = 2,
                 .Precision = 1e-12,
                 .Step = 1e-6,
                 .Yn = 1.11414069710481,
                 .Digits = 14});
    Modal_Watch progress_driver([&](QWidget* window) {
        if (window->objectName() != "Progress_Window") return true;
        QApplication::processEvents();
        Save(window, "Progress");
        window->findChild<QPushButton*>("Cancel_Button")->click();
        return false;
    });
    progress_driver.See_Progress_Windows();
    RK_Form->ShowModal();
    return 0;
}
