// The plot of a run, the reduction of its points, and the axes of the charts.

#include <QAbstractAxis>
#include <QApplication>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>
#include <cfloat>
#include <cmath>

#include "../support/Modal_Watch.h"
#include "Problem_Setup.h"
#include "runs/Run_Points_Keeper.h"
#include "runs/Runs.h"
#include "ui/charts/Chart_Axes.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Plot_Window.h"
#include "ui/charts/Point_Reduction.h"
#include "ui/charts/Runs_Chart_Window.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"

namespace {

// Fields left out keep their defaults, which put the start at x = 0, y = 1. With Step 0.001 up to
// Xn = 2 a run takes 2000 steps, enough for the plot to drop its markers.
Problem Default_Problem() {
    return {.Func = "2 * x - 3 * y",
            .Xn = 2,
            .Precision = 1e-6,
            .Step = 0.001,
            .Yn = 1.11414069710481,
            .Digits = 8};
}

// Brute force: the lowest and highest y of each of `columns` columns.
std::vector<std::pair<double, double>> Column_Extremes(const std::vector<QPointF>& points,
                                                       int columns, double x_min, double x_max) {
    // A column that gets no point keeps (INFINITY, -INFINITY), so two point sets compare equal
    // only if the same columns are empty in both.
    std::vector<std::pair<double, double>> extremes(columns, {INFINITY, -INFINITY});
    for (const QPointF& p : points) {
        // The point at x_max scales to `columns` itself, one past the last index, so it is counted
        // in the last column. For x from 0 to 10 and 5 columns, x = 10 gives 5 and becomes 4.
        const int c = std::min(columns - 1, int((p.x() - x_min) * (columns / (x_max - x_min))));
        extremes[c].first = std::min(extremes[c].first, p.y());
        extremes[c].second = std::max(extremes[c].second, p.y());
    }
    return extremes;
}

// The x values rise strictly by 0.001 and |y| stays within 7, because the factor 1 + i % 7 runs
// from 1 to 7. A count of 0 gives an empty vector.
std::vector<QPointF> Wave(int count) {
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) points.emplace_back(i * 1e-3, std::sin(i * 0.37) * (1 + i % 7));
    return points;
}

// Gives an empty string unless there is exactly one axis in that direction, so comparing the
// result with a title also checks the number of axes.
QString Axis_Title(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.size() == 1 ? axes[0]->titleText() : QString();
}

// A result table of the given points (x, y), as a run writes it.
Result_Table Table_Of(const std::vector<std::pair<long double, long double>>& points,
                      bool yn_set = false) {
    Result_Table table;
    table.Title = "Метод Рунге-Кутта 2 порядка";
    table.Set_Format(Table_Kind::RK, 8, yn_set);
    table.Set_Col_Count(5);
    // Row 0 is the header and the points start at row 1. Unlike the table of a finished run there
    // is no summary row, so n points make n + 1 rows.
    table.Set_Row_Count(1 + int(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        const int row = int(i) + 1;
        table.Set_Index(row);
        // Column 1 takes x and column 2 takes y. They stay long double up to here so that a test
        // can pass values such as 1e400L, which no double holds.
        table.Set_Number(1, row, points[i].first);
        table.Set_Number(2, row, points[i].second);
    }
    return table;
}

// The axis is finite, its span too, it is not empty to Qt Charts, and it
// holds the given coordinates.
void Verify_Axis(const QValueAxis* axis, const std::vector<double>& values) {
    // A failing check returns from this helper only. The test is marked as failed, but its caller
    // goes on with the next statement.
    const QString range = QStringLiteral("[%1, %2]").arg(axis->min()).arg(axis->max());
    QVERIFY2(std::isfinite(axis->min()) && std::isfinite(axis->max()), qPrintable(range));
    // Two finite ends can still have an infinite difference: from -1.7e308 to 1.7e308 is 3.4e308,
    // more than the largest double.
    QVERIFY2(std::isfinite(axis->max() - axis->min()), qPrintable(range));
    // qFuzzyCompare treats doubles as equal when they differ by about one part in 1e12, so ends
    // such as 1e17 and 1e17 + 16 are distinct numbers and still fail here.
    QVERIFY2(axis->max() > axis->min() && !qFuzzyCompare(axis->min(), axis->max()),
             qPrintable(range));
    // The interval must be positive before the next check divides by it.
    QVERIFY(std::isfinite(axis->tickInterval()) && axis->tickInterval() > 0);
    QVERIFY((axis->max() - axis->min()) / axis->tickInterval() < 20);
    for (double value : values)
        QVERIFY2(value >= axis->min() && value <= axis->max(),
                 qPrintable(QString::number(value) + " in " + range));
}

// Collects the coordinates as they are drawn, after any division of the values, from the run's
// line and from the exact value's point alike. With no points at all, the checks of the axes
// themselves still run.
void Verify_Plot_Axes(const Plot_Window& plot) {
    std::vector<double> xs, ys;
    for (QAbstractSeries* series : plot.Chart()->series())
        for (const QPointF& p : static_cast<QXYSeries*>(series)->points()) {
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
    Verify_Axis(plot.X_Axis(), xs);
    Verify_Axis(plot.Y_Axis(), ys);
}

// The texts the chart draws: axis labels and titles, legend names.
QStringList Scene_Texts(QChart* chart) {
    // The scene has its label texts only once the chart is laid out, so callers show the window
    // and process events before they read them.
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible()) texts << text->toPlainText();
    return texts;
}

// Looks for both spellings of an ellipsis, three dots and the single character U+2026.
void Verify_Not_Cut(const QStringList& texts) {
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)),
                 qPrintable(text));
}

}  // namespace

// Qt Test runs each private slot as a test, with initTestCase once before the others. The problem
// settings are global, so a test that runs a method calls Set_Problem first and does not rely on
// what an earlier test left.
class Charts_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reduction_keeps_each_columns_lowest_and_highest();
    void reduction_leaves_small_inputs_alone();
    void plot_shows_the_run_and_the_exact_value();
    void plot_of_a_big_run_is_reduced_to_the_pixels();
    void plot_button_opens_the_plot_of_the_window();
    void markers_only_below_200_points();
    void plot_takes_only_values_finite_as_doubles();
    void label_format_switches_to_exponents_outside_1e_4_to_1e6();
    void axis_ranges_stay_finite_and_label_few_ticks();
    void plot_labels_of_huge_and_tiny_ranges_are_never_cut();
    void chart_windows_have_one_frame();
};

// The comma has to be set before any chart is built, since the tests expect texts such as
// "2,0E+39". The form made here is the one that the test of the plot button opens.
void Charts_Test::initTestCase() {
    Set_Decimal_Separator(',');
    RK_Form = Create_Form<TRK_Form>();
}

void Charts_Test::reduction_keeps_each_columns_lowest_and_highest() {
    std::vector<QPointF> points = Wave(200'000);
    // Wave keeps |y| within 7, so 1000 is sure to be its column's highest value. A column holds
    // about 312 points (200000 / 640), so a reduction that took every n-th point or an average
    // would lose the spike.
    points[123'457].setY(1000);  // a spike in one column must survive
    const int columns = 640;
    const std::vector<QPointF> reduced = Reduce_To_Columns(points, columns);
    // The bound is a lowest and a highest point for each column plus the first and last point of
    // the input: 2 * 640 + 2 = 1282.
    QVERIFY(reduced.size() <= size_t(2 * columns + 2));
    QVERIFY(reduced.size() >= size_t(columns));
    QCOMPARE(reduced.front(), points.front());
    QCOMPARE(reduced.back(), points.back());

    // The same extremes column by column, from points of the input in their order.
    const double x_min = points.front().x(), x_max = points.back().x();
    // An exact comparison is possible because the reduction picks points of the input and computes
    // no new ones.
    QCOMPARE(Column_Extremes(reduced, columns, x_min, x_max),
             Column_Extremes(points, columns, x_min, x_max));
    // Strictly rising x also rules out duplicates, for instance a first point that is its column's
    // lowest as well and would be added twice.
    for (size_t i = 1; i < reduced.size(); ++i) QVERIFY(reduced[i - 1].x() < reduced[i].x());
    QVERIFY(std::find(reduced.begin(), reduced.end(), QPointF(points[123'457])) != reduced.end());

    // All points at one x: one column, its two extremes and the two ends.
    std::vector<QPointF> upright;
    // 7919 and 1000 have no common factor, so y takes each value from 0 to 999 once, in mixed
    // order. The highest, 999, comes at i = 321, away from both ends. The width of the x range is
    // 0 here, which a division by it must survive.
    for (int i = 0; i < 1000; ++i) upright.emplace_back(1.0, (i * 7919) % 1000);
    QVERIFY(Reduce_To_Columns(upright, 10).size() <= 4);
}

void Charts_Test::reduction_leaves_small_inputs_alone() {
    // The last count, 102, is the most points that 50 columns can yield, so an input of that size
    // is still returned unchanged. 0 and 1 are the inputs without a range of x.
    for (int count : {0, 1, 2, 100, 2 * 50 + 2}) {
        const std::vector<QPointF> points = Wave(count);
        QCOMPARE(Reduce_To_Columns(points, 50), points);
    }
}

void Charts_Test::plot_shows_the_run_and_the_exact_value() {
    // The second pass has no exact value, and the plot must then hold the run's line alone.
    for (const double yn : {1.11414069710481, No_Exact_Value}) {
        Set_Problem(Default_Problem());
        Problem_Settings.Yn = yn;
        Result_Table table;
        Run_RK(table);
        const std::vector<QPointF> points = Run_Points(table);
        QCOMPARE(int(points.size()), table.Row_Count() - 2);  // all rows but header and summary
        QCOMPARE(points.front(), QPointF(0, 1));
        // QCOMPARE allows a small relative difference between doubles, so rounding summed up over
        // 2000 steps does not fail this.
        QCOMPARE(points.back().x(), 2.0);

        Plot_Window plot(table, 2, yn, QString::fromStdString(table.Title));
        QCOMPARE(plot.windowTitle(), QStringLiteral("График — Метод Рунге-Кутта 2 порядка"));
        // The window must reduce the run to the same number of columns as this call, so the count
        // is worked out here and not written as a number.
        QCOMPARE(plot.Solution()->count(), int(Reduce_To_Columns(points, Plot_Columns()).size()));
        QVERIFY(!plot.Solution()->pointsVisible());  // 2000 points: the line alone
        QCOMPARE(plot.Left_Out_Count(), 0);
        QCOMPARE(plot.Note(), QString());
        QCOMPARE(Axis_Title(plot.Chart(), Qt::Horizontal), QStringLiteral("x"));
        QCOMPARE(Axis_Title(plot.Chart(), Qt::Vertical), QStringLiteral("y"));
        QVERIFY(plot.Chart()->localizeNumbers());
        QCOMPARE(plot.Chart()->locale().decimalPoint(), QStringLiteral(","));
        if (yn == No_Exact_Value) {
            QCOMPARE(plot.Chart()->series().size(), 1);
            QVERIFY(!plot.Exact_Value());
        } else {
            QCOMPARE(plot.Chart()->series().size(), 2);
            QCOMPARE(plot.Exact_Value()->name(), QStringLiteral("Y(Xn)"));
            QCOMPARE(plot.Exact_Value()->points(), QList<QPointF>{QPointF(2, yn)});
        }
    }
    QCOMPARE(Chart_Locale('.').decimalPoint(), QStringLiteral("."));
    // No group separator may appear either: the text is "1234,5", without a space after the 1.
    QCOMPARE(Chart_Locale(',').toString(1234.5), QStringLiteral("1234,5"));
}

void Charts_Test::plot_of_a_big_run_is_reduced_to_the_pixels() {
    // f = 1 over [0, 1] with h = 1e-6: a million steps.
    Set_Problem({.Func = "1", .Precision = 1e-12, .Step = 1e-6, .Yn = No_Exact_Value});
    Result_Table table;
    Run_RK(table);
    QVERIFY(table.Row_Count() > 1'000'000);

    // The time is only printed, not checked, because it depends on the machine.
    QElapsedTimer clock;
    clock.start();
    Plot_Window plot(table, 1, No_Exact_Value, QString());
    plot.resize(800, 600);
    // grab() lays out and paints the window without showing it, so the time printed below includes
    // the drawing.
    const QPixmap drawn = plot.grab();
    qInfo("%d rows plotted in %lld ms", table.Row_Count(), clock.elapsed());
    QCOMPARE(plot.Run_Point_Count(), table.Row_Count() - 2);
    QVERIFY(plot.Solution()->count() <= 2 * Plot_Columns() + 2);
    // A run with fewer points than columns could not fill them all, hence the smaller of the two
    // numbers.
    QVERIFY(plot.Solution()->count() >= std::min(Plot_Columns(), plot.Run_Point_Count()));
    QVERIFY(!drawn.isNull());
}

void Charts_Test::plot_button_opens_the_plot_of_the_window() {
    Set_Problem(Default_Problem());
    // Filled in while the windows are open and checked after ShowModal() returns. If the plot did
    // not open, the empty title and the 0 would fail those checks.
    QString plot_title;
    int plot_series = 0;
    Modal_Watch driver([&](QWidget* window) {
        if (window == RK_Form) {
            // This watch lives only until the end of the block, so it must be set up before the
            // click and has to see the plot while click() is still running.
            Modal_Watch nested([&](QWidget* plot) {
                plot_title = plot->windowTitle();
                plot_series = int(static_cast<Plot_Window*>(plot)->Chart()->series().size());
                return true;
            });
            RK_Form->Window().Plot_Button->click();
        }
        return true;
    });
    RK_Form->ShowModal();
    QCOMPARE(RK_Form->Window().Plot_Button->text(), QStringLiteral("График"));
    QCOMPARE(plot_title, QStringLiteral("График — ") + RK_Form->windowTitle());
    QCOMPARE(RK_Form->windowTitle(), QStringLiteral("Метод Рунге-Кутта 2 порядка"));
    // The run and its exact value: Default_Problem sets Yn.
    QCOMPARE(plot_series, 2);
}

void Charts_Test::markers_only_below_200_points() {
    // 199 and 200 are the two sides of the limit. With 2000 points the line may be reduced first,
    // but must still have too many points for markers.
    for (const int count : {2, 199, 200, 2000}) {
        std::vector<std::pair<long double, long double>> points;
        for (int i = 0; i < count; ++i) points.emplace_back(i * 1e-3L, std::sin(i * 0.37L));
        const Result_Table table = Table_Of(points);
        const Plot_Window plot(table, 0, 0, QString());
        QCOMPARE(plot.Run_Point_Count(), count);
        QVERIFY2(plot.Solution()->pointsVisible() == (plot.Solution()->count() < 200),
                 qPrintable(QString::number(count)));
        // The same rule by the length of the run. Both checks hold at 199 and at 200 only if
        // Plot_Marker_Limit is 200.
        QCOMPARE(plot.Solution()->pointsVisible(), count < Plot_Marker_Limit);
    }
}

void Charts_Test::plot_takes_only_values_finite_as_doubles() {
    // Values beyond the double range are left out and counted; values near its
    // ends keep finite axes.
    {
        // 1e400 and -1e4000 fit a long double but become infinite as doubles. 1e300 and 1e308 are
        // still finite, so four of the six points remain.
        const Result_Table table = Table_Of(
            {{0, 1}, {0.5L, 1e300L}, {1, 1e308L}, {1.5L, 1e400L}, {2, -1e4000L}, {2.5L, 3}});
        Plot_Window plot(table, 0, 0, QString());
        QCOMPARE(plot.Run_Point_Count(), 4);
        QCOMPARE(plot.Left_Out_Count(), 2);
        // The points on either side of the gap stay in order: (2.5, 3) directly follows (1,
        // 1e308).
        QCOMPARE(plot.Solution()->points(),
                 (QList<QPointF>{{0, 1}, {0.5, 1e300}, {1, 1e308}, {2.5, 3}}));
        QVERIFY2(plot.Note().contains(QStringLiteral("Не показано точек: 2")),
                 qPrintable(plot.Note()));
        // The plot has not been shown, so isVisible() would be false for all its children.
        // isVisibleTo() tells whether the note would appear along with the window.
        QVERIFY(plot.findChild<QLabel*>("Plot_Note")->isVisibleTo(&plot));
        Verify_Plot_Axes(plot);
        plot.resize(720, 520);
        // Painting makes Qt Charts work through these extreme ranges, which checking the axis
        // values alone would not do.
        QVERIFY(!plot.grab().isNull());
    }
    // No point left: the axes are still there and finite.
    {
        const Result_Table table = Table_Of({{0, 1e400L}, {1, 1e401L}});
        Plot_Window plot(table, 0, 0, QString());
        QCOMPARE(plot.Solution()->count(), 0);
        QCOMPARE(plot.Left_Out_Count(), 2);
        Verify_Plot_Axes(plot);
        QVERIFY(!plot.grab().isNull());
    }
    // Formula 0 from -1.7E308 with Yn = 1.7E308: the run and its exact value
    // span more than the largest double. The plot showed empty axes; now its
    // y values are shown divided by ten, and it says so.
    Set_Problem({.Func = "0", .Y0 = -1.7e308, .Xn = 1, .Step = 0.1, .Yn = 1.7e308});
    Result_Table table;
    Run_RK(table);
    Plot_Window plot(table, 1, 1.7e308, QString::fromStdString(table.Title));
    // No point is left out, because each value fits a double by itself; only the span of 3.4e308
    // does not. Divided by ten it is 3.4e307.
    QCOMPARE(plot.Left_Out_Count(), 0);
    QCOMPARE(plot.Solution()->count(), table.Row_Count() - 2);
    QCOMPARE(plot.Solution()->at(0), QPointF(0, -1.7e307));
    QCOMPARE(plot.Exact_Value()->points(), QList<QPointF>{QPointF(1, 1.7e307)});
    QCOMPARE(Axis_Title(plot.Chart(), Qt::Vertical), QStringLiteral("y / 10"));
    QCOMPARE(Axis_Title(plot.Chart(), Qt::Horizontal), QStringLiteral("x"));
    QVERIFY2(plot.Note().contains(QStringLiteral("На оси y — значения, делённые на 10.")),
             qPrintable(plot.Note()));
    Verify_Plot_Axes(plot);
    plot.resize(720, 520);
    QVERIFY(!plot.grab().isNull());
}

void Charts_Test::label_format_switches_to_exponents_outside_1e_4_to_1e6() {
    // The digits after the point must tell neighbouring ticks apart. In plain notation an interval
    // of 2e-9 needs nine. In exponent notation it is the distance between the powers of ten of the
    // largest value and the interval: 1e17 with 2e7 gives 17 - 7 = 10, and 1.785e308 with 2e306
    // gives 2.
    const struct {
        double Low, High, Interval;
        const char* Format;
    } linear[] = {
        {0, 2, 0.5, "%.1f"},
        {-3, 1234, 200, "%.0f"},
        {0, 5e5, 1e5, "%.0f"},
        {1e-4, 5e-4, 1e-4, "%.4f"},
        {1, 1 + 1e-8, 2e-9, "%.9f"},
        {0, 2e6, 5e5, "%.1E"},
        {0, 1e40, 2e39, "%.1E"},
        {-1e40, 1e40, 5e39, "%.1E"},
        {0, 1e-8, 2e-9, "%.1E"},
        {-3e-9, 1.03e-8, 2e-9, "%.1E"},
        {1e17, 1e17 + 1e8, 2e7, "%.10E"},
        {-1.785e308, -1.615e308, 2e306, "%.2E"},
    };
    for (const auto& c : linear)
        QCOMPARE(Value_Label_Format(c.Low, c.High, c.Interval), QString::fromLatin1(c.Format));
    // Plain numbers need both ends within 1e-4 to 1e6; one end outside, as in {1, 1e7}, is enough
    // for exponents. The 7 in "%.7g" matters at the top end: with six digits %g would write
    // 1000000 as 1e+06.
    const struct {
        double Low, High;
        const char* Format;
    } logarithmic[] = {{1e-12, 1e-2, "%.0E"}, {10, 1e5, "%.7g"}, {1e-4, 1e6, "%.7g"},
                       {1, 1e7, "%.0E"},      {1e-5, 1, "%.0E"}, {1, 1e40, "%.0E"}};
    for (const auto& c : logarithmic)
        QCOMPARE(Log_Label_Format(c.Low, c.High), QString::fromLatin1(c.Format));

    // What the chart writes with such a format: the locale's separator.
    QCOMPARE(Chart_Locale(',').toString(2e39, 'E', 1), QStringLiteral("2,0E+39"));
    // The exponent has at least two digits, "E-09" and not "E-9". The tests that read the labels
    // from the scene look for this form.
    QCOMPARE(Chart_Locale('.').toString(4e-9, 'E', 1), QStringLiteral("4.0E-09"));
}

void Charts_Test::axis_ranges_stay_finite_and_label_few_ticks() {
    // Data, and the divisor of the values on the axis.
    const struct {
        // The divisor brings a span that is too large or too small for the chart to a usable size:
        // 0 to 3e-13 divided by 1e-13 becomes 0 to 3. It stays 1 for {1, 1 + 1e-15}, where the
        // range has to be widened instead.
        double Low, High, Divisor;
    } data[] = {{0, 2, 1},
                {5, 5, 1},
                {0, 0, 1},
                {-1.7e308, 1.7e308, 10},
                {-DBL_MAX, -DBL_MAX, 1},
                {DBL_MAX, DBL_MAX, 1},
                {1e17, 1e17 + 16, 1},
                {1, 1 + 1e-15, 1},
                {-1e40, 1e-40, 1},
                {1e-15, 1e-15, 1e-15},
                {0, 3e-13, 1e-13},
                {-2e-300, 1e-300, 1e-300},
                {0, 1e-320, 1e-321}};
    for (const auto& [low, high, divisor] : data) {
        const Value_Axis_Range r = Value_Range(low, high);
        const QString what = QStringLiteral("[%1, %2]").arg(low).arg(high);
        QVERIFY2(std::isfinite(r.Low) && std::isfinite(r.High) && std::isfinite(r.High - r.Low),
                 qPrintable(what));
        QVERIFY2(r.High > r.Low && !qFuzzyCompare(r.Low, r.High), qPrintable(what));
        QVERIFY2(r.High - r.Low > 1e-11, qPrintable(what));  // else the chart draws no axis
        QCOMPARE(r.Divisor, divisor);
        // The range is in divided units, so the data must be divided before they are compared with
        // it.
        QVERIFY2(r.Low <= low / r.Divisor && r.High >= high / r.Divisor, qPrintable(what));
        const double ticks = (r.High - r.Low) / r.Interval;
        QVERIFY2(ticks >= 2 && ticks <= 12, qPrintable(what + " " + QString::number(ticks)));
        QVERIFY2(std::isfinite(r.Anchor) && std::fabs(r.Anchor - r.Low) <= r.Interval,
                 qPrintable(what));
        // An interval too small beside the anchor is lost in rounding. Near 1e17 doubles are 16
        // apart, so adding 5 changes nothing, and the loop over the ticks below would not end.
        QVERIFY(r.Anchor + r.Interval != r.Anchor);
        // The ticks as the chart finds them: a tick near 0 is 0, not a residue
        // that exponent notation writes as 1,2E+291.
        const double first = r.Anchor - std::floor((r.Anchor - r.Low) / r.Interval) * r.Interval;
        // An anchor of 0, a Low of -2.3 and an interval of 1 give a first tick of 0 - 2 * 1 = -2,
        // then -1, 0 and so on. Near 1e307 doubles are about 1e291 apart, so ticks summed up from
        // an unsuitable anchor would miss 0 by that much.
        for (double tick = first; tick <= r.High; tick += r.Interval)
            if (std::fabs(tick) < r.Interval / 2) QVERIFY2(tick == 0, qPrintable(what));
    }
    const std::pair<double, double> positive[] = {
        {100, 100},     {20, 3e7}, {2.5e-12, 3e-2}, {DBL_MIN, DBL_MAX},
        {1e-40, 1e-40}, {1, 10},   {1, 1},          {5e-13, 5e-12}};
    for (const auto& [low, high] : positive) {
        const Log_Axis_Range r = Log_Range(low, high);
        const QString what = QStringLiteral("[%1, %2]").arg(low).arg(high);
        // At least one full decade, even for a single value such as {100, 100}. Low may not fall
        // below DBL_MIN, the smallest normal double.
        QVERIFY2(r.Low >= DBL_MIN && std::isfinite(r.High) && r.High >= r.Low * 10,
                 qPrintable(what));
        QVERIFY2(r.Low <= low && r.High >= high, qPrintable(what));
        // Leaves a tenth of a decade, a factor of about 1.26, between the data and the end of the
        // axis, unless the end has reached the limit of the doubles. For low = 1 the axis starts
        // at 0.79 or below.
        QVERIFY2(r.Low == DBL_MIN || r.Low <= low / std::pow(10, 0.1), qPrintable(what));
        QVERIFY2(r.High == DBL_MAX || r.High >= high * std::pow(10, 0.1), qPrintable(what));
        // Steps of Base between the ends. From DBL_MIN to DBL_MAX there are about 616 decades, so
        // a base of 10 would give hundreds of labels; staying within 9 takes a base of more than
        // 1E68.
        const double labels = (std::log10(r.High) - std::log10(r.Low)) / std::log10(r.Base);
        QVERIFY2(labels <= 9, qPrintable(what + " " + QString::number(labels)));
        // The chart labels the powers of Base from ceil(ln Low / ln Base) to
        // floor(ln High / ln Base): both ends are labelled.
        const double first = std::ceil(std::log(r.Low) / std::log(r.Base));
        // Rounding can cost a label here: ln 1000 / ln 10 comes out just below 3 in doubles, and
        // floor makes it 2. The ends of the range must lie where this cannot happen.
        const double last = std::floor(std::log(r.High) / std::log(r.Base));
        // An end held at DBL_MIN is not a power of Base, so there is no label to expect on it. The
        // same goes for DBL_MAX below.
        if (r.Low > DBL_MIN)
            QVERIFY2(first == std::round(std::log10(r.Low) / std::log10(r.Base)), qPrintable(what));
        if (r.High < DBL_MAX)
            QVERIFY2(last == std::round(std::log10(r.High) / std::log10(r.Base)), qPrintable(what));
    }
}

void Charts_Test::plot_labels_of_huge_and_tiny_ranges_are_never_cut() {
    // x over 1E-8 and y over 1E40, then the other way round.
    const struct {
        std::vector<std::pair<long double, long double>> Points;
        const char* X_Label;
        const char* Y_Label;
    } cases[] = {{{{0, 0}, {0.5e-8L, 0.3e40L}, {1e-8L, 1e40L}}, "4,0E-09", "2,0E+39"},
                 {{{0, 0}, {0.3e40L, 0.5e-8L}, {1e40L, 1e-8L}}, "2,0E+39", "4,0E-09"}};
    for (const auto& c : cases) {
        const Result_Table table = Table_Of(c.Points);
        Plot_Window plot(table, 0, 0, QString());
        for (const QValueAxis* axis : {plot.X_Axis(), plot.Y_Axis()}) {
            QCOMPARE(axis->labelFormat(), QStringLiteral("%.1E"));
            // The format must fit the range the axis ended up with, not just the data it was made
            // from.
            QCOMPARE(axis->labelFormat(),
                     Value_Label_Format(axis->min(), axis->max(), axis->tickInterval()));
        }
        plot.resize(720, 520);
        plot.show();
        // The labels are read only after the window is on the display and the pending events are
        // handled, so that the chart has its final layout.
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QApplication::processEvents();
        const QStringList texts = Scene_Texts(plot.Chart());
        QVERIFY2(texts.contains(QString::fromUtf8(c.X_Label)), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(QString::fromUtf8(c.Y_Label)), qPrintable(texts.join(" | ")));
        Verify_Not_Cut(texts);
        plot.close();
    }

    // y within 3E-13: no axis of so small a span is drawn, so its values are
    // shown divided by 1E-13.
    {
        const Result_Table table = Table_Of({{0, 0}, {0.5L, 1e-13L}, {1, 3e-13L}});
        Plot_Window plot(table, 0, 0, QString());
        QCOMPARE(plot.Y_Axis()->titleText(), QStringLiteral("y / 1E-13"));
        // 3e-13 / 1e-13 need not be exactly 3 in doubles; comparing QPointF values allows for
        // that.
        QCOMPARE(plot.Solution()->at(2), QPointF(1, 3));
        QVERIFY2(plot.Note().contains(QStringLiteral("На оси y — значения, делённые на 1E-13.")),
                 qPrintable(plot.Note()));
        plot.resize(720, 520);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QApplication::processEvents();
        const QStringList texts = Scene_Texts(plot.Chart());
        QVERIFY2(
            texts.contains(QStringLiteral("y / 1E-13")) && texts.contains(QStringLiteral("3,0")),
            qPrintable(texts.join(" | ")));
        plot.close();
    }

    // y' = y^2 from y(0) = 1 grows past 1E80 before the run fails; its labels
    // were 40-digit numbers cut with an ellipsis.
    Set_Problem({.Func = "y^2", .Xn = 2, .Step = 0.01, .Yn = 5});
    Result_Table table;
    // The solution is 1 / (1 - x), which has no finite value at x = 1, so the run cannot reach Xn
    // = 2. The rows written before the exception stay in the table, and the plot below is made
    // from them.
    QVERIFY_THROWS_EXCEPTION(std::exception, Run_RK(table));
    Plot_Window plot(table, 2, 5, QString::fromStdString(table.Title));
    QCOMPARE(plot.X_Axis()->labelFormat(), QStringLiteral("%.1f"));
    QVERIFY(plot.Y_Axis()->labelFormat().endsWith('E'));
    Verify_Plot_Axes(plot);
    plot.resize(720, 520);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QApplication::processEvents();
    const QStringList texts = Scene_Texts(plot.Chart());
    Verify_Not_Cut(texts);
    // One digit, an optional comma with decimals, and an exponent of exactly two digits: "5E+80"
    // and "2,0E+80" match, while "1E+100" and a label cut short do not.
    static const QRegularExpression exponent(QStringLiteral("^-?\\d(,\\d+)?E\\+\\d\\d$"));
    QVERIFY2(texts.filter(exponent).size() >= 3, qPrintable(texts.join(" | ")));
    plot.close();
}

// The plot, the diagram and the comparison's chart open in the same kind of
// window: its name, title and size; a frame that can be maximised; the chart
// over the whole width with the stretch, the save bar at the foot, the note
// line of the diagram between them; Esc, pressed in the chart, closes it.
void Charts_Test::chart_windows_have_one_frame() {
    Set_Problem(Default_Problem());
    Result_Table table;
    Run_RK(table);
    Result_Table table_2, table_3;
    Benchmark_Results results{};
    Run_Points_Keeper keeper(0, 2);
    // Fills both `results` and `keeper`, so it must come before the windows that are built from
    // them.
    Run_Benchmark(table_2, table_3, nullptr, &results, &keeper);

    Plot_Window plot(table, 2, Problem_Settings.Yn, QStringLiteral("Метод"));
    Diagram_Window diagram(results);
    Runs_Chart_Window runs(results, keeper, 2, Problem_Settings.Yn, Current_Lab_Problem());
    struct Case {
        // The windows are local variables of the test and outlive this table, which only points to
        // them.
        QDialog* Window;
        QWidget* Chart;
        const char* Name;
        QString Title;
        QSize Size;
        const char* Note_Name;  // of the line under the chart, where there is one
    };
    const Case cases[] = {
        {&plot, plot.Lab(), "Plot_Window", QStringLiteral("График — Метод"), {860, 680}, nullptr},
        {&diagram,
         diagram.View(),
         "Diagram_Window",
         QStringLiteral("Точность и число вызовов"),
         {860, 560},
         "Diagram_Note"},
        {&runs,
         runs.Lab(),
         "Runs_Chart_Window",
         QStringLiteral("Графики методов"),
         {1040, 720},
         nullptr},
    };
    for (const Case& c : cases) {
        QDialog& window = *c.Window;
        const QByteArray name = c.Name;
        QCOMPARE(window.objectName(), QString::fromLatin1(name));
        QCOMPARE(window.windowTitle(), c.Title);
        // The size is checked before show(), since a window manager may change it afterwards.
        QCOMPARE(window.size(), c.Size);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY2(flags.testFlag(Qt::WindowMaximizeButtonHint), name);
        QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), name);
        QVERIFY2(!flags.testFlag(Qt::WindowContextHelpButtonHint), name);
        QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), name);

        auto* layout = qobject_cast<QBoxLayout*>(window.layout());
        QVERIFY2(layout != nullptr, name);
        QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
        // Without margins and spacing the chart reaches the edges of the window and touches the
        // line below it.
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->count(), c.Note_Name != nullptr ? 3 : 2);
        QCOMPARE(layout->itemAt(0)->widget(), c.Chart);
        // The stretch gives the chart the additional height when the window grows.
        QCOMPARE(layout->stretch(0), 1);
        QCOMPARE(layout->itemAt(layout->count() - 1)->widget()->objectName(),
                 QStringLiteral("Save_Image_Bar"));
        if (c.Note_Name != nullptr)
            QCOMPARE(layout->itemAt(1)->widget()->objectName(), QString::fromLatin1(c.Note_Name));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        c.Chart->setFocus();
        // The key goes to the widget that has the focus, which may be a child of the chart. A key
        // that this widget does not use is passed up to its parents until the QDialog closes on
        // Esc, so the check fails if something in between takes it.
        QWidget* focus = window.focusWidget() != nullptr ? window.focusWidget() : c.Chart;
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY2(!window.isVisible(), name);
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(Charts_Test)
#include "Charts_Test.moc"
