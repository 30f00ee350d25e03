#include "ui/charts/Lab_Chart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>
#include <QScatterSeries>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "runs/Number_Text.h"
#include "ui/charts/Field_Item.h"
#include "ui/charts/Plot_Window.h"

namespace {

constexpr long double Biggest = DBL_MAX;
constexpr double Infinity = std::numeric_limits<double>::infinity();

constexpr int Lower_Ticks = 3;
constexpr int Lower_Log_Labels = 5;

const QColor Exact_Colour(0x10, 0x90, 0x30);
const QColor Curve_Colour(0x80, 0x80, 0x80);

QString Number(long double value) { return QString::fromStdString(Number_Text(value, 6, 1)); }

long double Clamped(long double v) { return std::clamp(v, -Biggest, Biggest); }

// A linear axis to the range, its ticks first put out of the way: with the
// interval of a wide range on a narrow one, or the other way round, the
// chart would count a myriad of ticks in between.
void Configure(QValueAxis* axis, const Value_Axis_Range& range, const QString& title) {
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(range.Low, range.High);
    axis->setTickInterval(range.Interval);
    axis->setTickAnchor(range.Anchor);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setLabelFormat(Value_Label_Format(range.Low, range.High, range.Interval));
    axis->setTitleText(range.Divisor == 1 ? title
                                          : title + QStringLiteral(" / ") + Number(range.Divisor));
}

void Configure(QLogValueAxis* axis, const Log_Axis_Range& range, const QString& title) {
    axis->setBase(1e300);  // no ticks at all while the range changes
    axis->setRange(range.Low, range.High);
    axis->setBase(range.Base);
    axis->setLabelFormat(Log_Label_Format(range.Low, range.High));
    axis->setTitleText(title);
}

QString Lower_Title(Lower_Pane pane) {
    switch (pane) {
        case Lower_Pane::Error:
            return QStringLiteral("y − Y(x)");
        case Lower_Pane::Error_Log:
            return QStringLiteral("|y − Y(x)|");
        case Lower_Pane::Step:
            break;
    }
    return QStringLiteral("h");
}

QList<QPointF> Scaled(QList<QPointF> points, double x_divisor, double y_divisor) {
    if (x_divisor != 1 || y_divisor != 1)
        for (QPointF& p : points) p = QPointF(p.x() / x_divisor, p.y() / y_divisor);
    return points;
}

// A chart view that zooms with a rubber band and the wheel, adds integral
// curves on Ctrl+click and reports the coordinates under the mouse. Clicks
// outside the plot area go to the chart (its legend).
class Lab_View : public QChartView {
public:
    Lab_View(QChart* chart, Lab_Chart* lab, int pane, QWidget* parent)
        : QChartView(chart, parent),
          lab_(lab),
          pane_(pane),
          band_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
        setRubberBand(QChartView::NoRubberBand);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QPointF data;
        if (event->button() == Qt::LeftButton && lab_->Data_At(pane_, event->pos(), data)) {
            if (event->modifiers() & Qt::ControlModifier) {
                if (pane_ == Lab_Chart::Upper_Pane) lab_->Add_Curve_At(data);
            } else {
                origin_ = event->pos();
                band_->setGeometry(QRect(origin_, QSize()));
                band_->show();
                banding_ = true;
            }
            event->accept();
            return;
        }
        // The chart view asks the item under the mouse without looking
        // whether there is one.
        if (itemAt(event->pos()) == nullptr) {
            event->ignore();
            return;
        }
        QChartView::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        lab_->Show_Coordinates(pane_, event->pos());
        if (banding_) {
            band_->setGeometry(QRect(origin_, event->pos()).normalized());
            event->accept();
            return;
        }
        QChartView::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (banding_ && event->button() == Qt::LeftButton) {
            banding_ = false;
            band_->hide();
            const QRect area = QRect(origin_, event->pos()).normalized();
            if (area.width() >= 4 && (pane_ != Lab_Chart::Upper_Pane || area.height() >= 4))
                lab_->Zoom_To(pane_, area);
            event->accept();
            return;
        }
        QChartView::mouseReleaseEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        const double steps = event->angleDelta().y() / 120.0;
        if (steps == 0) {
            event->ignore();
            return;
        }
        lab_->Zoom_At(pane_, event->position().toPoint(), std::pow(0.8, steps));
        event->accept();
    }
    void leaveEvent(QEvent* event) override {
        lab_->Clear_Coordinates();
        QChartView::leaveEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (banding_ && event->key() == Qt::Key_Escape) {
            banding_ = false;
            band_->hide();
            event->accept();
            return;
        }
        event->ignore();  // Escape closes the window, as everywhere
    }

private:
    Lab_Chart* lab_;
    int pane_;
    QRubberBand* band_;
    QPoint origin_;
    bool banding_ = false;
};

}  // namespace

Lab_Problem Current_Lab_Problem() {
    const TProblem_Settings& s = Problem_Settings;
    return {s.Func, Exact_Solution, s.X0, s.Y0, s.Precision};
}

Lab_Chart::Lab_Chart(const Lab_Problem& problem, std::vector<Lab_Run> runs, QWidget* parent)
    : QWidget(parent),
      problem_(problem),
      runs_(std::move(runs)),
      visible_(runs_.size(), true),
      error_modulus_(runs_.size()),
      step_modulus_(runs_.size()),
      upper_(new QChart),
      lower_(new QChart) {
    setObjectName(QStringLiteral("Lab_Chart"));
    pane_ = problem_.Exact.empty() ? Lower_Pane::Step : Lower_Pane::Error;
    for (const Lab_Run& run : runs_) {
        x_ascending_.push_back(Ascending(run.Line.X));
        step_ascending_.push_back(Ascending(run.Line.Step_X));
    }
    for (const Lab_Run& run : runs_)
        for (double x : run.Line.X) {
            run_x_low_ = any_run_point_ ? std::min(run_x_low_, x) : x;
            run_x_high_ = any_run_point_ ? std::max(run_x_high_, x) : x;
            any_run_point_ = true;
        }
    Build_Panes();
    Build_Controls();
}

void Lab_Chart::Build_Panes() {
    const QLocale locale = Chart_Locale(Decimal_Separator());
    for (QChart* chart : {upper_, lower_}) {
        chart->setLocalizeNumbers(true);
        chart->setLocale(locale);
        chart->setMargins(QMargins(6, 4, 12, 4));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setBackgroundRoundness(0);
    }
    upper_->legend()->setAlignment(Qt::AlignTop);
    lower_->legend()->hide();

    x_axis_ = new QValueAxis;
    y_axis_ = new QValueAxis;
    x_axis_->setTitleText(QStringLiteral("x"));
    y_axis_->setTitleText(QStringLiteral("y"));
    upper_->addAxis(x_axis_, Qt::AlignBottom);
    upper_->addAxis(y_axis_, Qt::AlignLeft);
    lower_x_axis_ = new QValueAxis;
    lower_value_axis_ = new QValueAxis;
    lower_log_axis_ = new QLogValueAxis;
    lower_x_axis_->setTitleText(QStringLiteral("x"));
    lower_->addAxis(lower_x_axis_, Qt::AlignBottom);
    lower_->addAxis(lower_value_axis_, Qt::AlignLeft);
    lower_->addAxis(lower_log_axis_, Qt::AlignLeft);
    lower_log_axis_->setVisible(false);

    for (const Lab_Run& run : runs_) {
        auto* series = new QLineSeries;
        series->setName(run.Name);
        series->setPen(run.Pen);
        series->setMarkerSize(run.Marker_Size);
        upper_->addSeries(series);
        series->attachAxis(x_axis_);
        series->attachAxis(y_axis_);
        run_series_.push_back(series);

        auto* lower = new QLineSeries;
        lower->setName(run.Name);
        QPen pen = run.Pen;
        pen.setWidthF(std::max(1.0, pen.widthF() * 0.75));
        lower->setPen(pen);
        lower->setMarkerSize(std::max<qreal>(3, run.Marker_Size * 0.7));
        lower_->addSeries(lower);
        lower->attachAxis(lower_x_axis_);
        lower->attachAxis(pane_ == Lower_Pane::Error
                              ? static_cast<QAbstractAxis*>(lower_value_axis_)
                              : lower_log_axis_);
        lower_series_.push_back(lower);
    }
    lower_value_axis_->setVisible(pane_ == Lower_Pane::Error);
    lower_log_axis_->setVisible(pane_ != Lower_Pane::Error);

    field_ = new Field_Item(upper_, x_axis_, y_axis_);
    field_->setVisible(false);

    upper_view_ = new Lab_View(upper_, this, Upper_Pane, this);
    upper_view_->setObjectName(QStringLiteral("Upper_View"));
    upper_view_->setToolTip(
        QStringLiteral("Выделите область мышью или прокрутите колесо, чтобы изменить масштаб; "
                       "Ctrl+щелчок — интегральная кривая через точку"));
    lower_view_ = new Lab_View(lower_, this, Lower_Pane_Index, this);
    lower_view_->setObjectName(QStringLiteral("Lower_View"));
    connect(upper_, &QChart::plotAreaChanged, this, [this] {
        field_->Plot_Area_Changed();
        Align_Plot_Areas();
    });
    connect(lower_, &QChart::plotAreaChanged, this, [this] { Align_Plot_Areas(); });
}

void Lab_Chart::Build_Controls() {
    pane_choice_ = new QComboBox(this);
    pane_choice_->setObjectName(QStringLiteral("Pane_Choice"));
    pane_choice_->addItems({QStringLiteral("погрешность y − Y(x)"),
                            QStringLiteral("|y − Y(x)|, логарифмическая шкала"),
                            QStringLiteral("шаг h(x)")});
    if (problem_.Exact.empty()) {
        auto* model = static_cast<QStandardItemModel*>(pane_choice_->model());
        for (int i : {0, 1}) {
            model->item(i)->setEnabled(false);
            model->item(i)->setToolTip(QStringLiteral("Точное решение не задано"));
        }
    }
    pane_choice_->setCurrentIndex(static_cast<int>(pane_));
    // Narrow windows too: the list shows its items whole when it opens.
    pane_choice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pane_choice_->setMinimumContentsLength(16);
    pane_choice_->setToolTip(QStringLiteral("Что показывает нижний график"));
    connect(pane_choice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Set_Pane(static_cast<Lower_Pane>(index)); });

    field_check_ = new QCheckBox(QStringLiteral("Поле направлений"), this);
    field_check_->setObjectName(QStringLiteral("Field_Check"));
    connect(field_check_, &QCheckBox::toggled, this, [this] {
        Fill_Field(Visible_Area());
        Update_Note();
    });

    reset_button_ = new QPushButton(QStringLiteral("Сбросить масштаб"), this);
    reset_button_->setObjectName(QStringLiteral("Reset_Zoom_Button"));
    reset_button_->setAutoDefault(false);
    connect(reset_button_, &QPushButton::clicked, this, &Lab_Chart::Reset_View);
    clear_button_ = new QPushButton(QStringLiteral("Очистить кривые"), this);
    clear_button_->setObjectName(QStringLiteral("Clear_Curves_Button"));
    clear_button_->setAutoDefault(false);
    clear_button_->setEnabled(false);
    connect(clear_button_, &QPushButton::clicked, this, &Lab_Chart::Clear_Curves);

    coordinates_ = new QLabel(this);
    coordinates_->setObjectName(QStringLiteral("Plot_Coordinates"));
    coordinates_->setTextFormat(Qt::PlainText);
    // Whatever the numbers, the label takes the room the row leaves it.
    coordinates_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    coordinates_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Plot_Note"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setVisible(false);

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->addWidget(upper_view_);
    splitter_->addWidget(lower_view_);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    splitter_->setSizes({2000, 1000});  // two thirds and one third, whatever the size

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(8, 4, 8, 0);
    controls->addWidget(pane_choice_);
    controls->addSpacing(8);
    controls->addWidget(field_check_);
    controls->addSpacing(8);
    controls->addWidget(reset_button_);
    controls->addWidget(clear_button_);
    controls->addSpacing(12);
    controls->addWidget(coordinates_, 1);   // the status line: the coordinates
    note_->setContentsMargins(8, 2, 8, 2);  // and under them what it has to say
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(splitter_, 1);
    layout->addLayout(controls);
    layout->addWidget(note_);
}

void Lab_Chart::Add_Marker(QScatterSeries* series, QPointF point) {
    upper_->addSeries(series);
    series->attachAxis(x_axis_);
    series->attachAxis(y_axis_);
    markers_.emplace_back(series, point);
}

void Lab_Chart::Set_Notes(const QStringList& notes) {
    owner_notes_ = notes;
    Update_Note();
}

void Lab_Chart::Set_Row_Failures(const Exact_Failure& failures) {
    row_failures_ = failures;
    Update_Note();
}

QAbstractAxis* Lab_Chart::Lower_Y_Axis() const {
    return pane_ == Lower_Pane::Error ? static_cast<QAbstractAxis*>(lower_value_axis_)
                                      : lower_log_axis_;
}

void Lab_Chart::Set_Run_Visible(int i, bool visible) {
    visible_[static_cast<std::size_t>(i)] = visible;
    run_series_[static_cast<std::size_t>(i)]->setVisible(visible);
    lower_series_[static_cast<std::size_t>(i)]->setVisible(visible);
    Apply_Lower();  // the lower pane fits the lines that are shown
    Update_Note();
}

bool Lab_Chart::Run_Visible(int i) const { return visible_[static_cast<std::size_t>(i)]; }

std::vector<QLineSeries*> Lab_Chart::Exact_Series() const {
    return {exact_series_.begin(), exact_series_.begin() + exact_pieces_};
}

bool Lab_Chart::Pane_Offered(Lower_Pane pane) const {
    return pane == Lower_Pane::Step || !problem_.Exact.empty();
}

void Lab_Chart::Set_Pane(Lower_Pane pane) {
    if (!Pane_Offered(pane)) {
        pane_choice_->setCurrentIndex(static_cast<int>(pane_));
        return;
    }
    if (pane_choice_->currentIndex() != static_cast<int>(pane)) {
        pane_choice_->setCurrentIndex(static_cast<int>(pane));  // comes back here
        return;
    }
    const bool was_linear = pane_ == Lower_Pane::Error;
    const bool linear = pane == Lower_Pane::Error;
    pane_ = pane;
    if (was_linear != linear) {
        QAbstractAxis* old_axis =
            was_linear ? static_cast<QAbstractAxis*>(lower_value_axis_) : lower_log_axis_;
        for (QLineSeries* series : lower_series_) {
            series->clear();  // a logarithmic axis takes no error of 0 or below
            series->detachAxis(old_axis);
            series->attachAxis(Lower_Y_Axis());
        }
        old_axis->setVisible(false);
        Lower_Y_Axis()->setVisible(true);
    }
    Apply_Lower();
    Update_Note();
}

Lab_Chart::Visible Lab_Chart::Visible_Area() const {
    const long double xd = x_range_.Divisor, yd = y_range_.Divisor;
    return {Clamped(x_range_.Low * xd), Clamped(x_range_.High * xd), Clamped(y_range_.Low * yd),
            Clamped(y_range_.High * yd)};
}

void Lab_Chart::Reset_View() {
    // The lines and markers whole; the exact curve within a band about them, so
    // that a pole of Y does not squeeze the run into a line.
    double x_low = 0, x_high = 0, y_low = 0, y_high = 0;
    bool any = false;
    auto include = [&](double x, double y) {
        if (!any) {
            x_low = x_high = x;
            y_low = y_high = y;
            any = true;
        }
        x_low = std::min(x_low, x);
        x_high = std::max(x_high, x);
        y_low = std::min(y_low, y);
        y_high = std::max(y_high, y);
    };
    for (const Lab_Run& run : runs_)
        for (std::size_t i = 0; i < run.Line.X.size(); ++i) include(run.Line.X[i], run.Line.Y[i]);
    for (const auto& [series, point] : markers_) include(point.x(), point.y());

    exact_whole_ = {};
    if (!problem_.Exact.empty() && any_run_point_) {
        exact_whole_ =
            Sample_Exact_Curve(problem_.Exact, run_x_low_, run_x_high_, 2 * Plot_Columns());
        if (!exact_whole_.Points.empty()) {
            const long double span = static_cast<long double>(y_high) - y_low;
            const long double margin =
                span > 0 ? span
                         : std::max<long double>(1, std::fabs(static_cast<long double>(y_low)));
            const double lowest = static_cast<double>(Clamped(y_low - margin));
            const double highest = static_cast<double>(Clamped(y_high + margin));
            double e_low = Infinity, e_high = -Infinity;
            for (const Plot_Point& p : exact_whole_.Points) {
                e_low = std::min(e_low, p.Y);
                e_high = std::max(e_high, p.Y);
            }
            y_low = std::min(y_low, std::max(e_low, lowest));
            y_high = std::max(y_high, std::min(e_high, highest));
        }
    }
    default_view_ = {x_low, x_high, y_low, y_high};
    view_ = default_view_;
    Apply_View();
}

void Lab_Chart::Set_View(View view) {
    auto sane = [](double& low, double& high) {
        if (!std::isfinite(low)) low = low > 0 ? DBL_MAX : -DBL_MAX;
        if (!std::isfinite(high)) high = high > 0 ? DBL_MAX : -DBL_MAX;
        if (low > high) std::swap(low, high);
    };
    sane(view.X_Low, view.X_High);
    sane(view.Y_Low, view.Y_High);
    view_ = view;
    Apply_View();
}

void Lab_Chart::Apply_View() {
    x_range_ = Value_Range(view_.X_Low, view_.X_High);
    y_range_ = Value_Range(view_.Y_Low, view_.Y_High);
    Configure(x_axis_, x_range_, QStringLiteral("x"));
    Configure(y_axis_, y_range_, QStringLiteral("y"));
    Configure(lower_x_axis_, x_range_, QStringLiteral("x"));
    const Visible v = Visible_Area();
    const long double height = v.Y_High - v.Y_Low;
    const double band_low = static_cast<double>(Clamped(v.Y_Low - height));
    const double band_high = static_cast<double>(Clamped(v.Y_High + height));
    const int columns = Plot_Columns();
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Lab_Line& line = runs_[i].Line;
        const QList<QPointF> points =
            Clamp_To_Band(Visible_Reduced(line.X, line.Y, static_cast<double>(v.X_Low),
                                          static_cast<double>(v.X_High), columns, x_ascending_[i]),
                          band_low, band_high);
        run_series_[i]->replace(Scaled(points, x_range_.Divisor, y_range_.Divisor));
        run_series_[i]->setPointsVisible(runs_[i].Marker_Size > 0 &&
                                         points.size() < Plot_Marker_Limit);
    }
    for (const auto& [series, point] : markers_)
        series->replace(Scaled({point}, x_range_.Divisor, y_range_.Divisor));
    Fill_Exact(v);
    for (Curve_Entry& entry : curves_) Fill_Curve(entry, v);
    Fill_Field(v);
    Apply_Lower();
    Update_Note();
    emit View_Changed();
}

const std::vector<double>& Lab_Chart::Lower_Source(int run, const std::vector<double>*& x,
                                                   bool& ascending) {
    const Lab_Line& line = runs_[static_cast<std::size_t>(run)].Line;
    ascending = pane_ == Lower_Pane::Step ? step_ascending_[static_cast<std::size_t>(run)]
                                          : x_ascending_[static_cast<std::size_t>(run)];
    auto modulus = [](const std::vector<double>& values, std::vector<double>& into) {
        if (into.size() == values.size()) return;
        into.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double m = std::fabs(values[i]);
            into[i] = m >= DBL_MIN ? m : std::numeric_limits<double>::quiet_NaN();
        }
    };
    switch (pane_) {
        case Lower_Pane::Error:
            x = &line.X;
            return line.Error;
        case Lower_Pane::Error_Log:
            x = &line.X;
            modulus(line.Error, error_modulus_[static_cast<std::size_t>(run)]);
            return error_modulus_[static_cast<std::size_t>(run)];
        case Lower_Pane::Step:
            break;
    }
    x = &line.Step_X;
    modulus(line.Step, step_modulus_[static_cast<std::size_t>(run)]);
    return step_modulus_[static_cast<std::size_t>(run)];
}

void Lab_Chart::Apply_Lower() {
    const bool linear = pane_ == Lower_Pane::Error;
    const Visible v = Visible_Area();
    const double x_low = static_cast<double>(v.X_Low), x_high = static_cast<double>(v.X_High);
    double low = 0, high = 0;
    bool any = false, any_value = false, all_zero = true;
    for (int i = 0; i < Run_Count(); ++i) {
        const std::vector<double>* x = nullptr;
        bool ascending = false;
        const std::vector<double>& values = Lower_Source(i, x, ascending);
        if (!visible_[static_cast<std::size_t>(i)]) continue;
        double l = 0, h = 0;
        if (Visible_Extent(*x, values, x_low, x_high, linear ? -Infinity : DBL_MIN, l, h,
                           ascending)) {
            low = any ? std::min(low, l) : l;
            high = any ? std::max(high, h) : h;
            any = true;
        }
        if (pane_ == Lower_Pane::Error_Log) {
            const Lab_Line& line = runs_[static_cast<std::size_t>(i)].Line;
            for (double e : line.Error)
                if (std::isfinite(e)) {
                    any_value = true;
                    if (e != 0) all_zero = false;
                }
        }
    }

    double band_low = 0, band_high = 0, y_divisor = 1;
    if (linear) {
        // The lower pane is short: about three ticks.
        lower_range_ = any ? Value_Range(low, high, Lower_Ticks) : Value_Range(0, 0, Lower_Ticks);
        Configure(lower_value_axis_, lower_range_, Lower_Title(pane_));
        y_divisor = lower_range_.Divisor;
        const long double l = lower_range_.Low * static_cast<long double>(y_divisor);
        const long double h = lower_range_.High * static_cast<long double>(y_divisor);
        band_low = static_cast<double>(Clamped(l - (h - l)));
        band_high = static_cast<double>(Clamped(h + (h - l)));
    } else {
        lower_range_ = Value_Axis_Range{};
        lower_log_range_ =
            any ? Log_Range(low, high, Lower_Log_Labels) : Log_Range(1, 1, Lower_Log_Labels);
        Configure(lower_log_axis_, lower_log_range_, Lower_Title(pane_));
        const long double ratio =
            static_cast<long double>(lower_log_range_.High) / lower_log_range_.Low;
        band_low =
            static_cast<double>(std::max<long double>(lower_log_range_.Low / ratio, DBL_MIN));
        band_high =
            static_cast<double>(std::min<long double>(lower_log_range_.High * ratio, Biggest));
    }
    const int columns = Plot_Columns();
    for (int i = 0; i < Run_Count(); ++i) {
        const std::vector<double>* x = nullptr;
        bool ascending = false;
        const std::vector<double>& values = Lower_Source(i, x, ascending);
        const QList<QPointF> points =
            Clamp_To_Band(Visible_Reduced(*x, values, x_low, x_high, columns, ascending), band_low,
                          band_high, !linear);
        QLineSeries* series = lower_series_[static_cast<std::size_t>(i)];
        series->replace(Scaled(points, x_range_.Divisor, y_divisor));
        series->setPointsVisible(runs_[static_cast<std::size_t>(i)].Marker_Size > 0 &&
                                 points.size() < Plot_Marker_Limit);
    }

    lower_note_.clear();
    if (!any) {
        bool any_step = false;
        for (const Lab_Run& run : runs_) any_step = any_step || !run.Line.Step.empty();
        if (pane_ == Lower_Pane::Step && !any_step)
            lower_note_ = QStringLiteral("Шагов нет: в таблице одна точка.");
        else if (pane_ == Lower_Pane::Error_Log && any_value && all_zero)
            lower_note_ = QStringLiteral(
                "Погрешность равна 0 во всех точках: на логарифмической шкале её не показать.");
        else
            lower_note_ = QStringLiteral("На нижнем графике нет точек в видимой области.");
    }
}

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

void Lab_Chart::Fill_Exact(const Visible& v) {
    exact_pieces_ = 0;
    std::vector<QList<QPointF>> pieces;
    if (!problem_.Exact.empty() && any_run_point_) {
        const double low = std::max(run_x_low_, static_cast<double>(v.X_Low));
        const double high = std::min(run_x_high_, static_cast<double>(v.X_High));
        if (low <= high) {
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
    for (std::size_t i = static_cast<std::size_t>(exact_pieces_); i < exact_series_.size(); ++i) {
        exact_series_[i]->clear();
        exact_series_[i]->setVisible(false);
    }
    // The first piece names the curve in the legend, drawn or not.
    if (!exact_series_.empty())
        for (QLegendMarker* marker : upper_->legend()->markers(exact_series_.front()))
            marker->setVisible(true);
}

void Lab_Chart::Fill_Field(const Visible& v) {
    field_failures_ = 0;
    if (!field_check_ || !field_check_->isChecked()) {
        field_->setVisible(false);
        return;
    }
    Direction_Field field = Sample_Direction_Field(
        problem_.Func, static_cast<double>(v.X_Low), static_cast<double>(v.X_High),
        static_cast<double>(v.Y_Low), static_cast<double>(v.Y_High));
    field_failures_ = field.Failures;
    field_->Set_Field(std::move(field), x_range_.Divisor, y_range_.Divisor);
    field_->setVisible(true);
}

void Lab_Chart::Fill_Curve(Curve_Entry& entry, const Visible& v) {
    std::vector<double> x, y;
    x.reserve(entry.Curve.Points.size());
    y.reserve(entry.Curve.Points.size());
    for (const Plot_Point& p : entry.Curve.Points) {
        x.push_back(p.X);
        y.push_back(p.Y);
    }
    const long double height = v.Y_High - v.Y_Low;
    const QList<QPointF> points =
        Clamp_To_Band(Visible_Reduced(x, y, static_cast<double>(v.X_Low),
                                      static_cast<double>(v.X_High), Plot_Columns(),
                                      /*ascending=*/true),
                      static_cast<double>(Clamped(v.Y_Low - height)),
                      static_cast<double>(Clamped(v.Y_High + height)));
    entry.Series->replace(Scaled(points, x_range_.Divisor, y_range_.Divisor));
}

bool Lab_Chart::Add_Curve_At(QPointF data) {
    curve_note_.clear();
    const Visible v = Visible_Area();
    Curve_Request request;
    request.Func = problem_.Func;
    request.X_Star = data.x();
    request.Y_Star = data.y();
    request.X_Low = static_cast<double>(v.X_Low);
    request.X_High = static_cast<double>(v.X_High);
    request.Precision = problem_.Precision;
    const long double height = v.Y_High - v.Y_Low;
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
                       QStringLiteral("Интегральная кривая %1 остановлена при x = %2: %3")
                           .arg(backward ? QStringLiteral("влево") : QStringLiteral("вправо"),
                                Number(end.X), QString::fromStdString(half->Message));
    }
    if (curve.Points.empty()) {
        Update_Note();
        return false;
    }
    Curve_Entry entry;
    entry.Curve = std::move(curve);
    entry.Series =
        New_Upper_Line(QPen(Curve_Colour, 1), QStringLiteral("интегральная кривая"), false);
    entry.Series->setObjectName(QStringLiteral("Integral_Curve"));
    Fill_Curve(entry, v);
    curves_.push_back(std::move(entry));
    clear_button_->setEnabled(true);
    Update_Note();
    return true;
}

void Lab_Chart::Clear_Curves() {
    for (Curve_Entry& entry : curves_) {
        upper_->removeSeries(entry.Series);
        delete entry.Series;
    }
    curves_.clear();
    curve_note_.clear();
    clear_button_->setEnabled(false);
    Update_Note();
}

bool Lab_Chart::Data_At(int pane, QPoint position, QPointF& data) const {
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
    data = QPointF(static_cast<double>(Clamped(x)), static_cast<double>(Clamped(y)));
    return true;
}

QPoint Lab_Chart::Position_Of(int pane, QPointF data) const {
    const QChartView* view = pane == Upper_Pane ? upper_view_ : lower_view_;
    const QChart* chart = pane == Upper_Pane ? upper_ : lower_;
    const QRectF area = chart->plotArea();
    const long double x = data.x() / static_cast<long double>(x_range_.Divisor);
    const double tx = static_cast<double>((x - x_axis_->min()) / (x_axis_->max() - x_axis_->min()));
    double ty = 0;
    if (pane == Upper_Pane) {
        const long double y = data.y() / static_cast<long double>(y_range_.Divisor);
        ty = static_cast<double>((y - y_axis_->min()) / (y_axis_->max() - y_axis_->min()));
    } else if (pane_ == Lower_Pane::Error) {
        const long double y = data.y() / static_cast<long double>(lower_range_.Divisor);
        ty = static_cast<double>((y - lower_value_axis_->min()) /
                                 (lower_value_axis_->max() - lower_value_axis_->min()));
    } else {
        const long double l = std::log10(static_cast<long double>(lower_log_axis_->min()));
        const long double h = std::log10(static_cast<long double>(lower_log_axis_->max()));
        ty = static_cast<double>((std::log10(static_cast<long double>(data.y())) - l) / (h - l));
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
    QPointF data;
    if (!Data_At(pane, position, data)) {
        Clear_Coordinates();
        return;
    }
    const QLocale locale = Chart_Locale(Decimal_Separator());
    auto text = [&locale](double v) { return locale.toString(v, 'g', 7); };
    const QString name = pane == Upper_Pane ? QStringLiteral("y") : Lower_Title(pane_);
    coordinates_->setText(
        QStringLiteral("x = %1   %2 = %3").arg(text(data.x()), name, text(data.y())));
}

void Lab_Chart::Clear_Coordinates() { coordinates_->clear(); }

QString Lab_Chart::Coordinates() const { return coordinates_->text(); }

QString Lab_Chart::Note() const { return note_->text(); }

void Lab_Chart::Update_Note() {
    QStringList notes = owner_notes_;
    if (!problem_.Exact.empty()) {
        if (Exact_Misses_Start(problem_.Exact, problem_.X0, problem_.Y0))
            notes << QString::fromUtf8(Message_Exact_Misses_Start);
        // Where Y first failed, at a row or on the curve.
        std::optional<double> first = row_failures_.First;
        std::string message = row_failures_.Message;
        if (exact_whole_.First_Failure && (!first || *exact_whole_.First_Failure < *first)) {
            first = exact_whole_.First_Failure;
            message = exact_whole_.Failure_Message;
        }
        if (first)
            notes << QStringLiteral("Y(x) не вычисляется при x = %1 (%2): на кривой разрыв.")
                         .arg(Number(*first), QString::fromStdString(message));
        const int out = exact_whole_.Out_Of_Range + row_failures_.Out_Of_Range;
        if (out > 0)
            notes << QStringLiteral(
                         "Не показано точек Y(x) и погрешности: %1 — значения вне диапазона "
                         "чисел double.")
                         .arg(out);
    }
    for (const auto& [name, range] : {std::pair{"x", x_range_}, std::pair{"y", y_range_}})
        if (range.Divisor != 1)
            notes << QStringLiteral("На оси %1 — значения, делённые на %2.")
                         .arg(QLatin1String(name), Number(range.Divisor));
    if (pane_ == Lower_Pane::Error && lower_range_.Divisor != 1)
        notes << QStringLiteral("На нижнем графике — значения, делённые на %1.")
                     .arg(Number(lower_range_.Divisor));
    if (field_->isVisible() && field_failures_ > 0)
        notes << QStringLiteral(
                     "Поле направлений: f не вычисляется или не конечна в %1 из %2 "
                     "точек сетки.")
                     .arg(field_failures_)
                     .arg(Field_Columns * Field_Rows);
    if (!curve_note_.isEmpty()) notes << curve_note_;
    if (!lower_note_.isEmpty()) notes << lower_note_;
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
}

void Lab_Chart::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && button->isVisible() && button->isEnabled() && isAncestorOf(button)) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Lab_Chart::Align_Plot_Areas() {
    if (aligning_) return;
    const QRectF areas[2] = {upper_->plotArea(), lower_->plotArea()};
    const double widths[2] = {upper_->size().width(), lower_->size().width()};
    if (areas[0].isEmpty() || areas[1].isEmpty()) return;
    int natural_left[2], natural_right[2];
    for (int i = 0; i < 2; ++i) {
        natural_left[i] = static_cast<int>(std::lround(areas[i].left())) - extra_left_[i];
        natural_right[i] =
            static_cast<int>(std::lround(widths[i] - areas[i].right())) - extra_right_[i];
    }
    const int left = std::max(natural_left[0], natural_left[1]);
    const int right = std::max(natural_right[0], natural_right[1]);
    aligning_ = true;
    QChart* charts[2] = {upper_, lower_};
    for (int i = 0; i < 2; ++i) {
        const int extra_left = std::max(0, left - natural_left[i]);
        const int extra_right = std::max(0, right - natural_right[i]);
        if (extra_left == extra_left_[i] && extra_right == extra_right_[i]) continue;
        extra_left_[i] = extra_left;
        extra_right_[i] = extra_right;
        charts[i]->setMargins(QMargins(6 + extra_left, 4, 12 + extra_right, 4));
    }
    aligning_ = false;
}
