#pragma once

// The start of the program, up to its event loop.

#include "ui/files/Problem_File.h"

class TParameters_Form;

// Takes the decimal separator from the user's locale (before any window
// exists), sets the application's title and icon, opens the user's settings,
// creates the eleven windows, gives the method dialogs the choices kept from
// the last session, sets the hint delay, and ties the end of the program to
// the main window.
void Start_Up();

// Creates the eleven windows once, the main window first; each creation
// handler runs in this order.
void Create_Forms();

// The parameter dialog of a method.
TParameters_Form* Parameters_Dialog(Dialog_Method method);

// Each dialog's last choices as the program's settings keep them; a dialog
// with none kept keeps its own.
void Restore_Dialog_Choices();
