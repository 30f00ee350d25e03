/*
 * Turns the argument list into one Command_Line_Action: the options are declared, the list is
 * parsed and checked, and only then is the kind of action chosen, so a wrong argument does not
 * stop the reading. Complaints gather in one list that becomes Messages, while help or version
 * text goes to Output. Nothing is printed or kept between calls, so main can call it twice.
 */
#include "app/Command_Line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

QString Program_Version() { return QStringLiteral(ODE_VERSION); }

// Codes must be lower case here, since the typed one is lowered before it is looked up.
QStringList Known_Languages() { return {QStringLiteral("ru"), QStringLiteral("en")}; }

Command_Line_Action Read_Command_Line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Command_Line",
        "A teaching tool for the numerical solution of y' = f(x, y), y(x0) = y0:\n"
        "the Runge-Kutta, Adams, predictor-corrector and improved Euler methods."));
    // Our own help option: Qt's would add --help-all, whose list of the
    // toolkit's options only Qt's own process() can print.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("Command_Line", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QCoreApplication::translate(
            "Command_Line",
            "The language of the windows for this run: ru (Russian) or en (English). "
            "Without it, the one chosen in the Help menu (Russian at first)."),
        QCoreApplication::translate("Command_Line", "language"));
    parser.addOption(language);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("Command_Line", "A problem file (.odeproblem) to open."),
        QStringLiteral("[file]"));

    Command_Line_Action action;
    // parse() goes on past an unknown option and still notes the known ones.
    QStringList wrong;
    // process() would print and end the program itself on an error or on --version; parse() leaves
    // both to the code below.
    if (!parser.parse(arguments)) wrong << parser.errorText();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) action.File = files.constFirst();
    // For "a b c", a is opened and b and c are each reported; with no file or one, mid(1) is
    // empty.
    for (const QString& argument : files.mid(1))
        wrong << QCoreApplication::translate("Command_Line", "Unexpected argument '%1'.")
                     .arg(argument);
    // The last value given holds, as with any option that takes one; an
    // option without its value has none (the parser has told of it).
    const QStringList languages = parser.values(language);
    // "--lang xx --lang EN" gives "en", with no word about xx.
    if (!languages.isEmpty()) {
        const QString code = languages.constLast().toLower();
        if (Known_Languages().contains(code)) {
            action.Language = code;
        } else {
            // Both texts go into one arg() call, so a "%2" typed by the user is not itself
            // replaced.
            wrong << QCoreApplication::translate(
                         "Command_Line",
                         "Unknown language '%1' for --lang (known: %2); the "
                         "windows are in Russian.")
                         .arg(languages.constLast(), Known_Languages().join(QStringLiteral(", ")));
            // Set outright: left empty, it would let the user's own choice hold, against what the
            // message says.
            action.Language = QStringLiteral("ru");
        }
    }
    if (!wrong.isEmpty()) {
        wrong << QCoreApplication::translate("Command_Line",
                                             "The program starts all the same; see --help.");
        for (const QString& line : wrong)
            action.Messages += QStringLiteral("ode-methods: ") + line + QLatin1Char('\n');
    }

    // With both options given, the version wins over the help.
    if (parser.isSet(version)) {
        action.What = Command_Line_Action::Kind::Show_Version;
        action.Output = QStringLiteral("ode-methods ") + Program_Version() + QLatin1Char('\n');
    } else if (parser.isSet(help)) {
        action.What = Command_Line_Action::Kind::Show_Help;
        action.Output = parser.helpText();
    }
    return action;
}
