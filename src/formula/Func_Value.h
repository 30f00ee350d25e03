#pragma once

// f(x, y), the evaluation every integration step makes.

#include <string>

#include "platform/Extended.h"

// f(x, y): substitutes x and y into the formula and evaluates it.
Extended Func_Value(const std::string& formula, double x, double y);
