#include "ui/charts/Plot_Window.h"

#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"
#include "runs/Number_Text.h"
#include "runs/Result_Table.h"
#include "ui/charts/Point_Reduction.h"
#include "ui/files/Save_Image_Button.h"

std::vector<QPointF> Run_Points(const Result_Table& table, int* left_out) {
    std::vector<QPointF> points;
    int outside = 0;
    const int rows = table.Row_Count();
    points.reserve(rows > 1 ? rows - 1 : 0);
    for (int row = 1; row < rows; ++row) {
        const auto x = table.Number(1, row);
        const auto y = table.Number(2, row);
        if (!x || !y) continue;
        const double px = static_cast<double>(*x), py = static_cast<double>(*y);
        if (std::isfinite(px) && std::isfinite(py))
            points.emplace_back(px, py);
        else
            ++outside;
    }
    if (left_out != nullptr) *left_out = outside;
    return points;
}

int Plot_Columns() {
    int widest = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        widest = std::max(widest, static_cast<int>(std::ceil(screen->size().width() *
                                                             screen->devicePixelRatio())));
    return widest;
}

namespace {

QString Number(double value) { return QString::fromStdString(Number_Text(value, 6, 1)); }

QValueAxis* Make_Axis(const QString& title, const Value_Axis_Range& range) {
    auto* axis = new QValueAxis;
    axis->setTitleText(range.Divisor == 1 ? title
                                          : title + QStringLiteral(" / ") + Number(range.Divisor));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickInterval(range.Interval);
    axis->setTickAnchor(range.Anchor);
    axis->setRange(range.Low, range.High);
    axis->setLabelFormat(Value_Label_Format(range.Low, range.High, range.Interval));
    return axis;
}

}  // namespace

Plot_Window::Plot_Window(const Result_Table& table, double xn, double yn, const QString& title,
                         QWidget* parent)
    : QDialog(parent), chart_(new QChart), solution_(new QLineSeries) {
    setObjectName("Plot_Window");
    setWindowTitle(tr("График — %1").arg(title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(720, 520);

    const std::vector<QPointF> points = Run_Points(table, &left_out_);
    run_points_ = static_cast<int>(points.size());
    const std::vector<QPointF> shown = Reduce_To_Columns(points, Plot_Columns());

    const bool with_exact = table.Yn_Set() && std::isfinite(xn) && std::isfinite(yn);
    if (table.Yn_Set() && !with_exact) ++left_out_;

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
    if (with_exact) include(QPointF(xn, yn));
    const Value_Axis_Range x_range = Value_Range(x_low, x_high);
    const Value_Axis_Range y_range = Value_Range(y_low, y_high);
    auto scaled = [&](QPointF p) {
        return QPointF(p.x() / x_range.Divisor, p.y() / y_range.Divisor);
    };

    solution_->setName(QStringLiteral("y(x)"));
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(shown.size()));
    for (const QPointF& p : shown) line.append(scaled(p));
    solution_->replace(line);
    solution_->setPointsVisible(line.size() < Plot_Marker_Limit);
    solution_->setMarkerSize(7);
    chart_->addSeries(solution_);

    if (with_exact) {
        exact_ = new QScatterSeries;
        exact_->setName(QStringLiteral("Y(Xn)"));
        exact_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        exact_->setMarkerSize(11);
        exact_->setColor(QColor(0xD0, 0x20, 0x20));
        exact_->setBorderColor(Qt::black);
        exact_->append(scaled(QPointF(xn, yn)));
        chart_->addSeries(exact_);
    }

    chart_->setLocalizeNumbers(true);
    chart_->setLocale(Chart_Locale(Decimal_Separator()));
    x_axis_ = Make_Axis(QStringLiteral("x"), x_range);
    y_axis_ = Make_Axis(QStringLiteral("y"), y_range);
    chart_->addAxis(x_axis_, Qt::AlignBottom);
    chart_->addAxis(y_axis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(x_axis_);
        series->attachAxis(y_axis_);
    }
    // Attaching a series lets the axes follow its data: the ranges come last.
    x_axis_->setRange(x_range.Low, x_range.High);
    y_axis_->setRange(y_range.Low, y_range.High);

    QStringList notes;
    if (left_out_ > 0)
        notes << tr("Не показано точек: %1 — их значения вне диапазона чисел double.")
                     .arg(left_out_);
    for (const auto& [name, range] : {std::pair{"x", x_range}, std::pair{"y", y_range}})
        if (range.Divisor != 1)
            notes << tr("На оси %1 — значения, делённые на %2.")
                         .arg(QLatin1String(name), Number(range.Divisor));

    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    note_ = new QLabel(notes.join(QLatin1Char(' ')), this);
    note_->setObjectName("Plot_Note");
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setContentsMargins(8, 2, 8, 6);
    note_->setVisible(!notes.isEmpty());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 1);
    layout->addWidget(note_);
    Add_Save_Image_Button(this);
}

QString Plot_Window::Note() const { return note_->text(); }
