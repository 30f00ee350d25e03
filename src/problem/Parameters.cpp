#include "problem/Parameters.h"

// Every field starts empty, zero or false; the main window's creation marks the
// exact value as unknown and the formula as changed.
TProblem_Settings Problem_Settings;
bool Func_Changed = false;
