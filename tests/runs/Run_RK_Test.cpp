/*
 * These tests replay a problem step by step with the routine the method table supplies, then
 * require the grid filled by Run_RK to show the same points and stages as text. Both sides read
 * the global Problem_Settings, so Pose comes first. Where the replay is used, it is taken before
 * the run, because the run overwrites Step with its last step. The remaining tests cover reuse of
 * a table, later changes of the settings, and runs that end in an error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runs_Test_Support.h"
#include "methods/Mathematics.h"

namespace {

class Run_RK_Test : public Runs_Test {};

// The steps the run should take: the table's routine for the order and mode
// from (X0, Y0) on a copy of Step, until it ends the run or fails.
struct Step_Taken {
    // k3 is copied from the state for either order; RK_Rows leaves it out for order 2.
    Extended k1, k2, k3, x, y;
};
struct Trace {
    std::vector<Step_Taken> steps;
    double h = 0;
    bool failed = false;
};

Trace RK_Trace() {
    const TProblem_Settings& s = Problem_Settings;
    Trace t;
    t.h = s.Step;
    const Method_Step step = Table_Step(Table_Kind::RK);
    Step_State state;
    state.x = s.X0;
    state.y = s.Y0;
    bool go_on = true;
    // The bound of 1000 steps ends the replay even if the routine never reports the end; failed
    // then stays false.
    while (go_on && t.steps.size() < 1000) {
        Step_Taken st;
        try {
            // A false result still belongs to a completed step, so the last step is recorded below
            // before the loop ends. A throw skips the recording, and steps then holds completed
            // steps only.
            go_on = step(s.Func, state, t.h, s.Xn, s.Precision);
        } catch (const Error&) {
            t.failed = true;
            break;
        }
        st.k1 = state.k1;
        st.k2 = state.k2;
        st.k3 = state.k3;
        st.x = state.x;
        st.y = state.y;
        t.steps.push_back(st);
    }
    return t;
}

// What the grid should hold: each row a point and the stages of the step
// taken from it; the last point has no stages.
Rows RK_Rows(const Trace& t) {
    const TProblem_Settings& s = Problem_Settings;
    const bool order_3 = s.Order == 3;
    Rows rows{{"i", "x", "y", "k1", "k2"}};
    if (order_3) rows[0].push_back("k3");
    rows.push_back({"0", Data_Text(s.X0), Data_Text(s.Y0)});
    // At the top of each pass the last row is the point the step starts from, so the stages go
    // there before the new point is appended. Three steps give the header and four points, five
    // rows in all.
    for (std::size_t j = 0; j < t.steps.size(); ++j) {
        const Step_Taken& st = t.steps[j];
        rows.back().push_back(Data_Text(st.k1));
        rows.back().push_back(Data_Text(st.k2));
        if (order_3) rows.back().push_back(Data_Text(st.k3));
        rows.push_back({std::to_string(j + 1), Data_Text(st.x), Data_Text(st.y)});
    }
    return rows;
}

struct RK_Case {
    int order;
    bool const_step;
    double x0, xn, step, eps;
    bool yn_set;
    std::size_t steps;  // how many steps the problem takes
};

TEST_F(Run_RK_Test, ShowsEachPointWithTheStagesOfItsStep) {
    const RK_Case cases[] = {
        {2, true, 0, 0.3, 0.1, 1e-3, true, 3},
        {2, true, 0, 0.3, 0.1, 1e-3, false, 3},
        {3, true, 0, 0.3, 0.1, 1e-3, true, 3},
        {2, false, 0, 0.3, 0.1, 1e-3, false, 0},
        {3, false, 0, 0.3, 0.1, 1e-3, true, 0},
        {2, true, 0, 0.25, 0.1, 1e-3, false, 3},  // the last step is shortened
        {2, true, 1, 0.5, 0.1, 1e-3, false, 1},   // X0 beyond Xn: one step all the same
        {3, true, 0.3, 0.3, 0.1, 1e-3, true, 1},
    };
    for (const RK_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << (c.const_step ? " const" : " auto")
                                        << ", [" << c.x0 << ", " << c.xn << "], Yn " << c.yn_set);
        Pose("2*x - y", c.x0, 1, c.xn, c.eps, c.step, c.yn_set ? 0.75 : No_Exact_Value, 8, c.order,
             c.const_step);
        const Trace trace = RK_Trace();
        ASSERT_FALSE(trace.failed);
        // Zero stands for the automatic cases, whose step count is not pinned here. With a
        // constant step, 0 to 0.25 by 0.1 gives the points 0.1, 0.2 and 0.25, hence 3.
        if (c.steps != 0) {
            ASSERT_EQ(trace.steps.size(), c.steps);
        }

        Result_Table table;
        Run_RK(table);

        Rows rows = RK_Rows(trace);
        const Extended y = trace.steps.back().y;
        // The summary row holds the error when an exact value is set, otherwise the last step. N1
        // shows it with one digit more than the data cells.
        if (c.yn_set)
            rows.push_back({"", "Yn - Y = ", N1(Extended(0.75) - y)});
        else
            rows.push_back({"", "R = ", N1(trace.h)});
        EXPECT_EQ(table.Title, c.order == 3 ? "Метод Рунге-Кутта 3 порядка" : "Метод Рунге-Кутта 2 порядка");
        Expect_Table(table, c.order == 3 ? 6 : 5, rows);
        EXPECT_EQ(Problem_Settings.Step, trace.h) << "the run leaves its last step in Step";
        EXPECT_EQ(table.Kind(), Table_Kind::RK);
        EXPECT_EQ(table.Yn_Set(), c.yn_set);
    }
}

TEST_F(Run_RK_Test, AnOrderTwoRunAfterOrderThreeHasFiveColumnsAgain) {
    Result_Table table;
    Pose("x", 0, 0, 0.2, 1e-3, 0.1, No_Exact_Value, 6, 3);
    Run_RK(table);
    ASSERT_EQ(table.Col_Count(), 6);
    table.Edit_Cell(5, 1, "edited");

    // Step is posed again because the first run left its own last step there.
    Pose("x", 0, 0, 0.2, 1e-3, 0.1, No_Exact_Value, 6, 2);
    const Trace trace = RK_Trace();
    Run_RK(table);
    Rows rows = RK_Rows(trace);
    rows.push_back({"", "R = ", N1(trace.h)});
    Expect_Table(table, 5, rows);
    // Expect_Table looked at five columns only; widening the table again exposes anything left in
    // the k3 column.
    table.Set_Col_Count(6);
    EXPECT_EQ(table.Cell(5, 0), "");
    EXPECT_EQ(table.Cell(5, 1), "") << "the edit went with the previous table";
}

TEST_F(Run_RK_Test, TheTextsKeepTheDigitsOfTheirRun) {
    Pose("x", 0, 0, 0.3, 1e-3, 0.1, 1, 4);
    Result_Table table;
    Run_RK(table);
    const std::string y = table.Cell(2, 3);
    const std::string error = table.Cell(2, table.Row_Count() - 1);
    // The run used 4 digits, so a cell formatted again on reading would now show a different text.
    Problem_Settings.Digits = 15;
    EXPECT_EQ(table.Cell(2, 3), y);
    EXPECT_EQ(table.Cell(2, table.Row_Count() - 1), error);
    Problem_Settings.Yn = No_Exact_Value;
    EXPECT_TRUE(table.Yn_Set());
}

TEST_F(Run_RK_Test, AFailureAtTheFirstEvaluationLeavesTheStartingPoint) {
    for (int order : {2, 3}) {
        Pose("ln(x)", 0, 1, 1, 1e-3, 0.1, 5, 8, order);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_RK(table); }), "Invalid floating operation");
        // ln(0) fails before any step completes, and no summary row follows although Yn is 5.
        Rows rows{{"i", "x", "y", "k1", "k2"}, {"0", "0", "1"}};
        if (order == 3) rows[0].push_back("k3");
        EXPECT_EQ(table.Title, order == 3 ? "Метод Рунге-Кутта 3 порядка" : "Метод Рунге-Кутта 2 порядка");
        Expect_Table(table, order == 3 ? 6 : 5, rows);
    }
}

TEST_F(Run_RK_Test, AFailureLaterEndsTheTableWithThePointItStartedFrom) {
    for (int order : {2, 3}) {
        // f fails past x = 1: the step from 0.9 evaluates f at 1.2.
        Pose("sqrt(1-x)", 0, 0, 2, 1e-3, 0.3, 5, 8, order);
        const Trace trace = RK_Trace();
        ASSERT_TRUE(trace.failed);
        // The completed steps end at 0.3, 0.6 and 0.9. The table therefore has four points, the
        // last without stages.
        ASSERT_EQ(trace.steps.size(), 3u);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_RK(table); }), "Invalid floating operation");
        Expect_Table(table, order == 3 ? 6 : 5, RK_Rows(trace));
    }
}

}  // namespace
