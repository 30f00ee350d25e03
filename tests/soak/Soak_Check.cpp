#include "Soak_Check.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>

#include "formula/Parsing.h"
#include "methods/Mathematics.h"
#include "platform/Errors.h"
#include "platform/Extended.h"
#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "problem/Reference_Value.h"
#include "runs/Method_Table.h"
#include "runs/Run_Guard.h"
#include "runs/Runs.h"

namespace soak {

namespace {

// The messages any error of the core may carry.
bool Known_Message(const std::string& m) {
    static const char* const known[] = {
        // the evaluator
        Message_Invalid_Floating_Operation, Message_Divide_By_Zero, Message_Invalid_Condition,
        Message_Syntax_Error, "Formula nested too deeply",
        // the floating-point faults
        "Invalid floating point operation", "Floating point division by zero",
        "Floating point overflow",
        // the guards of the runs and the stop of long work
        Message_Step_Too_Small, Message_Too_Many_Steps, "Вычисление прервано",
        // the reference bound
        "Reference value not reached"};
    for (const char* k : known)
        if (m == k) return true;
    const std::string tail = "' is not a valid floating point value";
    return m.size() >= tail.size() + 1 && m.front() == '\'' &&
           m.compare(m.size() - tail.size(), tail.size(), tail) == 0;
}

bool Known_Warning(const std::string& w) {
    return w == Warning_No_Function || w == Warning_Bad_Field || w == Warning_Bad_Precision ||
           w == Warning_No_Reference || w == Warning_Reference_Step_Too_Small;
}

// How one call ended: "ok" or the error's message; a foreign exception or an
// unknown message is a failure.
struct Ending {
    bool Ok = false;
    std::string Message;
    double Seconds = 0;
};

Ending Call(const std::string& what, const std::function<void()>& call,
            std::vector<std::string>& failures) {
    Ending ending;
    const auto start = std::chrono::steady_clock::now();
    try {
        call();
        ending.Ok = true;
    } catch (const Error& e) {
        ending.Message = e.what();
        if (!Known_Message(ending.Message))
            failures.push_back(what + ": unknown error message \"" + ending.Message + "\"");
    } catch (const std::exception& e) {
        ending.Message = e.what();
        failures.push_back(what + ": exception that is no Error: \"" + ending.Message + "\"");
    } catch (...) {
        ending.Message = "?";
        failures.push_back(what + ": exception that is no std::exception");
    }
    ending.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ending;
}

// Progress reports must be numbers; the reference value is stopped past a
// budget of reports, as a user would stop it, to keep a problem cheap.
class Watching_Progress : public Progress_Sink {
public:
    explicit Watching_Progress(long budget) : budget_(budget) {}
    void Report(double fraction) override {
        if (!std::isfinite(fraction)) bad_ = true;
        if (budget_ > 0 && ++reports_ > budget_) throw ECancelled();
    }
    bool Bad() const { return bad_; }

private:
    long budget_;
    long reports_ = 0;
    bool bad_ = false;
};

// The dialog's store: Order, Const_Step and Step, as the dialogs compute them.
void Store_Dialog(const Dialog_Choice& d, bool euler) {
    TProblem_Settings& s = Problem_Settings;
    s.Order = static_cast<std::uint8_t>(d.Order);
    s.Const_Step = d.Const_Step;
    const Extended eps = s.Precision;
    if (d.Const_Step || euler)
        s.Step = To_Double(d.Order == 2 || euler ? Sqrt(eps)
                                                 : Power(eps, Extended(1.0L) / Extended(3.0L)));
    else
        s.Step = To_Double(StrToFloat(d.Typed_Step));
}

bool Is_Label(const std::string& text) { return text == "Yn - Y = " || text == "R = "; }

// A number cell's text must read back, with the separator, as its value to
// the digits shown: |read - value| within one unit of the last digit.
void Check_Number_Text(const std::string& what, const std::string& text, long double value,
                       int digits, std::vector<std::string>& failures) {
    const int shown = std::clamp(digits, 2, 18);
    long double read = 0;
    try {
        read = StrToFloat(text).Value();
    } catch (const Error&) {
        failures.push_back(what + ": the text \"" + text + "\" reads as no number");
        return;
    }
    const long double tolerance = std::fabs(value) * std::pow(10.0L, 1 - shown);
    if (!(std::fabs(read - value) <= tolerance)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
        failures.push_back(what + ": the text \"" + text + "\" for " + buffer + " with " +
                           std::to_string(digits) + " digits");
    }
}

// Rows worth reading cell by cell: the first and the last few (a table may
// hold thousands).
bool Sampled_Row(int row, int rows) { return row <= 20 || row >= rows - 20; }

void Check_Table(const std::string& what, const Result_Table& table, const Ending& ending,
                 bool has_step_row, bool multistep, int start_rows, const Limits& limits,
                 std::vector<std::string>& failures) {
    auto fail = [&](const std::string& why) { failures.push_back(what + ": " + why); };
    const int rows = table.Row_Count();
    if (rows > limits.Rows + 6) fail("rows " + std::to_string(rows) + " beyond the bound");
    const std::size_t chunk_rows = Result_Table::Rows_Per_Chunk;
    const std::size_t storage_bound =
        ((static_cast<std::size_t>(limits.Rows) + 6) / chunk_rows + 2) * chunk_rows *
            Result_Table::Row_Bytes(Result_Table::Max_Columns) +
        4096;
    if (table.Storage_Bytes() > storage_bound)
        fail("storage " + std::to_string(table.Storage_Bytes()) + " bytes beyond the bound");
    if (rows < 2) {
        fail("fewer than two rows");
        return;
    }

    // Every data row of a finished run has its index, x and y, and x grows
    // from one marching step to the next while the run goes forward (only the
    // last step may turn back to Xn); sampled rows of any run have their
    // number texts read back. (A start counts its rows before it computes
    // them, so a failed start leaves them empty.)
    const TProblem_Settings& settings = Problem_Settings;
    const bool summary = Is_Label(table.Cell(1, rows - 1));
    const int data_end = summary ? rows - 1 : rows;
    long double previous_x = 0;
    for (int row = 1; row < data_end; ++row) {
        const std::optional<long double> x = table.Number(1, row);
        if (ending.Ok) {
            if (!x || !table.Number(2, row)) {
                fail("data row " + std::to_string(row) + " without x or y");
                break;
            }
            const bool forward = settings.X0 < settings.Xn && previous_x < settings.Xn;
            if (row > start_rows + 1 && row + 1 < data_end && forward && !(*x > previous_x))
                fail("x does not grow at row " + std::to_string(row));
            previous_x = *x;
        }
        if (!Sampled_Row(row, data_end)) continue;
        if (ending.Ok && table.Cell(0, row) != std::to_string(row - 1))
            fail("index of row " + std::to_string(row));
        for (int col = 1; col < table.Col_Count(); ++col)
            if (const std::optional<long double> v = table.Number(col, row))
                Check_Number_Text(
                    what + " cell (" + std::to_string(col) + ", " + std::to_string(row) + ")",
                    table.Cell(col, row), *v, settings.Digits, failures);
    }
    if (summary)
        if (const std::optional<long double> v = table.Number(2, rows - 1))
            Check_Number_Text(what + " summary value", table.Cell(2, rows - 1), *v,
                              settings.Digits + 1, failures);

    const std::string last_label = table.Cell(1, rows - 1);
    if (!ending.Ok) {
        if (Is_Label(last_label)) fail("summary row after the error \"" + ending.Message + "\"");
        return;
    }
    const char* want = Yn_Is_Set() ? "Yn - Y = " : (has_step_row ? "R = " : nullptr);
    if (want == nullptr) {
        if (Is_Label(last_label)) fail("a summary row where none belongs");
    } else {
        if (last_label != want)
            fail("last row \"" + last_label + "\" where \"" + want + "\" belongs");
        if (table.Cell(2, rows - 1).empty()) fail("summary row without its value");
        if (!table.Cell(0, rows - 1).empty()) fail("summary row with an index");
    }
    // The last point: it reached Xn, or for a multistep or Euler run came within eps/100.
    const int last_point = want == nullptr ? rows - 1 : rows - 2;
    if (table.Cell(0, last_point) != std::to_string(last_point - 1))
        fail("last point's index \"" + table.Cell(0, last_point) + "\"");
    const std::optional<long double> x = table.Number(1, last_point);
    if (!x) {
        fail("last point without x");
    } else {
        const long double rest = static_cast<long double>(settings.Xn) - *x;
        const bool reached =
            rest <= 0 || (multistep && rest <= static_cast<long double>(settings.Precision) / 100);
        if (!reached) fail("the run ended short of Xn");
    }
}

void Check_Benchmark(const Result_Table& t2, const Result_Table& t3, const Benchmark_Results& r,
                     const Ending& ending, const Limits& limits,
                     std::vector<std::string>& failures) {
    for (const Benchmark_Run& run : r)
        if (run.Count > limits.Rows + 4)
            failures.push_back("comparison: " + std::to_string(run.Count) +
                               " routine calls in row " + std::to_string(run.Grid_Row) +
                               " of order " + std::to_string(run.Order));
    for (const Benchmark_Run& run : r) {
        const Result_Table& t = run.Order == 2 ? t2 : t3;
        if (run.Done)
            Check_Number_Text("comparison row " + std::to_string(run.Grid_Row),
                              t.Cell(0, run.Grid_Row), run.Error, Problem_Settings.Digits,
                              failures);
    }
    if (!ending.Ok) return;
    for (const Benchmark_Run& run : r) {
        const Result_Table& t = run.Order == 2 ? t2 : t3;
        if (!run.Done) failures.push_back("comparison: a run not done");
        for (int col = 0; col < 3; ++col)
            if (t.Cell(col, run.Grid_Row).empty())
                failures.push_back("comparison: empty cell in row " + std::to_string(run.Grid_Row));
    }
}

// What a table shows, but for the times: the same problem must give it again.
std::string Digest(const Result_Table& t, bool skip_times) {
    std::string d =
        t.Title + "|" + std::to_string(t.Row_Count()) + "x" + std::to_string(t.Col_Count());
    const int first = std::max(0, t.Row_Count() - 4);
    for (int row = first; row < t.Row_Count(); ++row)
        for (int col = 0; col < t.Col_Count(); ++col)
            if (!(skip_times && col == 2)) d += "|" + t.Cell(col, row);
    return d;
}

// Where a result window's run is the very run the comparison makes: the same
// steps from the same start, so the same last y and as many routine calls.
struct Finished_Run {
    const char* name = nullptr;
    int plan = -1;      // index of the comparison's run, -1 for none
    long double y = 0;  // the last y
    long calls = 0;     // routine calls, counted from the rows
};

// The index of the comparison's run of the method's constant mode in the order.
int Constant_Run(Table_Kind kind, int order) {
    for (std::size_t k = 0; k < Comparison_Runs.size(); ++k) {
        const Comparison_Run& run = Comparison_Runs[k];
        if (run.Of->Kind == kind && run.Order == order && run.Mode == Step_Mode::Constant)
            return static_cast<int>(k);
    }
    return -1;
}

int Matching_Plan(const char* name, const Dialog_Choice& d) {
    const std::string n = name;
    if (n == "Euler") return Constant_Run(Table_Kind::Eiler, d.Order);
    if (!d.Const_Step) return -1;  // a typed step is not the comparison's
    if (n == "RK") return Constant_Run(Table_Kind::RK, d.Order);
    // The order-3 Adams runs of the comparison start with 0.01.
    if (n == "Adams") return d.Order == 2 ? Constant_Run(Table_Kind::Adams, 2) : -1;
    if (n == "PK") return Constant_Run(Table_Kind::Adams_PK, d.Order);
    return -1;
}

void Cross_Check(const std::vector<Finished_Run>& finished, const Benchmark_Results& r,
                 std::vector<std::string>& failures, std::vector<std::string>& outcomes) {
    for (const Finished_Run& f : finished) {
        if (f.plan < 0 || !r[static_cast<std::size_t>(f.plan)].Done) continue;
        const Benchmark_Run& b = r[static_cast<std::size_t>(f.plan)];
        outcomes.push_back(std::string("compared with the comparison: ") + f.name);
        const long double error = static_cast<long double>(Problem_Settings.Yn) - f.y;
        const std::string where = std::string("comparison row ") + std::to_string(b.Grid_Row) +
                                  " of order " + std::to_string(b.Order) + " against " + f.name;
        if (!(error == b.Error)) failures.push_back(where + ": another end value");
        if (b.Count != f.calls)
            failures.push_back(where + ": " + std::to_string(b.Count) +
                               " routine calls, the window " + std::to_string(f.calls));
    }
}

// Commands one after another, with the user's edits between them: the exact
// value after each check is the typed one, or else the reference value of
// the problem as it now stands, never one left over from an earlier problem.
void Check_Session(const Problem& problem, const Limits& limits, Problem_Report& report) {
    Rng rng(problem.Seed ^ 0x5E55105E55105EULL);
    Main_Fields fields = problem.Fields;
    for (int command = 0; command < 3; ++command) {
        bool formula_edited = false;
        fields = Edit_Fields(rng, fields, problem.Separator, formula_edited);
        if (formula_edited) Func_Changed = true;  // the window's change event
        std::string warning;
        bool checked = false;
        Watching_Progress progress(limits.Reference_Reports);
        const Ending check = Call(
            "session check", [&] { checked = Check_Input(fields, warning, &progress); },
            report.Failures);
        report.Outcomes.push_back(std::string("session check: ") + (!check.Ok ? check.Message
                                                                    : checked ? "ok"
                                                                              : "warning"));
        if (!check.Ok || !checked) continue;

        const TProblem_Settings& s = Problem_Settings;
        double expected = 0;
        Watching_Progress reference_progress(limits.Reference_Reports);
        const Ending compute = Call(
            "session reference",
            [&] {
                expected = fields.Yn.empty()
                               ? To_Double(Reference_Yn(s.Func, s.X0, s.Xn, s.Precision,
                                                        &reference_progress) +
                                           Extended(s.Y0))
                               : To_Double(StrToFloat(fields.Yn));
            },
            report.Failures);
        if (compute.Ok && !(s.Yn == expected))
            report.Failures.push_back("session command " + std::to_string(command + 1) + ": Yn " +
                                      std::to_string(s.Yn) + " where " + std::to_string(expected) +
                                      " belongs (Yn field \"" + fields.Yn + "\")");
    }
}

}  // namespace

Problem_Report Check_Problem(const Problem& problem, const Limits& limits) {
    Problem_Report report;
    auto& failures = report.Failures;
    Set_Decimal_Separator(problem.Separator);
    run_guard::Set_Row_Limit(limits.Rows);
    Problem_Settings = TProblem_Settings();
    Problem_Settings.Yn = No_Exact_Value;
    Func_Changed = true;
    Reset_Reference_Memo();

    auto slow = [&](const std::string& what, const Ending& e) {
        if (e.Seconds > limits.Slow_Seconds)
            report.Slow.push_back(what + ": " + std::to_string(e.Seconds) + " s");
    };
    auto outcome = [&](const std::string& what, const Ending& e) {
        report.Outcomes.push_back(what + ": " + (e.Ok ? "ok" : e.Message));
    };

    // The input check.
    std::string warning;
    bool checked = false;
    Watching_Progress check_progress(limits.Reference_Reports);
    const Ending check = Call(
        "check", [&] { checked = Check_Input(problem.Fields, warning, &check_progress); },
        failures);
    slow("check", check);
    if (check_progress.Bad()) failures.push_back("check: a progress report that is no number");
    if (check.Ok && !checked) {
        if (!Known_Warning(warning))
            failures.push_back("check: unknown warning \"" + warning + "\"");
        report.Outcomes.push_back("check: warning " + warning);
        return report;
    }
    if (check.Ok && !warning.empty()) failures.push_back("check: passed with a warning");
    outcome("check", check);
    if (!check.Ok) return report;

    // Each method as its dialog would start it.
    struct Method {
        const char* name;
        void (*run)(Result_Table&, Progress_Sink*);
        const Dialog_Choice* choice;
        bool has_step_row, multistep, euler;
        int start_rows_2, start_rows_3;  // data rows before marching, by order
    };
    const Method methods[] = {
        {"RK", Run_RK, &problem.RK, true, false, false, 1, 1},
        {"Adams", Run_Adams, &problem.Adams, true, true, false, 2, 3},
        {"PK", Run_Adams_PK, &problem.Adams_PK, false, true, false, 2, 3},
        {"Euler", Run_Eiler, &problem.Eiler, false, true, true, 1, 1},
    };
    std::vector<Finished_Run> finished;
    for (const Method& m : methods) {
        const Ending store = Call(
            std::string(m.name) + " dialog", [&] { Store_Dialog(*m.choice, m.euler); }, failures);
        if (!store.Ok) {
            outcome(std::string(m.name) + " dialog", store);
            continue;
        }
        Result_Table table;
        Watching_Progress progress(0);
        const Ending run = Call(
            m.name, [&] { m.run(table, &progress); }, failures);
        slow(m.name, run);
        outcome(m.name, run);
        if (progress.Bad())
            failures.push_back(std::string(m.name) + ": a progress report that is no number");
        Check_Table(m.name, table, run, m.has_step_row, m.multistep,
                    m.choice->Order == 2 ? m.start_rows_2 : m.start_rows_3, limits, failures);
        report.Digest += Digest(table, false) + "\n";
        const int last_point =
            table.Row_Count() - 1 - (Is_Label(table.Cell(1, table.Row_Count() - 1)) ? 1 : 0);
        const std::optional<long double> y = table.Number(2, last_point);
        if (run.Ok && y) {
            // Calls: one per start routine and step; the order-3 predictor-corrector
            // start writes two rows with its one call.
            const bool pk3 = std::string(m.name) == "PK" && m.choice->Order == 3;
            finished.push_back({m.name, Matching_Plan(m.name, *m.choice), *y,
                                static_cast<long>(last_point - 1 - (pk3 ? 1 : 0))});
        }
    }

    Result_Table t2, t3;
    Benchmark_Results results;
    Watching_Progress progress(0);
    const Ending bench = Call(
        "comparison", [&] { Run_Benchmark(t2, t3, &progress, &results); }, failures);
    slow("comparison", bench);
    outcome("comparison", bench);
    if (progress.Bad()) failures.push_back("comparison: a progress report that is no number");
    Check_Benchmark(t2, t3, results, bench, limits, failures);
    Cross_Check(finished, results, failures, report.Outcomes);
    report.Digest += Digest(t2, true) + "\n" + Digest(t3, true) + "\n";
    Check_Session(problem, limits, report);
    return report;
}

}  // namespace soak
