// The main window's problem files as the user works them: «Открыть…» fills
// every field as if typed, Y(x) and each dialog's last choices (its first
// ones for a method the file has no block for), and the caption names the
// file; «Сохранить» and «Сохранить как…» write what the windows hold; the
// last files in «Файл» follow and open their files; a bad file or a failed
// save changes nothing and says why; the dialogs' choices outlive the
// session; and the file named on the command line. The file dialogs are
// replaced by answers the tests give.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Problem_File.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Save_Question.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Error_Display.h"

namespace {

const QString Caption = QStringLiteral("Курсовая работа.  Решение ОДУ.");

void Pin_Separator(char separator) {
    Set_Decimal_Separator(separator);
    QLocale::setDefault(separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia)
                                         : QLocale(QLocale::English, QLocale::UnitedStates));
}

// Every field and choice unlike the defaults and unlike each other.
Problem_Document Sample() {
    Problem_Document d;
    d.Func = QStringLiteral("2,5 * x - sin(y) / 0,75");
    d.X0 = QStringLiteral("-0,25");
    d.Y0 = QStringLiteral("1,5E-3");
    d.Xn = QStringLiteral("2,125");
    d.Precision = QStringLiteral("0,001");
    d.Yn = QStringLiteral("0,875");
    d.Exact_Solution = QStringLiteral("exp(-3*x) * 1,5 + x/3");
    d.Choices(Dialog_Method::RK) = {QStringLiteral("3"), false, QStringLiteral("0,0125")};
    d.Choices(Dialog_Method::Adams) = {QStringLiteral(" 2"), true, QStringLiteral("0,1")};
    d.Choices(Dialog_Method::Adams_PK) = {QStringLiteral("четыре"), false, QStringLiteral("1E-4")};
    d.Choices(Dialog_Method::Eiler) = {QStringLiteral("3"), true, QStringLiteral("0,1")};
    return d;
}

// What the main window and the dialogs hold now, as a document.
Problem_Document Shown() {
    Problem_Document d;
    d.Func = Main_Form->Func_Edit->text();
    d.X0 = Main_Form->X0_Edit->text();
    d.Y0 = Main_Form->Y0_Edit->text();
    d.Xn = Main_Form->Xn_Edit->text();
    d.Precision = Main_Form->Precision_Edit->text();
    d.Yn = Main_Form->Yn_Edit->text();
    d.Exact_Solution = QString::fromStdString(Exact_Solution);
    for (Dialog_Method m : Dialog_Methods) d.Choices(m) = Parameters_Dialog(m)->Last_Choices();
    return d;
}

// The defaults of a first start, with nothing to save.
void Default_Problem() {
    Main_Form->Func_Edit->setText(QStringLiteral("2 * x - 3 * y"));
    Main_Form->X0_Edit->setText(QStringLiteral("0"));
    Main_Form->Y0_Edit->setText(QStringLiteral("1"));
    Main_Form->Xn_Edit->setText(QStringLiteral("2"));
    Main_Form->Precision_Edit->setText(QStringLiteral("0,001"));
    Main_Form->Yn_Edit->setText(QStringLiteral("1,11414069710481"));
    Exact_Solution.clear();
    for (Dialog_Method m : Dialog_Methods) Parameters_Dialog(m)->Set_Last_Choices({});
    Func_Changed = false;
    Main_Form->Take_As_Unchanged();
}

QStringList Visible_Recent_Texts() {
    QStringList texts;
    for (QAction* item : Main_Form->Recent_Menu)
        if (item->isVisible()) texts << item->text();
    return texts;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace

class Problem_Commands_Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString open_answer_;  // what the open dialog answers
    Save_Choice save_answer_;
    int open_asked_ = 0;
    int save_asked_ = 0;
    // The question about changes not saved: how often asked, and the answer.
    int question_asked_ = 0;
    Save_Answer question_answer_ = Save_Answer::Discard;
    QString open_filter_;
    QStringList save_filters_;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Sample_File(const QString& name, const Problem_Document& d = Sample()) {
        const QString path = Path(name);
        QString error;
        [&] { QVERIFY2(problem_file::Save(d, path, ',', error), qPrintable(error)); }();
        return path;
    }

private slots:
    void initTestCase() {
        Pin_Separator(',');
        Use_Settings_File(Path("settings.ini"));
        Set_Open_Dialog([this](QWidget*, const QString&, const QString&, const QString& filter) {
            ++open_asked_;
            open_filter_ = filter;
            return open_answer_;
        });
        Set_Save_Dialog(
            [this](QWidget*, const QString&, const QString&, const QStringList& filters) {
                ++save_asked_;
                save_filters_ = filters;
                return save_answer_;
            });
        Set_Save_Question([this](QWidget*, const QString&, const QString&) {
            ++question_asked_;
            return question_answer_;
        });
        Create_Forms();
    }

    void init() {
        Pin_Separator(',');
        Reset_Reference_Memo();
        Default_Problem();
        open_answer_.clear();
        save_answer_ = {};
        open_asked_ = save_asked_ = question_asked_ = 0;
        question_answer_ = Save_Answer::Discard;
    }

    void open_fills_every_field_y_and_the_dialogs_choices();
    void opening_is_typing_the_reference_is_computed_anew();
    void save_writes_what_the_windows_hold();
    void newer_members_outlive_open_and_save();
    void a_method_the_file_lacks_gets_its_first_choices();
    void recent_files_follow_and_open_their_files();
    void bad_file_changes_nothing_and_says_why_data();
    void bad_file_changes_nothing_and_says_why();
    void failed_save_says_why();
    void dialog_choices_outlive_the_session();
    void file_named_on_the_command_line();
    void the_mark_follows_saving_and_opening();
    void opening_asks_about_the_changes_data();
    void opening_asks_about_the_changes();
};

void Problem_Commands_Test::open_fills_every_field_y_and_the_dialogs_choices() {
    const QString path = Sample_File(QStringLiteral("sample.odeproblem"));
    open_answer_ = path;
    {
        Modal_Watch watch;
        Main_Form->Open_Menu->trigger();
        QVERIFY(watch.Seen.empty());
    }
    QCOMPARE(open_asked_, 1);
    QCOMPARE(open_filter_, QStringLiteral("Задачи (*.odeproblem)"));
    QVERIFY(Shown() == Sample());
    QVERIFY(Func_Changed);
    QCOMPARE(Main_Form->Current_File(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(Main_Form->windowTitle(), Caption + QStringLiteral(" — sample.odeproblem[*]"));

    // The dialogs open with those choices: the Runge-Kutta one in automatic
    // mode with the typed step, the Adams one at its order text " 2" (which is
    // no order: no step to show, and its button refuses it) with the
    // constant step.
    struct Seen_Dialog {
        QString order, step;
        bool automatic = false, box_enabled = false, label_enabled = true, const_step = true;
    };
    auto look = [](TParameters_Form* form, Seen_Dialog& seen) {
        return [form, &seen](QWidget*) {
            seen.order = form->Precision_Type->currentText();
            seen.step = form->Step_Edit->text();
            seen.automatic = form->Step_RadioButton->isChecked();
            seen.box_enabled = form->Step_Edit->isEnabled();
            seen.label_enabled = form->Label1->isEnabled();
            seen.const_step = Problem_Settings.Const_Step;
        };
    };
    Seen_Dialog rk, adams;
    Modal_Watch dialogs({look(Parameters_RK_Form, rk), look(Parameters_Adams_Form, adams)});
    Main_Form->RungeKutta_Menu->trigger();
    Main_Form->Adams_Menu->trigger();
    QVERIFY(!dialogs.Timed_Out);
    QVERIFY(dialogs.Message_Boxes().empty());
    QCOMPARE(rk.order, QStringLiteral("3"));
    QVERIFY(rk.automatic && rk.box_enabled && !rk.const_step);
    QCOMPARE(rk.step, QStringLiteral("0,0125"));
    QVERIFY(!rk.label_enabled);  // the Runge-Kutta label goes with the constant step
    QCOMPARE(adams.order, QStringLiteral(" 2"));
    QVERIFY(!adams.automatic && !adams.box_enabled && adams.const_step);
    QCOMPARE(adams.step, QString());
    QVERIFY(!adams.label_enabled);
}

void Problem_Commands_Test::opening_is_typing_the_reference_is_computed_anew() {
    // The problem of the file is the one in the fields, with Y(Xn) left to
    // the reference: opening changes no text, and still the next check
    // computes the reference, as after typing.
    Main_Form->Yn_Edit->clear();
    Problem_Document d = Shown();
    const QString path = Sample_File(QStringLiteral("same.odeproblem"), d);
    Modal_Watch watch;  // closes the dialog the command opens
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    const double reference = Problem_Settings.Yn;
    QVERIFY(!Func_Changed);
    Problem_Settings.Yn = 42;  // the reference is not computed again unasked
    Main_Form->RungeKutta_Menu->trigger();
    QCOMPARE(Problem_Settings.Yn, 42.0);

    QVERIFY(Main_Form->Open_Problem(path));
    QVERIFY(Shown() == d);
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    QCOMPARE(Problem_Settings.Yn, reference);
}

void Problem_Commands_Test::save_writes_what_the_windows_hold() {
    // A window that has no file yet asks for one at «Сохранить»; cancelled,
    // nothing is written.
    {
        TMain_Form fresh;
        fresh.Save_Menu->trigger();
        QCOMPARE(save_asked_, 1);
        QVERIFY(fresh.Current_File().isEmpty());
    }

    // The fields as typed, Y(x), and the choices the Runge-Kutta dialog's
    // button stored.
    Main_Form->X0_Edit->setText(QStringLiteral("-0,5"));
    Main_Form->Precision_Edit->setText(QStringLiteral("0,01"));
    Exact_Solution = "x*x/2";
    Modal_Watch watch({[](QWidget*) {
        Parameters_RK_Form->Precision_Type->setCurrentText(QStringLiteral("3"));
        Parameters_RK_Form->Step_RadioButton->click();
        Parameters_RK_Form->Step_Edit->setText(QStringLiteral("0,25"));
        Parameters_RK_Form->Work_Button->click();  // the result window opens and is closed
    }});
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());

    // «Сохранить как…»: the name without its extension gets it.
    save_answer_ = {Path("saved"), QStringLiteral("Задачи (*.odeproblem)")};
    Main_Form->Save_As_Menu->trigger();
    QCOMPARE(save_asked_, 2);
    QCOMPARE(save_filters_, QStringList{QStringLiteral("Задачи (*.odeproblem)")});
    const QString path = Path("saved.odeproblem");
    QVERIFY(QFile::exists(path));
    QCOMPARE(Main_Form->Current_File(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(Main_Form->windowTitle(), Caption + QStringLiteral(" — saved.odeproblem[*]"));

    // Read back as a point locale opens it: every decimal point is '.'.
    Problem_Document read;
    QString error;
    QVERIFY2(problem_file::Open(path, '.', read, error), qPrintable(error));
    QCOMPARE(read.Func, QStringLiteral("2 * x - 3 * y"));
    QCOMPARE(read.X0, QStringLiteral("-0.5"));
    QCOMPARE(read.Precision, QStringLiteral("0.01"));
    QCOMPARE(read.Yn, QStringLiteral("1.11414069710481"));
    QCOMPARE(read.Exact_Solution, QStringLiteral("x*x/2"));
    QVERIFY(read.Choices(Dialog_Method::RK) ==
            (Method_Choices{QStringLiteral("3"), false, QStringLiteral("0.25")}));
    QVERIFY(read.Choices(Dialog_Method::Adams) == Method_Choices{});

    // «Сохранить» (Ctrl+S) writes the same file again without asking.
    Main_Form->Show();
    QApplication::setActiveWindow(Main_Form);
    Main_Form->Xn_Edit->setFocus();
    Main_Form->Xn_Edit->setText(QStringLiteral("3,5"));
    QTest::keyClick(Main_Form->Xn_Edit, Qt::Key_S, Qt::ControlModifier);
    Main_Form->hide();
    QCOMPARE(save_asked_, 2);
    QVERIFY(problem_file::Open(path, '.', read, error));
    QCOMPARE(read.Xn, QStringLiteral("3.5"));

    // Opened under a point locale, the numbers show with its separator.
    Pin_Separator('.');
    Default_Problem();
    QVERIFY(Main_Form->Open_Problem(path));
    QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("-0.5"));
    QCOMPARE(Main_Form->Xn_Edit->text(), QStringLiteral("3.5"));
    QCOMPARE(Parameters_RK_Form->Last_Choices().Step, QStringLiteral("0.25"));
}

void Problem_Commands_Test::newer_members_outlive_open_and_save() {
    // A file of a newer version opened, changed and saved by «Сохранить»:
    // what this version does not know is in the file again.
    Problem_Document newer = Sample();
    newer.Unknown.Top.insert(QStringLiteral("plot"), QJsonObject{{"colour", "red"}});
    newer.Unknown.Problem.insert(QStringLiteral("kind"), QStringLiteral("relative"));
    newer.Unknown.Methods.insert(QStringLiteral("midpoint"), QJsonObject{{"order", "2"}});
    newer.Unknown.Method[static_cast<int>(Dialog_Method::Adams)].insert(QStringLiteral("start"), 4);
    const QString path = Sample_File(QStringLiteral("newer.odeproblem"), newer);
    QVERIFY(Main_Form->Open_Problem(path));
    Main_Form->X0_Edit->setText(QStringLiteral("-0,75"));
    Main_Form->Save_Menu->trigger();
    QCOMPARE(save_asked_, 0);
    Problem_Document read;
    QString error;
    QVERIFY2(problem_file::Open(path, ',', read, error), qPrintable(error));
    QCOMPARE(read.X0, QStringLiteral("-0,75"));
    QVERIFY(read.Unknown == newer.Unknown);

    // They belong to that file: the next file opened brings its own (none).
    QVERIFY(Main_Form->Open_Problem(Sample_File(QStringLiteral("plain.odeproblem"))));
    save_answer_ = {Path("plain copy.odeproblem"), QStringLiteral("Задачи (*.odeproblem)")};
    Main_Form->Save_As_Menu->trigger();
    QVERIFY2(problem_file::Open(Path("plain copy.odeproblem"), ',', read, error),
             qPrintable(error));
    QVERIFY(read == Sample());
}

void Problem_Commands_Test::a_method_the_file_lacks_gets_its_first_choices() {
    // The dialogs hold the sample's choices; a file written before the Adams
    // method was there (and with a method this version does not have) opens,
    // and the Adams dialog opens as at a first start.
    QVERIFY(Main_Form->Open_Problem(Sample_File(QStringLiteral("all.odeproblem"))));
    QJsonObject root = QJsonDocument::fromJson(problem_file::To_Json(Sample(), ',')).object();
    QJsonObject methods = root.value("methods").toObject();
    methods.remove(QStringLiteral("adams"));
    methods.insert(QStringLiteral("midpoint"), QJsonObject{{"order", "3"}});
    root.insert(QStringLiteral("methods"), methods);
    const QString path = Path("older.odeproblem");
    QVERIFY(Write(path, QJsonDocument(root).toJson()));
    {
        Modal_Watch watch;
        QVERIFY(Main_Form->Open_Problem(path));
        QVERIFY(watch.Seen.empty());
    }
    Problem_Document expected = Sample();
    expected.Choices(Dialog_Method::Adams) = {};
    QVERIFY(Shown() == expected);

    QString order, step;
    bool automatic = true, given = true, box_enabled = true;
    Modal_Watch dialogs({[&](QWidget*) {
        order = Parameters_Adams_Form->Precision_Type->currentText();
        step = Parameters_Adams_Form->Step_Edit->text();
        automatic = Parameters_Adams_Form->Step_RadioButton->isChecked();
        given = Parameters_Adams_Form->Given_Step_CheckBox->isChecked();
        box_enabled = Parameters_Adams_Form->Step_Edit->isEnabled();
    }});
    Main_Form->Adams_Menu->trigger();
    QVERIFY(!dialogs.Timed_Out);
    QVERIFY(dialogs.Message_Boxes().empty());
    QCOMPARE(order, QStringLiteral("2"));
    QVERIFY(!automatic && !given && !box_enabled);
    QCOMPARE(step, QStringLiteral("0,0316227766016838"));  // the square root of 0,001
}

void Problem_Commands_Test::recent_files_follow_and_open_their_files() {
    // Six files saved: the menu lists the last five, the newest first.
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        Main_Form->X0_Edit->setText(QString::number(i));
        paths << Path(QStringLiteral("f%1.odeproblem").arg(i));
        QVERIFY(Main_Form->Save_Problem(paths.back()));
    }
    const QStringList five{"&1 f6.odeproblem", "&2 f5.odeproblem", "&3 f4.odeproblem",
                           "&4 f3.odeproblem", "&5 f2.odeproblem"};
    QCOMPARE(Visible_Recent_Texts(), five);
    QCOMPARE(Main_Form->Recent_Menu[2]->toolTip(), QDir::toNativeSeparators(paths[3]));
    QVERIFY(Main_Form->findChild<QAction*>("Recent_Separator")->isVisible());
    // Kept in the settings, for the next session.
    {
        QSettings settings(Path("settings.ini"), QSettings::IniFormat);
        QCOMPARE(Settings_Store(settings).Recent_Files().first(),
                 QFileInfo(paths[5]).absoluteFilePath());
        QCOMPARE(Settings_Store(settings).Recent_Files().size(), 5);
    }

    // Its item opens a file, which then comes first.
    Main_Form->X0_Edit->setText(QStringLiteral("0"));
    Main_Form->Recent_Menu[2]->trigger();  // f4
    QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("4"));
    QCOMPARE(Main_Form->windowTitle(), Caption + QStringLiteral(" — f4.odeproblem[*]"));
    QCOMPARE(Visible_Recent_Texts().first(), QStringLiteral("&1 f4.odeproblem"));

    // From the keyboard: Alt+Ф opens «Файл», the digit picks the item.
    Main_Form->Show();
    QApplication::setActiveWindow(Main_Form);
    Main_Form->Y0_Edit->setFocus();
    QTest::keyClick(Main_Form->Y0_Edit, Qt::Key_A, Qt::AltModifier);  // the key of Ф
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_3, Qt::NoModifier, 10);
    QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("5"));  // f5 was third
    Main_Form->hide();

    // A file that is gone: its item says so, changes nothing and leaves the list.
    QVERIFY(QFile::remove(paths[2]));  // f3, fourth now
    QCOMPARE(Main_Form->Recent_Menu[3]->text(), QStringLiteral("&4 f3.odeproblem"));
    Modal_Watch watch;
    Main_Form->Recent_Menu[3]->trigger();
    QCOMPARE(watch.Message_Boxes().size(), size_t(1));
    QVERIFY2(watch.Message_Boxes()[0].Text.startsWith(
                 QStringLiteral("Не удалось открыть файл «%1»: ")
                     .arg(QDir::toNativeSeparators(QFileInfo(paths[2]).absoluteFilePath()))),
             qPrintable(watch.Message_Boxes()[0].Text));
    QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("5"));
    QCOMPARE(Visible_Recent_Texts(), (QStringList{"&1 f5.odeproblem", "&2 f4.odeproblem",
                                                  "&3 f6.odeproblem", "&4 f2.odeproblem"}));

    // An '&' in a name is shown, not taken for an access key.
    QVERIFY(Main_Form->Save_Problem(Path("a&b.odeproblem")));
    QCOMPARE(Visible_Recent_Texts().first(), QStringLiteral("&1 a&&b.odeproblem"));
}

void Problem_Commands_Test::bad_file_changes_nothing_and_says_why_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // after "Файл «path» "
    const QByteArray good = problem_file::To_Json(Sample(), ',');
    auto with = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = good;
        return bytes.replace(from, to);
    };
    QTest::newRow("not JSON") << QByteArray("{ \"format\": ")
                              << QStringLiteral("не является задачей этой программы.");
    QTest::newRow("another format") << with("ode-methods-problem", "spreadsheet")
                                    << QStringLiteral("не является задачей этой программы.");
    QTest::newRow("a newer version") << with("\"version\": 1", "\"version\": 2")
                                     << QStringLiteral("создан более новой версией программы.");
    QTest::newRow("a member missing")
        << with("\"xn\"", "\"xm\"") << QStringLiteral("повреждён: нет поля «problem.xn».");
    QTest::newRow("Y(x) with y") << with("exp(-3*x) * 1.5 + x/3", "exp(-3*x) * y")
                                 << QStringLiteral(
                                        "не открыт: точное решение Y(x) не принято.\n"
                                        "Ошибка. Точное решение может зависеть только от x.");
    QTest::newRow("Y(x) that fails at x0")
        << with("exp(-3*x) * 1.5 + x/3", "sqrt(x - 5)")
        << QStringLiteral("не открыт: точное решение Y(x) не принято.\n");
}

void Problem_Commands_Test::bad_file_changes_nothing_and_says_why() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // A problem of its own open, with a file.
    const QString held_path = Path("held.odeproblem");
    QVERIFY(Main_Form->Save_Problem(held_path));
    const Problem_Document held = Shown();
    const QString caption = Main_Form->windowTitle();
    Func_Changed = false;

    const QString path = Path("bad.odeproblem");
    QVERIFY(Write(path, bytes));
    open_answer_ = path;
    Modal_Watch watch;
    Main_Form->Open_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Message_Boxes().size(), size_t(1));
    const Modal_Seen& box = watch.Message_Boxes()[0];
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Title, Application_Title());
    QCOMPARE(box.Format, Qt::PlainText);
    const QString expected =
        QStringLiteral("Файл «%1» ").arg(QDir::toNativeSeparators(path)) + message;
    QVERIFY2(box.Text.startsWith(expected), qPrintable(box.Text));

    QVERIFY(Shown() == held);
    QVERIFY(!Func_Changed);
    QCOMPARE(Main_Form->windowTitle(), caption);
    QCOMPARE(Main_Form->Current_File(), QFileInfo(held_path).absoluteFilePath());
}

void Problem_Commands_Test::failed_save_says_why() {
    QVERIFY(Main_Form->Save_Problem(Path("kept.odeproblem")));
    const QString caption = Main_Form->windowTitle();

    const QString nowhere = Path("no such folder/problem.odeproblem");
    save_answer_ = {nowhere, QString()};
    QString text;
    {
        Modal_Watch watch;
        Main_Form->Save_As_Menu->trigger();
        QCOMPARE(watch.Message_Boxes().size(), size_t(1));
        text = watch.Message_Boxes()[0].Text;
    }
    const QString start =
        QStringLiteral("Не удалось сохранить файл «%1»: ").arg(QDir::toNativeSeparators(nowhere));
    QVERIFY2(text.startsWith(start) && text.size() > start.size() + 2, qPrintable(text));
    QCOMPARE(Main_Form->windowTitle(), caption);
    QCOMPARE(Main_Form->Current_File(), QFileInfo(Path("kept.odeproblem")).absoluteFilePath());

    // A field over the limit is refused as a command refuses it; no file is written.
    Main_Form->Func_Edit->setText(QString(1'000'001, QLatin1Char('x')));
    const QString too_long = Path("too long.odeproblem");
    Modal_Watch warning;
    QVERIFY(!Main_Form->Save_Problem(too_long));
    QCOMPARE(warning.Message_Boxes().size(), size_t(1));
    QCOMPARE(warning.Message_Boxes()[0].Text,
             QStringLiteral("Ошибка. В поле «Уравнение» больше 1 000 000 знаков."));
    QVERIFY(!QFile::exists(too_long));
}

void Problem_Commands_Test::dialog_choices_outlive_the_session() {
    // The button stores the choices into the settings at once.
    Modal_Watch watch({[](QWidget*) {
                           Parameters_RK_Form->Precision_Type->setCurrentText(QStringLiteral("3"));
                           Parameters_RK_Form->Step_RadioButton->click();
                           Parameters_RK_Form->Step_Edit->setText(QStringLiteral("0,05"));
                           Parameters_RK_Form->Work_Button->click();
                       },
                       [](QWidget*) {},  // the result window
                       [](QWidget*) {
                           // Changed, then closed by its box: nothing is stored.
                           Parameters_Adams_Form->Step_RadioButton->click();
                           Parameters_Adams_Form->Step_Edit->setText(QStringLiteral("0,5"));
                       }});
    Main_Form->RungeKutta_Menu->trigger();
    Main_Form->Adams_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    const Method_Choices stored{QStringLiteral("3"), false, QStringLiteral("0,05")};
    QVERIFY(Parameters_RK_Form->Last_Choices() == stored);
    QVERIFY(Parameters_Adams_Form->Last_Choices() == Method_Choices{});
    {
        QSettings settings(Path("settings.ini"), QSettings::IniFormat);
        settings.sync();
        QVERIFY(Settings_Store(settings).Choices(Dialog_Method::RK, ',') == stored);
        QVERIFY(!Settings_Store(settings).Choices(Dialog_Method::Adams, ','));
    }
    QFile file(Path("settings.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("runge_kutta\\step=0.05"), "kept with a decimal point");

    // The next session's start gives them back; a dialog with none keeps its own.
    Parameters_RK_Form->Set_Last_Choices({});
    Restore_Dialog_Choices();
    QVERIFY(Parameters_RK_Form->Last_Choices() == stored);
    QVERIFY(Parameters_Adams_Form->Last_Choices() == Method_Choices{});
}

void Problem_Commands_Test::file_named_on_the_command_line() {
    const QString path = Sample_File(QStringLiteral("start.odeproblem"));
    QCOMPARE(Main_Form->Open_Start_File(path), QString());
    QVERIFY(Shown() == Sample());
    QCOMPARE(Main_Form->windowTitle(), Caption + QStringLiteral(" — start.odeproblem[*]"));

    // One that does not open: the message for standard error at once, and a
    // box once the event loop runs; the problem stays as it was.
    for (const QString& bad : {Path("missing.odeproblem"), Path("notes.txt")}) {
        if (bad.endsWith(QStringLiteral(".txt"))) QVERIFY(Write(bad, "some notes\n"));
        Modal_Watch watch;
        const QString message = Main_Form->Open_Start_File(bad);
        QVERIFY2(message.startsWith(bad.endsWith(QStringLiteral(".txt"))
                                        ? QStringLiteral("Файл «%1» не является задачей")
                                              .arg(QDir::toNativeSeparators(bad))
                                        : QStringLiteral("Не удалось открыть файл «%1»: ")
                                              .arg(QDir::toNativeSeparators(bad))),
                 qPrintable(message));
        QVERIFY(watch.Seen.empty());
        QTRY_COMPARE(watch.Message_Boxes().size(), size_t(1));
        QCOMPARE(watch.Message_Boxes()[0].Text, message);
        QCOMPARE(watch.Message_Boxes()[0].Icon, QMessageBox::Critical);
        QVERIFY(Shown() == Sample());
        QCOMPARE(Main_Form->Current_File(), QFileInfo(path).absoluteFilePath());
    }
}

void Problem_Commands_Test::the_mark_follows_saving_and_opening() {
    QVERIFY(!Main_Form->isWindowModified());
    Main_Form->X0_Edit->setText(QStringLiteral("-1"));
    QVERIFY(Main_Form->isWindowModified());
    save_answer_ = {Path("marked.odeproblem"), QString()};
    Main_Form->Save_As_Menu->trigger();
    QVERIFY(!Main_Form->isWindowModified());
    QCOMPARE(Main_Form->windowTitle(), Caption + QStringLiteral(" — marked.odeproblem[*]"));

    // A save that fails keeps the mark; the saved text typed back clears it.
    Main_Form->X0_Edit->setText(QStringLiteral("-2"));
    save_answer_ = {Path("no such folder/x.odeproblem"), QString()};
    {
        Modal_Watch watch;
        Main_Form->Save_As_Menu->trigger();
        QCOMPARE(watch.Message_Boxes().size(), size_t(1));
    }
    QVERIFY(Main_Form->isWindowModified());
    Main_Form->X0_Edit->setText(QStringLiteral("-1"));
    QVERIFY(!Main_Form->isWindowModified());

    // Every way of opening clears it; a file that does not open leaves it.
    const QString sample = Sample_File(QStringLiteral("opened.odeproblem"));
    Main_Form->X0_Edit->setText(QStringLiteral("-2"));
    open_answer_ = sample;
    Main_Form->Open_Menu->trigger();
    QCOMPARE(question_asked_, 1);
    QVERIFY(!Main_Form->isWindowModified());
    Main_Form->Y0_Edit->setText(QStringLiteral("7"));
    QCOMPARE(Main_Form->Recent_Menu[1]->data().toString(),
             QFileInfo(Path("marked.odeproblem")).absoluteFilePath());
    Main_Form->Recent_Menu[1]->trigger();
    QCOMPARE(question_asked_, 2);
    QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("-1"));
    QVERIFY(!Main_Form->isWindowModified());
    Main_Form->Y0_Edit->setText(QStringLiteral("7"));
    QCOMPARE(Main_Form->Open_Start_File(sample), QString());
    QVERIFY(!Main_Form->isWindowModified());
    Main_Form->Y0_Edit->setText(QStringLiteral("8"));
    {
        Modal_Watch watch;
        QVERIFY(!Main_Form->Open_Problem(Path("missing.odeproblem")));
    }
    QVERIFY(Main_Form->isWindowModified());
}

void Problem_Commands_Test::opening_asks_about_the_changes_data() {
    QTest::addColumn<bool>("recent");  // the last files' item, or «Открыть…»
    QTest::addColumn<int>("answer");
    for (bool recent : {false, true}) {
        const char* command = recent ? "recent file" : "open";
        QTest::addRow("%s, Save", command) << recent << int(Save_Answer::Save);
        QTest::addRow("%s, Discard", command) << recent << int(Save_Answer::Discard);
        QTest::addRow("%s, Cancel", command) << recent << int(Save_Answer::Cancel);
    }
}

void Problem_Commands_Test::opening_asks_about_the_changes() {
    QFETCH(bool, recent);
    QFETCH(int, answer);
    // The file to open is the second of the last files, after the one held.
    const QString target = Sample_File(QStringLiteral("target.odeproblem"));
    QVERIFY(Main_Form->Open_Problem(target));
    Default_Problem();
    const QString held = Path("held.odeproblem");
    QVERIFY(Main_Form->Save_Problem(held));
    QCOMPARE(Main_Form->Recent_Menu[1]->data().toString(), QFileInfo(target).absoluteFilePath());

    Main_Form->X0_Edit->setText(QStringLiteral("-3"));
    question_answer_ = Save_Answer(answer);
    open_answer_ = target;
    (recent ? Main_Form->Recent_Menu[1] : Main_Form->Open_Menu)->trigger();
    QCOMPARE(question_asked_, 1);
    const bool cancelled = question_answer_ == Save_Answer::Cancel;
    QCOMPARE(open_asked_, recent || cancelled ? 0 : 1);  // asked before the file is chosen
    QCOMPARE(save_asked_, 0);                            // the file held is saved into
    if (cancelled) {
        QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("-3"));
        QVERIFY(Main_Form->isWindowModified());
        QCOMPARE(Main_Form->Current_File(), QFileInfo(held).absoluteFilePath());
    } else {
        QVERIFY(Shown() == Sample());
        QVERIFY(!Main_Form->isWindowModified());
        QCOMPARE(Main_Form->Current_File(), QFileInfo(target).absoluteFilePath());
    }
    Problem_Document read;
    QString error;
    QVERIFY2(problem_file::Open(held, ',', read, error), qPrintable(error));
    QCOMPARE(read.X0,
             question_answer_ == Save_Answer::Save ? QStringLiteral("-3") : QStringLiteral("0"));
}

QTEST_MAIN(Problem_Commands_Test)
#include "Problem_Commands_Test.moc"
