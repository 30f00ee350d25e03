// The convergence-order study: its rows are the final rows of the methods' own
// runs, the orders it reads off agree with the methods' orders away from
// rounding, and it stops as it should at the row bound, at a failing run and
// when cancelled.

#include <cmath>
#include <utility>
#include <vector>

#include "Runs_Test_Support.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Problem_Book.h"
#include "runs/Convergence_Study.h"

namespace {

struct Method_Order {
    const char* name;
    Table_Kind method;
    int order;
    double expected;  // the order of the method
};

const Method_Order All_Methods[] = {
    {"RK 2", Table_Kind::RK, 2, 2},          {"RK 3", Table_Kind::RK, 3, 3},
    {"Adams 2", Table_Kind::Adams, 2, 2},    {"Adams 3", Table_Kind::Adams, 3, 3},
    {"PK 2", Table_Kind::Adams_PK, 2, 2},    {"PK 3", Table_Kind::Adams_PK, 3, 3},
    {"Euler 2", Table_Kind::Eiler, 2, 2},    {"Euler 3", Table_Kind::Eiler, 3, 2},
};

double Ulp(double v) { return std::nextafter(std::fabs(v), INFINITY) - std::fabs(v); }

class Convergence_Study_Test : public Runs_Test {
protected:
    // Y(x) is a setting of the session, which the study reads: none unless a test gives one.
    void SetUp() override {
        Runs_Test::SetUp();
        saved_exact_ = Exact_Solution;
        Exact_Solution.clear();
    }
    void TearDown() override {
        Exact_Solution = saved_exact_;
        Runs_Test::TearDown();
    }

    // A problem of the book with Yn its exact solution at Xn, as if typed.
    static void Pose_Book(const Book_Problem& p) {
        const Main_Fields f = Book_Fields(p, Decimal_Separator());
        const double xn = To_Double(StrToFloat(f.Xn));
        Pose(p.Func, To_Double(StrToFloat(f.X0)), To_Double(StrToFloat(f.Y0)), xn,
             To_Double(StrToFloat(f.Precision)), 0,
             To_Double(Exact_Value(p.Exact, xn)));
    }

    static Study_Result Study(Table_Kind method, int order, double h0, int halvings,
                              Progress_Sink* progress = nullptr) {
        return Run_Convergence_Study({method, order, h0, halvings}, progress);
    }

    // What a dialog leaves, so that the study can be seen to put it back.
    static void Mark_Dialog_Choices() {
        Problem_Settings.Step = -7;
        Problem_Settings.Order = 9;
        Problem_Settings.Const_Step = false;
    }
    static void Expect_Dialog_Choices_Back() {
        EXPECT_EQ(Problem_Settings.Step, -7);
        EXPECT_EQ(Problem_Settings.Order, 9);
        EXPECT_FALSE(Problem_Settings.Const_Step);
    }

private:
    std::string saved_exact_;
};

// The method's window run with constant step h: the y of its last point and
// the number of its data rows, read by the table's layout (a summary row
// follows when Yn is set, or always in the Runge-Kutta and Adams windows).
std::pair<long double, int> Own_Run(Table_Kind method, int order, double h) {
    TProblem_Settings& s = Problem_Settings;
    s.Step = h;
    s.Order = static_cast<std::uint8_t>(order);
    s.Const_Step = true;
    Result_Table table;
    switch (method) {
        case Table_Kind::RK: Run_RK(table); break;
        case Table_Kind::Adams: Run_Adams(table); break;
        case Table_Kind::Adams_PK: Run_Adams_PK(table); break;
        case Table_Kind::Eiler: Run_Eiler(table); break;
        case Table_Kind::Benchmark:
        case Table_Kind::Study: ADD_FAILURE() << "not a method"; break;
    }
    const bool summary =
        Yn_Is_Set() || method == Table_Kind::RK || method == Table_Kind::Adams;
    const int data_rows = table.Row_Count() - 1 - (summary ? 1 : 0);
    return {*table.Number(2, data_rows), data_rows};
}

TEST_F(Convergence_Study_Test, EachRowIsTheFinalRowOfTheMethodsOwnRun) {
    for (bool yn_set : {true, false}) {
        for (const Method_Order& m : All_Methods) {
            SCOPED_TRACE(m.name);
            Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, yn_set ? 1.11414069710481 : No_Exact_Value);
            Mark_Dialog_Choices();
            const double h0 = Default_Study_Step(m.method, m.order);
            const Study_Result result = Study(m.method, m.order, h0, 2);
            Expect_Dialog_Choices_Back();
            ASSERT_EQ(result.Message, "");
            ASSERT_EQ(result.Rows.size(), 3u);
            for (std::size_t i = 0; i < result.Rows.size(); ++i) {
                const Study_Row& row = result.Rows[i];
                EXPECT_EQ(row.H, h0 / (1 << i));
                ASSERT_TRUE(row.Done);
                const auto [y, data_rows] = Own_Run(m.method, m.order, row.H);
                EXPECT_EQ(row.Y, y) << "h = " << row.H;
                // Every step is a row but in the order-3 Adams start, which takes
                // two steps per row.
                const bool adams3 = m.method == Table_Kind::Adams && m.order == 3;
                EXPECT_EQ(row.Steps, data_rows - 1 + (adams3 ? 2 : 0));
                EXPECT_EQ(row.Error.has_value(), yn_set);
                if (yn_set) {
                    EXPECT_EQ(*row.Error, static_cast<long double>(Problem_Settings.Yn) - y);
                }
            }
        }
    }
}

// Orders read off the default problem and two problems of the book, where the
// errors are far from rounding: within 0.15 of the method's order, and so is
// Runge's estimate, which agrees with the observed order.
TEST_F(Convergence_Study_Test, ObservedOrdersAreTheMethodsOrders) {
    for (int book : {0, 1, 2}) {
        for (const Method_Order& m : All_Methods) {
            if (m.method == Table_Kind::Adams_PK && m.order == 3) continue;  // next test
            SCOPED_TRACE(std::string(Problem_Book[book].Name) + ", " + m.name);
            Pose_Book(Problem_Book[book]);
            const Study_Result result =
                Study(m.method, m.order, Default_Study_Step(m.method, m.order), 4);
            ASSERT_EQ(result.Message, "");
            ASSERT_EQ(result.Rows.size(), 5u);
            const double far_from_rounding = 1000.0 * Rounding_Ulps * Ulp(Problem_Settings.Yn);
            int checked = 0;
            for (std::size_t i = 1; i < result.Rows.size(); ++i) {
                const Study_Row& row = result.Rows[i];
                ASSERT_TRUE(row.Error && result.Rows[i - 1].Error);
                if (std::fabs(*row.Error) <= far_from_rounding) continue;
                ++checked;
                EXPECT_FALSE(row.Rounding);
                ASSERT_TRUE(row.Order && row.Ratio);
                EXPECT_NEAR(*row.Order, m.expected, 0.15) << "h = " << row.H;
                EXPECT_NEAR(std::log2(static_cast<double>(*row.Ratio)), *row.Order, 1e-12);
                if (i >= 2) {
                    ASSERT_TRUE(row.Runge_Order);
                    EXPECT_NEAR(*row.Runge_Order, m.expected, 0.15) << "h = " << row.H;
                    EXPECT_NEAR(*row.Runge_Order, *row.Order, 0.15) << "h = " << row.H;
                } else {
                    EXPECT_FALSE(row.Runge_Order);
                }
            }
            EXPECT_GE(checked, 2);
            EXPECT_FALSE(result.Rows[0].Order);
        }
    }
}

// The order-3 predictor-corrector window starts with two steps of 0.01
// whatever the step, so for any other h its first marching steps use points
// 0.01 apart with the step h: an error of the order of h * 0.01 that no
// halving removes. The study shows it as it is: the error even grows at the
// first halving (p below 0), and the order stays far below 3.
TEST_F(Convergence_Study_Test, FixedStartOfTheThirdOrderPredictorCorrectorShows) {
    Pose_Book(Problem_Book[0]);
    const Study_Result result = Study(Table_Kind::Adams_PK, 3, 0.01, 4);
    ASSERT_EQ(result.Rows.size(), 5u);
    ASSERT_TRUE(result.Rows[1].Order);
    EXPECT_LT(*result.Rows[1].Order, 0);
    for (std::size_t i = 1; i < result.Rows.size(); ++i) {
        ASSERT_TRUE(result.Rows[i].Order);
        EXPECT_LT(*result.Rows[i].Order, 2.5) << "h = " << result.Rows[i].H;
    }
}

// y' = y on [0, 1] by the order-3 Runge-Kutta method down to h = 0.01/1024:
// the error falls to a few ulps of Yn, where the rows are marked.
TEST_F(Convergence_Study_Test, TinyStepsReachRoundingAndAreMarked) {
    Pose("y", 0, 1, 1, 1e-6, 0, std::exp(1.0));
    const Study_Result result = Study(Table_Kind::RK, 3, 0.01, 10);
    ASSERT_EQ(result.Rows.size(), 11u);
    const long double bound = static_cast<long double>(Rounding_Ulps) * Ulp(std::exp(1.0));
    for (const Study_Row& row : result.Rows) {
        ASSERT_TRUE(row.Error);
        EXPECT_EQ(row.Rounding, std::fabs(*row.Error) <= bound) << "h = " << row.H;
    }
    EXPECT_FALSE(result.Rows[5].Rounding);
    EXPECT_TRUE(result.Rows[10].Rounding);
}

// y' = 1 from (0, 0): every Heun step is exact, so every error is 0: nothing
// is divided by it, every order is undefined, and every row is rounding.
TEST_F(Convergence_Study_Test, ZeroErrorGivesNoOrderAtAll) {
    Pose("1", 0, 0, 1, 1e-6, 0, 1);
    const Study_Result result = Study(Table_Kind::RK, 2, 0.25, 3);
    ASSERT_EQ(result.Rows.size(), 4u);
    for (const Study_Row& row : result.Rows) {
        ASSERT_TRUE(row.Error);
        EXPECT_EQ(*row.Error, 0);
        EXPECT_TRUE(row.Rounding);
        EXPECT_FALSE(row.Ratio);
        EXPECT_FALSE(row.Order);
        EXPECT_FALSE(row.Runge_Order);  // y(h) - y(h/2) is 0 as well
    }
}

TEST_F(Convergence_Study_Test, CellTextsShowMissingValuesAsADashAndNeverAnInfinity) {
    Pose("1", 0, 0, 1, 1e-6, 0, 1);
    const Study_Result zero = Study(Table_Kind::RK, 2, 0.25, 2);
    ASSERT_EQ(zero.Rows.size(), 3u);
    const std::vector<std::string> want = {"0,0625", "16", "1", "0", "—", "—", "—", "≈ округление"};
    for (int col = 0; col < Study_Columns; ++col)
        EXPECT_EQ(Study_Cell(zero.Rows[2], col, 8), want[col]) << "column " << col;

    // A negative order is shown as it is; a failed run shows its step and its error.
    Pose_Book(Problem_Book[0]);
    const Study_Result pk3 = Study(Table_Kind::Adams_PK, 3, 0.01, 1);
    ASSERT_TRUE(pk3.Rows[1].Order);
    EXPECT_EQ(Study_Cell(pk3.Rows[1], 5, 8), "-0,811");
    EXPECT_EQ(Study_Cell(pk3.Rows[1], 5, 8), Number_Text(*pk3.Rows[1].Order, 4, 8));
    EXPECT_EQ(Study_Cell(pk3.Rows[1], 2, 8), N(pk3.Rows[1].Y));
    EXPECT_EQ(Study_Cell(pk3.Rows[1], 7, 8), "");

    Pose("1 / (4 * x - 1)", 0, 0, 2, 1e-6, 0, 1);
    const Study_Result failed = Study(Table_Kind::RK, 2, 0.5, 1);
    ASSERT_EQ(failed.Rows.size(), 2u);
    EXPECT_EQ(Study_Cell(failed.Rows[1], 0, 8), "0,25");
    for (int col = 1; col < Study_Columns - 1; ++col) EXPECT_EQ(Study_Cell(failed.Rows[1], col, 8), "");
    EXPECT_EQ(Study_Cell(failed.Rows[1], Study_Columns - 1, 8), "Divide by zero");
}

// The ratio and the orders show four digits in the general format, whose
// exponent is never padded: they do not follow eps's digits, which pad the
// exponents of the error at a precision of 0,01 or coarser.
TEST_F(Convergence_Study_Test, RatioAndOrdersInTheGeneralFormatAtAnyDigits) {
    Study_Row row;
    row.Done = true;
    row.H = 0.0001;
    row.Error = 1.08223344e-9L;
    row.Ratio = 1.08223344e-6L;
    row.Order = 2.65544e-8;
    row.Runge_Order = -3.21e12;
    struct Case {
        int digits;
        const char* error;
        const char* ratio;
        const char* order;
        const char* runge_order;
    };
    const Case cases[] = {
        {8, "1,0822334E-9", "1,082E-6", "2,655E-8", "-3,21E12"},
        {5, "1,0822E-9", "1,082E-6", "2,655E-8", "-3,21E12"},
        {4, "1,082E-0009", "1,082E-6", "2,655E-8", "-3,21E12"},
        {3, "1,08E-009", "1,082E-6", "2,655E-8", "-3,21E12"},
        {2, "1,1E-09", "1,082E-6", "2,655E-8", "-3,21E12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Study_Cell(row, 3, c.digits), c.error) << "digits " << c.digits;
        EXPECT_EQ(Study_Cell(row, 4, c.digits), c.ratio) << "digits " << c.digits;
        EXPECT_EQ(Study_Cell(row, 5, c.digits), c.order) << "digits " << c.digits;
        EXPECT_EQ(Study_Cell(row, 6, c.digits), c.runge_order) << "digits " << c.digits;
    }
}

// The grid holds every cell text of every run made, the failed one too; the
// orders p and p* of a row in rounding are greyed with their hint, no other
// cell is.
TEST_F(Convergence_Study_Test, TableHoldsTheCellTextsAndGreysTheOrdersInRounding) {
    Pose("y", 0, 1, 1, 1e-6, 0, std::exp(1.0));
    const Study_Result tiny = Study(Table_Kind::RK, 3, 0.01, 10);
    Pose("1 / (4 * x - 1)", 0, 0, 2, 1e-6, 0, 1);
    const Study_Result failed = Study(Table_Kind::RK, 2, 0.5, 3);
    for (const Study_Result* result : {&tiny, &failed}) {
        Result_Table table;
        table.Set_Text(3, 40, "left from before");
        Fill_Study_Table(*result, 8, table);
        EXPECT_EQ(table.Kind(), Table_Kind::Study);
        ASSERT_EQ(table.Col_Count(), Study_Columns);
        ASSERT_EQ(table.Row_Count(), static_cast<int>(result->Rows.size()) + 1);
        for (int col = 0; col < Study_Columns; ++col) EXPECT_EQ(table.Cell(col, 0), Study_Headers[col]);
        int greyed = 0;
        for (int r = 1; r < table.Row_Count(); ++r) {
            const Study_Row& row = result->Rows[static_cast<std::size_t>(r - 1)];
            for (int col = 0; col < Study_Columns; ++col) {
                EXPECT_EQ(table.Cell(col, r), Study_Cell(row, col, 8)) << "col " << col << ", row " << r;
                EXPECT_EQ(table.Greyed(col, r), row.Rounding && (col == 5 || col == 6))
                    << "col " << col << ", row " << r;
                greyed += table.Greyed(col, r) ? 1 : 0;
            }
            for (int col : {5, 6, 7}) EXPECT_EQ(table.Hint(col, r), row.Rounding ? Hint_Rounding : "");
        }
        EXPECT_EQ(greyed > 0, result == &tiny);
        EXPECT_EQ(table.Cell(3, 40), "");
    }
}

TEST_F(Convergence_Study_Test, WithoutYnOnlyRungesEstimate) {
    Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, No_Exact_Value);
    const Study_Result result = Study(Table_Kind::RK, 2, 0.001, 2);
    ASSERT_EQ(result.Rows.size(), 3u);
    for (const Study_Row& row : result.Rows) {
        EXPECT_FALSE(row.Error);
        EXPECT_FALSE(row.Order);
        EXPECT_FALSE(row.Rounding);
    }
    ASSERT_TRUE(result.Rows[2].Runge_Order);
    EXPECT_NEAR(*result.Rows[2].Runge_Order, 2, 0.01);
}

TEST_F(Convergence_Study_Test, RowBoundStopsTheStudyWithTheGuardsMessage) {
    run_guard::Set_Row_Limit(5000);
    Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, 1.11414069710481);
    Mark_Dialog_Choices();
    const Study_Result result = Study(Table_Kind::RK, 2, 0.001, 6);  // 2000, 4000, 8000 steps
    Expect_Dialog_Choices_Back();
    EXPECT_EQ(result.Message, Message_Too_Many_Steps);
    EXPECT_FALSE(result.Cancelled);
    ASSERT_EQ(result.Rows.size(), 3u);
    EXPECT_TRUE(result.Rows[0].Done);
    EXPECT_TRUE(result.Rows[1].Done);
    EXPECT_TRUE(result.Rows[1].Order);
    EXPECT_FALSE(result.Rows[2].Done);
    EXPECT_EQ(result.Rows[2].H, 0.00025);
    EXPECT_EQ(result.Rows[2].Message, Message_Too_Many_Steps);
    EXPECT_FALSE(result.Rows[2].Error);
}

// f fails at x = 0.25, which the steps of 0.5 pass over and those of 0.25 hit.
TEST_F(Convergence_Study_Test, FailingRunKeepsTheRowsDoneAndRecordsItsError) {
    for (Table_Kind method : {Table_Kind::RK, Table_Kind::Eiler}) {
        Pose("1 / (4 * x - 1)", 0, 0, 2, 1e-6, 0, 1);
        const Study_Result result = Study(method, 2, 0.5, 4);
        EXPECT_EQ(result.Message, "Divide by zero");
        ASSERT_EQ(result.Rows.size(), 2u);
        EXPECT_TRUE(result.Rows[0].Done);
        EXPECT_TRUE(result.Rows[0].Error);
        EXPECT_FALSE(result.Rows[1].Done);
        EXPECT_EQ(result.Rows[1].Message, "Divide by zero");
        EXPECT_FALSE(result.Rows[1].Order);
    }
}

class Recording_Sink : public Progress_Sink {
public:
    std::vector<std::pair<int, double>> stages;
    std::vector<double> fractions;
    int cancel_at_stage = 0;
    void Stage(int pass, double step) override { stages.emplace_back(pass, step); }
    void Report(double fraction) override {
        fractions.push_back(fraction);
        if (cancel_at_stage != 0 && static_cast<int>(stages.size()) == cancel_at_stage)
            throw ECancelled();
    }
};

TEST_F(Convergence_Study_Test, ProgressRunsThroughTheWholeStudyOnce) {
    Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, 1.11414069710481);
    Recording_Sink sink;
    const Study_Result result = Study(Table_Kind::Adams, 2, 0.01, 3, &sink);
    ASSERT_EQ(result.Rows.size(), 4u);
    ASSERT_EQ(sink.stages.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sink.stages[i].first, i + 1);
        EXPECT_EQ(sink.stages[i].second, 0.01 / (1 << i));
    }
    ASSERT_FALSE(sink.fractions.empty());
    for (std::size_t i = 1; i < sink.fractions.size(); ++i)
        EXPECT_LE(sink.fractions[i - 1], sink.fractions[i]);
    EXPECT_GE(sink.fractions.front(), 0);
    EXPECT_NEAR(sink.fractions.back(), 1, 1e-9);
}

TEST_F(Convergence_Study_Test, CancellingKeepsTheRowsDone) {
    Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, 1.11414069710481);
    Mark_Dialog_Choices();
    Recording_Sink sink;
    sink.cancel_at_stage = 3;
    const Study_Result result = Study(Table_Kind::RK, 2, 0.01, 6, &sink);
    Expect_Dialog_Choices_Back();
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Message, ECancelled().what());
    ASSERT_EQ(result.Rows.size(), 2u);
    EXPECT_TRUE(result.Rows[0].Done && result.Rows[1].Done);
    EXPECT_TRUE(result.Rows[1].Order);
}

TEST_F(Convergence_Study_Test, BadRequestsAreRefusedBeforeAnyRun) {
    Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, 1.11414069710481);
    const std::pair<Study_Request, const char*> cases[] = {
        {{Table_Kind::RK, 2, 0.001, 1}, ""},
        {{Table_Kind::RK, 2, 0.001, 12}, ""},
        {{Table_Kind::RK, 2, 0, 6}, Message_Study_Bad_Step},
        {{Table_Kind::RK, 2, -0.001, 6}, Message_Study_Bad_Step},
        {{Table_Kind::RK, 2, NAN, 6}, Message_Study_Bad_Step},
        {{Table_Kind::RK, 2, INFINITY, 6}, Message_Study_Bad_Step},
        {{Table_Kind::RK, 2, 0.001, 0}, Message_Study_Bad_Halvings},
        {{Table_Kind::RK, 2, 0.001, 13}, Message_Study_Bad_Halvings},
    };
    for (const auto& [request, message] : cases) {
        EXPECT_EQ(Study_Request_Refusal(request), message) << request.H0 << ", " << request.Halvings;
        if (*message == '\0') continue;
        const Study_Result result = Run_Convergence_Study(request);
        EXPECT_EQ(result.Message, message);
        EXPECT_TRUE(result.Rows.empty());
    }
}

TEST_F(Convergence_Study_Test, RequestReadFromTheWindowsTexts) {
    struct Text_Case {
        const char* h0;
        const char* k;
        const char* warning;
        double h;
        int halvings;
    };
    const Text_Case cases[] = {
        {"0,001", "6", "", 0.001, 6},
        {" 1E-3 ", " 12 ", "", 0.001, 12},
        {"0.001", "6", Message_Study_Bad_Step, 0, 0},  // the separator is ','
        {"abc", "6", Message_Study_Bad_Step, 0, 0},
        {"", "6", Message_Study_Bad_Step, 0, 0},
        {"0", "6", Message_Study_Bad_Step, 0, 0},
        {"-0,5", "6", Message_Study_Bad_Step, 0, 0},
        {"1E-400", "6", Message_Study_Bad_Step, 0, 0},  // 0 as a double
        {"1E400", "6", Message_Study_Bad_Step, 0, 0},   // beyond the double range
        {"0,001", "0", Message_Study_Bad_Halvings, 0, 0},
        {"0,001", "13", Message_Study_Bad_Halvings, 0, 0},
        {"0,001", "6,5", Message_Study_Bad_Halvings, 0, 0},
        {"0,001", "", Message_Study_Bad_Halvings, 0, 0},
        {"0,001", "x", Message_Study_Bad_Halvings, 0, 0},
    };
    for (const Text_Case& c : cases) {
        Study_Request request;
        request.H0 = 42;
        std::string warning;
        const bool taken = Read_Study_Request(Table_Kind::Adams, 3, c.h0, c.k, request, warning);
        EXPECT_EQ(warning, c.warning) << c.h0 << " / " << c.k;
        EXPECT_EQ(taken, *c.warning == '\0');
        if (taken) {
            EXPECT_EQ(request.Method, Table_Kind::Adams);
            EXPECT_EQ(request.Order, 3);
            EXPECT_EQ(request.H0, c.h);
            EXPECT_EQ(request.Halvings, c.halvings);
        } else {
            EXPECT_EQ(request.H0, 42);  // left as it was
        }
    }
}

TEST_F(Convergence_Study_Test, DefaultFirstStepIsTheDialogsStepForThePrecision) {
    Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0);
    EXPECT_NEAR(Default_Study_Step(Table_Kind::RK, 2), 0.001, 1e-18);
    EXPECT_NEAR(Default_Study_Step(Table_Kind::Adams_PK, 3), 0.01, 1e-17);
    EXPECT_EQ(Default_Study_Step(Table_Kind::Eiler, 3), Default_Step(Table_Kind::Eiler, 3, 1e-6));
    Problem_Settings.Precision = 1e-4;
    EXPECT_NEAR(Default_Study_Step(Table_Kind::Adams, 2), 0.01, 1e-17);
}

// Where Yn comes from: the typed value first, then Y(x) at Xn, in extended
// precision, rather than the computed reference, then the reference. Y(x)
// failing at Xn is passed over with its message kept; a typed 12345 is no
// value. Every error of the study is taken against the Yn chosen.
TEST_F(Convergence_Study_Test, YnComesFromTheTypedValueThenYOfXThenTheReference) {
    const std::string book_exact = Problem_Book[0].Exact;  // of 2x - 3y from (0, 1)
    const std::string fails_at_xn = "1 / (x - 2)";         // Xn = 2
    const long double exact_at_xn = Exact_Value(book_exact, 2).Value();
    const double yn = 1.11414069710481;
    using enum Study_Yn_Source;
    struct Case {
        const char* name;
        bool typed;
        double yn;  // Problem_Settings.Yn as the input check left it
        std::string exact;
        Study_Yn_Source source;
        long double value;
        const char* failure;
    };
    const Case cases[] = {
        {"typed, Y(x) known", true, yn, book_exact, Typed, yn, ""},
        {"typed, no Y(x)", true, yn, "", Typed, yn, ""},
        {"reference, Y(x) known", false, yn, book_exact, Exact, exact_at_xn, ""},
        {"reference, no Y(x)", false, yn, "", Reference, yn, ""},
        {"reference, Y(x) fails at Xn", false, yn, fails_at_xn, Reference, yn, "Divide by zero"},
        {"typed 12345, Y(x) known", true, No_Exact_Value, book_exact, Exact, exact_at_xn, ""},
        {"typed 12345, Y(x) fails at Xn", true, No_Exact_Value, fails_at_xn, None, 0,
         "Divide by zero"},
        {"typed 12345, no Y(x)", true, No_Exact_Value, "", None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pose("2 * x - 3 * y", 0, 1, 2, 1e-6, 0, c.yn);
        Exact_Solution = c.exact;
        const Study_Yn chosen = Choose_Study_Yn(c.typed);
        EXPECT_EQ(chosen.Source, c.source);
        EXPECT_EQ(chosen.Value, c.value);
        EXPECT_EQ(chosen.Exact_Failure, c.failure);

        Study_Request request{Table_Kind::RK, 2, 0.01, 1};
        request.Yn_Typed = c.typed;
        const Study_Result result = Run_Convergence_Study(request);
        EXPECT_EQ(result.Yn.Source, c.source);
        EXPECT_EQ(result.Yn.Value, c.value);
        EXPECT_EQ(result.Yn.Exact_Failure, c.failure);
        ASSERT_EQ(result.Rows.size(), 2u);
        for (const Study_Row& row : result.Rows) {
            ASSERT_EQ(row.Error.has_value(), c.source != None);
            if (row.Error) {
                EXPECT_EQ(*row.Error, c.value - row.Y);
            }
        }
    }
}

// The default problem with the reference computed, as the main window's
// check leaves it: the reference is 1,35E-9 off, which the errors of RK2 soon
// reach, and p goes astray; against Y(x) the same runs show the order 2.
TEST_F(Convergence_Study_Test, YOfXShowsTheOrderWhereTheReferenceIsOff) {
    const Book_Problem& book = Problem_Book[0];
    Func_Changed = true;
    Reset_Reference_Memo();
    std::string warning;
    ASSERT_TRUE(Check_Input(Book_Fields(book, Decimal_Separator()), warning)) << warning;
    const long double off = Problem_Settings.Yn - Exact_Value(book.Exact, 2).Value();
    ASSERT_NEAR(static_cast<double>(off), 1.354e-9, 1e-12);
    const double h0 = Default_Study_Step(Table_Kind::RK, 2);
    const auto orders = [h0] {
        const Study_Result result = Run_Convergence_Study({Table_Kind::RK, 2, h0, 6});
        std::vector<std::string> texts;
        for (const Study_Row& row : result.Rows) texts.push_back(Study_Cell(row, 5, 8));
        return std::pair{result.Yn.Source, texts};
    };
    EXPECT_EQ(orders(), std::pair(Study_Yn_Source::Reference,
                                  std::vector<std::string>{"—", "2,247", "3,961", "-1,401",
                                                           "-0,4271", "-0,08957", "-0,02155"}));
    Exact_Solution = book.Exact;
    EXPECT_EQ(orders(),
              std::pair(Study_Yn_Source::Exact,
                        std::vector<std::string>{"—", "2,002", "2,001", "2", "2", "2", "2"}));
}

// A Yn from Y(x) has more digits than a double; the rounding mark still
// counts ulps of a double as large, the bound of a typed value.
TEST_F(Convergence_Study_Test, RoundingOfAYnFromYOfXCountsUlpsOfADouble) {
    Pose("y", 0, 1, 1, 1e-6, 0, No_Exact_Value);
    Exact_Solution = "exp(x)";
    const Study_Result result = Study(Table_Kind::RK, 3, 0.01, 10);
    ASSERT_EQ(result.Yn.Source, Study_Yn_Source::Exact);
    EXPECT_NE(result.Yn.Value, static_cast<long double>(std::exp(1.0)));  // extended digits
    const long double bound = static_cast<long double>(Rounding_Ulps) * Ulp(std::exp(1.0));
    ASSERT_EQ(result.Rows.size(), 11u);
    for (const Study_Row& row : result.Rows) {
        ASSERT_TRUE(row.Error);
        EXPECT_EQ(row.Rounding, std::fabs(*row.Error) <= bound) << "h = " << row.H;
    }
    EXPECT_FALSE(result.Rows[5].Rounding);
    EXPECT_TRUE(result.Rows[10].Rounding);
}

}  // namespace
