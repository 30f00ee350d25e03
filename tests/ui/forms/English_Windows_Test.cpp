// The windows with English chosen: every text each window shows is English
// (not one Cyrillic letter), a few are the very words, and the texts fit the
// places of the fixed layouts drawn for the Russian ones. The Russian texts
// themselves are what the other tests of each window check.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../results/Problem_Setup.h"
#include "../support/Modal_Watch.h"
#include "../support/Progress_Seam.h"
#include "Visible_Texts.h"
#include "platform/Errors.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Problem_Book.h"
#include "runs/Runs.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Examples_Menu.h"
#include "ui/forms/Exact_Solution_Form.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Plot_Window.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/Result_Model.h"
#include "ui/results/Study_Form.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Language.h"
#include "ui/toolkit/Text_Fields.h"

namespace {

// Where a fixed layout cuts or covers a text: a label or button narrower than
// its text needs, or two controls of one parent that overlap.
QString Layout_Problems(QWidget* window) {
    // Builds one line per problem found. An empty result means the layout is good, and a caller
    // prints the text as its failure message otherwise.
    QString problems;
    // The search goes down through all levels of nesting, so labels inside group boxes or panels
    // are measured as well as direct children.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Asks whether the widget would show if the window did, so the answer does not depend on
        // the window being on the screen at this moment.
        if (!widget->isVisibleTo(window)) continue;
        // A push button's own hint asks for a least width whatever its text:
        // its text with the margins of its frame is what has to fit.
        int needed = 0;
        // Push buttons come first because a QPushButton is a QAbstractButton too and would
        // otherwise be judged by its size hint. The access mark & takes no room on the button, so
        // it is removed before measuring. A text 50 px wide needs 50 + 12 = 62.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            needed =
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 12;
        else if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget))
            needed = widget->sizeHint().width();
        // For other kinds of widget, such as an edit or a combo box, needed is still 0, so they
        // can't be reported here. Only the overlap check below looks at them.
        if (widget->width() < needed)
            problems += QStringLiteral("%1 is %2 px wide, its text needs %3\n")
                            .arg(visible_texts::Name_Of(widget))
                            .arg(widget->width())
                            .arg(needed);
    }
    // Each pair of widgets is met in both orders. The pointer comparison a >= b drops one of the
    // two, and a widget paired with itself, so an overlap is reported once.
    for (QWidget* a : widgets) {
        for (QWidget* b : widgets) {
            // Only siblings are compared: geometry() is given in the parent's coordinates, so
            // rectangles under different parents have no common origin.
            if (a >= b || a->parentWidget() != b->parentWidget()) continue;
            // A child that is a window of its own has its geometry in screen coordinates, so it is
            // left out even if it shares the parent.
            if (!a->isVisibleTo(window) || !b->isVisibleTo(window) || a->isWindow() ||
                b->isWindow())
                continue;
            // Both widgets must be a label, a button, a line edit or a combo box. A plain
            // container or frame that lies under controls is no fault and is not reported. The
            // same condition is written twice, once for each widget of the pair, and must be
            // changed in both places.
            const bool control = [](QWidget* w) {
                return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                       qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
            }(a) && [](QWidget* w) {
                return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                       qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
            }(b);
            // Controls that merely touch do not count: one covering x from 0 to 9 and its
            // neighbour starting at 10 share no pixel.
            if (control && a->geometry().intersects(b->geometry()))
                problems += QStringLiteral("%1 overlaps %2\n")
                                .arg(visible_texts::Name_Of(a), visible_texts::Name_Of(b));
        }
    }
    return problems;
}

// Lists every gathered text with its place, one to a line. It is the failure message when a wanted
// text is missing, so that the log shows what the window had instead.
QString All(const QList<Shown_Text>& texts) {
    QString all;
    for (const Shown_Text& text : texts)
        all += text.Where + QStringLiteral(": ") + text.Text + u'\n';
    return all;
}

// The whole text must be equal, with its case, access marks and punctuation: "Close" is not found
// in "Close all", nor "About" in "&About". Wanted texts therefore have to be written as
// Visible_Texts gives them.
bool Shows(const QList<Shown_Text>& texts, const QString& wanted) {
    for (const Shown_Text& text : texts)
        if (text.Text == wanted) return true;
    return false;
}

}  // namespace

// Checks each window by opening it with English chosen and gathering its texts while it is open.
// Qt Test calls initTestCase once, then init before every test and every data row; a slot ending
// in _data supplies the rows of the test with the same name. The forms are global and live through
// the whole run, so field contents and choices made in one test are still there in the next. init
// sets only the problem and the locale anew.
class English_Windows_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void main_window();
    void main_window_warnings_data();
    void main_window_warnings();
    void parameter_dialogs_data();
    void parameter_dialogs();
    void a_refused_step_is_told_in_english();
    void a_refused_order_is_told_in_english();
    void about_box();
    void progress_window();
    void warnings_and_errors_data();
    void warnings_and_errors();
    void a_too_long_field();
    void grid_context_menu();
    void study_window();
    void result_windows_data();
    void result_windows();
    void diagram();
    void comparison_and_its_diagram();
    void plot_of_a_run();
    void plot_with_the_exact_solution();
    void charts_of_the_comparison();
    void exact_solution_dialog();
    void examples_menu();
    void numbers_keep_the_locales_separator();
};

void English_Windows_Test::initTestCase() {
    // The language is set before Create_Forms, so the forms are already built with English in
    // force. A failure here ends the run, because every later test depends on it.
    QVERIFY(Set_Language(Language::English));
    Set_Up_Application_Identity();
    Create_Forms();
    Set_Hint_Delay(100);
}

// Language and number format are kept apart on purpose: the words are English while the default
// locale stays Russian. That is why texts expected below hold numbers such as 0,25 with a comma.
void English_Windows_Test::init() {
    Set_Problem({});  // a decimal comma, as a Russian locale writes it
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// The access letters of the items of one menu (or bar), upper case, in order.
QString Access_Letters(const QList<QAction*>& actions) {
    // Walks each text looking for a single &, and takes the character after it. "E&xit" gives X. A
    // doubled && stands for a printed ampersand and gives nothing, and a & at the very end is
    // ignored because nothing follows it.
    QString letters;
    for (const QAction* action : actions) {
        // Separators and hidden items can't be reached by a key, so their letters would only cause
        // false clashes.
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString text = action->text();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&') continue;
            if (text[i + 1] != u'&') letters += text[i + 1].toUpper();
            // Steps over the character just examined. Without this, the second & of a pair would
            // be taken for the start of a mark.
            ++i;
        }
    }
    return letters;
}

void English_Windows_Test::main_window() {
    // Shown for the texts and the layout check, and hidden again at the end, because the later
    // tests use the same form.
    Main_Form->Show();
    const QList<Shown_Text> texts = Visible_Texts(Main_Form);
    // Russian, named in Russian: the one text that is meant to be Cyrillic.
    const QStringList allowed{QString::fromUtf8("&Язык: русский"),
                              QString::fromUtf8("Язык: русский")};  // its tool tip
    // Cyrillic_Texts gives the offending texts themselves, apart from the allowed ones, so the
    // same call serves as the condition and as the failure message.
    QVERIFY2(Cyrillic_Texts(texts, allowed).isEmpty(), qPrintable(Cyrillic_Texts(texts, allowed)));
    // The [*] is Qt's place for the mark of unsaved changes. windowTitle() returns it as it was
    // set, though the frame never shows these three characters.
    QCOMPARE(Main_Form->windowTitle(), QStringLiteral("Course project. Solving ODEs.[*]"));
    const QList<QAction*> tops = Main_Form->MainMenu1->actions();
    // The number is checked before the items are indexed: a failed comparison leaves the test, so
    // tops[2] is not read from a shorter list.
    QCOMPARE(tops.size(), 3);
    QCOMPARE(tops[0]->text(), QStringLiteral("&File"));
    QCOMPARE(tops[1]->text(), QStringLiteral("&Solution"));
    QCOMPARE(tops[2]->text(), QStringLiteral("&Help"));
    // The texts hold en dashes and ellipses as single characters, so they are decoded as UTF-8.
    // Three dots typed in place of … would not match.
    for (const char* wanted : {"Runge–Kutta method", "Compare methods", "Order of convergence…",
                               "&Exact solution…", "&About", "E&xit", "&Open…", "&Examples",
                               "Equation:",
                               "Initial condition:", "End point:", "Precision:",
                               "Exact value Y(Xn) = ", "enter the function f(x,y)"})
        QVERIFY2(Shows(texts, QString::fromUtf8(wanted)), wanted);
    // Each menu's access letters are Latin and its own.
    QList<QList<QAction*>> menus{tops};
    // Letters need to differ only within one menu, so each menu is kept as a list of its own: the
    // bar, each menu of the bar, and each submenu directly below those. Deeper levels are not
    // followed.
    for (QAction* top : tops) {
        menus.append(top->menu()->actions());
        for (QAction* item : top->menu()->actions())
            if (item->menu()) menus.append(item->menu()->actions());
    }
    for (const QList<QAction*>& menu : menus) {
        const QString letters = Access_Letters(menu);
        // Each letter is looked for again from the next position on. The bar gives FSH, which
        // passes; FSF would fail at the first F. The one letter allowed outside ASCII is Я, the
        // mark of the item that offers Russian in Russian.
        for (qsizetype i = 0; i < letters.size(); ++i) {
            QVERIFY2(letters.indexOf(letters[i], i + 1) < 0, qPrintable(letters));
            QVERIFY2(letters[i].unicode() < 0x80 || letters[i] == QChar(u'Я'),
                     qPrintable(letters));
        }
    }
    const QString layout = Layout_Problems(Main_Form);
    QVERIFY2(layout.isEmpty(), qPrintable(layout));
    Main_Form->hide();
}

// Each row spoils one field and names the warning it must cause. The texts fail for different
// reasons: missing, not a number, a number out of range, and too long.
void English_Windows_Test::main_window_warnings_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no function") << "Func_Edit" << "" << "Error. You have not entered a function.";
    QTest::newRow("a bad field") << "X0_Edit" << "abc"
                                 << "Error. One of the fields is filled in wrongly.";
    // -1 can be read as a number, so it gets past the check of the format and is refused for its
    // sign.
    QTest::newRow("bad precision") << "Precision_Edit" << "-1"
                                   << "Error. The precision must be a positive number.";
    // One character over the limit, the shortest text that is refused for its length. The warning
    // names the field by its label without the colon: "End point:" in the window, “End point”
    // here.
    QTest::newRow("too long") << "Xn_Edit" << QString(Field_Text_Limit + 1, u'1')
                              << QString::fromUtf8(
                                     "Error. The field “End point” holds more than 1 000 000 "
                                     "characters.");
}

// All six fields are first given good values, since the form still holds what the previous row
// typed. Only then is the row's field overwritten, so the one warning that appears can come from
// no other field.
void English_Windows_Test::main_window_warnings() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    Main_Form->Func_Edit->setText(QStringLiteral("2 * x"));
    Main_Form->X0_Edit->setText(QStringLiteral("0"));
    Main_Form->Y0_Edit->setText(QStringLiteral("1"));
    Main_Form->Xn_Edit->setText(QStringLiteral("1"));
    Main_Form->Precision_Edit->setText(QStringLiteral("0,001"));
    // With an exact value given, the check has no reference value to compute, which could bring a
    // warning of its own.
    Main_Form->Yn_Edit->setText(QStringLiteral("2"));
    Main_Form->findChild<QLineEdit*>(field)->setText(text);
    // The watch must exist before the command is triggered: a modal box keeps trigger() from
    // returning until something closes it, and here that is the watch.
    Modal_Watch watch;
    Main_Form->N2->trigger();
    const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Title, QStringLiteral("Course project. Solving ODEs."));
    QCOMPARE(boxes[0].Text, warning);
    // A refused check must stop the command, so no parameter dialog may open after the warning.
    QVERIFY(watch.Windows().empty());
}

// The forms are cast to the base pointer because Qt Test compares the type of each value with the
// type of its column, and a pointer to a derived form is another type. The pointers are already
// set here, as initTestCase runs before the data slots.
void English_Windows_Test::parameter_dialogs_data() {
    QTest::addColumn<TParameters_Form*>("form");
    QTest::addColumn<QString>("caption");
    // The narrowest dialog: its caption is the name alone, so that the frame shows it whole.
    QTest::newRow("Runge-Kutta") << static_cast<TParameters_Form*>(Parameters_RK_Form)
                                 << QString::fromUtf8("Runge–Kutta");
    QTest::newRow("Adams") << static_cast<TParameters_Form*>(Parameters_Adams_Form)
                           << QStringLiteral("Adams method");
    QTest::newRow("predictor-corrector") << static_cast<TParameters_Form*>(Parameters_Adams_PK_Form)
                                         << QString::fromUtf8("Adams predictor–corrector method");
    QTest::newRow("improved Euler") << static_cast<TParameters_Form*>(Parameters_Eiler_Form)
                                    << QStringLiteral("Improved Euler method");
}

void English_Windows_Test::parameter_dialogs() {
    QFETCH(TParameters_Form*, form);
    QFETCH(QString, caption);
    QList<Shown_Text> texts;
    QString layout;
    // The callback runs while ShowModal is still waiting, the time when the dialog is laid out and
    // visible. The results are kept in local variables and checked after it has closed.
    Modal_Watch watch({[&](QWidget* window) {
        texts = Visible_Texts(window);
        layout = Layout_Problems(window);
        // The pointer is null in a dialog without a choice of step mode, so it is tested here and
        // again below. The texts of both modes are gathered into one list; a text that is in it
        // twice does no harm.
        if (form->Step_RadioButton) {  // the other mode enables the label and the box
            form->Step_RadioButton->click();
            texts += Visible_Texts(window);
        }
    }});
    form->ShowModal();
    // Checked first, since a watch that ran out of time may have left the lists incomplete.
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QVERIFY2(layout.isEmpty(), qPrintable(layout));
    // Also guards the check for Cyrillic above, which an empty list would pass: this text must
    // have been gathered.
    QVERIFY2(Shows(texts, QStringLiteral("Order of accuracy:")), qPrintable(All(texts)));
    QCOMPARE(form->Work_Button->text(), QStringLiteral("Solve"));
    if (form->Step_RadioButton) {
        QCOMPARE(form->Step_RadioButton->text(), QStringLiteral("with automatic step selection"));
        QCOMPARE(form->NoStep_RadioButton->text(), QStringLiteral("with a constant step"));
        QCOMPARE(form->Given_Step_CheckBox->text(), QStringLiteral("&set the step h"));
    }
}

// The automatic mode is chosen first, because it enables the step box. 0 is a proper number, so
// what is refused is its value and not its format. The click on the button waits in the message
// box until the watch closes it, then the callback ends and the dialog is closed in turn.
void English_Windows_Test::a_refused_step_is_told_in_english() {
    Modal_Watch watch({[](QWidget*) {
        Parameters_RK_Form->Step_RadioButton->click();
        Parameters_RK_Form->Step_Edit->setText(QStringLiteral("0"));
        Parameters_RK_Form->Work_Button->click();
    }});
    Parameters_RK_Form->ShowModal();
    const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Title, QStringLiteral("Course project. Solving ODEs."));
    QCOMPARE(boxes[0].Text, QStringLiteral("Error. The step must be a positive number."));
    // Comparing the whole list checks two things: there is exactly one button, and its caption is
    // OK.
    QCOMPARE(boxes[0].Buttons, QStringList{QStringLiteral("OK")});
}

// 4 is outside the two orders the Adams dialog takes. setCurrentText has an effect only if the box
// can be edited or already lists the text, so this test depends on one of the two.
void English_Windows_Test::a_refused_order_is_told_in_english() {
    Modal_Watch watch({[](QWidget*) {
        Parameters_Adams_Form->Precision_Type->setCurrentText(QStringLiteral("4"));
        Parameters_Adams_Form->Work_Button->click();
    }});
    Parameters_Adams_Form->ShowModal();
    const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Title, QStringLiteral("Course project. Solving ODEs."));
    QCOMPARE(boxes[0].Text, QStringLiteral("Error. The order of accuracy must be 2 or 3."));
}

void English_Windows_Test::about_box() {
    QList<Shown_Text> texts;
    QString layout;
    Modal_Watch watch({[&](QWidget* window) {
        texts = Visible_Texts(window);
        layout = Layout_Problems(window);
    }});
    About_Form->ShowModal();
    QCOMPARE(About_Form->windowTitle(), QStringLiteral("About..."));
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    // Only the first line is compared; the rest of the label is left free to change.
    QVERIFY(
        About_Form->Label1->text().startsWith(QStringLiteral("Course project. Solving ODEs.\n")));
    QVERIFY2(layout.isEmpty(), qPrintable(layout));
    // Layout_Problems finds texts that are cut or covered, but not a label reaching past the edge
    // of the window. That is checked here for both labels.
    for (QLabel* label : {About_Form->Label1, About_Form->Label2})
        QVERIFY(About_Form->rect().contains(label->geometry()));
}

// The first Stage call has to bring the window up, which the check of Window() confirms before it
// is used. The second call then changes the stage of a window already open, and its values 3 and
// 0.25 must appear as "Pass 3, step 0,25", with the comma of the locale.
void English_Windows_Test::progress_window() {
    Progress_Seam seam;
    seam.Events_Every(0);  // each call updates the window
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Benchmark), Main_Form);
    progress.Stage(2, 0.5);
    QVERIFY(progress.Window());
    progress.Stage(3, 0.25);  // the stage shown once the window is up
    const QList<Shown_Text> texts = Visible_Texts(progress.Window());
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QCOMPARE(progress.Window()->windowTitle(), QStringLiteral("Course project. Solving ODEs."));
    QVERIFY2(Shows(texts, QString::fromUtf8("Comparing the methods…")), qPrintable(All(texts)));
    QVERIFY2(Shows(texts, QStringLiteral("Pass 3, step 0,25")), qPrintable(All(texts)));
    QVERIFY2(Shows(texts, QStringLiteral("Cancel")), qPrintable(All(texts)));
}

// Pairs each text of the core with the English one the user must see. The core's constants are
// used and not copies of their words, so rewording one without its translation makes a row fail.
void English_Windows_Test::warnings_and_errors_data() {
    QTest::addColumn<QString>("core");  // the core's text
    QTest::addColumn<bool>("error");    // shown as an error; otherwise as a warning
    QTest::addColumn<QString>("english");
    // Both texts go through UTF-8, because they hold Cyrillic letters, quotation marks and dashes
    // that a plain conversion would spoil.
    const auto row = [](const char* name, const char* core, bool error, const char* english) {
        QTest::newRow(name) << QString::fromUtf8(core) << error << QString::fromUtf8(english);
    };
    row("no function", Warning_No_Function, false, "Error. You have not entered a function.");
    row("a bad field", Warning_Bad_Field, false, "Error. One of the fields is filled in wrongly.");
    row("bad precision", Warning_Bad_Precision, false,
        "Error. The precision must be a positive number.");
    row("no reference", Warning_No_Reference, false,
        "Error. The exact value Y(Xn) could not be computed to the given precision. Enter it in "
        "the field “Exact value”.");
    row("step too small for the reference", Warning_Reference_Step_Too_Small, false,
        "The step is too small: x does not advance, and the exact value Y(Xn) cannot be "
        "computed. Enter it in the field “Exact value”.");
    row("step too small", Message_Step_Too_Small, true,
        "The step is too small: the solution does not reach the end point.");
    row("too many steps", Message_Too_Many_Steps, true,
        "Too many steps: ask for less precision or a larger step.");
    // The error display adds the full stop after a letter, in English too.
    row("stopped", Message_Cancelled, true, "The computation was stopped.");
    row("an evaluator's message", "Invalid floating point operation", true,
        "Invalid floating point operation.");
}

// Sends the text the way the program would: a warning directly, an error inside an exception. A
// stopped computation has its own exception type, ECancelled, so it can't be sent as an Error that
// merely carries the same words.
void English_Windows_Test::warnings_and_errors() {
    QFETCH(QString, core);
    QFETCH(bool, error);
    QFETCH(QString, english);
    Modal_Watch watch;
    if (!error)
        Show_Warning(core);
    else if (core == QString::fromUtf8(Message_Cancelled))
        Show_Error(ECancelled());
    else
        Show_Error(Error(core.toStdString()));
    const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Title, QStringLiteral("Course project. Solving ODEs."));
    // The same title for all: the icon tells a warning from an error.
    QMessageBox::Icon icon = error ? QMessageBox::Critical : QMessageBox::Warning;
    // The row of the stopped computation is marked as an error because it goes through Show_Error,
    // yet its icon is the one for information: the user asked for the stop.
    if (error && core == QString::fromUtf8(Message_Cancelled)) icon = QMessageBox::Information;
    QCOMPARE(boxes[0].Icon, icon);
    QCOMPARE(boxes[0].Text, english);
    QCOMPARE(boxes[0].Buttons, QStringList{QStringLiteral("OK")});
}

void English_Windows_Test::a_too_long_field() {
    QCOMPARE(Text_Too_Long_Warning(QStringLiteral("h")),
             QString::fromUtf8("Error. The field “h” holds more than 1 000 000 characters."));
}

void English_Windows_Test::grid_context_menu() {
    Grid_View grid(80, 24);
    Result_Model model(false);
    // The table is filled before the grid gets the model, so the grid finds the finished rows at
    // once and needs no signal of a change. The run has no progress window and takes the default
    // problem that init set.
    Run_RK(model.Table(), nullptr);
    grid.setModel(&model);
    // The menu is read without being popped up. The pointer owns it and deletes it at the end of
    // the test.
    std::unique_ptr<QMenu> menu(grid.Make_Context_Menu(nullptr));
    QList<Shown_Text> texts = Visible_Texts(menu.get());
    texts += Visible_Texts(&grid);
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Copy"));
    QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Select all"));
    // The grid's headers are the core's, shown in English; its numbers as they are.
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("x"));
    // The title stored in the table stays Russian even with English chosen. Translation happens
    // only where a text is shown, so code that compares the core's texts does not depend on the
    // language.
    QCOMPARE(QString::fromStdString(model.Table().Title),
             QString::fromUtf8("Метод Рунге-Кутта 2 порядка"));
}

void English_Windows_Test::study_window() {
    TStudy_Form form;
    form.Set_Yn_Typed(false);  // the note of a computed Yn shows under the chart
    QList<Shown_Text> texts;
    {
        // The button's handler is called inside the open dialog, so the texts include the computed
        // table and chart, not only the empty form. The inner block ends this watch before a
        // second one is made for the same form.
        Modal_Watch watch({[&](QWidget* window) {
            form.Work_ButtonClick();
            texts = Visible_Texts(window);
        }});
        form.ShowModal();
        QVERIFY(!watch.Timed_Out);
        QVERIFY(watch.Message_Boxes().empty());
    }
    // An empty result would leave the texts of the table and chart unchecked, so it is ruled out
    // first.
    QVERIFY(!form.Result().Rows.empty());
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QCOMPARE(form.windowTitle(), QStringLiteral("Order of convergence"));
    for (const char* wanted : {"Method:", "Order of accuracy:", "Step halvings k =", "Solve",
                               "Report…", "Close", "Runge–Kutta", "improved Euler", "steps",
                               "runs", "slope 2"})
        QVERIFY2(Shows(texts, QString::fromUtf8(wanted)), wanted);
    QVERIFY(form.Chart_Note->text().startsWith(QStringLiteral("Yn was computed by the program")));

    // A refused choice is told in English too.
    Modal_Watch refused({[&](QWidget*) {
        // 40 is a whole number but lies above the upper end of 12, so it is the range that refuses
        // it. The form is opened a second time for this.
        form.Halvings_Edit->setText(QStringLiteral("40"));
        form.Work_ButtonClick();
    }});
    form.ShowModal();
    const std::vector<Modal_Seen> boxes = refused.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Text,
             QStringLiteral("Error. The number of step halvings must be a whole number from 1 "
                            "to 12."));
}

// The rows cover both step modes and both orders across the four result windows. The caption gives
// the order for each method except improved Euler, whose caption is the same name as its dialog's.
void English_Windows_Test::result_windows_data() {
    QTest::addColumn<TForm*>("form");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("constant");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Runge-Kutta 2") << static_cast<TForm*>(RK_Form) << 2 << true
                                   << QString::fromUtf8("Runge–Kutta method of order 2");
    QTest::newRow("Runge-Kutta 3, automatic") << static_cast<TForm*>(RK_Form) << 3 << false
                                              << QString::fromUtf8("Runge–Kutta method of order 3");
    QTest::newRow("Adams 3") << static_cast<TForm*>(Adams_Form) << 3 << true
                             << QStringLiteral("Adams method of order 3");
    QTest::newRow("predictor-corrector 2, automatic")
        << static_cast<TForm*>(Adams_PK_Form) << 2 << false
        << QString::fromUtf8("Adams predictor–corrector method of order 2");
    QTest::newRow("improved Euler") << static_cast<TForm*>(Eiler_Form) << 2 << true
                                    << QStringLiteral("Improved Euler method");
}

void English_Windows_Test::result_windows() {
    QFETCH(TForm*, form);
    QFETCH(int, order);
    QFETCH(bool, constant);
    QFETCH(QString, caption);
    // Replaces the default problem from init with the order and mode of the row. Rows with a
    // constant step use 0.125, those with an automatic one start from 0.5. It must be set before
    // ShowModal, which runs the method.
    Problem problem;
    problem.Order = order;
    problem.Const_Step = constant;
    problem.Step = constant ? 0.125 : 0.5;
    Set_Problem(problem);
    QList<Shown_Text> texts;
    QString layout;
    Modal_Watch watch({[&](QWidget* window) {
        texts = Visible_Texts(window);
        layout = Layout_Problems(window);
        // The grid is found by its object name. Its context menu is built but not opened, and its
        // texts are added to the window's, which is how "Copy" comes to be among the wanted ones.
        auto* grid = window->findChild<Grid_View*>(QStringLiteral("Work_Table"));
        std::unique_ptr<QMenu> menu(grid->Make_Context_Menu(nullptr));
        texts += Visible_Texts(menu.get());
    }});
    form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QCOMPARE(form->windowTitle(), caption);
    for (const char* wanted : {"Close", "Plot", "Save table…", "Report…", "Copy", "i", "x", "y"})
        QVERIFY2(Shows(texts, QString::fromUtf8(wanted)), wanted);
    QVERIFY2(layout.isEmpty(), qPrintable(layout));
}

void English_Windows_Test::diagram() {
    Set_Problem({});
    Result_Table order_2, order_3;
    Benchmark_Results results;
    // The two tables are filled only because the run needs somewhere to write; the diagram is
    // drawn from the results alone.
    Run_Benchmark(order_2, order_3, nullptr, &results);
    // Changed before the window is built, as the legend entry for an error of 0 is expected among
    // its texts below.
    results[3].Error = 0;  // a run on the floor, for its note and its legend entry
    Diagram_Window diagram(results);
    diagram.resize(860, 560);
    const QList<Shown_Text> texts = Visible_Texts(&diagram);
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QCOMPARE(diagram.windowTitle(), QStringLiteral("Accuracy and the number of calls"));
    for (const char* wanted : {"number of calls", "second-order methods", "third-order methods",
                               "predictor–corrector method", "error 0 — at the lower edge"})
        QVERIFY2(Shows(texts, QString::fromUtf8(wanted)), wanted);
    // The hints of the points, made with the content.
    const Diagram_Content content = Diagram_Contents(results);
    for (const Diagram_Point& point : content.Points)
        QVERIFY2(!Has_Cyrillic(point.Tip), qPrintable(point.Tip));
}

void English_Windows_Test::comparison_and_its_diagram() {
    Set_Problem({});
    QList<Shown_Text> texts, diagram_texts;
    QString layout;
    // The callbacks are used in the order the windows open. The first gathers the texts of the
    // comparison before it clicks; the click opens the diagram as a second modal window and
    // returns only when the second callback has run and the diagram is closed.
    Modal_Watch watch({[&](QWidget* window) {
                           texts = Visible_Texts(window);
                           layout = Layout_Problems(window);
                           Benchmark_Form->Diagram_Button->click();
                       },
                       [&](QWidget* window) { diagram_texts = Visible_Texts(window); }});
    Benchmark_Form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    // Without this count, a diagram that did not open would leave its list empty and pass the
    // check for Cyrillic.
    QCOMPARE(watch.Windows().size(), std::size_t(2));
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QVERIFY2(Cyrillic_Texts(diagram_texts).isEmpty(), qPrintable(Cyrillic_Texts(diagram_texts)));
    QCOMPARE(Benchmark_Form->windowTitle(), QStringLiteral("Comparison of methods..."));
    for (const char* wanted :
         {"SECOND-ORDER METHODS", "THIRD-ORDER METHODS", "Runge–Kutta method",
          "with a constant step", "with an automatic step", "accuracy", "time", "Close",
          "Diagram", "Save table…", "Report…"})
        QVERIFY2(Shows(texts, QString::fromUtf8(wanted)), wanted);
    // A time cell's hint: the microseconds in English.
    bool microseconds = false;
    // The measured time differs from run to run, so only the unit at the end of the hint is
    // compared. One such text is enough.
    for (const Shown_Text& text : texts)
        microseconds = microseconds || text.Text.endsWith(QString::fromUtf8(" µs"));
    QVERIFY(microseconds);
    QVERIFY2(layout.isEmpty(), qPrintable(layout));
}

void English_Windows_Test::plot_of_a_run() {
    Set_Problem({});
    QList<Shown_Text> texts;
    // The plot opens from inside the result window, so two modal windows are nested and only the
    // second one's texts are kept.
    Modal_Watch watch({[](QWidget*) { RK_Form->Window().Plot_Button->click(); },
                       [&](QWidget* window) { texts = Visible_Texts(window); }});
    RK_Form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Windows().size(), std::size_t(2));
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    // The title is put together from a word of the plot window and the caption of the run, and
    // both parts must be English. The order 2 is that of the default problem.
    QVERIFY2(Shows(texts, QString::fromUtf8("Plot — Runge–Kutta method of order 2")),
             qPrintable(All(texts)));
}

// The plot lab with Y(x) known: its lower pane, the direction field, an
// integral curve and the notes of its status line.
void English_Windows_Test::plot_with_the_exact_solution() {
    Set_Problem({});
    std::string message;
    // The solution is set before the run, as the panes and the field of the plot lab are to be
    // seen with Y(x) known. On failure, message holds the reason.
    QVERIFY(Set_Exact_Solution("x * x + 1", 0, message));
    QList<Shown_Text> texts;
    Modal_Watch watch({[](QWidget*) { RK_Form->Window().Plot_Button->click(); },
                       [&](QWidget* window) {
                           auto* lab = window->findChild<Lab_Chart*>();
                           // A failed check inside the callback leaves only the callback. The test
                           // is marked as failed, but it goes on to the lines after ShowModal.
                           QVERIFY(lab);
                           lab->Field_Check()->setChecked(true);
                           auto* readout = window->findChild<QLabel*>("Plot_Coordinates");
                           QVERIFY(readout);
                           for (const Lower_Pane pane :
                                {Lower_Pane::Error, Lower_Pane::Error_Log, Lower_Pane::Step}) {
                               // The texts are gathered anew for each of the three panes, since a
                               // pane's own words, such as "step h(x)", need to be seen only while
                               // it is chosen.
                               lab->Set_Pane(pane);
                               // The readout whole on its line at the window's own size.
                               lab->Show_Coordinates(
                                   Lab_Chart::Lower_Pane_Index,
                                   lab->Lower_View()->viewport()->rect().center());
                               const QString read = lab->Coordinates();
                               QVERIFY(!read.isEmpty() && !read.contains(u'\n'));
                               // The width is measured with the label's own font and compared with
                               // the space inside its margins. A readout that fits in Russian may
                               // still be too long in English.
                               QVERIFY2(readout->fontMetrics().horizontalAdvance(read) <=
                                            readout->contentsRect().width(),
                                        qPrintable(read));
                               texts += Visible_Texts(window);
                           }
                           // A curve from a point off the range of numbers stops there.
                           lab->Add_Curve_At(QPointF(0.5, 1.5));
                           // Gathered once more, because adding the curve may have put a note on
                           // the status line that was not there before.
                           texts += Visible_Texts(window);
                       }});
    RK_Form->ShowModal();
    // Stands before the checks on purpose: a failed one returns from the test at once and would
    // leave x * x + 1 set for the tests that follow.
    Set_Exact_Solution("", 0, message);
    QVERIFY(!watch.Timed_Out);
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    for (const char* wanted : {"Direction field", "Reset zoom", "Clear curves", "step h(x)",
                               "What the lower chart shows", "Save picture…"})
        QVERIFY2(Shows(texts, QString::fromUtf8(wanted)), wanted);
}

void English_Windows_Test::charts_of_the_comparison() {
    Set_Problem({});
    QList<Shown_Text> texts;
    // As with the diagram, the charts open on top of the comparison, and the click returns only
    // after they have been closed.
    Modal_Watch watch({[](QWidget*) { Benchmark_Form->Charts_Button->click(); },
                       [&](QWidget* window) { texts = Visible_Texts(window); }});
    Benchmark_Form->ShowModal();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Windows().size(), std::size_t(2));
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QVERIFY2(Shows(texts, QStringLiteral("Plots of the methods")), qPrintable(All(texts)));
    QVERIFY2(Shows(texts, QString::fromUtf8("Runge–Kutta, const. step, order 2")),
             qPrintable(All(texts)));
    QCOMPARE(Benchmark_Form->Charts_Button->text(), QStringLiteral("Plots"));
}

void English_Windows_Test::exact_solution_dialog() {
    QList<Shown_Text> texts;
    QString layout;
    Modal_Watch watch({[&](QWidget* window) {
        texts = Visible_Texts(window);
        layout = Layout_Problems(window);
        // The cast is not checked at run time. It holds because the command triggered below opens
        // this dialog and no other.
        auto* form = static_cast<TExact_Solution_Form*>(window);
        // The formula can be read without error but contains y, so it is refused for its meaning.
        // The click on OK therefore ends in one message box, counted below.
        form->Exact_Edit->setText(QStringLiteral("x * y"));
        form->OK_Button->click();
    }});
    // The main window keeps what earlier tests typed, so x0 is given a known value before the
    // dialog is opened.
    Main_Form->X0_Edit->setText(QStringLiteral("0"));
    Main_Form->Exact_Solution_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QVERIFY2(Shows(texts, QStringLiteral("Exact solution")), qPrintable(All(texts)));
    QVERIFY2(Shows(texts, QStringLiteral("Cancel")), qPrintable(All(texts)));
    QVERIFY2(layout.isEmpty(), qPrintable(layout));
    const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Text, QStringLiteral("Error. The exact solution may depend on x only."));
}

// The book's problems, named in English, each with a Latin access letter of
// its own and its description as the hint.
void English_Windows_Test::examples_menu() {
    // The menu is built on a local parent and apart from the main window. The callback does
    // nothing, as no example is chosen here.
    QMenu file;
    QMenu* examples = Add_Examples_Menu(&file, [](const Book_Problem&) {});
    QCOMPARE(examples->title(), QStringLiteral("&Examples"));
    const QList<Shown_Text> texts = Visible_Texts(examples);
    QVERIFY2(Cyrillic_Texts(texts).isEmpty(), qPrintable(Cyrillic_Texts(texts)));
    QString letters;
    for (QAction* item : examples->actions()) {
        const QString text = item->text();
        // The position of the first & is enough, since the book's titles have one access mark. It
        // must be there and must be followed by a character.
        const qsizetype at = text.indexOf(u'&');
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        const QChar letter = text[at + 1].toUpper();
        QVERIFY2(letter.unicode() < 0x80 && letter.isLetter(), qPrintable(text));
        // Compared with the letters of the items before it, and only then added, so the second of
        // two equal letters is the one reported.
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters += letter;
        QVERIFY(!item->toolTip().isEmpty());
    }
    // Each item has added exactly one letter, so this also proves that the menu has one item for
    // each problem of the book and no separators.
    QCOMPARE(letters.size(), Book_Size);
    QCOMPARE(examples->actions()[1]->text(), QStringLiteral("&Exponential growth: y' = y"));
}

// English words, the user's own decimal separator: the numbers are those of
// the Russian windows.
void English_Windows_Test::numbers_keep_the_locales_separator() {
    // The model counts as row, column and the table as column, row: index(2, 1) and Cell(1, 2) are
    // the same cell. Row 0 is the header and row 1 the starting point, so this is x after the
    // first step. The shown text must equal the stored one, comma included.
    Result_Model model(false);
    Run_RK(model.Table(), nullptr);
    QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("0,5"));
    QCOMPARE(model.index(2, 1).data().toString(), QString::fromStdString(model.Table().Cell(1, 2)));
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated code for a Q_OBJECT class defined in a source file; without it the test does not
// link.
QTEST_MAIN(English_Windows_Test)
#include "English_Windows_Test.moc"
