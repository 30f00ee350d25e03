#include "ui/forms/Start_Up.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

#include "platform/Numbers.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Method_Windows.h"
#include "ui/forms/Parameters_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/toolkit/Application.h"

void Create_Forms() {
    Main_Form = Create_Form<TMain_Form>();
    for (const Method_Windows& method : Method_Windows_Table) {
        method.Dialog.Make();
        method.Result.Make();
    }
    Benchmark_Form = Create_Form<TBenchmark_Form>();
    About_Form = Create_Form<TAbout_Form>();
}

TParameters_Form* Parameters_Dialog(Dialog_Method method) {
    // A value at or past Method_Count has no row in the table, so it gives nullptr instead of a
    // lookup.
    if (static_cast<int>(method) >= Method_Count) return nullptr;
    return Method_Windows_Of(method).Dialog.Get();
}

// Must follow Create_Forms, since each dialog found is used without a null test.
void Restore_Dialog_Choices() {
    for (Dialog_Method method : Dialog_Methods)
        if (const auto kept = Program_Settings().Choices(method, Decimal_Separator()))
            Parameters_Dialog(method)->Set_Last_Choices(*kept);
}

void Start_Up(std::optional<Language> language) {
    Set_Decimal_Separator(Decimal_Separator_Of(QLocale::system()));
    Use_User_Settings();
    // Before any text of a window is made.
    if (!Set_Language(language.value_or(Program_Settings().Chosen_Language())))
        qWarning(
            "ode-methods: the English translation cannot be loaded; the windows stay Russian.");
    Set_Up_Application_Identity();
    // The file dialogs open where the last problem file lies.
    const QStringList recent = Program_Settings().Recent_Files();
    if (!recent.isEmpty()) Set_Last_Folder(QFileInfo(recent.constFirst()).absolutePath());
    Create_Forms();
    Restore_Dialog_Choices();
    // The problem of the start, choices restored, is no change to be saved.
    Main_Form->Take_As_Unchanged();
    Set_Hint_Delay(100);
    // Closing the main window, by its menu or its close box, ends the program.
    QObject::connect(Main_Form, &QDialog::finished, qApp, &QCoreApplication::quit);
}
