#pragma once

// The axes of the plot and the diagram: ranges that a chart working in doubles
// can draw, and label formats that keep every label short. Qt Charts computes
// max - min in double, steps from tick to tick by adding the interval, and
// draws no axis at all whose max - min is below 1E-12; every range made here is
// finite, its span too, and wide enough for all three.

#include <QLocale>
#include <QString>

class QLogValueAxis;

// The locale the charts write numbers in: the user's own when it has the
// program's decimal separator, else one that has it; never a group separator.
QLocale Chart_Locale(char separator);

// A linear axis for data in [low, high] (finite doubles, low <= high): a little
// room on both sides so that markers at the ends are drawn whole, ticks at
// 1, 2 or 5 times a power of ten. The axis shows the values divided by Divisor,
// a power of ten: 10 when their span does not fit in a double (data from near
// -1.8E308 to near 1.8E308), the power of ten of their magnitude when their
// span is too small for an axis (data within 1E-12 of each other), else 1.
struct Value_Axis_Range {
    double Low = 0, High = 1;  // of the values divided by Divisor, as the rest
    double Interval = 0.2, Anchor = 0;
    double Divisor = 1;
};
// ticks: about how many intervals the axis is divided into (a short axis
// takes fewer, so that its labels keep clear of each other).
Value_Axis_Range Value_Range(double low, double high, int ticks = 5);

// The printf-style label format (as QValueAxis::setLabelFormat takes it, with
// an explicit precision so that a chart with localized numbers writes the
// locale's decimal separator) for ticks at `interval` over [low, high]: fixed
// notation with the decimals the interval needs while the larger end lies
// within [1E-4, 1E6) in magnitude, else exponent notation with the mantissa
// digits the interval needs. Either way no label is long.
QString Value_Label_Format(double low, double high, double interval);

// A logarithmic axis for data in [low, high] (normal positive doubles): whole
// powers of Base at both ends, at least a tenth of a decade of room around the
// data, and Base a power of ten chosen so that at most about eight labels are
// written however many decades the data span.
struct Log_Axis_Range {
    double Low = 1, High = 10;
    double Base = 10;
};
// labels: about how many labels at most (a short axis takes fewer).
Log_Axis_Range Log_Range(double low, double high, int labels = 8);

// A logarithmic scale drawn as a linear axis over the decimal logarithms of
// the data, for data a logarithmic axis of the chart cannot take: it draws no
// axis at all when max - min is below 1E-12 (data below about 1E-13), and no
// point below the double range (an extended error can be 1E-4000). For
// logarithms in [low, high]: the decades First..Last, a label every Step
// decades (First and Last multiples of it, at most about `labels` labels),
// at least a tenth of a decade of room around the data, as Log_Range; Low
// and High a hair outside First and Last, so that their labels are drawn.
struct Decade_Axis_Range {
    double Low = -1e-6, High = 1 + 1e-6;
    int First = 0, Last = 1, Step = 1;
};
Decade_Axis_Range Decade_Range(double low, double high, int labels = 8);

// The label of the decade 10^decade on such an axis: a plain number while all
// of First..Last lie within [1E-4, 1E5], as the tables write it ("0,001",
// "100"), else "1E-305".
QString Decade_Label(int decade, const Decade_Axis_Range& range);

// The label format of a logarithmic axis over [low, high] (powers of ten):
// plain numbers while all lie within about [1E-4, 1E6], powers of ten in
// exponent notation outside it.
QString Log_Label_Format(double low, double high);

// A new logarithmic axis over the range, with its title and label format; the
// caller owns it.
QLogValueAxis* Make_Log_Axis(const QString& title, const Log_Axis_Range& range);
