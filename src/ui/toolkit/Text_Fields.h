#pragma once

// Fields that take a formula or a number. A line edit cuts what it is given
// at its length limit (32,767 characters unless told otherwise) without a
// word, and a cut formula is another formula. So these fields take any text
// whole, and a text above Field_Text_Limit is refused, with a warning that
// names the limit, when a command is about to read it.

#include <QString>

class QLineEdit;

inline constexpr int Field_Text_Limit = 1'000'000;

// Lets the field hold a text of any length: nothing typed, pasted or set is cut.
void Take_Whole_Text(QLineEdit* edit);

// "Ошибка. В поле «<field>» больше 1 000 000 знаков."; field is the name as
// the window shows it, in the language of the windows.
QString Text_Too_Long_Warning(const QString& field);

// True when the field's text is within the limit; otherwise shows the warning
// naming the field and returns false.
bool Field_Text_Fits(const QLineEdit* edit, const QString& field);
