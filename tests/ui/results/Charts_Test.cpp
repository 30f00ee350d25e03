// The plot of a run, the reduction of its points, and the work-precision diagram.

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "Modal_Driver.h"
#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Plot_Window.h"
#include "ui/charts/Point_Reduction.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"

namespace {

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
    std::vector<std::pair<double, double>> extremes(columns, {INFINITY, -INFINITY});
    for (const QPointF& p : points) {
        const int c = std::min(columns - 1, int((p.x() - x_min) * (columns / (x_max - x_min))));
        extremes[c].first = std::min(extremes[c].first, p.y());
        extremes[c].second = std::max(extremes[c].second, p.y());
    }
    return extremes;
}

std::vector<QPointF> Wave(int count) {
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) points.emplace_back(i * 1e-3, std::sin(i * 0.37) * (1 + i % 7));
    return points;
}

QString Axis_Title(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.size() == 1 ? axes[0]->titleText() : QString();
}

}  // namespace

class Charts_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reduction_keeps_each_columns_lowest_and_highest();
    void reduction_leaves_small_inputs_alone();
    void plot_shows_the_run_and_the_exact_value();
    void plot_of_a_big_run_is_reduced_to_the_pixels();
    void plot_button_opens_the_plot_of_the_window();
    void diagram_points_of_the_fourteen_runs();
    void a_zero_error_is_drawn_at_the_smallest_positive_one();
};

void Charts_Test::initTestCase() {
    Set_Decimal_Separator(',');
    RK_Form = Create_Form<TRK_Form>();
    Benchmark_Form = Create_Form<TBenchmark_Form>();
}

void Charts_Test::reduction_keeps_each_columns_lowest_and_highest() {
    std::vector<QPointF> points = Wave(200'000);
    points[123'457].setY(1000);  // a spike in one column must survive
    const int columns = 640;
    const std::vector<QPointF> reduced = Reduce_To_Columns(points, columns);
    QVERIFY(reduced.size() <= size_t(2 * columns + 2));
    QVERIFY(reduced.size() >= size_t(columns));
    QCOMPARE(reduced.front(), points.front());
    QCOMPARE(reduced.back(), points.back());

    // The same extremes column by column, from points of the input in their order.
    const double x_min = points.front().x(), x_max = points.back().x();
    QCOMPARE(Column_Extremes(reduced, columns, x_min, x_max),
             Column_Extremes(points, columns, x_min, x_max));
    for (size_t i = 1; i < reduced.size(); ++i) QVERIFY(reduced[i - 1].x() < reduced[i].x());
    QVERIFY(std::find(reduced.begin(), reduced.end(), QPointF(points[123'457])) != reduced.end());

    // All points at one x: one column, its two extremes and the two ends.
    std::vector<QPointF> upright;
    for (int i = 0; i < 1000; ++i) upright.emplace_back(1.0, (i * 7919) % 1000);
    QVERIFY(Reduce_To_Columns(upright, 10).size() <= 4);
}

void Charts_Test::reduction_leaves_small_inputs_alone() {
    for (int count : {0, 1, 2, 100, 2 * 50 + 2}) {
        const std::vector<QPointF> points = Wave(count);
        QCOMPARE(Reduce_To_Columns(points, 50), points);
    }
}

void Charts_Test::plot_shows_the_run_and_the_exact_value() {
    for (const double yn : {1.11414069710481, No_Exact_Value}) {
        Set_Problem(Default_Problem());
        Problem_Settings.Yn = yn;
        Result_Table table;
        Run_RK(table);
        const std::vector<QPointF> points = Run_Points(table);
        QCOMPARE(int(points.size()), table.Row_Count() - 2);  // all rows but header and summary
        QCOMPARE(points.front(), QPointF(0, 1));
        QCOMPARE(points.back().x(), 2.0);

        Plot_Window plot(table, 2, yn);
        QCOMPARE(plot.windowTitle(), QStringLiteral("Метод Рунге-Кутта 2 порядка"));
        QCOMPARE(plot.Solution()->count(), int(Reduce_To_Columns(points, Plot_Columns()).size()));
        QVERIFY(plot.Solution()->pointsVisible());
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
    QCOMPARE(Chart_Locale(',').toString(1234.5), QStringLiteral("1234,5"));
}

void Charts_Test::plot_of_a_big_run_is_reduced_to_the_pixels() {
    // f = 1 over [0, 1] with h = 1e-6: a million steps.
    Set_Problem({.Func = "1", .Precision = 1e-12, .Step = 1e-6, .Yn = No_Exact_Value});
    Result_Table table;
    Run_RK(table);
    QVERIFY(table.Row_Count() > 1'000'000);

    QElapsedTimer clock;
    clock.start();
    Plot_Window plot(table, 1, No_Exact_Value);
    plot.resize(800, 600);
    const QPixmap drawn = plot.grab();
    qInfo("%d rows plotted in %lld ms", table.Row_Count(), clock.elapsed());
    QCOMPARE(plot.Run_Point_Count(), table.Row_Count() - 2);
    QVERIFY(plot.Solution()->count() <= 2 * Plot_Columns() + 2);
    QVERIFY(plot.Solution()->count() >= std::min(Plot_Columns(), plot.Run_Point_Count()));
    QVERIFY(!drawn.isNull());
}

void Charts_Test::plot_button_opens_the_plot_of_the_window() {
    Set_Problem(Default_Problem());
    QString plot_title;
    int plot_series = 0;
    Modal_Driver driver([&](QWidget* window) {
        if (window == RK_Form) {
            Modal_Driver nested([&](QWidget* plot) {
                plot_title = plot->windowTitle();
                plot_series = static_cast<Plot_Window*>(plot)->Chart()->series().size();
                return true;
            });
            RK_Form->Window().Plot_Button->click();
        }
        return true;
    });
    RK_Form->ShowModal();
    QCOMPARE(RK_Form->Window().Plot_Button->text(), QStringLiteral("График"));
    QCOMPARE(plot_title, RK_Form->windowTitle());
    QCOMPARE(plot_series, 2);
}

void Charts_Test::diagram_points_of_the_fourteen_runs() {
    Set_Problem(Default_Problem());
    std::vector<QString> tips;
    int order_2 = 0, order_3 = 0;
    Modal_Driver driver([&](QWidget* window) {
        if (window == Benchmark_Form) {
            Modal_Driver nested([&](QWidget* diagram) {
                auto* shown = static_cast<Diagram_Window*>(diagram);
                order_2 = shown->Series(2)->count();
                order_3 = shown->Series(3)->count();
                for (int i = 0; i < order_2; ++i) tips.push_back(shown->Tip(2, i));
                return true;
            });
            Benchmark_Form->Diagram_Button->click();
        }
        return true;
    });
    Benchmark_Form->ShowModal();
    QCOMPARE(Benchmark_Form->Diagram_Button->text(), QStringLiteral("Диаграмма"));
    QCOMPARE(order_2, 7);
    QCOMPARE(order_3, 7);
    QVERIFY(tips[0].startsWith(QStringLiteral("метод Рунге-Кутта, с постоянным шагом")));

    // Each point is its run: calls and |Yn - y| as the comparison found them.
    const std::vector<Diagram_Point> points = Diagram_Points(Benchmark_Form->Results());
    QCOMPARE(points.size(), size_t(14));
    for (size_t i = 0; i < 14; ++i) {
        const Benchmark_Run& run = Benchmark_Form->Results()[i];
        QCOMPARE(points[i].Order, run.Order);
        QCOMPARE(points[i].Calls, double(run.Count));
        if (!points[i].Zero_Error) QCOMPARE(points[i].Error, std::fabs(double(run.Error)));
        QVERIFY(points[i].Error > 0);
    }
    QVERIFY(points[4].Tip.startsWith(QStringLiteral("метод Адамса, с автоматическим шагом")));
    QVERIFY(points[13].Tip.startsWith(QStringLiteral("усовершенствованный метод Эйлера")));
}

void Charts_Test::a_zero_error_is_drawn_at_the_smallest_positive_one() {
    Benchmark_Results results{};
    const struct {
        int Order, Row;
        long double Error;
        std::int64_t Count;
    } runs[] = {{2, 1, 1e-4L, 2000}, {2, 2, 0, 900}, {3, 1, -3e-9L, 200}, {3, 2, 5e-7L, 300}};
    for (size_t i = 0; i < std::size(runs); ++i)
        results[i] = {true, runs[i].Order, runs[i].Row, runs[i].Error, runs[i].Count, 10};
    results[5] = {false, 2, 3, 0, 50, 0};  // not finished: not drawn

    const std::vector<Diagram_Point> points = Diagram_Points(results);
    QCOMPARE(points.size(), size_t(4));
    QVERIFY(points[1].Zero_Error);
    QCOMPARE(points[1].Error, 3e-9);  // |-3e-9| is the smallest positive error
    QVERIFY2(points[1].Tip.contains(QStringLiteral("= 0")), qPrintable(points[1].Tip));
    QVERIFY2(points[1].Tip.contains(QStringLiteral("показана на уровне 3E-9")),
             qPrintable(points[1].Tip));
    QCOMPARE(points[2].Error, 3e-9);
    QVERIFY(!points[2].Zero_Error);

    Diagram_Window diagram(results);
    QCOMPARE(diagram.Series(2)->count(), 2);
    QCOMPARE(diagram.Series(3)->count(), 2);
    QCOMPARE(diagram.Tip(2, 1), points[1].Tip);
}

QTEST_MAIN(Charts_Test)
#include "Charts_Test.moc"
