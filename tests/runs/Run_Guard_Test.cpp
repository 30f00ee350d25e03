#include <gtest/gtest.h>

#include <vector>

#include "Runs_Test_Support.h"
#include "platform/Progress.h"

namespace {

class Run_Guard_Test : public Runs_Test {};

using Run_Function = void (*)(Result_Table&, Progress_Sink*);

struct Method {
    const char* name;
    Run_Function run;
    int order;
    bool const_step;
    int start_rows;  // data rows the start writes before marching
};

const Method Methods[] = {
    {"RK2", Run_RK, 2, true, 1},          {"RK3 auto", Run_RK, 3, false, 1},
    {"Adams2", Run_Adams, 2, true, 2},    {"Adams3 auto", Run_Adams, 3, false, 3},
    {"PK2", Run_Adams_PK, 2, true, 2},    {"PK3 auto", Run_Adams_PK, 3, false, 3},
    {"Euler2", Run_Eiler, 2, true, 1},    {"Euler3", Run_Eiler, 3, true, 1},
};

// Summary rows come only from runs that reach their end.
void Expect_No_Summary(const Result_Table& t) {
    const std::string label = t.Cell(1, t.Row_Count() - 1);
    EXPECT_NE(label, "Yn - Y = ");
    EXPECT_NE(label, "R = ");
}

TEST_F(Run_Guard_Test, AStepOfZeroOrBelowNeverMarches) {
    for (const Method& m : Methods)
        for (double step : {0.0, -0.1}) {
            SCOPED_TRACE(testing::Message() << m.name << ", step " << step);
            Pose("2*x", 0, 1, 1, 1e-3, step, 3, 8, m.order, m.const_step);
            Result_Table table;
            EXPECT_EQ(Error_Of([&] { m.run(table, nullptr); }), Message_Step_Too_Small);
            ASSERT_EQ(table.Row_Count(), 2);
            EXPECT_EQ(table.Cell(0, 1), "0");
            EXPECT_EQ(table.Cell(2, 1), "1");
            EXPECT_EQ(table.Cell(3, 1), "") << "nothing evaluated";
            EXPECT_EQ(Problem_Settings.Step, step);
        }
}

TEST_F(Run_Guard_Test, AStepThatLeavesXWhereItWasStopsTheRun) {
    for (const Method& m : Methods) {
        SCOPED_TRACE(m.name);
        // From x = 1 a step of 1e-300 changes nothing.
        Pose("2*x", 1, 1, 2, 1e-3, 1e-300, 3, 8, m.order, m.const_step);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { m.run(table, nullptr); }), Message_Step_Too_Small);
        EXPECT_EQ(table.Row_Count(), 1 + m.start_rows);
        Expect_No_Summary(table);
    }
}

TEST_F(Run_Guard_Test, ARunThatWouldPassTheRowBoundStopsAtIt) {
    run_guard::Set_Row_Limit(40);
    for (const Method& m : Methods) {
        SCOPED_TRACE(m.name);
        // A step of 1e-10 moves x, but would need 2e10 rows.
        Pose("2*x", 0, 1, 2, 1e-3, 1e-10, 3, 8, m.order, true);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { m.run(table, nullptr); }), Message_Too_Many_Steps);
        EXPECT_EQ(table.Row_Count(), 1 + 40);
        EXPECT_EQ(table.Cell(0, 40), "39");
        EXPECT_NE(table.Cell(1, 40), "");
        Expect_No_Summary(table);
    }
    // The bound itself is no failure: a run of exactly 40 rows ends as usual.
    Pose("2*x", 0, 1, 1, 1e-3, 1.0 / 39 + 1e-12, 3, 8, 2, true);
    Result_Table table;
    Run_Eiler(table);
    EXPECT_EQ(table.Row_Count(), 1 + 40 + 1);
}

TEST_F(Run_Guard_Test, AutomaticStepsThatShrinkOrWouldGrowWithoutEndAreStopped) {
    struct Case {
        const char* what;
        Run_Function run;
        int order;
        const char* func;
        double x0, xn, eps, step;
    };
    const Case cases[] = {
        // d = h/2 never drops below eps*1000: the step halves until x stands still.
        {"RK2 halving", Run_RK, 2, "1", 0, 1, 1e-200, 0.1},
        {"RK3 halving", Run_RK, 3, "1", 0, 1, 1e-200, 0.1},
        // f = 0 doubles the step after every step, but from 1e20 a step of 1
        // leaves x where it is.
        {"RK2 doubling", Run_RK, 2, "0", 1e20, 2e20, 1e-3, 1},
        {"Adams2 doubling", Run_Adams, 2, "0", 1e20, 2e20, 1e-3, 1},
        {"Adams3 doubling", Run_Adams, 3, "0", 1e20, 2e20, 1e-3, 1},
        // A precision of zero would halve the predictor-corrector step forever.
        {"PK2 no precision", Run_Adams_PK, 2, "x", 0, 1, 0, 0.1},
        {"PK3 no precision", Run_Adams_PK, 3, "x", 0, 1, -1e-3, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pose(c.func, c.x0, 0, c.xn, c.eps, c.step, No_Exact_Value, 8, c.order, false);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { c.run(table, nullptr); }), Message_Step_Too_Small);
        EXPECT_LT(table.Row_Count(), 200);
        Expect_No_Summary(table);
    }
}

// Records what a run reports; may stop it after a number of reports.
class Recorder : public Progress_Sink {
public:
    std::vector<double> fractions;
    std::size_t stop_after = 0;
    void Report(double fraction) override {
        fractions.push_back(fraction);
        if (fractions.size() == stop_after) throw ECancelled();
    }
};

TEST_F(Run_Guard_Test, ProgressIsReportedOncePerStepAndChangesNothing) {
    for (const Method& m : Methods) {
        SCOPED_TRACE(m.name);
        Pose("2*x - y", 0, 1, 1, 1e-4, 0.1, 0.5, 9, m.order, m.const_step);
        Result_Table plain;
        m.run(plain, nullptr);
        const double step_after = Problem_Settings.Step;

        Pose("2*x - y", 0, 1, 1, 1e-4, 0.1, 0.5, 9, m.order, m.const_step);
        Result_Table watched;
        Recorder recorder;
        m.run(watched, &recorder);
        EXPECT_EQ(Problem_Settings.Step, step_after);
        ASSERT_EQ(watched.Row_Count(), plain.Row_Count());
        for (int row = 0; row < plain.Row_Count(); ++row)
            for (int col = 0; col < plain.Col_Count(); ++col)
                EXPECT_EQ(watched.Cell(col, row), plain.Cell(col, row));

        // One report per marching step: every data row after the start rows.
        EXPECT_EQ(static_cast<int>(recorder.fractions.size()), plain.Row_Count() - 2 - m.start_rows);
        for (std::size_t k = 1; k < recorder.fractions.size(); ++k)
            EXPECT_LE(recorder.fractions[k - 1], recorder.fractions[k]);
        EXPECT_NEAR(recorder.fractions.back(), 1.0, 1e-6);
    }
}

TEST_F(Run_Guard_Test, ACancelledRunKeepsItsRowsWithoutSummary) {
    for (const Method& m : Methods) {
        SCOPED_TRACE(m.name);
        Pose("2*x - y", 0, 1, 1, 1e-4, 0.01, 0.5, 9, m.order, m.const_step);
        Result_Table table;
        Recorder recorder;
        recorder.stop_after = 3;
        EXPECT_EQ(Error_Of([&] { m.run(table, &recorder); }), "Вычисление прервано");
        EXPECT_EQ(table.Row_Count(), 1 + m.start_rows + 3);
        Expect_No_Summary(table);
    }
}

}  // namespace
