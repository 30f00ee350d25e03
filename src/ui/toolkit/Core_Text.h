#pragma once

// The texts of the core (table titles and headers, warnings, messages) as a
// window shows them: the translation of the context "core" when a translation
// is installed, the core's own text otherwise. A text of ASCII alone (numbers,
// formulas, the evaluator's messages) is shown as it is, without a look-up,
// so that every cell of a grid may pass through here. A comparison's time
// hint ("%1 мкс") is translated with its number kept.

#include <QString>
#include <string>

QString Core_Text(const char* text);
QString Core_Text(const std::string& text);
QString Core_Text(const QString& text);

// The same in UTF-8, for the files written from what the windows show.
std::string Core_Text_Utf8(std::string text);
