// The dialog of the exact solution Y(x) as the user works it: what "OK" takes
// and what it refuses (the dialog then stays open and nothing is stored),
// "Отмена", Escape and Enter, and the menu command that opens it.

#include "ui/forms/Exact_Solution_Form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "Key_Typing.h"
#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Start_Up.h"

namespace {

// At x = 0 this gives -2/9 + 11/9 = 1, so it can be evaluated at the "0" passed as x0 beside it.
// One row uses it both as typed and as stored text, which demands that OK keeps the formula
// character for character.
const char* const Default_Exact = "2/3*x - 2/9 + 11/9*exp(-3*x)";

// Opens the dialog as the main window's command does and hands it to step;
// returns what the watch saw. The dialog is closed at the end whatever step did.
Modal_Watch* Run_Dialog(const char* x0_text, const std::function<void(TExact_Solution_Form*)>& step,
                        int* result = nullptr) {
    // The watch has to exist before ShowModal, which blocks until the dialog closes; step runs
    // from inside that call. The caller owns the returned object. Its callback refers to locals of
    // this function, so it must not run after the return.
    auto* watch = new Modal_Watch({[&](QWidget* window) {
        step(static_cast<TExact_Solution_Form*>(window));
        QApplication::processEvents();
    }});
    // The dialog gets the caller's raw pointer. Where that comes from x0.toUtf8().constData(), the
    // temporary byte array lives to the end of the caller's full expression, and so outlasts the
    // dialog.
    TExact_Solution_Form dialog(x0_text);
    const int code = dialog.ShowModal();
    if (result != nullptr) *result = code;
    return watch;
}

}  // namespace

// The tests share the global Exact_Solution, which OK writes and which they read back. QTest runs
// initTestCase once, then init before every test function and again before every data row. A slot
// ending in _data supplies the rows for the slot of the same name without that ending.
class Exact_Solution_Form_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Create_Forms(); }
    void init();
    void controls_and_caption();
    void ok_takes_a_formula_in_x_and_empty_means_not_known_data();
    void ok_takes_a_formula_in_x_and_empty_means_not_known();
    void refusals_keep_the_dialog_open_and_store_nothing_data();
    void refusals_keep_the_dialog_open_and_store_nothing();
    void cancel_and_escape_store_nothing();
    void enter_on_a_focused_button_presses_it();
    void menu_command_opens_the_dialog_with_the_stored_text();
};

// Without this reset a formula stored by one row would be the opening text of the next. The
// separator is pinned because a row types the decimal comma in "0,5*x".
void Exact_Solution_Form_Test::init() {
    Set_Decimal_Separator(',');
    Exact_Solution = "x";
}

void Exact_Solution_Form_Test::controls_and_caption() {
    TExact_Solution_Form dialog("0");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Точное решение"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Y(x) ="));
    QCOMPARE(dialog.OK_Button->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.Cancel_Button->text(), QStringLiteral("Отмена"));
    QCOMPARE(dialog.Exact_Edit->text(), QStringLiteral("x"));  // the stored text
    // A QLineEdit left alone stops at 32767 characters, so this fails unless the dialog raises the
    // limit itself.
    QVERIFY(dialog.Exact_Edit->maxLength() > 1'000'000);
    // The label, the edit and the buttons do not overlap and lie inside the window.
    const QRect client = dialog.rect();
    // The element type is spelled out because the pointers are of different widget classes and a
    // bare braced list would not deduce a common one. geometry() is in the parent's coordinates,
    // which is why it can be compared with the dialog's own rect().
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.Label1, dialog.Exact_Edit,
                                                      dialog.OK_Button, dialog.Cancel_Button})
        QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
    QVERIFY(!dialog.Label1->geometry().intersects(dialog.Exact_Edit->geometry()));
    QVERIFY(!dialog.OK_Button->geometry().intersects(dialog.Cancel_Button->geometry()));
}

// Values are streamed in the order of the addColumn calls, and QFETCH finds them by column name.
// Typed and stored differ in the "blanks" row: three spaces must come back as an empty string.
void Exact_Solution_Form_Test::ok_takes_a_formula_in_x_and_empty_means_not_known_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("x0");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the default problem's solution") << Default_Exact << "0" << Default_Exact;
    QTest::newRow("a decimal comma") << "0,5*x"
                                     << "0"
                                     << "0,5*x";
    QTest::newRow("a function") << "abs(x - 3)"
                                << "0"
                                << "abs(x - 3)";
    QTest::newRow("empty") << ""
                           << "0"
                           << "";
    QTest::newRow("blanks") << "   "
                            << "0"
                            << "";
    // Nothing of Y is evaluated when it is not known, so x0 is not read.
    QTest::newRow("empty with a bad x0") << ""
                                         << "abc"
                                         << "";
    // sqrt(x) has no real value for x < 0, but at x0 = 0 it is 0, so it is accepted. Its
    // counterpart among the refusals is sqrt(x - 1), which is sqrt(-1) at the same x0.
    QTest::newRow("fails left of x0 only") << "sqrt(x)"
                                           << "0"
                                           << "sqrt(x)";
}

void Exact_Solution_Form_Test::ok_takes_a_formula_in_x_and_empty_means_not_known() {
    QFETCH(QString, typed);
    QFETCH(QString, x0);
    QFETCH(QString, stored);
    // Neither Rejected (0) nor Accepted (1), so a result that was never written cannot pass for
    // either.
    int result = -1;
    std::unique_ptr<Modal_Watch> watch(Run_Dialog(
        x0.toUtf8().constData(),
        [&](TExact_Solution_Form* dialog) {
            // The dialog opens with the stored "x" in the field; without clearing, the typed text
            // would be joined to it.
            dialog->Exact_Edit->clear();
            Type_Text(dialog->Exact_Edit, typed);
            QTest::mouseClick(dialog->OK_Button, Qt::LeftButton);
            // Inside the lambda a failed QVERIFY records the failure and returns from the lambda
            // alone; the test function goes on to its own checks.
            QVERIFY(!dialog->isVisible());
        },
        &result));
    QVERIFY(!watch->Timed_Out);
    QVERIFY(watch->Message_Boxes().empty());
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(Exact_Solution), stored);
    QCOMPARE(Exact_Solution_Known(), !stored.isEmpty());
}

// An empty message means that the exact wording is not compared, merely that some text is shown.
void Exact_Solution_Form_Test::refusals_keep_the_dialog_open_and_store_nothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("x0");
    QTest::addColumn<QString>("message");
    QTest::newRow("depends on y") << "x + y"
                                  << "0" << QString::fromUtf8(Message_Exact_Depends_On_Y);
    // The x0 is bad here too, yet the message about y is expected: the dependence on y must be
    // found before x0 is read. The last row, "x" with the same "abc", gets as far as the complaint
    // about x0.
    QTest::newRow("y alone") << "y"
                             << "abc" << QString::fromUtf8(Message_Exact_Depends_On_Y);
    QTest::newRow("fails at x0") << "sqrt(x - 1)"
                                 << "0" << QStringLiteral("Invalid floating operation");
    QTest::newRow("divides by zero at x0") << "1/x"
                                           << "0" << QStringLiteral("Divide by zero");
    QTest::newRow("no formula") << "2 *"
                                << "0" << QString();  // the evaluator's own message
    QTest::newRow("x0 no number") << "x"
                                  << "abc" << QString::fromUtf8(Warning_Bad_Field);
}

void Exact_Solution_Form_Test::refusals_keep_the_dialog_open_and_store_nothing() {
    QFETCH(QString, typed);
    QFETCH(QString, x0);
    QFETCH(QString, message);
    // Differs from every typed text in the table. With the "x" left by init, the row that types
    // "x" could not tell a refused formula from a stored one.
    Exact_Solution = "x * 2";
    bool open_after = false;
    QString edit_after;
    std::unique_ptr<Modal_Watch> watch(
        Run_Dialog(x0.toUtf8().constData(), [&](TExact_Solution_Form* dialog) {
            dialog->Exact_Edit->clear();
            Type_Text(dialog->Exact_Edit, typed);
            QTest::mouseClick(dialog->OK_Button, Qt::LeftButton);  // the watch closes the box
            // Read here because the dialog is a local of Run_Dialog and no longer exists once that
            // returns.
            open_after = dialog->isVisible();
            edit_after = dialog->Exact_Edit->text();
        }));
    QVERIFY(!watch->Timed_Out);
    QVERIFY(open_after);
    QCOMPARE(edit_after, typed);  // what the user typed stays to be mended
    QCOMPARE(Exact_Solution, std::string("x * 2"));
    const std::vector<Modal_Seen> boxes = watch->Message_Boxes();
    // QCOMPARE leaves the function on a mismatch, which guards the boxes[0] accesses below.
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    // As plain text, a formula's characters such as "<" or "&" are shown as they are and not read
    // as markup.
    QCOMPARE(boxes[0].Format, Qt::PlainText);
    if (!message.isEmpty()) QCOMPARE(boxes[0].Text, message);
    QVERIFY(!boxes[0].Text.isEmpty());
}

void Exact_Solution_Form_Test::cancel_and_escape_store_nothing() {
    for (const bool escape : {false, true}) {
        // init runs once for the whole slot, not per pass, so both the stored text and the result
        // are set afresh for Escape.
        Exact_Solution = "x";
        int result = -1;
        std::unique_ptr<Modal_Watch> watch(Run_Dialog(
            "0",
            [&](TExact_Solution_Form* dialog) {
                // A formula that OK accepts, so the unchanged "x" at the end is due to the way of
                // closing and not to a refusal.
                dialog->Exact_Edit->setText(QString::fromUtf8(Default_Exact));
                if (escape) {
                    Press_Key(dialog->Exact_Edit, Qt::Key_Escape);
                } else {
                    QTest::mouseClick(dialog->Cancel_Button, Qt::LeftButton);
                }
                QVERIFY(!dialog->isVisible());
            },
            &result));
        QVERIFY(!watch->Timed_Out);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(Exact_Solution, std::string("x"));
    }
}

void Exact_Solution_Form_Test::enter_on_a_focused_button_presses_it() {
    // Enter in the edit presses nothing; on the focused OK it takes the text.
    bool open_after_enter_in_edit = false;
    std::unique_ptr<Modal_Watch> watch(Run_Dialog("0", [&](TExact_Solution_Form* dialog) {
        // Valid and different from the stored "x", so the last comparison proves that Enter on OK
        // really stored it.
        dialog->Exact_Edit->setText(QStringLiteral("3*x"));
        dialog->Exact_Edit->setFocus();
        Press_Key(dialog->Exact_Edit, Qt::Key_Return);
        open_after_enter_in_edit = dialog->isVisible();
        dialog->OK_Button->setFocus();
        Press_Key(dialog->OK_Button, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    }));
    QVERIFY(!watch->Timed_Out);
    QVERIFY(open_after_enter_in_edit);
    QCOMPARE(Exact_Solution, std::string("3*x"));
}

void Exact_Solution_Form_Test::menu_command_opens_the_dialog_with_the_stored_text() {
    // With x0 = 1 the first formula is 1/0 and is refused, the second is 1/2 and is accepted. init
    // does not restore this field.
    Main_Form->X0_Edit->setText(QStringLiteral("1"));
    Exact_Solution = "x";
    QString shown;
    // Run_Dialog does not fit here, as the command creates the dialog itself. The watch must be in
    // place before trigger(), and the cast is checked because the window comes from outside the
    // test.
    Modal_Watch watch({[&](QWidget* window) {
        auto* dialog = qobject_cast<TExact_Solution_Form*>(window);
        QVERIFY(dialog);
        shown = dialog->Exact_Edit->text();
        // x0 comes from the main window's field: 1/(x - 1) fails there.
        dialog->Exact_Edit->setText(QStringLiteral("1/(x - 1)"));
        QTest::mouseClick(dialog->OK_Button, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        dialog->Exact_Edit->setText(QStringLiteral("1/(x + 1)"));
        QTest::mouseClick(dialog->OK_Button, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }});
    Main_Form->Exact_Solution_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(shown, QStringLiteral("x"));
    // One box for two clicks: the refused formula raised it, the accepted one raised none.
    QCOMPARE(watch.Message_Boxes().size(), size_t(1));
    QCOMPARE(watch.Message_Boxes()[0].Text, QStringLiteral("Divide by zero"));
    QCOMPARE(Exact_Solution, std::string("1/(x + 1)"));
    // The command lies in «Решение», after a separator of its own below the
    // comparison and the convergence order.
    const QList<QAction*> items =
        Main_Form->MainMenu1->findChild<QMenu*>(QStringLiteral("Work_Menu"))->actions();
    const qsizetype at = items.indexOf(Main_Form->Exact_Solution_Menu);
    // indexOf gives -1 for a missing action, so this catches a command absent from the menu and
    // also keeps the indices at - 1 and at - 2 in range.
    QVERIFY(at >= 2);
    QVERIFY(items[at - 1]->isSeparator());
    QCOMPARE(items[at - 2], Main_Form->Study_Menu);
    QVERIFY(items.indexOf(Main_Form->N2) < at);
}

QTEST_MAIN(Exact_Solution_Form_Test)
#include "Exact_Solution_Form_Test.moc"
