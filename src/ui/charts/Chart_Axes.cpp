#include "ui/charts/Chart_Axes.h"

#include <QLogValueAxis>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "runs/Number_Text.h"

namespace {

// Labels in fixed notation while their magnitude lies in [Fixed_Low, Fixed_High).
constexpr double Fixed_Low = 1e-4;
constexpr double Fixed_High = 1e6;

// The room on either side of the data, as a part of their span.
constexpr long double Room = 0.03L;

// The decade of v > 0: the e with 10^e <= v < 10^(e + 1), also where log10
// rounds across an exact power of ten.
int Decade(long double v) {
    int e = static_cast<int>(std::floor(std::log10(v)));
    if (std::pow(10.0L, e) > v) --e;
    if (std::pow(10.0L, e + 1) <= v) ++e;
    return e;
}

// 1, 2 or 5 times a power of ten, near the given step.
long double Nice_Step(long double step) {
    const long double decade = std::pow(10.0L, Decade(step));
    const long double mantissa = step / decade;
    return (mantissa < 1.5L ? 1 : mantissa < 3.5L ? 2 : mantissa < 7.5L ? 5 : 10) * decade;
}

// v rounded to a double of 45 significant bits: its multiples by integers
// below 256, and their sums, are exact.
double Short_Mantissa(long double v) {
    int exponent = 0;
    const double mantissa = std::frexp(static_cast<double>(v), &exponent);
    return std::ldexp(std::round(std::ldexp(mantissa, 45)), exponent - 45);
}

// The ends of the axis of data in [low, high], in extended precision, before
// anything is rounded to double.
struct Span {
    long double Low, High;
};

Span Padded(long double low, long double high) {
    if (!(high > low)) {  // a single value still needs a span to be drawn
        const long double pad = low == 0 ? 1 : std::fabs(low) * 0.05L;
        low -= pad;
        high += pad;
    }
    // Ends that agree to more digits leave none to tell the ticks apart and
    // defeat the chart's own comparisons: keep them 1E-10 of their size apart.
    const long double least = std::max(std::fabs(low), std::fabs(high)) * 1e-10L;
    if (high - low < least) {
        const long double middle = low / 2 + high / 2;
        low = middle - least / 2;
        high = middle + least / 2;
    }
    const long double room = (high - low) * Room;
    return {low - room, high + room};
}

}  // namespace

QLocale Chart_Locale(char separator) {
    QLocale locale = QLocale::system();
    if (locale.decimalPoint() != QChar(separator))
        locale = separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

Value_Axis_Range Value_Range(double low, double high, int ticks) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;  // never reached by the charts
    if (low > high) std::swap(low, high);
    constexpr long double Biggest = DBL_MAX;
    Value_Axis_Range range;
    // Data whose span does not fit a double are shown divided by ten; that is
    // always enough, as |low|, |high| <= DBL_MAX.
    if (static_cast<long double>(high) - low > Biggest * 0.9L) range.Divisor = 10;
    Span span = Padded(low / range.Divisor, high / range.Divisor);
    // Data too close together for an axis are shown divided by the power of ten
    // of their magnitude: their span is then at least 1E-10 (Padded).
    if (span.High - span.Low < 1e-11L) {
        const long double largest = std::max(std::fabs(low), std::fabs(high));
        range.Divisor = static_cast<double>(std::pow(10.0L, Decade(largest)));
        span = Padded(low / static_cast<long double>(range.Divisor),
                      high / static_cast<long double>(range.Divisor));
    }
    // The room and the pad stop at the ends of the double range.
    span.Low = std::max(span.Low, -Biggest);
    span.High = std::min(span.High, Biggest);
    range.Low = static_cast<double>(span.Low);
    range.High = static_cast<double>(span.High);
    // About `ticks` ticks over the data. The chart finds its ticks by adding the
    // interval to the anchor again and again; with an interval of 45 bits the
    // sums of up to 255 intervals are exact, so a tick that is meant to be 0
    // is 0, not a rounding residue that exponent notation would show.
    const double interval =
        Short_Mantissa(Nice_Step((span.High - span.Low) / (std::max(ticks, 1) * (1 + 2 * Room))));
    double anchor = std::floor(range.Low / interval) * interval;  // a tick at or below Low
    if (!std::isfinite(anchor)) anchor = range.Low;
    range.Interval = interval;
    range.Anchor = anchor;
    return range;
}

QString Value_Label_Format(double low, double high, double interval) {
    const long double largest = std::max(std::fabs(low), std::fabs(high));
    const int step = interval > 0 ? Decade(interval) : 0;
    if (largest >= Fixed_Low && largest < Fixed_High)
        return QStringLiteral("%.%1f").arg(std::max(0, -step));
    const int digits = largest > 0 ? Decade(largest) - step : 0;
    return QStringLiteral("%.%1E").arg(std::clamp(digits, 0, 15));
}

Log_Axis_Range Log_Range(double low, double high, int labels) {
    if (!(low >= DBL_MIN) || !std::isfinite(low)) low = DBL_MIN;  // never reached by the charts
    if (!(high >= low) || !std::isfinite(high)) high = low;
    // A tenth of a decade of room, whole decades at the ends, at least one decade.
    int from = static_cast<int>(std::floor(std::log10(static_cast<long double>(low)) - 0.1L));
    int to = static_cast<int>(std::ceil(std::log10(static_cast<long double>(high)) + 0.1L));
    to = std::max(to, from + 1);
    // At most about `labels` labels: one every `step` decades.
    labels = std::max(labels, 1);
    const int step = std::max(1, (to - from + labels - 1) / labels);
    from = static_cast<int>(std::floor(from / static_cast<double>(step))) * step;
    to = static_cast<int>(std::ceil(to / static_cast<double>(step))) * step;
    // The chart counts its ticks from ln(end) / ln(Base), where a rounding may
    // fall short of a whole number and drop the label at an end: the ends lie
    // a hair outside their powers.
    constexpr long double Hair = 1e-9L;
    Log_Axis_Range range;
    range.Low = static_cast<double>(
        std::max(std::pow(10.0L, from) * (1 - Hair), static_cast<long double>(DBL_MIN)));
    range.High = static_cast<double>(
        std::min(std::pow(10.0L, to) * (1 + Hair), static_cast<long double>(DBL_MAX)));
    range.Base = static_cast<double>(std::pow(10.0L, step));
    return range;
}

Decade_Axis_Range Decade_Range(double low, double high, int labels) {
    if (!std::isfinite(low)) low = 0;  // never reached by the charts
    if (!(high >= low) || !std::isfinite(high)) high = low;
    int from = static_cast<int>(std::floor(low - 0.1));
    int to = static_cast<int>(std::ceil(high + 0.1));
    to = std::max(to, from + 1);
    labels = std::max(labels, 1);
    const int step = std::max(1, (to - from + labels - 1) / labels);
    from = static_cast<int>(std::floor(from / static_cast<double>(step))) * step;
    to = static_cast<int>(std::ceil(to / static_cast<double>(step))) * step;
    constexpr double Hair = 1e-6;  // of a decade: no pixel
    Decade_Axis_Range range;
    range.First = from;
    range.Last = to;
    range.Step = step;
    range.Low = from - Hair;
    range.High = to + Hair;
    return range;
}

QString Decade_Label(int decade, const Decade_Axis_Range& range) {
    if (range.First >= -4 && range.Last <= 5)
        return QString::fromStdString(Number_Text(std::pow(10.0L, decade), 6, 1));
    return QStringLiteral("1E%1").arg(decade);
}

QString Log_Label_Format(double low, double high) {
    constexpr double Slack = 1 + 1e-6;  // the ends lie a hair outside powers of ten
    if (low * Slack >= Fixed_Low && high <= Fixed_High * Slack) return QStringLiteral("%.7g");
    return QStringLiteral("%.0E");
}

QLogValueAxis* Make_Log_Axis(const QString& title, const Log_Axis_Range& range) {
    auto* axis = new QLogValueAxis;
    axis->setTitleText(title);
    axis->setBase(range.Base);
    axis->setLabelFormat(Log_Label_Format(range.Low, range.High));
    axis->setRange(range.Low, range.High);
    return axis;
}
