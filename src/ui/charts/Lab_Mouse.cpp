#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLogValueAxis>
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

bool Lab_Chart::Data_At(int pane, QPoint position, QPointF& value) const {
    const QChartView* view = pane == Upper_Pane ? upper_view_ : lower_view_;
    const QChart* chart = pane == Upper_Pane ? upper_ : lower_;
    const QPointF at = chart->mapFromScene(view->mapToScene(position));
    const QRectF area = chart->plotArea();
    if (area.isEmpty() || !area.contains(at)) return false;
    const double tx = (at.x() - area.left()) / area.width();
    const double ty = (area.bottom() - at.y()) / area.height();
    const long double x =
        (x_axis_->min() + (static_cast<long double>(x_axis_->max()) - x_axis_->min()) * tx) *
        x_range_.Divisor;
    long double y = 0;
    if (pane == Upper_Pane) {
        y = (y_axis_->min() + (static_cast<long double>(y_axis_->max()) - y_axis_->min()) * ty) *
            y_range_.Divisor;
    } else if (pane_ == Lower_Pane::Error) {
        y = (lower_value_axis_->min() +
             (static_cast<long double>(lower_value_axis_->max()) - lower_value_axis_->min()) * ty) *
            lower_range_.Divisor;
    } else {
        const long double l = std::log10(static_cast<long double>(lower_log_axis_->min()));
        const long double h = std::log10(static_cast<long double>(lower_log_axis_->max()));
        y = std::pow(10.0L, l + (h - l) * ty);
    }
    value = QPointF(static_cast<double>(Clamped(x)), static_cast<double>(Clamped(y)));
    return true;
}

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
        const long double l = std::log10(static_cast<long double>(lower_log_axis_->min()));
        const long double h = std::log10(static_cast<long double>(lower_log_axis_->max()));
        ty = static_cast<double>((std::log10(static_cast<long double>(value.y())) - l) / (h - l));
    }
    const QPointF at(area.left() + tx * area.width(), area.bottom() - ty * area.height());
    return view->mapFromScene(chart->mapToScene(at));
}

void Lab_Chart::Zoom_At(int pane, QPoint position, double factor) {
    QPointF centre;
    if (!Data_At(pane, position, centre)) {
        const Visible v = Visible_Area();
        centre = QPointF(static_cast<double>(v.X_Low / 2 + v.X_High / 2),
                         static_cast<double>(v.Y_Low / 2 + v.Y_High / 2));
    }
    auto scaled = [factor](double low, double high, double at, double& new_low, double& new_high) {
        new_low = static_cast<double>(Clamped(at + (static_cast<long double>(low) - at) * factor));
        new_high =
            static_cast<double>(Clamped(at + (static_cast<long double>(high) - at) * factor));
    };
    View view = view_;
    scaled(view_.X_Low, view_.X_High, centre.x(), view.X_Low, view.X_High);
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
    const QRect plot =
        QRect(view->mapFromScene(scene_top_left), view->mapFromScene(scene_bottom_right))
            .adjusted(1, 1, -1, -1);
    const QRect inside = rectangle.intersected(plot);
    if (inside.width() < 2) return;
    QPointF a, b;
    if (!Data_At(pane, inside.topLeft(), a) || !Data_At(pane, inside.bottomRight(), b)) return;
    View next = view_;
    next.X_Low = std::min(a.x(), b.x());
    next.X_High = std::max(a.x(), b.x());
    if (pane == Upper_Pane) {
        next.Y_Low = std::min(a.y(), b.y());
        next.Y_High = std::max(a.y(), b.y());
    }
    Set_View(next);
}

void Lab_Chart::Show_Coordinates(int pane, QPoint position) {
    QPointF value;
    if (!Data_At(pane, position, value)) {
        Clear_Coordinates();
        return;
    }
    const QLocale locale = Chart_Locale(Decimal_Separator());
    auto text = [&locale](double v) { return locale.toString(v, 'g', 7); };
    const QString name = pane == Upper_Pane ? QStringLiteral("y") : Lower_Title(pane_);
    coordinates_->setText(
        QStringLiteral("x = %1   %2 = %3").arg(text(value.x()), name, text(value.y())));
}

void Lab_Chart::Clear_Coordinates() { coordinates_->clear(); }

QString Lab_Chart::Coordinates() const { return coordinates_->text(); }

QString Lab_Chart::Note() const { return note_->text(); }

void Lab_Chart::Update_Note() {
    QStringList notes = owner_notes_;
    if (!problem_.Exact.empty()) {
        if (Exact_Misses_Start(problem_.Exact, problem_.X0, problem_.Y0))
            notes << Core_Text(Message_Exact_Misses_Start);
        // Where Y first failed, at a row or on the curve.
        std::optional<double> first = row_failures_.First;
        std::string message = row_failures_.Message;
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
    for (const auto& [name, range] : {std::pair{"x", x_range_}, std::pair{"y", y_range_}})
        if (range.Divisor != 1)
            notes << tr("На оси %1 — значения, делённые на %2.")
                         .arg(QLatin1String(name), Number(range.Divisor));
    if (pane_ == Lower_Pane::Error && lower_range_.Divisor != 1)
        notes << tr("На нижнем графике — значения, делённые на %1.")
                     .arg(Number(lower_range_.Divisor));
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
