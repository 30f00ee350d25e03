#include "ui/charts/Plot_Window.h"

#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "platform/Numbers.h"
#include "runs/Result_Table.h"
#include "ui/charts/Point_Reduction.h"

std::vector<QPointF> Run_Points(const Result_Table& table) {
    std::vector<QPointF> points;
    const int rows = table.Row_Count();
    points.reserve(rows > 1 ? rows - 1 : 0);
    for (int row = 1; row < rows; ++row) {
        const auto x = table.Number(1, row);
        const auto y = table.Number(2, row);
        if (!x || !y) continue;
        const double px = static_cast<double>(*x), py = static_cast<double>(*y);
        if (std::isfinite(px) && std::isfinite(py)) points.emplace_back(px, py);
    }
    return points;
}

QLocale Chart_Locale(char separator) {
    QLocale locale = QLocale::system();
    if (locale.decimalPoint() != QChar(separator))
        locale = separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

int Plot_Columns() {
    int widest = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        widest = std::max(widest, static_cast<int>(std::ceil(screen->size().width() *
                                                             screen->devicePixelRatio())));
    return widest;
}

namespace {

// 1, 2 or 5 times a power of ten, near the given step.
double Nice_Step(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / decade;
    return (mantissa < 1.5 ? 1 : mantissa < 3.5 ? 2 : mantissa < 7.5 ? 5 : 10) * decade;
}

// An axis over [low, high] with a little room on both sides, so that markers
// at the ends are drawn whole, and ticks at round values.
QValueAxis* Make_Axis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    if (!(high > low)) {  // a single value still needs a span to be drawn
        const double pad = low == 0 ? 1 : std::abs(low) * 0.05;
        low -= pad;
        high += pad;
    }
    const double interval = Nice_Step((high - low) / 5);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickInterval(interval);
    axis->setTickAnchor(std::floor(low / interval) * interval);
    const double room = (high - low) * 0.03;
    axis->setRange(low - room, high + room);
    return axis;
}

}  // namespace

Plot_Window::Plot_Window(const Result_Table& table, double xn, double yn, QWidget* parent)
    : QDialog(parent), chart_(new QChart), solution_(new QLineSeries) {
    setObjectName("Plot_Window");
    setWindowTitle(QString::fromStdString(table.Title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(720, 520);

    const std::vector<QPointF> points = Run_Points(table);
    run_points_ = static_cast<int>(points.size());
    const std::vector<QPointF> shown = Reduce_To_Columns(points, Plot_Columns());
    solution_->setName(QStringLiteral("y(x)"));
    solution_->replace(QList<QPointF>(shown.begin(), shown.end()));
    solution_->setPointsVisible(true);
    solution_->setMarkerSize(shown.size() <= 200 ? 7 : 4);
    chart_->addSeries(solution_);

    double x_low = 0, x_high = 0, y_low = 0, y_high = 0;
    bool any = false;
    auto include = [&](QPointF p) {
        if (!any) {
            x_low = x_high = p.x();
            y_low = y_high = p.y();
            any = true;
        }
        x_low = std::min(x_low, p.x());
        x_high = std::max(x_high, p.x());
        y_low = std::min(y_low, p.y());
        y_high = std::max(y_high, p.y());
    };
    for (const QPointF& p : shown) include(p);

    if (table.Yn_Set()) {
        exact_ = new QScatterSeries;
        exact_->setName(QStringLiteral("Y(Xn)"));
        exact_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        exact_->setMarkerSize(11);
        exact_->setColor(QColor(0xD0, 0x20, 0x20));
        exact_->setBorderColor(Qt::black);
        exact_->append(xn, yn);
        chart_->addSeries(exact_);
        include(QPointF(xn, yn));
    }

    chart_->setLocalizeNumbers(true);
    chart_->setLocale(Chart_Locale(Decimal_Separator()));
    QValueAxis* x_axis = Make_Axis(QStringLiteral("x"), x_low, x_high);
    QValueAxis* y_axis = Make_Axis(QStringLiteral("y"), y_low, y_high);
    chart_->addAxis(x_axis, Qt::AlignBottom);
    chart_->addAxis(y_axis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }

    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}
