#include "problem/Check_Input.h"

#include "methods/Mathematics.h"
#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "problem/Reference_Value.h"

namespace {

// The problem the stored Yn was computed for as the reference value. It is
// dropped when Yn comes from the field instead, so that clearing the field
// again brings a fresh reference and never a typed value in its place.
struct Reference_Memo {
    bool valid = false;
    double X0 = 0, Y0 = 0, Xn = 0, Precision = 0;
};
Reference_Memo Memo;

bool Memo_Matches(const TProblem_Settings& s) {
    return Memo.valid && Memo.X0 == s.X0 && Memo.Y0 == s.Y0 && Memo.Xn == s.Xn &&
           Memo.Precision == s.Precision;
}

// A field's text into a double: a text that is no number is an EConvertError;
// a number beyond the double range overflows at the store.
double Field_Value(const std::string& text) { return To_Double(StrToFloat(text)); }

// Whether a number text that StrToFloat took writes zero: no digit of its
// mantissa is other than 0 (its exponent does not count).
bool Zero_Text(const std::string& text) {
    for (const char c : text) {
        if (c == 'E' || c == 'e') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

// The same for a value that the check notes when it becomes 0 at the store
// although its text is not zero.
double Noted_Field_Value(const std::string& text, const char* note,
                         std::vector<std::string>* notes) {
    const double value = Field_Value(text);
    if (value == 0 && notes != nullptr && !Zero_Text(text)) notes->emplace_back(note);
    return value;
}

// The digits shown: the characters after the first decimal separator, plus 2;
// a text without the separator counts whole.
std::uint8_t Digits_Of(const std::string& precision_text) {
    const std::size_t point = precision_text.find(Decimal_Separator());
    const std::size_t rest =
        point == std::string::npos ? precision_text.size() : precision_text.size() - point - 1;
    return static_cast<std::uint8_t>(rest + 2);
}

}  // namespace

void Reset_Reference_Memo() { Memo = Reference_Memo(); }

bool Check_Input(const Main_Fields& fields, std::string& warning, Progress_Sink* progress,
                 std::vector<std::string>* notes) {
    if (notes != nullptr) notes->clear();
    TProblem_Settings& s = Problem_Settings;
    s.Func = fields.Func;
    if (s.Func.empty()) {
        warning = Warning_No_Function;
        return false;
    }

    // Only the conversions are guarded: an error of the formula inside the
    // reference computation is no fault of a field and passes on.
    try {
        s.X0 = Noted_Field_Value(fields.X0, Note_X0_Taken_As_Zero, notes);
        s.Y0 = Noted_Field_Value(fields.Y0, Note_Y0_Taken_As_Zero, notes);
        s.Xn = Noted_Field_Value(fields.Xn, Note_Xn_Taken_As_Zero, notes);
        s.Precision = Field_Value(fields.Precision);
        s.Digits = Digits_Of(fields.Precision);
    } catch (const EConvertError&) {
        warning = Warning_Bad_Field;
        return false;
    }

    // The precision is refused before the exact value is settled: a refused
    // check leaves Yn as it was, and no method nor the reference can reach a
    // precision of zero or below.
    if (!(s.Precision > 0)) {
        warning = Warning_Bad_Precision;
        return false;
    }

    // A typed exact value is always taken.
    if (!fields.Yn.empty()) {
        try {
            s.Yn = Noted_Field_Value(fields.Yn, Note_Yn_Taken_As_Zero, notes);
        } catch (const EConvertError&) {
            warning = Warning_Bad_Field;
            return false;
        }
        Memo.valid = false;
        return true;
    }

    if (Func_Changed || !Memo_Matches(s)) {
        Extended reference;
        try {
            reference = Reference_Yn(Stored_Problem(), progress);
        } catch (const EReference_Step_Too_Small&) {
            warning = Warning_Reference_Step_Too_Small;
            return false;
        } catch (const EReference_Not_Reached&) {
            warning = Warning_No_Reference;
            return false;
        }
        s.Yn = To_Double(reference + Extended(s.Y0));
        Func_Changed = false;
        Memo = {true, s.X0, s.Y0, s.Xn, s.Precision};
    }
    return true;
}
