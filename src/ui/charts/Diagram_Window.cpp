#include "ui/charts/Diagram_Window.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QToolTip>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>

#include "platform/Numbers.h"
#include "runs/Method_Table.h"
#include "runs/Number_Text.h"
#include "ui/toolkit/Core_Text.h"

namespace {

// The error axis reaches at least this high: Qt Charts draws no axis whose
// max - min is below 1E-12.
constexpr double Least_Error_Top = 1e-10;
// The smallest error the axis shows when no run has one above the floor.
constexpr double Least_Error_Without_Errors = 1e-12;

constexpr int Marker_Size = 11;

// In the program's own number format, to six digits.
QString Number(long double value) { return QString::fromStdString(Number_Text(value, 6, 1)); }

// The marker of a method, by its index in the table of methods; a method
// beyond the shapes Qt Charts has takes them again from the first.
QScatterSeries::MarkerShape Method_Shape(int method) {
    static constexpr QScatterSeries::MarkerShape shapes[] = {
        QScatterSeries::MarkerShapeCircle,   QScatterSeries::MarkerShapeRectangle,
        QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeRotatedRectangle,
        QScatterSeries::MarkerShapeStar,     QScatterSeries::MarkerShapePentagon};
    return shapes[static_cast<std::size_t>(method) % std::size(shapes)];
}

QColor Order_Colour(int order) {
    return order == 2 ? QColor(0x1F, 0x5F, 0xC0) : QColor(0xE0, 0x60, 0x00);
}

const QColor Neutral(0x60, 0x60, 0x60);

QString Order_Name(int order) {
    return order == 2 ? QCoreApplication::translate("Diagram_Window", "методы 2-ого порядка")
                      : QCoreApplication::translate("Diagram_Window", "методы 3-его порядка");
}

// A chart view whose tool tips name the runs under the mouse. Tool tip events
// come to the viewport without mouse tracking, under any window system.
class Tip_View : public QChartView {
public:
    using Tip = std::function<QString(QPoint, QRect*)>;
    Tip_View(QChart* chart, Tip tip, QWidget* parent)
        : QChartView(chart, parent), tip_(std::move(tip)) {}

protected:
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QChartView::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        QRect area;
        const QString text = tip_(help->pos(), &area);
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, viewport(), area);
        }
        return true;
    }

private:
    Tip tip_;
};

// The labels of the comparison's rows, from the table of methods (as the
// comparison window shows them beside its grids).
QString Method_Name(int method) {
    return Core_Text(Methods[static_cast<std::size_t>(method)].Comparison_Label);
}
int Method_Of_Row(int grid_row) { return static_cast<int>(Comparison_Row_At(grid_row).Of->Kind); }
QString Row_Label(int grid_row) {
    const Comparison_Row row = Comparison_Row_At(grid_row);
    return Core_Text(row.Of->Comparison_Label) + QStringLiteral(", ") +
           Core_Text(Comparison_Mode_Label(row.Mode));
}

}  // namespace

Diagram_Content Diagram_Contents(const Benchmark_Results& results) {
    Diagram_Content content;
    double calls_low = 0, calls_high = 0, error_low = 0, error_high = 0;
    bool any_calls = false, any_error = false;
    for (std::size_t k = 0; k < results.size(); ++k) {
        const Benchmark_Run& run = results[k];
        if (!run.Done) continue;
        const long double error = std::fabs(run.Error);
        const double drawn = static_cast<double>(error);
        if (!std::isfinite(drawn)) {
            ++content.Left_Out;
            continue;
        }
        Diagram_Point point;
        point.Run = static_cast<int>(k);
        point.Order = run.Order;
        point.Method = Method_Of_Row(run.Grid_Row);
        point.Calls = static_cast<double>(std::max<std::int64_t>(run.Count, 1));
        point.At_Floor = !(drawn >= DBL_MIN);
        point.Error = drawn;
        point.Label = Row_Label(run.Grid_Row) +
                      QCoreApplication::translate("Diagram_Window", ", порядок %1").arg(run.Order);
        point.Numbers = QCoreApplication::translate("Diagram_Window", "вызовов: %1\n|Yn − y| = %2")
                            .arg(run.Count)
                            .arg(Number(error));
        if (point.At_Floor)
            point.Numbers += QCoreApplication::translate("Diagram_Window", " — на нижней границе");
        point.Tip = point.Label + QLatin1Char('\n') + point.Numbers;
        calls_low = any_calls ? std::min(calls_low, point.Calls) : point.Calls;
        calls_high = any_calls ? std::max(calls_high, point.Calls) : point.Calls;
        any_calls = true;
        if (!point.At_Floor) {
            error_low = any_error ? std::min(error_low, drawn) : drawn;
            error_high = any_error ? std::max(error_high, drawn) : drawn;
            any_error = true;
        }
        content.Any_At_Floor = content.Any_At_Floor || point.At_Floor;
        content.Points.push_back(point);
    }
    if (!any_calls) calls_low = calls_high = 1;
    content.Calls_Axis = Log_Range(calls_low, calls_high);
    if (!any_error) error_low = error_high = Least_Error_Without_Errors;
    error_high = std::max(error_high, Least_Error_Top);
    if (!content.Any_At_Floor) {
        content.Error_Axis = Log_Range(error_low, error_high);
        content.Floor = content.Error_Axis.Low;
        return content;
    }
    // The floor a decade below the smallest error, on the lowest labelled power,
    // and some room under it so that its markers are drawn whole.
    content.Error_Axis = Log_Range(std::max(error_low / 10, DBL_MIN), error_high);
    content.Floor = content.Error_Axis.Low;
    const double decades = std::log10(content.Error_Axis.High / content.Error_Axis.Low);
    content.Error_Axis.Low = std::max(content.Floor / std::pow(10.0, 0.04 * decades), DBL_MIN);
    for (Diagram_Point& point : content.Points)
        if (point.At_Floor) point.Error = content.Floor;
    return content;
}

Diagram_Window::Diagram_Window(const Benchmark_Results& results, QWidget* parent)
    : Chart_Window("Diagram_Window", tr("Точность и число вызовов"), QSize(860, 560), parent),
      content_(Diagram_Contents(results)),
      chart_(new QChart) {
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(Chart_Locale(Decimal_Separator()));
    calls_axis_ = Make_Log_Axis(tr("число вызовов"), content_.Calls_Axis);
    error_axis_ = Make_Log_Axis(QStringLiteral("|Yn − y|"), content_.Error_Axis);
    chart_->addAxis(calls_axis_, Qt::AlignBottom);
    chart_->addAxis(error_axis_, Qt::AlignLeft);
    auto add = [this](QScatterSeries* series) {
        series->setMarkerSize(Marker_Size);
        chart_->addSeries(series);
        series->attachAxis(calls_axis_);
        series->attachAxis(error_axis_);
    };

    // One series per run, each in the look of its method, order and floor.
    for (const Diagram_Point& point : content_.Points) {
        auto* series = new QScatterSeries;
        series->setName(Method_Name(point.Method));
        series->setMarkerShape(Method_Shape(point.Method));
        const QColor colour = Order_Colour(point.Order);
        series->setBrush(point.At_Floor ? QBrush(Qt::white) : QBrush(colour));
        series->setPen(QPen(point.At_Floor ? colour : colour.darker(140), point.At_Floor ? 2 : 1));
        series->append(point.Calls, point.Error);
        add(series);
        run_series_.push_back(series);
    }

    // The legend: the shapes of the methods, the colours of the orders, the
    // hollow marker of the floor; from empty series that only it shows.
    QLegend* legend = chart_->legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    for (QScatterSeries* series : run_series_)
        for (QLegendMarker* marker : legend->markers(series)) marker->setVisible(false);
    for (int method = 0; method < Method_Count; ++method) {
        auto* series = new QScatterSeries;
        series->setName(Method_Name(method));
        series->setMarkerShape(Method_Shape(method));
        series->setBrush(Neutral);
        series->setPen(QPen(Neutral));
        add(series);
    }
    for (int order : {2, 3}) {
        auto* series = new QScatterSeries;
        series->setName(Order_Name(order));
        series->setBrush(Order_Colour(order));
        series->setPen(QPen(Order_Colour(order)));
        add(series);
        for (QLegendMarker* marker : legend->markers(series))
            marker->setShape(QLegend::MarkerShapeRectangle);
    }
    if (content_.Any_At_Floor) {
        auto* series = new QScatterSeries;
        series->setName(tr("погрешность 0 — на нижней границе"));
        series->setBrush(Qt::white);
        series->setPen(QPen(Neutral, 2));
        add(series);
    }

    // Attaching a series lets the axes follow its data: the ranges come last.
    calls_axis_->setRange(content_.Calls_Axis.Low, content_.Calls_Axis.High);
    error_axis_->setRange(content_.Error_Axis.Low, content_.Error_Axis.High);

    QStringList notes;
    if (content_.Any_At_Floor)
        notes << tr("Незакрашенные значки: погрешность 0 — на нижней границе (так же показаны "
                    "погрешности меньше %1).")
                     .arg(Number(DBL_MIN));
    if (content_.Left_Out > 0)
        notes << tr("Не показано прогонов: %1 — погрешность больше наибольшего числа double (%2).")
                     .arg(content_.Left_Out)
                     .arg(Number(DBL_MAX));

    if (content_.Points.empty() && content_.Left_Out == 0) Show_Message();

    view_ = new Tip_View(
        chart_, [this](QPoint position, QRect* area) { return Tip_At(position, area); }, this);
    view_->setRenderHint(QPainter::Antialiasing);
    Set_Chart(view_, notes, "Diagram_Note");
}

// No run finished: a message in the middle of the plot area, on the chart's
// background so that no grid line crosses it, and no legend, which would
// explain markers that are not there.
void Diagram_Window::Show_Message() {
    chart_->legend()->setVisible(false);
    auto* box = new QGraphicsRectItem(chart_);
    box->setPen(Qt::NoPen);
    box->setBrush(chart_->backgroundBrush());
    box->setZValue(10);
    message_ =
        new QGraphicsTextItem(tr("Ни один прогон сравнения не завершился: нечего показать."), box);
    message_->setObjectName(QStringLiteral("Diagram_Message"));
    QFont font = message_->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    message_->setFont(font);
    message_->setDefaultTextColor(Neutral);
    auto place = [this, box](const QRectF& area) {
        // On one line while the area is wide enough, wrapped in it otherwise.
        message_->setTextWidth(-1);
        const qreal room = std::max<qreal>(area.width() - 24, 40);
        if (message_->boundingRect().width() > room) message_->setTextWidth(room);
        const QRectF text = message_->boundingRect();
        message_->setPos(area.center() - QPointF(text.width() / 2, text.height() / 2));
        box->setRect(message_->mapRectToParent(text).adjusted(-4, 0, 4, 0) & area);
    };
    connect(chart_, &QChart::plotAreaChanged, message_, place);
    place(chart_->plotArea());
}

int Diagram_Window::Point_Count() const {
    int count = 0;
    for (QAbstractSeries* series : chart_->series())
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) count += scatter->count();
    return count;
}

QPoint Diagram_Window::Marker_Position(int point) const {
    const Diagram_Point& p = content_.Points[point];
    const QPointF in_chart = chart_->mapToPosition(QPointF(p.Calls, p.Error), run_series_[point]);
    return view_->mapFromScene(chart_->mapToScene(in_chart));
}

QString Diagram_Window::Tip_At(QPoint position, QRect* area) const {
    constexpr int Reach = Marker_Size / 2 + 2;
    // The runs under the mouse, those with the same numbers together: their
    // names, then the numbers once.
    QStringList numbers;
    std::vector<QStringList> labels;
    QRect covered;
    for (int i = 0; i < static_cast<int>(content_.Points.size()); ++i) {
        const QPoint centre = Marker_Position(i);
        if (std::hypot(centre.x() - position.x(), centre.y() - position.y()) > Reach) continue;
        const Diagram_Point& point = content_.Points[i];
        const qsizetype group = numbers.indexOf(point.Numbers);
        if (group < 0) {
            numbers << point.Numbers;
            labels.push_back({point.Label});
        } else {
            labels[group] << point.Label;
        }
        covered |= QRect(centre - QPoint(Reach, Reach), QSize(2 * Reach + 1, 2 * Reach + 1));
    }
    if (area != nullptr) *area = covered;
    QStringList groups;
    for (qsizetype g = 0; g < numbers.size(); ++g)
        groups << labels[g].join(QLatin1Char('\n')) + QLatin1Char('\n') + numbers[g];
    return groups.join(QStringLiteral("\n\n"));
}

QString Diagram_Window::Note() const { return Note_Line(); }
