// The start of the program: what it sets before and after creating the
// windows, what it takes from the user's settings of the last session, and
// that closing the main window ends the event loop.

#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Error_Display.h"

class Start_Up_Test : public QObject {
    Q_OBJECT
private slots:
    void start_up_prepares_the_program();
    void closing_the_main_window_ends_the_event_loop();
};

void Start_Up_Test::start_up_prepares_the_program() {
    // The user's settings, in a folder of the test's own: the last session
    // kept the Runge-Kutta dialog's choices and one problem file.
    const QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    {
        QSettings user(QSettings::IniFormat, QSettings::UserScope, Settings_Organization(),
                       Settings_Application());
        Settings_Store kept(user);
        kept.Set_Choices(Dialog_Method::RK, {QStringLiteral("3"), false, QStringLiteral("0.05")},
                         '.');
        kept.Add_Recent_File(config.filePath(QStringLiteral("lab/one.odeproblem")));
    }
    // The separator comes from the system's locale, not a default set by a test.
    const char expected = Decimal_Separator_Of(QLocale::system());
    Set_Decimal_Separator(expected == ',' ? '.' : ',');
    Start_Up();
    QCOMPARE(Decimal_Separator(), expected);
    // The main window wrote its defaults with that separator.
    QCOMPARE(Main_Form->Precision_Edit->text(), QStringLiteral("0") + QLatin1Char(expected) + QStringLiteral("000001"));

    const QWidget* windows[] = {Main_Form,     Parameters_RK_Form,    RK_Form,
                                Parameters_Adams_PK_Form, Adams_PK_Form,
                                Parameters_Adams_Form,    Adams_Form,
                                Parameters_Eiler_Form,    Eiler_Form,
                                Benchmark_Form,           About_Form};
    for (const QWidget* window : windows) {
        QVERIFY(window != nullptr);
        QVERIFY(!window->isVisible());  // only the main window is shown, by the program
    }
    QCOMPARE(Problem_Settings.Yn, No_Exact_Value);
    QVERIFY(Func_Changed);

    // What the last session kept: the dialog's choices (with this locale's
    // separator), the list of files, and the folder the file dialogs open in.
    const Method_Choices kept{QStringLiteral("3"), false,
                              QStringLiteral("0") + QLatin1Char(expected) + QStringLiteral("05")};
    QVERIFY(Parameters_RK_Form->Last_Choices() == kept);
    QVERIFY(Parameters_Adams_Form->Last_Choices() == Method_Choices{});
    QVERIFY(!Main_Form->isWindowModified());  // the choices brought back are no change
    QCOMPARE(Main_Form->Recent_Menu[0]->text(), QStringLiteral("&1 one.odeproblem"));
    QVERIFY(Main_Form->Recent_Menu[0]->isVisible());
    QVERIFY(!Main_Form->Recent_Menu[1]->isVisible());
    QCOMPARE(Last_Folder(), config.filePath(QStringLiteral("lab")));

    QCOMPARE(Hint_Delay(), 100);
    QCOMPARE(QApplication::applicationName(), Application_Title());
    QVERIFY(!QApplication::windowIcon().isNull());
}

void Start_Up_Test::closing_the_main_window_ends_the_event_loop() {
    bool quit_by_deadline = false;
    QTimer::singleShot(0, [] {
        Main_Form->Show();
        Main_Form->Exit_Menu->trigger();
    });
    QTimer::singleShot(60000, [&] {  // only against a hang
        quit_by_deadline = true;
        QApplication::quit();
    });
    QApplication::exec();
    QVERIFY(!quit_by_deadline);
    QVERIFY(!Main_Form->isVisible());
}

QTEST_MAIN(Start_Up_Test)
#include "Start_Up_Test.moc"
