// The language the start-up gives the windows: the one kept in the user's
// settings, unless the command line names another. The start-up runs once
// per process, so CTest runs each case in a process of its own.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ui/files/Settings_Store.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Language.h"

class Start_Up_Language_Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void the_kept_choice_holds();
    void the_command_line_wins();

private:
    QTemporaryDir config_;
};

void Start_Up_Language_Test::init() {
    // The user's settings, in a folder of the test's own, chose English.
    QVERIFY(config_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    QSettings user(QSettings::IniFormat, QSettings::UserScope, Settings_Organization(),
                   Settings_Application());
    Settings_Store(user).Set_Chosen_Language(Language::English);
}

void Start_Up_Language_Test::the_kept_choice_holds() {
    Start_Up();
    QCOMPARE(Current_Language(), Language::English);
    QCOMPARE(Main_Form->windowTitle(), QStringLiteral("Course project. Solving ODEs.[*]"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Course project. Solving ODEs."));
}

void Start_Up_Language_Test::the_command_line_wins() {
    Start_Up(Language::Russian);
    QCOMPARE(Current_Language(), Language::Russian);
    QCOMPARE(Main_Form->windowTitle(), QString::fromUtf8("Курсовая работа.  Решение ОДУ.[*]"));
}

QTEST_MAIN(Start_Up_Language_Test)
#include "Start_Up_Language_Test.moc"
