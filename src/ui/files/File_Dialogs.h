#pragma once

// The file dialogs of the program. Every command that asks for a file name
// asks through these, so a test can put a function of its own in place of the
// dialog and answer with a path at once. A dialog opens in the folder of the
// file last chosen in this session (the user's home folder at first).

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The answer of a save dialog: the path (empty when the user cancelled) and
// the filter chosen.
struct Save_Choice {
    QString Path;
    QString Filter;
};

// parent, caption, folder, filter (";;" between several): the file to open, "" for none.
using Open_Dialog =
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
// parent, caption, suggested path, filters (the first one chosen).
using Save_Dialog =
    std::function<Save_Choice(QWidget*, const QString&, const QString&, const QStringList&)>;

QString Choose_File_To_Open(QWidget* parent, const QString& caption, const QString& filter);
// suggested_name: the file name the dialog offers, in the last folder. A name
// chosen without an extension gets default_extension (".csv"), unless the
// filter chosen names another one (the extension after "*" in the filter).
Save_Choice Choose_File_To_Save(QWidget* parent, const QString& caption,
                                const QString& suggested_name, const QStringList& filters,
                                const QString& default_extension);

// Puts a dialog of the caller's in place of QFileDialog's; an empty function
// brings QFileDialog back.
void Set_Open_Dialog(Open_Dialog dialog);
void Set_Save_Dialog(Save_Dialog dialog);

// The folder the next dialog opens in; set by each file chosen, or by the caller.
QString Last_Folder();
void Set_Last_Folder(const QString& folder);

// A window's caption made into a file name: the characters no file name may
// hold become '_'; "" becomes the fallback.
QString File_Name_Of(const QString& caption, const QString& fallback);
