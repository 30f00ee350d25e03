// A run's end without its table is the end of the table the same run fills:
// the last point's y, exactly, and its row, after the same guards, errors
// and progress reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runs_Test_Support.h"
#include "platform/Progress.h"

namespace {

// Runs each method of the table twice on one problem, once filling a Result_Table and once through
// End_Run, and requires the two Outcomes to agree in error text, last row, y, final step and
// reported fractions. By_Table and By_End each turn a thrown Error into text, so failed and
// cancelled runs are compared just like finished ones.
class End_Point_Test : public Runs_Test {};

// Hears the reports; may stop a run at one of them.
class Recorder : public Progress_Sink {
public:
    std::vector<double> fractions;
    // With 0 the run is never stopped: the size is compared after the push, so it is at least 1.
    std::size_t stop_after = 0;
    void Report(double fraction) override {
        fractions.push_back(fraction);
        if (fractions.size() == stop_after) throw ECancelled();
    }
};

// The last data row of a finished table: the summary row holds no x.
int Last_Point_Row(const Result_Table& table) {
    int row = table.Row_Count() - 1;
    // An empty column 1 marks the summary row, so the point stands one row higher: with 6 rows,
    // row 5 without an x gives 4.
    if (row > 1 && !table.Number(1, row)) --row;
    return row;
}

struct Outcome {
    std::string error;  // empty: the run reached its end
    long double y = 0;
    int row = 0;
    double step = 0;  // the step the run ended with
    std::vector<double> reports;
};

Outcome By_Table(const Method& m, const Ode_Problem& p, Run_Choices c, std::size_t stop) {
    Outcome o;
    Recorder r;
    r.stop_after = stop;
    Result_Table table;
    try {
        m.Run(p, c, table, &r);
        // Reached only when Run returns. After a throw, row and y stay 0, as they do in By_End, so
        // failed runs still match.
        o.row = Last_Point_Row(table);
        o.y = table.Number(2, o.row).value_or(0);
    } catch (const Error& e) {
        o.error = e.what();
    }
    // Read outside the try, so the step is also compared for a run that failed.
    o.step = c.Step;
    o.reports = r.fractions;
    return o;
}

Outcome By_End(const Method& m, const Ode_Problem& p, Run_Choices c, std::size_t stop) {
    Outcome o;
    Recorder r;
    r.stop_after = stop;
    try {
        const Run_End end = m.End_Run(p, c, &r);
        o.row = end.Row;
        o.y = end.Y.Value();
    } catch (const Error& e) {
        o.error = e.what();
    }
    o.step = c.Step;
    o.reports = r.fractions;
    return o;
}

TEST_F(End_Point_Test, EveryRunEndsAsItsTableDoes) {
    struct Problem_Case {
        const char* what;
        Ode_Problem p;
        long row_limit;
        std::size_t stop_after;
        bool fails;
    };
    const Problem_Case cases[] = {
        {"with Yn", {"2 * x - 3 * y", 0, 1, 2, 1e-4, 1.11414069710481, 8}, Max_Run_Rows, 0, false},
        {"without Yn", {"x * y + 1", 0.5, 2, 1.5, 1e-3, No_Exact_Value, 6}, Max_Run_Rows, 0, false},
        {"f fails on the way",
         {"ln(1 - x)", 0, 1, 2, 1e-3, No_Exact_Value, 6},
         Max_Run_Rows,
         0,
         true},
        {"f fails at x0", {"1 / x", 0, 1, 1, 1e-3, No_Exact_Value, 6}, Max_Run_Rows, 0, true},
        {"too many rows", {"x", 0, 0, 1, 1e-6, No_Exact_Value, 6}, 12, 0, true},
        {"cancelled", {"x", 0, 0, 1, 1e-3, No_Exact_Value, 6}, Max_Run_Rows, 5, true},
    };
    for (const Problem_Case& pc : cases) {
        // The limit outlasts a case, so each sets its own; otherwise "cancelled" would inherit the
        // 12 rows of the case before it.
        run_guard::Set_Row_Limit(pc.row_limit);
        for (const Method& m : Methods)
            for (const int order : {2, 3})
                for (const Step_Mode mode : {Step_Mode::Constant, Step_Mode::Automatic}) {
                    if (!m.Offers(mode)) continue;
                    SCOPED_TRACE(testing::Message() << pc.what << ": " << m.Name << ", order "
                                                    << order << ", mode " << int(mode));
                    // For "too many rows", eps 1e-6 gives a step near 0.001 or 0.01; at a constant
                    // step, going from 0 to 1 takes about 1000 or 100 steps, far beyond 12 rows.
                    const Run_Choices c{static_cast<std::uint8_t>(order), mode,
                                        Default_Step(m.Kind, order, pc.p.Eps)};
                    const Outcome table = By_Table(m, pc.p, c, pc.stop_after);
                    const Outcome end = By_End(m, pc.p, c, pc.stop_after);
                    // Without this check, two runs that wrongly fail with the same message would
                    // pass as equal.
                    EXPECT_EQ(table.error.empty(), !pc.fails) << table.error;
                    EXPECT_EQ(end.error, table.error);
                    EXPECT_EQ(end.row, table.row);
                    EXPECT_EQ(end.y, table.y);
                    EXPECT_EQ(end.step, table.step);
                    EXPECT_EQ(end.reports, table.reports);
                }
    }
}

}  // namespace
