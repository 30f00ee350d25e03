// The plot lab of a run, through the window's own series: the exact curve is
// Y at its points, the lower pane is Y(x) - y of the rows or their steps
// (reduced to the same extremes), the direction field has the slopes of f, a
// Ctrl+click traces the integral curve through the clicked point, the zoom
// keeps every axis finite, both panes settle with their plot areas in line,
// the status line says what it must; and the bad inputs of a teaching lab
// draw a message or nothing, never a crash.

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTest>
#include <QValueAxis>
#include <cfloat>
#include <cmath>

#include "Pane_Settling.h"
#include "Problem_Setup.h"
#include "formula/Func_Value.h"
#include "methods/Mathematics.h"
#include "problem/Default_Step.h"
#include "problem/Exact_Solution.h"
#include "runs/Curve_Interpolant.h"
#include "runs/Runs.h"
#include "ui/charts/Field_Item.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Lab_Data.h"
#include "ui/charts/Plot_Window.h"
#include "ui/charts/Point_Reduction.h"

namespace {

// The exact solution of the main window's default problem y' = 2x - 3y,
// y(0) = 1: Y' = 2/3 - 11/3 e^(-3x) = 2x - 3Y, Y(0) = -2/9 + 11/9 = 1.
const char* const Default_Exact = "2/3*x - 2/9 + 11/9*exp(-3*x)";

Problem Default_Problem(double step = 0.1) {
    return {.Func = "2 * x - 3 * y",
            .Xn = 2,
            .Precision = 1e-6,
            .Step = step,
            .Yn = 1.11414069710481,
            .Digits = 8};
}

Lab_Problem Lab_Of(const char* exact) {
    Lab_Problem p = Current_Lab_Problem();
    p.Exact = exact;
    return p;
}

// A plot window of a fresh run, shown and laid out.
struct Shown_Plot {
    Result_Table Table;
    std::unique_ptr<Plot_Window> Plot;
    Lab_Chart* Lab = nullptr;

    // size: the window's, or its own size as it opens when empty.
    Shown_Plot(void (*run)(Result_Table&, Progress_Sink*), const char* exact,
               QSize size = QSize(900, 700)) {
        // A run trims the stored step at its end: the next one starts as this one.
        struct Keep_Step {
            double Step = Problem_Settings.Step;
            ~Keep_Step() { Problem_Settings.Step = Step; }
        } keep;
        try {
            run(Table, nullptr);
        } catch (const std::exception&) {
            // The table as the failing run left it.
        }
        Plot = std::make_unique<Plot_Window>(Table, Problem_Settings.Xn, Problem_Settings.Yn,
                                             QStringLiteral("run"), Lab_Of(exact));
        Lab = Plot->Lab();
        if (!size.isEmpty()) Plot->resize(size);
        Plot->show();
        if (!QTest::qWaitForWindowExposed(Plot.get())) qWarning("the plot was not exposed");
        QApplication::processEvents();
    }
};

// Y(x) - y of every data row of the table, exact less computed as in the
// table's error row, as the lab computes each: both in extended precision,
// rounded to double.
std::vector<QPointF> Row_Errors(const Result_Table& table, const char* exact) {
    std::vector<QPointF> errors;
    for (int row = 1; row < table.Row_Count(); ++row) {
        const auto x = table.Number(1, row), y = table.Number(2, row);
        if (!x || !y) continue;
        const double px = static_cast<double>(*x);
        errors.emplace_back(px, static_cast<double>(Exact_Value(exact, px).Value() - *y));
    }
    return errors;
}

// log10 |Y(x) - y| of the data rows whose error is not 0, in extended
// precision, rounded to double.
std::vector<QPointF> Row_Log_Errors(const Result_Table& table, const char* exact) {
    std::vector<QPointF> logs;
    for (int row = 1; row < table.Row_Count(); ++row) {
        const auto x = table.Number(1, row), y = table.Number(2, row);
        if (!x || !y) continue;
        const double px = static_cast<double>(*x);
        const long double error = Exact_Value(exact, px).Value() - *y;
        if (error != 0) logs.emplace_back(px, static_cast<double>(std::log10(std::fabs(error))));
    }
    return logs;
}

// The steps x_i - x_(i-1) of the data rows, at x_i.
std::vector<QPointF> Row_Steps(const Result_Table& table) {
    std::vector<QPointF> steps;
    std::optional<long double> before;
    for (int row = 1; row < table.Row_Count(); ++row) {
        const auto x = table.Number(1, row), y = table.Number(2, row);
        if (!x || !y) continue;
        if (before) steps.emplace_back(static_cast<double>(*x), static_cast<double>(*x - *before));
        before = x;
    }
    return steps;
}

// The points with log10 |y| in place of y, as the logarithmic scale draws them.
std::vector<QPointF> Logs(std::vector<QPointF> points) {
    for (QPointF& p : points) p.setY(std::log10(std::fabs(p.y())));
    return points;
}

QList<QPointF> As_List(const std::vector<QPointF>& points) {
    return {points.begin(), points.end()};
}

// Every axis of both panes is finite and not empty to the chart.
void Verify_Axes(Lab_Chart* lab) {
    for (const QValueAxis* axis : {lab->X_Axis(), lab->Y_Axis(), lab->Lower_X_Axis()}) {
        QVERIFY(std::isfinite(axis->min()) && std::isfinite(axis->max()));
        QVERIFY(std::isfinite(axis->max() - axis->min()));
        QVERIFY(axis->max() - axis->min() > 1e-11);
        QCOMPARE(axis->labelFormat(),
                 Value_Label_Format(axis->min(), axis->max(), axis->tickInterval()));
    }
    QCOMPARE(lab->Lower_X_Axis()->min(), lab->X_Axis()->min());
    QCOMPARE(lab->Lower_X_Axis()->max(), lab->X_Axis()->max());
    if (auto* log = qobject_cast<QCategoryAxis*>(lab->Lower_Y_Axis())) {
        // The decades: at least one, each labelled.
        QVERIFY(std::isfinite(log->min()) && std::isfinite(log->max()));
        QVERIFY(log->max() - log->min() >= 1);
        QVERIFY(log->count() >= 2);
    } else {
        auto* linear = qobject_cast<QValueAxis*>(lab->Lower_Y_Axis());
        QVERIFY(linear);
        QVERIFY(std::isfinite(linear->min()) && std::isfinite(linear->max()));
        QVERIFY(linear->max() - linear->min() > 1e-11);
    }
}

// Every point of every line of both panes: finite, and none huge beside the view.
void Verify_Lines(Lab_Chart* lab) {
    for (QChart* chart : {lab->Upper(), lab->Lower()})
        for (QAbstractSeries* series : chart->series())
            for (const QPointF& p : static_cast<QXYSeries*>(series)->points())
                QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(series->name()));
}

// Each choice of the lower pane that is offered, then the window drawn.
void Verify_Every_Pane(Shown_Plot& shown) {
    for (const Lower_Pane pane : {Lower_Pane::Error, Lower_Pane::Error_Log, Lower_Pane::Step}) {
        if (!shown.Lab->Pane_Offered(pane)) continue;
        shown.Lab->Set_Pane(pane);
        Verify_Axes(shown.Lab);
        Verify_Lines(shown.Lab);
        QVERIFY(!shown.Plot->grab().isNull());
    }
}

// The readout of the status line, taken apart: "x = A   name = B", or the
// same on two lines.
struct Readout {
    QString X_Text, Name, Y_Text;
    double X = 0, Y = 0;
};

Readout Read_Coordinates(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^x = (\\S+)(?:   |\\n)(.+) = (\\S+)$"));
    const QRegularExpressionMatch match = form.match(text);
    Readout read;
    if (!match.hasMatch()) {
        qWarning("not a readout: %s", qPrintable(text));
        return read;
    }
    read.X_Text = match.captured(1);
    read.Name = match.captured(2);
    read.Y_Text = match.captured(3);
    auto value = [](QString number) {
        return number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    read.X = value(read.X_Text);
    read.Y = value(read.Y_Text);
    return read;
}

// The significant digits of a number's text: those of its mantissa after any
// leading zeros.
int Significant_Digits(const QString& number) {
    QString mantissa = number.section(QLatin1Char('E'), 0, 0);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    while (mantissa.startsWith(QLatin1Char('0'))) mantissa.remove(0, 1);
    return int(mantissa.size());
}

// The window paints what has changed in it now, as the display's next frame
// would have it do, not later in one go.
void Paint_Now(QWidget* window) {
    QApplication::processEvents();
    QEvent frame(QEvent::UpdateRequest);
    QApplication::sendEvent(window->windowHandle(), &frame);
}

// A window as the screen has it: what its painting left in its backing store.
QImage On_Screen(QWidget* window) {
    Paint_Now(window);
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QPointF Data_Of(const Lab_Chart* lab, QPoint at) {
    QPointF data;
    [&] { QVERIFY(lab->Data_At(Lab_Chart::Upper_Pane, at, data)); }();
    return data;
}

}  // namespace

class Plot_Lab_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void visible_reduction_keeps_the_extremes_of_the_points_in_view();
    void clamping_keeps_lines_within_a_band();
    void exact_curve_points_are_Y_at_their_x();
    void error_pane_is_Y_minus_y_of_the_rows();
    void error_pane_of_a_long_run_has_the_extremes_of_all_rows();
    void step_pane_is_the_differences_of_the_rows();
    void lower_pane_offers_the_error_only_with_Y();
    void direction_field_has_the_slopes_of_f_at_the_grid_points();
    void direction_field_leaves_out_failing_points_and_follows_the_view();
    void ctrl_click_traces_the_integral_curve_through_the_point();
    void integral_curve_is_drawn_by_its_cubic_at_the_pixels();
    void rubber_band_wheel_and_reset_keep_the_axes_sound();
    void panes_share_the_x_axis_and_their_plot_areas_line_up();
    void panes_settle_aligned_after_the_pane_choice_and_the_wheel_data();
    void panes_settle_aligned_after_the_pane_choice_and_the_wheel();
    void coordinates_under_the_mouse_with_the_locale_separator();
    void coordinates_tell_neighbouring_pixels_apart_data();
    void coordinates_tell_neighbouring_pixels_apart();
    void coordinates_follow_the_wheel();
    void coordinates_fit_the_status_line();
    void log_pane_labels_errors_of_any_size_data();
    void log_pane_labels_errors_of_any_size();
    void lower_pane_says_no_points_only_when_it_draws_none();
    void zoomed_panes_look_as_freshly_drawn_data();
    void zoomed_panes_look_as_freshly_drawn();
    void status_line_says_when_Y_misses_the_start_or_fails();
    void status_line_counts_each_point_not_shown_once_data();
    void status_line_counts_each_point_not_shown_once();
    void bad_input_draws_a_message_or_nothing_data();
    void bad_input_draws_a_message_or_nothing();
    void enter_presses_the_focused_button();
};

void Plot_Lab_Test::initTestCase() { Set_Decimal_Separator(','); }

void Plot_Lab_Test::init() {
    Set_Problem(Default_Problem());
    Exact_Solution.clear();
}

void Plot_Lab_Test::visible_reduction_keeps_the_extremes_of_the_points_in_view() {
    std::vector<double> x, y;
    for (int i = 0; i < 100'000; ++i) {
        x.push_back(i * 1e-4);
        y.push_back(std::sin(i * 0.37) * (1 + i % 7));
    }
    y[54'321] = 1000;                                   // a spike survives
    y[777] = std::numeric_limits<double>::quiet_NaN();  // a point without a value is left out
    std::vector<QPointF> finite;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::isfinite(y[i])) finite.emplace_back(x[i], y[i]);
    // The whole range: what Reduce_To_Columns makes of the finite points.
    QCOMPARE(Visible_Reduced(x, y, 0, 10, 500), As_List(Reduce_To_Columns(finite, 500)));
    // A part: the points in it with one neighbour on each side.
    std::vector<QPointF> part;
    for (std::size_t i = 0; i < finite.size(); ++i)
        if (finite[i].x() >= 2 && finite[i].x() <= 6) {
            if (part.empty()) part.push_back(finite[i - 1]);
            part.push_back(finite[i]);
        } else if (!part.empty() && part.back().x() <= 6 && finite[i].x() > 6) {
            part.push_back(finite[i]);
        }
    QCOMPARE(Visible_Reduced(x, y, 2, 6, 300), As_List(Reduce_To_Columns(part, 300)));
    // Where x never decreases, looking only near the range gives the same,
    // points without a value beside the edges too.
    for (const std::size_t gap : {std::size_t(20'000), std::size_t(59'999), std::size_t(60'000)})
        y[gap] = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(Ascending(x));
    for (const auto& [low, high] :
         {std::pair{2.0, 6.0}, std::pair{-1.0, 20.0}, std::pair{2.00005, 2.00007},
          std::pair{5.99995, 6.00015}, std::pair{11.0, 12.0}, std::pair{-3.0, -2.0},
          std::pair{4.0, 4.0}}) {
        QCOMPARE(Visible_Reduced(x, y, low, high, 300, true),
                 Visible_Reduced(x, y, low, high, 300));
        double a = 0, b = 0, c = 0, d = 0;
        QCOMPARE(Visible_Extent(x, y, low, high, -INFINITY, a, b, true),
                 Visible_Extent(x, y, low, high, -INFINITY, c, d));
        QCOMPARE(a, c);
        QCOMPARE(b, d);
    }
    QVERIFY(!Ascending({0, 2, 1}));

    // Few points come whole; a view between two points: the line across it.
    QCOMPARE(Visible_Reduced({0, 1, 2}, {5, 6, 7}, 0.2, 0.4, 10), (QList<QPointF>{{0, 5}, {1, 6}}));
    QCOMPARE(Visible_Reduced({2, 1, 0}, {7, 6, 5}, 0.2, 0.4, 10), (QList<QPointF>{{1, 6}, {0, 5}}));
    QCOMPARE(Visible_Reduced({0, 1, 2}, {5, 6, 7}, 3, 4, 10), QList<QPointF>());
}

void Plot_Lab_Test::clamping_keeps_lines_within_a_band() {
    // Inside: unchanged. Out and back: along the edge, crossing where the line does.
    const QList<QPointF> line{{0, 0}, {1, 10}, {2, 0}, {3, -1e300}, {4, 0}};
    const QList<QPointF> clamped = Clamp_To_Band(line, -1, 1);
    const QList<QPointF> expected{{0, 0},           {0.1, 1}, {1, 1},           {1.9, 1}, {2, 0},
                                  {2 + 1e-300, -1}, {3, -1},  {4 - 1e-300, -1}, {4, 0}};
    QCOMPARE(clamped.size(), expected.size());
    for (qsizetype i = 0; i < clamped.size(); ++i) {
        QVERIFY(std::fabs(clamped[i].x() - expected[i].x()) < 1e-12);
        QCOMPARE(clamped[i].y(), expected[i].y());
    }
    // Across the whole band in one segment: both edges, in order.
    const QList<QPointF> across = Clamp_To_Band({{0, -3}, {4, 5}}, -1, 1);
    QCOMPARE(across, (QList<QPointF>{{0, -1}, {1, -1}, {2, 1}, {4, 1}}));
    // On logarithms: 1E-10 to 1E10 crosses 1E-2 and 1E2 at a fifth of the way each side.
    const QList<QPointF> log = Clamp_To_Band({{0, 1e-10}, {10, 1e10}}, 1e-2, 1e2, true);
    QCOMPARE(log.size(), 4);
    QVERIFY(std::fabs(log[1].x() - 4) < 1e-9 && std::fabs(log[2].x() - 6) < 1e-9);
}

void Plot_Lab_Test::exact_curve_points_are_Y_at_their_x() {
    Set_Problem(Default_Problem(0.001));
    Shown_Plot shown(Run_RK, Default_Exact);
    const std::vector<QLineSeries*> pieces = shown.Lab->Exact_Series();
    QCOMPARE(pieces.size(), size_t(1));
    const QList<QPointF> points = pieces[0]->points();
    QCOMPARE(points.size(), 2 * Plot_Columns());  // enough for the pixels
    QCOMPARE(points.front().x(), 0.0);
    QCOMPARE(points.back().x(), 2.0);
    for (const QPointF& p : points) QCOMPARE(p.y(), To_Double(Exact_Value(Default_Exact, p.x())));
    QCOMPARE(pieces[0]->name(), QStringLiteral("Y(x)"));
    QCOMPARE(pieces[0]->pen().style(), Qt::DashLine);
    // It is the solution of the problem: it passes through the start and ends at Yn.
    QVERIFY(!Exact_Misses_Start(Default_Exact, 0, 1));
    QVERIFY(std::fabs(points.back().y() - 1.11414069710481) < 1e-13);
    QCOMPARE(shown.Plot->Note(), QString());
    // The y axis holds the curve: its lowest point lies below the run's lowest.
    double lowest = INFINITY;
    for (const QPointF& p : points) lowest = std::min(lowest, p.y());
    QVERIFY(shown.Lab->Y_Axis()->min() <= lowest);
}

void Plot_Lab_Test::error_pane_is_Y_minus_y_of_the_rows() {
    Shown_Plot shown(Run_RK, Default_Exact);  // h = 0.1: 21 rows, no reduction
    QCOMPARE(shown.Lab->Pane(), Lower_Pane::Error);
    QCOMPARE(shown.Lab->Pane_Choice()->currentText(), QStringLiteral("погрешность Y(x) − y"));
    const std::vector<QPointF> errors = Row_Errors(shown.Table, Default_Exact);
    QCOMPARE(errors.size(), size_t(21));
    QCOMPARE(shown.Lab->Lower_Series(0)->points(), As_List(errors));
    QCOMPARE(shown.Lab->Lower_Y_Axis()->titleText(), QStringLiteral("Y(x) − y"));
    // h = 0.1 is coarse: the error shows, and the run lies above Y, so that
    // the error, exact less computed, is negative.
    QVERIFY(errors[5].y() < -1e-3);

    // The modulus on a logarithmic scale, as its decimal logarithm: the error
    // 0 at the start has no place there.
    shown.Lab->Pane_Choice()->setCurrentIndex(int(Lower_Pane::Error_Log));
    QCOMPARE(shown.Lab->Pane(), Lower_Pane::Error_Log);
    QVERIFY(qobject_cast<QCategoryAxis*>(shown.Lab->Lower_Y_Axis()));
    QCOMPARE(shown.Lab->Lower_Y_Axis()->titleText(), QStringLiteral("|Y(x) − y|"));
    const QList<QPointF> logs = As_List(Row_Log_Errors(shown.Table, Default_Exact));
    QCOMPARE(logs.size(), errors.size() - 1);
    QCOMPARE(errors.front().y(), 0.0);
    QCOMPARE(shown.Lab->Lower_Series(0)->points(), logs);
    for (qsizetype i = 0; i < logs.size(); ++i)
        QVERIFY(std::fabs(std::pow(10.0, logs[i].y()) - std::fabs(errors[size_t(i) + 1].y())) <=
                1e-15 * std::fabs(errors[size_t(i) + 1].y()));
    Verify_Axes(shown.Lab);

    // The sign of the table: with Yn = Y(Xn) exactly, the error at the last
    // point is the table's "Yn - Y = " value. Heun's rule on y' = 3x^2 overshoots.
    Set_Problem({.Func = "3*x*x", .Y0 = 0, .Xn = 1, .Step = 0.1, .Yn = 1, .Digits = 8});
    Shown_Plot cubic(Run_RK, "x^3");
    const int summary = cubic.Table.Row_Count() - 1;
    QCOMPARE(QString::fromStdString(cubic.Table.Cell(1, summary)), QStringLiteral("Yn - Y = "));
    const long double table_error = *cubic.Table.Number(2, summary);
    QVERIFY(table_error < 0);
    const QList<QPointF> drawn = cubic.Lab->Lower_Series(0)->points();
    QCOMPARE(drawn, As_List(Row_Errors(cubic.Table, "x^3")));
    QCOMPARE(drawn.back(), QPointF(1, static_cast<double>(table_error)));
}

void Plot_Lab_Test::error_pane_of_a_long_run_has_the_extremes_of_all_rows() {
    // 200,000 rows: read on several threads, reduced to the pixel columns.
    Set_Problem(Default_Problem(1e-5));
    Problem_Settings.Precision = 1e-12;
    Shown_Plot shown(Run_RK, Default_Exact);
    const std::vector<QPointF> errors = Row_Errors(shown.Table, Default_Exact);
    QCOMPARE(errors.size(), size_t(200'001));
    const QList<QPointF> drawn = shown.Lab->Lower_Series(0)->points();
    QVERIFY(drawn.size() <= 2 * Plot_Columns() + 2);
    QCOMPARE(drawn, As_List(Reduce_To_Columns(errors, Plot_Columns())));
    // The upper pane likewise.
    QCOMPARE(shown.Plot->Solution()->points(),
             As_List(Reduce_To_Columns(Run_Points(shown.Table), Plot_Columns())));
}

void Plot_Lab_Test::step_pane_is_the_differences_of_the_rows() {
    // An automatic run whose step halves toward the pole of y' = 1/(1.1 - x).
    Set_Problem({.Func = "1/(1,1 - x)",
                 .Xn = 1,
                 .Precision = 1e-6,
                 .Step = 0.1,
                 .Yn = No_Exact_Value,
                 .Digits = 8,
                 .Order = 2,
                 .Const_Step = false});
    Shown_Plot shown(Run_RK, "");
    QCOMPARE(shown.Lab->Pane(), Lower_Pane::Step);
    const std::vector<QPointF> steps = Row_Steps(shown.Table);
    QCOMPARE(int(steps.size()), shown.Table.Row_Count() - 3);  // header, summary, first row
    // On the logarithmic scale, as log10 h; the logarithm keeps the order, so
    // that the points kept in each column are the same.
    QCOMPARE(shown.Lab->Lower_Series(0)->points(),
             As_List(Logs(Reduce_To_Columns(steps, Plot_Columns()))));
    double smallest = INFINITY, largest = 0;
    for (const QPointF& s : steps) {
        smallest = std::min(smallest, s.y());
        largest = std::max(largest, s.y());
    }
    QVERIFY(largest / smallest > 100);  // the step visibly changes
    QCOMPARE(shown.Lab->Lower_Y_Axis()->titleText(), QStringLiteral("h"));
    auto* log = qobject_cast<QCategoryAxis*>(shown.Lab->Lower_Y_Axis());
    QVERIFY(log && log->min() <= std::log10(smallest) && log->max() >= std::log10(largest));

    // A constant step: a flat line, but for the last step trimmed to reach Xn.
    Set_Problem(Default_Problem(0.3));
    Shown_Plot constant(Run_RK, "");
    const QList<QPointF> flat = constant.Lab->Lower_Series(0)->points();
    QCOMPARE(flat, As_List(Logs(Row_Steps(constant.Table))));
    for (qsizetype i = 0; i + 1 < flat.size(); ++i)
        QVERIFY(std::fabs(flat[i].y() - std::log10(0.3)) < 1e-15);
    QVERIFY(std::fabs(flat.back().y() - std::log10(0.2)) < 1e-12);
}

void Plot_Lab_Test::lower_pane_offers_the_error_only_with_Y() {
    Shown_Plot shown(Run_RK, "");
    auto* model = qobject_cast<QStandardItemModel*>(shown.Lab->Pane_Choice()->model());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 3);
    QVERIFY(!model->item(0)->isEnabled() && !model->item(1)->isEnabled());
    QVERIFY(model->item(2)->isEnabled());
    QCOMPARE(model->item(1)->text(), QStringLiteral("|Y(x) − y|, логарифмическая шкала"));
    QCOMPARE(model->item(2)->text(), QStringLiteral("шаг h(x)"));
    shown.Lab->Set_Pane(Lower_Pane::Error);
    QCOMPARE(shown.Lab->Pane(), Lower_Pane::Step);
    QCOMPARE(shown.Lab->Exact_Series().size(), size_t(0));
    QCOMPARE(shown.Plot->Chart()->series().size(), 2);  // y(x) and Y(Xn)
}

void Plot_Lab_Test::direction_field_has_the_slopes_of_f_at_the_grid_points() {
    Shown_Plot shown(Run_RK, Default_Exact);
    QVERIFY(!shown.Lab->Field()->isVisible());
    shown.Lab->Field_Check()->setChecked(true);
    QApplication::processEvents();
    const Field_Item* field = shown.Lab->Field();
    QVERIFY(field->isVisible());
    const std::vector<Field_Segment>& segments = field->Field().Segments;
    QCOMPARE(int(segments.size()), Field_Columns * Field_Rows);
    QCOMPARE(field->Field().Failures, 0);
    QChart* chart = shown.Lab->Upper();
    QLineSeries* series = shown.Plot->Solution();
    const double x_low = shown.Lab->X_Axis()->min(), x_high = shown.Lab->X_Axis()->max();
    const double y_low = shown.Lab->Y_Axis()->min(), y_high = shown.Lab->Y_Axis()->max();
    for (int i = 0; i < int(segments.size()); ++i) {
        const Field_Segment& s = segments[size_t(i)];
        QCOMPARE(s.Slope, To_Double(Func_Value("2 * x - 3 * y", s.X, s.Y)));
        QVERIFY(s.X > x_low && s.X < x_high && s.Y > y_low && s.Y < y_high);
        // As drawn: the ends, taken back to values, make the slope of f.
        const auto [from, to] = field->Segment_Ends(i);
        const QPointF a = chart->mapToValue(from, series), b = chart->mapToValue(to, series);
        const double drawn = (b.y() - a.y()) / (b.x() - a.x());
        QVERIFY2(std::fabs(drawn - s.Slope) <= 1e-6 * std::max(1.0, std::fabs(s.Slope)),
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(s.Slope)));
        // Centred on the grid point, inside the plot area.
        const QPointF centre = chart->mapToValue((from + to) / 2, series);
        QVERIFY(std::fabs(centre.x() - s.X) < 1e-9 && std::fabs(centre.y() - s.Y) < 1e-9);
        QVERIFY(chart->plotArea().contains((from + to) / 2));
    }
    QVERIFY(!shown.Plot->grab().isNull());
    shown.Lab->Field_Check()->setChecked(false);
    QVERIFY(!shown.Lab->Field()->isVisible());
}

void Plot_Lab_Test::direction_field_leaves_out_failing_points_and_follows_the_view() {
    Set_Problem({.Func = "sqrt(y)",
                 .Y0 = 1,
                 .Xn = 2,
                 .Precision = 1e-6,
                 .Step = 0.05,
                 .Yn = No_Exact_Value});
    Shown_Plot shown(Run_RK, "");
    shown.Lab->Field_Check()->setChecked(true);
    shown.Lab->Set_View({-1, 2, -1, 4});
    const Direction_Field& field = shown.Lab->Field()->Field();
    QVERIFY(field.Failures > 0);
    QCOMPARE(int(field.Segments.size()) + field.Failures, Field_Columns * Field_Rows);
    for (const Field_Segment& s : field.Segments) {
        QVERIFY(s.Y >= 0);
        QCOMPARE(s.Slope, To_Double(Func_Value("sqrt(y)", s.X, s.Y)));
    }
    QVERIFY2(shown.Plot->Note().contains(
                 QStringLiteral("f не вычисляется или не конечна в %1 из 500").arg(field.Failures)),
             qPrintable(shown.Plot->Note()));
    // A zoom redraws it over the new view.
    shown.Lab->Set_View({0.5, 1, 2, 3});
    for (const Field_Segment& s : shown.Lab->Field()->Field().Segments) {
        QVERIFY(s.X > shown.Lab->X_Axis()->min() && s.X < shown.Lab->X_Axis()->max());
        QVERIFY(s.Y > shown.Lab->Y_Axis()->min() && s.Y < shown.Lab->Y_Axis()->max());
    }
    QCOMPARE(int(shown.Lab->Field()->Field().Segments.size()), Field_Columns * Field_Rows);
    QVERIFY(!shown.Plot->Note().contains(QStringLiteral("Поле направлений")));
}

void Plot_Lab_Test::ctrl_click_traces_the_integral_curve_through_the_point() {
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    QWidget* viewport = lab->Upper_View()->viewport();
    QVERIFY(!lab->Clear_Button()->isEnabled());
    const int series_before = int(lab->Upper()->series().size());
    const QPoint at = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(1.0, 0.5));
    const QPointF clicked = Data_Of(lab, at);
    // A click without Ctrl draws no curve.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(lab->Curve_Count(), 0);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, at);
    QCOMPARE(lab->Curve_Count(), 1);
    QVERIFY(lab->Clear_Button()->isEnabled());
    QCOMPARE(int(lab->Upper()->series().size()), series_before + 1);

    const Integral_Curve& curve = lab->Curve(0);
    int through = 0;
    for (const Plot_Point& p : curve.Points)
        if (p.X == clicked.x() && p.Y == clicked.y()) ++through;
    QCOMPARE(through, 1);
    QVERIFY(lab->Curve_Series(0)->points().contains(clicked));
    QCOMPARE(lab->Curve_Series(0)->pen().color(), QColor(0x80, 0x80, 0x80));
    // Over the visible x range, at the precision of the problem, as the closed
    // form through the point: y = 2x/3 - 2/9 + C e^(-3x).
    const double x_low = lab->X_Axis()->min(), x_high = lab->X_Axis()->max();
    QCOMPARE(curve.Points.front().X, x_low);
    QCOMPARE(curve.Points.back().X, x_high);
    const long double C =
        (clicked.y() - 2.0L * clicked.x() / 3 + 2.0L / 9) * std::exp(3.0L * clicked.x());
    for (const Plot_Point& q : curve.Points) {
        const long double exact = 2.0L * q.X / 3 - 2.0L / 9 + C * std::exp(-3.0L * q.X);
        QVERIFY2(std::fabs(q.Y - exact) <= 1e-6 * std::max(1.0L, std::fabs(exact)),
                 qPrintable(QString::number(q.X)));
    }
    // A second one; then both go.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier,
                      lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(0.5, 1.0)));
    QCOMPARE(lab->Curve_Count(), 2);
    QVERIFY(!shown.Plot->grab().isNull());
    QTest::mouseClick(lab->Clear_Button(), Qt::LeftButton);
    QCOMPARE(lab->Curve_Count(), 0);
    QCOMPARE(int(lab->Upper()->series().size()), series_before);
    QVERIFY(!lab->Clear_Button()->isEnabled());
    // Ctrl+click in the lower pane draws nothing.
    QTest::mouseClick(lab->Lower_View()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      lab->Position_Of(Lab_Chart::Lower_Pane_Index, QPointF(1.0, 0.001)));
    QCOMPARE(lab->Curve_Count(), 0);
}

// At eps = 0.01 the curve has a point every tenth of x or so; between them
// the line is the cubic through the points with their slopes, at every pixel
// column of the view, and a zoom draws it again at the new columns.
void Plot_Lab_Test::integral_curve_is_drawn_by_its_cubic_at_the_pixels() {
    Problem_Settings.Precision = 0.01;
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    QVERIFY(lab->Add_Curve_At(QPointF(1.0, 0.5)));
    const Integral_Curve& curve = lab->Curve(0);
    QCOMPARE(curve.Slopes.size(), curve.Points.size());
    QVERIFY(curve.Points.size() < 40);
    QCOMPARE(lab->X_Divisor(), 1.0);
    QCOMPARE(lab->Y_Divisor(), 1.0);

    auto verify_on_the_cubic = [&] {
        const double x_low = lab->X_Axis()->min(), x_high = lab->X_Axis()->max();
        const QList<QPointF> drawn = lab->Curve_Series(0)->points();
        // A sample at every column edge inside the view, and at most the
        // points besides.
        const double column = (x_high - x_low) / Plot_Columns();
        QVERIFY2(drawn.size() >= Plot_Columns() + 1, qPrintable(QString::number(drawn.size())));
        QVERIFY(drawn.size() <= Plot_Columns() + 1 + int(curve.Points.size()));
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const QPointF p = drawn[i];
            if (i > 0) QVERIFY(p.x() > drawn[i - 1].x());
            if (i > 0 && drawn[i - 1].x() >= x_low && p.x() <= x_high)
                QVERIFY(p.x() - drawn[i - 1].x() <= column * 1.000001);
            const auto after =
                std::upper_bound(curve.Points.begin(), curve.Points.end(), p.x(),
                                 [](double x, const Plot_Point& q) { return x < q.X; });
            if (after == curve.Points.begin()) QFAIL("a sample before the first point");
            const auto j = static_cast<std::size_t>(after - curve.Points.begin()) - 1;
            if (curve.Points[j].X == p.x()) {
                QCOMPARE(p.y(), curve.Points[j].Y);
                continue;
            }
            QVERIFY(j + 1 < curve.Points.size());
            const long double y = Hermite_Value(curve.Points[j], curve.Slopes[j],
                                                curve.Points[j + 1], curve.Slopes[j + 1], p.x());
            QCOMPARE(p.y(), static_cast<double>(y));
        }
    };
    verify_on_the_cubic();
    // A zoom into one step: the samples follow the new view's columns.
    const Plot_Point a = curve.Points[curve.Points.size() / 2];
    const Plot_Point b = curve.Points[curve.Points.size() / 2 + 1];
    lab->Set_View({a.X + (b.X - a.X) / 4, b.X - (b.X - a.X) / 4, std::min(a.Y, b.Y) - 0.1,
                   std::max(a.Y, b.Y) + 0.1});
    verify_on_the_cubic();
}

void Plot_Lab_Test::rubber_band_wheel_and_reset_keep_the_axes_sound() {
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    const Lab_Chart::View whole = lab->Current_View();
    QWidget* viewport = lab->Upper_View()->viewport();
    // A rubber band from (0.2, 0.9) to (0.8, 0.4).
    const QPoint from = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(0.2, 0.9));
    const QPoint to = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(0.8, 0.4));
    const QPointF a = Data_Of(lab, from), b = Data_Of(lab, to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    const Lab_Chart::View zoomed = lab->Current_View();
    QCOMPARE(zoomed.X_Low, a.x());
    QCOMPARE(zoomed.X_High, b.x());
    QCOMPARE(zoomed.Y_Low, b.y());
    QCOMPARE(zoomed.Y_High, a.y());
    const Value_Axis_Range x_range = Value_Range(a.x(), b.x());
    QCOMPARE(lab->X_Axis()->min(), x_range.Low);
    QCOMPARE(lab->X_Axis()->max(), x_range.High);
    Verify_Axes(lab);
    // The lines hold what lies in view (and a neighbour on each side).
    for (const QPointF& p : shown.Plot->Solution()->points())
        QVERIFY(p.x() >= 0.1 - 1e-12 && p.x() <= 0.9 + 1e-12);
    // The lower pane fits the errors in view.
    double low = 0, high = 0;
    const Table_Line rows = Line_Of_Table(shown.Table, Default_Exact);
    QVERIFY(Visible_Extent(rows.Line.X, rows.Line.Error, lab->X_Axis()->min(), lab->X_Axis()->max(),
                           -INFINITY, low, high));
    QCOMPARE(static_cast<QValueAxis*>(lab->Lower_Y_Axis())->min(), Value_Range(low, high, 3).Low);

    // The wheel: the point under the mouse stays where it was.
    const QPoint mouse = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(0.5, 0.6));
    const QPointF under = Data_Of(lab, mouse);
    for (int i = 0; i < 3; ++i) lab->Zoom_At(Lab_Chart::Upper_Pane, mouse, 0.8);
    const QPoint after = lab->Position_Of(Lab_Chart::Upper_Pane, under);
    QVERIFY((after - mouse).manhattanLength() <= 2);
    Verify_Axes(lab);
    // Out and out again, far beyond the data, and in again to nothing: always sound.
    for (int i = 0; i < 400; ++i) lab->Zoom_At(Lab_Chart::Upper_Pane, mouse, 10);
    Verify_Axes(lab);
    Verify_Lines(lab);
    QVERIFY(!shown.Plot->grab().isNull());
    for (int i = 0; i < 800; ++i) lab->Zoom_At(Lab_Chart::Lower_Pane_Index, mouse, 0.1);
    Verify_Axes(lab);
    QVERIFY(!shown.Plot->grab().isNull());

    QTest::mouseClick(lab->Reset_Button(), Qt::LeftButton);
    QCOMPARE(lab->Current_View().X_Low, whole.X_Low);
    QCOMPARE(lab->Current_View().X_High, whole.X_High);
    QCOMPARE(lab->Current_View().Y_Low, whole.Y_Low);
    QCOMPARE(lab->Current_View().Y_High, whole.Y_High);
}

void Plot_Lab_Test::panes_share_the_x_axis_and_their_plot_areas_line_up() {
    for (const char* exact : {Default_Exact, ""}) {
        Shown_Plot shown(Run_RK, exact);
        Lab_Chart* lab = shown.Lab;
        Pane_Layout_Watch watch(lab);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("shown")));
        QVERIFY(lab->Upper()->plotArea().height() > lab->Lower()->plotArea().height());
        // The same x lies at the same pixel column in both.
        const QPoint top = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(1.3, 0.6));
        const QPoint bottom = lab->Position_Of(Lab_Chart::Lower_Pane_Index, QPointF(1.3, 0.1));
        QVERIFY(std::abs(top.x() - bottom.x()) <= 1);
        // Narrower, wider, the panes shared out otherwise: still in line, and then still.
        for (const QSize size : {QSize(520, 420), QSize(1300, 900)}) {
            shown.Plot->resize(size);
            QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("%1 wide").arg(size.width())));
        }
        auto* splitter = lab->findChild<QSplitter*>();
        QVERIFY(splitter);
        splitter->setSizes({1000, 1000});
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("the splitter moved")));
        QVERIFY(watch.Idle());
    }
}

void Plot_Lab_Test::panes_settle_aligned_after_the_pane_choice_and_the_wheel_data() {
    QTest::addColumn<QString>("func");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QList<int>>("panes");  // chosen in the list in turn
    QTest::addColumn<int>("notches");       // of the wheel, in, at the middle of the plot
    QTest::newRow("tan(x): the step, the wheel in 38 times")
        << "tan(x)"
        << "-ln(abs(cos(x)))" << QList<int>{int(Lower_Pane::Step)} << 38;
    QTest::newRow("1, Y failing past 1: each pane in turn, the wheel in 40 times")
        << "1"
        << "x + sqrt(1-x) - 1"
        << QList<int>{int(Lower_Pane::Error_Log), int(Lower_Pane::Step), int(Lower_Pane::Error),
                      int(Lower_Pane::Error_Log), int(Lower_Pane::Step)}
        << 40;
}

// The labels of both panes change with every step of the wheel, on both
// sides; whichever pane needs the more room, both take it, and then the
// window has nothing more to do.
void Plot_Lab_Test::panes_settle_aligned_after_the_pane_choice_and_the_wheel() {
    QFETCH(QString, func);
    QFETCH(QString, exact);
    QFETCH(QList<int>, panes);
    QFETCH(int, notches);
    Set_Problem({.Func = func.toStdString(),
                 .Y0 = 0,
                 .Xn = 3,
                 .Precision = 0.001,
                 .Step = Default_Step(Eps_Root::Square, 0.001),
                 .Yn = No_Exact_Value});
    const QByteArray exact_text = exact.toUtf8();
    Shown_Plot shown(Run_RK, exact_text.constData());
    Lab_Chart* lab = shown.Lab;
    Pane_Layout_Watch watch(lab);
    QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("shown")));
    for (const int pane : panes) {
        lab->Pane_Choice()->setCurrentIndex(pane);
        QCOMPARE(int(lab->Pane()), pane);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("pane %1").arg(pane)));
    }
    QWidget* viewport = lab->Upper_View()->viewport();
    const Lab_Chart::View whole = lab->Current_View();
    for (int i = 1; i <= notches; ++i) {
        Turn_Wheel(viewport, viewport->rect().center(), +1);
        QVERIFY(Settled_Aligned(watch, lab, QStringLiteral("notch %1").arg(i)));
    }
    QVERIFY(lab->Current_View().X_High - lab->Current_View().X_Low <
            (whole.X_High - whole.X_Low) * 1e-3);  // the wheel did zoom in
    QVERIFY(watch.Idle());
    Verify_Axes(lab);
}

void Plot_Lab_Test::coordinates_under_the_mouse_with_the_locale_separator() {
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    const QPoint at = lab->Position_Of(Lab_Chart::Upper_Pane, QPointF(1.25, 0.75));
    QTest::mouseMove(lab->Upper_View()->viewport(), at);
    const QPointF data = Data_Of(lab, at);
    const Readout read = Read_Coordinates(lab->Coordinates());
    QCOMPARE(read.Name, QStringLiteral("y"));
    QVERIFY2(read.X_Text.contains(QLatin1Char(',')) && read.Y_Text.contains(QLatin1Char(',')),
             qPrintable(lab->Coordinates()));
    QVERIFY(std::fabs(data.x() - 1.25) < 0.01 && std::fabs(data.y() - 0.75) < 0.01);
    // A pixel of the whole run is some 0,003 wide: four digits, not seven.
    QVERIFY2(Significant_Digits(read.X_Text) <= 4, qPrintable(read.X_Text));
    QVERIFY(std::fabs(read.X - data.x()) < 0.003 && std::fabs(read.Y - data.y()) < 0.003);
    QVERIFY(shown.Plot->findChild<QLabel*>("Plot_Coordinates")->isVisibleTo(shown.Plot.get()));
    // In the lower pane it names the error.
    lab->Show_Coordinates(Lab_Chart::Lower_Pane_Index,
                          lab->Position_Of(Lab_Chart::Lower_Pane_Index, QPointF(1.25, -0.002)));
    QCOMPARE(Read_Coordinates(lab->Coordinates()).Name, QStringLiteral("Y(x) − y"));
    QVERIFY(std::fabs(Read_Coordinates(lab->Coordinates()).Y + 0.002) < 1e-4);
    // Outside the plot areas: nothing.
    lab->Show_Coordinates(Lab_Chart::Upper_Pane, QPoint(1, 1));
    QCOMPARE(lab->Coordinates(), QString());
}

void Plot_Lab_Test::coordinates_tell_neighbouring_pixels_apart_data() {
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("lower");    // the choice of the lower pane
    QTest::addColumn<double>("x");     // the view: x and y from here
    QTest::addColumn<double>("span");  // over this much (0: the whole run)
    QTest::newRow("the whole run") << int(Lab_Chart::Upper_Pane) << 0 << 0.0 << 0.0;
    QTest::newRow("a span of 5E-11") << int(Lab_Chart::Upper_Pane) << 0 << 1.3 << 5e-11;
    QTest::newRow("a span of 5E-11 far from 0")
        << int(Lab_Chart::Upper_Pane) << 0 << -1.234e-300 << 5e-311;
    QTest::newRow("the error, a span of 1E-9")
        << int(Lab_Chart::Lower_Pane_Index) << int(Lower_Pane::Error) << 1.2 << 1e-9;
    QTest::newRow("the error's modulus")
        << int(Lab_Chart::Lower_Pane_Index) << int(Lower_Pane::Error_Log) << 0.0 << 0.0;
    QTest::newRow("the step, a span of 5E-11")
        << int(Lab_Chart::Lower_Pane_Index) << int(Lower_Pane::Step) << 1.3 << 5e-11;
}

// The readout at a pixel, at the pixel to its right and at the one above it:
// each coordinate reads otherwise where it moved, within a pixel of the data.
void Plot_Lab_Test::coordinates_tell_neighbouring_pixels_apart() {
    QFETCH(int, pane);
    QFETCH(int, lower);
    QFETCH(double, x);
    QFETCH(double, span);
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    lab->Set_Pane(Lower_Pane(lower));
    if (span > 0) lab->Set_View({x, x + span, x, x + span});
    QApplication::processEvents();
    const QChartView* view = pane == Lab_Chart::Upper_Pane ? lab->Upper_View() : lab->Lower_View();
    QChart* chart = pane == Lab_Chart::Upper_Pane ? lab->Upper() : lab->Lower();
    const QPoint centre =
        view->mapFromScene(chart->mapToScene(chart->plotArea().center())) + QPoint(0, 2);
    auto read_at = [&](QPoint at) {
        lab->Show_Coordinates(pane, at);
        return Read_Coordinates(lab->Coordinates());
    };
    const Readout here = read_at(centre), right = read_at(centre + QPoint(1, 0)),
                  above = read_at(centre + QPoint(0, -1));
    QVERIFY2(here.X_Text != right.X_Text, qPrintable(here.X_Text));
    QVERIFY2(here.Y_Text != above.Y_Text, qPrintable(here.Y_Text));
    QCOMPARE(here.Y_Text, right.Y_Text);
    QCOMPARE(here.X_Text, above.X_Text);
    QPointF data;
    QVERIFY(lab->Data_At(pane, centre, data));
    const double x_pixel = std::fabs(right.X - here.X), y_pixel = std::fabs(above.Y - here.Y);
    QVERIFY2(std::fabs(here.X - data.x()) <= x_pixel, qPrintable(here.X_Text));
    QVERIFY2(std::fabs(here.Y - data.y()) <= y_pixel, qPrintable(here.Y_Text));
}

// The wheel changes the data under the mouse that stays where it is: the
// readout is that of the new view at once.
void Plot_Lab_Test::coordinates_follow_the_wheel() {
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    for (const int pane : {int(Lab_Chart::Upper_Pane), int(Lab_Chart::Lower_Pane_Index)}) {
        QWidget* viewport =
            (pane == Lab_Chart::Upper_Pane ? lab->Upper_View() : lab->Lower_View())->viewport();
        const QPoint at = viewport->rect().center() + QPoint(viewport->width() / 5, 0);
        QTest::mouseMove(viewport, at);
        const QString first = lab->Coordinates();
        QVERIFY(!first.isEmpty());
        // Eleven notches make a pixel a tenth as wide: a digit more at least.
        for (int notch = 0; notch < 11; ++notch) {
            Turn_Wheel(viewport, at, +1);
            const QString after = lab->Coordinates();
            lab->Show_Coordinates(pane, at);  // as a move of the mouse would read it
            QCOMPARE(after, lab->Coordinates());
        }
        QVERIFY2(lab->Coordinates() != first, qPrintable(first));
        QTest::mouseClick(lab->Reset_Button(), Qt::LeftButton);
    }
    // Away from the panes, nothing is read again.
    QTest::mouseMove(lab->Reset_Button());
    lab->Clear_Coordinates();
    QTest::mouseClick(lab->Reset_Button(), Qt::LeftButton);
    QCOMPARE(lab->Coordinates(), QString());
}

// At the window's own size the readout of long numbers is one line of the
// status line, whole; where it does not fit, it takes two.
void Plot_Lab_Test::coordinates_fit_the_status_line() {
    Shown_Plot shown(Run_RK, Default_Exact, QSize());
    Lab_Chart* lab = shown.Lab;
    QCOMPARE(shown.Plot->size(), QSize(860, 680));
    auto* label = shown.Plot->findChild<QLabel*>("Plot_Coordinates");
    QVERIFY(label);
    lab->Set_View(
        {-1.23456789e-300, -1.23456789e-300 + 5e-311, -9.87654321e300, -9.87654321e300 + 1e291});
    for (const Lower_Pane lower : {Lower_Pane::Error, Lower_Pane::Error_Log, Lower_Pane::Step}) {
        lab->Set_Pane(lower);
        for (const int pane : {int(Lab_Chart::Upper_Pane), int(Lab_Chart::Lower_Pane_Index)}) {
            QChart* chart = pane == Lab_Chart::Upper_Pane ? lab->Upper() : lab->Lower();
            const QChartView* view =
                pane == Lab_Chart::Upper_Pane ? lab->Upper_View() : lab->Lower_View();
            lab->Show_Coordinates(
                pane, view->mapFromScene(chart->mapToScene(chart->plotArea().center())));
            const QString text = lab->Coordinates();
            QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(text));
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                     qPrintable(text));
            QVERIFY2(Read_Coordinates(text).X_Text.size() >= 15, qPrintable(text));
        }
    }
    // Larger letters, as a user's settings may have them.
    QFont large = label->font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    label->setFont(large);
    QApplication::processEvents();
    lab->Set_Pane(Lower_Pane::Error);
    lab->Show_Coordinates(Lab_Chart::Upper_Pane, lab->Upper_View()->viewport()->rect().center());
    const QStringList lines = lab->Coordinates().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    for (const QString& line : lines)
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(),
                 qPrintable(line));
    QApplication::processEvents();
    QVERIFY(label->height() >= 2 * label->fontMetrics().height());
}

void Plot_Lab_Test::log_pane_labels_errors_of_any_size_data() {
    QTest::addColumn<QString>("exact");  // the error is Y itself: y stays 0
    QTest::addColumn<int>("decade");     // of the largest error, at x = 1
    QTest::newRow("1E-8") << "1E-8*x" << -8;
    QTest::newRow("1E-13, below what a logarithmic axis of the chart draws") << "1E-13*x" << -13;
    QTest::newRow("1E-305") << "1E-305*x" << -305;
    QTest::newRow("1E-4000, below the double range") << "1E-4000*x" << -4000;
}

// The modulus of errors from 1E-8 down to 1E-4000: the line, the decades of
// the axis with their labels and the title drawn, the readout of its size.
void Plot_Lab_Test::log_pane_labels_errors_of_any_size() {
    QFETCH(QString, exact);
    QFETCH(int, decade);
    Set_Problem({.Func = "0", .Y0 = 0, .Xn = 1, .Step = 0.1, .Yn = No_Exact_Value});
    const QByteArray exact_text = exact.toUtf8();
    Shown_Plot shown(Run_RK, exact_text.constData());
    Lab_Chart* lab = shown.Lab;
    lab->Set_Pane(Lower_Pane::Error_Log);
    Pane_Layout_Watch watch(lab);
    QVERIFY(watch.Idle());
    const QList<QPointF> logs = As_List(Row_Log_Errors(shown.Table, exact_text.constData()));
    QCOMPARE(logs.size(), 10);  // all but the start, where Y = y = 0
    QCOMPARE(lab->Lower_Series(0)->points(), logs);
    QVERIFY(std::fabs(logs.back().y() - decade) < 1e-9);
    Verify_Axes(lab);
    auto* axis = qobject_cast<QCategoryAxis*>(lab->Lower_Y_Axis());
    QVERIFY(axis->min() < logs.front().y() && axis->max() > logs.back().y());
    QVERIFY(!shown.Plot->Note().contains(QStringLiteral("нижнем графике")));
    QVERIFY(!shown.Plot->Note().contains(QStringLiteral("равна 0")));
    // As the pane draws them: every label and the title, inside the pane.
    QStringList shown_texts;
    const QRectF pane = lab->Lower()->mapRectToScene(lab->Lower()->rect());
    for (QGraphicsItem* item : lab->Lower()->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && pane.contains(text->sceneBoundingRect()))
            shown_texts << text->toPlainText();
    }
    QVERIFY2(shown_texts.contains(QStringLiteral("|Y(x) − y|")), qPrintable(shown_texts.join('|')));
    QCOMPARE(axis->count(), int(std::lround(axis->max() - axis->min())) + 1);
    for (const QString& label : axis->categoriesLabels())
        QVERIFY2(shown_texts.contains(label), qPrintable(label + " in " + shown_texts.join(' ')));
    QVERIFY(shown_texts.contains(QStringLiteral("1E%1").arg(decade)));
    // The readout in the middle of the pane: an error of the decades there.
    lab->Show_Coordinates(Lab_Chart::Lower_Pane_Index,
                          lab->Lower_View()->mapFromScene(
                              lab->Lower()->mapToScene(lab->Lower()->plotArea().center())));
    const QString read = Read_Coordinates(lab->Coordinates()).Y_Text;
    const int exponent = read.section(QLatin1Char('E'), 1).toInt();
    QVERIFY2(read.contains(QLatin1Char('E')) && exponent >= axis->min() && exponent <= axis->max(),
             qPrintable(read));
}

void Plot_Lab_Test::lower_pane_says_no_points_only_when_it_draws_none() {
    // Rows at 0, 0,3, 0,6, ...: a view between two of them.
    Set_Problem(Default_Problem(0.3));
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    const QString none = QStringLiteral("На нижнем графике нет точек в видимой области.");
    for (const Lower_Pane pane : {Lower_Pane::Step, Lower_Pane::Error, Lower_Pane::Error_Log}) {
        lab->Set_Pane(pane);
        lab->Set_View({0.35, 0.4, 0, 1});
        // The segment across the view, from 0,3 to 0,6, within the pane.
        const QList<QPointF> drawn = lab->Lower_Series(0)->points();
        QCOMPARE(drawn.size(), 2);
        QVERIFY(drawn[0].x() < 0.35 && drawn[1].x() > 0.4);
        QVERIFY2(!shown.Plot->Note().contains(none), qPrintable(shown.Plot->Note()));
        auto* axis = qobject_cast<QValueAxis*>(lab->Lower_Y_Axis());  // either kind
        const double divisor = pane == Lower_Pane::Error ? lab->Lower_Y_Divisor() : 1;
        for (const QPointF& p : drawn)
            QVERIFY(axis->min() * divisor <= p.y() && p.y() <= axis->max() * divisor);
        Verify_Axes(lab);
        // Beyond the run nothing is drawn, and the pane says so.
        lab->Set_View({5, 6, 0, 1});
        QCOMPARE(lab->Lower_Series(0)->count(), 0);
        QVERIFY2(shown.Plot->Note().contains(none), qPrintable(shown.Plot->Note()));
        Verify_Axes(lab);
    }
}

void Plot_Lab_Test::zoomed_panes_look_as_freshly_drawn_data() {
    QTest::addColumn<int>("lower");
    QTest::newRow("the error") << int(Lower_Pane::Error);
    QTest::newRow("its modulus") << int(Lower_Pane::Error_Log);
    QTest::newRow("the step") << int(Lower_Pane::Step);
}

namespace {

// The panes of a window as the screen has them and those of a window opened
// at its view, pixel by pixel: what differs, "" for nothing.
QString Unlike_A_Fresh_Window(Shown_Plot& shown, Lower_Pane lower) {
    Shown_Plot fresh(Run_RK, Default_Exact, QSize());
    fresh.Lab->Set_Pane(lower);
    fresh.Lab->Set_View(shown.Lab->Current_View());
    Pane_Layout_Watch watch(fresh.Lab);
    if (!watch.Idle()) return QStringLiteral("the fresh window does not settle");
    const QImage shown_image = On_Screen(shown.Plot.get());
    const QImage fresh_image = On_Screen(fresh.Plot.get());
    QString unlike;
    for (const bool upper : {true, false}) {
        const QChartView* pane = upper ? shown.Lab->Upper_View() : shown.Lab->Lower_View();
        const QChartView* other = upper ? fresh.Lab->Upper_View() : fresh.Lab->Lower_View();
        const QRect area(pane->mapTo(shown.Plot.get(), QPoint()), pane->size());
        if (QRect(other->mapTo(fresh.Plot.get(), QPoint()), other->size()) != area)
            return QStringLiteral("the panes are laid out otherwise");
        const QImage a = shown_image.copy(area), b = fresh_image.copy(area);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
        if (differ > 0)
            unlike += QStringLiteral("%1 pixels of the %2 pane ")
                          .arg(differ)
                          .arg(upper ? QStringLiteral("upper") : QStringLiteral("lower"));
    }
    return unlike;
}

}  // namespace

// What the window shows after each notch of the wheel and a rubber band in
// the lower pane, each painted as it comes, is what a window opened at that
// view shows: nothing of the earlier views is left behind.
void Plot_Lab_Test::zoomed_panes_look_as_freshly_drawn() {
    QFETCH(int, lower);
    Shown_Plot zoomed(Run_RK, Default_Exact, QSize());
    Lab_Chart* lab = zoomed.Lab;
    lab->Set_Pane(Lower_Pane(lower));
    Pane_Layout_Watch watch(lab);
    QVERIFY(watch.Idle());
    Paint_Now(zoomed.Plot.get());
    QWidget* viewport = lab->Lower_View()->viewport();
    const QPoint centre = viewport->rect().center();
    for (int notch = 0; notch < 4; ++notch) {
        Turn_Wheel(viewport, centre - QPoint(150, 0), +1);
        QVERIFY(watch.Idle());
        Paint_Now(zoomed.Plot.get());
    }
    QString unlike = Unlike_A_Fresh_Window(zoomed, Lower_Pane(lower));
    QVERIFY2(unlike.isEmpty(), qPrintable(QStringLiteral("after the wheel: ") + unlike));
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre - QPoint(100, 20));
    QTest::mouseMove(viewport, centre + QPoint(100, 20));
    Paint_Now(zoomed.Plot.get());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre + QPoint(100, 20));
    QVERIFY(watch.Idle());
    unlike = Unlike_A_Fresh_Window(zoomed, Lower_Pane(lower));
    QVERIFY2(unlike.isEmpty(), qPrintable(QStringLiteral("after a rubber band: ") + unlike));
}

void Plot_Lab_Test::status_line_says_when_Y_misses_the_start_or_fails() {
    // -2/9 forgotten: Y(0) = 11/9.
    {
        Shown_Plot shown(Run_RK, "2/3*x + 11/9*exp(-3*x)");
        QVERIFY2(shown.Plot->Note().contains(QString::fromUtf8(Message_Exact_Misses_Start)),
                 qPrintable(shown.Plot->Note()));
        QVERIFY(shown.Plot->findChild<QLabel*>("Plot_Note")->isVisibleTo(shown.Plot.get()));
    }
    // Within 1E-9 of y0 it passes.
    {
        Shown_Plot shown(Run_RK, "2/3*x - 2/9 + 11/9*exp(-3*x) + 1E-12");
        QVERIFY(!shown.Plot->Note().contains(QString::fromUtf8(Message_Exact_Misses_Start)));
    }
    // Y fails left of x = 1: a gap, and the first x where it failed.
    {
        Shown_Plot shown(Run_RK, "sqrt(x - 1)");
        QVERIFY2(shown.Plot->Note().contains(QStringLiteral(
                     "Y(x) не вычисляется при x = 0 (Invalid floating operation): на кривой "
                     "разрыв.")),
                 qPrintable(shown.Plot->Note()));
        // Y(x0) cannot be evaluated: it does not pass through the start either.
        QVERIFY(shown.Plot->Note().contains(QString::fromUtf8(Message_Exact_Misses_Start)));
        for (QLineSeries* piece : shown.Lab->Exact_Series())
            for (const QPointF& p : piece->points()) QVERIFY(p.x() >= 1);
        QCOMPARE(shown.Lab->Lower_Series(0)->count(), 11);  // the rows from x = 1 on
        Verify_Every_Pane(shown);
    }
    // Y beyond the double range from x = 0.71 on: those points are left out and counted.
    {
        Shown_Plot shown(Run_RK, "exp(1000 * x)");
        QVERIFY2(
            shown.Plot->Note().contains(QStringLiteral("Не показано точек Y(x) и погрешности")),
            qPrintable(shown.Plot->Note()));
        for (QLineSeries* piece : shown.Lab->Exact_Series())
            for (const QPointF& p : piece->points()) QVERIFY(p.x() < 0.71);
        Verify_Every_Pane(shown);
    }
}

// The points of the run where Y(x) or Y(x) - y is no double, as the note
// must count them: each once, by what of it is not shown.
struct Not_Shown {
    int Both = 0, Exact_Only = 0, Error_Only = 0;
};

Not_Shown Rows_Not_Shown(const Result_Table& table, const char* exact) {
    Not_Shown n;
    for (int row = 1; row < table.Row_Count(); ++row) {
        const auto x = table.Number(1, row), y = table.Number(2, row);
        if (!x || !y) continue;
        const long double exact_y = Exact_Value(exact, static_cast<double>(*x)).Value();
        const bool exact_shown = std::isfinite(static_cast<double>(exact_y));
        const bool error_shown = std::isfinite(static_cast<double>(*y - exact_y));
        if (!exact_shown && !error_shown) ++n.Both;
        if (!exact_shown && error_shown) ++n.Exact_Only;
        if (exact_shown && !error_shown) ++n.Error_Only;
    }
    return n;
}

void Plot_Lab_Test::status_line_counts_each_point_not_shown_once_data() {
    QTest::addColumn<double>("y0");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<int>("both");
    QTest::addColumn<int>("exact_only");
    QTest::addColumn<int>("error_only");
    // y' = 0 from y0 over [0, 1] by 0.05: 21 rows.
    // Y beyond the double range from x = 0.71 on, and Y(x) - y with it.
    QTest::newRow("Y and the error") << 1.0 << "exp(1000 * x)" << 6 << 0 << 0;
    // Y within it everywhere, Y(x) - y beyond it from x = 0.08 on: Y(x) is
    // drawn whole. The note counted those rows as points of Y(x).
    QTest::newRow("the error alone") << -1.7e308 << "1E308 * x" << 0 << 0 << 19;
    // Y beyond it from x = 0.1 on, Y(x) - y = 1E308 x within it.
    QTest::newRow("Y alone") << 1.7e308 << "1,7E308 + 1E308 * x" << 0 << 19 << 0;
}

void Plot_Lab_Test::status_line_counts_each_point_not_shown_once() {
    QFETCH(double, y0);
    QFETCH(QString, exact);
    QFETCH(int, both);
    QFETCH(int, exact_only);
    QFETCH(int, error_only);
    Set_Problem(
        {.Func = "0", .Y0 = y0, .Xn = 1, .Precision = 1e-6, .Step = 0.05, .Yn = No_Exact_Value});
    const QByteArray exact_text = exact.toUtf8();
    Shown_Plot shown(Run_RK, exact_text.constData());
    const Not_Shown rows = Rows_Not_Shown(shown.Table, exact_text.constData());
    QCOMPARE(rows.Both, both);
    QCOMPARE(rows.Exact_Only, exact_only);
    QCOMPARE(rows.Error_Only, error_only);

    const QString note = shown.Plot->Note();
    const struct {
        int Count;
        QString Prefix;
    } notes[] = {
        {both, QStringLiteral("Не показано точек Y(x) и погрешности: ")},
        {exact_only, QStringLiteral("Не показано точек Y(x): ")},
        {error_only, QStringLiteral("Не показано точек погрешности: ")},
    };
    for (const auto& n : notes) {
        if (n.Count == 0) {
            QVERIFY2(!note.contains(n.Prefix), qPrintable(note));
            continue;
        }
        QVERIFY2(note.contains(n.Prefix + QStringLiteral("%1 — значения вне диапазона чисел "
                                                         "double.")
                                              .arg(n.Count)),
                 qPrintable(note));
    }
    // The lower pane draws the error at every other row (21 rows, too few
    // to reduce), the upper one Y(x) only where it is a double.
    QCOMPARE(shown.Lab->Pane(), Lower_Pane::Error);
    QCOMPARE(int(shown.Lab->Lower_Series(0)->count()), 21 - both - error_only);
    for (QLineSeries* piece : shown.Lab->Exact_Series())
        for (const QPointF& p : piece->points())
            QVERIFY(std::isfinite(
                To_Double(Exact_Value(exact_text.constData(), p.x() * shown.Lab->X_Divisor()))));
    Verify_Every_Pane(shown);
}

void Plot_Lab_Test::bad_input_draws_a_message_or_nothing_data() {
    QTest::addColumn<QString>("func");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("xn");
    QTest::addColumn<QString>("exact");
    QTest::newRow("one row: zero-width range") << "2 * x - 3 * y" << 1.0 << 1.0 << 1.0 << "x";
    QTest::newRow("Xn below x0") << "2 * x - 3 * y" << 0.0 << 1.0 << -1.0 << Default_Exact;
    QTest::newRow("a pole of the run and of Y") << "y * y" << 0.0 << 1.0 << 2.0 << "1/(1 - x)";
    QTest::newRow("Y fails at some x")
        << "2 * x - 3 * y" << 0.0 << 1.0 << 2.0 << "1/(x - 1,5) + ln(x + 1)";
    QTest::newRow("huge values") << "0" << 0.0 << -1.7e308 << 1.0 << "1E308 * x";
    QTest::newRow("f fails in the field") << "1 / (x - 0,5) + ln(y)" << 0.0 << 1.0 << 0.4 << "";
}

void Plot_Lab_Test::bad_input_draws_a_message_or_nothing() {
    QFETCH(QString, func);
    QFETCH(double, x0);
    QFETCH(double, y0);
    QFETCH(double, xn);
    QFETCH(QString, exact);
    Set_Problem({.Func = func.toStdString(),
                 .X0 = x0,
                 .Y0 = y0,
                 .Xn = xn,
                 .Precision = 1e-6,
                 .Step = 0.05,
                 .Yn = No_Exact_Value});
    const QByteArray exact_text = exact.toUtf8();
    Shown_Plot shown(Run_RK, exact_text.constData());
    Lab_Chart* lab = shown.Lab;
    QVERIFY(shown.Plot->Run_Point_Count() >= 1);  // at least the starting point
    Verify_Every_Pane(shown);
    lab->Field_Check()->setChecked(true);
    Verify_Axes(lab);
    // Clicks everywhere in view: curves or messages, never a crash.
    QWidget* viewport = lab->Upper_View()->viewport();
    for (const double tx : {0.1, 0.5, 0.9})
        for (const double ty : {0.1, 0.5, 0.9}) {
            const QRectF area = lab->Upper()->plotArea();
            const QPoint at = lab->Upper_View()->mapFromScene(lab->Upper()->mapToScene(
                QPointF(area.left() + tx * area.width(), area.top() + ty * area.height())));
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, at);
        }
    Verify_Lines(lab);
    // A zoom into the middle and out again, the wheel in both panes.
    const QPoint centre = viewport->rect().center();
    lab->Zoom_At(Lab_Chart::Upper_Pane, centre, 0.01);
    lab->Zoom_At(Lab_Chart::Lower_Pane_Index, centre, 100);
    Verify_Axes(lab);
    Verify_Lines(lab);
    QVERIFY(!shown.Plot->grab().isNull());
    QTest::mouseClick(lab->Reset_Button(), Qt::LeftButton);
    Verify_Axes(lab);
}

void Plot_Lab_Test::enter_presses_the_focused_button() {
    Shown_Plot shown(Run_RK, Default_Exact);
    Lab_Chart* lab = shown.Lab;
    lab->Set_View({0.5, 0.6, 0.3, 0.4});
    lab->Reset_Button()->setFocus();
    QTest::keyClick(lab->Reset_Button(), Qt::Key_Return);
    QCOMPARE(lab->Current_View().X_Low, 0.0);
    QVERIFY(shown.Plot->isVisible());
    // Escape in the chart closes the window.
    lab->Upper_View()->setFocus();
    QTest::keyClick(lab->Upper_View(), Qt::Key_Escape);
    QVERIFY(!shown.Plot->isVisible());
}

QTEST_MAIN(Plot_Lab_Test)
#include "Plot_Lab_Test.moc"
