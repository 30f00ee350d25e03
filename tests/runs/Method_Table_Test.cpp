// The table of methods against the routines and texts it stands for: each
// cell does what the named routine does, and the labels, titles and the
// comparison's rows are the program's own texts.

#include "runs/Method_Table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "methods/Mathematics.h"
#include "platform/Errors.h"
#include "problem/Default_Step.h"

namespace {

// Checks the method table by running each of its step and start pointers beside a direct call of
// the routine it should hold, from one identical state, and comparing what both leave behind bit
// for bit. After prepares that state and picks the history the call updated, which is the global
// Adams_History for a direct call and the run's own state for a table cell. The remaining tests
// compare labels, the rows and runs of the comparison, and the step sizes derived from the
// precision with values written out here or computed independently.
const std::string F = "x*y - 2*y + 1";
// Far beyond the starting x of 0.4, so a step of 0.1 stays well inside the interval.
constexpr double Xn = 5;

// Everything a step leaves behind, compared bit for bit.
struct Step_Result {
    // Its own History member is left out of the comparison, because a routine called by name does
    // not keep its history there; the history field below holds the copy that counts.
    Step_State state;
    TAdams_History history;
    // The step after the call, which an automatic routine may have changed.
    double h = 0;
    bool go_on = false;
};

// An 80-bit extended value fills ten bytes; the object may be padded beyond them, and padding can
// differ between equal values. Comparing bytes also tells 0 from -0, which == would not.
bool Same(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Covers x, y, the stage values, fxy, the three history points, the step and the go-on answer, so
// a routine that differs in a side effect alone is still noticed.
bool Same(const Step_Result& a, const Step_Result& b) {
    const Step_State& s = a.state;
    const Step_State& t = b.state;
    const TAdams_History& p = a.history;
    const TAdams_History& q = b.history;
    return Same(s.x, t.x) && Same(s.y, t.y) && Same(s.k1, t.k1) && Same(s.k2, t.k2) &&
           Same(s.k3, t.k3) && Same(s.fxy, t.fxy) && Same(p.xA, q.xA) && Same(p.yA, q.yA) &&
           Same(p.xB, q.xB) && Same(p.yB, q.yB) && Same(p.xC, q.xC) && Same(p.yC, q.yC) &&
           a.h == b.h && a.go_on == b.go_on;
}

// The routine by name keeps its history in Adams_History, the table's cell
// in the run's state.
enum class Kept_In : bool { Adams_History, State };

// One step from a fixed point with a history of three distinct points.
Step_Result After(Kept_In kept, const std::function<bool(Step_State&, double&)>& step) {
    // Three points 0.1 apart, matching the step. The last, (0.4, 1.18), is also the current x and
    // y, so the history ends where the step begins.
    const TAdams_History start = {0.2L, 1.1L, 0.3L, 1.15L, 0.4L, 1.18L};
    // Adams_History is global and keeps what the previous call wrote, so both places are reset
    // before each step; otherwise the result would depend on the order of the cases.
    Adams_History = start;
    Step_Result r;
    r.state.History = start;
    r.state.x = 0.4L;
    r.state.y = 1.18L;
    r.h = 0.1;
    r.go_on = step(r.state, r.h);
    r.history = kept == Kept_In::State ? r.state.History : Adams_History;
    return r;
}

// Pairs one table cell with a direct call of the routine expected in it. Every routine receives
// eps so that the signatures agree, though the constant Runge-Kutta ones ignore it.
struct Cell_Case {
    Table_Kind kind;
    int order;
    Step_Mode mode;
    const char* name;
    double eps;  // one at which the two modes of the order part
    std::function<bool(Step_State&, double&, double)> routine;
};

TEST(Method_Table, EachStepCellIsTheRoutineOfItsName) {
    using enum Step_Mode;
    const Cell_Case cases[] = {
        {Table_Kind::RK, 2, Constant, "RK2_Step", 1,
         [](Step_State& s, double& h, double) { return RK2_Step(F, s.k1, s.k2, s.x, s.y, h, Xn); }},
        {Table_Kind::RK, 2, Automatic, "RK2_Auto_Step", 1,
         [](Step_State& s, double& h, double eps) {
             return RK2_Auto_Step(F, s.k1, s.k2, s.x, s.y, h, Xn, eps);
         }},
        {Table_Kind::RK, 3, Constant, "RK3_Step", 1,
         [](Step_State& s, double& h, double) {
             return RK3_Step(F, s.k1, s.k2, s.k3, s.x, s.y, h, Xn);
         }},
        {Table_Kind::RK, 3, Automatic, "RK3_Auto_Step", 1,
         [](Step_State& s, double& h, double eps) {
             return RK3_Auto_Step(F, s.k1, s.k2, s.k3, s.x, s.y, h, Xn, eps);
         }},
        {Table_Kind::Adams, 2, Constant, "Adams2_Step", 1,
         [](Step_State& s, double& h, double eps) {
             return Adams2_Step(F, s.x, s.y, h, s.fxy, Xn, eps);
         }},
        {Table_Kind::Adams, 2, Automatic, "Adams2_Auto_Step", 1,
         [](Step_State& s, double& h, double eps) {
             return Adams2_Auto_Step(F, s.x, s.y, h, s.fxy, Xn, eps);
         }},
        {Table_Kind::Adams, 3, Constant, "Adams3_Step", 1,
         [](Step_State& s, double& h, double eps) {
             return Adams3_Step(F, s.x, s.y, h, s.fxy, Xn, eps);
         }},
        {Table_Kind::Adams, 3, Automatic, "Adams3_Auto_Step", 1,
         [](Step_State& s, double& h, double eps) {
             return Adams3_Auto_Step(F, s.x, s.y, h, s.fxy, Xn, eps);
         }},
        {Table_Kind::Adams_PK, 2, Constant, "PK2_Step", 1e-9,
         [](Step_State& s, double& h, double eps) { return PK2_Step(F, s.x, s.y, h, Xn, eps); }},
        {Table_Kind::Adams_PK, 2, Automatic, "PK2_Auto_Step", 1e-9,
         [](Step_State& s, double& h, double eps) {
             return PK2_Auto_Step(F, s.x, s.y, h, Xn, eps);
         }},
        {Table_Kind::Adams_PK, 3, Constant, "PK3_Step", 1e-9,
         [](Step_State& s, double& h, double eps) { return PK3_Step(F, s.x, s.y, h, Xn, eps); }},
        {Table_Kind::Adams_PK, 3, Automatic, "PK3_Auto_Step", 1e-9,
         [](Step_State& s, double& h, double eps) {
             return PK3_Auto_Step(F, s.x, s.y, h, Xn, eps);
         }},
        {Table_Kind::Eiler, 2, Constant, "Eiler_Step", 1e-3,
         [](Step_State& s, double& h, double eps) {
             // Both orders of this method use one routine and one name, and only the last argument
             // tells them apart. A cell passing the wrong order would pass the name check and has
             // to be caught by the comparison of results.
             return Eiler_Step(F, s.x, s.y, h, Xn, eps, 2);
         }},
        {Table_Kind::Eiler, 3, Constant, "Eiler_Step", 1e-3,
         [](Step_State& s, double& h, double eps) {
             return Eiler_Step(F, s.x, s.y, h, Xn, eps, 3);
         }},
    };
    // Counts the cases run, to be matched below with the cells that hold a routine.
    int cells = 0;
    for (const Cell_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", order " << c.order);
        const Method& m = Method_Of(c.kind);
        // The mode's integer value is the index into Steps, so the order of the enumerators and
        // the order of the cells must stay in step.
        const Step_Entry& entry = m.Order(c.order).Steps[static_cast<int>(c.mode)];
        EXPECT_STREQ(entry.Name, c.name);
        // Stops here on an empty cell, since the pointer is called below.
        ASSERT_NE(entry.Step, nullptr);
        EXPECT_EQ(m.Step(c.order, c.mode), entry.Step);
        const Step_Result want =
            After(Kept_In::Adams_History,
                  [&](Step_State& s, double& h) { return c.routine(s, h, c.eps); });
        const Step_Result got =
            After(Kept_In::State,
                  [&](Step_State& s, double& h) { return entry.Step(F, s, h, Xn, c.eps); });
        EXPECT_TRUE(Same(got, want));
        // The other mode of the order, where there is one, does something else here.
        const Step_Mode other = c.mode == Constant ? Automatic : Constant;
        // If both modes gave the same result from this state, swapped cells would go unnoticed, so
        // the case must show that they differ. The improved Euler method has no automatic routine,
        // and its null pointer skips the check.
        if (const Method_Step other_step = m.Step(c.order, other)) {
            const Step_Result other_result =
                After(Kept_In::State,
                      [&](Step_State& s, double& h) { return other_step(F, s, h, Xn, c.eps); });
            EXPECT_FALSE(Same(other_result, want)) << "the modes cannot be told apart here";
        }
        ++cells;
    }
    // Every cell of the table is one of the cases.
    int table_cells = 0;
    // Each comparison adds 1 for a filled cell and 0 for an empty one.
    for (const Method& m : Methods)
        for (const Method_Order& o : m.Orders)
            for (const Step_Entry& e : o.Steps) table_cells += e.Step != nullptr;
    // The cases name distinct cells, each already found filled, so equal counts mean that no
    // filled cell was left out. A routine added to the table without a case fails here.
    EXPECT_EQ(table_cells, cells);
    EXPECT_FALSE(Method_Of(Table_Kind::Eiler).Offers(Automatic));
    // Orders other than 3 are run as order 2.
    EXPECT_EQ(Method_Of(Table_Kind::RK).Step(0, Constant),
              Method_Of(Table_Kind::RK).Step(2, Constant));
    // An order above the range falls back to 2 just as one below it does, not to the nearest
    // order, 3.
    EXPECT_EQ(Method_Of(Table_Kind::RK).Step(4, Constant),
              Method_Of(Table_Kind::RK).Step(2, Constant));
}

TEST(Method_Table, EachStartIsTheRoutineOfItsMethod) {
    // Differs from the 0.1 that After offers; the lambdas below ignore that one and pass this h
    // instead.
    const double h = 0.05;
    struct Start_Case {
        Table_Kind kind;
        int order;
        int calls;
        double fixed_step;  // of the window's start whatever h; 0 when it steps by h
        std::function<void(Step_State&)> routine;
    };
    const Start_Case cases[] = {
        {Table_Kind::Adams, 2, 1, 0, [&](Step_State& s) { Adams2_Start(F, s.x, s.y, h, s.fxy); }},
        {Table_Kind::Adams, 3, 2, 0, [&](Step_State& s) { Adams3_Start(F, s.x, s.y, h); }},
        {Table_Kind::Adams_PK, 2, 1, 0, [&](Step_State& s) { PK2_Start(F, s.x, s.y, h); }},
        {Table_Kind::Adams_PK, 3, 1, 0.01,
         [&](Step_State& s) {
             // These two only satisfy the routine's parameter list; nothing compares them
             // afterwards.
             Extended x1, y1;
             PK3_Start(F, x1, y1, s.x, s.y, h);
         }},
    };
    for (const Start_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Method_Of(c.kind).Name << ", order " << c.order);
        const Method_Order& o = Method_Of(c.kind).Order(c.order);
        ASSERT_NE(o.Start, nullptr);
        // Only the stored count is checked. The start itself is called once on each side, even for
        // the order whose count is 2.
        EXPECT_EQ(o.Start_Calls, c.calls);
        EXPECT_EQ(o.Fixed_Start_Step, c.fixed_step);
        // A start has no go-on answer, so both sides return true and that field compares equal.
        const Step_Result want = After(Kept_In::Adams_History, [&](Step_State& s, double&) {
            c.routine(s);
            return true;
        });
        const Step_Result got = After(Kept_In::State, [&](Step_State& s, double&) {
            o.Start(F, s, h);
            return true;
        });
        EXPECT_TRUE(Same(got, want));
    }
    // These methods need no start: the pointer is null and both numbers are 0, so code that calls
    // a start must test for it first.
    for (const Table_Kind kind : {Table_Kind::RK, Table_Kind::Eiler})
        for (const int order : {2, 3}) {
            EXPECT_EQ(Method_Of(kind).Order(order).Start, nullptr);
            EXPECT_EQ(Method_Of(kind).Order(order).Start_Calls, 0);
            EXPECT_EQ(Method_Of(kind).Order(order).Fixed_Start_Step, 0);
        }
}

TEST(Method_Table, NamesTitlesAndLabels) {
    struct Labels {
        Table_Kind kind;
        const char* menu;
        const char* caption;
        const char* comparison;
        // The titles carry the order's number, except for the improved Euler method, where both
        // orders share one title.
        const char* title_2;
        const char* title_3;
    };
    const Labels expected[] = {
        {Table_Kind::RK, "метод Рунге-Кутта", "Метод Рунге-Кутта", "метод Рунге-Кутта",
         "Метод Рунге-Кутта 2 порядка", "Метод Рунге-Кутта 3 порядка"},
        {Table_Kind::Adams, "метод Адамса", "Метод Адамса", "метод Адамса",
         "Метод Адамса 2 порядка", "Метод Адамса 3 порядка"},
        {Table_Kind::Adams_PK, "метод прогноза и коррекции на основе формул Адамса",
         "Метод прогноза и коррекции на основе формул Адамса", "метод прогноза и коррекции",
         "Метод прогноза и коррекции на основе формул Адамса 2 порядка",
         "Метод прогноза и коррекции на основе формул Адамса 3 порядка"},
        {Table_Kind::Eiler, "усовершенствованный метод Эйлера", "Усовершенствованный метод Эйлера",
         "усовершенствованный метод Эйлера", "Усовершенствованный метод Эйлера",
         "Усовершенствованный метод Эйлера"},
    };
    // Ties the list above to the table's size, so a fifth method cannot be added without its texts
    // being checked.
    ASSERT_EQ(Method_Count, 4);
    for (const Labels& l : expected) {
        const Method& m = Method_Of(l.kind);
        EXPECT_EQ(m.Kind, l.kind);
        EXPECT_STREQ(m.Menu_Label, l.menu);
        EXPECT_STREQ(m.Dialog_Caption, l.caption);
        EXPECT_STREQ(m.Comparison_Label, l.comparison);
        EXPECT_STREQ(m.Order(2).Title, l.title_2);
        EXPECT_STREQ(m.Order(3).Title, l.title_3);
    }
}

TEST(Method_Table, TheComparisonGivesEachModeOfEachMethodARow) {
    // Three methods with two modes and one with the constant mode alone make 3 * 2 + 1 = 7 rows.
    ASSERT_EQ(Comparison_Grid_Rows, 7);
    ASSERT_EQ(Comparison_Run_Count, 14);
    struct Row {
        const char* method;
        const char* mode;
        bool first;
    };
    // Odd rows constant, even rows automatic; the method's label above its first row.
    const Row rows[] = {
        {"метод Рунге-Кутта", "с постоянным шагом", true},
        {"метод Рунге-Кутта", "с автоматическим шагом", false},
        {"метод Адамса", "с постоянным шагом", true},
        {"метод Адамса", "с автоматическим шагом", false},
        {"метод прогноза и коррекции", "с постоянным шагом", true},
        {"метод прогноза и коррекции", "с автоматическим шагом", false},
        {"усовершенствованный метод Эйлера", "с постоянным шагом", true},
    };
    for (int grid_row = 1; grid_row <= 7; ++grid_row) {
        SCOPED_TRACE(testing::Message() << "row " << grid_row);
        const Comparison_Row r = Comparison_Row_At(grid_row);
        // Grid rows count from 1 and the array from 0, so grid row 7 is rows[6].
        const Row& want = rows[grid_row - 1];
        ASSERT_NE(r.Of, nullptr);
        EXPECT_STREQ(r.Of->Comparison_Label, want.method);
        EXPECT_STREQ(Comparison_Mode_Label(r.Mode), want.mode);
        EXPECT_EQ(r.First_Of_Method, want.first);
    }
    // Rows 0 and 8 lie just outside 1 to 7 and give a null method, which a caller must test before
    // using the row.
    EXPECT_EQ(Comparison_Row_At(0).Of, nullptr);
    EXPECT_EQ(Comparison_Row_At(8).Of, nullptr);
    // Each run stands in the row of its method and mode.
    for (const Comparison_Run& run : Comparison_Runs) {
        // Goes back from the run to its row, so the list of runs and the row lookup cannot drift
        // apart.
        const Comparison_Row r = Comparison_Row_At(run.Grid_Row);
        EXPECT_EQ(r.Of, run.Of);
        EXPECT_EQ(r.Mode, run.Mode);
    }
}

}  // namespace

// The comparison's roots of eps are the dialogs' steps for orders 2 and 3.
TEST(Step_Rule, TheRootsAreTheDialogsSteps) {
    // The current step of 7 is far from every root tested here, so a rule that returned it
    // unchanged would be noticed.
    for (double eps : {1e-6, 2e-5, 0.5, 1e-12}) {
        EXPECT_EQ(Rule_Step(Step_Rule::Sqrt_Eps, eps, 7), Default_Step(Table_Kind::RK, 2, eps));
        EXPECT_EQ(Rule_Step(Step_Rule::Cbrt_Eps, eps, 7), Default_Step(Table_Kind::RK, 3, eps));
        // The exponent is divided in long double and the result rounded to double once; exact
        // equality depends on keeping that order.
        EXPECT_EQ(Rule_Step(Step_Rule::Cbrt_Eps, eps, 7),
                  To_Double(Power(Extended(eps), Extended(1.0L / 3))));
    }
    // Unchanged hands back the 7, Hundredth ignores both eps and the 7, and Start_Step returns its
    // fourth argument.
    EXPECT_EQ(Rule_Step(Step_Rule::Unchanged, 1e-6, 7), 7);
    EXPECT_EQ(Rule_Step(Step_Rule::Hundredth, 1e-6, 7), 0.01);
    EXPECT_EQ(Rule_Step(Step_Rule::Start_Step, 1e-6, 7, 0.25), 0.25);
}

// A start that does not scale with h starts the comparison's constant run
// with the step it takes in the window; the other runs' start steps follow
// their rules.
TEST(Method_Table, TheComparisonsConstantRunStartsAsTheWindowDoes) {
    // Counts the runs that reach the checks, since the loop would also pass if it skipped all of
    // them.
    int fixed = 0;
    for (const Comparison_Run& run : Comparison_Runs) {
        const double start = run.Order_Row().Fixed_Start_Step;
        if (start == 0 || run.Mode != Step_Mode::Constant) continue;
        ++fixed;
        // The 7 passed in must be ignored in favour of the fixed start step. The march then goes
        // on with the dialog's step, which for order 3 and eps 1e-6 is the cube root, also about
        // 0.01, but obtained from eps.
        EXPECT_EQ(run.Initial_Step(1e-6, 7), start);
        EXPECT_EQ(run.Marching_Step(1e-6, start), Default_Step(run.Of->Kind, run.Order, 1e-6));
    }
    // The one run is the constant prediction and correction of order 3, whose start step is 0.01.
    EXPECT_EQ(fixed, 1);
    for (const Comparison_Run& run : Comparison_Runs) {
        if (run.Of->Kind == Table_Kind::Adams_PK && run.Order == 3 &&
            run.Mode == Step_Mode::Automatic) {
            // The automatic run of the same method and order does not take over the fixed 0.01.
            EXPECT_EQ(run.Initial_Step(1e-6, 7), 0.001);
        }
    }
}

// The step a method's dialog offers: eps to the power 1/order, and the
// improved Euler dialog's square root for either order.
TEST(Method_Table, TheDialogsStepIsTheRootOfThePrecisionForTheOrder) {
    for (double eps : {1e-6, 1e-3, 2e-5, 0.5, 1e-12}) {
        // The roots are taken in extended precision and rounded to double at the end, so the
        // equality checks below hold to the last bit.
        const double sqrt_eps = To_Double(Sqrt(Extended(eps)));
        const double cbrt_eps = To_Double(Power(Extended(eps), Extended(1.0L) / 3));
        for (Table_Kind m : {Table_Kind::RK, Table_Kind::Adams, Table_Kind::Adams_PK}) {
            EXPECT_EQ(Default_Step(m, 2, eps), sqrt_eps) << eps;
            EXPECT_EQ(Default_Step(m, 3, eps), cbrt_eps) << eps;
        }
        EXPECT_EQ(Default_Step(Table_Kind::Eiler, 2, eps), sqrt_eps) << eps;
        // The power function, not the square root routine.
        EXPECT_EQ(Default_Step(Table_Kind::Eiler, 3, eps),
                  To_Double(Exp(Extended(0.5L) * Ln(Extended(eps)))))
            << eps;
        // The two ways to the root may differ in the last bits, so only closeness is required. For
        // eps 1e-6, ln is about -13.8155, half of it -6.9078, and exp of that 0.001.
        EXPECT_NEAR(Default_Step(Table_Kind::Eiler, 3, eps), sqrt_eps, 1e-15 * sqrt_eps);
    }
    // Plain numbers, independent of the root functions used above: 0.001 squared and 0.01 cubed
    // are both 1e-6.
    EXPECT_NEAR(Default_Step(Table_Kind::RK, 2, 1e-6), 0.001, 1e-18);
    EXPECT_NEAR(Default_Step(Table_Kind::RK, 3, 1e-6), 0.01, 1e-17);
    // A precision of 0 must give a step of 0 for improved Euler at order 3 too, although its
    // formula goes through a logarithm and ln 0 has no value.
    for (Table_Kind m : {Table_Kind::RK, Table_Kind::Eiler})
        for (int order : {2, 3}) EXPECT_EQ(Default_Step(m, order, 0.0), 0);
    // Half_Power and Square give almost the same number, so the kind of root is checked by name as
    // well.
    EXPECT_EQ(Eps_Root_Of(Table_Kind::Eiler, 3), Eps_Root::Half_Power);
    EXPECT_EQ(Eps_Root_Of(Table_Kind::Adams_PK, 3), Eps_Root::Cube);
    EXPECT_EQ(Eps_Root_Of(Table_Kind::Eiler, 2), Eps_Root::Square);
}

// The table tells a mode by its routine's name; the routine must be there with it.
TEST(Method_Table, AModeHasANameExactlyWhenItHasARoutine) {
    for (const Method& m : Methods)
        for (const Method_Order& o : m.Orders)
            for (const Step_Entry& e : o.Steps) {
                SCOPED_TRACE(m.Name);
                // Passes when both are null or both are set. A name alone would announce a mode
                // whose pointer cannot be called.
                EXPECT_EQ(e.Name == nullptr, e.Step == nullptr);
            }
}

// A start is called at least once where there is one, never where there is none.
TEST(Method_Table, AStartIsCalledExactlyWhenThereIsOne) {
    for (const Method& m : Methods)
        for (const Method_Order& o : m.Orders) {
            SCOPED_TRACE(m.Name);
            EXPECT_EQ(o.Start == nullptr, o.Start_Calls == 0);
            // Together with the line above, this makes the count at least 1 wherever a start
            // exists; that line alone would let a negative count through.
            EXPECT_GE(o.Start_Calls, 0);
        }
}
