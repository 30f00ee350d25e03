#pragma once

// f(x, y), the evaluation every integration step makes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formula/Variables.h"
#include "platform/Extended.h"

// f(x, y): substitutes x and y (the variables of Equation_Variables) into the
// formula and evaluates it. The formula of the last call is kept compiled (one
// per thread), so that a run reads its text once; the outcome is that of the
// text, bit for bit and error for error.
Extended Func_Value(const std::string& formula, double x, double y);

// The same for the doubles whose bit patterns are x_bits and y_bits: for the
// step routines, whose x and y come from the FPU through memory, so that
// their bits go straight to the integer reading of the compiled form.
Extended Func_Value_Of_Bits(const std::string& formula, std::uint64_t x_bits, std::uint64_t y_bits);

// The same by the text alone: substituted and read anew on every call.
Extended Func_Value_By_Text(const std::string& formula, double x, double y);

// The text road for the variables of a table, values[slot] for each (at most
// Max_Variables): Func_Value_By_Text is this with Equation_Variables.
Extended Value_By_Text(std::string_view formula, const Variable_Table& variables,
                       std::span<const double> values);

// While on, Func_Value on this thread takes the text road for every call, so
// that whole runs can be timed and compared by both roads (the benchmarks,
// the tests); off at first.
void Set_Func_Value_By_Text_Only(bool on);
