/*
 * Turns a 64-bit seed into a complete random problem: formula text, field texts and dialog
 * choices. Draw_Problem builds one generator from the seed and passes it by reference through the
 * helpers, so every draw advances the same state; adding, dropping or moving a draw changes the
 * problems that known seeds give. The formula grows from Expression, Term and Factor calling one
 * another, and most numbers become text in Field_Text with the problem's own separator.
 * Edit_Fields varies existing fields with the caller's generator, while Describe only formats and
 * draws nothing.
 */
#include "Soak_Random.h"

#include <cmath>
#include <cstdio>

#include "platform/Extended.h"
#include "platform/Numbers.h"

namespace soak {

std::uint64_t Rng::Next() {
    // The step is odd, so the state visits all 2^64 values before it repeats; the lines below mix
    // a copy, and their unsigned overflow wraps by design.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::Uniform(double low, double high) {
    // The top 53 bits are as many as a double holds exactly, so unit runs from 0 to 1 - 2^-53 and
    // is never 1.
    const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}

// n must be positive, since 0 would divide by zero. The remainder favours low values by an amount
// too small to matter for the small n used here.
int Rng::Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

bool Rng::Chance(double p) { return Uniform(0, 1) < p; }

double Rng::Decades(double low, double high) { return std::pow(10.0, Uniform(low, high)); }

namespace {

// Every function of the language; those defined everywhere come up more
// often, so that most runs get to their end.
const char* const Smooth_Functions[] = {"arctan", "cos", "sin",  "abs",
                                        "exp",    "sqr", "frac", "sign"};
const char* const Other_Functions[] = {"tan",   "ln",    "log",    "sqrt",   "int",
                                       "trunc", "round", "arcsin", "arccos", "not"};

std::string Function_Name(Rng& rng) {
    // The counts 8 and 10 must follow the lengths of the two arrays.
    std::string name =
        rng.Chance(0.75) ? Smooth_Functions[rng.Below(8)] : Other_Functions[rng.Below(10)];
    // The whole name is shifted to upper case, which works only while the names consist of the
    // letters a to z.
    if (rng.Chance(0.3))
        for (char& c : name) c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// The text of a number as FloatToStr writes it, with the given separator.
std::string Number_Text_With(double value, char separator) {
    // The separator is a setting shared beyond this function, so the previous one is put back
    // before returning.
    const char saved = Decimal_Separator();
    Set_Decimal_Separator(separator);
    std::string text = FloatToStr(Extended(value));
    Set_Decimal_Separator(saved);
    return text;
}

std::string Literal(Rng& rng, char separator) {
    switch (rng.Below(4)) {
        case 0:
            return std::to_string(rng.Below(10));
        case 1:
            return Number_Text_With(std::round(rng.Uniform(0, 10) * 100) / 100, separator);
        case 2:
            // Gives texts from "1E-0" to "9E-3", which need no separator.
            return std::to_string(1 + rng.Below(9)) + "E-" + std::to_string(rng.Below(4));
        default:
            return rng.Chance(0.5) ? "E" : (rng.Chance(0.5) ? "PI" : "pi");
    }
}

std::string Blank(Rng& rng) { return rng.Chance(0.3) ? " " : ""; }

std::string Expression(Rng& rng, char separator, int depth);

std::string Factor(Rng& rng, char separator, int depth) {
    // Picks 0 to 2 are leaves and 3 to 5 nest an Expression one level lower. At depth 0 only
    // leaves can be drawn, and that is what ends the recursion.
    const int pick = depth <= 0 ? rng.Below(3) : rng.Below(6);
    switch (pick) {
        case 0:
            return rng.Chance(0.5) ? "x" : "y";
        case 1:
            return rng.Chance(0.5) ? Literal(rng, separator) : (rng.Chance(0.5) ? "y" : "x");
        case 2:
            return Literal(rng, separator);
        case 3:
        case 4: {
            return Function_Name(rng) + "(" + Expression(rng, separator, depth - 1) + ")";
        }
        default:
            return "(" + Expression(rng, separator, depth - 1) + ")";
    }
}

std::string Term(Rng& rng, char separator, int depth) {
    std::string text = Factor(rng, separator, depth);
    const int more = rng.Below(2);
    for (int i = 0; i < more; ++i) {
        // Repeating '*' is the weighting: three in five are products, one in five a quotient and
        // one in five a power.
        const char ops[] = {'*', '*', '*', '/', '^'};
        text += Blank(rng) + ops[rng.Below(5)] + Blank(rng) + Factor(rng, separator, depth);
    }
    return text;
}

std::string Expression(Rng& rng, char separator, int depth) {
    std::string text = Term(rng, separator, depth);
    // One to three terms of one or two factors each, so at most six factors stand at one level.
    const int more = rng.Below(3);
    for (int i = 0; i < more; ++i)
        text +=
            Blank(rng) + (rng.Chance(0.5) ? "+" : "-") + Blank(rng) + Term(rng, separator, depth);
    return text;
}

// A number field's text: mostly what FloatToStr writes, sometimes with blanks
// around it, a '+' or the exponent form.
std::string Field_Text(Rng& rng, double value, char separator) {
    std::string text = Number_Text_With(value, separator);
    if (rng.Chance(0.1)) text = " " + text + " ";
    if (rng.Chance(0.05) && value >= 0) text = "+" + text;
    // The exponent form starts again from value and discards any blanks or '+' added above. It
    // keeps seven significant digits: 0.123456789 becomes 1.234568E-01.
    if (rng.Chance(0.05)) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.6E", value);
        text = buffer;
        for (char& c : text)
            if (c == '.') c = separator;
    }
    return text;
}

// What a student gets wrong in a field.
std::string Bad_Field_Text(Rng& rng, char separator) {
    // The separator not in use, so case 2 gives "0.5" where a comma is expected and "0,5" where a
    // point is.
    const char other = separator == ',' ? '.' : ',';
    switch (rng.Below(8)) {
        case 0:
            return "";
        case 1:
            return "abc";
        case 2:
            return std::string("0") + other + "5";
        case 3:
            return rng.Chance(0.5) ? "-" : "+";
        case 4:
            return "1E400";
        case 5:
            return "1E-400";
        case 6:
            return "   ";
        default:
            return "1" + std::string(1, separator) + "2" + std::string(1, separator) + "3";
    }
}

// A step a student types in automatic mode: anything from 1e-300 to 10.
std::string Typed_Step(Rng& rng, char separator) {
    // The second range spreads evenly over 301 decades, so nearly all of its steps are minute.
    const double step = rng.Chance(0.7) ? rng.Decades(-4, 1) : rng.Decades(-300, 1);
    return Number_Text_With(step, separator);
}

Dialog_Choice Dialog(Rng& rng, char separator, bool step_choice) {
    Dialog_Choice choice;
    choice.Order = rng.Chance(0.5) ? 2 : 3;
    // Without step_choice the step is always constant and Typed_Step stays empty.
    choice.Const_Step = !step_choice || rng.Chance(0.5);
    if (!choice.Const_Step) choice.Typed_Step = Typed_Step(rng, separator);
    return choice;
}

}  // namespace

std::string Random_Formula(Rng& rng, char separator) {
    std::string text = Expression(rng, separator, rng.Below(3));
    if (rng.Chance(0.15)) text = "-" + text;
    if (rng.Chance(0.05) && !text.empty()) {
        // With at = 1, "x+y" becomes "xy" when the character is dropped and "x++y" when it is
        // doubled.
        const std::size_t at = static_cast<std::size_t>(rng.Below(static_cast<int>(text.size())));
        if (rng.Chance(0.5))
            text.erase(at, 1);
        else
            text.insert(at, 1, text[at]);
    }
    return text;
}

Problem Draw_Problem(std::uint64_t seed, double span_max_for_eps) {
    Rng rng(seed);
    Problem p;
    p.Seed = seed;
    p.Separator = rng.Chance(0.5) ? ',' : '.';
    const char ds = p.Separator;

    p.Fields.Func = Random_Formula(rng, ds);
    double x0 = rng.Chance(0.3) ? 0 : std::round(rng.Uniform(-3, 3) * 1000) / 1000;
    // Far from 0 a small step may not move x at all.
    if (rng.Chance(0.03)) x0 = (rng.Chance(0.5) ? 1 : -1) * rng.Decades(10, 300);
    const double y0 = std::round(rng.Uniform(-3, 3) * 1000) / 1000;
    const double eps = rng.Decades(-12, 0);
    // Most intervals are short enough for a constant step of sqrt(eps); some
    // are not, so that the row bound is reached too. Xn before x0 and Xn = x0
    // come up as well.
    double span = rng.Uniform(0, 2);
    // With span_max_for_eps = 1000 and eps = 1e-8 the cap is 1000 * 1e-4 = 0.1, at most 1000 steps
    // of sqrt(eps). Uncapped, a span of 2 at eps = 1e-12 would take two million.
    if (!rng.Chance(0.1)) span = std::fmin(span, span_max_for_eps * std::sqrt(eps));
    if (rng.Chance(0.15)) span = -span;
    if (rng.Chance(0.03)) span = 0;
    // Far from 0 the span is scaled to x0, or the addition would be lost in rounding: at x0 = 1e20
    // a span of 1 moves xn by 1e5, about six neighbouring doubles. Elsewhere xn is rounded to six
    // decimals, so a very short span can also end as xn = x0.
    const double xn = std::fabs(x0) > 1e6 ? x0 + span * std::fabs(x0) * 1e-15
                                          : std::round((x0 + span) * 1e6) / 1e6;

    p.Fields.X0 = Field_Text(rng, x0, ds);
    p.Fields.Y0 = Field_Text(rng, y0, ds);
    p.Fields.Xn = Field_Text(rng, xn, ds);
    p.Fields.Precision = Field_Text(rng, eps, ds);
    if (rng.Chance(0.03))
        p.Fields.Precision = rng.Chance(0.5) ? "0" : "-0" + std::string(1, ds) + "001";
    // Trailing blanks count towards the digits shown, which are kept modulo
    // 256: a long text can bring them down to 0 or 1.
    if (rng.Chance(0.02))
        p.Fields.Precision += std::string(static_cast<std::size_t>(230 + rng.Below(40)), ' ');

    // The exact value: computed (empty field) only where the reference can
    // reach eps cheaply; typed otherwise, now and then the "no value" 12345.
    const double yn_pick = rng.Uniform(0, 1);
    // When eps is below 1e-6 this branch is closed and its draws fall to the next one, so "12345"
    // then comes up for 45 in 100 problems instead of 10.
    if (yn_pick < 0.35 && eps >= 1e-6)
        p.Fields.Yn = "";
    else if (yn_pick < 0.45)
        p.Fields.Yn = "12345";
    else
        p.Fields.Yn = Field_Text(rng, std::round(rng.Uniform(-5, 5) * 1e4) / 1e4, ds);

    // Overwrites one finished field, so a problem gets at most one text from Bad_Field_Text. The
    // formula is not in the list because Random_Formula damages it by its own means.
    if (rng.Chance(0.05)) {
        std::string* fields[] = {&p.Fields.X0, &p.Fields.Y0, &p.Fields.Xn, &p.Fields.Precision,
                                 &p.Fields.Yn};
        *fields[rng.Below(5)] = Bad_Field_Text(rng, ds);
    }
    if (rng.Chance(0.01)) p.Fields.Func = rng.Chance(0.5) ? "" : "  ";

    p.RK = Dialog(rng, ds, true);
    p.Adams = Dialog(rng, ds, true);
    p.Adams_PK = Dialog(rng, ds, true);
    p.Eiler = Dialog(rng, ds, false);
    return p;
}

Main_Fields Edit_Fields(Rng& rng, const Main_Fields& fields, char separator, bool& formula_edited) {
    Main_Fields edited = fields;
    formula_edited = false;
    auto nearby = [&](const std::string& text, double scale) {
        // Stays 0 when the text does not parse, so a bad field is replaced by a number near 0 and
        // the edit still goes through.
        double value = 0;
        try {
            value = static_cast<double>(StrToFloat(text).Value());
        } catch (const Error&) {
        }
        // The offset is a whole number of hundredths of scale: for scale 0.1 it lies between -0.1
        // and 0.1 in steps of 0.001, and it can be 0.
        return Field_Text(rng, value + scale * std::round(rng.Uniform(-100, 100)) / 100, separator);
    };
    switch (rng.Below(6)) {
        case 0:
            edited.X0 = nearby(fields.X0, 0.1);
            break;
        case 1:
            edited.Y0 = nearby(fields.Y0, 0.5);
            break;
        case 2:
            edited.Xn = nearby(fields.Xn, 0.1);
            break;
        case 3:
            // Drawn afresh, without regard to the old precision.
            edited.Precision = Field_Text(rng, rng.Decades(-6, -1), separator);
            break;
        case 4:
            edited.Yn =
                rng.Chance(0.5)
                    ? ""
                    : Field_Text(rng, std::round(rng.Uniform(-5, 5) * 1e4) / 1e4, separator);
            break;
        default:
            // Set even when the text below is left as it was, because the flag reports the touch
            // and not a difference.
            formula_edited = true;
            if (rng.Chance(0.5)) edited.Func = Random_Formula(rng, separator);
            break;
    }
    return edited;
}

std::string Describe(const Problem& p) {
    // The quotes make leading and trailing blanks and empty fields visible in the report.
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    // Order 2 with a constant step prints as "2c"; order 3 in automatic mode with 0.01 typed
    // prints as "3a:0.01".
    auto dialog = [](const Dialog_Choice& d) {
        return std::to_string(d.Order) + (d.Const_Step ? "c" : "a:" + d.Typed_Step);
    };
    return "seed " + std::to_string(p.Seed) + ", DS '" + p.Separator + "', f " +
           quoted(p.Fields.Func) + ", x0 " + quoted(p.Fields.X0) + ", y0 " + quoted(p.Fields.Y0) +
           ", Xn " + quoted(p.Fields.Xn) + ", eps " + quoted(p.Fields.Precision) + ", Yn " +
           quoted(p.Fields.Yn) + ", RK " + dialog(p.RK) + ", Adams " + dialog(p.Adams) + ", PK " +
           dialog(p.Adams_PK) + ", Euler " + dialog(p.Eiler);
}

}  // namespace soak
