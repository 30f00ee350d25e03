// The work-precision diagram of the comparison: its points, its axes, its
// legend and tool tips, and the errors it cannot draw as they are.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QToolTip>
#include <cfloat>
#include <cmath>
#include <functional>

#include "../support/Modal_Watch.h"
#include "Problem_Setup.h"
#include "runs/Runs.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/results/Benchmark_Form.h"

namespace {

// Yn is the exact y(2) for a start at (0, 1): 4/3 - 2/9 + 11/9 * exp(-6) = 1.1141407. The errors
// of the runs are therefore true errors, small but not zero. Members left out here keep the
// defaults of Problem.
Problem Default_Problem() {
    return {.Func = "2 * x - 3 * y",
            .Xn = 2,
            .Precision = 1e-6,
            .Step = 0.001,
            .Yn = 1.11414069710481,
            .Digits = 8};
}

// Shows the comparison of the problem in Problem_Settings, opens its diagram
// and lets `look` see it. Error boxes of failing runs are closed on the way.
void With_Diagram(const std::function<void(Diagram_Window&)>& look) {
    // ShowModal() blocks, so the work is done from callbacks: the outer watch gets the comparison
    // and clicks its button, the nested one gets the diagram. A QVERIFY or QCOMPARE that fails
    // inside `look` returns from that lambda alone, so tests copy what they need into locals and
    // compare again after this function returns.
    Modal_Watch driver([&](QWidget* window) {
        if (window == Benchmark_Form) {
            Modal_Watch nested([&](QWidget* diagram) {
                // Pending layout and paint events are handled first, so that `look` finds the
                // axes, legend and texts in place.
                QApplication::processEvents();
                // The cast is unchecked: the click on the diagram button must open a
                // Diagram_Window and no other modal window.
                look(*static_cast<Diagram_Window*>(diagram));
                return true;
            });
            // The nested watch has to exist before this click, because the click does not return
            // until the diagram is closed.
            Benchmark_Form->Diagram_Button->click();
        }
        return true;
    });
    Benchmark_Form->ShowModal();
}

// One finished run written by hand, reduced to the numbers a diagram depends on.
struct Hand_Run {
    // Row holds method and kind of step together: the method is (Row - 1) / 2, so rows 3 and 4
    // both give 1, Adams, row 3 with constant step and row 4 with automatic step.
    int Order, Row;
    // Signed, as in a real run, and long double so that a test can give errors such as 3.4e308 or
    // 1e400 that no double holds.
    long double Error;
    std::int64_t Count;
};

// Results as a showing leaves them: the given runs done, the others not.
Benchmark_Results Results_Of(std::initializer_list<Hand_Run> runs) {
    // Value initialisation leaves Done false in all entries, so the ones not listed count as not
    // run.
    Benchmark_Results results{};
    std::size_t k = 0;
    // The runs fill the entries from index 0 in the order given. The index is not checked, so the
    // list must not be longer than Benchmark_Results.
    for (const Hand_Run& run : runs)
        results[k++] = {true, run.Order, run.Row, run.Error, run.Count, 10};
    return results;
}

// Counts finished runs apart from drawn points: a run can finish and still have no point, as when
// its error is beyond the double range.
int Done_Count(const Benchmark_Results& results) {
    return static_cast<int>(std::count_if(results.begin(), results.end(),
                                          [](const Benchmark_Run& run) { return run.Done; }));
}

// Both axes exist, are finite, positive and not empty, and hold every point.
void Verify_Axes(const Diagram_Window& diagram) {
    // Works for a diagram without points too: the axes must exist even then, and the loop over the
    // points has nothing to do. A failed check returns from this function, not from the test that
    // called it.
    QLogValueAxis* calls = diagram.Calls_Axis();
    QLogValueAxis* errors = diagram.Error_Axis();
    QVERIFY(calls && errors);
    // Comparing whole lists also proves that the chart has no second axis in either direction.
    QCOMPARE(diagram.Chart()->axes(Qt::Horizontal), QList<QAbstractAxis*>{calls});
    QCOMPARE(diagram.Chart()->axes(Qt::Vertical), QList<QAbstractAxis*>{errors});
    for (QLogValueAxis* axis : {calls, errors}) {
        // A logarithmic scale needs a positive lower end. DBL_MIN is the smallest normal double,
        // so a subnormal end fails as well, and the upper end must lie at least one decade higher.
        QVERIFY2(
            axis->min() >= DBL_MIN && std::isfinite(axis->max()) && axis->max() >= axis->min() * 10,
            qPrintable(QStringLiteral("[%1, %2]").arg(axis->min()).arg(axis->max())));
    }
    for (const Diagram_Point& point : diagram.Content().Points) {
        QVERIFY(point.Calls >= calls->min() && point.Calls <= calls->max());
        // Strictly above the lower end, unlike the calls: a point moved to the floor must not lie
        // on the edge of the plot.
        QVERIFY(point.Error > errors->min() && point.Error <= errors->max());
    }
}

// Reads the texts as drawn: axis labels, axis titles and the message are text items of the scene.
// This catches an axis that exists as an object but is not painted. toPlainText() drops any
// markup. The chart must already be in a scene.
QStringList Scene_Texts(QChart* chart) {
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible()) texts << text->toPlainText();
    return texts;
}

// Qt Charts makes a legend marker for each series, and there is a series per point, so the markers
// that are hidden have to be skipped to get what the user reads.
QStringList Visible_Legend(QChart* chart) {
    QStringList names;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible()) names << marker->label();
    return names;
}

}  // namespace

// Qt Test calls initTestCase() first and then the other slots in the order declared. They share
// Benchmark_Form and the problem settings, so a test that opens the comparison sets its own
// problem first.
class Diagram_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void diagram_points_of_the_fourteen_runs();
    void only_the_runs_of_this_showing_are_drawn();
    void errors_beyond_the_double_range_are_left_out_and_counted();
    void errors_of_zero_and_subnormal_sit_on_the_floor();
    void a_zero_error_sits_a_decade_below_the_smallest();
    void shape_per_method_colour_per_order_and_a_legend();
    void a_tool_tip_lists_the_runs_under_the_mouse();
    void axis_labels_in_exponent_notation_never_cut();
    void errors_all_below_1e_12_keep_their_axis();
    void a_showing_without_a_finished_run_says_so();
};

void Diagram_Test::initTestCase() {
    // The expected tips contain decimal commas, such as 2,02E-6, and would not match with a point.
    Set_Decimal_Separator(',');
    // One form serves all tests, so its results outlive a showing and can be read after the window
    // is closed.
    Benchmark_Form = Create_Form<TBenchmark_Form>();
}

void Diagram_Test::diagram_points_of_the_fourteen_runs() {
    Set_Problem(Default_Problem());
    int drawn = 0;
    std::vector<QString> tips;
    With_Diagram([&](Diagram_Window& diagram) {
        drawn = diagram.Point_Count();
        // The tips are copied because the diagram is gone once With_Diagram() returns.
        for (const Diagram_Point& point : diagram.Content().Points) tips.push_back(point.Tip);
        Verify_Axes(diagram);
        QVERIFY(diagram.Message() == nullptr);
        QVERIFY(diagram.Chart()->legend()->isVisible());
    });
    QCOMPARE(Benchmark_Form->Diagram_Button->text(), QStringLiteral("Диаграмма"));
    QCOMPARE(drawn, 14);
    QCOMPARE(tips.size(), size_t(14));
    QVERIFY(tips[0].startsWith(QStringLiteral("метод Рунге-Кутта, с постоянным шагом")));

    // Each point is its run: calls and |Yn - y| as the comparison found them.
    const Diagram_Content content = Diagram_Contents(Benchmark_Form->Results());
    QCOMPARE(content.Points.size(), size_t(14));
    QCOMPARE(content.Left_Out, 0);
    // Point i is run i here only because all fourteen runs finished and none was left out. With
    // gaps the two indices differ, and Run links a point to its result.
    for (size_t i = 0; i < 14; ++i) {
        const Benchmark_Run& run = Benchmark_Form->Results()[i];
        QCOMPARE(content.Points[i].Run, int(i));
        QCOMPARE(content.Points[i].Order, run.Order);
        QCOMPARE(content.Points[i].Method, (run.Grid_Row - 1) / 2);
        QCOMPARE(content.Points[i].Calls, double(run.Count));
        QVERIFY(!content.Points[i].At_Floor);
        // The run keeps a signed long double, the point its magnitude as a double.
        QCOMPARE(content.Points[i].Error, std::fabs(double(run.Error)));
    }
    QVERIFY(
        content.Points[4].Tip.startsWith(QStringLiteral("метод Адамса, с автоматическим шагом")));
    QVERIFY(content.Points[13].Tip.startsWith(QStringLiteral("усовершенствованный метод Эйлера")));
    QVERIFY2(content.Points[13].Tip.contains(QStringLiteral("порядок 3")),
             qPrintable(content.Points[13].Tip));
}

void Diagram_Test::only_the_runs_of_this_showing_are_drawn() {
    // By hand: runs 0, 1 and 3 done, the others left over from before.
    Benchmark_Results results = Results_Of(
        {{2, 1, 1e-4L, 2000}, {2, 2, 2e-5L, 900}, {3, 1, 3e-9L, 200}, {3, 2, 5e-7L, 300}});
    // Runs 2 and 5 keep plausible numbers, so nothing but Done can keep them out of the diagram.
    results[2].Done = false;
    results[5] = {false, 2, 3, 1e-3L, 50, 0};
    {
        const Diagram_Window diagram(results);
        QCOMPARE(diagram.Point_Count(), 3);
        std::vector<int> runs;
        for (const Diagram_Point& point : diagram.Content().Points) runs.push_back(point.Run);
        // The points stay in run order and keep their original indices: the third point is run 3,
        // not 2.
        QCOMPARE(runs, (std::vector<int>{0, 1, 3}));
    }

    // A full showing, then one whose third run fails: the diagram of the second
    // shows its two finished runs, not the fourteen of the first.
    Set_Problem(Default_Problem());
    With_Diagram([](Diagram_Window& diagram) { QCOMPARE(diagram.Point_Count(), 14); });
    Set_Problem({.Func = "1/(x-1)", .Xn = 2, .Precision = 0.001, .Yn = 1});
    // The value -1 stays if the diagram never opens, which sets that apart from a diagram with no
    // points.
    int drawn = -1;
    With_Diagram([&](Diagram_Window& diagram) {
        drawn = diagram.Point_Count();
        Verify_Axes(diagram);
    });
    QCOMPARE(Done_Count(Benchmark_Form->Results()), 2);
    QCOMPARE(drawn, 2);
}

void Diagram_Test::errors_beyond_the_double_range_are_left_out_and_counted() {
    // By hand: two errors beyond the largest double among normal ones.
    {
        // The largest double is about 1.798E308: 3.4E308 and -1E400 become infinite, while 1.7E308
        // can still be drawn. The negative one shows that the magnitude decides.
        Diagram_Window diagram(Results_Of({{2, 1, 3.4e308L, 2000},
                                           {2, 2, -1e400L, 900},
                                           {3, 1, 1.7e308L, 200},
                                           {3, 2, 5e-7L, 300}}));
        QCOMPARE(diagram.Point_Count(), 2);
        QCOMPARE(diagram.Content().Left_Out, 2);
        QVERIFY2(diagram.Note().contains(QStringLiteral("Не показано прогонов: 2")),
                 qPrintable(diagram.Note()));
        // The error axis has to hold 1.7E308 and still end at a finite number, so its upper end
        // cannot be rounded up to the next power of ten, 1E309.
        Verify_Axes(diagram);
        diagram.resize(860, 560);
        // Rendering into a pixmap makes the chart paint itself with this extreme range, without
        // showing the window.
        QVERIFY(!diagram.grab().isNull());
    }

    // Formula 0 from -1.7E308 with Yn = 1.7E308: every error is about 3.4E308,
    // valid in extended, infinite as a double. Drawing it overflowed the stack.
    Set_Problem({.Func = "0", .Y0 = -1.7e308, .Xn = 1, .Precision = 0.001, .Yn = 1.7e308});
    int drawn = -1, left_out = -1;
    QString note;
    With_Diagram([&](Diagram_Window& diagram) {
        drawn = diagram.Point_Count();
        left_out = diagram.Content().Left_Out;
        note = diagram.Note();
        QVERIFY(diagram.Message() == nullptr);  // the note says why
        Verify_Axes(diagram);
        QVERIFY(!diagram.grab().isNull());
    });
    // The three counts together tell the cause: all runs finished, none is drawn, and all are
    // reported as left out.
    QCOMPARE(Done_Count(Benchmark_Form->Results()), 14);
    QCOMPARE(drawn, 0);
    QCOMPARE(left_out, 14);
    QVERIFY2(note.contains(QStringLiteral("Не показано прогонов: 14")), qPrintable(note));
}

void Diagram_Test::errors_of_zero_and_subnormal_sit_on_the_floor() {
    // Formula 0 with y0 = Yn = 1: every error is 0. With y0 = 0 and Yn = 1E-320
    // every error is 1E-320, a subnormal double. Both drew no point and no y axis.
    const struct {
        // Subnormal doubles are multiples of about 4.94066E-324. The nearest to 1E-320 is 2024 of
        // them, 9.99989E-321, which is the number expected in the tip.
        double Y0, Yn;
        const char* Error_Text;
    } cases[] = {{1, 1, "|Yn − y| = 0 — на нижней границе"},
                 {0, 1e-320, "|Yn − y| = 9,99989E-321 — на нижней границе"}};
    for (const auto& c : cases) {
        Set_Problem({.Func = "0", .Y0 = c.Y0, .Xn = 1, .Precision = 0.001, .Yn = c.Yn});
        int drawn = -1;
        With_Diagram([&](Diagram_Window& diagram) {
            drawn = diagram.Point_Count();
            Verify_Axes(diagram);
            const Diagram_Content& content = diagram.Content();
            for (size_t i = 0; i < content.Points.size(); ++i) {
                QVERIFY(content.Points[i].At_Floor);
                QCOMPARE(content.Points[i].Error, content.Floor);
                // The series holds the single point at the floor, while the tip still gives the
                // error as it was computed.
                QCOMPARE(diagram.Series(int(i))->points(),
                         QList<QPointF>{QPointF(content.Points[i].Calls, content.Floor)});
                QVERIFY2(content.Points[i].Tip.endsWith(QString::fromUtf8(c.Error_Text)),
                         qPrintable(content.Points[i].Tip));
            }
            QVERIFY(diagram.Error_Axis()->min() < content.Floor);
            const QStringList texts = Scene_Texts(diagram.Chart());
            QVERIFY2(texts.contains(QStringLiteral("|Yn − y|")), qPrintable(texts.join(" | ")));
            QVERIFY2(diagram.Note().contains(QStringLiteral("погрешность 0 — на нижней границе")),
                     qPrintable(diagram.Note()));
            QVERIFY(Visible_Legend(diagram.Chart())
                        .contains(QStringLiteral("погрешность 0 — на нижней границе")));
        });
        QCOMPARE(Done_Count(Benchmark_Form->Results()), 14);
        QCOMPARE(drawn, 14);
    }
}

void Diagram_Test::a_zero_error_sits_a_decade_below_the_smallest() {
    // The errors 0 and 2E-310 both go to the floor, the second because it is below DBL_MIN, about
    // 2.2E-308. That leaves 3E-9 as the smallest error drawn at its own height.
    const Benchmark_Results results = Results_Of(
        {{2, 1, 1e-4L, 2000}, {2, 2, 0, 900}, {3, 1, -3e-9L, 200}, {3, 2, 2e-310L, 300}});
    const Diagram_Content content = Diagram_Contents(results);
    QCOMPARE(content.Points.size(), size_t(4));
    QVERIFY(content.Any_At_Floor);
    QVERIFY(!content.Points[0].At_Floor && !content.Points[2].At_Floor);
    QCOMPARE(content.Points[2].Error, 3e-9);  // |-3e-9|
    QVERIFY(content.Points[1].At_Floor && content.Points[3].At_Floor);
    QCOMPARE(content.Points[1].Error, content.Floor);
    QCOMPARE(content.Points[3].Error, content.Floor);
    // A tenth of 3E-9 is 3E-10, the highest the floor may be.
    QVERIFY2(content.Floor <= 3e-10, qPrintable(QString::number(content.Floor)));
    // Had 2E-310 counted as the smallest error, the floor would lie hundreds of decades lower and
    // squeeze the other points together.
    QVERIFY(content.Floor > 1e-12);
    QVERIFY2(content.Points[1].Tip.endsWith(QStringLiteral("|Yn − y| = 0 — на нижней границе")),
             qPrintable(content.Points[1].Tip));
    QVERIFY2(content.Points[2].Tip.endsWith(QStringLiteral("|Yn − y| = 3E-9")),
             qPrintable(content.Points[2].Tip));

    // Without zero errors nothing is said about a floor.
    const Diagram_Window diagram(Results_Of({{2, 1, 1e-4L, 2000}, {3, 1, 3e-9L, 200}}));
    QVERIFY(!diagram.Content().Any_At_Floor);
    QCOMPARE(diagram.Note(), QString());
    QVERIFY(!Visible_Legend(diagram.Chart())
                 .contains(QStringLiteral("погрешность 0 — на нижней границе")));
}

void Diagram_Test::shape_per_method_colour_per_order_and_a_legend() {
    Set_Problem(Default_Problem());
    With_Diagram([](Diagram_Window& diagram) {
        const Diagram_Content& content = diagram.Content();
        QCOMPARE(content.Points.size(), size_t(14));
        // Indexed by Method, 0 to 3, in the order in which the legend names the methods.
        const QScatterSeries::MarkerShape shapes[] = {
            QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
            QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeRotatedRectangle};
        QColor colours[2];
        for (size_t i = 0; i < content.Points.size(); ++i) {
            const Diagram_Point& point = content.Points[i];
            const QScatterSeries* series = diagram.Series(int(i));
            QCOMPARE(series->markerShape(), shapes[point.Method]);
            // A default QColor is invalid, so the first point of an order (2 at index 0, 3 at
            // index 1) sets the colour that later points of that order must match.
            QColor& colour = colours[point.Order - 2];
            if (!colour.isValid()) colour = series->color();
            QCOMPARE(series->color(), colour);
        }
        QVERIFY(colours[0] != colours[1]);

        // Fourteen series give six entries: four for the shapes, then two for the colours. No
        // floor entry appears, since no error is zero.
        QCOMPARE(Visible_Legend(diagram.Chart()),
                 (QStringList{"метод Рунге-Кутта", "метод Адамса", "метод прогноза и коррекции",
                              "усовершенствованный метод Эйлера", "методы 2-ого порядка",
                              "методы 3-его порядка"}));
        QCOMPARE(diagram.Chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
        // Both are needed for decimal commas on the axes: the chart must localize its numbers, and
        // its locale must have the comma.
        QVERIFY(diagram.Chart()->localizeNumbers());
        QCOMPARE(diagram.Chart()->locale().decimalPoint(), QStringLiteral(","));
        QCOMPARE(diagram.Note(), QString());
    });
}

void Diagram_Test::a_tool_tip_lists_the_runs_under_the_mouse() {
    // Runs 1 and 2 coincide; run 3 overlaps them, with other numbers; run 4 is
    // far from all.
    Diagram_Window diagram(Results_Of(
        {{2, 3, 2e-6L, 1000}, {2, 4, 2e-6L, 1000}, {3, 1, 2.02e-6L, 1001}, {3, 2, 1e-9L, 100}}));
    diagram.resize(860, 560);
    diagram.show();
    // Marker positions depend on the laid-out plot area, so the window must be on screen before
    // they are asked for.
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    const Diagram_Content& content = diagram.Content();
    QCOMPARE(content.Points[0].Tip, QStringLiteral("метод Адамса, с постоянным шагом, порядок 2\n"
                                                   "вызовов: 1000\n|Yn − y| = 2E-6"));
    // Runs with equal numbers share a block, their names first and the numbers once. A run with
    // other numbers gets its own block after an empty line.
    const QString both = QStringLiteral(
        "метод Адамса, с постоянным шагом, порядок 2\n"
        "метод Адамса, с автоматическим шагом, порядок 2\n"
        "вызовов: 1000\n|Yn − y| = 2E-6\n\n"
        "метод Рунге-Кутта, с постоянным шагом, порядок 3\n"
        "вызовов: 1001\n|Yn − y| = 2,02E-6");
    QCOMPARE(diagram.Marker_Position(0), diagram.Marker_Position(1));
    // An error one percent larger is 0.0043 of a decade on a logarithmic axis, so the markers lie
    // at most a few pixels apart and one mouse position hits all three.
    QVERIFY((diagram.Marker_Position(2) - diagram.Marker_Position(0)).manhattanLength() <= 3);
    QCOMPARE(diagram.Tip_At(diagram.Marker_Position(0)), both);
    // The mouse need not be on the exact centre: 3 pixels right and 2 up still finds the run.
    QCOMPARE(diagram.Tip_At(diagram.Marker_Position(3) + QPoint(3, -2)), content.Points[3].Tip);
    QCOMPARE(diagram.Tip_At(QPoint(2, 2)), QString());

    // The tool tip event of the viewport, as the application sends it when
    // the mouse rests: the tip shows the runs; away from them, none.
    QWidget* viewport = diagram.View()->viewport();
    const QPoint at = diagram.Marker_Position(0);
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    // Polled rather than compared once, as is the hiding below: QToolTip removes a tip with a
    // delay.
    QTRY_COMPARE(QToolTip::text(), both);
    QHelpEvent away(QEvent::ToolTip, QPoint(2, 2), viewport->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(viewport, &away);
    QTRY_VERIFY(!QToolTip::isVisible());
    diagram.close();
}

void Diagram_Test::axis_labels_in_exponent_notation_never_cut() {
    // Calls within [1E-4, 1E6] as plain numbers, errors in exponent notation;
    // calls beyond 1E6 in exponent notation too.
    const struct {
        // With "%.7g" the limit 1000000 still prints in full, having seven digits. 30000000 has
        // eight, and its axis changes to exponents.
        std::int64_t Calls_Low, Calls_High;
        const char* Calls_Format;
    } cases[] = {{20, 900, "%.7g"}, {20, 30'000'000, "%.0E"}};
    for (const auto& c : cases) {
        Diagram_Window diagram(Results_Of(
            {{2, 1, 2.5e-12L, c.Calls_High}, {2, 2, 3e-2L, c.Calls_Low}, {3, 1, 1e-40L, 500}}));
        QCOMPARE(diagram.Calls_Axis()->labelFormat(), QString::fromLatin1(c.Calls_Format));
        QCOMPARE(diagram.Error_Axis()->labelFormat(), QStringLiteral("%.0E"));
        // 41 decades of errors: a label every few decades, not one per decade.
        QVERIFY(diagram.Error_Axis()->base() >= 1e5);
        diagram.resize(860, 560);
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));
        QApplication::processEvents();
        const QStringList texts = Scene_Texts(diagram.Chart());
        // Label exponents are multiples of the decades per label: steps of 5, 8 or 10 reach 1E-40,
        // steps of 6 or 7 reach 1E-42.
        QVERIFY2(texts.contains(QStringLiteral("1E-40")) || texts.contains(QStringLiteral("1E-42")),
                 qPrintable(texts.join(" | ")));
        // Qt Charts shortens a label that does not fit and ends it in dots, so dots in a text mean
        // that it was cut.
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)),
                     qPrintable(text));
        diagram.close();
    }
}

void Diagram_Test::errors_all_below_1e_12_keep_their_axis() {
    // Qt Charts draws no axis whose max - min is below 1E-12: the error axis
    // reaches at least 1E-10, and its labels are drawn.
    Diagram_Window diagram(Results_Of({{2, 1, 2e-15L, 900}, {3, 1, 4e-18L, 300}}));
    // The lower end is close to nothing here, so the difference is in effect the upper end, far
    // above the largest error of 2E-15.
    QVERIFY(diagram.Error_Axis()->max() - diagram.Error_Axis()->min() >= 1e-10);
    Verify_Axes(diagram);
    diagram.resize(860, 560);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    QApplication::processEvents();
    const QStringList texts = Scene_Texts(diagram.Chart());
    // 1E-16 lies between the two errors, 4E-18 and 2E-15, so the axis is labelled where the points
    // are.
    QVERIFY2(texts.contains(QStringLiteral("|Yn − y|")) && texts.contains(QStringLiteral("1E-16")),
             qPrintable(texts.join(" | ")));
    diagram.close();
}

void Diagram_Test::a_showing_without_a_finished_run_says_so() {
    const QString message =
        QStringLiteral("Ни один прогон сравнения не завершился: нечего показать.");
    // By hand: no run done. The message stands in the middle of the plot
    // area, whole, on one line in a window of its size, wrapped in a narrow one.
    {
        Diagram_Window diagram(Benchmark_Results{});
        QCOMPARE(diagram.Point_Count(), 0);
        Verify_Axes(diagram);
        diagram.resize(860, 560);
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));
        QApplication::processEvents();
        QVERIFY(diagram.Message() != nullptr);
        QVERIFY(diagram.Message()->isVisible());
        QCOMPARE(diagram.Message()->toPlainText(), message);
        QVERIFY(Scene_Texts(diagram.Chart()).contains(message));
        QVERIFY(!diagram.Chart()->legend()->isVisible());
        for (const QSize size : {QSize(860, 560), QSize(300, 400)}) {
            diagram.resize(size);
            // The message is placed anew by the layout that follows a resize, so the events must
            // run before it is measured.
            QApplication::processEvents();
            const QRectF area = diagram.Chart()->plotArea();
            // The chart sits at the origin of its view's scene, so the plot area and the scene
            // rectangle of the message can be compared directly.
            const QRectF box = diagram.Message()->sceneBoundingRect();
            QVERIFY2(area.contains(box),
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
            QVERIFY(std::fabs(box.center().x() - area.center().x()) <= 1);
            QVERIFY(std::fabs(box.center().y() - area.center().y()) <= 1);
            const qreal line = QFontMetricsF(diagram.Message()->font()).height();
            // One comparison checks both sizes: below two line heights at a width of 860, at least
            // two at 300.
            QCOMPARE(box.height() < 2 * line, size.width() == 860);
        }
        diagram.close();
    }

    // Problems whose first run fails: the comparison stops there, no run of
    // the showing is done, and its diagram says so.
    const struct {
        // These formulas cannot be evaluated at the starting point: division by zero, the
        // logarithm of -1, the root of a negative number for a start below 5, and a constant 1/0.
        const char* Func;
        double X0;
    } failing[] = {{"1/x", 0}, {"ln(x - 1)", 0}, {"sqrt(y - 5)", 0}, {"1/0", 0}};
    for (const auto& c : failing) {
        Set_Problem({.Func = c.Func, .X0 = c.X0, .Xn = 2, .Precision = 0.001, .Yn = 1});
        QString shown;
        int drawn = -1;
        With_Diagram([&](Diagram_Window& diagram) {
            drawn = diagram.Point_Count();
            // Without a message `shown` stays empty, and the comparison after the showing fails
            // instead of a null pointer being followed here.
            if (diagram.Message() != nullptr) shown = diagram.Message()->toPlainText();
            Verify_Axes(diagram);
        });
        QVERIFY2(Done_Count(Benchmark_Form->Results()) == 0, c.Func);
        QCOMPARE(drawn, 0);
        QCOMPARE(shown, message);
    }
}

// Supplies main() with an application object for the widgets. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Diagram_Test)
#include "Diagram_Test.moc"
