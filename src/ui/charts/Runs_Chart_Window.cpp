/*
 * Builds one chart line per finished run of a comparison, computes the errors of the lines in
 * parallel, and gives the lines, notes and merged failure counts to a Lab_Chart. Lines are
 * numbered without gaps, so runs_ records which result each one came from; the legend and
 * Toggle_Line work with line numbers. Points are filtered first, errors are computed from what
 * remains, and only then do the lines move into the chart.
 */
#include "ui/charts/Runs_Chart_Window.h"

#include <QBrush>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <thread>

#include "platform/Errors.h"
#include "problem/Exact_Solution.h"
#include "runs/Method_Table.h"
#include "ui/toolkit/Core_Text.h"

namespace {

// A colour per row of the grids: the method and its mode. Rows beyond these
// (of a method added to the table) take hues spread around the circle.
QColor Row_Colour(int grid_row) {
    static const QColor colours[] = {
        QColor(0x1F, 0x5F, 0xC0), QColor(0x20, 0xA0, 0xE0),  // Runge-Kutta
        QColor(0xC0, 0x30, 0x30), QColor(0xF0, 0x80, 0x60),  // Adams
        QColor(0x30, 0x90, 0x30), QColor(0x90, 0xC0, 0x40),  // predictor-corrector
        QColor(0x80, 0x40, 0xB0),                            // improved Euler
    };
    // Grid rows count from 1; anything lower takes the first colour. The seven listed colours
    // serve rows 1 to 7. Row 8 has index 7 and gets hue 7 * 137 % 360 = 239, row 9 gets hue 16, so
    // neighbouring rows differ clearly.
    const auto row = static_cast<std::size_t>(std::max(grid_row, 1) - 1);
    if (row < std::size(colours)) return colours[row];
    return QColor::fromHsv(static_cast<int>((row * 137) % 360), 200, 190);
}

// The error Y(x) - y at the kept points of one run, exact less computed as
// in the comparison's tables.
struct Run_Errors {
    std::vector<double> Error, Log_Error;
    Exact_Failure Failures;
};

// Error and Log_Error get exactly one entry per x, NaN where nothing can be shown, so that index i
// means the same point in all the vectors of a line. Only Error exceptions are turned into counts;
// others leave the function and reach the worker's catch.
Run_Errors Errors_Of(const std::vector<double>& x, const std::vector<double>& y,
                     const std::string& exact) {
    Run_Errors result;
    result.Error.reserve(x.size());
    result.Log_Error.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        long double exact_y = 0;
        try {
            exact_y = Exact_Value(exact, x[i]).Value();
        } catch (const Error& e) {
            // The message kept is that of the smallest failing x, whatever the order of the
            // points. The count is tested first because First holds no value until the first
            // failure.
            if (result.Failures.Count++ == 0 || x[i] < *result.Failures.First) {
                result.Failures.First = x[i];
                result.Failures.Message = e.what();
            }
            result.Error.push_back(std::numeric_limits<double>::quiet_NaN());
            result.Log_Error.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        // The subtraction is done in long double, so where that type is wider than double the
        // error may fit a double though the exact value does not: 1.9e308 less 1.7e308 leaves
        // 2e307. The reverse happens too: 1.7e308 less -1.7e308 is 3.4e308. Hence three separate
        // counters, of which a point raises at most one.
        const long double error = exact_y - y[i];
        const bool exact_shown = std::isfinite(static_cast<double>(exact_y));
        const bool error_shown = std::isfinite(static_cast<double>(error));
        if (!exact_shown)
            ++(error_shown ? result.Failures.Exact_Out_Of_Range
                           : result.Failures.Both_Out_Of_Range);
        if (!error_shown) {
            if (exact_shown) ++result.Failures.Out_Of_Range;
            result.Error.push_back(std::numeric_limits<double>::quiet_NaN());
            result.Log_Error.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        result.Error.push_back(static_cast<double>(error));
        result.Log_Error.push_back(Log_Modulus(error));
    }
    return result;
}

}  // namespace

QString Run_Line_Name(int grid_row, int order) {
    // A row outside the grids is clamped to the nearest one, so the lookup gets a number from 1 to
    // Comparison_Grid_Rows.
    const Comparison_Row row = Comparison_Row_At(std::clamp(grid_row, 1, Comparison_Grid_Rows));
    const QString method = Core_Text(row.Of->Line_Label);
    const QString mode = row.Mode == Step_Mode::Constant ? Runs_Chart_Window::tr("пост. шаг")
                                                         : Runs_Chart_Window::tr("авт. шаг");
    // The first arg call fills %1 and %2 together and leaves %3 for the order.
    return Runs_Chart_Window::tr("%1, %2, порядок %3").arg(method, mode).arg(order);
}

Runs_Chart_Window::Runs_Chart_Window(const Benchmark_Results& results,
                                     const Run_Points_Keeper& points, double xn, double yn,
                                     const Lab_Problem& problem, QWidget* parent)
    : Chart_Window("Runs_Chart_Window", tr("Графики методов"), QSize(1040, 720), parent) {
    std::vector<Lab_Run> lines;
    int unfinished = 0, left_out = 0;
    for (std::size_t k = 0; k < results.size(); ++k) {
        const Benchmark_Run& run = results[k];
        if (!run.Done) {
            ++unfinished;
            continue;
        }
        const Run_Points_Keeper::Kept kept = points.Run(static_cast<int>(k));
        Lab_Run line;
        line.Name = Run_Line_Name(run.Grid_Row, run.Order);
        line.Pen =
            QPen(Row_Colour(run.Grid_Row), 1.6, run.Order == 2 ? Qt::SolidLine : Qt::DashLine);
        line.Marker_Size = 0;  // fourteen lines: no markers
        for (const Plot_Point& p : kept.Points) {
            // Dropped before the errors are computed, so that X and Y stay the same length and
            // every error belongs to a point of the line. Steps are filtered on their own below
            // and do not add to left_out.
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
                ++left_out;
                continue;
            }
            line.Line.X.push_back(p.X);
            line.Line.Y.push_back(p.Y);
        }
        for (const Plot_Point& s : kept.Steps)
            if (std::isfinite(s.X) && std::isfinite(s.Y)) {
                line.Line.Step_X.push_back(s.X);
                line.Line.Step.push_back(s.Y);
            }
        lines.push_back(std::move(line));
        runs_.push_back(static_cast<int>(k));
    }

    // The error at the kept points, a thread per run.
    Exact_Failure failures;
    if (!problem.Exact.empty()) {
        // Sized before the threads start: each worker writes only its own elements and merely
        // reads lines, so no lock is needed. Nothing may resize these vectors or change lines
        // before the joins.
        std::vector<Run_Errors> errors(lines.size());
        std::vector<std::exception_ptr> thrown(lines.size());
        std::vector<std::thread> workers;
        for (std::size_t i = 0; i < lines.size(); ++i)
            workers.emplace_back([&, i] {
                // An exception leaving a thread's function would end the program, so it is carried
                // over to the constructor's thread.
                try {
                    errors[i] = Errors_Of(lines[i].Line.X, lines[i].Line.Y, problem.Exact);
                } catch (...) {
                    thrown[i] = std::current_exception();
                }
            });
        // Every thread is joined before anything is rethrown, because destroying a joinable
        // std::thread also ends the program. If several runs threw, the one with the lowest line
        // number is reported.
        for (std::thread& worker : workers) worker.join();
        for (const std::exception_ptr& e : thrown)
            if (e) std::rethrow_exception(e);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].Line.Error = std::move(errors[i].Error);
            lines[i].Line.Log_Error = std::move(errors[i].Log_Error);
            const Exact_Failure& f = errors[i].Failures;
            // Over all runs the failure at the smallest x supplies the message, and on a tie the
            // earlier line keeps it. A count above 0 is what guarantees that First holds a value.
            if (f.Count > 0 && (failures.Count == 0 || *f.First < *failures.First)) {
                failures.First = f.First;
                failures.Message = f.Message;
            }
            failures.Count += f.Count;
            failures.Out_Of_Range += f.Out_Of_Range;
            failures.Exact_Out_Of_Range += f.Exact_Out_Of_Range;
            failures.Both_Out_Of_Range += f.Both_Out_Of_Range;
        }
    }

    lab_ = new Lab_Chart(problem, std::move(lines), this);
    // An end value that is not finite just gets no marker; it is not counted as left out.
    if (std::isfinite(xn) && std::isfinite(yn)) {
        lab_->Add_Marker(Exact_Value_Marker(), QPointF(xn, yn));
    }
    QStringList notes;
    // Asks runs_, not lines, which has been moved into the chart by now.
    if (runs_.empty())
        notes << tr("Нет завершённых прогонов: покажите сравнение ещё раз.");
    else if (unfinished > 0)
        notes << tr("Не показано прогонов: %1 — они не завершились в последнем "
                    "сравнении.")
                     .arg(unfinished);
    if (left_out > 0) notes << Left_Out_Points_Note(left_out);
    lab_->Set_Notes(notes);
    lab_->Set_Row_Failures(failures);

    // The legend on the right: a click on a run's entry hides or shows it.
    QLegend* legend = lab_->Upper()->legend();
    legend->setAlignment(Qt::AlignRight);
    for (int i = 0; i < lab_->Run_Count(); ++i)
        for (QLegendMarker* marker : legend->markers(lab_->Run_Series(i))) {
            marker->setShape(QLegend::MarkerShapeFromSeries);
            // Captures i by value, since the loop variable is gone when the click comes. With this
            // window as the context, the connection ends when the window is destroyed.
            connect(marker, &QLegendMarker::clicked, this, [this, i] { Toggle_Line(i); });
        }
    lab_->Reset_View();
    Set_Lab(lab_);
}

// Flips the line's state in the lab first and restores the legend entry afterwards; in the other
// order, hiding the line would take the entry away again and leave nothing to click.
void Runs_Chart_Window::Toggle_Line(int line) {
    const bool visible = !lab_->Run_Visible(line);
    lab_->Set_Run_Visible(line, visible);
    // Hiding a line hides its legend entry too: the entry stays, faded.
    for (QLegendMarker* marker : lab_->Upper()->legend()->markers(lab_->Run_Series(line))) {
        marker->setVisible(true);
        QColor label = marker->labelBrush().color();
        label.setAlphaF(visible ? 1.0f : 0.35f);
        marker->setLabelBrush(label);
        // Starts from the run's own pen and not from the marker's present colour, so repeated
        // clicks do not fade it further.
        QColor pen = lab_->Run(line).Pen.color();
        pen.setAlphaF(visible ? 1.0f : 0.25f);
        marker->setPen(QPen(pen));
        marker->setBrush(pen);
    }
}
