#pragma once

// The windows of each method, one row per row of the table of methods
// (runs/Method_Table.h) and in its order: its command in the main window, its
// parameter dialog and its result window. The main window makes the commands
// from it, the start of the program the windows. A new method is one more row,
// with its dialog and its result window (a line each over TParameters_Form
// and TResult_Form, where their layouts stand).

#include <array>

#include "runs/Method_Table.h"

class QAction;
class TMain_Form;
class TParameters_Form;
class TResult_Form;

// A window made once, held by the program's variable of it.
template <class Base>
struct Window_Slot {
    Base* (*Make)() = nullptr;  // creates it into the variable
    Base* (*Get)() = nullptr;   // what the variable holds now
};

struct Method_Windows {
    Table_Kind Kind = Table_Kind::RK;
    const char* Menu_Name = nullptr;        // the command's object name
    QAction* TMain_Form::*Menu = nullptr;   // the main window's member for it, if any
    void (TMain_Form::*Click)() = nullptr;  // its handler; none: it opens the dialog
    Window_Slot<TParameters_Form> Dialog;
    Window_Slot<TResult_Form> Result;
};

extern const std::array<Method_Windows, Method_Count> Method_Windows_Table;

const Method_Windows& Method_Windows_Of(Table_Kind kind);
