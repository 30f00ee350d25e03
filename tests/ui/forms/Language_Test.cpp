// The language of the windows: the codes, the translation installed and taken
// out again, Qt's own texts in it, the core's texts shown through it, the
// choice kept in the settings and made in the Help menu, and the translation
// file itself.

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <set>
#include <string>

#include "../support/Modal_Watch.h"
#include "Visible_Texts.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "problem/Problem_Book.h"
#include "runs/Convergence_Study.h"
#include "runs/Integral_Curve.h"
#include "runs/Method_Table.h"
#include "runs/Result_Table.h"
#include "runs/Runs.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/Language_Item.h"
#include "ui/results/Benchmark_Labels.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Language.h"

// Switches the language of the running process and compares what the program, Qt and the core then
// show with the texts expected. Three things outlive a single test: the language set by
// Set_Language, the settings file chosen by Use_Settings_File, and the global Problem_Settings.
// The first two are put back after each test and each data row, so a test starts in Russian with
// nothing chosen, and switches to English itself. The language now shown and the language stored
// for the next start are separate values, and the tests of the menu item depend on keeping them
// apart.
class Language_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void codes_data();
    void codes();
    void english_installed_and_taken_out();
    void qt_own_texts_follow_the_language();
    void core_texts_follow_the_language_data();
    void core_texts_follow_the_language();
    void every_core_text_has_its_english();
    void the_choice_kept_in_the_settings_data();
    void the_choice_kept_in_the_settings();
    void the_language_item_in_the_russian_windows();
    void the_language_item_in_the_english_windows();
    void the_translation_file_is_whole_and_consistent();

private:
    // The program's settings in a file of the test's own, empty at first.
    void Fresh_Settings() {
        // The counter gives a new name on each call, program-1.ini and then program-2.ini, so a
        // language stored by one test is not found by the next. The old files stay in the
        // directory until it is deleted.
        Use_Settings_File(settings_dir_.filePath(QStringLiteral("program-%1.ini").arg(++files_)));
    }

    // Deleted with its contents when the test object is destroyed, so the settings files made here
    // do not outlast the run.
    QTemporaryDir settings_dir_;
    int files_ = 0;
};

void Language_Test::initTestCase() {
    // A failure here ends initTestCase, and Qt Test then runs none of the tests, so no settings
    // are written to a path in a directory that does not exist.
    QVERIFY(settings_dir_.isValid());
    Fresh_Settings();
}

// Qt Test calls this after a failed test as well. A check that returns early while English is
// installed therefore does not carry English into the next test.
void Language_Test::cleanup() {
    Set_Language(Language::Russian);
    Fresh_Settings();
}

void Language_Test::codes_data() {
    QTest::addColumn<QString>("code");
    // The languages travel as int, with -1 standing for an empty result, so the enumerators
    // themselves have to be zero or more.
    QTest::addColumn<int>("language");  // -1: none
    QTest::newRow("ru") << "ru" << int(Language::Russian);
    QTest::newRow("en") << "en" << int(Language::English);
    QTest::newRow("EN") << "EN" << int(Language::English);
    QTest::newRow("Ru") << "Ru" << int(Language::Russian);
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("de") << "de" << -1;
    // This row and the two after it require the whole code to match: a region suffix, a longer
    // word or a leading blank makes it unknown. Letter case is the one difference accepted.
    QTest::newRow("en_US") << "en_US" << -1;
    QTest::newRow("english") << "english" << -1;
    QTest::newRow(" en") << " en" << -1;
}

void Language_Test::codes() {
    QFETCH(QString, code);
    QFETCH(int, language);
    const std::optional<Language> read = Language_Of_Code(code);
    // For a row with -1 the optional has to be empty, and the block below is skipped. A mismatch
    // returns from the test here, before the value is read.
    QCOMPARE(read.has_value(), language >= 0);
    if (read) {
        QCOMPARE(int(*read), language);
        // The way back gives the lower-case code: "EN" reads as English and is written as "en".
        QCOMPARE(Language_Code(*read), code.toLower());
    }
}

void Language_Test::english_installed_and_taken_out() {
    QCOMPARE(Current_Language(), Language::Russian);
    QCOMPARE(Application_Title(), QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QVERIFY(Set_Language(Language::English));
    QCOMPARE(Current_Language(), Language::English);
    QCOMPARE(Application_Title(), QStringLiteral("Course project. Solving ODEs."));
    QCOMPARE(Method_Label(1), QString::fromUtf8("Runge–Kutta method"));
    // Set again: still one translation, not two.
    QVERIFY(Set_Language(Language::English));
    QCOMPARE(Application_Title(), QStringLiteral("Course project. Solving ODEs."));
    QVERIFY(Set_Language(Language::Russian));
    QCOMPARE(Current_Language(), Language::Russian);
    // Shows that one switch undoes both calls with English. Had the second call added another
    // translator and only one been removed, the title would still be English here.
    QCOMPARE(Application_Title(), QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QCOMPARE(Method_Label(1), QString::fromUtf8("метод Рунге-Кутта"));
}

namespace {

// What Qt itself writes on its dialogs: the standard buttons of a message box
// and of a button box, the file dialog's label and its question before a
// file is replaced.
QStringList Qt_Own_Texts() {
    // The widgets are built anew on each call, so their texts come from the translators installed
    // at that moment.
    QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QFileDialog dialog;
    // Without this option Qt may use the system's file dialog, which has no child label to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The label is found by the object name Qt gives it. If it is not there, an empty string goes
    // into the list, so the comparison fails instead of a null pointer being followed.
    const auto* look_in = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    // The order has to match the expected lists in the test below. The last entry keeps what
    // follows the first line break, which drops the line with the file name placeholder and leaves
    // the question.
    return {
        box.button(QMessageBox::Yes)->text(),
        box.button(QMessageBox::No)->text(),
        buttons.button(QDialogButtonBox::Save)->text(),
        buttons.button(QDialogButtonBox::Cancel)->text(),
        look_in != nullptr ? look_in->text() : QString(),
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .section(u'\n', 1)};
}

}  // namespace

// Qt's translation comes with qt6-translations-l10n, which install-deps.sh
// installs with the packages the program runs on: the test requires it.
void Language_Test::qt_own_texts_follow_the_language() {
    // Set explicitly because initTestCase selects no language: when this test runs alone, no
    // cleanup has come before it.
    QVERIFY(Set_Language(Language::Russian));
    QVERIFY2(Qt_Texts_Translated(), "Qt's qtbase_ru.qm was not found (qt6-translations-l10n)");
    const QStringList russian = {
        QString::fromUtf8("&Да"),        QString::fromUtf8("&Нет"),
        QString::fromUtf8("Сохранить"),  QString::fromUtf8("Отмена"),
        QString::fromUtf8("Перейти к:"), QString::fromUtf8("Заменить его?")};
    QCOMPARE(Qt_Own_Texts(), russian);

    // English is Qt's own language: its translation of Russian is taken out.
    QVERIFY(Set_Language(Language::English));
    // True is expected in English too, where Qt's built-in texts need no translation file.
    QVERIFY(Qt_Texts_Translated());
    const QStringList english = {
        QStringLiteral("&Yes"),     QStringLiteral("&No"),
        QStringLiteral("Save"),     QStringLiteral("Cancel"),
        QStringLiteral("Look in:"), QStringLiteral("Do you want to replace it?")};
    QCOMPARE(Qt_Own_Texts(), english);

    // Going back shows that Qt's Russian translation can be installed again after it was taken
    // out.
    QVERIFY(Set_Language(Language::Russian));
    QCOMPARE(Qt_Own_Texts(), russian);
}

void Language_Test::core_texts_follow_the_language_data() {
    QTest::addColumn<QString>("core");  // as the core holds it
    QTest::addColumn<QString>("english");
    // Both strings are decoded as UTF-8, since the core's texts are Cyrillic and the English ones
    // may hold characters such as µ.
    const auto row = [](const char* name, const std::string& core, const char* english) {
        QTest::newRow(name) << QString::fromStdString(core) << QString::fromUtf8(english);
    };
    row("a warning", Warning_No_Function, "Error. You have not entered a function.");
    row("a run's message", Message_Step_Too_Small,
        "The step is too small: the solution does not reach the end point.");
    row("stopped by the user", Message_Cancelled, "The computation was stopped");
    row("a header", "точность", "accuracy");
    // Only the unit is translated and the number stays as it is. The unit with no number before
    // it, two rows below, passes through unchanged.
    row("a time hint", "1234 мкс", "1234 µs");
    row("a time hint of zero", "0 мкс", "0 µs");
    row("the unit alone is no hint", " мкс", " мкс");
    row("a number", "0,00012345", "0,00012345");
    row("a formula", "2 * x - 3 * y", "2 * x - 3 * y");
    row("an evaluator's message", "Invalid floating point operation",
        "Invalid floating point operation");
    // An unknown text comes back as it was, neither emptied nor marked. The test of all core texts
    // relies on this to notice a missing translation.
    row("a text the core does not have", "Привет", "Привет");
    row("empty", "", "");
}

void Language_Test::core_texts_follow_the_language() {
    QFETCH(QString, core);
    QFETCH(QString, english);
    const std::string bytes = core.toStdString();
    QCOMPARE(Core_Text(bytes), core);  // Russian: the core's own text, byte for byte
    QCOMPARE(Core_Text_Utf8(bytes), bytes);
    QVERIFY(Set_Language(Language::English));
    // The three calls pass the text as std::string, QString and const char*, and have to agree
    // whichever form a caller holds.
    QCOMPARE(Core_Text(bytes), english);
    QCOMPARE(Core_Text(core), english);
    QCOMPARE(Core_Text(bytes.c_str()), english);
    QCOMPARE(Core_Text_Utf8(bytes), english.toStdString());
}

// What the core can show, gathered where it is made: the tables of every run
// and the comparison, the messages, the problem book; none stays Russian.
void Language_Test::every_core_text_has_its_english() {
    // The strings are copies, so the message of the temporary ECancelled remains after the
    // exception object is gone.
    std::vector<std::string> texts = {
        Warning_No_Function,    Warning_Bad_Field,          Warning_Bad_Precision,
        Warning_No_Reference,   Warning_Reference_Step_Too_Small,
        Message_Exact_Depends_On_Y, Message_Exact_Misses_Start, Message_Step_Too_Small,
        Message_Too_Many_Steps, Message_Study_Bad_Step,     Message_Study_Bad_Halvings,
        Message_Curve_Out_Of_Range, Message_Cancelled,      Hint_Earlier_Value,
        Text_Rounding,          ECancelled().what()};
    for (const char* header : Study_Headers) texts.emplace_back(header);
    for (const Method& method : Methods) {
        for (const char* label :
             {method.Menu_Label, method.Dialog_Caption, method.Comparison_Label})
            texts.emplace_back(label);
        for (const Method_Order& order : method.Orders) texts.emplace_back(order.Title);
    }
    for (const Step_Mode mode : {Step_Mode::Constant, Step_Mode::Automatic})
        texts.emplace_back(Comparison_Mode_Label(mode));
    for (const Book_Problem& problem : Problem_Book) {
        texts.emplace_back(problem.Name);
        texts.emplace_back(problem.Description);
    }
    // The runs write their titles and headers as they go.
    Set_Decimal_Separator(',');
    // The runs are passed no problem, only a table and a progress sink, so the problem is set up
    // in the global settings. It is a small one: y' = 2x from y(0) = 1 gives y = x² + 1, so Yn is
    // 2 at x = 1, and a step of 0.25 covers the interval in four steps.
    TProblem_Settings& s = Problem_Settings;
    s.Func = "2 * x";
    s.X0 = 0, s.Y0 = 1, s.Xn = 1, s.Precision = 0.001, s.Step = 0.25, s.Yn = 2, s.Digits = 6;
    using Run = void (*)(Result_Table&, Progress_Sink*);
    // The casts give the list elements one type. Four methods, two orders and two step modes make
    // 16 runs.
    for (const Run run : {Run(Run_RK), Run(Run_Adams), Run(Run_Adams_PK), Run(Run_Eiler)}) {
        for (const int order : {2, 3}) {
            for (const bool constant : {true, false}) {
                s.Order = static_cast<std::uint8_t>(order);
                s.Const_Step = constant;
                // A new table for each run, so that a refused run cannot show the title or headers
                // of the one before.
                Result_Table table;
                try {
                    run(table, nullptr);
                } catch (const Error&) {
                    // A refused step still leaves the title and the headers.
                }
                texts.push_back(table.Title);
                for (int col = 0; col < table.Col_Count(); ++col)
                    texts.push_back(table.Cell(col, 0));
                // Cell takes the column first. If a refused run left only the header row, this
                // reads a header again, and the repeat is dropped below.
                texts.push_back(table.Cell(1, table.Row_Count() - 1));  // the summary's label
            }
        }
    }
    Result_Table order_2, order_3;
    Run_Benchmark(order_2, order_3);
    Run_Benchmark(order_2, order_3);  // the second showing: cells of the first are earlier ones
    for (const Result_Table* table : {&order_2, &order_3})
        for (int row = 0; row < table->Row_Count(); ++row)
            for (int col = 0; col < table->Col_Count(); ++col) {
                texts.push_back(table->Cell(col, row));
                texts.push_back(table->Hint(col, row));
            }

    // Switched only after the gathering, so the texts are collected as the core makes them and
    // translated in one pass. One without a translation comes back unchanged and is caught by its
    // Cyrillic letters.
    QVERIFY(Set_Language(Language::English));
    QString russian;
    std::set<std::string> seen;
    for (const std::string& text : texts) {
        // insert reports false for a text already seen, so headers shared by many runs are checked
        // and listed once.
        if (!seen.insert(text).second) continue;
        if (Has_Cyrillic(Core_Text(text))) russian += QString::fromStdString(text) + u'\n';
    }
    QVERIFY2(russian.isEmpty(), qPrintable(QStringLiteral("Left Russian:\n") + russian));
    // Guards against an empty pass: with hardly any texts gathered, the check above would find
    // nothing Russian either.
    QVERIFY(seen.size() > 40);
}

void Language_Test::the_choice_kept_in_the_settings_data() {
    QTest::addColumn<QVariant>("stored");  // invalid: nothing stored
    QTest::addColumn<int>("language");
    QTest::newRow("nothing stored") << QVariant() << int(Language::Russian);
    QTest::newRow("en") << QVariant("en") << int(Language::English);
    QTest::newRow("ru") << QVariant("ru") << int(Language::Russian);
    QTest::newRow("EN") << QVariant("EN") << int(Language::English);
    QTest::newRow("unknown") << QVariant("fr") << int(Language::Russian);
    QTest::newRow("empty") << QVariant("") << int(Language::Russian);
    // A stored 7 is not a language code, so it falls back to Russian just as "fr" does.
    QTest::newRow("a number") << QVariant(7) << int(Language::Russian);
}

void Language_Test::the_choice_kept_in_the_settings() {
    QFETCH(QVariant, stored);
    QFETCH(int, language);
    const QString ini = settings_dir_.filePath(QStringLiteral("choice.ini"));
    // The rows share one file name. Without the removal, a row that stores nothing could read the
    // language left by the row before.
    QFile::remove(ini);
    {
        // The block ends the life of this object before the file is opened again, and its
        // destructor writes out the pending value.
        QSettings settings(ini, QSettings::IniFormat);
        if (stored.isValid()) settings.setValue(QStringLiteral("language"), stored);
    }
    QSettings settings(ini, QSettings::IniFormat);
    Settings_Store store(settings);
    QCOMPARE(int(store.Chosen_Language()), language);
    // Written and read back, in a file the next start reads.
    store.Set_Chosen_Language(Language::English);
    settings.sync();
    // Reads the raw key past Settings_Store, which fixes the stored form: the code "en" under
    // "language".
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("language")).toString(),
             QStringLiteral("en"));
    QCOMPARE(Settings_Store(settings).Chosen_Language(), Language::English);
    store.Set_Chosen_Language(Language::Russian);
    QCOMPARE(Settings_Store(settings).Chosen_Language(), Language::Russian);
}

namespace {

Language Stored_Language() { return Program_Settings().Chosen_Language(); }

void Store_Language(Language language) { Program_Settings().Set_Chosen_Language(language); }

}  // namespace

void Language_Test::the_language_item_in_the_russian_windows() {
    QMenu menu;
    QAction* item = Add_Language_Item(&menu);
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(item->objectName(), QStringLiteral("Language_Menu"));
    QCOMPARE(item->text(), QStringLiteral("&Language: English"));
    // The check mark means that the other language is chosen for the next start. It says nothing
    // about the language of the windows now.
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());  // nothing chosen: the next start is Russian too

    {
        // Has to exist before the trigger, because the message box comes up and is gone again
        // within that call.
        Modal_Watch watch;
        // Triggering a checkable action flips its check mark first, so one call both checks the
        // item and stores the choice.
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(Stored_Language(), Language::English);
        const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].Icon, QMessageBox::Information);
        QCOMPARE(boxes[0].Title, QStringLiteral("Language"));
        QVERIFY2(boxes[0].Text.contains(QStringLiteral("English from the next start")),
                 qPrintable(boxes[0].Text));
        QCOMPARE(boxes[0].Buttons, QStringList{QStringLiteral("OK")});
    }
    {
        // Taken back: the windows are Russian already, nothing to tell.
        Modal_Watch watch;
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(Stored_Language(), Language::Russian);
        // Seen covers windows of any kind, not only message boxes. The new watch starts empty,
        // without the box recorded in the block above.
        QVERIFY(watch.Seen.empty());
    }
    // An item made while English is chosen shows it.
    Store_Language(Language::English);
    QMenu again;
    QVERIFY(Add_Language_Item(&again)->isChecked());
}

void Language_Test::the_language_item_in_the_english_windows() {
    QVERIFY(Set_Language(Language::English));
    // The stored choice has to be set as well as the shown language. With nothing stored the
    // choice counts as Russian, and the item would start checked.
    Store_Language(Language::English);
    QMenu menu;
    QAction* item = Add_Language_Item(&menu);
    // Russian, named in Russian: the one text of the English windows that is.
    QCOMPARE(item->text(), QString::fromUtf8("&Язык: русский"));
    QVERIFY(!item->isChecked());
    Modal_Watch watch;
    item->trigger();
    QCOMPARE(Stored_Language(), Language::Russian);
    const std::vector<Modal_Seen> boxes = watch.Message_Boxes();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].Title, QString::fromUtf8("Язык"));
    QVERIFY2(boxes[0].Text.contains(QString::fromUtf8("на русском языке")),
             qPrintable(boxes[0].Text));

    // Started with --lang en while Russian is the choice: the next start is Russian.
    QMenu other;
    // The windows are still English here while Russian is stored by the trigger above, so the mark
    // has to come from the settings.
    QVERIFY(Add_Language_Item(&other)->isChecked());
}

namespace {

// The placeholders %1 .. %99 of a text, in order of their numbers.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression place(QStringLiteral("%(\\d+)"));
    for (const QRegularExpressionMatch& match : place.globalMatch(text)) found << match.captured(0);
    // Sorting lets a translation change the word order: "%2 of %1" and "%1: %2" both give %1, %2.
    // The sort is by text, so %10 comes before %2, which does no harm as both sides are sorted
    // alike. Repeats are kept, so a placeholder used twice has to appear twice in the translation.
    found.sort();
    return found;
}

}  // namespace

// Beyond what lrelease checks (translations_complete): each translation keeps
// the placeholders of its text, an access key where the text has one, the
// line breaks and the ending of a text that another text is built from, and
// is English.
void Language_Test::the_translation_file_is_whole_and_consistent() {
    QFile file(QStringLiteral(ODE_TRANSLATION_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context, source, translation, problems;
    bool unfinished = false;
    int messages = 0;
    std::set<std::pair<QString, QString>> keys;
    // One pass over the XML. Start tags fill context, source and translation, and the end tag of a
    // message runs the checks, when both texts are known. Problems are collected rather than
    // stopping at the first, so one run lists them all.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ++messages;
                const QString where = context + QStringLiteral(" / ") + source + u'\n';
                // The key is the context with the source text, so the same text may appear in two
                // contexts but not twice in one.
                if (!keys.insert({context, source}).second) problems += "twice: " + where;
                if (unfinished || translation.isEmpty()) problems += "untranslated: " + where;
                if (Has_Cyrillic(translation)) problems += "not English: " + where;
                if (Placeholders(source) != Placeholders(translation))
                    problems += "placeholders differ: " + where;
                // Compares only whether an ampersand is present, since the access key may well be
                // another letter in English.
                if (source.contains(u'&') != translation.contains(u'&'))
                    problems += "access key: " + where;
                if (source.count(u'\n') != translation.count(u'\n'))
                    problems += "line breaks: " + where;
                // The two forms of ellipsis are separate endings: a source ending in "…" with a
                // translation ending in "..." is reported twice, once for each.
                for (const QString& end : {QStringLiteral("…"), QStringLiteral("..."),
                                          QStringLiteral(":"), QStringLiteral(" = ")})
                    if (source.endsWith(end) != translation.endsWith(end))
                        problems += "ending '" + end + "': " + where;
                if (source.endsWith(u' ') != translation.endsWith(u' '))
                    problems += "ending blank: " + where;
            }
            continue;
        }
        // readElementText stops on the end tag of the same element, so the name tests below do not
        // match and the loop goes on from there. A nested element makes it raise an error, which
        // ends the loop and is reported after it.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) {
            // Cleared for each message, so one without a translation element counts as
            // untranslated instead of keeping the text of the message before. The context is kept,
            // as it holds for all messages that follow its name.
            source.clear();
            translation.clear();
            unfinished = false;
        }
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            // The presence of a type attribute is enough, whatever its value. It has to be read
            // before the text, because reading the text moves the reader past the start tag that
            // carries it.
            unfinished = xml.attributes().hasAttribute(QStringLiteral("type"));
            translation = xml.readElementText();
        }
    }
    // A parse error also ends the loop, so without this check a file broken halfway would be
    // judged by its first part alone.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file with no messages has no problems to report, so a minimum number is required.
    QVERIFY(messages > 100);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Creates the QApplication that the menus, message boxes and file dialog of these tests need.
QTEST_MAIN(Language_Test)
#include "Language_Test.moc"
