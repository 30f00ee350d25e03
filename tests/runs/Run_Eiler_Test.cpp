/*
 * Checks Run_Eiler against points that Eiler_Expected makes with Eiler_Step, evaluating f at each
 * point for the last column. The tests pose the problem in the shared Problem_Settings and build
 * the expected rows before the run, which leaves its own final step there. They cover finished
 * runs and failures at the start or later.
 */
#include <gtest/gtest.h>

#include "Runs_Test_Support.h"
#include "formula/Func_Value.h"
#include "methods/Mathematics.h"

namespace {

class Run_Eiler_Test : public Runs_Test {};

struct Expected {
    Rows rows{{"i", "x", "y", "f(x,y)"}};
    Extended y;
    double h = 0;
    bool failed = false;
};

// Points from Eiler_Step with Order corrector passes; a point whose f fails is
// left out, the starting point keeps its x and y.
Expected Eiler_Expected() {
    const TProblem_Settings& s = Problem_Settings;
    Expected e;
    e.h = s.Step;
    Extended x = s.X0, y = s.Y0;
    auto add_point = [&] {
        // The row is added before f is evaluated, so a failing f leaves it with three cells, which
        // the handler below looks for.
        e.rows.push_back({std::to_string(e.rows.size() - 1), Data_Text(x), Data_Text(y)});
        e.rows.back().push_back(Data_Text(Func_Value(s.Func, To_Double(x), To_Double(y))));
    };
    try {
        add_point();
        bool go_on = true;
        while (go_on && e.rows.size() < 1000) {
            go_on = Eiler_Step(s.Func, x, y, e.h, s.Xn, s.Precision, s.Order);
            add_point();
        }
    } catch (const Error&) {
        e.failed = true;
        // Two rows are the header and the start, which stays even without f. If Eiler_Step itself
        // threw, the last row has four cells and is kept.
        if (e.rows.size() > 2 && e.rows.back().size() == 3) e.rows.pop_back();
    }
    e.y = y;
    return e;
}

TEST_F(Run_Eiler_Test, BothOrdersShareTitleAndColumnsButNotTheirValues) {
    std::string last_y[2];
    for (int order : {2, 3})
        for (bool yn_set : {true, false}) {
            SCOPED_TRACE(testing::Message() << "order " << order << ", Yn " << yn_set);
            Pose("2*x - 3*y", 0, 1, 0.35, 1e-4, 0.1, yn_set ? 0.5 : No_Exact_Value, 12, order);
            Expected e = Eiler_Expected();
            ASSERT_FALSE(e.failed);
            Result_Table table;
            Run_Eiler(table);
            // Without an exact value no closing row follows, so the table has 6 rows instead of 7.
            if (yn_set) e.rows.push_back({"", "Yn - Y = ", N1(Extended(0.5) - e.y)});
            EXPECT_EQ(table.Title, "Усовершенствованный метод Эйлера");
            Expect_Table(table, 4, e.rows);
            EXPECT_EQ(Problem_Settings.Step, e.h);
            EXPECT_EQ(table.Kind(), Table_Kind::Eiler);
            ASSERT_EQ(table.Row_Count(), yn_set ? 7 : 6);  // points 0, .1, .2, .3, .35
            last_y[order - 2] = table.Cell(2, 5);
        }
    // Equal values would mean that the order never reached the corrector.
    EXPECT_NE(last_y[0], last_y[1]);
}

TEST_F(Run_Eiler_Test, AFailureAtTheStartLeavesRowOneWithoutF) {
    Pose("ln(x)", 0, 1, 1, 1e-3, 0.1, 5, 8, 2);
    Result_Table table;
    EXPECT_EQ(Error_Of([&] { Run_Eiler(table); }), "Invalid floating operation");
    Expect_Table(table, 4, {{"i", "x", "y", "f(x,y)"}, {"0", "0", "1"}});
}

TEST_F(Run_Eiler_Test, AFailureLaterEndsWithTheLastCompletePoint) {
    for (int order : {2, 3}) {
        Pose("sqrt(1-x)", 0, 0, 2, 1e-3, 0.3, 5, 8, order);
        const Expected e = Eiler_Expected();
        ASSERT_TRUE(e.failed);
        // The next point, 1.2, would need the root of -0.2.
        ASSERT_EQ(e.rows.size(), 5u);  // the points 0 to 0.9
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_Eiler(table); }), "Invalid floating operation");
        Expect_Table(table, 4, e.rows);
    }
}

}  // namespace
