// The toolkit layer: error display and warnings, guarded handlers, showing of
// forms, borders, the hint delay and the decimal separator of a locale.

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <stdexcept>

#include "../support/Modal_Watch.h"
#include "platform/Errors.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Form.h"

namespace {

// A form that counts its showings and can fail in its show handler.
class Probe_Form : public TForm {
public:
    using TForm::TForm;
    int Shows = 0;
    bool Fail = false;
    // Starts as true, so a test that expects false also fails when FormShow never ran.
    bool Visible_In_Show = true;

protected:
    // The showing is counted and the visibility noted before the throw, so both can be checked
    // even when Fail is set.
    void FormShow() override {
        ++Shows;
        Visible_In_Show = isVisible();
        if (Fail) throw EOverflow();
    }
};

}  // namespace

// Qt Test runs the private slots in the order of declaration, and a slot whose name ends in _data
// fills the table for the slot named before that ending. A test that opens a modal window makes
// its Modal_Watch first, because the call that opens the window does not return until the window
// is closed.
class Toolkit_Test : public QObject {
    Q_OBJECT
private slots:
    void error_text_gets_full_stop_by_last_character_code_data();
    void error_text_gets_full_stop_by_last_character_code();
    void error_display_box();
    void warning_box();
    void boxes_show_markup_as_plain_text();
    void cancelled_work_is_information();
    void guarded_handler_shows_its_error();
    void show_modal_runs_show_handler_before_visible_and_survives_its_error();
    void first_showing_centres_later_ones_keep_position();
    void escape_closes_a_form_as_its_close_box_unless_told_not_to();
    void enter_presses_the_focused_button_only();
    void borders();
    void hint_delay();
    void decimal_separator_of_locale_data();
    void decimal_separator_of_locale();
    void icon_has_both_sizes();
};

// The rows ending in codes 41, 44, 45 and 46 come back unchanged, while 47 and the letters and
// digits above it get a full stop. The edge therefore lies between 46 and 47, and the slash row
// guards it.
void Toolkit_Test::error_text_gets_full_stop_by_last_character_code_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Syntax error" << "Syntax error.";
    QTest::newRow("closing bracket") << "Invalid condition (no cramp)"
                                     << "Invalid condition (no cramp)";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("comma, 44") << "a," << "a,";
    QTest::newRow("minus, 45") << "a-" << "a-";
    QTest::newRow("slash, 47") << "a/" << "a/.";
    QTest::newRow("digit") << "x = 1" << "x = 1.";
    QTest::newRow("quote") << "'x' is not a valid floating point value"
                           << "'x' is not a valid floating point value.";
    // The last letter is 1086 as a QChar, well above the edge. Compared as a byte of UTF-8 in a
    // signed char it would be negative and lose its full stop.
    QTest::newRow("cyrillic") << QString::fromUtf8("Вычисление прервано")
                              << QString::fromUtf8("Вычисление прервано.");
    // There is no last character to look at here, and the text must stay empty rather than become
    // a lone full stop.
    QTest::newRow("empty") << "" << "";
}

void Toolkit_Test::error_text_gets_full_stop_by_last_character_code() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(Error_Display_Text(message), shown);
}

void Toolkit_Test::error_display_box() {
    Modal_Watch watch;
    Show_Error(EConvertError("'ab' is not a valid floating point value"));
    const auto boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), size_t(1));
    // The test sets no language, so the Russian title is expected.
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(boxes[0].Text, QStringLiteral("'ab' is not a valid floating point value."));
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].Buttons, QStringList{QStringLiteral("OK")});
}

void Toolkit_Test::warning_box() {
    Modal_Watch watch;
    Show_Warning(QString::fromUtf8("Ошибка. Вы не ввели функцию."));
    const auto boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(boxes[0].Text, QString::fromUtf8("Ошибка. Вы не ввели функцию."));
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].Buttons, QStringList{QStringLiteral("OK")});
}

void Toolkit_Test::boxes_show_markup_as_plain_text() {
    // A user's text reaches the boxes in messages such as the conversion error.
    const QString typed = QStringLiteral("<h1>0,1</h1><b>x</b>&amp;");
    Modal_Watch watch;
    Show_Error(EConvertError("'" + typed.toStdString() + "' is not a valid floating point value"));
    Show_Warning(typed);
    const auto boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), size_t(2));
    QCOMPARE(boxes[0].Text, QStringLiteral("'%1' is not a valid floating point value.").arg(typed));
    // The text ends in a semicolon, code 59, which would gain a full stop in an error box. A
    // warning is expected to show its text exactly as given.
    QCOMPARE(boxes[1].Text, typed);
    // The text read back is the same whether or not markup is interpreted, so the format has to be
    // checked too. By default QMessageBox guesses the format from the content.
    for (const Modal_Seen& box : boxes) QCOMPARE(box.Format, Qt::PlainText);
}

void Toolkit_Test::cancelled_work_is_information() {
    Modal_Watch watch;
    // Guarded answers false for a cancelled run as for an error; only the icon of the box tells
    // the two apart.
    QVERIFY(!Guarded([] { throw ECancelled(); }));
    const auto boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(boxes[0].Text, QString::fromUtf8("Вычисление прервано."));
    QCOMPARE(boxes[0].Icon, QMessageBox::Information);
    QCOMPARE(boxes[0].Buttons, QStringList{QStringLiteral("OK")});
}

void Toolkit_Test::guarded_handler_shows_its_error() {
    Modal_Watch watch;
    int after = 0;
    QVERIFY(Guarded([&] { ++after; }));
    // A standard exception that is not one of the program's own types must be caught as well. The
    // increment after the throw must not run, so the counter keeps the 1 from the call before.
    QVERIFY(!Guarded([&] {
        throw std::runtime_error("Floating point overflow");
        ++after;
    }));
    QCOMPARE(after, 1);
    const auto boxes = watch.Message_Boxes();
    // One box for two calls: the handler that succeeded showed nothing.
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].Text, QStringLiteral("Floating point overflow."));
}

void Toolkit_Test::show_modal_runs_show_handler_before_visible_and_survives_its_error() {
    Probe_Form form;
    form.Fail = true;
    bool shown_after_error = false;
    // The single look goes to the form, although the error box opens before it: the watch records
    // message boxes in Seen without spending a look on them. Had the box received it, the
    // comparison with the form would give false.
    Modal_Watch watch({[&](QWidget* window) { shown_after_error = window == &form; }});
    form.ShowModal();
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(form.Shows, 1);
    QVERIFY(!form.Visible_In_Show);
    // The error is shown first, then the window opens all the same.
    QCOMPARE(watch.Seen.size(), size_t(2));
    QVERIFY(watch.Seen[0].Message_Box);
    QCOMPARE(watch.Seen[0].Text, QStringLiteral("Floating point overflow."));
    QVERIFY(shown_after_error);
}

void Toolkit_Test::first_showing_centres_later_ones_keep_position() {
    Probe_Form form;
    // Half of this size, 100 and 50, is what the check of the centre adds to the position below.
    form.Set_Client_Size(QSize(200, 100));
    form.move(0, 0);
    QPoint first, second;
    const QPoint moved(3, 7);
    // One look for each showing, in order: the first notes where the form was centred and then
    // moves it as a user would, the second notes where it reopened.
    Modal_Watch watch({[&](QWidget* w) {
                           first = w->pos();
                           w->move(moved);
                       },
                       [&](QWidget* w) { second = w->pos(); }});
    form.ShowModal();
    form.ShowModal();
    QVERIFY(!watch.Timed_Out);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The tolerance of one pixel is for integer rounding. On a screen 1920 wide starting at 0,
    // QRect gives the centre as 959; a form 200 wide centred at x = 860 has its middle at 960, one
    // off.
    QVERIFY(qAbs(first.x() + 100 - screen.center().x()) <= 1);
    QVERIFY(qAbs(first.y() + 50 - screen.center().y()) <= 1);
    QCOMPARE(second, moved);
    // The show handler runs at each showing, unlike the centring, which belongs to the first
    // alone.
    QCOMPARE(form.Shows, 2);
}

void Toolkit_Test::escape_closes_a_form_as_its_close_box_unless_told_not_to() {
    for (const bool closes : {true, false}) {
        Probe_Form form;
        auto* edit = new QLineEdit(&form);
        form.Set_Closes_On_Escape(closes);
        bool open_after_escape = true;
        Modal_Watch watch({[&](QWidget* w) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Escape);  // the field leaves it to the window
            // The key click is handled before it returns, so the visibility read here is already
            // the outcome of Escape. Where the form stays open, it is the watch that ends the
            // showing afterwards.
            open_after_escape = w->isVisible();
        }});
        const int result = form.ShowModal();
        QVERIFY(!watch.Timed_Out);
        QCOMPARE(open_after_escape, !closes);
        // Without the closing on Escape the result comes from the way the watch closed the form,
        // so it says nothing about the key and is not compared.
        if (closes) QCOMPARE(result, int(QDialog::Rejected));  // as the close box ends it
    }
}

void Toolkit_Test::enter_presses_the_focused_button_only() {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool on_button;  // focus on the button, else in the field
        bool enabled;
        int presses;
    };
    // The rows change one thing at a time: which Enter key, where the focus is, a modifier, and
    // whether the button is enabled. The keypad's Enter carries KeypadModifier, so a check for no
    // modifiers at all would wrongly refuse it, while Ctrl must still prevent the press.
    const Case cases[] = {
        {"Return on the button", Qt::Key_Return, Qt::NoModifier, true, true, 1},
        {"Enter of the keypad on the button", Qt::Key_Enter, Qt::KeypadModifier, true, true, 1},
        {"Return in the field", Qt::Key_Return, Qt::NoModifier, false, true, 0},
        {"Enter in the field", Qt::Key_Enter, Qt::KeypadModifier, false, true, 0},
        {"Ctrl+Return on the button", Qt::Key_Return, Qt::ControlModifier, true, true, 0},
        {"Return on a disabled button", Qt::Key_Return, Qt::NoModifier, true, false, 0},
    };
    for (const Case& c : cases) {
        Probe_Form form;
        auto* edit = new QLineEdit(&form);
        auto* button = new QPushButton(QStringLiteral("Посчитать"), &form);
        // With auto-default on, QPushButton clicks itself on Enter. Turned off, a press counted
        // here has to come from the form's own handling of the key.
        button->setAutoDefault(false);
        int presses = 0;
        connect(button, &QPushButton::clicked, [&] { ++presses; });
        bool open_after = false;
        Modal_Watch watch({[&](QWidget* w) {
            // The cast gives the conditional a common type, as pointers to a button and to a line
            // edit do not convert to each other.
            QWidget* focus = c.on_button ? static_cast<QWidget*>(button) : edit;
            // The focus is set before the button may be disabled, because a disabled widget does
            // not accept it.
            focus->setFocus();
            button->setEnabled(c.enabled);
            QTest::keyClick(focus, c.key, c.modifiers);
            open_after = w->isVisible();
        }});
        form.ShowModal();
        // The cases share one test function and have no data rows, so the name is passed on to
        // tell which one failed.
        QVERIFY2(!watch.Timed_Out, c.name);
        QVERIFY2(presses == c.presses, c.name);
        QVERIFY2(open_after, c.name);  // Enter never closes the window by itself
        // A default button would be pressed by Enter from the field too, so gaining focus must not
        // make it one.
        QVERIFY2(!button->isDefault(), c.name);
    }
}

void Toolkit_Test::borders() {
    struct Case {
        Border_Style style;
        bool minimise, maximise;
    };
    const Case cases[] = {{Border_Style::Fixed, true, false},
                          {Border_Style::Fixed, false, false},
                          {Border_Style::Sizeable, false, false},
                          {Border_Style::Fixed, false, true},
                          {Border_Style::Sizeable, false, true}};
    for (const Case& c : cases) {
        Probe_Form form;
        form.Set_Border(c.style, c.minimise, c.maximise);
        // The size is set after the border on purpose: a fixed form must still take a new size
        // from the program, with its minimum and maximum following it.
        form.Set_Client_Size(QSize(120, 80));
        const Qt::WindowFlags flags = form.windowFlags();
        QCOMPARE(form.size(), QSize(120, 80));
        // A fixed border shows as equal minimum and maximum sizes. A sizeable form keeps limits
        // that differ.
        const bool fixed = form.minimumSize() == form.maximumSize();
        QCOMPARE(fixed, c.style == Border_Style::Fixed);
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }
}

void Toolkit_Test::hint_delay() {
    Set_Hint_Delay(100);
    QCOMPARE(Hint_Delay(), 100);
    // Asking the application's style shows that the delay reaches the place where Qt looks it up
    // for tooltips, and is not merely stored.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
    Set_Hint_Delay(250);  // a second call replaces the first, not stacking proxies
    QCOMPARE(Hint_Delay(), 250);
}

void Toolkit_Test::decimal_separator_of_locale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("ru") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
}

void Toolkit_Test::decimal_separator_of_locale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(Decimal_Separator_Of(locale), separator);
}

void Toolkit_Test::icon_has_both_sizes() {
    const QIcon icon = Application_Icon();
    const QList<QSize> sizes = icon.availableSizes();
    // Other sizes may be present as well; these two must be.
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QCOMPARE(Application_Icon_Picture().size(), QSize(32, 32));
}

// QTEST_MAIN creates the application object before the tests run, which the widgets need. The moc
// output is included below it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(Toolkit_Test)
#include "Toolkit_Test.moc"
