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
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/toolkit/Application.h"

void Create_Forms() {
    Main_Form = Create_Form<TMain_Form>();
    Parameters_RK_Form = Create_Form<TParameters_RK_Form>();
    RK_Form = Create_Form<TRK_Form>();
    Parameters_Adams_PK_Form = Create_Form<TParameters_Adams_PK_Form>();
    Adams_PK_Form = Create_Form<TAdams_PK_Form>();
    Parameters_Adams_Form = Create_Form<TParameters_Adams_Form>();
    Adams_Form = Create_Form<TAdams_Form>();
    Parameters_Eiler_Form = Create_Form<TParameters_Eiler_Form>();
    Eiler_Form = Create_Form<TEiler_Form>();
    Benchmark_Form = Create_Form<TBenchmark_Form>();
    About_Form = Create_Form<TAbout_Form>();
}

TParameters_Form* Parameters_Dialog(Dialog_Method method) {
    switch (method) {
        case Dialog_Method::RK:
            return Parameters_RK_Form;
        case Dialog_Method::Adams:
            return Parameters_Adams_Form;
        case Dialog_Method::Adams_PK:
            return Parameters_Adams_PK_Form;
        case Dialog_Method::Eiler:
            return Parameters_Eiler_Form;
        case Table_Kind::Benchmark:  // the comparison and the study have no dialog
        case Table_Kind::Study:
            break;
    }
    return nullptr;
}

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
    Set_Hint_Delay(100);
    // Closing the main window, by its menu or its close box, ends the program.
    QObject::connect(Main_Form, &QDialog::finished, qApp, &QCoreApplication::quit);
}
