// Writes a picture of every window of the program with the default problem
// into a folder, for a person to look at: the main window and its menus (the
// file menu with a problem file open and a list of the last files), each
// parameter dialog in both step modes and with the constant step given, the
// question about changes not saved, the about box, the help on the methods
// (its top, the predictor-corrector and the formula language) and a file
// dialog, whose texts are Qt's own. In Russian with a decimal comma, or in
// English with a point.
//
//   ode-screenshots [folder] [ru|en]     (default: screenshots ru)

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Problem_File.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Methods_Help_Window.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Language.h"

namespace {

QDir Folder;
int Failures = 0;

void Save(QWidget* widget, const QString& name) {
    QApplication::processEvents();
    const QString path = Folder.filePath(name + QStringLiteral(".png"));
    if (widget->grab().save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++Failures;
    }
}

// Shows form modally, lets look() work on it while it is open, then closes it.
void While_Shown(TForm* form, const std::function<void()>& look) {
    Modal_Watch watch({[&](QWidget*) { look(); }});
    form->ShowModal();
    if (watch.Timed_Out) ++Failures;
}

void Shoot_Main_Window() {
    Main_Form->Show();
    Save(Main_Form, QStringLiteral("main"));
    QMenu* work = Main_Form->findChild<QMenu*>(QStringLiteral("Work_Menu"));
    work->popup(Main_Form->mapToGlobal(QPoint(0, Main_Form->MainMenu1->height())));
    Save(work, QStringLiteral("main-menu-work"));
    work->hide();

    // Three problems saved in turn: the last one is open, all three are listed.
    const QTemporaryDir problems;
    for (const char* name : {"вариант 7", "лабораторная 2", "жёсткая задача"}) {
        if (!Main_Form->Save_Problem(problems.filePath(QString::fromUtf8(name) +
                                                       QLatin1String(problem_file::Extension))))
            ++Failures;
    }
    QMenu* file = Main_Form->findChild<QMenu*>(QStringLiteral("File_Menu"));
    file->popup(Main_Form->mapToGlobal(QPoint(0, Main_Form->MainMenu1->height())));
    Save(file, QStringLiteral("main-menu-file"));
    Main_Form->Examples_Menu->popup(file->mapToGlobal(QPoint(file->width(), 0)));
    Save(Main_Form->Examples_Menu, QStringLiteral("main-menu-examples"));
    Main_Form->Examples_Menu->hide();
    file->hide();
    QMenu* help = Main_Form->findChild<QMenu*>(QStringLiteral("Help_Menu"));
    help->popup(Main_Form->mapToGlobal(QPoint(0, Main_Form->MainMenu1->height())));
    Save(help, QStringLiteral("main-menu-help"));
    help->hide();
}

void Shoot_Help() {
    TMethods_Help_Window* help = Show_Methods_Help(Main_Form);
    Save(help, QStringLiteral("help-methods"));
    for (const char* section : {"pc", "formula"}) {
        help->Page->scrollToAnchor(QString::fromLatin1(section));
        Save(help, QStringLiteral("help-methods-") + QString::fromLatin1(section));
    }
    help->close();
}

// The dialog of «Сохранить таблицу…»: Qt's file dialog, in the language of
// the windows where Qt's translation is installed, over a folder of its own.
void Shoot_File_Dialog() {
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("results"));
    QFile(folder.filePath(QStringLiteral("table.csv"))).open(QIODevice::WriteOnly);
    Set_Last_Folder(folder.path());
    Modal_Watch watch({[](QWidget* dialog) { Save(dialog, QStringLiteral("file-dialog-save")); }});
    Choose_File_To_Save(Main_Form, QCoreApplication::translate("Window_Files", "Сохранить таблицу"),
                        QStringLiteral("table.csv"),
                        {QCoreApplication::translate("Window_Files", "Таблица CSV (*.csv)")},
                        QStringLiteral(".csv"));
    if (watch.Timed_Out) ++Failures;
}

// A field typed into, then «Открыть…»: the question before the file dialog,
// answered Cancel, and the field typed back.
void Shoot_Save_Question() {
    const QString x0 = Main_Form->X0_Edit->text();
    Main_Form->X0_Edit->setText(QStringLiteral("0") + QLatin1Char(Decimal_Separator()) +
                                QStringLiteral("5"));
    bool seen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        look.stop();
        seen = true;
        Save(box, QStringLiteral("save-question"));
        box->button(QMessageBox::Cancel)->click();
    });
    look.start(10);
    Main_Form->Open_Menu->trigger();
    if (!seen) ++Failures;
    Main_Form->X0_Edit->setText(x0);
}

void Shoot_Dialog(TParameters_Form* form, const QString& name) {
    While_Shown(form, [&] {
        Save(form, name + QStringLiteral("-constant"));
        if (form->Step_RadioButton) {
            form->Given_Step_CheckBox->click();
            form->Step_Edit->setText(QStringLiteral("0") + QLatin1Char(Decimal_Separator()) +
                                     QStringLiteral("2"));
            Save(form, name + QStringLiteral("-given-step"));
            form->Given_Step_CheckBox->click();
            form->Step_RadioButton->click();
            Save(form, name + QStringLiteral("-automatic"));
        } else {
            form->Precision_Type->setCurrentIndex(1);
            Save(form, name + QStringLiteral("-order-3"));
        }
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    Folder = QDir(arguments.size() > 1 ? arguments[1] : QStringLiteral("screenshots"));
    if (!Folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(Folder.path()));
        return 1;
    }

    // The program as a user with a decimal comma sees it, or in English one
    // with a decimal point.
    const std::optional<Language> language =
        arguments.size() > 2 ? Language_Of_Code(arguments[2]) : Language::Russian;
    if (!language) {
        std::fprintf(stderr, "unknown language %s\n", qPrintable(arguments[2]));
        return 1;
    }
    if (!Set_Language(*language)) {
        std::fprintf(stderr, "the translation cannot be loaded\n");
        return 1;
    }
    const bool english = *language == Language::English;
    Set_Decimal_Separator(english ? '.' : ',');
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Russian, QLocale::Russia));
    Set_Up_Application_Identity();
    Create_Forms();
    Set_Hint_Delay(100);

    Shoot_Main_Window();
    Shoot_Save_Question();

    // The dialogs read the precision that the main window's check stores.
    const Main_Fields fields{
        Main_Form->Func_Edit->text().toStdString(), Main_Form->X0_Edit->text().toStdString(),
        Main_Form->Y0_Edit->text().toStdString(),   Main_Form->Xn_Edit->text().toStdString(),
        Main_Form->Precision_Edit->text().toStdString(), Main_Form->Yn_Edit->text().toStdString()};
    std::string warning;
    if (!Check_Input(fields, warning)) {
        std::fprintf(stderr, "the default problem fails its check: %s\n", warning.c_str());
        return 1;
    }

    Shoot_Dialog(Parameters_RK_Form, QStringLiteral("parameters-rk"));
    Shoot_Dialog(Parameters_Adams_Form, QStringLiteral("parameters-adams"));
    Shoot_Dialog(Parameters_Adams_PK_Form, QStringLiteral("parameters-adams-pk"));
    Shoot_Dialog(Parameters_Eiler_Form, QStringLiteral("parameters-eiler"));
    While_Shown(About_Form, [] { Save(About_Form, QStringLiteral("about")); });
    Shoot_Help();
    Shoot_File_Dialog();

    return Failures == 0 ? 0 : 1;
}
