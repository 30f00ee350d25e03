// The four method parameter dialogs as the user drives them: the state each
// showing brings, the step mode and the "h = " label, the step the order text
// stands for, what the button stores, the refusal of an order other than 2
// and 3 and of a bad step, the constant step given by the user («задать шаг
// h») and the result window it opens.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>

#include "Key_Typing.h"
#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Default_Step.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Result_Table.h"
#include "runs/Run_Guard.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Text_Fields.h"

namespace {

// Where the "h = " label is enabled.
enum class Label_When { Constant_Step, Automatic_Step, Never };

// A result window that records what the run would start with instead of
// running: a run leaves its last step in Step, so the real window cannot tell
// what the dialog stored.
struct Run_Start {
    // Stays false unless a probe is shown. The other fields are worth reading only once this is
    // true, because a cleared record has a step and order of 0 as well.
    bool shown = false;
    double step = 0;
    int order = 0;
    bool const_step = false;
    // Whether the dialog was still on screen at the moment its result window came up.
    bool dialog_open = false;
};
// One record serves the probes of all four result windows, so a test clears it before it shows a
// dialog. Otherwise the start of an earlier row could pass for its own.
Run_Start Started;
// Set by a test to the dialog it is about to show, for the probe to look at. While it is null the
// probe records dialog_open as false.
QWidget* Open_Dialog = nullptr;

// Derives from the real result window class, so it can stand in the same global pointer and opens
// in the same way. Only what happens on showing differs.
template <class Window>
class Probe_Window : public Window {
protected:
    // The base class's FormShow is deliberately not called from here: that is what keeps the
    // method from running and overwriting the step that the dialog has just stored.
    void FormShow() override {
        // The values are copied while the window is being shown, so they are what the dialog had
        // stored by then. They follow the order of Run_Start's fields, which this list fills by
        // position.
        Started = {true, Problem_Settings.Step, Problem_Settings.Order, Problem_Settings.Const_Step,
                   Open_Dialog && Open_Dialog->isVisible()};
    }
};

// Puts a probe in the place of the result window Instance while it lives.
template <class Window, Window** Instance>
void Use_Probe(bool on) {
    // The statics exist once for each pair of Window and Instance, so the four result windows do
    // not disturb each other. Calls must come in pairs, true and then false: a second true would
    // save the probe as the real window, and a false with no true before it would put null into
    // Instance.
    static Window* real = nullptr;
    // Made on the first call and kept for the rest of the program. As a widget it needs the
    // application object, so the first call has to come from a running test and not from static
    // initialisation.
    static Window* probe = new Probe_Window<Window>();
    if (on) {
        real = *Instance;
        *Instance = probe;
    } else {
        *Instance = real;
    }
}

// The table a result window shows, read while it is open.
template <class Window, Window** Instance>
const Result_Table& Shown_Table() {
    // Instance is dereferenced at the time of the call, so this follows whatever window the global
    // pointer holds then. While a probe is in place that is the probe, whose table no run has
    // filled.
    return (*Instance)->Window().Table();
}

// One row for each dialog, so that a test is written once and takes the dialog's index as data.
// The windows are reached through functions because the table of rows is built before initTestCase
// calls Create_Forms; each call reads the global pointer as it is by then.
struct Dialog {
    const char* name;
    TParameters_Form* (*form)();
    TForm* (*result)();
    // True puts the recording window in place of the real one, false puts the real one back.
    void (*use_probe)(bool);
    const Result_Table& (*table)();
    // Selects the method that Core_Run runs for comparison and the entry looked up in
    // Program_Settings.
    Table_Kind kind;
    // False means that Step_RadioButton and Given_Step_CheckBox are null in this dialog, so code
    // that touches them has to ask this first.
    bool step_choice;
    // The dialogs differ here: for Runge-Kutta the label is enabled with the constant step, for
    // the two Adams dialogs in automatic mode, and for improved Euler not at all.
    Label_When label;
};

// The order of the rows matters. The caption test names them by the indices 0 to 3, and the tests
// of the step mode loop over the first three, so a dialog without a step choice has to come after
// those.
const Dialog Dialogs[] = {
    {"Runge-Kutta", []() -> TParameters_Form* { return Parameters_RK_Form; },
     []() -> TForm* { return RK_Form; }, Use_Probe<TRK_Form, &RK_Form>,
     Shown_Table<TRK_Form, &RK_Form>, Table_Kind::RK, true, Label_When::Constant_Step},
    {"Adams", []() -> TParameters_Form* { return Parameters_Adams_Form; },
     []() -> TForm* { return Adams_Form; }, Use_Probe<TAdams_Form, &Adams_Form>,
     Shown_Table<TAdams_Form, &Adams_Form>, Table_Kind::Adams, true, Label_When::Automatic_Step},
    {"predictor-corrector", []() -> TParameters_Form* { return Parameters_Adams_PK_Form; },
     []() -> TForm* { return Adams_PK_Form; }, Use_Probe<TAdams_PK_Form, &Adams_PK_Form>,
     Shown_Table<TAdams_PK_Form, &Adams_PK_Form>, Table_Kind::Adams_PK, true,
     Label_When::Automatic_Step},
    {"improved Euler", []() -> TParameters_Form* { return Parameters_Eiler_Form; },
     []() -> TForm* { return Eiler_Form; }, Use_Probe<TEiler_Form, &Eiler_Form>,
     Shown_Table<TEiler_Form, &Eiler_Form>, Table_Kind::Eiler, false, Label_When::Never},
};
constexpr int Step_Choice_Dialogs = 3;  // the first three offer the step mode

// The main window's default problem, as its check leaves it.
void Default_Problem() {
    // This equation has the exact solution y = 2x/3 - 2/9 + (11/9)e^(-3x) for y(0) = 1. At x = 2
    // it gives about 1.114141, the Yn set below, so the equation, the start, Xn and Yn have to be
    // changed together.
    Problem_Settings.Func = "2 * x - 3 * y";
    Problem_Settings.X0 = 0;
    Problem_Settings.Y0 = 1;
    Problem_Settings.Xn = 2;
    // The steps expected in the tests come from this value: its square root is 0.001 and its cube
    // root 0.01. Changing it changes the texts \"0,001\" and \"0,01\" throughout.
    Problem_Settings.Precision = 0.000001;
    Problem_Settings.Yn = 1.11414069710481;
    Problem_Settings.Digits = 8;
}

// Step and Order hold these until the dialog stores its own.
constexpr double Untouched_Step = -7;
// Neither mark can be a stored choice: the dialogs take no order but 2 and 3 and no step that is
// not above zero. Finding the marks after a showing therefore tells that the button stored
// nothing.
constexpr std::uint8_t Untouched_Order = 0;

// Runs before each data row, through init(), so a refusal in one row is not judged by what an
// accepted choice in another row left behind.
void Mark_Untouched() {
    Problem_Settings.Step = Untouched_Step;
    Problem_Settings.Order = Untouched_Order;
}

// Goes through the line edit of the editable combo box, as typing does, so it can enter texts that
// are not in the list, such as \"4\" or \" 2\".
void Choose_Order(TParameters_Form* form, const QString& text) {
    QLineEdit* edit = form->Precision_Type->lineEdit();
    edit->selectAll();
    // Typing replaces the selected text with its first character, but an empty text has none, and
    // the old order would stay in the box. Delete removes it.
    if (text.isEmpty()) Press_Key(edit, Qt::Key_Delete);
    Type_Text(edit, text);
}

// Only for dialogs with a step choice, as the button is null in the improved Euler dialog. After
// it the step box is enabled and can be typed into.
void Choose_Automatic(TParameters_Form* form) { form->Step_RadioButton->click(); }

// The box has to be enabled first, by the automatic mode or by the check box. An empty text would
// leave the old one selected but in place, so the tests of an empty step call setText instead.
void Type_Step(TParameters_Form* form, const QString& text) {
    form->Step_Edit->selectAll();
    Type_Text(form->Step_Edit, text);
}

// «задать шаг h» checked and the step typed into the box.
void Give_Step(TParameters_Form* form, const QString& text) {
    // A click toggles, so this expects the box to be unchecked, as init() leaves it, and the
    // constant mode to be on: in automatic mode the check box is disabled and a click does
    // nothing.
    form->Given_Step_CheckBox->click();
    Type_Step(form, text);
}

// The tolerance is relative, since a step got as a root of eps may differ from the decimal literal
// in its last bits. For an expected 0.001 it allows 1e-17, some dozens of the steps between
// neighbouring doubles there.
bool Near(double value, double expected) {
    return std::fabs(value - expected) <= 1e-14 * std::fabs(expected);
}

// Every cell of a table, row by row, for a comparison cell by cell.
QStringList Cells(const Result_Table& table) {
    // The title takes index 0, so row r of the table is found at index r + 1 of the list.
    QStringList cells{QString::fromStdString(table.Title)};
    for (int row = 0; row < table.Row_Count(); ++row) {
        QStringList line;
        // Cell takes the column first and the row second, the other way round from these loops.
        for (int col = 0; col < table.Col_Count(); ++col)
            line << QString::fromStdString(table.Cell(col, row));
        // One string for each row makes a failed comparison name the row that differs, and lets a
        // test split the row at the bar to get a single cell.
        cells << line.join(u'|');
    }
    return cells;
}

// The table the method's run makes from Problem_Settings as they are, with
// its constant step, order and mode set here: the run of the core, without
// any dialog.
QStringList Core_Run(Table_Kind kind, int order, bool const_step, double step) {
    // The whole of the settings is saved and put back, not just the three fields set here, because
    // a run itself writes to them: it leaves its last step in Step.
    const TProblem_Settings kept = Problem_Settings;
    Problem_Settings.Order = static_cast<std::uint8_t>(order);
    Problem_Settings.Const_Step = const_step;
    Problem_Settings.Step = step;
    Result_Table table;
    // Reads its input from Problem_Settings, so the order, mode and step have to be in place
    // before this call, and the old settings may come back only after it.
    Run_On_Store(Method_Of(kind).Run, table, nullptr);
    Problem_Settings = kept;
    return Cells(table);
}

// What a real result window showed when the dialog's button opened it.
struct Run_Seen {
    // Stays empty when no result window opened, since only the step for that window fills it.
    QStringList cells;
    std::vector<Modal_Seen> boxes;
    // Counts the dialog as well and leaves out message boxes: 1 means that the dialog stayed
    // alone, 2 that its result window opened.
    size_t windows = 0;
    // Read as soon as the button's click returns. A dialog that refused its input is still open
    // then, one that started a run is not.
    bool dialog_open_after = false;
    bool timed_out = false;
};

// Shows the dialog, lets work set it up, presses the button and reads the
// table its result window shows.
Run_Seen Press_And_Read(const Dialog& d, const std::function<void(TParameters_Form*)>& work) {
    // The first step works the dialog and the second reads the result. The second runs inside the
    // first one's click(), because the result window is modal and the watch goes on looking from
    // within its event loop. If the dialog refuses its input, the second step is simply not used.
    TParameters_Form* form = d.form();
    Run_Seen seen;
    Modal_Watch watch({[&](QWidget*) {
                           work(form);
                           form->Work_Button->click();
                           seen.dialog_open_after = form->isVisible();
                       },
                       [&](QWidget*) { seen.cells = Cells(d.table()); }});
    form->ShowModal();
    // Copied out before the return, because the watch and its records end with this function.
    seen.boxes = watch.Message_Boxes();
    seen.windows = watch.Windows().size();
    seen.timed_out = watch.Timed_Out;
    return seen;
}

}  // namespace

// QTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row, with init()
// before each run.
class Parameter_Dialogs_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void captions_sizes_and_borders_data();
    void captions_sizes_and_borders();
    void controls_data();
    void controls();
    void showing_brings_constant_step_and_order_2_data();
    void showing_brings_constant_step_and_order_2();
    void step_mode_enables_box_and_label_data();
    void step_mode_enables_box_and_label();
    void order_text_shows_its_root_data();
    void order_text_shows_its_root();
    void button_stores_order_and_step_and_opens_the_result_window_data();
    void button_stores_order_and_step_and_opens_the_result_window();
    void order_other_than_2_or_3_is_refused_data();
    void order_other_than_2_or_3_is_refused();
    void given_step_opens_the_box_in_the_constant_mode_data();
    void given_step_opens_the_box_in_the_constant_mode();
    void given_step_is_the_runs_step_data();
    void given_step_is_the_runs_step();
    void given_step_is_checked_as_a_typed_step_data();
    void given_step_is_checked_as_a_typed_step();
    void given_step_is_kept_between_showings_and_sessions_data();
    void given_step_is_kept_between_showings_and_sessions();
    void button_runs_the_method_in_its_result_window_data();
    void button_runs_the_method_in_its_result_window();
    void typed_step_not_above_zero_is_refused_data();
    void typed_step_not_above_zero_is_refused();
    void typed_step_that_is_no_number_shows_the_conversion_error_data();
    void typed_step_that_is_no_number_shows_the_conversion_error();
    void long_step_text_is_read_whole_or_refused_over_the_limit_data();
    void long_step_text_is_read_whole_or_refused_over_the_limit();
    void enter_does_not_press_the_button_data();
    void enter_does_not_press_the_button();
    void close_box_stores_nothing_more();

private:
    // Declared outside the slots section, or QTest would run it as a test of its own.
    void Add_Dialog_Rows();
};

// Runs once, so all tests share the same four dialogs and whatever state these keep. The separator
// is set before the forms are made; it is why steps are written \"0,001\" here and why \"0.5\"
// counts as no number.
void Parameter_Dialogs_Test::initTestCase() {
    Set_Decimal_Separator(',');
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Create_Forms();
}

void Parameter_Dialogs_Test::init() {
    Default_Problem();
    Mark_Untouched();
    // Each case opens the dialogs as at the first start, not with the choices
    // an earlier case stored.
    for (Dialog_Method method : Dialog_Methods) Parameters_Dialog(method)->Set_Last_Choices({});
}

// The column holds an index into Dialogs rather than the row itself, so the struct need not be
// registered as a type for QTest's data tables.
void Parameter_Dialogs_Test::Add_Dialog_Rows() {
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < 4; ++i) QTest::newRow(Dialogs[i].name) << i;
}

void Parameter_Dialogs_Test::captions_sizes_and_borders_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<bool>("maximise_box");
    QTest::newRow("Runge-Kutta") << 0 << QString::fromUtf8("Метод Рунге-Кутта") << QSize(238, 239)
                                 << false << false;
    // The whole window is 240 x 244; offscreen there is no frame, so the
    // client area takes it all.
    QTest::newRow("Adams") << 1 << QString::fromUtf8("Метод Адамса") << QSize(240, 244) << true
                           << false;
    QTest::newRow("predictor-corrector")
        << 2 << QString::fromUtf8("Метод прогноза и коррекции на основе формул Адамса")
        << QSize(226, 200) << false << true;
    QTest::newRow("improved Euler") << 3 << QString::fromUtf8("Усовершенствованный метод Эйлера")
                                    << QSize(234, 131) << false << false;
}

void Parameter_Dialogs_Test::captions_sizes_and_borders() {
    QFETCH(int, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, sizeable);
    QFETCH(bool, maximise_box);
    TParameters_Form* form = Dialogs[dialog].form();
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), size);
    // A window of fixed size has equal minimum and maximum sizes, so a difference between the two
    // means that the user can resize it.
    QCOMPARE(form->minimumSize() != form->maximumSize(), sizeable);
    QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), maximise_box);
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form->windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

void Parameter_Dialogs_Test::controls_data() { Add_Dialog_Rows(); }

void Parameter_Dialogs_Test::controls() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    QCOMPARE(form->Label2->text(), QString::fromUtf8("Порядок точности:"));
    QVERIFY(form->Precision_Type->isEditable());
    QCOMPARE(form->Precision_Type->count(), 2);
    QCOMPARE(form->Precision_Type->itemText(0), QStringLiteral("2"));
    QCOMPARE(form->Precision_Type->itemText(1), QStringLiteral("3"));
    QCOMPARE(form->Label1->text(), QStringLiteral("h = "));
    QCOMPARE(form->Work_Button->text(), QString::fromUtf8("Посчитать"));
    // A missing control must be a null pointer, since other tests leave it alone on the strength
    // of step_choice alone.
    QCOMPARE(form->Step_RadioButton != nullptr, d.step_choice);
    // Counted among the children as well, which would catch a radio button that exists in the
    // dialog without being reachable through a field.
    QCOMPARE(form->findChildren<QRadioButton*>().size(), d.step_choice ? 2 : 0);
    QCOMPARE(form->Given_Step_CheckBox != nullptr, d.step_choice);
    QCOMPARE(form->findChildren<QCheckBox*>().size(), d.step_choice ? 1 : 0);
    if (d.step_choice) {
        QCOMPARE(form->Step_RadioButton->text(), QString::fromUtf8("с автоматическим выбором шага"));
        QCOMPARE(form->NoStep_RadioButton->text(), QString::fromUtf8("с постоянным шагом"));
        // Alt+З, the one access key of the dialog.
        QCOMPARE(form->Given_Step_CheckBox->text(), QString::fromUtf8("&задать шаг h"));
        // Under the constant step it refines, above the step box.
        const QRect check = form->Given_Step_CheckBox->geometry();
        QVERIFY(check.top() > form->NoStep_RadioButton->geometry().bottom());
        QVERIFY(check.left() > form->NoStep_RadioButton->x());
        QVERIFY(check.bottom() < form->Step_Edit->y());
    }
    // Tab goes down the dialog: the order, the mode, the check box, the step,
    // the button.
    QList<QWidget*> controls{form->Precision_Type};
    // Gives six controls for the dialogs with a step choice and three for improved Euler, in the
    // order that Tab should visit them.
    if (d.step_choice)
        controls << form->Step_RadioButton << form->NoStep_RadioButton << form->Given_Step_CheckBox;
    controls << form->Step_Edit << form->Work_Button;
    QList<QWidget*> chain;
    // The focus chain is a ring that also holds widgets of no interest here, such as the inner
    // parts of the combo box. The walk picks out the listed controls in the order it meets them.
    for (QWidget* w = form->Precision_Type; chain.size() < controls.size();
         w = w->nextInFocusChain()) {
        if (controls.contains(w) && !chain.contains(w)) chain << w;
        // Back at the start: without this a control missing from the chain would keep the loop
        // going for ever. As it is, the chain comes out too short and the comparison below fails.
        if (w->nextInFocusChain() == form->Precision_Type) break;
    }
    QCOMPARE(chain, controls);
    // Every control lies inside the client area, and the label sits left of
    // the box on its line.
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // geometry() is relative to the widget's parent, so only direct children can be compared
        // with the form's own rectangle.
        QVERIFY2(form->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    QVERIFY(form->Label1->geometry().right() < form->Step_Edit->x());
    // The centres may differ by up to 3 pixels, as the label and the box need not be equally high.
    QVERIFY(qAbs(form->Label1->geometry().center().y() - form->Step_Edit->geometry().center().y()) <= 3);
}

void Parameter_Dialogs_Test::showing_brings_constant_step_and_order_2_data() { Add_Dialog_Rows(); }

void Parameter_Dialogs_Test::showing_brings_constant_step_and_order_2() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    struct State {
        QString order, step;
        // Apart from the label's, these flags start as the opposite of what is expected below, as
        // do given and check_box_enabled. If a step never ran, its state would fail the checks
        // instead of passing by default.
        bool box_enabled = true, label_enabled = false, constant_radio = false, const_step = false;
        bool given = true, check_box_enabled = false;
    } first, second;
    // Builds the step for one showing: it first notes the state the dialog opened with and then
    // changes what it can. The state is held by reference, so first and second have to outlive the
    // watch's work.
    auto record = [&](State& state) {
        return [&, form](QWidget*) {
            state.order = form->Precision_Type->currentText();
            state.step = form->Step_Edit->text();
            state.box_enabled = form->Step_Edit->isEnabled();
            state.label_enabled = form->Label1->isEnabled();
            // Where there is no step choice there is no radio button to ask, and the condition
            // counts as met.
            state.constant_radio = !d.step_choice || form->NoStep_RadioButton->isChecked();
            state.const_step = Problem_Settings.Const_Step;
            state.given = d.step_choice && form->Given_Step_CheckBox->isChecked();
            state.check_box_enabled = !d.step_choice || form->Given_Step_CheckBox->isEnabled();
            // Leave the dialog as unlike its showing state as the user can.
            Choose_Order(form, QStringLiteral("3"));
            if (d.step_choice) {
                Give_Step(form, QStringLiteral("0,25"));
                Choose_Automatic(form);
                Type_Step(form, QStringLiteral("0,5"));
            }
        };
    };
    // One step for each showing. The button is not pressed in either, so the watch closes the
    // dialog with its changed controls, and the second showing has to bring the first state back
    // without any stored choice.
    Modal_Watch watch({record(first), record(second)});
    form->ShowModal();
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Windows().size(), size_t(2));
    for (const State* state : {&first, &second}) {
        QCOMPARE(state->order, QStringLiteral("2"));
        // The square root of the default eps, 0.000001, written with the comma.
        QCOMPARE(state->step, QStringLiteral("0,001"));
        QVERIFY(!state->box_enabled);
        QCOMPARE(state->label_enabled, d.label == Label_When::Constant_Step);
        QVERIFY(state->constant_radio);
        QVERIFY(state->const_step);
        QVERIFY(!state->given);
        QVERIFY(state->check_box_enabled);
    }
}

void Parameter_Dialogs_Test::step_mode_enables_box_and_label_data() { Add_Dialog_Rows(); }

void Parameter_Dialogs_Test::step_mode_enables_box_and_label() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    if (!d.step_choice) QSKIP("this dialog offers no step mode");
    TParameters_Form* form = d.form();
    struct Mode {
        bool box, label, const_step;
    };
    // The same mode is looked at twice, the second time after a round through the constant step,
    // to show that the controls go back and forth and not just one way.
    Mode automatic{}, constant{}, automatic_again{};
    auto look = [form] {
        return Mode{form->Step_Edit->isEnabled(), form->Label1->isEnabled(),
                    Problem_Settings.Const_Step};
    };
    Modal_Watch watch({[&](QWidget*) {
        form->Step_RadioButton->click();
        // Read right after the click, with the button not pressed: the mode goes into
        // Problem_Settings.Const_Step as soon as the radio button is clicked.
        automatic = look();
        form->NoStep_RadioButton->click();
        constant = look();
        form->Step_RadioButton->click();
        form->Step_RadioButton->click();  // choosing it again changes nothing
        automatic_again = look();
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    // True for the two Adams dialogs, whose label goes with the box. For Runge-Kutta it is false,
    // so the label is expected to be enabled in just the mode where the box is not. The negation
    // below works because Label_When::Never has been skipped above.
    const bool label_in_automatic = d.label == Label_When::Automatic_Step;
    QVERIFY(automatic.box);
    QCOMPARE(automatic.label, label_in_automatic);
    QVERIFY(!automatic.const_step);
    QVERIFY(!constant.box);
    QCOMPARE(constant.label, !label_in_automatic);
    QVERIFY(constant.const_step);
    QVERIFY(automatic_again.box);
    QCOMPARE(automatic_again.label, label_in_automatic);
    QVERIFY(!automatic_again.const_step);
}

void Parameter_Dialogs_Test::order_text_shows_its_root_data() { Add_Dialog_Rows(); }

void Parameter_Dialogs_Test::order_text_shows_its_root() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    // eps = 1E-6: the square root 0,001, the cube root 0,01. The improved Euler
    // method runs with the square root for either order and shows it.
    const QString cube = d.step_choice ? QStringLiteral("0,01") : QStringLiteral("0,001");
    // Takes five readings, after the orders 3, 2, 3, 4 and 2. The first two are chosen from the
    // list and the others typed, so both ways of changing the text are covered.
    QStringList shown;
    QString typed_over, given_kept, given_dropped;
    Modal_Watch watch({[&](QWidget*) {
        form->Precision_Type->setCurrentIndex(1);  // "3" chosen from the list
        shown << form->Step_Edit->text();
        form->Precision_Type->setCurrentIndex(0);
        shown << form->Step_Edit->text();
        Choose_Order(form, QStringLiteral("3"));  // typed text counts as well
        shown << form->Step_Edit->text();
        // The box is emptied rather than left with the step of the previous order, which the user
        // could take for that of the new text.
        Choose_Order(form, QStringLiteral("4"));  // no order: no step to show
        shown << form->Step_Edit->text();
        Choose_Order(form, QStringLiteral("2"));
        shown << form->Step_Edit->text();
        if (d.step_choice) {
            // A given step stays as typed whatever the order; unchecked, the
            // box shows the root again.
            Give_Step(form, QStringLiteral("0,2"));
            Choose_Order(form, QStringLiteral("3"));
            given_kept = form->Step_Edit->text();
            // The second click unchecks the box. The order is 3 at this point, so the step that
            // comes back is the cube root 0,01 and not the 0,001 from before the step was given.
            form->Given_Step_CheckBox->click();
            given_dropped = form->Step_Edit->text();
            // A step typed in automatic mode gives way to the root.
            Choose_Automatic(form);
            Type_Step(form, QStringLiteral("0,25"));
            Choose_Order(form, QStringLiteral("2"));
            typed_over = form->Step_Edit->text();
        }
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    // Orders 3, 2, 3, 4 and 2 in turn; the empty string stands for 4.
    QCOMPARE(shown, (QStringList{cube, QStringLiteral("0,001"), cube, QString(),
                                 QStringLiteral("0,001")}));
    if (d.step_choice) {
        QCOMPARE(given_kept, QStringLiteral("0,2"));
        QCOMPARE(given_dropped, cube);
        QCOMPARE(typed_over, QStringLiteral("0,001"));
    }
}

void Parameter_Dialogs_Test::button_stores_order_and_step_and_opens_the_result_window_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("order_text");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("typed_step");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("step");
    for (int i = 0; i < 4; ++i) {
        const Dialog& d = Dialogs[i];
        // Improved Euler runs with the square root for order 3 too, so its expected step stays
        // 0.001.
        const double cube = d.step_choice ? 0.01 : 0.001;
        // Adds the row and writes its first column, then hands the row back so that the caller can
        // go on with the other six.
        auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", d.name, what) << i;
        };
        const QString none;
        row("order 2") << QStringLiteral("2") << false << false << none << 2 << 0.001;
        row("order 3") << QStringLiteral("3") << false << false << none << 3 << cube;
        if (d.step_choice) {
            // The typed 0,05 differs from the root 0,001, so the expected step can only have come
            // from the box.
            row("automatic") << QStringLiteral("2") << true << false << QStringLiteral("0,05") << 2
                             << 0.05;
            row("automatic order 3") << QStringLiteral("3") << true << false
                                     << QStringLiteral("1E-2") << 3 << 0.01;
            row("given step") << QStringLiteral("2") << false << true << QStringLiteral("0,2") << 2
                              << 0.2;
            row("given step order 3") << QStringLiteral("3") << false << true
                                      << QStringLiteral("0,2") << 3 << 0.2;
        }
    }
}

void Parameter_Dialogs_Test::button_stores_order_and_step_and_opens_the_result_window() {
    QFETCH(int, dialog);
    QFETCH(QString, order_text);
    QFETCH(bool, automatic);
    QFETCH(bool, given);
    QFETCH(QString, typed_step);
    QFETCH(int, order);
    QFETCH(double, step);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    // The record may still hold the start of an earlier row, and a dialog that opened nothing
    // would then seem to have started a run.
    Started = {};
    Open_Dialog = form;
    d.use_probe(true);
    bool dialog_closed_after = false;
    // There is one step, for the dialog. The result window that follows finds no step left, so the
    // watch records it and closes it at once, which lets the button's click return.
    Modal_Watch watch({[&](QWidget*) {
        Choose_Order(form, order_text);
        if (automatic) {
            Choose_Automatic(form);
            Type_Step(form, typed_step);
        } else if (given) {
            Give_Step(form, typed_step);
        } else if (d.step_choice) {
            // typed, then back to the constant step: the box is not read
            Choose_Automatic(form);
            // The box holds 0,3 in automatic mode and is then given up for the constant step. The
            // stored step has to be the root of eps; 0.3 would mean that the box was read all the
            // same.
            Type_Step(form, QStringLiteral("0,3"));
            form->NoStep_RadioButton->click();
            Choose_Order(form, order_text);
        }
        form->Work_Button->click();
        dialog_closed_after = !form->isVisible();
    }});
    form->ShowModal();
    QTest::qWait(0);
    const std::vector<QWidget*> windows = watch.Windows();
    // The real window goes back before the first check, because a failed QVERIFY or QCOMPARE
    // returns from the function at once and would leave the probe in place for the tests that
    // follow.
    d.use_probe(false);
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(windows.size(), size_t(2));  // the dialog, then its result window
    QVERIFY(Started.shown);
    // The result window opens on top of the dialog, which closes only after it: open while the
    // probe is being shown, closed once the click has returned.
    QVERIFY(Started.dialog_open);
    QVERIFY(dialog_closed_after);
    QCOMPARE(Started.order, order);
    // On a failure the step is printed with 17 digits, enough to tell any two doubles apart.
    QVERIFY2(Near(Started.step, step), qPrintable(QString::number(Started.step, 'g', 17)));
    // A given step still belongs to the constant mode; only the automatic choice turns the flag
    // off.
    QCOMPARE(Started.const_step, !automatic);
}

void Parameter_Dialogs_Test::button_runs_the_method_in_its_result_window_data() {
    Add_Dialog_Rows();
}

void Parameter_Dialogs_Test::button_runs_the_method_in_its_result_window() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    // The square root of 0.0001 is 0.01, so the way from 0 to 2 takes 200 steps and not the 2000
    // that the default eps would ask for.
    Problem_Settings.Precision = 0.0001;  // a short run
    bool dialog_closed_after = false;
    Modal_Watch watch({[&](QWidget*) {
        form->Work_Button->click();
        dialog_closed_after = !form->isVisible();
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    const std::vector<QWidget*> windows = watch.Windows();
    QCOMPARE(windows.size(), size_t(2));
    // Compares addresses: the second window has to be the very one that belongs to this dialog,
    // not just some result window.
    QCOMPARE(windows[1], static_cast<QWidget*>(d.result()));
    QVERIFY(watch.Message_Boxes().empty());  // the run went through
    QVERIFY(dialog_closed_after);
}

void Parameter_Dialogs_Test::typed_step_not_above_zero_is_refused_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("typed");
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("%s, zero", Dialogs[i].name) << i << "0";
        QTest::addRow("%s, negative", Dialogs[i].name) << i << "-0,5";
        // A zero in spite of its exponent and the blanks around it, so the refusal has to be that
        // of a step not above zero and not the conversion error.
        QTest::addRow("%s, zero with exponent", Dialogs[i].name) << i << " 0E5 ";
    }
}

void Parameter_Dialogs_Test::typed_step_not_above_zero_is_refused() {
    QFETCH(int, dialog);
    QFETCH(QString, typed);
    TParameters_Form* form = Dialogs[dialog].form();
    bool open_after_refusal = false;
    Modal_Watch watch({[&](QWidget*) {
        // An order that would be accepted, so that the check of Order at the end means something:
        // the step is refused before even a good order is stored.
        Choose_Order(form, QStringLiteral("3"));
        Choose_Automatic(form);
        Type_Step(form, typed);
        form->Work_Button->click();
        open_after_refusal = form->isVisible();
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(open_after_refusal);
    // The message box is not counted here, as Windows() leaves message boxes out.
    QCOMPARE(watch.Windows().size(), size_t(1));  // no result window
    const auto boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(boxes[0].Text, QString::fromUtf8("Ошибка. Шаг должен быть положительным числом."));
    QCOMPARE(Problem_Settings.Step, Untouched_Step);
    QCOMPARE(Problem_Settings.Order, Untouched_Order);
}

void Parameter_Dialogs_Test::typed_step_that_is_no_number_shows_the_conversion_error_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("typed");
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("%s, letters", Dialogs[i].name) << i << "abc";
        // A point where the program's separator is the comma, so the text is refused rather than
        // read as a half.
        QTest::addRow("%s, other separator", Dialogs[i].name) << i << "0.5";
        QTest::addRow("%s, empty", Dialogs[i].name) << i << "";
        // Shown as typed, not as a heading.
        QTest::addRow("%s, markup", Dialogs[i].name) << i << "<h1>0,1</h1>";
    }
}

void Parameter_Dialogs_Test::typed_step_that_is_no_number_shows_the_conversion_error() {
    QFETCH(int, dialog);
    QFETCH(QString, typed);
    TParameters_Form* form = Dialogs[dialog].form();
    bool open_after_error = false;
    Modal_Watch watch({[&](QWidget*) {
        // Differs from the mark in Order, so the end of the test can tell that the order was
        // stored although the step could not be read.
        Choose_Order(form, QStringLiteral("3"));
        Choose_Automatic(form);
        // Set directly: the step box has no key filter, but a test may type
        // nothing at all.
        form->Step_Edit->setText(typed);
        form->Work_Button->click();
        open_after_error = form->isVisible();
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(open_after_error);
    QCOMPARE(watch.Windows().size(), size_t(1));
    const auto boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Title, Application_Title());
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].Text, QStringLiteral("'%1' is not a valid floating point value.").arg(typed));
    // The message repeats what the user typed. Under Qt's automatic format a text such as
    // <h1>0,1</h1> could be drawn as a heading, so the box has to be set to plain text.
    QCOMPARE(boxes[0].Format, Qt::PlainText);
    QCOMPARE(Problem_Settings.Order, std::uint8_t(3));  // taken before the step was read
    QCOMPARE(Problem_Settings.Step, Untouched_Step);
}

void Parameter_Dialogs_Test::long_step_text_is_read_whole_or_refused_over_the_limit_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("blanks");  // before the number, which a cut would leave alone
    for (int i = 0; i < 3; ++i) {
        // The four characters of \"0,05\" bring the text to 100,000. The other row has
        // Field_Text_Limit blanks and is therefore four characters over the limit.
        QTest::addRow("%s, 100,000 characters", Dialogs[i].name) << i << 99996;
        QTest::addRow("%s, over the limit", Dialogs[i].name) << i << Field_Text_Limit;
    }
}

void Parameter_Dialogs_Test::long_step_text_is_read_whole_or_refused_over_the_limit() {
    QFETCH(int, dialog);
    QFETCH(int, blanks);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    // The number stands at the very end, so a text cut short anywhere would lose part of it and
    // could not give 0.05.
    const QString text = QString(blanks, u' ') + QStringLiteral("0,05");
    const bool over = text.size() > Field_Text_Limit;
    Started = {};
    Open_Dialog = form;
    d.use_probe(true);
    int kept = 0;
    Modal_Watch watch({[&](QWidget*) {
        Choose_Automatic(form);
        form->Step_Edit->setText(text);  // as a paste puts it there
        // Read back from the box before the button is pressed. A QLineEdit cuts its text at 32,767
        // characters unless told otherwise, so this shows that the box let the whole text in and
        // that any refusal came later.
        kept = int(form->Step_Edit->text().size());
        form->Work_Button->click();
    }});
    form->ShowModal();
    const std::vector<QWidget*> windows = watch.Windows();
    d.use_probe(false);
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(kept, int(text.size()));
    const auto boxes = watch.Message_Boxes();
    if (over) {
        QCOMPARE(windows.size(), size_t(1));  // no result window
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
        QCOMPARE(boxes[0].Text, QString::fromUtf8("Ошибка. В поле «h» больше 1 000 000 знаков."));
        QCOMPARE(Problem_Settings.Step, Untouched_Step);
        // The length is checked before anything is stored, unlike the conversion error, after
        // which the order has already been taken.
        QCOMPARE(Problem_Settings.Order, Untouched_Order);
    } else {
        QVERIFY(boxes.empty());
        QVERIFY(Started.shown);
        QCOMPARE(Started.step, 0.05);
    }
}

void Parameter_Dialogs_Test::enter_does_not_press_the_button_data() { Add_Dialog_Rows(); }

void Parameter_Dialogs_Test::enter_does_not_press_the_button() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    Modal_Watch watch({[&](QWidget*) {
        // The step box is disabled in constant mode and could not take the focus, so the mode is
        // changed first. Improved Euler has no such mode, and its order box gets the keys.
        if (d.step_choice) Choose_Automatic(form);
        QWidget* focus = d.step_choice ? static_cast<QWidget*>(form->Step_Edit)
                                       : form->Precision_Type->lineEdit();
        focus->setFocus();
        // Return is the key of the main block and Enter that of the number pad. Qt reports them as
        // different keys, so both are tried.
        Press_Key(focus, Qt::Key_Return);
        Press_Key(focus, Qt::Key_Enter);
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Windows().size(), size_t(1));
    // A default button of a dialog is pressed by Enter wherever the focus is, so the button must
    // not be one.
    QVERIFY(!form->Work_Button->isDefault());
    QCOMPARE(Problem_Settings.Order, Untouched_Order);
}

void Parameter_Dialogs_Test::close_box_stores_nothing_more() {
    TParameters_Form* form = Parameters_Adams_Form;
    Modal_Watch watch({[&](QWidget*) {
        Choose_Order(form, QStringLiteral("3"));
        Choose_Automatic(form);
        Type_Step(form, QStringLiteral("0,5"));
        form->close();
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    // The mode was stored by the click on the radio button and stays changed after closing. The
    // order and the step wait for the button, so they still hold their marks.
    QVERIFY(!Problem_Settings.Const_Step);
    QCOMPARE(Problem_Settings.Order, Untouched_Order);
    QCOMPARE(Problem_Settings.Step, Untouched_Step);
}

void Parameter_Dialogs_Test::order_other_than_2_or_3_is_refused_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("order_text");
    QTest::addColumn<bool>("automatic");  // with a good typed step: the order is refused first
    QTest::addColumn<int>("order");       // 0: refused
    for (int i = 0; i < 4; ++i) {
        const char* name = Dialogs[i].name;
        QTest::addRow("%s, 2", name) << i << "2" << false << 2;
        QTest::addRow("%s, 3", name) << i << "3" << false << 3;
        // The text has to be exactly \"2\" or \"3\". Spellings of the same number, such as
        // \"2,0\", \"02\" or \" 2\", are refused as well, so the order must not be read by
        // converting the text to a number.
        for (const char* text : {"4", "1", "2.0", "2,0", "", " 2", "3 ", "02", "два"})
            QTest::addRow("%s, '%s'", name, text) << i << QString::fromUtf8(text) << false << 0;
        // What Alt+H, Alt+X, Alt+Р typed into the order box before.
        QTest::addRow("%s, Alt chords' letters", name) << i << QString::fromUtf8("2hxр") << false
                                                       << 0;
        if (Dialogs[i].step_choice)
            QTest::addRow("%s, '4' in automatic mode", name) << i << "4" << true << 0;
    }
}

void Parameter_Dialogs_Test::order_other_than_2_or_3_is_refused() {
    QFETCH(int, dialog);
    QFETCH(QString, order_text);
    QFETCH(bool, automatic);
    QFETCH(int, order);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    // Taken before the dialog is worked and compared with the same lookup afterwards, so the check
    // holds whatever an earlier case left in the settings.
    const std::optional<Method_Choices> kept_before =
        Program_Settings().Choices(d.kind, Decimal_Separator());
    Started = {};
    Open_Dialog = form;
    d.use_probe(true);
    bool open_after = false;
    Modal_Watch watch({[&](QWidget*) {
        Choose_Order(form, order_text);
        if (automatic) {
            Choose_Automatic(form);
            Type_Step(form, QStringLiteral("0,05"));
        }
        form->Work_Button->click();
        open_after = form->isVisible();
    }});
    form->ShowModal();
    const std::vector<QWidget*> windows = watch.Windows();
    d.use_probe(false);
    QVERIFY(!watch.Timed_Out);
    const auto boxes = watch.Message_Boxes();
    // The rows with an accepted order end here; what follows is for refusals only.
    if (order != 0) {
        QVERIFY(boxes.empty());
        QCOMPARE(windows.size(), size_t(2));
        QCOMPARE(Started.order, order);
        return;
    }
    QVERIFY(open_after);                  // left open for a correction
    QCOMPARE(windows.size(), size_t(1));  // no result window
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(boxes[0].Text, QString::fromUtf8("Ошибка. Порядок точности должен быть 2 или 3."));
    QCOMPARE(Problem_Settings.Order, Untouched_Order);
    QCOMPARE(Problem_Settings.Step, Untouched_Step);
    // Nor is the refused text kept as the last choice.
    QVERIFY(form->Last_Choices() == Method_Choices{});
    QVERIFY(Program_Settings().Choices(d.kind, Decimal_Separator()) == kept_before);
}

void Parameter_Dialogs_Test::given_step_opens_the_box_in_the_constant_mode_data() {
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < Step_Choice_Dialogs; ++i) QTest::newRow(Dialogs[i].name) << i;
}

void Parameter_Dialogs_Test::given_step_opens_the_box_in_the_constant_mode() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    struct Look {
        bool check_box, checked, box, label, const_step;
    };
    auto look = [form] {
        return Look{form->Given_Step_CheckBox->isEnabled(), form->Given_Step_CheckBox->isChecked(),
                    form->Step_Edit->isEnabled(), form->Label1->isEnabled(),
                    Problem_Settings.Const_Step};
    };
    // Four looks along one path: the step given, the automatic mode, back to the constant step,
    // and the check box cleared.
    Look given{}, automatic{}, given_again{}, unchecked{};
    Modal_Watch watch({[&](QWidget*) {
        form->Given_Step_CheckBox->click();
        given = look();
        // The box was open for the given step and stays open for the automatic one. Only the check
        // box is greyed, and its kept state is what opens the step box again on the way back.
        Choose_Automatic(form);  // the check box keeps its state, greyed
        automatic = look();
        form->NoStep_RadioButton->click();
        given_again = look();
        form->Given_Step_CheckBox->click();
        unchecked = look();
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    // The Runge-Kutta label goes with the constant step, the others' with the box.
    const bool rk = d.label == Label_When::Constant_Step;
    for (const Look* l : {&given, &given_again}) {
        QVERIFY(l->check_box && l->checked && l->box && l->const_step);
        QVERIFY(l->label);
    }
    QVERIFY(!automatic.check_box && automatic.checked && automatic.box && !automatic.const_step);
    QCOMPARE(automatic.label, !rk);
    // Unchecked: the constant step from eps, as without the check box.
    QVERIFY(unchecked.check_box && !unchecked.checked && !unchecked.box && unchecked.const_step);
    QCOMPARE(unchecked.label, rk);
}

void Parameter_Dialogs_Test::given_step_is_the_runs_step_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("order_text");
    QTest::addColumn<QString>("typed");    // empty: the check box left unchecked
    QTest::addColumn<QString>("first_x");  // where the first step ends; empty: not looked at
    for (int i = 0; i < Step_Choice_Dialogs; ++i) {
        const char* name = Dialogs[i].name;
        // The run starts at x0 = 0, so its first step ends at h itself and the text typed is also
        // the text expected in the table.
        QTest::addRow("%s, h = 0,2", name) << i << "2" << "0,2" << "0,2";
        // (The multistep methods' order-3 starts lay out rows of their own.)
        QTest::addRow("%s, h = 0,2, order 3", name) << i << "3" << "0,2" << "";
        QTest::addRow("%s, h = 0,125", name) << i << "2" << "0,125" << "0,125";
        // Longer than the interval: the run takes it as it takes any step.
        QTest::addRow("%s, h beyond Xn", name) << i << "2" << "5" << "";
        // Unchecked: the root of eps, exactly as without the check box.
        QTest::addRow("%s, unchecked", name) << i << "2" << "" << "0,01";
        QTest::addRow("%s, unchecked, order 3", name) << i << "3" << "" << "";
    }
}

void Parameter_Dialogs_Test::given_step_is_the_runs_step() {
    QFETCH(int, dialog);
    QFETCH(QString, order_text);
    QFETCH(QString, typed);
    QFETCH(QString, first_x);
    const Dialog& d = Dialogs[dialog];
    Problem_Settings.Precision = 0.0001;  // roots 0,01 and about 0,046: short runs
    Problem_Settings.Digits = 6;
    const int order = order_text.toInt();
    // An unchecked row takes the expected step from the root that belongs to the method and order,
    // with eps as set above: 0.01 for order 2, for instance. A typed one goes through StrToFloat,
    // which reads the comma as the separator.
    const double step =
        typed.isEmpty() ? To_Double(Eps_Root_Step(Eps_Root_Of(d.kind, order), 0.0001))
                        : To_Double(StrToFloat(typed.toStdString()));
    const Run_Seen seen = Press_And_Read(d, [&](TParameters_Form* form) {
        Choose_Order(form, order_text);
        if (!typed.isEmpty()) Give_Step(form, typed);
    });
    QVERIFY(!seen.timed_out);
    QVERIFY(seen.boxes.empty());
    QCOMPARE(seen.windows, size_t(2));
    QVERIFY(!seen.dialog_open_after);
    // Cell by cell the run of the core with that constant step, the digits
    // set by eps as ever.
    QCOMPARE(seen.cells, Core_Run(d.kind, order, /*const_step=*/true, step));
    if (!first_x.isEmpty()) {
        // The x of the table's second point: x0 + h.
        QVERIFY(seen.cells.size() > 3);
        // Index 0 is the title, 1 the table's row of headings, 2 the point x0 and 3 the first
        // point after it; the x stands in column 1. value() gives an empty string if the row has
        // no such column, so the comparison fails without a crash.
        QCOMPARE(seen.cells[3].split(u'|').value(1), first_x);
    }
}

void Parameter_Dialogs_Test::given_step_is_checked_as_a_typed_step_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("xn");
    QTest::addColumn<QString>("message");
    // True for the last two rows, which pass the dialog's own check. A step of 1E-7 over an
    // interval of 2 asks for 20 million steps, and a step of 1 is lost beside 1e20, where
    // neighbouring doubles are 16384 apart.
    QTest::addColumn<bool>("window_opens");  // the run's own guard, in its window
    const QString not_positive = QString::fromUtf8(Warning_Step_Not_Positive);
    const QString no_number = QStringLiteral("'%1' is not a valid floating point value.");
    for (int i = 0; i < Step_Choice_Dialogs; ++i) {
        const char* name = Dialogs[i].name;
        QTest::addRow("%s, zero", name) << i << "0" << 0.0 << 2.0 << not_positive << false;
        // Not the direction of a run from 2 down to 0,5 either: the runs take
        // positive steps only.
        QTest::addRow("%s, negative", name) << i << "-0,2" << 2.0 << 0.5 << not_positive << false;
        // Above zero as written, but far below the smallest double, about 4.9E-324, so as a double
        // it is 0 and is refused like a typed zero.
        QTest::addRow("%s, zero as a double", name)
            << i << "1E-400" << 0.0 << 2.0 << not_positive << false;
        QTest::addRow("%s, letters", name) << i << "abc" << 0.0 << 2.0 << no_number.arg("abc")
                                           << false;
        QTest::addRow("%s, other separator", name)
            << i << "0.2" << 0.0 << 2.0 << no_number.arg("0.2") << false;
        QTest::addRow("%s, empty", name) << i << "" << 0.0 << 2.0 << no_number.arg("") << false;
        // Above the largest double, about 1.8E308. The text is a number, so the message is that of
        // an overflow and not that of a failed conversion.
        QTest::addRow("%s, beyond the doubles", name)
            << i << "1E400" << 0.0 << 2.0 << QStringLiteral("Floating point overflow.") << false;
        // Past the bound on the rows: refused by the run before it marches.
        QTest::addRow("%s, too many steps", name)
            << i << "1E-7" << 0.0 << 2.0 << QString::fromUtf8(Message_Too_Many_Steps) << true;
        // So small beside x that x does not move.
        QTest::addRow("%s, does not move x", name)
            << i << "1" << 1e20 << 2e20 << QString::fromUtf8(Message_Step_Too_Small) << true;
    }
}

void Parameter_Dialogs_Test::given_step_is_checked_as_a_typed_step() {
    QFETCH(int, dialog);
    QFETCH(QString, typed);
    QFETCH(double, x0);
    QFETCH(double, xn);
    QFETCH(QString, message);
    QFETCH(bool, window_opens);
    const Dialog& d = Dialogs[dialog];
    // Set before the dialog is shown. Most rows keep the default interval; the negative step gets
    // one that runs downwards, and the step that does not move x gets one far from zero.
    Problem_Settings.X0 = x0;
    Problem_Settings.Xn = xn;
    const Run_Seen seen = Press_And_Read(d, [&](TParameters_Form* form) {
        form->Given_Step_CheckBox->click();
        form->Step_Edit->setText(typed);  // as pasted: a test may type nothing at all
    });
    QVERIFY(!seen.timed_out);
    QCOMPARE(seen.boxes.size(), size_t(1));
    QCOMPARE(seen.boxes[0].Text, message);
    // A refusal by the run comes from inside the result window, when the dialog has already done
    // its part and closes. A refusal by the dialog leaves it open with no second window.
    if (window_opens) {
        QCOMPARE(seen.windows, size_t(2));
        QCOMPARE(seen.boxes[0].Icon, QMessageBox::Critical);
        QVERIFY(!seen.dialog_open_after);
    } else {
        QCOMPARE(seen.windows, size_t(1));
        QVERIFY(seen.dialog_open_after);  // left open for a correction
        QCOMPARE(Problem_Settings.Step, Untouched_Step);
    }
}

void Parameter_Dialogs_Test::given_step_is_kept_between_showings_and_sessions_data() {
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < Step_Choice_Dialogs; ++i) QTest::newRow(Dialogs[i].name) << i;
}

void Parameter_Dialogs_Test::given_step_is_kept_between_showings_and_sessions() {
    QFETCH(int, dialog);
    const Dialog& d = Dialogs[dialog];
    TParameters_Form* form = d.form();
    Open_Dialog = form;
    d.use_probe(true);
    struct Look {
        bool checked = false, box = false;
        QString order, step;
    };
    // Makes a step that only reads the dialog as it opened. It writes through a reference, so the
    // three Look values are declared outside the blocks that follow.
    auto look = [form](Look& l) {
        return [form, &l](QWidget*) {
            l = {form->Given_Step_CheckBox->isChecked(), form->Step_Edit->isEnabled(),
                 form->Precision_Type->currentText(), form->Step_Edit->text()};
        };
    };
    Look next_showing, next_session, older_settings;
    {
        // Each showing has a watch of its own, in a block that ends it. A watch with no steps left
        // closes the modal windows it sees, so one still alive from an earlier showing could close
        // the next dialog before its step had read it.
        Modal_Watch watch({[&](QWidget*) {
            Choose_Order(form, QStringLiteral("3"));
            Give_Step(form, QStringLiteral("0,2"));
            form->Work_Button->click();
        }});
        form->ShowModal();
        QVERIFY(!watch.Timed_Out);
    }
    {
        Modal_Watch watch({look(next_showing)});
        form->ShowModal();
    }
    // The next session: the dialog as made anew, with the choices the
    // settings kept.
    const std::optional<Method_Choices> kept = Program_Settings().Choices(d.kind, ',');
    QVERIFY(kept.has_value());
    // The kept order, the constant step, the typed text and the check box, in this order. The step
    // is kept as text, so it comes back exactly as the user wrote it.
    QVERIFY((*kept == Method_Choices{QStringLiteral("3"), true, QStringLiteral("0,2"), true}));
    // Empties the dialog's own memory first. Without this it would still hold the choices from the
    // showing above, and the next check would pass even if nothing were read back from the
    // settings.
    form->Set_Last_Choices({});
    Restore_Dialog_Choices();
    {
        Modal_Watch watch({look(next_session)});
        form->ShowModal();
    }
    // Settings kept before the check box: unchecked, the root of eps.
    form->Set_Last_Choices({QStringLiteral("3"), true, QStringLiteral("0,5")});
    {
        // The choices set just above leave out the last field, the check box, as settings without
        // it would, and it counts as unchecked.
        Modal_Watch watch({look(older_settings)});
        form->ShowModal();
    }
    d.use_probe(false);
    for (const Look* l : {&next_showing, &next_session}) {
        QVERIFY(l->checked && l->box);
        QCOMPARE(l->order, QStringLiteral("3"));
        QCOMPARE(l->step, QStringLiteral("0,2"));
    }
    QVERIFY(!older_settings.checked && !older_settings.box);
    // The kept 0,5 does not come back: with the check box clear and the order 3, the box shows the
    // cube root of 0.000001.
    QCOMPARE(older_settings.step, QStringLiteral("0,01"));
}

// Makes the application object that the forms and the watch's timers need before it runs the slots
// of the class.
QTEST_MAIN(Parameter_Dialogs_Test)
#include "Parameter_Dialogs_Test.moc"
