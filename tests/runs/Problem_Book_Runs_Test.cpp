// Every problem of the book goes through the input check as if its fields had
// been typed, and the comparison of all methods runs on it without an error;
// every run on it gives the same table by the text road as by the compiled
// form of its formula.

#include <cmath>
#include <cstring>
#include <optional>

#include "Runs_Test_Support.h"
#include "formula/Func_Value.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Problem_Book.h"

namespace {

class Problem_Book_Runs_Test : public Runs_Test {
protected:
    void SetUp() override {
        Runs_Test::SetUp();
        saved_changed_ = Func_Changed;
    }
    void TearDown() override {
        Func_Changed = saved_changed_;
        Reset_Reference_Memo();
        Runs_Test::TearDown();
    }

private:
    bool saved_changed_ = false;
};

TEST_F(Problem_Book_Runs_Test, CheckComputesTheReferenceAndTheComparisonRuns) {
    for (const Book_Problem& p : Problem_Book) {
        SCOPED_TRACE(p.Name);
        Problem_Settings.Yn = No_Exact_Value;
        Func_Changed = true;  // a problem chosen from the book counts as typed
        std::string warning;
        ASSERT_TRUE(Check_Input(Book_Fields(p, Decimal_Separator()), warning)) << warning;
        EXPECT_EQ(Problem_Settings.Func, p.Func);

        // The reference value agrees with the exact solution at Xn.
        const long double exact = Exact_Value(p.Exact, Problem_Settings.Xn).Value();
        EXPECT_LE(std::fabs(Problem_Settings.Yn - exact),
                  10 * Problem_Settings.Precision * std::fmax(1.0L, std::fabs(exact)));

        Result_Table table_2, table_3;
        Benchmark_Results results;
        EXPECT_NO_THROW(Run_Benchmark(table_2, table_3, nullptr, &results));
        for (const Benchmark_Run& run : results) EXPECT_TRUE(run.Done);
    }
}

// A run's outcome: its table, or the message of the error that ended it.
struct Run_Outcome {
    Result_Table Table;
    std::string Error;
};

template <class Run>
Run_Outcome Outcome_Of(Run&& run) {
    Run_Outcome outcome;
    try {
        run(outcome.Table);
    } catch (const Error& e) {
        outcome.Error = e.what();
    }
    return outcome;
}

template <class Run>
void Expect_Same_By_Both_Roads(Run&& run) {
    const Run_Outcome compiled = Outcome_Of(run);
    Set_Func_Value_By_Text_Only(true);
    const Run_Outcome text = Outcome_Of(run);
    Set_Func_Value_By_Text_Only(false);
    EXPECT_EQ(compiled.Error, text.Error);
    ASSERT_EQ(compiled.Table.Row_Count(), text.Table.Row_Count());
    ASSERT_EQ(compiled.Table.Col_Count(), text.Table.Col_Count());
    for (int row = 0; row < text.Table.Row_Count(); ++row)
        for (int col = 0; col < text.Table.Col_Count(); ++col) {
            ASSERT_EQ(compiled.Table.Cell(col, row), text.Table.Cell(col, row)) << col << ", " << row;
            const std::optional<long double> a = compiled.Table.Number(col, row);
            const std::optional<long double> b = text.Table.Number(col, row);
            ASSERT_EQ(a.has_value(), b.has_value()) << col << ", " << row;
            if (a) {
                ASSERT_EQ(std::memcmp(&*a, &*b, 10), 0) << col << ", " << row;
            }
        }
}

TEST_F(Problem_Book_Runs_Test, EveryRunIsTheSameByTheTextRoad) {
    for (const Book_Problem& p : Problem_Book) {
        SCOPED_TRACE(p.Name);
        Problem_Settings.Yn = No_Exact_Value;
        Func_Changed = true;
        std::string warning;
        ASSERT_TRUE(Check_Input(Book_Fields(p, Decimal_Separator()), warning)) << warning;
        const double span = Problem_Settings.Xn - Problem_Settings.X0;
        for (const Method& method : Methods)
            for (const int order : {2, 3})
                for (const bool constant : {true, false}) {
                    SCOPED_TRACE(std::string(method.Name) + " order " + std::to_string(order) +
                                 (constant ? " constant" : " automatic"));
                    Problem_Settings.Order = static_cast<std::uint8_t>(order);
                    Problem_Settings.Const_Step = constant;
                    Problem_Settings.Step = span / 500;
                    Expect_Same_By_Both_Roads([&](Result_Table& table) {
                        Problem_Settings.Step = span / 500;
                        Run_On_Store(method.Run, table, nullptr);
                    });
                }
        // The comparison: its errors and counts (its cells hold its times).
        Benchmark_Results compiled, text;
        Result_Table table_2, table_3;
        Run_Benchmark(table_2, table_3, nullptr, &compiled);
        Set_Func_Value_By_Text_Only(true);
        Run_Benchmark(table_2, table_3, nullptr, &text);
        Set_Func_Value_By_Text_Only(false);
        for (std::size_t i = 0; i < compiled.size(); ++i) {
            EXPECT_EQ(compiled[i].Done, text[i].Done) << i;
            EXPECT_EQ(std::memcmp(&compiled[i].Error, &text[i].Error, 10), 0) << i;
            EXPECT_EQ(compiled[i].Count, text[i].Count) << i;
        }
    }
}

}  // namespace
