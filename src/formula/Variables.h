#pragma once

// The variables of the formula language: each one a letter of the formula
// text and the slot its value takes. A kind of problem has a table of its own,
// which both readers consult: the text road puts the number text of each
// slot's value in place of its letter, the compiled form loads the slot where
// the letter stands. A letter that no row names is no variable: it is read as
// the rest of the text is (the equation's z is a syntax error).
//
// A new variable is a row: its letter and the next slot. A kind of problem
// that needs more slots than the others also joins Max_Variables below.

#include <cstddef>

// A name is one lower-case letter, matched exactly: X is not x, and a letter
// inside a word or a number (exp, x1, 2x) is no variable (formula/Substitution.h).
struct Variable_Entry {
    char Name;
    int Slot;
};

// The rows of one kind of problem, in the order of their slots (0, 1, ...).
class Variable_Table {
public:
    template <std::size_t N>
    constexpr explicit Variable_Table(const Variable_Entry (&rows)[N])
        : rows_(rows), count_(static_cast<int>(N)) {}

    constexpr int Count() const { return count_; }
    constexpr const Variable_Entry& operator[](int i) const { return rows_[i]; }

    // The slot of the variable named name, -1 for a letter that is none.
    constexpr int Slot_Of(char name) const {
        for (int i = 0; i < count_; ++i)
            if (rows_[i].Name == name) return rows_[i].Slot;
        return -1;
    }

    // Each row's slot is its index, and no name repeats.
    constexpr bool Well_Formed() const {
        for (int i = 0; i < count_; ++i) {
            if (rows_[i].Slot != i) return false;
            for (int j = 0; j < i; ++j)
                if (rows_[j].Name == rows_[i].Name) return false;
        }
        return true;
    }

private:
    const Variable_Entry* rows_;
    int count_;
};

// The single equation y' = f(x, y): x, then y. Func_Value takes its values in
// this order.
inline constexpr Variable_Entry Equation_Variable_Rows[] = {{'x', 0}, {'y', 1}};
inline constexpr Variable_Table Equation_Variables{Equation_Variable_Rows};
static_assert(Equation_Variables.Well_Formed(), "slots in row order, one row per name");

inline constexpr int X_Slot = Equation_Variables.Slot_Of('x');
inline constexpr int Y_Slot = Equation_Variables.Slot_Of('y');

// The most slots any kind of problem's table has: the room the compiled form
// keeps for variables.
inline constexpr int Max_Variables = Equation_Variables.Count();
