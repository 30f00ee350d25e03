#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <regex>
#include <vector>

#include "Runs_Test_Support.h"
#include "methods/Mathematics.h"
#include "platform/Progress.h"

namespace {

class Run_Benchmark_Test : public Runs_Test {
protected:
    // The default problem of the main window.
    static void Default_Problem() {
        Pose("2 * x - 3 * y", 0, 1, 2, 0.000001, 0.5, 1.11414069710481, 8, 2, true);
    }
};

// The order chooses the table and row the line in it, so the pair says where a run's results
// belong.
struct Expected_Run {
    int order, row;
    double marching_step;  // as marching begins
    double final_step;     // as the run leaves it
    Extended y;
    // Calls of the start routine plus marching steps.
    long count;
};

// The fourteen runs worked out with the routines, in the order they are made.
std::vector<Expected_Run> Expected_Runs() {
    const TProblem_Settings s = Problem_Settings;
    const std::string& F = s.Func;
    // Marching steps are compared for equality, so the root is taken in extended precision and
    // rounded to double once. The posed Step plays no part here.
    const double sq = To_Double(Sqrt(Extended(s.Precision)));
    const double cb = To_Double(Power(Extended(s.Precision), Extended(1.0L / 3)));
    Extended x, y, k1, k2, k3, fxy, x1, y1;
    double h = 0;
    auto begin = [&](double step) {
        x = s.X0;
        y = s.Y0;
        h = step;
    };
    // The step that returns false is counted too, as the increment follows the call: an initial 2
    // and a single step give 3.
    auto march = [&](long count, const std::function<bool()>& step) {
        for (bool go_on = true; go_on; ++count) go_on = step();
        return count;
    };
    std::vector<Expected_Run> runs;
    // Call it after begin, any start routine and any new h: it reads h as the marching step before
    // the automatic routines can change it, and again afterwards as the final step.
    auto run = [&](int order, int row, long initial, const std::function<bool()>& step) {
        const double marching = h;
        const long count = march(initial, step);
        runs.push_back({order, row, marching, h, y, count});
    };

    begin(sq);
    run(2, 1, 0, [&] { return RK2_Step(F, k1, k2, x, y, h, s.Xn); });
    begin(sq);
    run(2, 2, 0, [&] { return RK2_Auto_Step(F, k1, k2, x, y, h, s.Xn, s.Precision); });
    begin(cb);
    run(3, 1, 0, [&] { return RK3_Step(F, k1, k2, k3, x, y, h, s.Xn); });
    begin(cb);
    run(3, 2, 0, [&] { return RK3_Auto_Step(F, k1, k2, k3, x, y, h, s.Xn, s.Precision); });
    // For Adams the automatic run, row 4, comes before the constant one, row 3; the other methods
    // with two runs go in row order.
    begin(sq);
    Adams2_Start(F, x, y, h, fxy);
    run(2, 4, 1, [&] { return Adams2_Auto_Step(F, x, y, h, fxy, s.Xn, s.Precision); });
    begin(sq);
    Adams2_Start(F, x, y, h, fxy);
    run(2, 3, 1, [&] { return Adams2_Step(F, x, y, h, fxy, s.Xn, s.Precision); });
    // The order-3 Adams start uses a fixed 0.01, whatever the precision; only the march uses the
    // cube root. At a precision of 1e-4 that would be about 0.046. The two start calls give the
    // initial count of 2.
    begin(0.01);
    Adams3_Start(F, x, y, 0.01);
    Adams3_Start(F, x, y, 0.01);
    h = cb;
    run(3, 4, 2, [&] { return Adams3_Auto_Step(F, x, y, h, fxy, s.Xn, s.Precision); });
    begin(0.01);
    Adams3_Start(F, x, y, 0.01);
    Adams3_Start(F, x, y, 0.01);
    h = cb;
    run(3, 3, 2, [&] { return Adams3_Step(F, x, y, h, fxy, s.Xn, s.Precision); });
    begin(sq);
    PK2_Start(F, x, y, h);
    run(2, 5, 1, [&] { return PK2_Step(F, x, y, h, s.Xn, s.Precision); });
    begin(sq);
    PK2_Start(F, x, y, h);
    run(2, 6, 1, [&] { return PK2_Auto_Step(F, x, y, h, s.Xn, s.Precision); });
    begin(0.01);
    PK3_Start(F, x1, y1, x, y, 0.01);
    h = cb;
    run(3, 5, 1, [&] { return PK3_Step(F, x, y, h, s.Xn, s.Precision); });
    // The automatic run starts with 0.001, where the constant one above used 0.01. One start call
    // counts as 1 in both.
    begin(0.001);
    PK3_Start(F, x1, y1, x, y, 0.001);
    h = cb;
    run(3, 6, 1, [&] { return PK3_Auto_Step(F, x, y, h, s.Xn, s.Precision); });
    // Both Eiler runs march with the square root, even the one placed in the order-3 table; they
    // differ in the last argument.
    begin(sq);
    run(2, 7, 0, [&] { return Eiler_Step(F, x, y, h, s.Xn, s.Precision, 2); });
    begin(sq);
    run(3, 7, 0, [&] { return Eiler_Step(F, x, y, h, s.Xn, s.Precision, 3); });
    return runs;
}

// Notes each run's marching step and how many steps it reports.
class Recorder : public Progress_Sink {
public:
    struct Pass {
        int pass;
        double step;
        long reports = 0;
        double last = 0;
    };
    std::vector<Pass> passes;
    int cancel_at = 0;  // throw when this pass begins

    void Stage(int pass, double step) override {
        // Passes are numbered from 1, so the default 0 never stops anything. The throw comes
        // before the pass is noted, so a stopped run is missing from passes.
        if (pass == cancel_at) throw ECancelled();
        passes.push_back({pass, step});
    }
    void Report(double fraction) override {
        // Guards the back() calls below against a report that arrives before any Stage.
        ASSERT_FALSE(passes.empty());
        EXPECT_GE(fraction, passes.back().last);
        EXPECT_LE(fraction, 1.0);
        passes.back().last = fraction;
        ++passes.back().reports;
    }
};

// The copy is indexed [row][col], while Cell takes the column first.
Rows Snapshot(const Result_Table& t) {
    Rows rows;
    for (int row = 0; row < t.Row_Count(); ++row) {
        rows.emplace_back();
        for (int col = 0; col < t.Col_Count(); ++col) rows.back().push_back(t.Cell(col, row));
    }
    return rows;
}

TEST_F(Run_Benchmark_Test, MakesTheFourteenRunsInTheirOrder) {
    Default_Problem();
    const std::vector<Expected_Run> expected = Expected_Runs();

    Result_Table t2, t3;
    Recorder recorder;
    Benchmark_Results results;
    Run_Benchmark(t2, t3, &recorder, &results);

    for (const Result_Table* t : {&t2, &t3}) {
        EXPECT_EQ(t->Kind(), Table_Kind::Benchmark);
        ASSERT_EQ(t->Row_Count(), 8);
        ASSERT_EQ(t->Col_Count(), 3);
        EXPECT_EQ(t->Cell(0, 0), "точность");
        EXPECT_EQ(t->Cell(1, 0), "i");
        EXPECT_EQ(t->Cell(2, 0), "время");
    }
    ASSERT_EQ(recorder.passes.size(), 14u);
    const std::regex whole("[0-9]+");
    const std::regex micro("[0-9]+ мкс");
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const Expected_Run& e = expected[k];
        SCOPED_TRACE(testing::Message() << "run " << k + 1);
        const Result_Table& t = e.order == 2 ? t2 : t3;
        EXPECT_EQ(t.Cell(0, e.row), N(Extended(1.11414069710481) - e.y));
        EXPECT_EQ(t.Cell(1, e.row), std::to_string(e.count));
        EXPECT_TRUE(std::regex_match(t.Cell(2, e.row), whole)) << t.Cell(2, e.row);
        EXPECT_TRUE(std::regex_match(t.Hint(2, e.row), micro)) << t.Hint(2, e.row);
        EXPECT_EQ(t.Number(0, e.row), std::nullopt);

        const Recorder::Pass& pass = recorder.passes[k];
        EXPECT_EQ(pass.pass, static_cast<int>(k) + 1);
        EXPECT_EQ(pass.step, e.marching_step);
        const long initial = e.count - pass.reports;
        EXPECT_EQ(initial, k >= 4 && k <= 11 ? (k == 6 || k == 7 ? 2 : 1) : 0);

        const Benchmark_Run& r = results[k];
        EXPECT_TRUE(r.Done);
        EXPECT_EQ(r.Order, e.order);
        EXPECT_EQ(r.Grid_Row, e.row);
        EXPECT_EQ(r.Count, e.count);
        EXPECT_EQ(r.Error, static_cast<long double>(Extended(1.11414069710481) - e.y));
        EXPECT_GE(r.Microseconds, 0);
    }
    // The marching steps of the default problem: 0.001 from the square root,
    // 0.01 from the cube root for rows 1 to 6 of the order-3 grid.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const bool cube = expected[k].order == 3 && expected[k].row <= 6;
        EXPECT_NEAR(expected[k].marching_step, cube ? 0.01 : 0.001, 1e-15) << k + 1;
    }
    // Each run has choices of its own: the dialog's stay as they were.
    EXPECT_EQ(Problem_Settings.Step, 0.5);
    EXPECT_EQ(Problem_Settings.Order, 2);
    EXPECT_TRUE(Problem_Settings.Const_Step);
}

TEST_F(Run_Benchmark_Test, TheYnIsNotTestedForNoExactValue) {
    // With f = 0, y stays 1, so the error cell shows No_Exact_Value less 1, as if it were a real
    // Yn.
    Pose("0", 0, 1, 0.03, 1e-4, 0.5, No_Exact_Value, 6);
    Result_Table t2, t3;
    Run_Benchmark(t2, t3);
    for (int row = 1; row <= 7; ++row) {
        EXPECT_EQ(t2.Cell(0, row), "12344");
        EXPECT_EQ(t3.Cell(0, row), "12344");
    }
    // An interval shorter than the order-3 Adams start: one step after it.
    EXPECT_EQ(t3.Cell(1, 3), "3");
    EXPECT_EQ(t3.Cell(1, 4), "3");
}

TEST_F(Run_Benchmark_Test, AFailingRunLeavesItsRowAndLaterRowsAsTheyWere) {
    Default_Problem();
    Problem_Settings.Yn = 5;
    Result_Table t2, t3;
    Run_Benchmark(t2, t3);
    const Rows first_2 = Snapshot(t2), first_3 = Snapshot(t3);

    Default_Problem();
    Result_Table fresh_2, fresh_3;
    Run_Benchmark(fresh_2, fresh_3);

    // Run 5 (the automatic Adams run of order 2) is stopped as it begins.
    Recorder recorder;
    recorder.cancel_at = 5;
    Benchmark_Results results;
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3, &recorder, &results); }), "Вычисление прервано");
    for (int row = 0; row <= 7; ++row)
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(testing::Message() << "col " << col << ", row " << row);
            const bool is_new = row <= 2;
            if (col == 2 && row >= 1) continue;  // times differ from run to run
            EXPECT_EQ(t2.Cell(col, row), is_new ? fresh_2.Cell(col, row) : first_2[row][col]);
            EXPECT_EQ(t3.Cell(col, row), is_new ? fresh_3.Cell(col, row) : first_3[row][col]);
        }
    EXPECT_NE(first_2[1][0], fresh_2.Cell(0, 1))
        << "the two showings must differ to tell them apart";
    EXPECT_EQ(t2.Hint(2, 4), Hint_Earlier_Value) << "the old time is marked as such";
    for (std::size_t k = 0; k < results.size(); ++k) EXPECT_EQ(results[k].Done, k < 4) << k + 1;

    // A formula that fails at once keeps every earlier text.
    Pose("ln(x)", 0, 1, 2, 1e-6, 0.5, 1, 8);
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3); }), "Invalid floating operation");
    for (int row = 3; row <= 7; ++row) EXPECT_EQ(t2.Cell(1, row), first_2[row][1]);
    EXPECT_EQ(t2.Cell(0, 1), fresh_2.Cell(0, 1));
}

// The cells a showing does not write again are marked as values of an earlier
// comparison: exactly the rows of the runs that are not Done.
TEST_F(Run_Benchmark_Test, CellsNotWrittenAgainAreMarkedEarlier) {
    const auto expect_marks = [](const Result_Table& t2, const Result_Table& t3,
                                 const Benchmark_Results& results) {
        for (const Benchmark_Run& run : results)
            for (int col = 0; col < 3; ++col) {
                const Result_Table& t = run.Order == 2 ? t2 : t3;
                EXPECT_EQ(t.Earlier(col, run.Grid_Row), !run.Done)
                    << "order " << run.Order << ", row " << run.Grid_Row << ", col " << col;
                EXPECT_FALSE(t.Earlier(col, 0));
            }
    };
    Result_Table t2, t3;
    Benchmark_Results results;
    // A first showing that fails at once: nothing was there before.
    Pose("1/(x-1)", 0, 1, 2, 1e-6, 0.5, 2, 8);
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3, nullptr, &results); }), "Divide by zero");
    for (int row = 1; row <= 7; ++row) EXPECT_FALSE(t2.Earlier(0, row)) << row;

    Default_Problem();
    Run_Benchmark(t2, t3, nullptr, &results);
    expect_marks(t2, t3, results);

    // The first run passes the lowered bound on steps, the second does not.
    run_guard::Set_Row_Limit(2500);
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3, nullptr, &results); }), Message_Too_Many_Steps);
    ASSERT_TRUE(results[0].Done);
    ASSERT_FALSE(results[1].Done);
    expect_marks(t2, t3, results);
    EXPECT_EQ(t2.Hint(2, 2), Hint_Earlier_Value);
    EXPECT_NE(t2.Hint(2, 1), Hint_Earlier_Value);

    // A formula that fails in the first run, after a good showing: every cell is old.
    run_guard::Set_Row_Limit(Max_Run_Rows);
    Default_Problem();
    Run_Benchmark(t2, t3, nullptr, &results);
    Pose("1/(x-1)", 0, 1, 2, 1e-6, 0.5, 2, 8);
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3, nullptr, &results); }), "Divide by zero");
    expect_marks(t2, t3, results);
    for (int row = 1; row <= 7; ++row) EXPECT_TRUE(t3.Earlier(2, row)) << row;

    // A good showing again marks nothing.
    Default_Problem();
    Run_Benchmark(t2, t3, nullptr, &results);
    expect_marks(t2, t3, results);
}

TEST_F(Run_Benchmark_Test, GuardedRunsEndWithTheGuardsMessage) {
    Default_Problem();
    Result_Table t2, t3;
    Run_Benchmark(t2, t3);
    const Rows before = Snapshot(t2);

    Problem_Settings.Precision = 0;  // every step would be zero
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3); }), Message_Step_Too_Small);
    // The count from the earlier full benchmark is still there.
    EXPECT_EQ(t2.Cell(1, 1), before[1][1]);

    Default_Problem();
    Problem_Settings.X0 = 1;
    Problem_Settings.Precision = 1e-300;  // a step of 1e-150 does not move x from 1
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3); }), Message_Step_Too_Small);

    // From 0 it moves, but would take 1e150 steps: the first run, a constant
    // one, is refused before its march.
    Problem_Settings.X0 = 0;
    Recorder recorder;
    EXPECT_EQ(Error_Of([&] { Run_Benchmark(t2, t3, &recorder); }), Message_Too_Many_Steps);
    // The run was announced through Stage before it was refused, so one pass is noted, with no
    // steps.
    ASSERT_EQ(recorder.passes.size(), 1u);
    EXPECT_EQ(recorder.passes[0].reports, 0);
    EXPECT_EQ(t2.Cell(1, 1), before[1][1]);
}

}  // namespace
