// Enter and Escape in every window of the program, as a user presses them:
// Enter on a focused button presses it, Escape closes each window but the main
// one as its close box does, and the plot and the diagram close on Escape too.
// And Alt in the windows besides the main one: a chord types nothing into a
// field, and the access key of a dialog's check box works in either layout.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Key_Typing.h"
#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Exact_Solution_Form.h"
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
#include "ui/results/Grid_View.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/results/Study_Form.h"

namespace {

// A quick problem, as the main window's check and a dialog leave it.
void Quick_Problem() {
    Problem_Settings.Func = "2 * x - 3 * y";
    Problem_Settings.X0 = 0;
    Problem_Settings.Y0 = 1;
    Problem_Settings.Xn = 2;
    Problem_Settings.Precision = 0.001;
    Problem_Settings.Step = 0.1;
    Problem_Settings.Yn = 1.11414069710481;
    Problem_Settings.Digits = 4;
    Problem_Settings.Order = 2;
    Problem_Settings.Const_Step = true;
}

// Where the user is when pressing a key in a window: the control that has the
// focus, or the window itself.
QWidget* Focus_In(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

// The windows besides the main one, each with the button that closes it and
// the one that opens a further window from it (none for the about box).
struct Window_Case {
    const char* name;
    TForm* (*form)();
    QPushButton* (*close_button)();  // nullptr: the dialog has none
    QPushButton* (*open_button)();
    const char* opens;  // class of the window the open button brings up
};

template <class Form, Form** Instance>
QPushButton* Result_Close() {
    return (*Instance)->Window().Close_Form_Button;
}
template <class Form, Form** Instance>
QPushButton* Result_Plot() {
    return (*Instance)->Window().Plot_Button;
}
template <class Form, Form** Instance>
QPushButton* Work_Button() {
    return (*Instance)->Work_Button;
}

const Window_Case Windows[] = {
    {"about box", [] { return static_cast<TForm*>(About_Form); },
     [] { return About_Form->Close_Button; }, nullptr, nullptr},
    {"Runge-Kutta dialog", [] { return static_cast<TForm*>(Parameters_RK_Form); }, nullptr,
     Work_Button<TParameters_RK_Form, &Parameters_RK_Form>, "TRK_Form"},
    {"Adams dialog", [] { return static_cast<TForm*>(Parameters_Adams_Form); }, nullptr,
     Work_Button<TParameters_Adams_Form, &Parameters_Adams_Form>, "TAdams_Form"},
    {"predictor-corrector dialog", [] { return static_cast<TForm*>(Parameters_Adams_PK_Form); },
     nullptr, Work_Button<TParameters_Adams_PK_Form, &Parameters_Adams_PK_Form>,
     "TAdams_PK_Form"},
    {"improved Euler dialog", [] { return static_cast<TForm*>(Parameters_Eiler_Form); }, nullptr,
     Work_Button<TParameters_Eiler_Form, &Parameters_Eiler_Form>, "TEiler_Form"},
    {"Runge-Kutta results", [] { return static_cast<TForm*>(RK_Form); },
     Result_Close<TRK_Form, &RK_Form>, Result_Plot<TRK_Form, &RK_Form>, "Plot_Window"},
    {"Adams results", [] { return static_cast<TForm*>(Adams_Form); },
     Result_Close<TAdams_Form, &Adams_Form>, Result_Plot<TAdams_Form, &Adams_Form>,
     "Plot_Window"},
    {"predictor-corrector results", [] { return static_cast<TForm*>(Adams_PK_Form); },
     Result_Close<TAdams_PK_Form, &Adams_PK_Form>, Result_Plot<TAdams_PK_Form, &Adams_PK_Form>,
     "Plot_Window"},
    {"improved Euler results", [] { return static_cast<TForm*>(Eiler_Form); },
     Result_Close<TEiler_Form, &Eiler_Form>, Result_Plot<TEiler_Form, &Eiler_Form>,
     "Plot_Window"},
    {"comparison", [] { return static_cast<TForm*>(Benchmark_Form); },
     [] { return Benchmark_Form->Close_Button; }, [] { return Benchmark_Form->Diagram_Button; },
     "Diagram_Window"},
};
constexpr int Window_Count = int(std::size(Windows));

// The four parameter dialogs (made by Create_Forms).
TParameters_Form* (*const Dialog_Forms[])() = {
    [] { return static_cast<TParameters_Form*>(Parameters_RK_Form); },
    [] { return static_cast<TParameters_Form*>(Parameters_Adams_Form); },
    [] { return static_cast<TParameters_Form*>(Parameters_Adams_PK_Form); },
    [] { return static_cast<TParameters_Form*>(Parameters_Eiler_Form); },
};

// The fields of a window, as the window is at the moment.
QList<QLineEdit*> Fields_Of(QWidget* window) {
    QList<QLineEdit*> fields;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible() && field->isEnabled()) fields << field;
    return fields;
}

// Presses the chord in every field of window, and then the key alone; says
// which field took the chord's character (none should) or did not take the
// key alone (each should).
QString Chord_In_Fields(QWidget* window, int key, const QString& text) {
    QString wrong;
    for (QLineEdit* field : Fields_Of(window)) {
        // The order box's field is its combo box's.
        const QString name = field->objectName().isEmpty() ? field->parentWidget()->objectName()
                                                           : field->objectName();
        field->setFocus();
        field->end(false);
        const QString before = field->text();
        Press_Alt_Chord(field, key, text);
        if (field->text() != before)
            wrong += name + QStringLiteral(" took the chord: ") + field->text() + u'\n';
        Type_Text(field, text);  // (a point may come in as the decimal comma)
        if (field->text().size() != before.size() + 1)
            wrong += name + QStringLiteral(" did not take the key alone\n");
    }
    return wrong;
}

}  // namespace

class Keyboard_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void escape_closes_the_window_data();
    void escape_closes_the_window();
    void enter_on_the_close_button_closes_the_window_data();
    void enter_on_the_close_button_closes_the_window();
    void enter_on_a_button_opens_its_window_data();
    void enter_on_a_button_opens_its_window();
    void escape_in_a_field_of_a_dialog_closes_it();
    void escape_while_editing_a_cell_ends_the_edit_only();
    void escape_leaves_the_main_window_open();
    void alt_chords_type_nothing_into_fields_data();
    void alt_chords_type_nothing_into_fields();
    void alt_chords_in_the_order_box_leave_order_2();
    void check_box_access_key_in_either_layout();

private:
    void Add_Window_Rows(bool with_close_button, bool with_open_button);
};

void Keyboard_Test::initTestCase() {
    Set_Decimal_Separator(',');
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Create_Forms();
}

void Keyboard_Test::init() { Quick_Problem(); }

void Keyboard_Test::Add_Window_Rows(bool with_close_button, bool with_open_button) {
    QTest::addColumn<int>("window");
    for (int i = 0; i < Window_Count; ++i) {
        if (with_close_button && !Windows[i].close_button) continue;
        if (with_open_button && !Windows[i].open_button) continue;
        QTest::newRow(Windows[i].name) << i;
    }
}

void Keyboard_Test::escape_closes_the_window_data() { Add_Window_Rows(false, false); }

void Keyboard_Test::escape_closes_the_window() {
    QFETCH(int, window);
    TForm* form = Windows[window].form();
    bool open_after_escape = true;
    Modal_Watch watch({[&](QWidget* w) {
        QCOMPARE(w, static_cast<QWidget*>(form));
        QTest::keyClick(Focus_In(w), Qt::Key_Escape);
        open_after_escape = w->isVisible();
    }});
    const int result = form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(!open_after_escape);
    QCOMPARE(result, int(QDialog::Rejected));  // as the close box ends the showing
    QVERIFY(watch.Message_Boxes().empty());
}

void Keyboard_Test::enter_on_the_close_button_closes_the_window_data() {
    Add_Window_Rows(true, false);
}

void Keyboard_Test::enter_on_the_close_button_closes_the_window() {
    QFETCH(int, window);
    const Window_Case& c = Windows[window];
    TForm* form = c.form();
    for (const auto& press : {std::pair{Qt::Key_Return, Qt::NoModifier},
                              std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        Quick_Problem();  // a run leaves its last step in Step
        bool open_after_enter = true;
        Modal_Watch watch({[&](QWidget* w) {
            QPushButton* button = c.close_button();
            button->setFocus();
            QTest::keyClick(button, press.first, press.second);
            open_after_enter = w->isVisible();
        }});
        form->ShowModal();
        QVERIFY(!watch.Timed_Out);
        QVERIFY(!open_after_enter);
        QCOMPARE(watch.Seen.size(), size_t(1));
    }
}

void Keyboard_Test::enter_on_a_button_opens_its_window_data() { Add_Window_Rows(false, true); }

void Keyboard_Test::enter_on_a_button_opens_its_window() {
    QFETCH(int, window);
    const Window_Case& c = Windows[window];
    TForm* form = c.form();
    bool opener_open_after_escape = false;
    bool opened_open_after_escape = true;
    QString opened;  // its class: a plot or a diagram is gone once closed
    Modal_Watch watch({[&](QWidget* w) {
                           QPushButton* button = c.open_button();
                           button->setFocus();
                           QTest::keyClick(button, Qt::Key_Return);
                           // The window it opened has come and gone by now.
                           opener_open_after_escape = w->isVisible();
                       },
                       [&](QWidget* w) {
                           opened = QString::fromLatin1(w->metaObject()->className());
                           QTest::keyClick(Focus_In(w), Qt::Key_Escape);
                           opened_open_after_escape = w->isVisible();
                       }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    QCOMPARE(opened, QString::fromLatin1(c.opens));
    QVERIFY(!opened_open_after_escape);
    // A dialog closes itself once its result window has closed; a result
    // window or the comparison stays open under its plot or diagram.
    const bool dialog = qobject_cast<TParameters_Form*>(form) != nullptr;
    QCOMPARE(opener_open_after_escape, !dialog);
}

void Keyboard_Test::escape_in_a_field_of_a_dialog_closes_it() {
    // The step box and the order box take no Escape of their own.
    for (TParameters_Form* form : {static_cast<TParameters_Form*>(Parameters_Adams_Form),
                                   static_cast<TParameters_Form*>(Parameters_Eiler_Form)}) {
        for (const bool in_step_box : {true, false}) {
            bool open_after_escape = true;
            Modal_Watch watch({[&](QWidget* w) {
                if (form->Step_RadioButton) form->Step_RadioButton->click();
                QWidget* field = in_step_box && form->Step_Edit->isEnabled()
                                     ? static_cast<QWidget*>(form->Step_Edit)
                                     : form->Precision_Type->lineEdit();
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Escape);
                open_after_escape = w->isVisible();
            }});
            form->ShowModal();
            QVERIFY(!watch.Timed_Out);
            QVERIFY(!open_after_escape);
            QCOMPARE(watch.Windows().size(), size_t(1));  // no result window
        }
    }
}

void Keyboard_Test::escape_while_editing_a_cell_ends_the_edit_only() {
    Grid_View* grid = RK_Form->Window().Work_Table;
    bool open_after_first = false;
    bool open_after_second = true;
    QString cell_after_escape;
    Modal_Watch watch({[&](QWidget* w) {
        const QModelIndex cell = grid->model()->index(1, 2);
        const QString before = cell.data().toString();
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = grid->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("typed"));
        QTest::keyClick(editor, Qt::Key_Escape);  // drops the edit
        open_after_first = w->isVisible();
        cell_after_escape = cell.data().toString();
        QCOMPARE(cell_after_escape, before);
        QTest::keyClick(Focus_In(w), Qt::Key_Escape);  // then closes the window
        open_after_second = w->isVisible();
    }});
    RK_Form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(open_after_first);
    QVERIFY(!open_after_second);
}

void Keyboard_Test::escape_leaves_the_main_window_open() {
    Main_Form->Show();
    for (QLineEdit* field : {Main_Form->Func_Edit, Main_Form->Yn_Edit}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(Main_Form->isVisible());
    }
    QTest::keyClick(Main_Form, Qt::Key_Escape);
    QVERIFY(Main_Form->isVisible());
    Main_Form->hide();
}

void Keyboard_Test::alt_chords_type_nothing_into_fields_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "h";  // Р on the same key: no access key here
    QTest::newRow("Alt+X") << int(Qt::Key_X) << "x";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << "p";  // З on the same key, in the Eiler dialog
    QTest::newRow("Alt+Р") << 0x420 << QString::fromUtf8("р");
    QTest::newRow("Alt+5") << int(Qt::Key_5) << "5";
    QTest::newRow("Alt+.") << int(Qt::Key_Period) << ".";
    QTest::newRow("Alt+,") << int(Qt::Key_Comma) << ",";
}

void Keyboard_Test::alt_chords_type_nothing_into_fields() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QString wrong;
    int fields = 0;
    auto chords = [&](QWidget* window) {
        fields += int(Fields_Of(window).size());
        wrong += Chord_In_Fields(window, key, text);
    };
    // Each dialog with its order box and, where the mode is offered, its step
    // box open in the automatic mode and with the step given.
    for (auto dialog : Dialog_Forms) {
        TParameters_Form* form = dialog();
        Modal_Watch watch({[&](QWidget* window) {
            chords(window);
            if (!form->Step_RadioButton) return;
            form->Given_Step_CheckBox->click();
            chords(window);
            form->Step_RadioButton->click();
            chords(window);
        }});
        form->ShowModal();
        QVERIFY(!watch.Timed_Out);
        QCOMPARE(watch.Windows().size(), size_t(1));
    }
    // «Точное решение», the study, and any window the program makes later.
    TExact_Solution_Form exact("0");
    TStudy_Form study;
    TForm later;
    auto* later_field = new QLineEdit(&later);
    later_field->setObjectName(QStringLiteral("later_field"));
    for (TForm* form : std::initializer_list<TForm*>{&exact, &study, &later}) {
        Modal_Watch watch({chords});
        form->ShowModal();
        QVERIFY(!watch.Timed_Out);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(fields, 4 + 3 * (2 + 2) + 1 + 2 + 1);  // every field was tried
}

void Keyboard_Test::alt_chords_in_the_order_box_leave_order_2() {
    // Alt+H, Alt+X and Alt+Р in the order box type nothing: the run is of
    // order 2, and "2" is the choice kept.
    TParameters_Form* form = Parameters_RK_Form;
    form->Set_Last_Choices({});
    QString order_text;
    Modal_Watch watch({[&](QWidget*) {
                           QLineEdit* box = form->Precision_Type->lineEdit();
                           box->setFocus();
                           box->end(false);
                           Press_Alt_Chord(box, Qt::Key_H, QStringLiteral("h"));
                           Press_Alt_Chord(box, Qt::Key_X, QStringLiteral("x"));
                           Press_Alt_Chord(box, 0x420, QString::fromUtf8("р"));
                           order_text = form->Precision_Type->currentText();
                           form->Work_Button->click();
                       },
                       [](QWidget*) {}});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    QCOMPARE(order_text, QStringLiteral("2"));
    QCOMPARE(Problem_Settings.Order, std::uint8_t(2));
    QCOMPARE(form->Last_Choices().Order, QStringLiteral("2"));
}

void Keyboard_Test::check_box_access_key_in_either_layout() {
    // Alt+З checks «задать шаг h» from any field of the dialog: typed in the
    // Russian layout (the key reports З) or in the Latin one (the key of З
    // reports P). The letter goes into no field.
    const std::pair<int, const char*> chords[] = {{0x417, "з"}, {Qt::Key_P, "p"}};
    for (auto dialog : Dialog_Forms) {
        TParameters_Form* form = dialog();
        if (!form->Given_Step_CheckBox) continue;
        QCheckBox* check = form->Given_Step_CheckBox;
        form->Set_Last_Choices({});
        bool pressed_when_greyed = true, checked_when_greyed = true;
        QString order_text;
        QList<bool> checked_after;
        Modal_Watch watch({[&](QWidget*) {
            QLineEdit* box = form->Precision_Type->lineEdit();
            for (const auto& chord : chords) {
                for (int press = 0; press < 2; ++press) {  // on, then off again
                    const bool was = check->isChecked();
                    box->setFocus();
                    Press_Alt_Chord(box, chord.first, QString::fromUtf8(chord.second));
                    QTRY_VERIFY(check->isChecked() != was);
                    checked_after << check->isChecked();
                }
            }
            order_text = form->Precision_Type->currentText();
            // Greyed in the automatic mode: the access key presses nothing.
            form->Step_RadioButton->click();
            box->setFocus();
            Press_Alt_Chord(box, 0x417, QString::fromUtf8("з"));
            Press_Alt_Chord(box, Qt::Key_P, QStringLiteral("p"));
            pressed_when_greyed = check->isDown();  // a press starts at once
            checked_when_greyed = check->isChecked();
        }});
        form->ShowModal();
        QVERIFY(!watch.Timed_Out);
        QCOMPARE(checked_after, (QList<bool>{true, false, true, false}));
        QCOMPARE(order_text, QStringLiteral("2"));
        QVERIFY(!pressed_when_greyed);
        QVERIFY(!checked_when_greyed);
    }
}

QTEST_MAIN(Keyboard_Test)
#include "Keyboard_Test.moc"
