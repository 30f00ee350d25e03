#pragma once

// The start of the program, up to its event loop.

// Takes the decimal separator from the user's locale (before any window
// exists), sets the application's title and icon, creates the eleven windows,
// sets the hint delay, and ties the end of the program to the main window.
void Start_Up();

// Creates the eleven windows once, the main window first; each creation
// handler runs in this order.
void Create_Forms();
