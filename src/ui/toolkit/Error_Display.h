#pragma once

// The default error display and the warning dialog.

#include <QString>
#include <exception>
#include <utility>

class QWidget;

// The application title, caption of the error display.
QString Application_Title();

// The message with a full stop appended when its last character's code is
// above that of '.', in a modal box captioned with the application title, an
// error icon and OK; work stopped by the user (ECancelled) gets the
// information icon instead. Every box shows its text as plain text, and a text
// of the core in the language of the windows (Core_Text).
void Show_Error(const std::exception& error);
QString Error_Display_Text(const QString& message);

// A message of the program's own (a file that could not be read or written,
// which names the file and the cause) in the box of the default error
// display: the application title, the error icon, OK. Over parent, or the
// active window when none is given.
void Show_Error_Message(const QString& text, QWidget* parent = nullptr);

// A modal box captioned with the application title, a warning icon and one
// "OK" button.
void Show_Warning(const QString& text);

// A modal box with the information icon and one "OK" button.
void Show_Information(const QString& caption, const QString& text);

// Runs handler; an exception that leaves it goes to Show_Error. Returns false
// when one did. Qt lets no exception leave an event handler, so every handler
// that can fail is wrapped in this at its edge.
template <class Handler>
bool Guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        Show_Error(error);
        return false;
    }
}
