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

// Every constant-step mode of every run, with the data rows its start writes.
const Method Constant_Methods[] = {
    {"RK2", Run_RK, 2, true, 1},       {"RK3", Run_RK, 3, true, 1},
    {"Adams2", Run_Adams, 2, true, 2}, {"Adams3", Run_Adams, 3, true, 3},
    {"PK2", Run_Adams_PK, 2, true, 2}, {"PK3", Run_Adams_PK, 3, true, 3},
    {"Euler2", Run_Eiler, 2, true, 1}, {"Euler3", Run_Eiler, 3, true, 1},
};

// A constant step that would need far more rows than the bound allows is
// refused before its march, with the bound's message, at the real bound: the
// table keeps the rows of the start and no marching step is taken.
TEST_F(Run_Guard_Test, AConstantStepRunWithTooManyStepsIsRefusedAtOnce) {
    for (const Method& m : Constant_Methods) {
        SCOPED_TRACE(m.name);
        // A step of 1e-10 moves x, but would need 2e10 rows.
        Pose("2*x", 0, 1, 2, 1e-3, 1e-10, 3, 8, m.order, true);
        Result_Table table;
        Recorder recorder;
        EXPECT_EQ(Error_Of([&] { m.run(table, &recorder); }), Message_Too_Many_Steps);
        EXPECT_EQ(table.Row_Count(), 1 + m.start_rows);
        EXPECT_NE(table.Cell(1, m.start_rows), "") << "the start rows are written";
        EXPECT_TRUE(recorder.fractions.empty()) << "no marching step";
        Expect_No_Summary(table);
    }
}

// Automatic runs are stopped by the bound itself when they reach it. With
// f = 1 and this precision none of them changes its step.
TEST_F(Run_Guard_Test, AnAutomaticRunThatWouldPassTheRowBoundStopsAtIt) {
    run_guard::Set_Row_Limit(40);
    const Method automatic[] = {
        {"RK2 auto", Run_RK, 2, false, 1},       {"RK3 auto", Run_RK, 3, false, 1},
        {"Adams2 auto", Run_Adams, 2, false, 2}, {"Adams3 auto", Run_Adams, 3, false, 3},
        {"PK2 auto", Run_Adams_PK, 2, false, 2}, {"PK3 auto", Run_Adams_PK, 3, false, 3},
    };
    for (const Method& m : automatic) {
        SCOPED_TRACE(m.name);
        Pose("1", 0, 1, 2, 1e-11, 1e-10, 3, 8, m.order, false);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { m.run(table, nullptr); }), Message_Too_Many_Steps);
        EXPECT_EQ(table.Row_Count(), 1 + 40);
        EXPECT_EQ(table.Cell(0, 40), "39");
        EXPECT_NE(table.Cell(1, 40), "");
        Expect_No_Summary(table);
    }
}

// Only a run that certainly passes the bound is refused early. One whose steps
// just fit ends as usual, and one that needs a step or two more than fit
// marches up to the bound and stops there, as every run did before.
TEST_F(Run_Guard_Test, ConstantRunsAtTheRowBoundAreNotRefusedEarly) {
    run_guard::Set_Row_Limit(40);
    for (const Method& m : Constant_Methods) {
        SCOPED_TRACE(m.name);
        // The order-3 predictor-corrector start takes two steps of 0.01, the
        // order-3 Adams start four steps of h, the others a step of h a row.
        const bool pk3 = m.run == Run_Function{Run_Adams_PK} && m.order == 3;
        const int start_steps =
            m.run == Run_Function{Run_Adams} && m.order == 3 ? 4 : m.start_rows - 1;
        const int room = 40 - m.start_rows;  // marching steps that fit
        for (const double extra : {0.0, 1.5}) {
            SCOPED_TRACE(testing::Message() << "steps beyond the room: " << extra);
            const double h = 1.0 / 1024;
            const double start_end = pk3 ? 0.02 : start_steps * h;
            const double xn = start_end + (room + extra) * h;
            Pose("2*x", 0, 1, xn, 1e-9, h, 3, 8, m.order, true);
            Result_Table table;
            if (extra == 0) {
                m.run(table, nullptr);
                EXPECT_EQ(table.Row_Count(), 1 + 40 + 1) << "every row and the error row";
                EXPECT_EQ(table.Cell(0, 40), "39");
            } else {
                EXPECT_EQ(Error_Of([&] { m.run(table, nullptr); }), Message_Too_Many_Steps);
                EXPECT_EQ(table.Row_Count(), 1 + 40);
                Expect_No_Summary(table);
            }
        }
    }
    // The bound itself is no failure: a run of exactly 40 rows ends as usual.
    Pose("2*x", 0, 1, 1, 1e-3, 1.0 / 39 + 1e-12, 3, 8, 2, true);
    Result_Table table;
    Run_Eiler(table);
    EXPECT_EQ(table.Row_Count(), 1 + 40 + 1);
}

// Where x is large, rounding x + h makes each step longer than h: from 1E17 a
// step of 0.005 moves x by 2^-7 = 0.0078125. The run takes 4096 steps where
// the step count (Xn - x0)/h is 6400, and it is not refused.
TEST_F(Run_Guard_Test, StepsThatRoundUpAreCountedAsTheyGo) {
    run_guard::Set_Row_Limit(4100);
    Pose("1", 1e17, 0, 1e17 + 32, 1e-3, 0.005, 32, 8, 2, true);
    Result_Table table;
    Run_RK(table);
    EXPECT_EQ(table.Row_Count(), 1 + 4097 + 1);
}

// The predicate at the real bound, where a full run would take seconds.
TEST(Run_Guard, OnlyAStepCountCertainlyAboveTheRoomIsRefused) {
    const long room = Max_Run_Rows - 1;  // an RK run's marching steps
    const double h = 1.0 / 1024;         // Xn exact below
    struct Case {
        long double steps;  // (Xn - x0)/h
        bool refused;
    };
    const long double r = room;
    const Case cases[] = {
        {r - 1, false}, {r, false}, {r + 1, false}, {r + 2, false}, {r + 3, true}, {1e12L, true},
    };
    for (const Case& c : cases)
        for (const double x0 : {0.0, -1000.0, 5e6}) {
            SCOPED_TRACE(testing::Message() << "steps " << static_cast<double>(c.steps) << ", x0 "
                                            << x0);
            const double xn = static_cast<double>(x0 + c.steps * h);
            ASSERT_EQ(static_cast<long double>(xn), x0 + c.steps * h) << "Xn exact";
            EXPECT_EQ(run_guard::Certainly_Too_Many_Steps(x0, h, xn, 1e-12, room), c.refused);
        }
    // A run that ends within eps/100 of Xn needs no step inside that stretch.
    EXPECT_FALSE(run_guard::Certainly_Too_Many_Steps(0, h, (r + 10) * h, 2000 * h, room));
    EXPECT_TRUE(run_guard::Certainly_Too_Many_Steps(0, h, (r + 10) * h, 200 * h, room));
    // Nothing to march, or backwards: never refused.
    EXPECT_FALSE(run_guard::Certainly_Too_Many_Steps(1, h, 1, 1e-3, 0));
    EXPECT_FALSE(run_guard::Certainly_Too_Many_Steps(2, h, 1, 1e-3, 0));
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
