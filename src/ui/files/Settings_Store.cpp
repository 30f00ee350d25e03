/*
 * Maps the program's settings to keys of a QSettings that the caller owns and must keep alive as
 * long as the store. Nothing is cached: each getter reads the value anew and cuts or checks it,
 * since an INI file can be edited by hand. Step texts pass through Number_To_File and
 * Number_From_File, so a step stored under one decimal separator can be read under another.
 */
#include "ui/files/Settings_Store.h"

#include <QFileInfo>
#include <QSettings>

#include "ui/files/File_Numbers.h"

namespace {

// These names are in the settings files users already have; changing one loses what was kept under
// it.
const QString Recent_Key = QStringLiteral("recent_files");
const QString Language_Key = QStringLiteral("language");
const QString Student_Key = QStringLiteral("report/student");
const QString Group_Key = QStringLiteral("report/group");

// The group is built from the method's key in problem files, so a change of that key also cuts off
// the stored choices.
QString Method_Group(Dialog_Method method) {
    return QStringLiteral("methods/") + QLatin1String(problem_file::Method_Key(method));
}

// A relative path is resolved against the current folder, so an entry still finds its file when
// the program is started elsewhere. Links are not followed: a file opened through a link gets an
// entry of its own.
QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QString Settings_Organization() { return QStringLiteral("OdeMethods"); }
QString Settings_Application() { return QStringLiteral("ode-methods"); }

QStringList Settings_Store::Recent_Files() const {
    // An INI file gives a list of one entry back as a plain string, which toStringList turns into
    // a list again.
    QStringList files = settings_.value(Recent_Key).toStringList();
    files.removeAll(QString());
    while (files.size() > Max_Recent_Files) files.removeLast();
    return files;
}

void Settings_Store::Add_Recent_File(const QString& path) {
    const QString file = Absolute(path);
    QStringList files = Recent_Files();
    // Removed before it is put first, so a path is listed once: adding c to a, b, c gives c, a, b.
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > Max_Recent_Files) files.removeLast();
    settings_.setValue(Recent_Key, files);
}

void Settings_Store::Remove_Recent_File(const QString& path) {
    QStringList files = Recent_Files();
    files.removeAll(Absolute(path));
    settings_.setValue(Recent_Key, files);
}

std::optional<Method_Choices> Settings_Store::Choices(Dialog_Method method, char separator) const {
    const QString group = Method_Group(method) + QLatin1Char('/');
    const QVariant order = settings_.value(group + QStringLiteral("order"));
    const QVariant constant = settings_.value(group + QStringLiteral("constant_step"));
    const QVariant step = settings_.value(group + QStringLiteral("step"));
    // Settings kept before the typed constant step have no "given_step": false.
    const QVariant given = settings_.value(group + QStringLiteral("given_step"), false);
    // A group with one of these missing counts as not stored, rather than mixing kept values with
    // defaults.
    if (!order.isValid() || !constant.isValid() || !step.isValid()) return std::nullopt;
    // An INI file gives every value back as text.
    const auto is_flag = [](const QString& text) {
        return text == QLatin1String("true") || text == QLatin1String("false");
    };
    // A bool set in this session and not yet read back from the file gives the same words, so one
    // check serves both.
    const QString constant_text = constant.toString();
    const QString given_text = given.toString();
    // Only the exact words pass: "1" or "True" in either flag rejects the whole group.
    if (!is_flag(constant_text) || !is_flag(given_text)) return std::nullopt;
    Method_Choices choices;
    choices.Order = order.toString().left(problem_file::Max_Text_Length);
    choices.Constant_Step = constant_text == QLatin1String("true");
    choices.Given_Step = given_text == QLatin1String("true");
    // Cut before it is converted, so an overlong text in the file does not reach the conversion or
    // the dialog.
    choices.Step = Number_From_File(step.toString().left(problem_file::Max_Text_Length), separator);
    return choices;
}

void Settings_Store::Set_Choices(Dialog_Method method, const Method_Choices& choices,
                                 char separator) {
    const QString group = Method_Group(method) + QLatin1Char('/');
    settings_.setValue(group + QStringLiteral("order"), choices.Order);
    settings_.setValue(group + QStringLiteral("constant_step"), choices.Constant_Step);
    // Needs the separator the step was typed with, to turn it into the file's form.
    settings_.setValue(group + QStringLiteral("step"), Number_To_File(choices.Step, separator));
    settings_.setValue(group + QStringLiteral("given_step"), choices.Given_Step);
}

Language Settings_Store::Chosen_Language() const {
    return Language_Of_Code(settings_.value(Language_Key).toString()).value_or(Language::Russian);
}

void Settings_Store::Set_Chosen_Language(Language language) {
    settings_.setValue(Language_Key, Language_Code(language));
}

Report_Author Settings_Store::Last_Report_Author() const {
    // The limit is applied on reading because Set_Last_Report_Author stores the texts as given,
    // and the file may hold longer ones.
    return {settings_.value(Student_Key).toString().left(Report_Author_Length),
            settings_.value(Group_Key).toString().left(Report_Author_Length)};
}

void Settings_Store::Set_Last_Report_Author(const Report_Author& author) {
    settings_.setValue(Student_Key, author.Student);
    settings_.setValue(Group_Key, author.Group);
}
