/*
 * Asks for file names through replaceable functions and remembers the folder of the last choice.
 * The two hooks and the folder are static state shared by all callers; an empty hook means
 * QFileDialog is used. Both choosers start from Last_Folder and update it only after a path was
 * really chosen, so cancelling changes nothing.
 */
#include "ui/files/File_Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A static inside the function is built on first use, so a hook can be set even during the
// start-up of other static objects.
Open_Dialog& Open_Hook() {
    static Open_Dialog hook;
    return hook;
}

Save_Dialog& Save_Hook() {
    static Save_Dialog hook;
    return hook;
}

QString& Folder() {
    static QString folder;
    return folder;
}

// The extension a filter such as "Изображение SVG (*.svg)" names: ".svg"; "" for none.
QString Extension_Of(const QString& filter) {
    // Takes the first extension that follows a "*": "(*.png *.jpg)" gives ".png", while "(*)" and
    // "(*.*)" give "".
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

QString Last_Folder() { return Folder().isEmpty() ? QDir::homePath() : Folder(); }

void Set_Last_Folder(const QString& folder) { Folder() = folder; }

void Set_Open_Dialog(Open_Dialog dialog) { Open_Hook() = std::move(dialog); }
void Set_Save_Dialog(Save_Dialog dialog) { Save_Hook() = std::move(dialog); }

QString Choose_File_To_Open(QWidget* parent, const QString& caption, const QString& filter) {
    const QString path = Open_Hook()
                             ? Open_Hook()(parent, caption, Last_Folder(), filter)
                             : QFileDialog::getOpenFileName(parent, caption, Last_Folder(), filter);
    if (!path.isEmpty()) Set_Last_Folder(QFileInfo(path).absolutePath());
    return path;
}

Save_Choice Choose_File_To_Save(QWidget* parent, const QString& caption,
                                const QString& suggested_name, const QStringList& filters,
                                const QString& default_extension) {
    const QString suggested = QDir(Last_Folder()).filePath(suggested_name);
    Save_Choice choice;
    if (Save_Hook()) {
        choice = Save_Hook()(parent, caption, suggested, filters);
    } else {
        // The dialog itself adds the extension, before it asks whether to
        // replace a file of that name.
        QFileDialog dialog(parent, caption, suggested);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        // Falls back to default_extension for a filter that names none; mid(1) drops the dot, so
        // ".svg" becomes "svg".
        auto suffix_of = [&](const QString& filter) {
            const QString named = Extension_Of(filter);
            return (named.isEmpty() ? default_extension : named).mid(1);
        };
        // The signal below reports later changes of filter, so the first suffix is set by hand.
        // value(0) gives an empty string for an empty list, which leads to the default extension.
        dialog.setDefaultSuffix(suffix_of(filters.value(0)));
        // The lambda refers to locals of this block, which outlive the dialog's exec.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { dialog.setDefaultSuffix(suffix_of(filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        choice.Path = dialog.selectedFiles().constFirst();
        choice.Filter = dialog.selectedNameFilter();
    }
    if (choice.Path.isEmpty()) return {};
    // Matters above all for a hook, which does not pass through the dialog's suffix rule: "report"
    // with a filter naming no extension and the default ".csv" becomes "report.csv".
    if (QFileInfo(choice.Path).suffix().isEmpty()) {
        const QString named = Extension_Of(choice.Filter);
        choice.Path += named.isEmpty() ? default_extension : named;
    }
    Set_Last_Folder(QFileInfo(choice.Path).absolutePath());
    return choice;
}

// Forbidden characters are replaced first, then outer spaces and final dots go: "a/b: c." becomes
// "a_b_ c".
QString File_Name_Of(const QString& caption, const QString& fallback) {
    QString name = caption;
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")),
                 QStringLiteral("_"));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.'))) name.chop(1);
    // Tested last, since a caption such as "..." only becomes empty through the steps above.
    return name.isEmpty() ? fallback : name;
}
