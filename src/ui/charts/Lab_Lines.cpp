/*
 * Turns the runs, the exact solution, the slopes of f and the traced curves into what the chart
 * draws for the visible area. Lines are sampled or reduced to about the pixel columns, kept within
 * a band one view height beyond either edge, and last divided by the axis divisors. The x and y
 * ranges must therefore be settled before the filling methods run, while Apply_Lower fits the
 * lower pane's own range as it goes. Counts and notes are left in members for Update_Note to put
 * into words; Add_Curve_At and Clear_Curves call it themselves, the filling methods leave that to
 * their caller.
 */
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "runs/Curve_Interpolant.h"
#include "ui/charts/Field_Item.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Lab_Parts.h"
#include "ui/charts/Plot_Window.h"
#include "ui/toolkit/Core_Text.h"

// The lines of the plot lab as the view shows them: the lower pane, the exact
// curve, the direction field and the integral curves.

using namespace lab_parts;

// Besides the values it hands back, through x and ascending, the abscissas that belong to them:
// the steps have an x list of their own, and so their own flag for the order. What it returns
// refers into runs_ and step_log_, so it holds only until those vectors change.
const std::vector<double>& Lab_Chart::Lower_Source(int run, const std::vector<double>*& x,
                                                   bool& ascending) {
    const Lab_Line& line = runs_[static_cast<std::size_t>(run)].Line;
    ascending = pane_ == Lower_Pane::Step ? step_ascending_[static_cast<std::size_t>(run)]
                                          : x_ascending_[static_cast<std::size_t>(run)];
    switch (pane_) {
        case Lower_Pane::Error:
            x = &line.X;
            return line.Error;
        case Lower_Pane::Error_Log:
            x = &line.X;
            return line.Log_Error;
        case Lower_Pane::Step:
            break;
    }
    x = &line.Step_X;
    // The logarithms are kept from one redraw to the next. The length is the only test of whether
    // they are current, so steps replaced by as many others need this entry emptied first.
    std::vector<double>& logs = step_log_[static_cast<std::size_t>(run)];
    if (logs.size() != line.Step.size()) {
        logs.resize(line.Step.size());
        for (std::size_t i = 0; i < line.Step.size(); ++i) {
            // The sign is dropped because a run to the left has negative steps: h = -0.01 gives
            // -2. A zero step has no logarithm; its NaN keeps the place in the list, and the
            // reduction passes over it as not finite.
            const double h = std::fabs(line.Step[i]);  // a double: its logarithm as one
            logs[i] = h > 0 ? std::log10(h) : std::numeric_limits<double>::quiet_NaN();
        }
    }
    return logs;
}

// Goes in three passes: collect the points and their extent, choose the axis range from the
// extent, then fill the series. The range has to come between, since both the band and the divisor
// follow from it. The x divisor is taken from x_range_, which must already match the view.
void Lab_Chart::Apply_Lower() {
    const bool linear = pane_ == Lower_Pane::Error;
    const Visible v = Visible_Area();
    const double x_low = static_cast<double>(v.X_Low), x_high = static_cast<double>(v.X_High);
    const int columns = Plot_Columns();
    // The points each line draws: those in view, and a neighbour on each
    // side whose segment reaches into it.
    std::vector<QList<QPointF>> drawn(runs_.size());
    double low = 0, high = 0;
    bool any = false, any_drawn = false, any_value = false, all_zero = true;
    for (int i = 0; i < Run_Count(); ++i) {
        const std::vector<double>* x = nullptr;
        bool ascending = false;
        const std::vector<double>& values = Lower_Source(i, x, ascending);
        drawn[static_cast<std::size_t>(i)] =
            Visible_Reduced(*x, values, x_low, x_high, columns, ascending);
        // A hidden run has its points collected all the same, since its series is refilled below,
        // but it must not stretch the range or decide which note appears.
        if (!visible_[static_cast<std::size_t>(i)]) continue;
        any_drawn = any_drawn || !drawn[static_cast<std::size_t>(i)].isEmpty();
        double l = 0, h = 0;
        // The lower bound is minus infinity because logarithms are mostly negative and none of
        // them may be dropped.
        if (Visible_Extent(*x, values, x_low, x_high, -Infinity, l, h, ascending)) {
            low = any ? std::min(low, l) : l;
            high = any ? std::max(high, h) : h;
            any = true;
        }
        if (pane_ == Lower_Pane::Error_Log) {
            const Lab_Line& line = runs_[static_cast<std::size_t>(i)].Line;
            for (std::size_t k = 0; k < line.Error.size(); ++k)
                if (std::isfinite(line.Error[k])) {
                    // A finite error without a finite logarithm is an error of exactly 0. The
                    // whole run is searched, not just the view, because the note about a zero
                    // error speaks of all points.
                    any_value = true;
                    if (k < line.Log_Error.size() && std::isfinite(line.Log_Error[k]))
                        all_zero = false;
                }
        }
    }
    // No point in view, but a line across it between two: the pane fits the
    // ends of the segments that are drawn.
    if (!any && any_drawn)
        for (int i = 0; i < Run_Count(); ++i) {
            if (!visible_[static_cast<std::size_t>(i)]) continue;
            // With points (0, 1) and (10, 3) and a view of x from 4 to 5 there is no point to
            // measure, so the pane is fitted to y from 1 to 3, the ends of the segment that
            // crosses it.
            for (const QPointF& p : drawn[static_cast<std::size_t>(i)]) {
                low = any ? std::min(low, p.y()) : p.y();
                high = any ? std::max(high, p.y()) : p.y();
                any = true;
            }
        }

    double band_low = 0, band_high = 0, y_divisor = 1;
    if (linear) {
        // The lower pane is short: about three ticks.
        lower_range_ = any ? Value_Range(low, high, Lower_Ticks) : Value_Range(0, 0, Lower_Ticks);
        Configure(lower_value_axis_, lower_range_, Lower_Title(pane_));
        y_divisor = lower_range_.Divisor;
    } else {
        // The linear range is reset so that no divisor from an earlier linear pane lingers while
        // the logarithms are shown.
        lower_range_ = Value_Axis_Range{};
        lower_log_range_ =
            any ? Decade_Range(low, high, Lower_Log_Labels) : Decade_Range(0, 0, Lower_Log_Labels);
        Configure(lower_log_axis_, lower_log_range_, Lower_Title(pane_));
    }
    {
        // The range is in axis units, so it is multiplied back into data units before the band is
        // built. An axis from 0 to 2 with divisor 1000 means data from 0 to 2000 and a band from
        // -2000 to 4000. Clamping keeps the band's ends finite as doubles.
        const long double l = (linear ? lower_range_.Low : lower_log_range_.Low) *
                              static_cast<long double>(y_divisor);
        const long double h = (linear ? lower_range_.High : lower_log_range_.High) *
                              static_cast<long double>(y_divisor);
        band_low = static_cast<double>(Clamped(l - (h - l)));
        band_high = static_cast<double>(Clamped(h + (h - l)));
    }
    for (int i = 0; i < Run_Count(); ++i) {
        const QList<QPointF> points =
            Clamp_To_Band(drawn[static_cast<std::size_t>(i)], band_low, band_high);
        QLineSeries* series = lower_series_[static_cast<std::size_t>(i)];
        // Scaling comes after the clamping because the band is in data units; the other way round
        // the line would be cut at the wrong height.
        series->replace(Scaled(points, x_range_.Divisor, y_divisor));
        series->setPointsVisible(runs_[static_cast<std::size_t>(i)].Marker_Size > 0 &&
                                 points.size() < Plot_Marker_Limit);
    }

    // The note is chosen from the most specific cause to the least: no run has a step, then an
    // error of 0 everywhere, which the logarithmic scale cannot show, and last simply nothing in
    // view.
    lower_note_.clear();
    if (!any_drawn) {
        bool any_step = false;
        for (const Lab_Run& run : runs_) any_step = any_step || !run.Line.Step.empty();
        if (pane_ == Lower_Pane::Step && !any_step)
            lower_note_ = tr("Шагов нет: в таблице одна точка.");
        else if (pane_ == Lower_Pane::Error_Log && any_value && all_zero)
            lower_note_ =
                tr("Погрешность равна 0 во всех точках: на логарифмической шкале её не показать.");
        else
            lower_note_ = tr("На нижнем графике нет точек в видимой области.");
    }
    Align_Plot_Areas();  // the labels of either pane may have changed
}

// The order matters: a series must be in the chart before an axis can be attached to it, and its
// legend marker exists only from then on. The chart owns the series once it is added.
QLineSeries* Lab_Chart::New_Upper_Line(const QPen& pen, const QString& name, bool in_legend) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    upper_->addSeries(series);
    series->attachAxis(x_axis_);
    series->attachAxis(y_axis_);
    if (!in_legend)
        for (QLegendMarker* marker : upper_->legend()->markers(series)) marker->setVisible(false);
    return series;
}

// Draws the pieces with a pool of series that grows when needed and is never shrunk here;
// exact_pieces_ counts those in use. Without an exact solution or any run point all of them are
// emptied.
void Lab_Chart::Fill_Exact(const Visible& v) {
    exact_pieces_ = 0;
    std::vector<QList<QPointF>> pieces;
    if (!problem_.Exact.empty() && any_run_point_) {
        // The curve is sampled only where the runs and the view overlap: runs over 0 to 10 and a
        // view of 4 to 20 give 4 to 10. If they do not meet, low exceeds high and no piece is
        // made.
        const double low = std::max(run_x_low_, static_cast<double>(v.X_Low));
        const double high = std::min(run_x_high_, static_cast<double>(v.X_High));
        if (low <= high) {
            // Two samples per pixel column; n points span n - 1 gaps, so 800 columns give 1600
            // samples and a spacing of the width / 1599. Exact_Pieces compares neighbours with
            // this spacing to find missing samples.
            const int n = 2 * Plot_Columns();
            const Exact_Curve curve = Sample_Exact_Curve(problem_.Exact, low, high, n);
            const double spacing = high > low ? (high - low) / (n - 1) : 0;
            pieces = Exact_Pieces(curve.Points, spacing,
                                  static_cast<double>(Clamped(v.Y_High - v.Y_Low)));
        }
    }
    const long double height = v.Y_High - v.Y_Low;
    const double band_low = static_cast<double>(Clamped(v.Y_Low - height));
    const double band_high = static_cast<double>(Clamped(v.Y_High + height));
    QPen pen(Exact_Colour, 2, Qt::DashLine);
    for (const QList<QPointF>& piece : pieces) {
        if (exact_pieces_ == static_cast<int>(exact_series_.size()))
            exact_series_.push_back(
                New_Upper_Line(pen, QStringLiteral("Y(x)"), exact_series_.empty()));
        QLineSeries* series = exact_series_[static_cast<std::size_t>(exact_pieces_++)];
        series->replace(
            Scaled(Clamp_To_Band(piece, band_low, band_high), x_range_.Divisor, y_range_.Divisor));
        series->setVisible(true);
    }
    // Series left over from a view with more pieces are emptied and hidden, or they would go on
    // showing the old curve.
    for (std::size_t i = static_cast<std::size_t>(exact_pieces_); i < exact_series_.size(); ++i) {
        exact_series_[i]->clear();
        exact_series_[i]->setVisible(false);
    }
    // The first piece names the curve in the legend, drawn or not.
    if (!exact_series_.empty())
        for (QLegendMarker* marker : upper_->legend()->markers(exact_series_.front()))
            marker->setVisible(true);
}

// The failure count is zeroed before the early return, so that a field switched off leaves no
// stale count behind.
void Lab_Chart::Fill_Field(const Visible& v) {
    field_failures_ = 0;
    if (!field_check_ || !field_check_->isChecked()) {
        field_->setVisible(false);
        return;
    }
    Direction_Field field = Sample_Direction_Field(
        problem_.Func, static_cast<double>(v.X_Low), static_cast<double>(v.X_High),
        static_cast<double>(v.Y_Low), static_cast<double>(v.Y_High));
    // The count must be read before the field is moved into the item on the next line.
    field_failures_ = field.Failures;
    field_->Set_Field(std::move(field), x_range_.Divisor, y_range_.Divisor);
    field_->setVisible(true);
}

void Lab_Chart::Fill_Curve(Curve_Entry& entry, const Visible& v) {
    // Between its points the curve is the method's cubic through them and
    // their slopes, sampled at each pixel column of the view.
    const double x_low = static_cast<double>(v.X_Low), x_high = static_cast<double>(v.X_High);
    // The samples cover just this view, so the series has to be filled again whenever the view
    // changes.
    const int columns = Plot_Columns();
    const std::vector<Plot_Point> samples =
        Sample_Hermite(entry.Curve.Points, entry.Curve.Slopes, x_low, x_high, columns);
    std::vector<double> x, y;
    x.reserve(samples.size());
    y.reserve(samples.size());
    for (const Plot_Point& p : samples) {
        x.push_back(p.X);
        y.push_back(p.Y);
    }
    const long double height = v.Y_High - v.Y_Low;
    const QList<QPointF> points =
        Clamp_To_Band(Visible_Reduced(x, y, x_low, x_high, columns, /*ascending=*/true),
                      static_cast<double>(Clamped(v.Y_Low - height)),
                      static_cast<double>(Clamped(v.Y_High + height)));
    entry.Series->replace(Scaled(points, x_range_.Divisor, y_range_.Divisor));
}

// Takes a point in data units, traces the curve through it and adds a series for it. It returns
// false, with no series made, when the trace has no points. The note is cleared first, so it
// speaks of the latest curve only.
bool Lab_Chart::Add_Curve_At(QPointF value) {
    curve_note_.clear();
    const Visible v = Visible_Area();
    Curve_Request request;
    request.Func = problem_.Func;
    request.X_Star = value.x();
    request.Y_Star = value.y();
    request.X_Low = static_cast<double>(v.X_Low);
    request.X_High = static_cast<double>(v.X_High);
    request.Precision = problem_.Precision;
    const long double height = v.Y_High - v.Y_Low;
    // The trace may run two view heights beyond either edge, further than the band of one height
    // that is drawn: a view of y from 0 to 4 is traced from -8 to 12. A curve can thus leave the
    // view and come back.
    request.Y_Low = static_cast<double>(Clamped(v.Y_Low - 2 * height));
    request.Y_High = static_cast<double>(Clamped(v.Y_High + 2 * height));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Integral_Curve curve = Trace_Integral_Curve(request);
    QApplication::restoreOverrideCursor();

    for (const Curve_Half* half : {&curve.Backward, &curve.Forward}) {
        if (half->Message.empty()) continue;
        const bool backward = half == &curve.Backward;
        const Plot_Point& end =
            backward || curve.Points.empty() ? curve.Points.front() : curve.Points.back();
        curve_note_ += (curve_note_.isEmpty() ? QString() : QStringLiteral(" ")) +
                       tr("Интегральная кривая %1 остановлена при x = %2: %3")
                           .arg(backward ? tr("влево") : tr("вправо"),
                                Number(end.X), Core_Text(half->Message));
    }
    if (curve.Points.empty()) {
        Update_Note();
        return false;
    }
    Curve_Entry entry;
    // The entry needs both its points and its series before Fill_Curve can use it, and it is moved
    // into curves_ only after that.
    entry.Curve = std::move(curve);
    entry.Series =
        New_Upper_Line(QPen(Curve_Colour, 1), tr("интегральная кривая"), false);
    entry.Series->setObjectName(QStringLiteral("Integral_Curve"));
    Fill_Curve(entry, v);
    curves_.push_back(std::move(entry));
    clear_button_->setEnabled(true);
    Update_Note();
    return true;
}

void Lab_Chart::Clear_Curves() {
    for (Curve_Entry& entry : curves_) {
        // Removing a series hands its ownership back from the chart, so it must be deleted here;
        // the entries are dropped only afterwards, while their pointers are no longer needed.
        upper_->removeSeries(entry.Series);
        delete entry.Series;
    }
    curves_.clear();
    curve_note_.clear();
    clear_button_->setEnabled(false);
    Update_Note();
}
