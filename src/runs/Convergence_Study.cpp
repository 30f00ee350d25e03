/*
 * Runs one method with a step halved from run to run and reads the observed order from how the
 * final values change. Run_Convergence_Study refuses a bad request, fixes the Yn to compare with
 * and makes the runs from the largest step down. Only then does Derive_Columns fill the errors,
 * ratios and orders, because a row needs the ones before it. Study_Cell turns a finished row into
 * texts, which Fill_Study_Table puts into the grid. The overloads that take no problem or
 * precision read the windows' store and pass it on.
 */
#include "runs/Convergence_Study.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Number_Text.h"
#include "runs/Result_Table.h"
#include "runs/Runs.h"

namespace {

// The progress of one run as a share of the whole study: run i weighs 2^i,
// about its share of the steps.
class Study_Progress : public Progress_Sink {
public:
    // The total is the sum of the weights 1 + 2 + ... + 2^halvings: 2 halvings give 2^3 - 1 = 7.
    Study_Progress(Progress_Sink& outer, int halvings)
        : outer_(outer), total_(std::ldexp(1.0, halvings + 1) - 1) {}

    // Must precede the reports of its run, which are scaled by the share set here. The runs before
    // index weigh 2^index - 1 together: of a total of 7, run 2 starts at 3/7 and covers the other
    // 4/7.
    void Begin_Run(int index, double h) {
        done_ = std::ldexp(1.0, index) - 1;
        weight_ = std::ldexp(1.0, index);
        outer_.Stage(index + 1, h);
        outer_.Report(done_ / total_);
    }
    void Report(double fraction) override {
        outer_.Report((done_ + weight_ * std::clamp(fraction, 0.0, 1.0)) / total_);
    }

private:
    Progress_Sink& outer_;
    double total_;
    double done_ = 0;
    double weight_ = 1;
};

// Steps from x0 to the point of data row `row`. Each order-3 Adams start
// takes two steps but writes one row.
long Steps_To(Table_Kind method, int order, int row) {
    // Row 1 is x0 itself, so data row 11 lies 10 steps on, or 12 for order-3 Adams, whose two
    // starts hide one step each.
    const long rows_after_x0 = row - 1;
    return method == Table_Kind::Adams && order == 3 ? rows_after_x0 + 2 : rows_after_x0;
}

// The unit in the last place of a double as large as v: of v itself when v
// is a double, and as well for a Y(Xn) of extended precision, even one beyond
// the double range.
long double Double_Ulp(long double v) {
    const long double a = std::fabs(v);
    // Below the normal range doubles are evenly spaced by the smallest denormal. This also keeps
    // zero away from ilogb, which has no usable exponent for it.
    if (a < DBL_MIN) return std::numeric_limits<double>::denorm_min();
    // For v = 12 the exponent is 3, and with the 53 bits of a double the unit is 2^(3 - 52) =
    // 2^-49.
    return std::ldexp(1.0L, std::ilogb(a) - (DBL_MANT_DIG - 1));
}

// log2(|a| / |b|) without forming the quotient, which may leave the range;
// none when either is zero or no finite number.
std::optional<double> Log2_Quotient(long double a, long double b) {
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    return static_cast<double>(std::log2(std::fabs(a)) - std::log2(std::fabs(b)));
}

// Expects the rows in order of falling step, each half the one before. Rows that are not Done are
// passed over and keep their empty values.
void Derive_Columns(const Study_Yn& yn, std::vector<Study_Row>& rows) {
    const bool yn_set = yn.Source != Study_Yn_Source::None;
    // For Yn = 1 the bound is 256 * 2^-52, about 5.7E-14.
    const long double rounding = static_cast<long double>(Rounding_Ulps) * Double_Ulp(yn.Value);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Study_Row& row = rows[i];
        if (!row.Done) continue;
        if (yn_set) {
            const long double e = yn.Value - row.Y;
            // An infinite or NaN difference leaves Error empty, and with it the ratio and the
            // order of this row and of the next.
            if (std::isfinite(e)) {
                row.Error = e;
                row.Rounding = std::fabs(e) <= rounding;
            }
        }
        if (i >= 1 && rows[i - 1].Done && row.Error && rows[i - 1].Error) {
            const long double before = *rows[i - 1].Error;
            // Errors of 0.08 and then 0.02 give the ratio 4 and the order 2. The order comes first
            // because its logarithms stay finite even where the quotient overflows; then only
            // Ratio is left empty.
            row.Order = Log2_Quotient(before, *row.Error);
            if (row.Order) {
                const long double ratio = std::fabs(before) / std::fabs(*row.Error);
                if (std::isfinite(ratio)) row.Ratio = ratio;
            }
        }
        // Needs three finished runs but no Yn: final values 1, 1.5 and 1.625 differ by 0.5 and
        // 0.125, which gives the order 2.
        if (i >= 2 && rows[i - 1].Done && rows[i - 2].Done)
            row.Runge_Order = Log2_Quotient(rows[i - 2].Y - rows[i - 1].Y, rows[i - 1].Y - row.Y);
    }
}

}  // namespace

Study_Yn Choose_Study_Yn(const Ode_Problem& problem, bool yn_typed) {
    Study_Yn yn;
    if (yn_typed && problem.Yn_Set()) {
        yn.Source = Study_Yn_Source::Typed;
        yn.Value = problem.Yn;
        return yn;
    }
    // A failure of Y(x) does not end the choice: the reason stays in Exact_Failure, even when the
    // reference value is then taken below.
    if (Exact_Solution_Known()) {
        try {
            const long double value = Exact_Value(Exact_Solution, problem.Xn).Value();
            if (std::isfinite(value)) {
                yn.Source = Study_Yn_Source::Exact;
                yn.Value = value;
                return yn;
            }
            // The exceptions are built only for their texts, so that a NaN or an infinity returned
            // without a throw reads like one that was thrown.
            yn.Exact_Failure = std::isnan(value) ? EInvalidOp().what() : EOverflow().what();
        } catch (const Error& e) {
            yn.Exact_Failure = e.what();
        }
    }
    // With yn_typed set, this point is reached only when Yn holds No_Exact_Value, so there is no
    // reference to take.
    if (!yn_typed && problem.Yn_Set()) {
        yn.Source = Study_Yn_Source::Reference;
        yn.Value = problem.Yn;
    }
    return yn;
}

Study_Yn Choose_Study_Yn(bool yn_typed) { return Choose_Study_Yn(Stored_Problem(), yn_typed); }

std::string Study_Request_Refusal(const Study_Request& request) {
    // The negated comparison also refuses NaN, which compares false with everything.
    if (!(request.H0 > 0) || !std::isfinite(request.H0)) return Message_Study_Bad_Step;
    if (request.Halvings < Min_Halvings || request.Halvings > Max_Halvings)
        return Message_Study_Bad_Halvings;
    return {};
}

// A text that cannot be read becomes 0, which Study_Request_Refusal rejects for either field, so
// the messages come from one place. The caller's request is written only on success.
bool Read_Study_Request(Table_Kind method, int order, const std::string& h0_text,
                        const std::string& halvings_text, Study_Request& request,
                        std::string& warning) {
    Study_Request read;
    read.Method = method;
    read.Order = order == 2 ? 2 : 3;
    try {
        read.H0 = To_Double(StrToFloat(h0_text));
    } catch (const EMathError&) {  // beyond the double range
        read.H0 = 0;
    } catch (const EConvertError&) {
        read.H0 = 0;
    }

    // Only spaces are trimmed. A blank text finds no first character and leaves halvings at 0.
    const std::size_t first = halvings_text.find_first_not_of(' ');
    const std::size_t last = halvings_text.find_last_not_of(' ');
    int halvings = 0;
    if (first != std::string::npos) {
        const char* begin = halvings_text.data() + first;
        const char* end = halvings_text.data() + last + 1;
        const auto [stop, fault] = std::from_chars(begin, end, halvings);
        // The whole text must be used up: "6x" stops before its end and counts as 0, as does a
        // number too large for int.
        if (fault != std::errc() || stop != end) halvings = 0;
    }
    read.Halvings = halvings;

    warning = Study_Request_Refusal(read);
    if (!warning.empty()) return false;
    request = read;
    return true;
}

double Default_Study_Step(Table_Kind method, int order, double eps) {
    return Default_Step(method, order, eps);
}

double Default_Study_Step(Table_Kind method, int order) {
    return Default_Study_Step(method, order, Problem_Settings.Precision);
}

// The step and the last column are answered before the Done test, so a failed run still shows its
// h and its message while the columns between stay empty.
std::string Study_Cell(const Study_Row& row, int column, int digits) {
    constexpr int Order_Digits = 4;
    if (column == 0) return Number_Text(row.H, digits, digits);
    if (column == Study_Columns - 1)
        return row.Done ? (row.Rounding ? Text_Rounding : "") : row.Message;
    if (!row.Done || column < 0 || column >= Study_Columns) return {};
    // The error's exponent is padded as the table's digits ask, as in a
    // result table (when they are at most 4, a precision of 0,01 or
    // coarser); the ratio and the orders, which do not follow eps, never are.
    constexpr int General_Exponent_Digits = 0;
    auto number = [](const auto& value, int precision, int exponent_digits) {
        return value ? Number_Text(static_cast<long double>(*value), precision, exponent_digits)
                     : std::string(Text_No_Value);
    };
    switch (column) {
        case 1:
            return std::to_string(row.Steps);
        case 2:
            return Number_Text(row.Y, digits, digits);
        case 3:
            return number(row.Error, digits, digits);
        case 4:
            return number(row.Ratio, Order_Digits, General_Exponent_Digits);
        case 5:
            return number(row.Order, Order_Digits, General_Exponent_Digits);
        case 6:
            return number(row.Runge_Order, Order_Digits, General_Exponent_Digits);
    }
    return {};
}

// The table is cleared and sized before texts go in; the extra row is the header, so run i lands
// in grid row i + 1.
void Fill_Study_Table(const Study_Result& result, int digits, Result_Table& table) {
    constexpr int Order_Columns[] = {5, 6};  // p and p*
    table.Clear();
    table.Set_Format(Table_Kind::Study, digits, result.Yn.Source != Study_Yn_Source::None);
    table.Set_Col_Count(Study_Columns);
    table.Set_Row_Count(static_cast<int>(result.Rows.size()) + 1);
    for (int col = 0; col < Study_Columns; ++col) table.Set_Text(col, 0, Study_Headers[col]);
    int r = 1;
    for (const Study_Row& row : result.Rows) {
        for (int col = 0; col < Study_Columns; ++col)
            table.Set_Text(col, r, Study_Cell(row, col, digits));
        if (row.Done && row.Rounding) {
            for (const int col : Order_Columns) {
                table.Set_Greyed(col, r);
                table.Set_Hint(col, r, Hint_Rounding);
            }
            table.Set_Hint(Study_Columns - 1, r, Hint_Rounding);
        }
        ++r;
    }
}

Study_Result Run_Convergence_Study(const Ode_Problem& problem, const Study_Request& request,
                                   Progress_Sink* progress) {
    Study_Result result;
    result.Message = Study_Request_Refusal(request);
    if (!result.Message.empty()) return result;
    result.Yn = Choose_Study_Yn(problem, request.Yn_Typed);

    std::optional<Study_Progress> study_progress;
    if (progress != nullptr) study_progress.emplace(*progress, request.Halvings);

    // The bound is inclusive: k halvings make k + 1 runs.
    for (int i = 0; i <= request.Halvings; ++i) {
        Study_Row row;
        // Taken from H0 each time, since a run moves choices.Step as it marches; row.H keeps the
        // nominal step. H0 = 0.1 and i = 3 give 0.0125.
        row.H = std::ldexp(request.H0, -i);
        // The run that the method's window makes, with a constant step of its own.
        Run_Choices choices{static_cast<std::uint8_t>(request.Order), Step_Mode::Constant, row.H};
        Run_End end;
        try {
            if (study_progress) study_progress->Begin_Run(i, row.H);
            end = Method_Of(request.Method)
                      .End_Run(problem, choices, study_progress ? &*study_progress : nullptr);
        } catch (const ECancelled& e) {
            // The interrupted run adds no row, unlike one that fails. Leaving the loop instead of
            // returning lets the finished rows still get their derived columns.
            result.Message = e.what();
            result.Cancelled = true;
            break;
        } catch (const Error& e) {
            // Also the guards' refusals: a constant step with certainly too
            // many rows is refused before the run marches.
            row.Message = e.what();
            result.Message = row.Message;
            result.Rows.push_back(row);
            break;
        }
        row.Done = true;
        row.Y = end.Y.Value();
        row.Steps = Steps_To(request.Method, request.Order, end.Row);
        result.Rows.push_back(row);
    }
    Derive_Columns(result.Yn, result.Rows);
    return result;
}

Study_Result Run_Convergence_Study(const Study_Request& request, Progress_Sink* progress) {
    return Run_Convergence_Study(Stored_Problem(), request, progress);
}
