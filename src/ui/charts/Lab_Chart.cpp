/*
 * Shows the runs of one problem in two stacked charts with a common x range: the solution lines
 * above, their error or step below. The constructor builds the panes and then the controls; the
 * run series get their points only when Reset_View or Set_View stores a rectangle of true values
 * in view_ and calls Apply_View. That turns it into axis ranges with divisors, refills what is
 * drawn and refits the lower pane. Index i means the same run in runs_, visible_, x_ascending_,
 * run_series_ and lower_series_. Changing the pane or hiding a run leaves the view as it is.
 */
#include "ui/charts/Lab_Chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "ui/charts/Field_Item.h"
#include "ui/charts/Lab_Parts.h"
#include "ui/charts/Lab_View.h"
#include "ui/charts/Plot_Window.h"

// The lab's panes and controls, the view and how it is applied; the lines
// are filled in Lab_Lines.cpp, the mouse and the status line in Lab_Mouse.cpp.

using namespace lab_parts;

Lab_Problem Current_Lab_Problem() {
    const TProblem_Settings& s = Problem_Settings;
    return {s.Func, Exact_Solution, s.X0, s.Y0, s.Precision};
}

// The sizes of visible_ and step_log_ come from runs_, not from the parameter, which has been
// moved from by then; this holds only while runs_ is declared before them in the class, since
// members are initialised in order of declaration.
Lab_Chart::Lab_Chart(const Lab_Problem& problem, std::vector<Lab_Run> runs, QWidget* parent)
    : QWidget(parent),
      problem_(problem),
      runs_(std::move(runs)),
      visible_(runs_.size(), true),
      step_log_(runs_.size()),
      upper_(new QChart),
      lower_(new QChart) {
    setObjectName(QStringLiteral("Lab_Chart"));
    // Both error panes need an exact solution, so without one the lab starts on the step.
    // Build_Panes picks the lower axis by pane_ and Build_Controls the chosen item, so it is set
    // before either runs.
    pane_ = problem_.Exact.empty() ? Lower_Pane::Step : Lower_Pane::Error;
    // Whether the x values ascend is found once per run here, since Apply_View needs it again for
    // each line at each change of view.
    for (const Lab_Run& run : runs_) {
        x_ascending_.push_back(Ascending(run.Line.X));
        step_ascending_.push_back(Ascending(run.Line.Step_X));
    }
    // The x span of all runs together: runs over 0..1 and 0..2 give 0..2. A run without points
    // adds nothing; if none has a point, any_run_point_ stays false and Reset_View samples no
    // exact curve.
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
        chart->setMargins(Pane_Margins);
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
    // The labels of this axis are placed at chosen values, so it can carry decades while the
    // series hold plain numbers on a linear scale. The logarithmic error and the step both use it.
    lower_log_axis_ = new QCategoryAxis;
    lower_log_axis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    lower_x_axis_->setTitleText(QStringLiteral("x"));
    lower_->addAxis(lower_x_axis_, Qt::AlignBottom);
    lower_->addAxis(lower_value_axis_, Qt::AlignLeft);
    lower_->addAxis(lower_log_axis_, Qt::AlignLeft);
    lower_log_axis_->setVisible(false);

    // Each run gets one series per pane, added in the order of runs_, so that an index finds the
    // run and both its lines. The lower one is attached to one vertical axis only, the one pane_
    // calls for; Set_Pane moves it when the scale changes.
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
        // Three quarters of the upper width but at least 1: a pen of 2 becomes 1.5, a pen of 1
        // stays 1.
        pen.setWidthF(std::max(1.0, pen.widthF() * 0.75));
        lower->setPen(pen);
        // Markers shrink likewise, with 3 as the least: 10 becomes 7, while 4 would give 2.8 and
        // gets 3. A run whose size is 0 also gets 3 here, so the size alone does not tell that it
        // has no markers.
        lower->setMarkerSize(std::max<qreal>(3, run.Marker_Size * 0.7));
        lower_->addSeries(lower);
        lower->attachAxis(lower_x_axis_);
        lower->attachAxis(pane_ == Lower_Pane::Error
                              ? static_cast<QAbstractAxis*>(lower_value_axis_)
                              : lower_log_axis_);
        lower_series_.push_back(lower);
    }
    // Both vertical axes stay in the chart for good and just one is visible, so changing the pane
    // needs no axis to be made or deleted.
    lower_value_axis_->setVisible(pane_ == Lower_Pane::Error);
    lower_log_axis_->setVisible(pane_ != Lower_Pane::Error);

    field_ = new Field_Item(upper_, x_axis_, y_axis_);
    field_->setVisible(false);

    upper_view_ = new Lab_View(upper_, this, Upper_Pane, this);
    upper_view_->setObjectName(QStringLiteral("Upper_View"));
    upper_view_->setToolTip(
        tr("Выделите область мышью или прокрутите колесо, чтобы изменить масштаб; "
                       "Ctrl+щелчок — интегральная кривая через точку"));
    lower_view_ = new Lab_View(lower_, this, Lower_Pane_Index, this);
    lower_view_->setObjectName(QStringLiteral("Lower_View"));
    // The segments of the field lie in the chart's coordinates, so a resize or a change of margins
    // has to move them even when the view stays the same.
    connect(upper_, &QChart::plotAreaChanged, this, [this] { field_->Plot_Area_Changed(); });
}

void Lab_Chart::Build_Controls() {
    pane_choice_ = new QComboBox(this);
    pane_choice_->setObjectName(QStringLiteral("Pane_Choice"));
    // The order of the items is part of the code: an item's index is cast to Lower_Pane and back,
    // so the two must be changed together.
    pane_choice_->addItems({tr("погрешность Y(x) − y"),
                            tr("|Y(x) − y|, логарифмическая шкала"),
                            tr("шаг h(x)")});
    if (problem_.Exact.empty()) {
        // The cast relies on the model a QComboBox makes for itself, a QStandardItemModel; it
        // would be wrong after a setModel with another kind. Items 0 and 1 are the two error
        // panes, and the step at 2 stays enabled.
        auto* model = static_cast<QStandardItemModel*>(pane_choice_->model());
        for (int i : {0, 1}) {
            model->item(i)->setEnabled(false);
            model->item(i)->setToolTip(tr("Точное решение не задано"));
        }
    }
    // Chosen before the signal is connected, so that Set_Pane does not run while the labels it
    // updates are still to be made.
    pane_choice_->setCurrentIndex(static_cast<int>(pane_));
    // Wide enough for its longest item, so the chosen one is never cut.
    pane_choice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pane_choice_->setToolTip(tr("Что показывает нижний график"));
    connect(pane_choice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Set_Pane(static_cast<Lower_Pane>(index)); });

    field_check_ = new QCheckBox(tr("Поле направлений"), this);
    field_check_->setObjectName(QStringLiteral("Field_Check"));
    // The field is filled only for the visible area, so switching it on computes it for the
    // current view; the lines do not depend on it and are left alone.
    connect(field_check_, &QCheckBox::toggled, this, [this] {
        Fill_Field(Visible_Area());
        Update_Note();
    });

    reset_button_ = new QPushButton(tr("Сбросить масштаб"), this);
    reset_button_->setObjectName(QStringLiteral("Reset_Zoom_Button"));
    // In a dialog a push button is auto-default, and Enter pressed in another control could then
    // reset the view. With that off, keyPressEvent gives Enter to the button that has the focus.
    reset_button_->setAutoDefault(false);
    connect(reset_button_, &QPushButton::clicked, this, &Lab_Chart::Reset_View);
    clear_button_ = new QPushButton(tr("Очистить кривые"), this);
    clear_button_->setObjectName(QStringLiteral("Clear_Curves_Button"));
    clear_button_->setAutoDefault(false);
    clear_button_->setEnabled(false);
    connect(clear_button_, &QPushButton::clicked, this, &Lab_Chart::Clear_Curves);

    coordinates_ = new QLabel(this);
    coordinates_->setObjectName(QStringLiteral("Plot_Coordinates"));
    coordinates_->setTextFormat(Qt::PlainText);
    // A line of its own across the window, there whether the mouse is over a
    // pane or not, so that the panes keep their size; the window may still be
    // made narrower than its numbers (they then go on two lines).
    coordinates_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    coordinates_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    coordinates_->setContentsMargins(8, 2, 8, 0);
    coordinates_->setMinimumHeight(coordinates_->fontMetrics().height() + 2);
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
    controls->addStretch(1);
    note_->setContentsMargins(8, 2, 8, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(splitter_, 1);
    layout->addLayout(controls);
    layout->addWidget(coordinates_);  // the status line: the coordinates
    layout->addWidget(note_);         // and under them what it has to say
}

// The point is kept in true values and is not put into the series here: Apply_View does that,
// divided by the current divisors. A marker therefore takes its place at the next Reset_View or
// Set_View.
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

QWidget* Lab_Chart::Panes() const { return splitter_; }

// Only the lower pane is fitted again. The upper one keeps its view, and the hidden line is still
// refilled by Apply_View, so it is up to date when shown again.
void Lab_Chart::Set_Run_Visible(int i, bool visible) {
    visible_[static_cast<std::size_t>(i)] = visible;
    run_series_[static_cast<std::size_t>(i)]->setVisible(visible);
    lower_series_[static_cast<std::size_t>(i)]->setVisible(visible);
    Apply_Lower();  // the lower pane fits the lines that are shown
    Update_Note();
    Refresh_Coordinates();
}

bool Lab_Chart::Run_Visible(int i) const { return visible_[static_cast<std::size_t>(i)]; }

// Only the first exact_pieces_ series are handed out; exact_series_ may be longer, but not
// shorter, or the end iterator would be out of range.
std::vector<QLineSeries*> Lab_Chart::Exact_Series() const {
    return {exact_series_.begin(), exact_series_.begin() + exact_pieces_};
}

bool Lab_Chart::Pane_Offered(Lower_Pane pane) const {
    return pane == Lower_Pane::Step || !problem_.Exact.empty();
}

// Serves both the list and callers in code, and keeps the list in step with pane_. A call for the
// step while the list is on item 0 moves it to item 2, whose signal calls this method again; the
// indices now agree and that inner call does the work. A pane that is not offered puts the list
// back to pane_.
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
    // The logarithmic error and the step share an axis, so going from one to the other skips this
    // block. pane_ is already the new one, which is why Lower_Y_Axis gives the axis to attach
    // while the old one is worked out from was_linear.
    if (was_linear != linear) {
        QAbstractAxis* old_axis =
            was_linear ? static_cast<QAbstractAxis*>(lower_value_axis_) : lower_log_axis_;
        for (QLineSeries* series : lower_series_) {
            series->clear();  // the values of the other scale: not for this axis
            series->detachAxis(old_axis);
            series->attachAxis(Lower_Y_Axis());
        }
        old_axis->setVisible(false);
        Lower_Y_Axis()->setVisible(true);
    }
    Apply_Lower();
    Update_Note();
    Refresh_Coordinates();
}

// The area the axes show, in true values: an axis over 0..5 with a divisor of 1000 gives 0..5000.
// It is taken from the ranges made by Value_Range and not from view_, so that the lines are filled
// for what is really on the screen. The products are formed in long double and clamped, since a
// bound times its divisor may pass the range of double.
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
        // The first point sets all four bounds; starting from the zeros would pull the origin into
        // a view that is far from it. With no point at all the zeros remain.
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
            // The band reaches one span beyond the runs and markers on either side. For y in 0..2
            // it is -2..4: an exact curve from -0.5 to 1000 then gives a view of -0.5..4. A flat
            // line has no span, so the margin is |y| but at least 1: y = 5 gives 0..10.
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
            // The outer min and max let the exact curve widen the view but not narrow it, so the
            // runs and markers stay inside whatever the curve does.
            y_low = std::min(y_low, std::max(e_low, lowest));
            y_high = std::max(y_high, std::min(e_high, highest));
        }
    }
    // Kept apart from view_, which Set_View replaces, so the whole view is still known after
    // zooming.
    default_view_ = {x_low, x_high, y_low, y_high};
    view_ = default_view_;
    Apply_View();
}

// Takes bounds in any state and makes them finite and ordered before they reach the axes. An
// infinite bound becomes the largest double of its sign, a NaN fails the comparison and becomes
// -DBL_MAX, and a reversed pair such as 3..1 turns into 1..3. The swap comes last because
// comparing with a NaN would tell nothing.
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

// The ranges come first, because Visible_Area and the scaling below read their divisors. A single
// visible area then serves the lines, the exact curve, the added curves and the field, so that
// they agree with one another.
void Lab_Chart::Apply_View() {
    x_range_ = Value_Range(view_.X_Low, view_.X_High);
    y_range_ = Value_Range(view_.Y_Low, view_.Y_High);
    Configure(x_axis_, x_range_, QStringLiteral("x"));
    Configure(y_axis_, y_range_, QStringLiteral("y"));
    Configure(lower_x_axis_, x_range_, QStringLiteral("x"));
    const Visible v = Visible_Area();
    // One visible height is allowed above and below: y in 0..10 gives a band of -10..20. Far
    // values are held to it, so that the chart does not get enormous coordinates, while a line
    // leaving the pane still runs well past its edge.
    const long double height = v.Y_High - v.Y_Low;
    const double band_low = static_cast<double>(Clamped(v.Y_Low - height));
    const double band_high = static_cast<double>(Clamped(v.Y_High + height));
    const int columns = Plot_Columns();
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Lab_Line& line = runs_[i].Line;
        // The line is thinned and held to the band in true values and divided only afterwards;
        // with the scaling first, the band would be in other units than the points.
        const QList<QPointF> points =
            Clamp_To_Band(Visible_Reduced(line.X, line.Y, static_cast<double>(v.X_Low),
                                          static_cast<double>(v.X_High), columns, x_ascending_[i]),
                          band_low, band_high);
        run_series_[i]->replace(Scaled(points, x_range_.Divisor, y_range_.Divisor));
        // The count is taken after thinning, so a long run drawn without markers can get them back
        // once few enough of its points are in view.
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
    Refresh_Coordinates();  // the mouse stays, the data under it change
    // Emitted last, so that a receiver finds the ranges, the series and the notes already in their
    // new state.
    emit View_Changed();
}

// With auto-default off, a focused QPushButton passes Enter on to its parent, and this handler
// clicks it. The Enter of the keypad carries KeypadModifier, which is masked out so that both keys
// work; with Ctrl or Shift held the event goes on as usual.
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
    // The room each pane's axes (and legend) take on either side of its plot
    // area: the pane laid out here and now with the common margins alone, so
    // that no plot area read is one its chart is still to lay out again. It
    // follows from the labels, the titles and the legend, never from the
    // margins set below nor from the other pane: setting them, laid out here
    // too, is the end of it.
    QChart* const charts[2] = {upper_, lower_};
    // The lower pane's labels of decades stand on their lines, the top one
    // half above the plot area, and its axis keeps no room for that.
    const QMargins base[2] = {
        Pane_Margins,
        Pane_Margins + QMargins(0, QFontMetrics(lower_log_axis_->labelsFont()).height() / 2, 0, 0)};
    double left[2] = {0, 0}, right[2] = {0, 0};
    bool laid_out = true;
    for (int i = 0; i < 2; ++i) {
        charts[i]->setMargins(base[i]);
        // Activating the layout makes the chart apply the new margins at once; otherwise plotArea
        // would still give the old rectangle.
        charts[i]->layout()->activate();
        const QRectF area = charts[i]->plotArea();
        laid_out = laid_out && !area.isEmpty();
        left[i] = area.left();
        right[i] = charts[i]->size().width() - area.right();
    }
    // Left before anything is compared if either plot area is empty, with both charts at their
    // base margins.
    if (!laid_out) return;  // not shown yet, or too small to draw in
    // Both panes take the larger room, to the nearest pixel.
    const double common_left = std::max(left[0], left[1]);
    const double common_right = std::max(right[0], right[1]);
    for (int i = 0; i < 2; ++i) {
        // Each pane is padded by what it lacks, which is never negative. With left rooms of 50 and
        // 70 and right rooms of 20 and 15, the upper pane gets 20 more on the left and the lower
        // one 5 more on the right. Margins are whole pixels, so a fraction may remain.
        const int extra_left = static_cast<int>(std::lround(common_left - left[i]));
        const int extra_right = static_cast<int>(std::lround(common_right - right[i]));
        if (extra_left == 0 && extra_right == 0) continue;
        charts[i]->setMargins(base[i] + QMargins(extra_left, 0, extra_right, 0));
        charts[i]->layout()->activate();
    }
}
