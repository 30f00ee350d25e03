// The main window as the user drives it: its fields and menu, the key filter,
// the check before each command with its warnings, and the error display when
// the reference computation fails.

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Key_Typing.h"
#include "../support/Modal_Watch.h"
#include "../support/Progress_Seam.h"
#include "formula/Func_Value.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Parameters.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Save_Question.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Methods_Help_Window.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "methods/Mathematics.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/results/Study_Form.h"
#include "ui/toolkit/Text_Fields.h"

namespace {

// The equation y' = 2x - 3y with y(0) = 1 has the solution y = 2x/3 - 2/9 + (11/9)·e^(-3x), so its
// exact value at any point can be worked out by hand.
const QString Default_Formula = QStringLiteral("2 * x - 3 * y");

// The program's own separator and Qt's default locale are two settings, and they are kept in step
// here. A comma selects the Russian locale, other characters the US English one. The setting is
// global and outlasts the test that makes it, until the next init() pins the comma again.
void Pin_Separator(char separator) {
    Set_Decimal_Separator(separator);
    QLocale::setDefault(separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia)
                                         : QLocale(QLocale::English, QLocale::UnitedStates));
}

// The search goes by object name through the whole tree of children and gives null when there is
// no such field. Many callers use the result at once, so a name in a test table has to match the
// object name exactly.
QLineEdit* Field(TMain_Form* form, const char* name) {
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Fields as a user leaves them for a quick command: the default problem with a
// coarse precision and its exact value given, so no reference is computed.
void Quick_Problem(TMain_Form* form) {
    // The numbers below are written with a comma, for the separator that init() pins; a test that
    // pins the point cannot use them. The texts are set directly and not typed, so they do not
    // depend on the key handling under test.
    form->Func_Edit->setText(Default_Formula);
    form->X0_Edit->setText(QStringLiteral("0"));
    form->Y0_Edit->setText(QStringLiteral("1"));
    form->Xn_Edit->setText(QStringLiteral("2"));
    form->Precision_Edit->setText(QStringLiteral("0,001"));
    // The solution at x = 2 is 4/3 - 2/9 + (11/9)·e^(-6), that is 1.111111 + 0.003030, or about
    // 1.114141. Leaving this field empty is what makes a command compute a reference value
    // instead.
    form->Yn_Edit->setText(QStringLiteral("1,11414069710481"));
}

}  // namespace

// The tests share one set of forms, made once in initTestCase(). Only a few globals are reset
// between tests, not the texts of the fields, so a test that depends on those texts sets them
// itself, often by Quick_Problem(), or builds a window of its own. A test that shows the main
// window also hides or closes it at its end.
class Main_Form_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void caption_size_and_group_box();
    void fields_texts_hints_and_places_data();
    void fields_texts_hints_and_places();
    void labels_data();
    void labels();
    void tab_order_follows_the_fields();
    void menu_items_and_access_keys();
    void access_key_opens_its_menu_from_every_field_data();
    void access_key_opens_its_menu_from_every_field();
    void access_key_of_an_item_in_its_open_menu_data();
    void access_key_of_an_item_in_its_open_menu();
    void alt_alone_then_a_letter_opens_its_menu_data();
    void alt_alone_then_a_letter_opens_its_menu();
    void alt_chords_type_nothing_data();
    void alt_chords_type_nothing();
    void default_texts_follow_the_point_locale();

    void key_filter_data();
    void key_filter();
    void pasted_text_is_not_filtered_and_the_check_refuses_it();
    void editing_the_formula_marks_it_changed();
    void long_formula_reaches_the_run_whole();
    void long_number_texts_are_read_whole();
    void text_over_the_limit_is_refused_with_the_limit_named();

    void each_command_opens_its_window_after_the_check_data();
    void each_command_opens_its_window_after_the_check();
    void study_opens_after_the_check_with_the_dialogs_step();
    void check_warnings_data();
    void check_warnings();
    void values_taken_as_zero_are_said_and_the_command_goes_on();
    void failing_reference_shows_the_error_and_opens_no_dialog();
    void cancelled_reference_changes_nothing_and_opens_no_dialog();
    void about_box_needs_no_check();
    void exit_closes_the_main_window();
};

void Main_Form_Test::initTestCase() {
    // This has to come before Create_Forms(), because a form writes its default texts with the
    // separator in force when it is built: "0,000001" here, "0.000001" under the point.
    Pin_Separator(',');
    // The file commands' dialogs answer at once, as a user who cancels them.
    Set_Open_Dialog(
        [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    Set_Save_Dialog(
        [](QWidget*, const QString&, const QString&, const QStringList&) { return Save_Choice{}; });
    // The changes typed here are given up when a command asks (the question:
    // Unsaved_Changes_Test).
    Set_Save_Question(
        [](QWidget*, const QString&, const QString&) { return Save_Answer::Discard; });
    // The forms are reached through global pointers, which are filled by this call. Later tests
    // compare the windows that open with these same pointers, so the forms must not be created a
    // second time.
    Create_Forms();
    QVERIFY(Main_Form && Parameters_RK_Form && About_Form && Benchmark_Form);
}

// Qt Test calls this before each test function, and again before each data row of one, so a row
// does not see the separator or the problem values that the row before it left. The function that
// builds a table runs earlier, ahead of the init() of its first row.
void Main_Form_Test::init() {
    Pin_Separator(',');
    Reset_Reference_Memo();
    // The tests of a failing and of a cancelled reference end by checking that this flag is still
    // set, so they count on starting with it true. The test of formula editing clears it for
    // itself.
    Func_Changed = true;
    Problem_Settings.Yn = No_Exact_Value;
}

void Main_Form_Test::caption_size_and_group_box() {
    // windowTitle() returns the caption as it was set, with the "[*]" in it; Qt shows an asterisk
    // there while the window is marked modified, and nothing otherwise. The caption has two spaces
    // between its sentences, while the titles of the message boxes have one.
    QCOMPARE(Main_Form->windowTitle(), QString::fromUtf8("Курсовая работа.  Решение ОДУ.[*]"));
    // Qt Test runs the slots in the order they are declared and this one comes first, so no other
    // test has shown the window yet: it is Create_Forms() that must leave it hidden.
    QVERIFY(!Main_Form->isVisible());
    // The client area below the menu bar is 397 x 251, and the window keeps it.
    const int menu = Main_Form->MainMenu1->height();
    QCOMPARE(Main_Form->size(), QSize(397, menu + 251));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. The absence
    // of the maximize button below closes the other way to change its size.
    QCOMPARE(Main_Form->minimumSize(), Main_Form->maximumSize());
    QVERIFY(Main_Form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!Main_Form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto* box = Main_Form->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(box);
    // The box is placed in the window's coordinates, which start above the menu bar, so the height
    // of the bar is added: 16 pixels below the bar, wherever the style puts its lower edge.
    QCOMPARE(box->geometry(), QRect(16, menu + 16, 369, 225));
    QVERIFY(box->title().isEmpty());
}

// The name of a row is also the object name of the field, which the test reads back with
// currentDataTag(); a row renamed for readability would find no field. The places are relative to
// GroupBox1, the parent that the test requires, and not to the window.
void Main_Form_Test::fields_texts_hints_and_places_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Func_Edit") << Default_Formula << QString::fromUtf8("введите функцию f(x,y)")
                               << QRect(88, 21, 265, 21);
    QTest::newRow("X0_Edit") << "0" << "x0" << QRect(128, 70, 65, 21);
    QTest::newRow("Y0_Edit") << "1" << "y0" << QRect(200, 70, 65, 21);
    QTest::newRow("Xn_Edit") << "2" << "Xn" << QRect(112, 116, 65, 21);
    QTest::newRow("Precision_Edit") << "0,000001" << "e" << QRect(112, 155, 65, 21);
    QTest::newRow("Yn_Edit")
        << "1,11414069710481"
        << QString::fromUtf8(
               "Если известо точное значение функции в конечной точке, введите его сюда")
        << QRect(152, 188, 113, 21);
}

void Main_Form_Test::fields_texts_hints_and_places() {
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QRect, place);
    // A fresh window: the shared one has had its texts changed by other tests.
    TMain_Form form;
    QLineEdit* edit = Field(&form, QTest::currentDataTag());
    QVERIFY(edit);
    QCOMPARE(edit->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->toolTip(), hint);
    QCOMPARE(edit->geometry(), place);
}

// As in the table of fields, the name of a row is the object name of the label. Only the position
// is given and not the width, since the width depends on the font of the system.
void Main_Form_Test::labels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("field");  // the field to its right
    QTest::newRow("Label1") << QString::fromUtf8("Уравнение:") << QPoint(16, 24) << "Func_Edit";
    QTest::newRow("Label2") << QString::fromUtf8("Начальное условие:") << QPoint(16, 72)
                            << "X0_Edit";
    QTest::newRow("Label3") << QString::fromUtf8("Конечная точка:") << QPoint(16, 120)
                            << "Xn_Edit";
    QTest::newRow("Label4") << QString::fromUtf8("Точность:") << QPoint(16, 160)
                            << "Precision_Edit";
    QTest::newRow("Label5") << QString::fromUtf8("Точное значение Y(Xn) = ") << QPoint(16, 192)
                            << "Yn_Edit";
}

void Main_Form_Test::labels() {
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    QFETCH(QString, field);
    // The shared window will do here, unlike in the test of the fields, because the other tests
    // change what the fields contain and leave the labels alone.
    auto* label = Main_Form->findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    // Sized to its text, and clear of the field beside it.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    // right() is the last pixel column inside the label, x + width - 1, so a strict comparison
    // means that the two do not overlap. "Уравнение:" starts at 16; with a width of 72 it would
    // end at column 87, just clear of the field at 88.
    QVERIFY(label->geometry().right() < Field(Main_Form, field.toLatin1().constData())->x());
}

void Main_Form_Test::tab_order_follows_the_fields() {
    const char* order[] = {"Func_Edit", "X0_Edit", "Y0_Edit", "Xn_Edit", "Precision_Edit",
                           "Yn_Edit"};
    // Six fields make five neighbouring pairs, so i stops at 4 and order[i + 1] stays inside the
    // array. The step from the last field onward is not checked.
    for (int i = 0; i + 1 < 6; ++i) {
        // The focus chain holds all the widgets of the window, labels and boxes included, so those
        // that Tab does not stop at are skipped. The chain is a ring, so the walk comes back at
        // the latest to the field it started from, which takes Tab itself, and the loop ends.
        QWidget* next = Field(Main_Form, order[i])->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(Field(Main_Form, order[i + 1])));
    }
}

void Main_Form_Test::menu_items_and_access_keys() {
    const QList<QAction*> tops = Main_Form->MainMenu1->actions();
    QCOMPARE(tops.size(), 3);
    QCOMPARE(tops[0]->text(), QString::fromUtf8("&Файл"));
    QCOMPARE(tops[1]->text(), QString::fromUtf8("&Решение"));
    QCOMPARE(tops[2]->text(), QString::fromUtf8("&Справка"));
    QCOMPARE(tops[0]->menu()->objectName(), QStringLiteral("File_Menu"));
    QCOMPARE(tops[1]->menu()->objectName(), QStringLiteral("Work_Menu"));
    QCOMPARE(tops[2]->menu()->objectName(), QStringLiteral("Help_Menu"));

    struct Item {
        const char* name;
        const char* text;  // empty: separator
    };
    // The order of the entries is part of the check, as each is compared with the action at the
    // same index. Only the last has an "&" and so an access key; an "&" added to another item
    // would change its text and fail here.
    const Item work[] = {{"RungeKutta_Menu", "метод Рунге-Кутта"},
                         {"Adams_Menu", "метод Адамса"},
                         {"Adams_PK_Menu", "метод прогноза и коррекции на основе формул Адамса"},
                         {"Eiler_Menu", "усовершенствованный метод Эйлера"},
                         {"", ""},
                         {"N2", "Сравнение методов"},
                         {"Study_Menu", "Порядок сходимости…"},
                         {"", ""},
                         {"Exact_Solution_Menu", "&Точное решение…"}};
    const QList<QAction*> items = tops[1]->menu()->actions();
    QCOMPARE(items.size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(items[i]->isSeparator(), work[i].text[0] == '\0');
        QCOMPARE(items[i]->objectName(), QString::fromLatin1(work[i].name));
        QCOMPARE(items[i]->text(), QString::fromUtf8(work[i].text));
    }
    // The examples, the file commands with their shortcuts, the last files
    // (none yet, so hidden, and the separator after them too), "Выход".
    const Item file_items[] = {{"Examples_Item", "&Примеры"},
                               {"", ""},
                               {"Open_Menu", "&Открыть…"},
                               {"Save_Menu", "&Сохранить"},
                               {"Save_As_Menu", "Сохранить &как…"},
                               {"", ""},
                               {"Recent_Menu_1", ""},
                               {"Recent_Menu_2", ""},
                               {"Recent_Menu_3", ""},
                               {"Recent_Menu_4", ""},
                               {"Recent_Menu_5", ""},
                               {"Recent_Separator", ""},
                               {"Exit_Menu", "&Выход"}};
    const QList<QAction*> file = tops[0]->menu()->actions();
    QCOMPARE(file.size(), 13);
    for (int i = 0; i < 13; ++i) {
        const QString name = QString::fromLatin1(file_items[i].name);
        QCOMPARE(file[i]->objectName(), name);
        // Empty text cannot tell a separator in this menu, as it does in the one above, because
        // the unused places for recent files have empty texts too. The name decides instead: the
        // plain separators have none, and the one after the recent files is named.
        QCOMPARE(file[i]->isSeparator(), name.isEmpty() || name == "Recent_Separator");
        // The prefix covers the five places and "Recent_Separator" alike, so these six must be
        // hidden together and the other seven entries shown.
        const bool recent = name.startsWith("Recent_");
        // QAction::isVisible() tells whether the action would appear in its menu, not whether it
        // is on the screen now, so it can be checked with the menu closed and the window hidden.
        QCOMPARE(file[i]->isVisible(), !recent);
        if (!recent) QCOMPARE(file[i]->text(), QString::fromUtf8(file_items[i].text));
    }
    QVERIFY(file[0]->menu());
    QCOMPARE(file[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(file[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(file[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    const QList<QAction*> help = tops[2]->menu()->actions();
    QCOMPARE(help.size(), 3);
    QCOMPARE(help[0]->objectName(), QStringLiteral("Methods_Help_Menu"));
    QCOMPARE(help[0]->text(), QString::fromUtf8("&Методы"));
    QCOMPARE(help[1]->objectName(), QStringLiteral("About_Menu"));
    QCOMPARE(help[1]->text(), QString::fromUtf8("&О программе"));
    // The other language, named in that language.
    QCOMPARE(help[2]->objectName(), QStringLiteral("Language_Menu"));
    QCOMPARE(help[2]->text(), QStringLiteral("&Language: English"));
}

// The main window as the user has it: shown, active, with no menu open.
void Show_Main_Window() {
    Main_Form->Show();
    // Keyboard focus and shortcuts work in the active window, and a window that has just been
    // shown need not be active yet, so it is made so before keys are sent.
    QApplication::setActiveWindow(Main_Form);
    // A failed check leaves its test function at once and may leave a menu open. Such a menu would
    // take the keys of the next test, so it is closed first.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void Main_Form_Test::access_key_opens_its_menu_from_every_field_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("menu");
    // Each access letter as the Russian layout gives it, and as a Latin
    // layout gives the key that carries it.
    struct Top {
        const char* menu;
        const char* name;
        char16_t russian;
        Qt::Key latin;
    };
    for (const Top& top : {Top{"File_Menu", "Файл", u'ф', Qt::Key_A},
                           Top{"Work_Menu", "Решение", u'р', Qt::Key_H},
                           Top{"Help_Menu", "Справка", u'с', Qt::Key_C}}) {
        // For a Cyrillic letter the key code is the Unicode value of its capital, while the text
        // is the letter as typed: for "ф" the code is 0x424, the capital "Ф", and the text stays
        // small.
        QTest::addRow("%s, Russian layout", top.name)
            << int(QChar(top.russian).toUpper().unicode()) << QString(QChar(top.russian))
            << top.menu;
        // The small letter is found by its distance from A: Key_H - Key_A is 7, and 'a' + 7 is
        // 'h'. The key that gives "р" in the Russian layout gives "h" in a Latin one, so both rows
        // must open the same menu.
        QTest::addRow("%s, Latin layout", top.name)
            << int(top.latin) << QString(QChar(u'a' + (top.latin - Qt::Key_A))) << top.menu;
    }
}

void Main_Form_Test::access_key_opens_its_menu_from_every_field() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, menu);
    Quick_Problem(Main_Form);
    Show_Main_Window();
    auto* opened = Main_Form->MainMenu1->findChild<QMenu*>(menu);
    QVERIFY(opened);
    for (QLineEdit* field : Main_Form->GroupBox1->findChildren<QLineEdit*>()) {
        // Through the shortcut tables, as a key press comes from the system;
        // and straight to the field, as when those tables read the key in
        // another layout than the one that typed it and find no shortcut.
        for (const bool straight : {false, true}) {
            field->setFocus();
            // With the whole text selected, a letter that reached the field would replace it, so
            // the comparison with the earlier text shows at once that something was typed.
            field->selectAll();
            const QString before = field->text();
            if (straight) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, text);
                QSpontaneKeyEvent::setSpontaneous(&press);  // from the system, tables passed
                // notify() delivers the event before it returns, so an event on the stack is
                // enough. Just the press is sent here, without a release, so the menu has to open
                // on the press; the other way sends both.
                QApplication::instance()->notify(field, &press);
            } else {
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::AltModifier);
            }
            // The loops over fields and ways run inside a single data row, so the name of the row
            // alone would not tell which turn failed. This text adds the field and the way to the
            // message.
            const QByteArray where = field->objectName().toLatin1() + (straight ? ", straight" : "");
            QVERIFY2(opened->isVisible(), where);
            QVERIFY2(QApplication::activePopupWidget() == opened, where);
            // A menu opened from the keyboard has to have its first item highlighted, so that the
            // arrows and Enter work in it straight away.
            QVERIFY2(opened->activeAction() == opened->actions().front(), where);
            QVERIFY2(field->text() == before, where);  // the letter is not typed
            // The next turn needs a start with no menu open: a menu left over from this one would
            // satisfy the checks without its key having done anything.
            opened->close();
            QVERIFY(!QApplication::activePopupWidget());
        }
    }
    Main_Form->hide();
}

void Main_Form_Test::access_key_of_an_item_in_its_open_menu_data() {
    QTest::addColumn<int>("open_key");  // Alt with it opens the menu
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item");
    struct Item {
        const char* item;
        const char* name;
        Qt::Key open_key;
        char16_t russian;
        Qt::Key latin;
    };
    // The letters repeat between menus on purpose of the check: "о" is in both "Файл" and
    // "Справка", and "с" is an item of "Файл" as well as the key of the "Справка" menu itself. The
    // open menu has to decide which action the letter runs, so each row names the key that opens
    // its menu.
    for (const Item& item :
         {Item{"Exit_Menu", "Выход", Qt::Key_A, u'в', Qt::Key_D},
          Item{"Open_Menu", "Открыть", Qt::Key_A, u'о', Qt::Key_J},
          Item{"Save_Menu", "Сохранить", Qt::Key_A, u'с', Qt::Key_C},
          Item{"Save_As_Menu", "Сохранить как", Qt::Key_A, u'к', Qt::Key_R},
          Item{"About_Menu", "О программе", Qt::Key_C, u'о', Qt::Key_J},
          Item{"Methods_Help_Menu", "Методы", Qt::Key_C, u'м', Qt::Key_V},
          Item{"Exact_Solution_Menu", "Точное решение", Qt::Key_H, u'т', Qt::Key_N}}) {
        // The letter alone, as in every menu: Alt pressed in an open menu
        // closes it.
        QTest::addRow("%s, Russian layout", item.name)
            << int(item.open_key) << int(QChar(item.russian).toUpper().unicode())
            << QString(QChar(item.russian)) << item.item;
        // The same distance from A as in the table of menus: Key_J - Key_A is 9, which gives "j",
        // the Latin letter on the key of "о".
        QTest::addRow("%s, Latin layout", item.name)
            << int(item.open_key) << int(item.latin)
            << QString(QChar(u'a' + (item.latin - Qt::Key_A))) << item.item;
    }
}

void Main_Form_Test::access_key_of_an_item_in_its_open_menu() {
    QFETCH(int, open_key);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, item);
    Quick_Problem(Main_Form);
    Show_Main_Window();
    auto* action = Main_Form->findChild<QAction*>(item);
    QVERIFY(action);
    int triggered = 0;
    const auto connection = connect(action, &QAction::triggered, this, [&] { ++triggered; });
    // The watch has to exist before the key is sent. A modal window runs an event loop of its own,
    // so the call that opens it returns only once the window is closed, and the test itself cannot
    // close it in the meantime.
    Modal_Watch watch;  // closes the about box
    QLineEdit* field = Main_Form->X0_Edit;
    field->setFocus();
    QTest::keyClick(field, Qt::Key(open_key), Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    // The event goes to the open menu and not to the field, because a popup receives the keyboard
    // while it is open. The check of the text "0" below shows that neither of the two letters
    // reached the field.
    QTest::sendKeyEvent(QTest::Click, menu, Qt::Key(key), text, Qt::NoModifier);
    // The lambda counts in a local variable, while the action belongs to the shared window and
    // lives on after this test, so the connection is cut as soon as the key has done its work.
    disconnect(connection);
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(triggered, 1);
    QVERIFY(!menu->isVisible());
    QCOMPARE(field->text(), QStringLiteral("0"));
    // One trigger is counted for each item, but that alone does not show that the right command
    // ran, so each branch looks for the trace its command leaves: a modal window, a window beside
    // the main one, a closed main window, or a file name that stays empty.
    if (item == QStringLiteral("About_Menu")) {
        QCOMPARE(watch.Windows().size(), size_t(1));
        QCOMPARE(watch.Windows()[0], static_cast<QWidget*>(About_Form));
    } else if (item == QStringLiteral("Methods_Help_Menu")) {
        QVERIFY(watch.Seen.empty());  // not modal: it stays open beside the main window
        QVERIFY(Methods_Help_Window() && Methods_Help_Window()->isVisible());
        Methods_Help_Window()->close();
    } else if (item == QStringLiteral("Exact_Solution_Menu")) {
        QCOMPARE(watch.Seen.size(), size_t(1));
        QCOMPARE(watch.Seen[0].Title, QStringLiteral("Точное решение"));
        QVERIFY(Main_Form->isVisible());
    } else if (item == QStringLiteral("Exit_Menu")) {
        // The question about unsaved changes is answered with Discard since initTestCase(), so it
        // does not hold the window open. Closing hides the form without deleting it, and later
        // tests show the same one again.
        QVERIFY(!Main_Form->isVisible());  // "Выход" closed it
    } else {
        QVERIFY(watch.Seen.empty());  // the file dialog, answered at once, was cancelled
        QVERIFY(Main_Form->Current_File().isEmpty());
    }
    Main_Form->hide();
}

void Main_Form_Test::alt_alone_then_a_letter_opens_its_menu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // 0x420 is the capital "Р", the key code that goes with the small letter in the text. The
    // Latin row has the same key of the keyboard, H.
    QTest::newRow("Russian layout") << 0x420 << QString::fromUtf8("р");
    QTest::newRow("Latin layout") << int(Qt::Key_H) << "h";
}

void Main_Form_Test::alt_alone_then_a_letter_opens_its_menu() {
    QFETCH(int, key);
    QFETCH(QString, text);
    Quick_Problem(Main_Form);
    Show_Main_Window();
    QLineEdit* field = Main_Form->Y0_Edit;
    field->setFocus();
    // Alt down and up again, as the system reports it: the key itself
    // carries the Alt modifier.
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key_Alt, QString(), Qt::AltModifier);
    // Releasing Alt with no other key in between moves the focus to the menu bar. The letter that
    // follows is therefore sent to the bar and without a modifier; had the focus stayed in the
    // field, the letter would be typed there.
    QWidget* bar = QApplication::focusWidget();
    QCOMPARE(bar, static_cast<QWidget*>(Main_Form->MainMenu1));
    QTest::sendKeyEvent(QTest::Click, bar, Qt::Key(key), text, Qt::NoModifier);
    auto* work = Main_Form->MainMenu1->findChild<QMenu*>(QStringLiteral("Work_Menu"));
    QVERIFY(work->isVisible());
    QCOMPARE(field->text(), QStringLiteral("1"));
    work->close();
    Main_Form->hide();
}

void Main_Form_Test::alt_chords_type_nothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin letter of no access key") << int(Qt::Key_X) << "x";
    // 0x427 is the capital "Ч", on the same key as the Latin X. Neither is an access letter of
    // "Файл", "Решение" or "Справка", so Alt with it must open no menu and type nothing.
    QTest::newRow("Russian letter of no access key") << 0x427 << QString::fromUtf8("ч");
    QTest::newRow("digit") << int(Qt::Key_5) << "5";
    QTest::newRow("point") << int(Qt::Key_Period) << ".";
    QTest::newRow("comma") << int(Qt::Key_Comma) << ",";
}

void Main_Form_Test::alt_chords_type_nothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    Quick_Problem(Main_Form);
    Show_Main_Window();
    for (QLineEdit* field : Main_Form->GroupBox1->findChildren<QLineEdit*>()) {
        field->setFocus();
        // The cursor goes to the end and any selection is dropped. A typed character then adds to
        // the text; over a selection it would replace it, and the length checked below would not
        // grow by one.
        field->end(false);
        const QString before = field->text();
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::AltModifier);
        QCOMPARE(field->text(), before);
        QVERIFY(!QApplication::activePopupWidget());
        // The same key without Alt is typed as before.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::NoModifier);
        // The length is compared and not the text, because the key filter may change the
        // character: a "." typed after "0" gives "0,", and the length still goes from 1 to 2.
        QCOMPARE(field->text().size(), before.size() + 1);
    }
    Main_Form->hide();
}

void Main_Form_Test::default_texts_follow_the_point_locale() {
    Pin_Separator('.');
    // A new window is needed, because the shared one was built under the comma and its default
    // texts are not rewritten when the separator changes.
    TMain_Form form;
    QCOMPARE(form.Precision_Edit->text(), QStringLiteral("0.000001"));
    QCOMPARE(form.Yn_Edit->text(), QStringLiteral("1.11414069710481"));
    // The very first command with the program's own defaults passes the check.
    std::string warning;
    const Main_Fields defaults{Default_Formula.toStdString(),
                               form.X0_Edit->text().toStdString(),
                               form.Y0_Edit->text().toStdString(),
                               form.Xn_Edit->text().toStdString(),
                               form.Precision_Edit->text().toStdString(),
                               form.Yn_Edit->text().toStdString()};
    // Besides its answer, the check stores the numbers it has read in Problem_Settings, which the
    // next two lines look at. That shows that the texts with a point were read in full, and not
    // just accepted.
    QVERIFY(Check_Input(defaults, warning));
    QCOMPARE(Problem_Settings.Precision, 0.000001);
    QCOMPARE(Problem_Settings.Yn, 1.11414069710481);
}

void Main_Form_Test::key_filter_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row pins its own separator. Both "," and "." must come out as that separator, whichever
    // was typed, and other characters must pass unchanged, such as the "E" and "-" of "1.5E-3".
    QTest::newRow("point becomes comma") << ',' << "X0_Edit" << "0.5" << "0,5";
    QTest::newRow("comma stays comma") << ',' << "Y0_Edit" << "0,5" << "0,5";
    QTest::newRow("comma becomes point") << '.' << "Xn_Edit" << "0,5" << "0.5";
    QTest::newRow("point stays point") << '.' << "Precision_Edit" << "1.5E-3" << "1.5E-3";
    QTest::newRow("formula field too") << ',' << "Func_Edit" << "2.5*x" << "2,5*x";
    QTest::newRow("exact value field") << '.' << "Yn_Edit" << "-1,25" << "-1.25";
    QTest::newRow("cyrillic passes") << ',' << "Func_Edit" << QString::fromUtf8("х.у")
                                     << QString::fromUtf8("х,у");
}

void Main_Form_Test::key_filter() {
    QFETCH(char, separator);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The shared window was built under the comma, so the rows with the point also show that the
    // filter asks for the separator at the time of the key and not once when the form is made.
    Pin_Separator(separator);
    QLineEdit* edit = Field(Main_Form, field.toLatin1().constData());
    edit->clear();
    Type_Text(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void Main_Form_Test::pasted_text_is_not_filtered_and_the_check_refuses_it() {
    Quick_Problem(Main_Form);
    // The field is emptied so that the pasted text is all it holds. Typed, "0.5" would become
    // "0,5"; pasted, it keeps its point, which the check does not take for a number under the
    // comma.
    Main_Form->X0_Edit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("0.5"));
    Main_Form->X0_Edit->setFocus();
    Press_Key(Main_Form->X0_Edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Main_Form->X0_Edit->text(), QStringLiteral("0.5"));

    Modal_Watch watch;
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    // Exactly one window seen means that the warning came and the dialog of the method did not
    // follow it.
    QCOMPARE(watch.Seen.size(), size_t(1));
    QCOMPARE(watch.Seen[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(watch.Seen[0].Text, QString::fromUtf8(Warning_Bad_Field));
}

void Main_Form_Test::editing_the_formula_marks_it_changed() {
    Func_Changed = false;
    // A blank does not change what the formula means, but it still counts as an edit. The flag is
    // cleared again before the Backspace, so that insertion and deletion are each seen to set it.
    Type_Text(Main_Form->Func_Edit, QStringLiteral(" "));
    QVERIFY(Func_Changed);
    Func_Changed = false;
    Press_Key(Main_Form->Func_Edit, Qt::Key_Backspace);
    QVERIFY(Func_Changed);
}

void Main_Form_Test::long_formula_reaches_the_run_whole() {
    // x+x+…+x- 3*y, 100,000 characters: 0 at x = 0 but for the tail, so f(0, 1)
    // is −3 only when the tail arrives.
    QString formula = QStringLiteral("x");
    // The count is exact: one "x", then 49,997 times the two characters "+x", make 99,995, and the
    // five of "- 3*y" bring it to 100,000. The sum has 49,998 terms, so f(1, 0) is 49998 and a
    // formula cut anywhere would give another value.
    for (int i = 0; i < 49997; ++i) formula += QStringLiteral("+x");
    formula += QStringLiteral("- 3*y");
    QCOMPARE(formula.size(), 100000);
    Quick_Problem(Main_Form);
    Main_Form->Precision_Edit->setText(QStringLiteral("0,01"));
    Main_Form->Func_Edit->selectAll();
    QGuiApplication::clipboard()->setText(formula);
    Press_Key(Main_Form->Func_Edit, Qt::Key_V, Qt::ControlModifier);  // the paste
    QCOMPARE(Main_Form->Func_Edit->text(), formula);

    // The function in the list is run for the first window to open, the dialog. Its click starts
    // the run, whose result window opens second. A failed QCOMPARE inside the lambda leaves the
    // lambda and not the test, so the checks after the trigger still run.
    Modal_Watch watch({[](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(Parameters_RK_Form));
        Parameters_RK_Form->Work_Button->click();  // the run; the watch closes its window
    }});
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    QCOMPARE(watch.Windows().size(), size_t(2));
    QCOMPARE(watch.Windows()[1], static_cast<QWidget*>(RK_Form));
    QCOMPARE(Problem_Settings.Func, formula.toStdString());
    QCOMPARE(Func_Value(Problem_Settings.Func, 0, 1), Extended(-3));
    QCOMPARE(Func_Value(Problem_Settings.Func, 1, 0), Extended(49998));
    const Result_Table& run = RK_Form->Window().Table();
    QCOMPARE(run.Cell(3, 0), std::string("k1"));
    QCOMPARE(run.Cell(3, 1), std::string("-3"));  // k1 = f(x0, y0)
}

void Main_Form_Test::long_number_texts_are_read_whole() {
    // Blanks before a number are allowed; cut, the text would be blanks alone.
    const QString blanks(99999, u' ');
    Quick_Problem(Main_Form);
    // The values 3 and 2 differ from the 2 and 1 that Quick_Problem() has set, so a number left
    // over from it could not pass for one read from the long text.
    Main_Form->Xn_Edit->setText(blanks + QStringLiteral("3"));
    Main_Form->Y0_Edit->setText(blanks + QStringLiteral("2"));
    QCOMPARE(Main_Form->Xn_Edit->text().size(), 100000);
    std::string warning;
    const Main_Fields fields{Main_Form->Func_Edit->text().toStdString(),
                             Main_Form->X0_Edit->text().toStdString(),
                             Main_Form->Y0_Edit->text().toStdString(),
                             Main_Form->Xn_Edit->text().toStdString(),
                             Main_Form->Precision_Edit->text().toStdString(),
                             Main_Form->Yn_Edit->text().toStdString()};
    QVERIFY(Check_Input(fields, warning));
    QCOMPARE(Problem_Settings.Xn, 3.0);
    QCOMPARE(Problem_Settings.Y0, 2.0);
}

void Main_Form_Test::text_over_the_limit_is_refused_with_the_limit_named() {
    struct Case {
        const char* field;
        const char* name;
    };
    const Case cases[] = {{"Func_Edit", "Уравнение"},   {"X0_Edit", "x0"},
                          {"Y0_Edit", "y0"},            {"Xn_Edit", "Конечная точка"},
                          {"Precision_Edit", "Точность"}, {"Yn_Edit", "Точное значение Y(Xn)"}};
    // One blank more than the limit, put before a text that is valid by itself. Blanks before a
    // number are allowed, so the length is the one thing the check can object to.
    const QString over(Field_Text_Limit + 1, u' ');
    for (const Case& c : cases) {
        // All the fields are set anew on each turn; otherwise the text that was too long in the
        // turn before would be reported again in place of this one.
        Quick_Problem(Main_Form);
        QLineEdit* edit = Field(Main_Form, c.field);
        const QString text = over + edit->text();
        edit->setText(text);
        QCOMPARE(edit->text().size(), text.size());  // kept whole, not cut
        // Zero is a mark here: Quick_Problem() gives the precision as 0,001, so if the check had
        // gone on to read the fields, the value would no longer be 0 at the end.
        Problem_Settings.Precision = 0;
        Modal_Watch watch;
        Main_Form->N2->trigger();
        QVERIFY(!watch.Timed_Out);
        QCOMPARE(watch.Seen.size(), size_t(1));  // the warning, and no window
        QCOMPARE(watch.Seen[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
        QCOMPARE(watch.Seen[0].Text,
                 QString::fromUtf8("Ошибка. В поле «%1» больше 1 000 000 знаков.")
                     .arg(QString::fromUtf8(c.name)));
        QCOMPARE(Problem_Settings.Precision, 0.0);  // nothing was read
    }
}

void Main_Form_Test::each_command_opens_its_window_after_the_check_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QWidget*>("window");
    // The pointers are read when the table is built, which Qt Test does after initTestCase(), so
    // the forms already exist. Read any earlier, they would not yet point to the windows.
    QTest::newRow("Runge-Kutta") << "RungeKutta_Menu" << static_cast<QWidget*>(Parameters_RK_Form);
    QTest::newRow("Adams") << "Adams_Menu" << static_cast<QWidget*>(Parameters_Adams_Form);
    QTest::newRow("predictor-corrector")
        << "Adams_PK_Menu" << static_cast<QWidget*>(Parameters_Adams_PK_Form);
    QTest::newRow("improved Euler") << "Eiler_Menu" << static_cast<QWidget*>(Parameters_Eiler_Form);
    QTest::newRow("comparison") << "N2" << static_cast<QWidget*>(Benchmark_Form);
}

void Main_Form_Test::each_command_opens_its_window_after_the_check() {
    QFETCH(QString, command);
    QFETCH(QWidget*, window);
    Quick_Problem(Main_Form);
    // The mark that shows whether the check has run: it stays 0 unless the command reads the
    // precision of 0,001 from its field.
    Problem_Settings.Precision = 0;
    Modal_Watch watch;
    Main_Form->findChild<QAction*>(command)->trigger();
    QVERIFY(!watch.Timed_Out);
    const auto windows = watch.Windows();
    QCOMPARE(windows.size(), size_t(1));
    QCOMPARE(windows[0], window);
    QVERIFY(watch.Message_Boxes().empty());
    QCOMPARE(Problem_Settings.Precision, 0.001);  // the check ran before the window opened
}

// The study window opens after the check, with the first step of the
// precision the check has just read; a refused check opens nothing.
void Main_Form_Test::study_opens_after_the_check_with_the_dialogs_step() {
    Quick_Problem(Main_Form);
    Problem_Settings.Precision = 0;
    QString h0;
    {
        Modal_Watch watch({[&](QWidget* window) {
            auto* study = qobject_cast<TStudy_Form*>(window);
            QVERIFY(study);
            // The text is copied while the window is open, because the watch closes the window
            // before trigger() returns, and the comparison is about what the user sees on opening.
            h0 = study->H0_Edit->text();
        }});
        Main_Form->Study_Menu->trigger();
        QVERIFY(!watch.Timed_Out);
        QCOMPARE(watch.Windows().size(), size_t(1));
        QCOMPARE(watch.Windows()[0], static_cast<QWidget*>(Study_Form));
        QVERIFY(watch.Message_Boxes().empty());
    }
    QCOMPARE(Problem_Settings.Precision, 0.001);
    // The square root of 0.001 is 0.0316227766..., so the step comes from the precision just read.
    // From the 0 that was set before the command it would have been 0.
    QCOMPARE(h0, QStringLiteral("0,0316227766016838"));  // sqrt(0,001), as the dialog shows it

    Main_Form->Func_Edit->clear();
    Modal_Watch watch;
    Main_Form->Study_Menu->trigger();
    QVERIFY(watch.Windows().empty());
    QCOMPARE(watch.Message_Boxes().size(), size_t(1));
    QCOMPARE(watch.Message_Boxes()[0].Text, QString::fromUtf8(Warning_No_Function));
}

void Main_Form_Test::check_warnings_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    // Each row spoils one field of a problem that is otherwise valid. An empty exact value is not
    // among them: it is allowed and makes the command compute a reference.
    QTest::newRow("empty formula") << "Func_Edit" << "" << QString::fromUtf8(Warning_No_Function);
    QTest::newRow("letter in Xn") << "Xn_Edit" << "2a" << QString::fromUtf8(Warning_Bad_Field);
    QTest::newRow("empty x0") << "X0_Edit" << "" << QString::fromUtf8(Warning_Bad_Field);
    QTest::newRow("zero precision") << "Precision_Edit" << "0"
                                    << QString::fromUtf8(Warning_Bad_Precision);
    QTest::newRow("negative precision") << "Precision_Edit" << "-0,001"
                                        << QString::fromUtf8(Warning_Bad_Precision);
}

void Main_Form_Test::check_warnings() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    const char* commands[] = {"RungeKutta_Menu", "Adams_Menu", "Adams_PK_Menu", "Eiler_Menu",
                              "N2"};
    for (const char* command : commands) {
        // The fields are restored for each command, so that the one spoiled text is the sole
        // reason for the warning.
        Quick_Problem(Main_Form);
        Field(Main_Form, field.toLatin1().constData())->setText(text);
        Modal_Watch watch;
        Main_Form->findChild<QAction*>(QString::fromLatin1(command))->trigger();
        QVERIFY2(!watch.Timed_Out, command);
        QCOMPARE(watch.Seen.size(), size_t(1));  // the warning, and no window after it
        QVERIFY(watch.Seen[0].Message_Box);
        QCOMPARE(watch.Seen[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
        QCOMPARE(watch.Seen[0].Icon, QMessageBox::Warning);
        QCOMPARE(watch.Seen[0].Text, warning);
        // As plain text the message appears exactly as written; Qt would otherwise guess the
        // format and might take something like a "<" for markup.
        QCOMPARE(watch.Seen[0].Format, Qt::PlainText);
    }
}

// y0 and Y(Xn) below the double range: one warning names both, then the
// dialog opens with them stored as 0.
void Main_Form_Test::values_taken_as_zero_are_said_and_the_command_goes_on() {
    Quick_Problem(Main_Form);
    // The smallest double above zero is about 4.9E-324, so both this number and the 1E-5000 below
    // are too small for one. They are still well-formed numbers, so the command goes on instead of
    // refusing them as a bad field.
    Main_Form->Y0_Edit->setText(QStringLiteral("-8,88888888888888E-4000"));
    Main_Form->Yn_Edit->setText(QStringLiteral("1E-5000"));
    Modal_Watch watch;
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Seen.size(), size_t(2));
    QVERIFY(watch.Seen[0].Message_Box);
    QCOMPARE(watch.Seen[0].Icon, QMessageBox::Warning);
    // The notes share one box, a line for each, with y0 before Y(Xn) as in the window.
    QCOMPARE(watch.Seen[0].Text, QString::fromUtf8(Note_Y0_Taken_As_Zero) + u'\n' +
                                     QString::fromUtf8(Note_Yn_Taken_As_Zero));
    QCOMPARE(watch.Seen[1].Window, static_cast<QWidget*>(Parameters_RK_Form));
    // QCOMPARE allows doubles a relative difference, but next to zero that leaves no room: only a
    // value of exactly 0 passes.
    QCOMPARE(Problem_Settings.Y0, 0.0);
    QCOMPARE(Problem_Settings.Yn, 0.0);
}

void Main_Form_Test::failing_reference_shows_the_error_and_opens_no_dialog() {
    Quick_Problem(Main_Form);
    // From x = 0 to 2 the argument runs from -5 to -3, so there is no real root anywhere on the
    // interval. The formula itself is well formed and passes the check; it fails when the
    // reference value is computed, which the empty Y(Xn) calls for.
    Main_Form->Func_Edit->setText(QStringLiteral("sqrt(x-5)"));
    Main_Form->Yn_Edit->clear();
    Modal_Watch watch;
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Seen.size(), size_t(1));
    const Modal_Seen& error = watch.Seen[0];
    QVERIFY(error.Message_Box);
    QCOMPARE(error.Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    // Critical, where a refused field gives Warning: the input was accepted and the computation
    // failed.
    QCOMPARE(error.Icon, QMessageBox::Critical);
    // The wording is left open. The message has to be more than a lone full stop and has to end as
    // a sentence.
    QVERIFY(error.Text.size() > 1);
    QVERIFY(error.Text.endsWith(u'.'));
    QVERIFY(Func_Changed);
}

void Main_Form_Test::cancelled_reference_changes_nothing_and_opens_no_dialog() {
    // With Yn empty the reference value is computed, pass after pass; the
    // user stops it from its progress window as the second pass begins.
    Quick_Problem(Main_Form);
    Main_Form->Precision_Edit->setText(QStringLiteral("0,000001"));
    Main_Form->Yn_Edit->clear();
    // A mark that differs from the 1.114 of the default problem and from the value init() sets, so
    // a stopped computation that stored a result would be noticed.
    Problem_Settings.Yn = 7;
    // It is set up before the command, as the computation runs inside trigger() and the test gets
    // no turn until that returns.
    Progress_Seam seam(Progress_Window::Call::Stage, 2);
    Modal_Watch watch;
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    // Without this the test could pass for the wrong reason, with a computation that ended before
    // the cancel was ever pressed.
    QVERIFY(seam.Cancel_Clicked);
    QCOMPARE(seam.Windows_Shown, 1);
    QVERIFY(!seam.Window);        // closed with its work
    QVERIFY(watch.Seen.empty());  // no message, no dialog
    QCOMPARE(Problem_Settings.Yn, 7.0);
    QVERIFY(Func_Changed);
}

void Main_Form_Test::about_box_needs_no_check() {
    // With the fields empty the commands of the "Решение" menu would be refused with a warning, so
    // one window and no message show that the about box does not go through the check.
    for (QLineEdit* edit : Main_Form->GroupBox1->findChildren<QLineEdit*>()) edit->clear();
    Modal_Watch watch;
    Main_Form->About_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    const auto windows = watch.Windows();
    QCOMPARE(watch.Seen.size(), size_t(1));
    QCOMPARE(windows.size(), size_t(1));
    QCOMPARE(windows[0], static_cast<QWidget*>(About_Form));
}

void Main_Form_Test::exit_closes_the_main_window() {
    Main_Form->Show();
    QVERIFY(Main_Form->isVisible());
    Main_Form->Exit_Menu->trigger();
    QVERIFY(!Main_Form->isVisible());
}

// The macro supplies main(), which makes the QApplication that widgets need and runs the slots.
// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(Main_Form_Test)
#include "Main_Form_Test.moc"
