/*
 * Ties each method to its menu command, click handler, parameter dialog and result window in a
 * constant table indexed by Table_Kind. The rows hold functions, not windows: Make creates a
 * window and stores it in the global variable, Get reads that variable later, so the table can be
 * fixed before any window exists.
 */
#include "ui/forms/Method_Windows.h"

#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/toolkit/Application.h"

namespace {

// The variable is a template argument, so the lambdas capture nothing and convert to plain
// function pointers.
template <class Base, class Form, Form** Variable>
constexpr Window_Slot<Base> Slot{
    []() -> Base* { return *Variable = Create_Form<Form>(); },
    []() -> Base* { return *Variable; },
};

// clang-format off
constexpr std::array<Method_Windows, Method_Count> Rows{{
    {Table_Kind::RK, "RungeKutta_Menu", &TMain_Form::RungeKutta_Menu,
     &TMain_Form::RungeKutta_MenuClick,
     Slot<TParameters_Form, TParameters_RK_Form, &Parameters_RK_Form>,
     Slot<TResult_Form, TRK_Form, &RK_Form>},
    {Table_Kind::Adams, "Adams_Menu", &TMain_Form::Adams_Menu, &TMain_Form::Adams_MenuClick,
     Slot<TParameters_Form, TParameters_Adams_Form, &Parameters_Adams_Form>,
     Slot<TResult_Form, TAdams_Form, &Adams_Form>},
    {Table_Kind::Adams_PK, "Adams_PK_Menu", &TMain_Form::Adams_PK_Menu,
     &TMain_Form::Adams_PK_MenuClick,
     Slot<TParameters_Form, TParameters_Adams_PK_Form, &Parameters_Adams_PK_Form>,
     Slot<TResult_Form, TAdams_PK_Form, &Adams_PK_Form>},
    {Table_Kind::Eiler, "Eiler_Menu", &TMain_Form::Eiler_Menu, &TMain_Form::Eiler_MenuClick,
     Slot<TParameters_Form, TParameters_Eiler_Form, &Parameters_Eiler_Form>,
     Slot<TResult_Form, TEiler_Form, &Eiler_Form>},
}};
// clang-format on

static_assert(
    [] {
        // Method_Windows_Of indexes by kind, so a row at index 1 must have a Kind of value 1;
        // swapped rows stop the build here.
        for (int i = 0; i < Method_Count; ++i)
            if (static_cast<int>(Rows[static_cast<std::size_t>(i)].Kind) != i) return false;
        return true;
    }(),
    "the rows stand in the order of the table of methods");

}  // namespace

const std::array<Method_Windows, Method_Count> Method_Windows_Table = Rows;

// The kind must be one of the table's rows, a value from 0 to Method_Count - 1.
const Method_Windows& Method_Windows_Of(Table_Kind kind) {
    return Method_Windows_Table[static_cast<std::size_t>(kind)];
}
