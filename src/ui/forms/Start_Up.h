#pragma once

// The start of the program, up to its event loop.

#include <optional>

#include "ui/toolkit/Language.h"

// Takes the decimal separator from the user's locale (before any window
// exists), sets the language of the windows (the one given, or else the one
// the user chose in the Help menu, Russian at first), sets the application's
// title and icon, creates the eleven windows, sets the hint delay, and ties
// the end of the program to the main window.
void Start_Up(std::optional<Language> language = std::nullopt);

// Creates the eleven windows once, the main window first; each creation
// handler runs in this order.
void Create_Forms();
