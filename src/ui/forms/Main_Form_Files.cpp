// The main window's problem files: «Открыть…», «Сохранить», «Сохранить как…»
// and the last files in «Файл», the caption with the file's name, and the
// file named on the command line. Opening a file asks first what becomes of
// the changes not saved (Main_Form_Changes.cpp).

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <exception>
#include <string>

#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Problem_File.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Error_Display.h"

namespace {

// Translated at each call, so the text follows the translator installed at that moment; the open
// and save dialogs share it.
QString Filter() { return QCoreApplication::translate("Problem_File", problem_file::Filter); }

// A file's name as a menu item shows it: an '&' in it is no access key.
QString Menu_Text(const QString& name) {
    // "A&B" becomes "A&&B", which a menu draws as a single ampersand; left single, it would vanish
    // and underline the B.
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Why the file's Y(x) cannot be taken, as the exact-solution command would
// refuse it; "" when it can. Without a number in x0 only the y is looked for.
std::string Exact_Solution_Refused(const std::string& text, const QString& x0_text) {
    // A problem without an exact solution has nothing to refuse.
    if (text.empty()) return {};
    double x0 = 0;
    try {
        // Both conversions stand in the try, so an exception from either leads to the weaker check
        // below instead of stopping the opening of the file.
        x0 = To_Double(StrToFloat(x0_text.toStdString()));
    } catch (const std::exception&) {
        return Depends_On_Y(text) ? Message_Exact_Depends_On_Y : std::string();
    }
    return Exact_Solution_Refusal(text, x0);
}

}  // namespace

void TMain_Form::Build_File_Menu(QMenu* file) {
    caption_ = windowTitle();
    Show_Caption();
    auto add = [this, file](QAction*& action, const char* name, const QString& text,
                            QKeySequence keys, void (TMain_Form::*handler)()) {
        action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
    };
    add(Open_Menu, "Open_Menu", tr("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        &TMain_Form::Open_MenuClick);
    add(Save_Menu, "Save_Menu", tr("&Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S),
        &TMain_Form::Save_MenuClick);
    add(Save_As_Menu, "Save_As_Menu", tr("Сохранить &как…"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TMain_Form::Save_As_MenuClick);
    file->addSeparator();
    for (int i = 0; i < static_cast<int>(Recent_Menu.size()); ++i) {
        QAction* recent = file->addAction(QString());
        recent->setObjectName(QStringLiteral("Recent_Menu_%1").arg(i + 1));
        connect(recent, &QAction::triggered, this, [this, i] { Recent_MenuClick(i); });
        Recent_Menu[static_cast<std::size_t>(i)] = recent;
    }
    Recent_Separator = file->addSeparator();
    Recent_Separator->setObjectName(QStringLiteral("Recent_Separator"));
    file->setToolTipsVisible(true);
    // Another session may have changed the list meanwhile.
    connect(file, &QMenu::aboutToShow, this, &TMain_Form::Update_Recent_Files);
    Update_Recent_Files();
}

// Reads the list from the settings each time and fits the fixed items to it: with two files, items
// 1 and 2 are shown and 3 to 5 hidden; entries past the fifth are not shown.
void TMain_Form::Update_Recent_Files() {
    const QStringList files = Program_Settings().Recent_Files();
    for (int i = 0; i < static_cast<int>(Recent_Menu.size()); ++i) {
        QAction* item = Recent_Menu[static_cast<std::size_t>(i)];
        const bool used = i < files.size();
        item->setVisible(used);
        if (!used) continue;
        // Digits are the same in either keyboard layout.
        item->setText(
            QStringLiteral("&%1 %2").arg(i + 1).arg(Menu_Text(QFileInfo(files[i]).fileName())));
        item->setToolTip(QDir::toNativeSeparators(files[i]));
        // The path exactly as the settings hold it, for Recent_MenuClick; the item's text has only
        // the doubled-ampersand name and could not be turned back into a path.
        item->setData(files[i]);
    }
    Recent_Separator->setVisible(!files.isEmpty());
}

void TMain_Form::Open_MenuClick() {
    Guarded([this] {
        if (!Changes_Settled()) return;
        const QString path = Choose_File_To_Open(this, tr("Открыть задачу"), Filter());
        if (!path.isEmpty()) Open_Problem(path);
    });
}

void TMain_Form::Save_MenuClick() {
    Guarded([this] { Save_Into_File(); });
}

void TMain_Form::Save_As_MenuClick() {
    Guarded([this] { Save_As(); });
}

bool TMain_Form::Save_Into_File() {
    return current_file_.isEmpty() ? Save_As() : Save_Problem(current_file_);
}

bool TMain_Form::Save_As() {
    if (!current_file_.isEmpty()) Set_Last_Folder(QFileInfo(current_file_).absolutePath());
    const QString name = current_file_.isEmpty()
                             ? tr("задача") + QLatin1String(problem_file::Extension)
                             : QFileInfo(current_file_).fileName();
    const Save_Choice choice = Choose_File_To_Save(this, tr("Сохранить задачу"), name, {Filter()},
                                                   QLatin1String(problem_file::Extension));
    return !choice.Path.isEmpty() && Save_Problem(choice.Path);
}

void TMain_Form::Recent_MenuClick(int index) {
    Guarded([this, index] {
        if (!Changes_Settled()) return;
        const QString path = Recent_Menu[static_cast<std::size_t>(index)]->data().toString();
        if (path.isEmpty() || Open_Problem(path)) return;
        // A file that no longer opens leaves the list.
        Program_Settings().Remove_Recent_File(path);
        Update_Recent_Files();
    });
}

// Opening from a running window: the two-argument overload does the work and this one only shows
// its error.
bool TMain_Form::Open_Problem(const QString& path) {
    QString error;
    if (Open_Problem(path, error)) return true;
    Show_Error_Message(error, this);
    return false;
}

QString TMain_Form::Open_Start_File(const QString& path) {
    QString error;
    if (Open_Problem(path, error)) return {};
    // A zero delay runs the box from the event loop, so this function returns first. The error is
    // captured by value because the local is gone by then, and with this window as context the
    // call is dropped if the window is destroyed.
    QTimer::singleShot(0, this, [this, error] { Show_Error_Message(error, this); });
    return error;
}

bool TMain_Form::Open_Problem(const QString& path, QString& error) {
    Problem_Document document;
    if (!problem_file::Open(path, Decimal_Separator(), document, error)) return false;
    if (!Apply_Document(document, path, error)) return false;
    Set_Current_File(path);
    Take_As_Unchanged();
    return true;
}

bool TMain_Form::Apply_Document(const Problem_Document& d, const QString& path, QString& error) {
    // Everything is checked before anything changes.
    const std::string exact = d.Exact_Solution.toStdString();
    const std::string refusal = Exact_Solution_Refused(exact, d.X0);
    if (!refusal.empty()) {
        error = tr("Файл «%1» не открыт: точное решение Y(x) не принято.\n%2")
                    .arg(QDir::toNativeSeparators(path), Error_Display_Text(Core_Text(refusal)));
        return false;
    }
    Func_Edit->setText(d.Func);
    X0_Edit->setText(d.X0);
    Y0_Edit->setText(d.Y0);
    Xn_Edit->setText(d.Xn);
    Precision_Edit->setText(d.Precision);
    Yn_Edit->setText(d.Yn);
    // As if typed: the next check computes the reference anew, even where
    // the formula's text is the one the field held.
    Func_EditChange();
    Exact_Solution = exact;
    for (Dialog_Method method : Dialog_Methods)
        Parameters_Dialog(method)->Set_Last_Choices(d.Choices(method));
    unknown_members_ = d.Unknown;
    return true;
}

bool TMain_Form::Save_Problem(const QString& path) {
    if (!Fields_Fit()) return false;
    QString error;
    if (!problem_file::Save(Current_Document(), path, Decimal_Separator(), error)) {
        Show_Error_Message(error, this);
        return false;
    }
    Set_Current_File(path);
    Take_As_Unchanged();
    return true;
}

Problem_Document TMain_Form::Current_Document() const {
    Problem_Document d;
    d.Func = Func_Edit->text();
    d.X0 = X0_Edit->text();
    d.Y0 = Y0_Edit->text();
    d.Xn = Xn_Edit->text();
    d.Precision = Precision_Edit->text();
    d.Yn = Yn_Edit->text();
    d.Exact_Solution = QString::fromStdString(Exact_Solution);
    // A main window made before the dialogs (by a test) takes their first choices.
    for (Dialog_Method method : Dialog_Methods)
        if (const TParameters_Form* dialog = Parameters_Dialog(method))
            d.Choices(method) = dialog->Last_Choices();
    d.Unknown = unknown_members_;
    return d;
}

void TMain_Form::Set_Current_File(const QString& path) {
    const QFileInfo file(path);
    current_file_ = file.absoluteFilePath();
    Show_Caption();
    Set_Last_Folder(file.absolutePath());
    Program_Settings().Add_Recent_File(current_file_);
    Update_Recent_Files();
}

void TMain_Form::Show_Caption() {
    QString title = caption_;
    if (!current_file_.isEmpty()) {
        // A "[*]" of the name itself is shown as it stands, not as the mark.
        QString name = QFileInfo(current_file_).fileName();
        title +=
            QStringLiteral(" — ") + name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    }
    setWindowTitle(title + QStringLiteral("[*]"));
}
