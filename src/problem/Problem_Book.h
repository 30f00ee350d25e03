#pragma once

// The book of classic problems: equations whose exact solutions are known,
// each with the field texts that choosing it puts into the main window.
//
// The number texts use '.' as the decimal point; Book_Fields puts the
// program's decimal separator in its place, so that the texts read as if the
// user had typed them. The formulas hold no decimal point at all.

#include <array>
#include <string>

#include "problem/Check_Input.h"

struct Book_Problem {
    const char* Name;         // the menu item
    const char* Func;         // f(x, y)
    const char* X0;
    const char* Y0;
    const char* Xn;
    const char* Precision;
    const char* Exact;        // Y(x), in the formula language
    const char* Description;  // one line, the menu item's status tip
};

inline constexpr int Book_Size = 8;
extern const std::array<Book_Problem, Book_Size> Problem_Book;

// The main window's fields for the problem, with separator as the decimal
// point, and the exact value Y(Xn) left empty so that the input check
// computes the reference value anew.
Main_Fields Book_Fields(const Book_Problem& problem, char separator);
