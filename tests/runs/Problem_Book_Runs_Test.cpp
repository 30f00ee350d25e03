// Every problem of the book goes through the input check as if its fields had
// been typed, and the comparison of all methods runs on it without an error.

#include <cmath>

#include "Runs_Test_Support.h"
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

}  // namespace
