// The program's command line: what each kind of argument list asks for, what
// goes to standard output and what to standard error.

#include "app/Command_Line.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

using Kind = Command_Line_Action::Kind;
// Makes Kind a meta-type, the form in which a data column stores its values and QFETCH reads them
// back.
Q_DECLARE_METATYPE(Kind)

class Command_Line_Test : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs a slot with the one of the same name plus "_data": that one fills the table,
    // then the test runs once for each row. Rename both together.
    void what_the_arguments_ask_for_data();
    void what_the_arguments_ask_for();
    void the_language_option_data();
    void the_language_option();
    void the_help_names_the_program_and_its_options();
    void the_version_is_the_projects();
};

void Command_Line_Test::what_the_arguments_ask_for_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Kind>("what");
    // Texts the messages must hold, '|' between them; empty: no messages at all.
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("file");  // the file to open

    // A row gives its values in the order of the columns above: arguments, what, messages, file.
    QTest::newRow("none") << QStringList{} << Kind::Start << QString() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Kind::Show_Help << QString() << QString();
    QTest::newRow("-h") << QStringList{"-h"} << Kind::Show_Help << QString() << QString();
    // Qt's own parser can bring a --help-all along with --help; here it must count as an unknown
    // option.
    QTest::newRow("--help-all is not ours")
        << QStringList{"--help-all"} << Kind::Start << QString("'help-all'|starts all the same")
        << QString();
    QTest::newRow("--version") << QStringList{"--version"} << Kind::Show_Version << QString()
                               << QString();
    QTest::newRow("-v") << QStringList{"-v"} << Kind::Show_Version << QString() << QString();
    // The version wins although --help comes first, so the order of the two does not decide.
    QTest::newRow("version before help")
        << QStringList{"--help", "--version"} << Kind::Show_Version << QString() << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Kind::Start
                                    << QString("'bogus'|starts all the same") << QString();
    // One dash with two letters is read as two short options, x and q, and both are named.
    QTest::newRow("unknown short options")
        << QStringList{"-xq"} << Kind::Start << QString("x, q|starts all the same") << QString();
    // The value is reported, yet the flag still counts.
    QTest::newRow("a value for a flag") << QStringList{"--version=2"} << Kind::Show_Version
                                        << QString("value after '--version'") << QString();
    // Nothing starts here, so the row does not ask for the words "starts all the same".
    QTest::newRow("an unknown option beside --version")
        << QStringList{"--bogus", "--version"} << Kind::Show_Version << QString("'bogus'")
        << QString();
    QTest::newRow("a file") << QStringList{"problem.odeproblem"} << Kind::Start << QString()
                            << QString("problem.odeproblem");
    QTest::newRow("a file after an unknown option")
        << QStringList{"--bogus", "a.odeproblem"} << Kind::Start
        << QString("'bogus'|starts all the same") << QString("a.odeproblem");
    // The first file is the one opened; the second is only named in the messages.
    QTest::newRow("a second file")
        << QStringList{"a.odeproblem", "b.odeproblem"} << Kind::Start
        << QString("'b.odeproblem'|starts all the same") << QString("a.odeproblem");
    QTest::newRow("after --, even an option is a file")
        << QStringList{"--", "--help"} << Kind::Start << QString() << QString("--help");
}

void Command_Line_Test::what_the_arguments_ask_for() {
    QFETCH(QStringList, arguments);
    QFETCH(Kind, what);
    QFETCH(QString, messages);
    QFETCH(QString, file);
    // The reader expects the program's name first, as in argv; the rows leave it out.
    arguments.prepend(QStringLiteral("ode-methods"));
    const Command_Line_Action action = Read_Command_Line(arguments);
    QCOMPARE(action.What, what);
    QCOMPARE(action.File, file);
    // Checks both directions: help and version must have something to print, and a start must
    // print nothing.
    QCOMPARE(action.Output.isEmpty(), what == Kind::Start);
    if (messages.isEmpty()) {
        QCOMPARE(action.Messages, QString());
    } else {
        // "'bogus'|starts all the same" becomes two searches; the order of the parts in the
        // messages is not checked.
        for (const QString& part : messages.split('|'))
            QVERIFY2(action.Messages.contains(part), qPrintable(action.Messages));
        // Every line must say which program speaks. The last line break would leave an empty piece
        // after it, which SkipEmptyParts drops.
        for (const QString& line : action.Messages.split('\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith("ode-methods: "), qPrintable(line));
        QVERIFY(action.Messages.endsWith('\n'));
    }
}

void Command_Line_Test::the_language_option_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");  // the code the windows get; empty: the user's choice
    QTest::addColumn<QString>("messages");  // as in what_the_arguments_ask_for

    QTest::newRow("none") << QStringList{} << QString() << QString();
    QTest::newRow("en") << QStringList{"--lang", "en"} << "en" << QString();
    QTest::newRow("ru") << QStringList{"--lang", "ru"} << "ru" << QString();
    QTest::newRow("=en") << QStringList{"--lang=en"} << "en" << QString();
    QTest::newRow("either case") << QStringList{"--lang", "EN"} << "en" << QString();
    QTest::newRow("the last one holds")
        << QStringList{"--lang", "en", "--lang", "ru"} << "ru" << QString();
    // An unknown code gives "ru", not an empty text, so the user's own choice is not used in its
    // place.
    QTest::newRow("unknown: Russian, told why")
        << QStringList{"--lang", "de"} << "ru"
        << QString(
               "Unknown language 'de' for --lang (known: ru, en)|in Russian|"
               "starts all the same");
    // The code is compared whole: "en_US" is not cut down to "en".
    QTest::newRow("a locale name is no language code")
        << QStringList{"--lang", "en_US"} << "ru" << QString("'en_US'");
    // An empty value is still a value, an unknown one, and gives "ru"; in the next row the value
    // is missing, and the language stays empty.
    QTest::newRow("empty") << QStringList{"--lang="} << "ru" << QString("Unknown language ''");
    QTest::newRow("no value") << QStringList{"--lang"} << QString()
                              << QString("Missing value after '--lang'");
    // The language is still read, and a bad one reported, when only the version is asked for.
    QTest::newRow("beside --version")
        << QStringList{"--lang", "xx", "--version"} << "ru" << QString("'xx'");
}

void Command_Line_Test::the_language_option() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, messages);
    arguments.prepend(QStringLiteral("ode-methods"));
    const Command_Line_Action action = Read_Command_Line(arguments);
    QCOMPARE(action.Language, language);
    if (messages.isEmpty()) {
        QCOMPARE(action.Messages, QString());
    } else {
        for (const QString& part : messages.split('|'))
            QVERIFY2(action.Messages.contains(part), qPrintable(action.Messages));
    }
    // Holds for every row: a language handed on is either empty or one that Known_Languages lists.
    QVERIFY(language.isEmpty() || Known_Languages().contains(language));
}

void Command_Line_Test::the_help_names_the_program_and_its_options() {
    const QString help = Read_Command_Line({"ode-methods", "--help"}).Output;
    // Qt names the program as it was called.
    QVERIFY2(help.startsWith("Usage: " + QCoreApplication::arguments().constFirst() +
                             " [options] [file]\n"),
             qPrintable(help));
    QVERIFY(help.contains("y' = f(x, y)"));
    for (const char* option : {"-h, --help", "-v, --version", "--lang <language>"})
        QVERIFY2(help.contains(option), option);
    QVERIFY(help.contains("ru (Russian)") && help.contains("en (English)"));
    // The pattern takes one or more spaces after "file", since the width of that column depends on
    // the longest name in the help.
    QVERIFY2(help.contains(QRegularExpression(
                 "Arguments:\n  file +A problem file \\(\\.odeproblem\\) to open\\.")),
             qPrintable(help));
    // With MultilineOption, ^ matches at the start of each line, so this counts the option lines.
    // A new option changes the 3 and belongs in the loop above as well.
    QCOMPARE(help.count(QRegularExpression("^  -", QRegularExpression::MultilineOption)), 3);
}

void Command_Line_Test::the_version_is_the_projects() {
    QCOMPARE(Program_Version(), QStringLiteral(PROJECT_VERSION_TEXT));
    // Three numbers with dots and nothing around them: "1.2.3" passes, "1.2" and "v1.2.3" do not.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(Program_Version()).hasMatch());
    QCOMPARE(Read_Command_Line({"ode-methods", "--version"}).Output,
             "ode-methods " + Program_Version() + "\n");
}

// Creates a QCoreApplication and no windows, so the test needs no display, and the arguments()
// call in the help test has an application to ask.
QTEST_GUILESS_MAIN(Command_Line_Test)
#include "Command_Line_Test.moc"
