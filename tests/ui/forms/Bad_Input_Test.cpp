// What a student may type into every field: the six fields of the main window
// and the step box of a parameter dialog, each given texts that are no number,
// out of range, huge or blank. Each must end in its warning, its error display
// or the guard of the run, never in a crash or a hang, and the next correct
// command must work as if nothing had happened.

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Parameters.h"
#include "runs/Runs.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/toolkit/Error_Display.h"

namespace {

// The fields of a quick problem: the default one with a coarse precision and
// its exact value given, so that no reference value is computed.
struct Field_Texts {
    const char* name;
    const char* good;
};
const Field_Texts Fields[] = {
    {"Func_Edit", "2 * x - 3 * y"},
    {"X0_Edit", "0"},
    {"Y0_Edit", "1"},
    {"Xn_Edit", "2"},
    {"Precision_Edit", "0,001"},
    {"Yn_Edit", "1,11414069710481"},
};

QLineEdit* Field(const QString& name) { return Main_Form->findChild<QLineEdit*>(name); }

void Quick_Problem() {
    for (const Field_Texts& f : Fields)
        Field(QString::fromLatin1(f.name))->setText(QString::fromUtf8(f.good));
}

// A text longer than any line edit keeps; the field holds what it kept.
QString Very_Long(QChar c) { return QString(100000, c); }

// What a command ends in.
// Noted: a warning, then the dialog all the same.
enum class Ends { Warning, Error, Dialog, Noted };

// The main window's command "метод Рунге-Кутта", with the modal windows it opens
// recorded and closed (the dialog without pressing its button).
struct Command_Seen {
    std::vector<Modal_Seen> boxes;
    std::vector<QWidget*> windows;
    bool timed_out = false;
};

Command_Seen Run_Command() {
    Modal_Watch watch;
    Main_Form->RungeKutta_Menu->trigger();
    return {watch.Message_Boxes(), watch.Windows(), watch.Timed_Out};
}

// The table the Runge-Kutta window showed, summed up while it is open.
struct Table_Seen {
    bool shown = false;
    int rows = 0;
    QString last_label;
    QString last_x;
};

Table_Seen Look_At_Table() {
    const Result_Table& t = RK_Form->Window().Table();
    const int rows = t.Row_Count();
    const bool summary = t.Cell(1, rows - 1) == "Yn - Y = " || t.Cell(1, rows - 1) == "R = ";
    return {true, rows, QString::fromStdString(t.Cell(1, rows - 1)),
            QString::fromStdString(t.Cell(1, summary ? rows - 2 : rows - 1))};
}

// In the Runge-Kutta dialog: automatic step, the typed text, the button.
// Returns what the result window showed, if it opened.
struct Dialog_Run {
    std::vector<Modal_Seen> boxes;
    Table_Seen table;
    bool dialog_open_after = false;
    double step_after = 0;
    bool timed_out = false;
};

Dialog_Run Run_With_Step(const QString& typed) {
    Dialog_Run run;
    Modal_Watch watch({[&](QWidget*) {
                           Parameters_RK_Form->Step_RadioButton->click();
                           // Set, as pasted: the step box has no key filter anyway.
                           Parameters_RK_Form->Step_Edit->setText(typed);
                           Parameters_RK_Form->Work_Button->click();
                           run.dialog_open_after = Parameters_RK_Form->isVisible();
                           run.step_after = Problem_Settings.Step;
                       },
                       [&](QWidget*) { run.table = Look_At_Table(); }});
    Main_Form->RungeKutta_Menu->trigger();
    run.boxes = watch.Message_Boxes();
    run.timed_out = watch.Timed_Out;
    return run;
}

}  // namespace

class Bad_Input_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void main_window_field_data();
    void main_window_field();
    void step_box_data();
    void step_box();
    void xn_before_x0_takes_its_one_step_and_stops();
};

void Bad_Input_Test::initTestCase() {
    Set_Decimal_Separator(',');
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Create_Forms();
}

void Bad_Input_Test::init() {
    Reset_Reference_Memo();
    Func_Changed = true;
    Problem_Settings.Yn = No_Exact_Value;
    Quick_Problem();
    // Each case opens the dialogs as at the first start, not with the choices
    // an earlier case stored.
    for (Dialog_Method method : Dialog_Methods) Parameters_Dialog(method)->Set_Last_Choices({});
}

void Bad_Input_Test::main_window_field_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("compute_reference");  // Yn_Edit left empty
    QTest::addColumn<int>("ends");
    QTest::addColumn<QString>("message");

    const QString bad_field = QString::fromUtf8(Warning_Bad_Field);
    const QString overflow = QStringLiteral("Floating point overflow.");
    const int warning = int(Ends::Warning), error = int(Ends::Error), dialog = int(Ends::Dialog),
              noted = int(Ends::Noted);

    // The formula is read only when it is evaluated: with the exact value
    // field empty, the reference value does that inside the check.
    const QString syntax = QStringLiteral("Syntax error.");
    QTest::newRow("Func empty") << "Func_Edit"
                                << "" << true << warning << QString::fromUtf8(Warning_No_Function);
    QTest::newRow("Func letters") << "Func_Edit"
                                  << "abc" << true << error << syntax;
    QTest::newRow("Func other separator") << "Func_Edit"
                                          << "0.5*x" << true << dialog << "";
    QTest::newRow("Func lone minus") << "Func_Edit"
                                     << "-" << true << error << syntax;
    QTest::newRow("Func lone plus") << "Func_Edit"
                                    << "+" << true << error << syntax;
    QTest::newRow("Func 1E400") << "Func_Edit"
                                << "1E400" << true << error << overflow;
    QTest::newRow("Func 1E-400") << "Func_Edit"
                                 << "1E-400" << true << dialog << "";
    QTest::newRow("Func very long") << "Func_Edit" << Very_Long(u'a') << true << error << syntax;
    QTest::newRow("Func very long digits")
        << "Func_Edit" << Very_Long(u'7') << true << error << overflow;
    QTest::newRow("Func very deep") << "Func_Edit" << Very_Long(u'(') << true << error
                                    << QStringLiteral("Invalid condition (no cramp)");
    QTest::newRow("Func blanks") << "Func_Edit"
                                 << "   " << true << error << syntax;

    const std::pair<const char*, const char*> number_fields[] = {
        {"X0_Edit", Note_X0_Taken_As_Zero},
        {"Y0_Edit", Note_Y0_Taken_As_Zero},
        {"Xn_Edit", Note_Xn_Taken_As_Zero},
        {"Precision_Edit", nullptr},
        {"Yn_Edit", Note_Yn_Taken_As_Zero}};
    for (const auto& [name, taken_as_zero] : number_fields) {
        const bool precision = QByteArray(name) == "Precision_Edit";
        auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s %s", name, what) << QString::fromLatin1(name);
        };
        // An empty exact value is no fault: it asks for the reference value.
        if (QByteArray(name) == "Yn_Edit")
            row("empty") << "" << false << dialog << "";
        else
            row("empty") << "" << false << warning << bad_field;
        row("letters") << "abc" << false << warning << bad_field;
        row("other separator") << "0.5" << false << warning << bad_field;
        row("lone minus") << "-" << false << warning << bad_field;
        row("lone plus") << "+" << false << warning << bad_field;
        // A separator with no digit is a number: 0.
        if (precision)
            row("separator alone")
                << "," << false << warning << QString::fromUtf8(Warning_Bad_Precision);
        else
            row("separator alone") << "," << false << dialog << "";
        row("1E400") << "1E400" << false << error << overflow;
        // Below the least double: it is stored as 0, which the precision
        // refuses and every other field notes.
        if (precision)
            row("1E-400") << "1E-400" << false << warning
                          << QString::fromUtf8(Warning_Bad_Precision);
        else
            row("1E-400") << "1E-400" << false << noted << QString::fromUtf8(taken_as_zero);
        row("very long") << Very_Long(u'1') << false << warning << bad_field;
        row("blanks") << "   " << false << warning << bad_field;
    }
    const QString bad_precision = QString::fromUtf8(Warning_Bad_Precision);
    QTest::newRow("eps 0") << "Precision_Edit"
                           << "0" << false << warning << bad_precision;
    QTest::newRow("eps -0") << "Precision_Edit"
                            << "-0" << false << warning << bad_precision;
    QTest::newRow("eps negative") << "Precision_Edit"
                                  << "-1E-3" << false << warning << bad_precision;
    QTest::newRow("eps 0 with reference") << "Precision_Edit"
                                          << "0" << true << warning << bad_precision;
    // No range check: Xn before x0 is a problem like any other.
    QTest::newRow("Xn before x0") << "Xn_Edit"
                                  << "-2" << false << dialog << "";
    QTest::newRow("Xn before x0 with reference") << "Xn_Edit"
                                                 << "-2" << true << dialog << "";
}

void Bad_Input_Test::main_window_field() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, compute_reference);
    QFETCH(int, ends);
    QFETCH(QString, message);
    if (compute_reference) Main_Form->Yn_Edit->clear();
    Field(field)->setText(text);

    const Command_Seen bad = Run_Command();
    QVERIFY(!bad.timed_out);
    switch (Ends(ends)) {
        case Ends::Warning:
        case Ends::Error:
            QCOMPARE(bad.boxes.size(), size_t(1));
            QCOMPARE(bad.boxes[0].Text, message);
            QCOMPARE(bad.boxes[0].Icon,
                     Ends(ends) == Ends::Warning ? QMessageBox::Warning : QMessageBox::Critical);
            QVERIFY(bad.windows.empty());  // no dialog after a refused check
            break;
        case Ends::Dialog:
        case Ends::Noted:
            if (Ends(ends) == Ends::Noted) {
                QCOMPARE(bad.boxes.size(), size_t(1));
                QCOMPARE(bad.boxes[0].Text, message);
                QCOMPARE(bad.boxes[0].Icon, QMessageBox::Warning);
            } else {
                QVERIFY(bad.boxes.empty());
            }
            QCOMPARE(bad.windows.size(), size_t(1));
            QCOMPARE(bad.windows[0], static_cast<QWidget*>(Parameters_RK_Form));
            break;
    }

    // Put right, the same command goes through.
    Quick_Problem();
    const Command_Seen good = Run_Command();
    QVERIFY(!good.timed_out);
    QVERIFY(good.boxes.empty());
    QCOMPARE(good.windows.size(), size_t(1));
    QCOMPARE(good.windows[0], static_cast<QWidget*>(Parameters_RK_Form));
    QCOMPARE(Problem_Settings.Precision, 0.001);
}

void Bad_Input_Test::step_box_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("warning");  // else the error display
    QTest::addColumn<bool>("window_opens");
    const QString not_a_number = QStringLiteral("'%1' is not a valid floating point value.");
    for (const char* typed : {"", "abc", "0.5", "-", "+", "   "})
        QTest::addRow("'%s'", typed)
            << QString::fromLatin1(typed) << not_a_number.arg(QString::fromLatin1(typed)) << false
            << false;
    QTest::newRow("very long") << Very_Long(u'1') << not_a_number << false << false;
    QTest::newRow("1E400") << "1E400"
                           << "Floating point overflow." << false << false;
    // A separator with no digit is the number 0, which the dialog refuses.
    QTest::newRow("separator alone")
        << "," << QString::fromUtf8(Warning_Step_Not_Positive) << true << false;
    // Above zero as typed, but 0 once stored as a double: refused like a step of 0.
    QTest::newRow("1E-400") << "1E-400" << QString::fromUtf8(Warning_Step_Not_Positive) << true
                            << false;
}

void Bad_Input_Test::step_box() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, warning);
    QFETCH(bool, window_opens);
    constexpr double Earlier_Step = 0.125;
    Problem_Settings.Step = Earlier_Step;

    const Dialog_Run bad = Run_With_Step(typed);
    QVERIFY(!bad.timed_out);
    QCOMPARE(bad.boxes.size(), size_t(1));
    QCOMPARE(bad.boxes[0].Icon, warning ? QMessageBox::Warning : QMessageBox::Critical);
    // The long text is quoted as the box kept it.
    if (message.contains(u"%1")) message = message.arg(Parameters_RK_Form->Step_Edit->text());
    QCOMPARE(bad.boxes[0].Text, message);
    QCOMPARE(bad.table.shown, window_opens);
    if (window_opens) {
        QCOMPARE(bad.table.rows, 2);  // the header and the starting point, no summary row
        QVERIFY(!bad.dialog_open_after);
    } else {
        QVERIFY(bad.dialog_open_after);  // left open for a correction
        QCOMPARE(bad.step_after, Earlier_Step);
    }

    // A correct step then runs to the end.
    const Dialog_Run good = Run_With_Step(QStringLiteral("0,1"));
    QVERIFY(!good.timed_out);
    QVERIFY(good.boxes.empty());
    QVERIFY(good.table.shown);
    QCOMPARE(good.table.last_label, QStringLiteral("Yn - Y = "));
    QCOMPARE(good.table.last_x, QStringLiteral("2"));
    QVERIFY(!good.dialog_open_after);
}

void Bad_Input_Test::xn_before_x0_takes_its_one_step_and_stops() {
    Main_Form->X0_Edit->setText(QStringLiteral("2"));
    Main_Form->Xn_Edit->setText(QStringLiteral("0,5"));
    Table_Seen table;
    Modal_Watch watch({[&](QWidget*) { Parameters_RK_Form->Work_Button->click(); },
                       [&](QWidget*) { table = Look_At_Table(); }});
    Main_Form->RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    QVERIFY(table.shown);
    // A step is always taken: the starting point, the point one step of
    // sqrt(0,001) on, where x already lies beyond Xn, and the error row.
    QCOMPARE(table.rows, 4);
    QCOMPARE(table.last_x, QStringLiteral("2,0316"));
    QCOMPARE(table.last_label, QStringLiteral("Yn - Y = "));
}

QTEST_MAIN(Bad_Input_Test)
#include "Bad_Input_Test.moc"
