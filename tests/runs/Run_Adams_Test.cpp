/*
 * Checks Run_Adams against rows built by calling the start routines and the table's step routine
 * directly. Adams_Expected reserves the start rows, fills them as each start succeeds, then
 * marches until the step routine reports the end or throws. The tests compare whole tables for
 * both orders, and look separately at the spacing of the start points, an interval shorter than
 * the start, and what a failing f leaves behind. Expected rows are worked out before the run,
 * since both read the step size from Problem_Settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runs_Test_Support.h"
#include "formula/Func_Value.h"
#include "methods/Mathematics.h"

namespace {

class Run_Adams_Test : public Runs_Test {};

const char* Title(int order) { return order == 3 ? "Метод Адамса 3 порядка" : "Метод Адамса 2 порядка"; }

// The rows the run should write, worked out with the start routines and the
// table's step routine:
// the order-3 start rows have no y', and the rows of a failed start stay
// counted but empty.
struct Expected {
    Rows rows{{"i", "x", "y", "y'"}};
    Extended y;
    double h = 0;
    bool failed = false;
};

Expected Adams_Expected() {
    const TProblem_Settings& s = Problem_Settings;
    Expected e;
    e.h = s.Step;
    Extended x = s.X0, y = s.Y0;
    const bool order_3 = s.Order == 3;
    // Captures x and y by reference, so each call records wherever the start or the march has got
    // to.
    auto point = [&](int index) {
        return std::vector<std::string>{std::to_string(index), Data_Text(x), Data_Text(y)};
    };
    e.rows.push_back(point(0));
    // Placeholders for the start rows, one for order 2 and two for order 3. They are filled only
    // after a start returns, so an exception leaves the remaining ones empty but still counted.
    e.rows.push_back({});
    if (order_3) e.rows.push_back({});
    try {
        e.rows[1].push_back(Data_Text(Func_Value(s.Func, s.X0, s.Y0)));
        Extended fxy;
        if (order_3) {
            Adams3_Start(s.Func, x, y, s.Step);
            e.rows[2] = point(1);
            Adams3_Start(s.Func, x, y, s.Step);
            e.rows[3] = point(2);
        } else {
            Adams2_Start(s.Func, x, y, s.Step, fxy);
            e.rows[2] = point(1);
            e.rows[2].push_back(Data_Text(fxy));
        }
        const Method_Step step = Table_Step(Table_Kind::Adams);
        // One state serves the whole march, so the history copied in after the start carries over
        // from step to step.
        Step_State state;
        state.History = Adams_History;  // the start's: a run keeps it in its state
        bool go_on = true;
        while (go_on && e.rows.size() < 1000) {
            state.x = x;
            state.y = y;
            go_on = step(s.Func, state, e.h, s.Xn, s.Precision);
            x = state.x;
            y = state.y;
            // The size before the push counts the header, so size - 1 is the next index: after an
            // order-2 start there are 3 rows and the new one is numbered 2. A step that throws
            // never gets here, so no partial row is added.
            e.rows.push_back(point(static_cast<int>(e.rows.size()) - 1));
            e.rows.back().push_back(Data_Text(state.fxy));
        }
    } catch (const Error&) {
        e.failed = true;
    }
    e.y = y;
    return e;
}

struct Adams_Case {
    int order;
    bool const_step;
    bool yn_set;
};

TEST_F(Run_Adams_Test, WritesTheStartRowsThenOneRowPerStep) {
    const Adams_Case cases[] = {
        {2, true, true}, {2, true, false}, {2, false, true},
        {3, true, true}, {3, true, false}, {3, false, false},
    };
    for (const Adams_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << (c.const_step ? " const" : " auto")
                                        << ", Yn " << c.yn_set);
        Pose("2*x - y", 0, 1, 1, 1e-4, 0.1, c.yn_set ? 0.75 : No_Exact_Value, 7, c.order, c.const_step);
        Expected e = Adams_Expected();
        ASSERT_FALSE(e.failed);
        Result_Table table;
        Run_Adams(table);
        // The closing row depends on Yn: the error when it is set, otherwise the step size the
        // march ended with.
        if (c.yn_set)
            e.rows.push_back({"", "Yn - Y = ", N1(Extended(0.75) - e.y)});
        else
            e.rows.push_back({"", "R = ", N1(e.h)});
        EXPECT_EQ(table.Title, Title(c.order));
        Expect_Table(table, 4, e.rows);
        EXPECT_EQ(Problem_Settings.Step, e.h);
        EXPECT_EQ(table.Kind(), Table_Kind::Adams);
    }
}

TEST_F(Run_Adams_Test, TheOrderThreeStartRowsAreTwoAndFourStepsOut) {
    const double h = 0.1;
    Pose("x", 0.5, 0, 1.5, 1e-4, h, No_Exact_Value, 8, 3);
    Result_Table table;
    Run_Adams(table);
    // In units of h from x = 0.5: the two starts move 2h each, then marching moves h, giving 0.5,
    // 0.7, 0.9, 1.0, 1.1 and 1.2.
    const double offsets[] = {0, 2, 4, 5, 6, 7};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table.Cell(0, row), std::to_string(row - 1));
        ASSERT_TRUE(table.Number(1, row).has_value());
        EXPECT_NEAR(static_cast<double>(*table.Number(1, row)), 0.5 + offsets[row - 1] * h, 1e-15);
    }
    EXPECT_NE(table.Cell(3, 1), "");
    EXPECT_EQ(table.Cell(3, 2), "");
    EXPECT_EQ(table.Cell(3, 3), "");
    EXPECT_NE(table.Cell(3, 4), "");

    // The same table is used again, so rows 2 and 3, which had no y' under order 3, must now show
    // one.
    Pose("x", 0.5, 0, 1.5, 1e-4, h, No_Exact_Value, 8, 2);
    Run_Adams(table);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_NEAR(static_cast<double>(*table.Number(1, row)), 0.5 + (row - 1) * h, 1e-15);
        EXPECT_NE(table.Cell(3, row), "");
    }
}

TEST_F(Run_Adams_Test, AStartBeyondXnIsShownWithOneMarchingRow) {
    // With h = 0.1 the start rows stand at 0, 0.2 and 0.4, already past Xn = 0.25. The end is
    // tested only after a step, so one is still made.
    Pose("1", 0, 0, 0.25, 1e-4, 0.1, 1, 8, 3);
    Expected e = Adams_Expected();
    Result_Table table;
    Run_Adams(table);
    e.rows.push_back({"", "Yn - Y = ", N1(Extended(1) - e.y)});
    ASSERT_EQ(e.rows.size(), 6u);  // header, three start rows, one step, error row
    Expect_Table(table, 4, e.rows);
}

// ln(0) fails before any start routine is called, so only the starting point has text. The title
// is already that of the posed order.
TEST_F(Run_Adams_Test, AFailureAtTheFirstEvaluationLeavesTheStartRowsEmpty) {
    for (int order : {2, 3}) {
        Pose("ln(x)", 0, 1, 1, 1e-3, 0.1, 5, 8, order);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_Adams(table); }), "Invalid floating operation");
        Rows rows{{"i", "x", "y", "y'"}, {"0", "0", "1"}, {}};
        if (order == 3) rows.push_back({});
        EXPECT_EQ(table.Title, Title(order));
        Expect_Table(table, 4, rows);
    }
}

TEST_F(Run_Adams_Test, AFailureLaterKeepsEveryRowWrittenBeforeIt) {
    // f fails past x = 1. Order 2 fails in the step to 1.2; order 3 in its
    // second start, whose row stays counted and empty.
    for (int order : {2, 3}) {
        Pose("sqrt(1-x)", 0, 0, 2, 1e-3, 0.3, 5, 8, order);
        const Expected e = Adams_Expected();
        ASSERT_TRUE(e.failed);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_Adams(table); }), "Invalid floating operation");
        Expect_Table(table, 4, e.rows);
        if (order == 2) {
            // The header plus the points at 0, 0.3, 0.6 and 0.9.
            EXPECT_EQ(table.Row_Count(), 5);
        } else {
            EXPECT_EQ(table.Cell(0, 3), "");
        }
    }
}

}  // namespace
