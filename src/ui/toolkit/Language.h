#pragma once

// The language of the windows. Russian is the program's own: its texts are
// written in the sources, and it needs no translation. English comes from the
// translation compiled into the program (translations/ode-methods_en.ts).
// Qt's own texts (the file dialogs, the standard buttons of the message
// boxes) are English; in Russian they come from Qt's translation qtbase_ru,
// which Debian's qt6-translations-l10n installs beside Qt.
// The language is set once, before the windows are created; the windows take
// their texts when they are made.

#include <QString>
#include <optional>

enum class Language { Russian, English };

// "ru" and "en".
QString Language_Code(Language language);
// The language of a code, in either case; none for any other text.
std::optional<Language> Language_Of_Code(const QString& code);

// Installs the translation of the language into the application (for
// Russian, takes out the one installed and puts in Qt's own Russian texts,
// where Qt's translation is installed). False when English was asked for
// and its translation could not be loaded: the windows stay Russian.
bool Set_Language(Language language);
// Whether Qt's own texts speak the language of the windows: in English
// always, in Russian when Qt's translation was found.
bool Qt_Texts_Translated();
// The language the windows speak: Russian until Set_Language changes it.
Language Current_Language();
