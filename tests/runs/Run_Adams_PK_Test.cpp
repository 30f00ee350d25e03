/*
 * Checks Run_Adams_PK against rows worked out by calling the start routines and the table's step
 * routine directly. A test poses a problem in the shared Problem_Settings and, where it needs
 * them, builds the expected rows before the run, which may change the step size held there.
 * Further cases cover the fixed start offsets of order 3 and what stays in the table when f cannot
 * be evaluated.
 */
#include <gtest/gtest.h>

#include "Runs_Test_Support.h"
#include "formula/Func_Value.h"
#include "methods/Mathematics.h"

namespace {

class Run_Adams_PK_Test : public Runs_Test {};

const char* Title(int order) {
    return order == 3 ? "Метод прогноза и коррекции на основе формул Адамса 3 порядка"
                      : "Метод прогноза и коррекции на основе формул Адамса 2 порядка";
}

// The rows the run should write, from the start routines and the table's step
// routine. A point
// whose f fails is left out; row 1 keeps its x and y without f.
struct Expected {
    Rows rows{{"i", "x", "y", "f(x,y)"}};
    Extended y;
    double h = 0;
    bool failed = false;
};

Expected PK_Expected() {
    const TProblem_Settings& s = Problem_Settings;
    Expected e;
    e.h = s.Step;
    Extended x = s.X0, y = s.Y0;
    auto add_point = [&](Extended px, Extended py) {
        // The header is already in rows, so size() - 1 numbers the first point 0. These three
        // cells are stored before f is evaluated; if Func_Value throws, the row stays three cells
        // long, which the catch block looks for.
        std::vector<std::string> row{std::to_string(e.rows.size() - 1), Data_Text(px), Data_Text(py)};
        e.rows.push_back(row);
        e.rows.back().push_back(Data_Text(Func_Value(s.Func, To_Double(px), To_Double(py))));
    };
    try {
        add_point(x, y);
        if (s.Order == 3) {
            Extended x1, y1;
            // One call gives two points, (x1, y1) and then (x, y), and its step is 0.01 whatever
            // s.Step holds.
            PK3_Start(s.Func, x1, y1, x, y, 0.01);
            add_point(x1, y1);
            add_point(x, y);
        } else {
            PK2_Start(s.Func, x, y, s.Step);
            add_point(x, y);
        }
        const Method_Step step = Table_Step(Table_Kind::Adams_PK);
        Step_State state;
        state.History = Adams_History;  // the start's: a run keeps it in its state
        bool go_on = true;
        while (go_on && e.rows.size() < 1000) {
            state.x = x;
            state.y = y;
            go_on = step(s.Func, state, e.h, s.Xn, s.Precision);
            x = state.x;
            y = state.y;
            add_point(x, y);
        }
    } catch (const Error&) {
        e.failed = true;
        // Three cells mean f failed at that point, so the row goes. A step that throws leaves a
        // full row of four at the back, and nothing is removed. The size test spares the starting
        // point, whose row is kept without f.
        if (e.rows.size() > 2 && e.rows.back().size() == 3) e.rows.pop_back();
    }
    e.y = y;
    return e;
}

struct PK_Case {
    int order;
    bool const_step;
    bool yn_set;
};

TEST_F(Run_Adams_PK_Test, WritesEveryPointWithItsF) {
    const PK_Case cases[] = {
        {2, true, true}, {2, false, true}, {2, true, false},
        {3, true, true}, {3, false, true}, {3, true, false},
    };
    for (const PK_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << (c.const_step ? " const" : " auto")
                                        << ", Yn " << c.yn_set);
        Pose("2*x - y", 0, 1, 0.5, 1e-5, 0.1, c.yn_set ? 0.75 : No_Exact_Value, 8, c.order, c.const_step);
        // Must come before the run: it reads Problem_Settings.Step, which afterwards holds the
        // final step size.
        Expected e = PK_Expected();
        ASSERT_FALSE(e.failed);
        Result_Table table;
        Run_Adams_PK(table);
        if (c.yn_set) e.rows.push_back({"", "Yn - Y = ", N1(Extended(0.75) - e.y)});
        EXPECT_EQ(table.Title, Title(c.order));
        Expect_Table(table, 4, e.rows);
        EXPECT_EQ(Problem_Settings.Step, e.h);
        EXPECT_EQ(table.Kind(), Table_Kind::Adams_PK);
    }
}

TEST_F(Run_Adams_PK_Test, TheOrderThreeStartTakesStepsOfOneHundredth) {
    for (double step : {0.1, 0.25}) {
        Pose("x", 0, 0, 1, 1e-4, step, No_Exact_Value, 8, 3);
        Result_Table table;
        Run_Adams_PK(table);
        // For step 0.25 the rows stand at 0, 0.01, 0.02, 0.27 and 0.52: only marching uses the
        // posed step.
        const double x[] = {0, 0.01, 0.02, 0.02 + step, 0.02 + 2 * step};
        for (int row = 1; row <= 5; ++row) {
            EXPECT_EQ(table.Cell(0, row), std::to_string(row - 1));
            EXPECT_NEAR(static_cast<double>(*table.Number(1, row)), x[row - 1], 1e-15) << row;
        }
    }
}

TEST_F(Run_Adams_PK_Test, AFailureAtTheStartLeavesRowOneWithoutF) {
    for (int order : {2, 3}) {
        Pose("ln(x)", 0, 1, 1, 1e-3, 0.1, 5, 8, order);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_Adams_PK(table); }), "Invalid floating operation");
        EXPECT_EQ(table.Title, Title(2)) << "the title changes only after f at the start";
        Expect_Table(table, 4, {{"i", "x", "y", "f(x,y)"}, {"0", "0", "1"}});
    }
}

// With step 0.3, order 2 reaches 0.9 and order 3 reaches 0.92; the next point lies past 1, where
// the root has no real value.
TEST_F(Run_Adams_PK_Test, AFailureLaterEndsWithTheLastCompletePoint) {
    for (int order : {2, 3}) {
        Pose("sqrt(1-x)", 0, 0, 2, 1e-3, 0.3, 5, 8, order);
        const Expected e = PK_Expected();
        ASSERT_TRUE(e.failed);
        Result_Table table;
        EXPECT_EQ(Error_Of([&] { Run_Adams_PK(table); }), "Invalid floating operation");
        Expect_Table(table, 4, e.rows);
        EXPECT_EQ(table.Cell(1, table.Row_Count() - 1), Data_Text(*table.Number(1, table.Row_Count() - 1)));
        EXPECT_LT(*table.Number(1, table.Row_Count() - 1), 1.0L);
    }
}

}  // namespace
