// The chart of the comparison («Графики»): fourteen lines, one per run of the
// last showing, each ending at the run's final value; order 2 solid and
// order 3 dashed; the exact curve and the lower pane of the error or the
// step at the points the comparison kept; a click on a legend entry hides and
// shows a run; the panes settle in line through a session of zooms; runs that
// did not finish are left out with a word.

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>

#include "../support/Modal_Watch.h"
#include "Pane_Settling.h"
#include "Problem_Setup.h"
#include "problem/Exact_Solution.h"
#include "runs/Method_Table.h"
#include "runs/Run_Guard.h"
#include "runs/Run_Points_Keeper.h"
#include "runs/Runs.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Plot_Window.h"
#include "ui/charts/Point_Reduction.h"
#include "ui/charts/Runs_Chart_Window.h"
#include "ui/results/Benchmark_Form.h"

namespace {

const char* const Default_Exact = "2/3*x - 2/9 + 11/9*exp(-3*x)";

Problem Default_Problem(double eps = 1e-6) {
    return {.Func = "2 * x - 3 * y",
            .Xn = 2,
            .Precision = eps,
            .Step = 0.001,
            .Yn = 1.11414069710481,
            .Digits = 8};
}

// Shows the comparison of the problem in Problem_Settings, opens its chart
// and lets `look` see it. Error boxes of failing runs are closed on the way.
void With_Charts(const std::function<void(Runs_Chart_Window&)>& look) {
    Modal_Watch driver([&](QWidget* window) {
        if (window == Benchmark_Form) {
            Modal_Watch nested([&](QWidget* chart) {
                QApplication::processEvents();
                look(*static_cast<Runs_Chart_Window*>(chart));
                return true;
            });
            Benchmark_Form->Charts_Button->click();
        }
        return true;
    });
    Benchmark_Form->ShowModal();
}

std::vector<QPointF> As_Points(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < x.size(); ++i) points.emplace_back(x[i], y[i]);
    return points;
}

}  // namespace

class Runs_Chart_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fourteen_lines_end_at_the_comparisons_final_values();
    void exact_curve_and_the_error_at_the_kept_points();
    void status_line_counts_the_kept_points_not_shown();
    void step_pane_shows_the_kept_steps();
    void legend_entry_hides_and_shows_a_run();
    void panes_settle_aligned_through_a_session_of_zooms();
    void unfinished_runs_are_left_out_with_a_word();
    void button_beside_the_diagram();
    void each_row_of_the_grids_has_a_colour_and_a_name();
};

void Runs_Chart_Test::initTestCase() {
    Set_Decimal_Separator(',');
    Benchmark_Form = Create_Form<TBenchmark_Form>();
}

void Runs_Chart_Test::init() {
    Set_Problem(Default_Problem());
    Exact_Solution.clear();
    run_guard::Set_Row_Limit(Max_Run_Rows);
}

void Runs_Chart_Test::fourteen_lines_end_at_the_comparisons_final_values() {
    int lines = 0;
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        lines = lab->Run_Count();
        const Benchmark_Results& results = Benchmark_Form->Results();
        for (int i = 0; i < lab->Run_Count(); ++i) {
            const int run = chart.Run_Of(i);
            QCOMPARE(run, i);
            const Run_Points_Keeper::Kept kept = Benchmark_Form->Points().Run(run);
            // The final value, whole: Yn less it is the error the grid shows.
            QCOMPARE(Extended(Problem_Settings.Yn).Value() - kept.Last_Y, results[run].Error);
            const QPointF last = lab->Run_Series(i)->points().back();
            QCOMPARE(last,
                     QPointF(static_cast<double>(kept.Last_X), static_cast<double>(kept.Last_Y)));
            QCOMPARE(lab->Run_Series(i)->points().front(), QPointF(0, 1));
            QCOMPARE(lab->Run_Series(i)->name(),
                     Run_Line_Name(results[run].Grid_Row, results[run].Order));
            QCOMPARE(lab->Run_Series(i)->pen().style(),
                     results[run].Order == 2 ? Qt::SolidLine : Qt::DashLine);
            // What a chart can show of the kept points.
            const std::vector<QPointF> reduced = Reduce_To_Columns(
                As_Points(lab->Run(i).Line.X, lab->Run(i).Line.Y), Plot_Columns());
            QCOMPARE(lab->Run_Series(i)->points(), QList<QPointF>(reduced.begin(), reduced.end()));
        }
        QCOMPARE(lab->Run_Series(0)->name(), QStringLiteral("Рунге-Кутта, пост. шаг, порядок 2"));
        QCOMPARE(chart.windowTitle(), QStringLiteral("Графики методов"));
        QCOMPARE(chart.Note(), QString());
        QVERIFY(!chart.grab().isNull());
    });
    QCOMPARE(lines, 14);
}

void Runs_Chart_Test::exact_curve_and_the_error_at_the_kept_points() {
    Exact_Solution = Default_Exact;
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        int signed_ends = 0;
        QCOMPARE(lab->Pane(), Lower_Pane::Error);
        QCOMPARE(lab->Exact_Series().size(), size_t(1));
        for (const QPointF& p : lab->Exact_Series()[0]->points())
            QCOMPARE(p.y(), To_Double(Exact_Value(Default_Exact, p.x())));
        for (int i = 0; i < lab->Run_Count(); ++i) {
            const Lab_Line& line = lab->Run(i).Line;
            QCOMPARE(line.Error.size(), line.X.size());
            std::vector<QPointF> errors;
            for (std::size_t k = 0; k < line.X.size(); ++k) {
                const double e =
                    static_cast<double>(Exact_Value(Default_Exact, line.X[k]).Value() - line.Y[k]);
                QCOMPARE(line.Error[k], e);
                errors.emplace_back(line.X[k], e);
            }
            const std::vector<QPointF> reduced = Reduce_To_Columns(errors, Plot_Columns());
            QCOMPARE(lab->Lower_Series(i)->points(),
                     QList<QPointF>(reduced.begin(), reduced.end()));
            // The sign of the grids' «точность», Yn less y: Yn is Y(2) to about
            // 1E-15, so that an error of a run ending at 2 well above that has it.
            const long double grid = Benchmark_Form->Results()[chart.Run_Of(i)].Error;
            if (line.X.back() == 2 && std::fabs(grid) > 1e-12) {
                QVERIFY((line.Error.back() < 0) == (grid < 0));
                ++signed_ends;
            }
        }
        QVERIFY(signed_ends > 0);
        QVERIFY(!chart.grab().isNull());
    });
}

// Y = exp(1000 x) is beyond the double range from x = 0.71 on, and Y(x) - y
// with it: the note counts those kept points of all the runs, once each.
void Runs_Chart_Test::status_line_counts_the_kept_points_not_shown() {
    Set_Problem(Default_Problem(1e-3));
    const char* const exact = "exp(1000 * x)";
    Exact_Solution = exact;
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        int beyond = 0, points = 0;
        for (int i = 0; i < lab->Run_Count(); ++i) {
            const Lab_Line& line = lab->Run(i).Line;
            points += int(line.X.size());
            for (double x : line.X)
                if (!std::isfinite(static_cast<double>(Exact_Value(exact, x).Value()))) ++beyond;
        }
        QVERIFY(beyond > 0 && beyond < points);
        const QString note = lab->Note();
        QVERIFY2(note.contains(QStringLiteral("Не показано точек Y(x) и погрешности: %1 — "
                                              "значения вне диапазона чисел double.")
                                   .arg(beyond)),
                 qPrintable(note));
        QVERIFY(!note.contains(QStringLiteral("Не показано точек Y(x): ")));
        QVERIFY(!note.contains(QStringLiteral("Не показано точек погрешности")));
    });
}

void Runs_Chart_Test::step_pane_shows_the_kept_steps() {
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        QCOMPARE(lab->Pane(), Lower_Pane::Step);
        for (int i = 0; i < lab->Run_Count(); ++i) {
            const Run_Points_Keeper::Kept kept = Benchmark_Form->Points().Run(chart.Run_Of(i));
            std::vector<QPointF> steps;
            // On the logarithmic scale, as log10 |h|.
            for (const Plot_Point& s : kept.Steps)
                steps.emplace_back(s.X, std::log10(std::fabs(s.Y)));
            const std::vector<QPointF> reduced = Reduce_To_Columns(steps, Plot_Columns());
            QCOMPARE(lab->Lower_Series(i)->points(),
                     QList<QPointF>(reduced.begin(), reduced.end()));
        }
        // A constant-step run: the step sqrt(eps) and the last one trimmed.
        const QList<QPointF> rk2 = lab->Lower_Series(0)->points();
        QVERIFY(std::fabs(rk2.front().y() + 3) < 1e-12);
    });
}

void Runs_Chart_Test::legend_entry_hides_and_shows_a_run() {
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        const QList<QLegendMarker*> markers = lab->Upper()->legend()->markers(lab->Run_Series(3));
        QCOMPARE(markers.size(), 1);
        emit markers[0]->clicked();  // as a click on the entry sends it
        QVERIFY(!lab->Run_Visible(3));
        QVERIFY(!lab->Run_Series(3)->isVisible());
        QVERIFY(!lab->Lower_Series(3)->isVisible());
        QVERIFY(markers[0]->isVisible());  // the entry stays, to be clicked again
        QVERIFY(lab->Run_Series(2)->isVisible());
        QVERIFY(!chart.grab().isNull());
        emit markers[0]->clicked();
        QVERIFY(lab->Run_Visible(3));
        QVERIFY(lab->Run_Series(3)->isVisible() && lab->Lower_Series(3)->isVisible());
        // Every run hidden: the lower pane has nothing to fit, and says so.
        for (int i = 0; i < lab->Run_Count(); ++i) chart.Toggle_Line(i);
        QVERIFY(chart.Note().contains(QStringLiteral("нет точек")));
        QVERIFY(!chart.grab().isNull());
    });
}

// The legend on the right of the upper pane only: the lower pane's plot area
// ends where the upper's does, whatever the labels of either, through a
// session of a user's, and the window then has nothing more to do.
void Runs_Chart_Test::panes_settle_aligned_through_a_session_of_zooms() {
    Set_Problem({.Func = "tan(x)", .Y0 = 0, .Xn = 3, .Precision = 0.001, .Yn = No_Exact_Value});
    Exact_Solution = "-ln(abs(cos(x)))";
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        QCOMPARE(lab->Run_Count(), 14);
        Pane_Layout_Watch watch(lab);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("shown")));
        lab->Pane_Choice()->setCurrentIndex(int(Lower_Pane::Error_Log));
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("|Y(x) - y|")));
        lab->Pane_Choice()->setCurrentIndex(int(Lower_Pane::Step));
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("h(x)")));
        for (const int line : {3, 8}) {
            const QList<QLegendMarker*> markers =
                lab->Upper()->legend()->markers(lab->Run_Series(line));
            QCOMPARE(markers.size(), 1);
            emit markers[0]->clicked();
            QVERIFY(!lab->Run_Visible(line));
            QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("line %1 hidden").arg(line)));
        }
        lab->Field_Check()->setChecked(true);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("the field")));
        QWidget* viewport = lab->Upper_View()->viewport();
        const QPoint middle = viewport->rect().center();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, middle);
        QCOMPARE(lab->Curve_Count(), 1);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("Ctrl+click")));
        for (int i = 1; i <= 120; ++i) {
            Turn_Wheel(viewport, middle, i <= 40 ? +1 : -1);
            QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("notch %1").arg(i)));
        }
        QTest::mouseClick(lab->Reset_Button(), Qt::LeftButton);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("reset")));
        QVERIFY(watch.Idle());
        QVERIFY(!chart.grab().isNull());
    });
}

void Runs_Chart_Test::unfinished_runs_are_left_out_with_a_word() {
    // The bound on steps stops every run but the first (Adams pairs make few steps).
    run_guard::Set_Row_Limit(2500);
    int lines = -1;
    QString note;
    With_Charts([&](Runs_Chart_Window& chart) {
        lines = chart.Lab()->Run_Count();
        note = chart.Note();
    });
    run_guard::Set_Row_Limit(Max_Run_Rows);
    int done = 0;
    for (const Benchmark_Run& run : Benchmark_Form->Results()) done += run.Done;
    QVERIFY(done < 14);
    QCOMPARE(lines, done);
    QVERIFY2(note.contains(QStringLiteral("Не показано прогонов: %1").arg(14 - done)),
             qPrintable(note));
}

void Runs_Chart_Test::button_beside_the_diagram() {
    TBenchmark_Form& form = *Benchmark_Form;
    QCOMPARE(form.Charts_Button->text(), QStringLiteral("Графики"));
    QCOMPARE(form.Charts_Button->y(), form.Diagram_Button->y());
    QVERIFY(form.Charts_Button->x() > form.Diagram_Button->geometry().right());
    QVERIFY(form.rect().contains(form.Charts_Button->geometry()));
    QVERIFY(!form.Charts_Button->geometry().intersects(form.Diagram_Button->geometry()));
    QCOMPARE(form.Diagram_Button->nextInFocusChain(), form.Charts_Button);
}

// The colour tells the row of the grids (method and mode), the line style the
// order: two runs share a colour exactly when they share a row, and no two
// lines share a name.
void Runs_Chart_Test::each_row_of_the_grids_has_a_colour_and_a_name() {
    With_Charts([&](Runs_Chart_Window& chart) {
        Lab_Chart* lab = chart.Lab();
        const Benchmark_Results& results = Benchmark_Form->Results();
        QCOMPARE(lab->Run_Count(), Comparison_Run_Count);
        QSet<QString> names;
        for (int i = 0; i < lab->Run_Count(); ++i) {
            names.insert(lab->Run_Series(i)->name());
            for (int j = 0; j < i; ++j) {
                const bool same_row =
                    results[chart.Run_Of(i)].Grid_Row == results[chart.Run_Of(j)].Grid_Row;
                QCOMPARE(lab->Run(i).Pen.color() == lab->Run(j).Pen.color(), same_row);
            }
        }
        QCOMPARE(names.size(), lab->Run_Count());
    });
}

QTEST_MAIN(Runs_Chart_Test)
#include "Runs_Chart_Test.moc"
