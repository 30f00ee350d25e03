#pragma once

// The start of the program, up to its event loop.

#include <optional>

#include "ui/files/Problem_File.h"
#include "ui/toolkit/Language.h"

class TParameters_Form;

// Takes the decimal separator from the user's locale (before any window
// exists), opens the user's settings, sets the language of the windows (the
// one given, or else the one the user chose in the Help menu, Russian at
// first), sets the application's title and icon, creates the eleven windows,
// gives the method dialogs the choices kept from the last session, sets the
// hint delay, and ties the end of the program to the main window.
void Start_Up(std::optional<Language> language = std::nullopt);

// Creates the eleven windows once, the main window first, then each method's
// dialog and result window in the order of the table of methods, the
// comparison and the about box; each creation handler runs in this order.
void Create_Forms();

// The parameter dialog of a method (the comparison and the study have none:
// not to be asked).
TParameters_Form* Parameters_Dialog(Dialog_Method method);

// Each dialog's last choices as the program's settings keep them; a dialog
// with none kept keeps its own.
void Restore_Dialog_Choices();
