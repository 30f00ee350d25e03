#include "ui/charts/Diagram_Window.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "runs/Number_Text.h"
#include "ui/results/Benchmark_Labels.h"

namespace {

// Drawn for a zero error when no run of the diagram has a positive one.
constexpr double Floor_Without_Errors = 1e-18;

// In the program's own number format, to six digits.
QString Number(double value) { return QString::fromStdString(Number_Text(value, 6, 1)); }

// The decades that hold [low, high], at least one.
void Decade_Range(double low, double high, double& from, double& to) {
    from = std::pow(10.0, std::floor(std::log10(low)));
    to = std::pow(10.0, std::ceil(std::log10(high)));
    if (to <= from) to = from * 10;
}

// Labels of powers of ten need no decimal separator: whole numbers, or an
// exponent only.
QLogValueAxis* Make_Axis(const QString& title, const QString& format, double low, double high) {
    auto* axis = new QLogValueAxis;
    axis->setTitleText(title);
    axis->setBase(10);
    axis->setLabelFormat(format);
    double from = 1, to = 10;
    Decade_Range(low, high, from, to);
    axis->setRange(from, to);
    return axis;
}

}  // namespace

std::vector<Diagram_Point> Diagram_Points(const Benchmark_Results& results) {
    std::vector<Diagram_Point> points;
    double smallest = 0;
    for (const Benchmark_Run& run : results) {
        if (!run.Done) continue;
        Diagram_Point point;
        point.Order = run.Order;
        point.Calls = static_cast<double>(run.Count);
        point.Error = std::fabs(static_cast<double>(run.Error));
        point.Zero_Error = !(point.Error > 0);
        if (!point.Zero_Error && (smallest == 0 || point.Error < smallest)) smallest = point.Error;
        point.Tip = Method_Label(run.Grid_Row) + QStringLiteral(", ") + Mode_Label(run.Grid_Row) +
                    QStringLiteral("\nвызовов: %1").arg(run.Count);
        points.push_back(point);
    }
    const double floor = smallest > 0 ? smallest : Floor_Without_Errors;
    for (Diagram_Point& point : points) {
        if (point.Zero_Error) {
            point.Error = floor;
            point.Tip += QStringLiteral("\n|Yn − y| = 0, показана на уровне %1").arg(Number(floor));
        } else {
            point.Tip += QStringLiteral("\n|Yn − y| = %1").arg(Number(point.Error));
        }
    }
    return points;
}

Diagram_Window::Diagram_Window(const Benchmark_Results& results, QWidget* parent)
    : QDialog(parent),
      points_(Diagram_Points(results)),
      chart_(new QChart),
      order_2_(new QScatterSeries),
      order_3_(new QScatterSeries) {
    setObjectName("Diagram_Window");
    setWindowTitle(QStringLiteral("Точность и число вызовов"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(720, 520);

    order_2_->setName(QStringLiteral("методы 2-ого порядка"));
    order_3_->setName(QStringLiteral("методы 3-его порядка"));
    order_3_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    double calls_low = 1, calls_high = 10, error_low = 1, error_high = 10;
    bool any = false;
    for (const Diagram_Point& point : points_) {
        Series(point.Order)->append(point.Calls, point.Error);
        if (!any) {
            calls_low = calls_high = point.Calls;
            error_low = error_high = point.Error;
            any = true;
        }
        calls_low = std::min(calls_low, point.Calls);
        calls_high = std::max(calls_high, point.Calls);
        error_low = std::min(error_low, point.Error);
        error_high = std::max(error_high, point.Error);
    }
    for (QScatterSeries* series : {order_2_, order_3_}) {
        series->setMarkerSize(11);
        chart_->addSeries(series);
    }
    QLogValueAxis* calls =
        Make_Axis(QStringLiteral("число вызовов"), QStringLiteral("%.0f"), calls_low, calls_high);
    QLogValueAxis* errors =
        Make_Axis(QStringLiteral("|Yn − y|"), QStringLiteral("%.0e"), error_low, error_high);
    chart_->addAxis(calls, Qt::AlignBottom);
    chart_->addAxis(errors, Qt::AlignLeft);
    for (QScatterSeries* series : {order_2_, order_3_}) {
        series->attachAxis(calls);
        series->attachAxis(errors);
    }
    connect(order_2_, &QScatterSeries::hovered, this,
            [this](const QPointF& point, bool entered) { Show_Tip(2, point, entered); });
    connect(order_3_, &QScatterSeries::hovered, this,
            [this](const QPointF& point, bool entered) { Show_Tip(3, point, entered); });

    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

QString Diagram_Window::Tip(int order, int index) const {
    int seen = 0;
    for (const Diagram_Point& point : points_) {
        if (point.Order != order) continue;
        if (seen++ == index) return point.Tip;
    }
    return {};
}

void Diagram_Window::Show_Tip(int order, const QPointF& point, bool entered) {
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    // The hovered point as the series holds it: the nearest on the log scales.
    const QList<QPointF> held = Series(order)->points();
    int nearest = -1;
    double best = 0;
    for (int i = 0; i < held.size(); ++i) {
        const double d =
            std::hypot(std::log10(held[i].x() / point.x()), std::log10(held[i].y() / point.y()));
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (nearest >= 0) QToolTip::showText(QCursor::pos(), Tip(order, nearest), this);
}
