#include "ui/forms/Start_Up.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

#include "platform/Numbers.h"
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

void Start_Up(std::optional<Language> language) {
    Set_Decimal_Separator(Decimal_Separator_Of(QLocale::system()));
    if (!language) {
        QSettings settings(Settings_Organization(), Settings_Application());
        language = Settings_Store(settings).Chosen_Language();
    }
    if (!Set_Language(*language))
        qWarning(
            "ode-methods: the English translation cannot be loaded; the windows stay Russian.");
    Set_Up_Application_Identity();
    Create_Forms();
    Set_Hint_Delay(100);
    // Closing the main window, by its menu or its close box, ends the program.
    QObject::connect(Main_Form, &QDialog::finished, qApp, &QCoreApplication::quit);
}
