#pragma once

// The submenu «Примеры» of «Файл»: the problems of the book, each item with
// an access letter of its own and its one-line description as the status tip
// and, since the main window is a dialog with no status bar to show that in,
// as the item's tool tip too.

#include <QString>
#include <functional>

class QMenu;
struct Book_Problem;

inline constexpr const char* Examples_Caption = QT_TRANSLATE_NOOP("Examples_Menu", "&Примеры");

// The caption of every item in order: the problem's name in the windows'
// language with '&' before the first letter of that language (Cyrillic or
// Latin) that no item above it has taken (a '&' of the name itself doubled).
QString Example_Caption(int index);

// Adds the submenu to menu; choosing an item calls chosen with its problem.
QMenu* Add_Examples_Menu(QMenu* menu, std::function<void(const Book_Problem&)> chosen);
