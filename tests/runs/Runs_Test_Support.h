#pragma once

// What the run tests share: a fixture that keeps the program-wide settings,
// the decimal separator and the row bound as they were, and checks of a whole
// table against the rows it should have.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Result_Table.h"
#include "runs/Run_Guard.h"
#include "runs/Runs.h"

using Rows = std::vector<std::vector<std::string>>;

// A data cell's text, as the grid shows it.
inline std::string Data_Text(Extended v) {
    return Number_Text(v, Problem_Settings.Digits, Problem_Settings.Digits);
}

class Runs_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_settings_ = Problem_Settings;
        saved_separator_ = Decimal_Separator();
        saved_limit_ = run_guard::Row_Limit();
        Set_Decimal_Separator(',');
    }
    void TearDown() override {
        Problem_Settings = saved_settings_;
        Set_Decimal_Separator(saved_separator_);
        run_guard::Set_Row_Limit(saved_limit_);
    }

    // A problem as the main window and a parameter dialog leave it.
    static void Pose(const std::string& func, double x0, double y0, double xn, double eps,
                     double step, double yn = No_Exact_Value, int digits = 8, int order = 2,
                     bool const_step = true) {
        TProblem_Settings& s = Problem_Settings;
        s.Func = func;
        s.X0 = x0;
        s.Y0 = y0;
        s.Xn = xn;
        s.Precision = eps;
        s.Step = step;
        s.Yn = yn;
        s.Digits = static_cast<std::uint8_t>(digits);
        s.Order = static_cast<std::uint8_t>(order);
        s.Const_Step = const_step;
    }

    // A data cell's text and a summary value's text, as the grid shows them.
    static std::string N(Extended v) { return Data_Text(v); }
    static std::string N1(Extended v) {
        return Number_Text(v, Problem_Settings.Digits + 1, Problem_Settings.Digits + 1);
    }

private:
    TProblem_Settings saved_settings_;
    char saved_separator_ = '.';
    long saved_limit_ = Max_Run_Rows;
};

// Every cell of the table: the given rows (missing cells at a row's end are
// empty), nothing below them, and the column count.
inline void Expect_Table(const Result_Table& table, int col_count, const Rows& rows) {
    ASSERT_EQ(table.Col_Count(), col_count);
    ASSERT_EQ(table.Row_Count(), static_cast<int>(rows.size()));
    for (int row = 0; row < table.Row_Count(); ++row)
        for (int col = 0; col < col_count; ++col) {
            const auto& cells = rows[static_cast<std::size_t>(row)];
            const std::string want =
                static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : "";
            EXPECT_EQ(table.Cell(col, row), want) << "col " << col << ", row " << row;
        }
}

// The step routine the table gives the method for the order and step mode in
// Problem_Settings, as a run picks it (Method_Table_Test pins the table's
// routines to the named ones).
inline Method_Step Table_Step(Table_Kind kind) {
    return Method_Of(kind).Step(Problem_Settings.Order, Mode_Of(Problem_Settings.Const_Step));
}

// The message of the error that ends the call, or a failure when none does.
inline std::string Error_Of(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}
