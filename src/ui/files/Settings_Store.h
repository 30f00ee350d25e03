#pragma once

// What the program keeps between sessions: the last files opened or saved,
// each method dialog's last choices, the language of the windows and whom the
// reports name as their author, in QSettings. The store reads and writes
// through the QSettings it is given, so tests hand it one over a file of
// their own.

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/files/Lab_Report.h"
#include "ui/files/Problem_File.h"
#include "ui/toolkit/Language.h"

class QSettings;

// The user's settings of this program (an INI file in the user's configuration folder).
QString Settings_Organization();
QString Settings_Application();

class Settings_Store {
public:
    static constexpr int Max_Recent_Files = 5;

    explicit Settings_Store(QSettings& settings) : settings_(settings) {}

    // Most recent first, at most Max_Recent_Files, absolute paths.
    QStringList Recent_Files() const;
    // Puts the file first; an entry for the same file moves there, and the
    // oldest beyond Max_Recent_Files drops off.
    void Add_Recent_File(const QString& path);
    // A file that can no longer be opened leaves the list.
    void Remove_Recent_File(const QString& path);

    // The choices last stored for the method's dialog (the step text with the
    // separator given), or none when none were stored or they do not read.
    std::optional<Method_Choices> Choices(Dialog_Method method, char separator) const;
    // Stored with '.' as the decimal point, as in a problem file.
    void Set_Choices(Dialog_Method method, const Method_Choices& choices, char separator);

    // The language chosen for the windows (its code): Russian when none was
    // chosen or what is stored is no language the program knows.
    Language Chosen_Language() const;
    void Set_Chosen_Language(Language language);

    // The student's name and group the last report was made with ("" before
    // any), each cut to Report_Author_Length.
    Report_Author Last_Report_Author() const;
    void Set_Last_Report_Author(const Report_Author& author);

private:
    QSettings& settings_;
};
