#pragma once

// What one evaluation of a fuzzed formula may end in: a finite value, or one of
// the program's own errors with one of the messages an evaluation can give.
// Anything else (another exception type, an unknown message, a value that is
// not finite) stops the fuzzer at once with the input that caused it.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <typeinfo>

#include "formula/Parsing.h"
#include "platform/Errors.h"
#include "platform/Extended.h"

namespace fuzz {

struct Outcome {
    bool Has_Value = false;
    long double Value = 0;
    std::string Message;  // the error's message when there is no value
    std::string Type;     // and the name of its type

    friend bool operator==(const Outcome& a, const Outcome& b) {
        if (a.Has_Value != b.Has_Value) return false;
        // Bitwise equal values: the same reading must round the same way.
        return a.Has_Value ? std::memcmp(&a.Value, &b.Value, 10) == 0
                           : a.Message == b.Message && a.Type == b.Type;
    }
};

[[noreturn]] inline void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "FINDING: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The messages of the evaluator, of the three floating-point faults and of the
// nesting bound, each with the error type that must carry it.
inline bool Known_Evaluation_Error(const Error& error) {
    const std::string message = error.what();
    if (dynamic_cast<const ERxParserError*>(&error) != nullptr)
        return message == Message_Invalid_Floating_Operation || message == Message_Divide_By_Zero ||
               message == Message_Invalid_Condition || message == Message_Syntax_Error;
    if (dynamic_cast<const EMathError*>(&error) != nullptr)
        return message == "Invalid floating point operation" ||
               message == "Floating point division by zero" || message == "Floating point overflow";
    return dynamic_cast<const EFormula_Too_Deep*>(&error) != nullptr;
}

template <class Evaluation>
Outcome Evaluate_Checked(Evaluation&& evaluation) {
    Outcome outcome;
    try {
        const Extended value = evaluation();
        outcome.Has_Value = true;
        outcome.Value = value.Value();
    } catch (const Error& error) {
        if (!Known_Evaluation_Error(error)) Finding("unknown error", error.what());
        outcome.Message = error.what();
        outcome.Type = typeid(error).name();
        return outcome;
    } catch (const std::exception& other) {
        Finding("exception of another type", other.what());
    } catch (...) {
        Finding("exception of another type", "not derived from std::exception");
    }
    if (!std::isfinite(outcome.Value)) Finding("value not finite", std::to_string(outcome.Value));
    return outcome;
}

inline std::string Describe(const Outcome& outcome) {
    if (!outcome.Has_Value) return "error " + outcome.Type + " \"" + outcome.Message + "\"";
    char text[64];
    std::snprintf(text, sizeof text, "value %.21Lg", outcome.Value);
    return text;
}

}  // namespace fuzz
