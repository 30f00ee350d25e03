#pragma once

// What the whole program shares in the toolkit: its title and icon, the delay
// before hints appear, and the decimal separator taken from the user's locale.

#include <QIcon>
#include <QPixmap>

class QLocale;

// Sets the application's name to Application_Title(), its desktop file name
// and its window icon, which every window then carries.
void Set_Up_Application_Identity();

// The program's icon with its 16 x 16 and 32 x 32 pictures.
QIcon Application_Icon();
// The 32 x 32 picture alone (the about box shows it).
QPixmap Application_Icon_Picture();

// The delay before a hint appears, for the whole application.
void Set_Hint_Delay(int milliseconds);
int Hint_Delay();

// ',' when the locale writes a decimal comma, otherwise '.'.
char Decimal_Separator_Of(const QLocale& locale);
