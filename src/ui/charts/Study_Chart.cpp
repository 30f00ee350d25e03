/*
 * Prepares and draws the log-log chart of a convergence study in two stages. Study_Chart_Contents
 * reduces the study to plain data: the points that can be drawn, the reference lines, the axis
 * ranges and the count of runs left out. Study_Chart_Note and Make_Study_Chart then work from that
 * data alone, so what may stand on a logarithmic axis is decided in the first stage, and the
 * drawing code does not check values again.
 */
#include "ui/charts/Study_Chart.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/Numbers.h"

namespace {

// Qt Charts draws no axis whose max - min is below 1E-12: the axes reach at
// least this high.
constexpr double Least_Top = 1e-10;
// Where the axes lie when there is nothing to draw on them.
constexpr double Empty_H_Low = 1e-3, Empty_H_High = 1e-1;
constexpr double Empty_Error_Low = 1e-12, Empty_Error_High = 1e-10;

const QColor Runs_Colour(0x1F, 0x5F, 0xC0);
const QColor Rounding_Colour(0x90, 0x90, 0x90);
const QColor Slope_Colour[] = {QColor(0xE0, 0x60, 0x00), QColor(0x20, 0x90, 0x40)};

constexpr int Marker_Size = 7;

// The line of the slope through the first point, from the smallest step done
// up to the point's; cut where it would leave the normal doubles.
Study_Slope Slope_Through(const Study_Point& first, double h_low, int slope) {
    Study_Slope line;
    line.Slope = slope;
    line.H_To = first.H;
    line.Error_To = first.Error;
    // Worked in long double, so that a very small error is less likely to underflow before the
    // comparison with DBL_MIN. With a first point at h = 0.1 and error 1e-3, h_low = 0.01 and
    // slope 2, the line ends at 1e-3 * 0.1^2 = 1e-5.
    const long double ratio = static_cast<long double>(h_low) / first.H;
    const long double error = first.Error * std::pow(ratio, static_cast<long double>(slope));
    if (error >= DBL_MIN) {
        line.H_From = h_low;
        line.Error_From = static_cast<double>(error);
    } else {
        // Solves the line's equation for the h at which the error is DBL_MIN. For h = 0.1, error
        // 1e-300 and slope 2 that is 0.1 * sqrt(2.2e-308 / 1e-300), about 1.5e-5. The first
        // point's error is at least DBL_MIN, so the cut lies no further right than that point.
        line.Error_From = DBL_MIN;
        line.H_From = static_cast<double>(
            first.H * std::pow(static_cast<long double>(DBL_MIN) / first.Error, 1.0L / slope));
    }
    return line;
}

}  // namespace

Study_Chart_Content Study_Chart_Contents(const Study_Result& result) {
    Study_Chart_Content content;
    content.Without_Errors = result.Yn.Source == Study_Yn_Source::None;
    double h_low = 0, h_high = 0;
    bool any_run = false;
    for (const Study_Row& row : result.Rows) {
        if (!row.Done) continue;
        // The range of h covers every run done, including those whose error cannot be drawn. The
        // first run sets both ends directly: taking the minimum with the initial 0 would leave a
        // low end that has no logarithm.
        h_low = any_run ? std::min(h_low, row.H) : row.H;
        h_high = any_run ? std::max(h_high, row.H) : row.H;
        any_run = true;
        if (!row.Error) {
            // A missing error counts as left out only when the study had a Yn; otherwise no run
            // could have one, and the note says so instead.
            if (!content.Without_Errors) ++content.Left_Out;
            continue;
        }
        const double error = std::fabs(static_cast<double>(*row.Error));
        // Written as a negation so that NaN is caught as well, besides 0 and subnormal values such
        // as 1e-320. Infinity passes the first test and needs the second.
        if (!(error >= DBL_MIN) || !std::isfinite(error)) {
            ++content.Left_Out;
            continue;
        }
        content.Points.push_back({row.H, error, row.Rounding});
    }
    if (!any_run) {
        h_low = Empty_H_Low;
        h_high = Empty_H_High;
    }

    // Points.front() is the first drawable run in row order. If no run done has a smaller step, as
    // with a single run, the lines would have no length and are omitted.
    if (!content.Points.empty() && h_low < content.Points.front().H)
        for (int slope : {2, 3})
            content.Slopes.push_back(Slope_Through(content.Points.front(), h_low, slope));

    double error_low = Empty_Error_Low, error_high = Empty_Error_High;
    bool any_error = false;
    auto take = [&](double error) {
        error_low = any_error ? std::min(error_low, error) : error;
        error_high = any_error ? std::max(error_high, error) : error;
        any_error = true;
    };
    for (const Study_Point& point : content.Points) take(point.Error);
    // The error rises steadily with h along a reference line, so its two ends bound it. The lines
    // can reach below all points: slope 3 from 1e-3 at h = 0.1 comes to 1e-6 at h = 0.01.
    for (const Study_Slope& line : content.Slopes) {
        take(line.Error_From);
        take(line.Error_To);
        h_low = std::min(h_low, line.H_From);
    }
    content.H_Axis = Log_Range(h_low, std::max(h_high, Least_Top));
    // If all errors lie near 1e-15, the top is raised to 1e-10, and the axis is still long enough
    // to be drawn.
    content.Error_Axis = Log_Range(error_low, std::max(error_high, Least_Top));
    return content;
}

QString Study_Chart_Note(const Study_Chart_Content& content) {
    // Takes precedence over the count, so at most one message is shown.
    if (content.Without_Errors)
        return QCoreApplication::translate(
            "Study_Chart",
            "Точное значение Y(Xn) не задано: погрешность не вычисляется, порядок виден только "
            "по оценке Рунге p*.");
    if (content.Left_Out > 0)
        return QCoreApplication::translate(
                   "Study_Chart",
                   "Не показано прогонов: %1 — погрешность 0 или вне диапазона чисел double "
                   "(на логарифмической шкале ей нет места).")
            .arg(content.Left_Out);
    return {};
}

QChart* Make_Study_Chart(const Study_Chart_Content& content) {
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    // Takes effect on the axis labels only because localized numbers were switched on above.
    chart->setLocale(Chart_Locale(Decimal_Separator()));
    auto* h_axis = Make_Log_Axis(QStringLiteral("h"), content.H_Axis);
    auto* error_axis = Make_Log_Axis(QStringLiteral("|Yn − y(Xn)|"), content.Error_Axis);
    chart->addAxis(h_axis, Qt::AlignBottom);
    chart->addAxis(error_axis, Qt::AlignLeft);
    // A series can be attached only to axes of its own chart, so the axes are added first and each
    // series is added before it is attached. The chart owns the axes and series from then on.
    auto add = [&](QXYSeries* series) {
        chart->addSeries(series);
        series->attachAxis(h_axis);
        series->attachAxis(error_axis);
    };

    auto* runs = new QLineSeries;
    runs->setName(QCoreApplication::translate("Study_Chart", Series_Runs));
    runs->setPen(QPen(Runs_Colour, 1.5));
    runs->setPointsVisible(true);
    runs->setMarkerSize(Marker_Size);
    for (const Study_Point& point : content.Points) runs->append(point.H, point.Error);
    add(runs);

    const bool any_rounding = std::any_of(content.Points.begin(), content.Points.end(),
                                          [](const Study_Point& p) { return p.Rounding; });
    // Created only when needed, so that the legend has no entry without points. These points stay
    // in the runs' line too; the larger grey markers, added later, cover the ones beneath.
    if (any_rounding) {
        auto* rounding = new QScatterSeries;
        rounding->setName(QCoreApplication::translate("Study_Chart", Series_Rounding));
        rounding->setMarkerSize(Marker_Size + 2);
        rounding->setBrush(Rounding_Colour);
        rounding->setPen(QPen(Rounding_Colour.darker(140)));
        for (const Study_Point& point : content.Points)
            if (point.Rounding) rounding->append(point.H, point.Error);
        add(rounding);
    }

    // Over the runs, so that a slope the runs follow still shows.
    for (std::size_t i = 0; i < content.Slopes.size(); ++i) {
        const Study_Slope& line = content.Slopes[i];
        auto* series = new QLineSeries;
        series->setName(QCoreApplication::translate(
            "Study_Chart", line.Slope == 2 ? Series_Slope_2 : Series_Slope_3));
        QPen pen(Slope_Colour[i % 2], 1.5, Qt::DashLine);
        series->setPen(pen);
        // Two points are enough: a power of h is a straight line on log-log axes.
        series->append(line.H_From, line.Error_From);
        series->append(line.H_To, line.Error_To);
        add(series);
    }

    chart->legend()->setAlignment(Qt::AlignRight);
    // Attaching a series lets the axes follow its data: the ranges come last.
    h_axis->setRange(content.H_Axis.Low, content.H_Axis.High);
    error_axis->setRange(content.Error_Axis.Low, content.Error_Axis.High);
    return chart;
}
