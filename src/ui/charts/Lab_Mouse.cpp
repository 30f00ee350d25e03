/*
 * Converts between pixels of either pane and data values, and builds the zoom, the coordinate
 * readout and the notes on top of that. Position_Data does the conversion in extended precision;
 * Data_At narrows it to double for zooming, and Position_Of goes the other way. The axes hold
 * values divided by the range's divisor, so each direction has to apply it. Zooming ends in
 * Set_View, while the readout remembers its pane and pixel so that it can be worked out again when
 * the axes change.
 */
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "ui/charts/Field_Item.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Lab_Parts.h"
#include "ui/toolkit/Core_Text.h"

// Where the mouse is in the plot lab's data, the zoom, and the status line.

using namespace lab_parts;

namespace {

// The e with 10^e <= v < 10^(e + 1), for v > 0.
int Decade_Of(long double v) {
    // The rounded logarithm can land on the wrong side of a power of ten, so the guess is checked
    // against the powers themselves: if log10(1000) came out just below 3, the floor would be 2,
    // and the last test lifts it to 3.
    int e = static_cast<int>(std::floor(std::log10(v)));
    if (std::pow(10.0L, e) > v) --e;
    if (std::pow(10.0L, e + 1) <= v) ++e;
    return e;
}

// A coordinate of the readout where a pixel spans `pixel`: as many
// significant digits as tell it from the neighbouring pixel's (the last one
// at the pixel's decade), as the table writes numbers; 0 when it lies within
// a pixel of 0.
QString Readout(long double value, long double pixel) {
    // Without a usable pixel size there is nothing to derive the digits from, so the usual six are
    // written.
    if (!(pixel > 0) || !std::isfinite(pixel)) return Number(value);
    // For 123.456 with a pixel of 0.02 the decades are 2 and -2, which gives 5 digits: 123.46. For
    // 0.004 with the same pixel the count is -3 + 2 + 1 = 0, and the readout is 0.
    const int digits = value == 0 ? 0 : Decade_Of(std::fabs(value)) - Decade_Of(pixel) + 1;
    if (digits < 1) return QStringLiteral("0");
    return QString::fromStdString(Number_Text(value, std::min(digits, 18), 1));
}

}  // namespace

// The pixel is in the view's coordinates and goes through the scene into the chart's, where the
// plot area is known. Outside that area, or when it is empty, the result is false and read is left
// untouched; the test also keeps the divisions below from a zero width or height.
bool Lab_Chart::Position_Data(int pane, QPoint position, Position& read) const {
    const QChartView* view = pane == Upper_Pane ? upper_view_ : lower_view_;
    const QChart* chart = pane == Upper_Pane ? upper_ : lower_;
    const QPointF at = chart->mapFromScene(view->mapToScene(position));
    const QRectF area = chart->plotArea();
    if (area.isEmpty() || !area.contains(at)) return false;
    const double tx = (at.x() - area.left()) / area.width();
    // Measured from the bottom, because pixel rows grow downwards and the axis upwards.
    const double ty = (area.bottom() - at.y()) / area.height();
    const long double x_span =
        (static_cast<long double>(x_axis_->max()) - x_axis_->min()) * x_range_.Divisor;
    // With an axis from 0 to 2, divisor 1000, a quarter of the way across is X = 500; on a plot
    // 400 pixels wide one pixel is worth 5.
    read.X = x_axis_->min() * static_cast<long double>(x_range_.Divisor) + x_span * tx;
    read.X_Pixel = x_span / area.width();
    if (pane == Upper_Pane || pane_ == Lower_Pane::Error) {
        const QValueAxis* axis = pane == Upper_Pane ? y_axis_ : lower_value_axis_;
        const long double divisor = pane == Upper_Pane ? y_range_.Divisor : lower_range_.Divisor;
        const long double y_span = (static_cast<long double>(axis->max()) - axis->min()) * divisor;
        read.Y = axis->min() * divisor + y_span * ty;
        read.Y_Pixel = y_span / area.height();
    } else {
        // The axis of the logarithms: 10^-4000 is there as any other value.
        const long double l = lower_log_axis_->min(), h = lower_log_axis_->max();
        // The axis carries logarithms, so the fraction is applied to the exponent: halfway between
        // -8 and 0 is 1e-4. The pixel's worth therefore grows with the value and is not the same
        // along the axis.
        read.Y = std::pow(10.0L, l + (h - l) * ty);
        // The next pixel is 10^((h - l) / height) times as far from 0.
        read.Y_Pixel = read.Y * std::log(10.0L) * (h - l) / area.height();
    }
    return true;
}

bool Lab_Chart::Data_At(int pane, QPoint position, QPointF& value) const {
    Position read;
    if (!Position_Data(pane, position, read)) return false;
    // Clamping guards the large end only; a value too small for a double becomes 0 here, which is
    // why the readout uses Position_Data instead.
    value = QPointF(static_cast<double>(Clamped(read.X)), static_cast<double>(Clamped(read.Y)));
    return true;
}

// The inverse of Position_Data, up to rounding to whole pixels. It does not test the plot area, so
// a value outside the axes yields a position outside them. On a logarithmic pane the value's y
// must be positive.
QPoint Lab_Chart::Position_Of(int pane, QPointF value) const {
    const QChartView* view = pane == Upper_Pane ? upper_view_ : lower_view_;
    const QChart* chart = pane == Upper_Pane ? upper_ : lower_;
    const QRectF area = chart->plotArea();
    const long double x = value.x() / static_cast<long double>(x_range_.Divisor);
    const double tx = static_cast<double>((x - x_axis_->min()) / (x_axis_->max() - x_axis_->min()));
    double ty = 0;
    if (pane == Upper_Pane) {
        const long double y = value.y() / static_cast<long double>(y_range_.Divisor);
        ty = static_cast<double>((y - y_axis_->min()) / (y_axis_->max() - y_axis_->min()));
    } else if (pane_ == Lower_Pane::Error) {
        const long double y = value.y() / static_cast<long double>(lower_range_.Divisor);
        ty = static_cast<double>((y - lower_value_axis_->min()) /
                                 (lower_value_axis_->max() - lower_value_axis_->min()));
    } else {
        const long double l = lower_log_axis_->min(), h = lower_log_axis_->max();
        ty = static_cast<double>((std::log10(static_cast<long double>(value.y())) - l) / (h - l));
    }
    const QPointF at(area.left() + tx * area.width(), area.bottom() - ty * area.height());
    return view->mapFromScene(chart->mapToScene(at));
}

// A factor below 1 zooms in and one above 1 zooms out. When the position is not in the plot area,
// the middle of the view takes its place.
void Lab_Chart::Zoom_At(int pane, QPoint position, double factor) {
    QPointF centre;
    if (!Data_At(pane, position, centre)) {
        const Visible v = Visible_Area();
        // Each bound is halved before the sum, since bounds near the end of the range could
        // overflow if added first.
        centre = QPointF(static_cast<double>(v.X_Low / 2 + v.X_High / 2),
                         static_cast<double>(v.Y_Low / 2 + v.Y_High / 2));
    }
    auto scaled = [factor](double low, double high, double at, double& new_low, double& new_high) {
        // The distance of each bound from the fixed point is scaled: 0 to 10 around 2 with factor
        // 0.5 becomes 1 to 6, and 2 stays a fifth of the way across.
        new_low = static_cast<double>(Clamped(at + (static_cast<long double>(low) - at) * factor));
        new_high =
            static_cast<double>(Clamped(at + (static_cast<long double>(high) - at) * factor));
    };
    View view = view_;
    scaled(view_.X_Low, view_.X_High, centre.x(), view.X_Low, view.X_High);
    // From the lower pane only x changes, as Apply_Lower fits that pane's height to the points in
    // view.
    if (pane == Upper_Pane) scaled(view_.Y_Low, view_.Y_High, centre.y(), view.Y_Low, view.Y_High);
    Set_View(view);
}

void Lab_Chart::Zoom_To(int pane, QRect rectangle) {
    const QChartView* view = pane == Upper_Pane ? upper_view_ : lower_view_;
    const QChart* chart = pane == Upper_Pane ? upper_ : lower_;
    // The rectangle within the plot area.
    const QRectF area = chart->plotArea();
    const QPointF scene_top_left = chart->mapToScene(area.topLeft());
    const QPointF scene_bottom_right = chart->mapToScene(area.bottomRight());
    // The plot area is shrunk by a pixel on each side so that rounding to whole pixels cannot put
    // a corner outside it, where Data_At would refuse it.
    const QRect plot =
        QRect(view->mapFromScene(scene_top_left), view->mapFromScene(scene_bottom_right))
            .adjusted(1, 1, -1, -1);
    const QRect inside = rectangle.intersected(plot);
    // A rectangle that misses the plot, or is a single pixel wide, would leave no x range to show,
    // so it changes nothing.
    if (inside.width() < 2) return;
    QPointF a, b;
    if (!Data_At(pane, inside.topLeft(), a) || !Data_At(pane, inside.bottomRight(), b)) return;
    View next = view_;
    next.X_Low = std::min(a.x(), b.x());
    next.X_High = std::max(a.x(), b.x());
    if (pane == Upper_Pane) {
        // The top left corner has the smaller x but the larger y, so the bounds are sorted rather
        // than taken corner by corner.
        next.Y_Low = std::min(a.y(), b.y());
        next.Y_High = std::max(a.y(), b.y());
    }
    Set_View(next);
}

void Lab_Chart::Show_Coordinates(int pane, QPoint position) {
    Position read;
    if (!Position_Data(pane, position, read)) {
        Clear_Coordinates();
        return;
    }
    // The pixel is stored, not the value: after a zoom the same mouse position means other data,
    // and Refresh_Coordinates reads it anew.
    readout_pane_ = pane;
    readout_position_ = position;
    const QString name = pane == Upper_Pane ? QStringLiteral("y") : Lower_Title(pane_);
    const QString x = QStringLiteral("x = ") + Readout(Clamped(read.X), read.X_Pixel);
    const QString y = name + QStringLiteral(" = ") + Readout(Clamped(read.Y), read.Y_Pixel);
    // One line while it fits the status line, else x above the value.
    const QString line = x + QStringLiteral("   ") + y;
    const bool fits =
        coordinates_->fontMetrics().horizontalAdvance(line) <= coordinates_->contentsRect().width();
    coordinates_->setText(fits ? line : x + QLatin1Char('\n') + y);
}

void Lab_Chart::Refresh_Coordinates() {
    if (readout_pane_ >= 0) Show_Coordinates(readout_pane_, readout_position_);
}

void Lab_Chart::Clear_Coordinates() {
    // A pane of -1 means that there is no readout, and Refresh_Coordinates then does nothing until
    // the mouse is over a plot again.
    readout_pane_ = -1;
    coordinates_->clear();
}

QString Lab_Chart::Coordinates() const { return coordinates_->text(); }

QString Lab_Chart::Note() const { return note_->text(); }

// Builds the whole text anew from the state the other methods left, so it must run after them. The
// owner's notes come first, then those on Y(x), the divisors, the field, the curves and the lower
// pane.
void Lab_Chart::Update_Note() {
    QStringList notes = owner_notes_;
    if (!problem_.Exact.empty()) {
        if (Exact_Misses_Start(problem_.Exact, problem_.X0, problem_.Y0))
            notes << Core_Text(Message_Exact_Misses_Start);
        // Where Y first failed, at a row or on the curve.
        std::optional<double> first = row_failures_.First;
        std::string message = row_failures_.Message;
        // The failure with the smaller x wins and brings its own message along: one at a row with
        // x = 3 gives way to one on the curve at 2.5.
        if (exact_whole_.First_Failure && (!first || *exact_whole_.First_Failure < *first)) {
            first = exact_whole_.First_Failure;
            message = exact_whole_.Failure_Message;
        }
        if (first)
            notes << tr("Y(x) не вычисляется при x = %1 (%2): на кривой разрыв.")
                         .arg(Number(*first), Core_Text(message));
        // The points of the runs where a value is no double, each in one note.
        if (row_failures_.Both_Out_Of_Range > 0)
            notes << tr("Не показано точек Y(x) и погрешности: %1 — значения вне диапазона "
                        "чисел double.")
                         .arg(row_failures_.Both_Out_Of_Range);
        if (row_failures_.Exact_Out_Of_Range > 0)
            notes << tr("Не показано точек Y(x): %1 — значения вне диапазона чисел double.")
                         .arg(row_failures_.Exact_Out_Of_Range);
        if (row_failures_.Out_Of_Range > 0)
            notes << tr("Не показано точек погрешности: %1 — значения вне диапазона чисел "
                        "double.")
                         .arg(row_failures_.Out_Of_Range);
    }
    // The tick labels show divided values, so a divisor other than 1 has to be named for the
    // numbers to be read correctly.
    for (const auto& [name, range] : {std::pair{"x", x_range_}, std::pair{"y", y_range_}})
        if (range.Divisor != 1)
            notes << tr("На оси %1 — значения, делённые на %2.")
                         .arg(QLatin1String(name), Number(range.Divisor));
    if (pane_ == Lower_Pane::Error && lower_range_.Divisor != 1)
        notes << tr("На нижнем графике — значения, делённые на %1.")
                     .arg(Number(lower_range_.Divisor));
    // The count is of use only while the field is shown; it is set against the full number of grid
    // points.
    if (field_->isVisible() && field_failures_ > 0)
        notes << tr("Поле направлений: f не вычисляется или не конечна в %1 из %2 "
                     "точек сетки.")
                     .arg(field_failures_)
                     .arg(Field_Columns * Field_Rows);
    if (!curve_note_.isEmpty()) notes << curve_note_;
    if (!lower_note_.isEmpty()) notes << lower_note_;
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
}
