#pragma once

// The one settings store the windows read and write. The program's start-up
// opens the user's settings file; until then (and in tests and tools, which
// never run the start-up) the store keeps its settings in a temporary file of
// the session alone, so that nothing a test does reaches the user's settings.

#include <QString>

class Settings_Store;

Settings_Store& Program_Settings();

// The user's settings: an INI file in the user's configuration folder
// (QSettings::setPath moves it).
void Use_User_Settings();
// A settings file of the caller's own (tests).
void Use_Settings_File(const QString& path);
