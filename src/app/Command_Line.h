#pragma once

// The program's command line: --help, --version, --lang and a problem file
// to open, read with QCommandLineParser. A wrong argument is reported and the
// program starts all the same. The command line speaks English in either
// language of the windows.

#include <QString>
#include <QStringList>

// The program's version, from the project version of its build.
QString Program_Version();

struct Command_Line_Action {
    enum class Kind {
        Start,         // open the main window
        Show_Help,     // print Output and end
        Show_Version,  // print Output and end
    };
    Kind What = Kind::Start;
    QString Output;    // for standard output: the help or the version line
    QString Messages;  // for standard error: the arguments that were wrong, one per line
    // The language of the windows from --lang: "ru" or "en"; empty without
    // the option (the user's own choice then holds). A language the program
    // does not know is reported, and the windows are Russian.
    QString Language;
    QString File;      // the problem file to open, as given; "" for none
};

// The codes --lang takes.
QStringList Known_Languages();

// What the arguments ask for (the first is the program's own name). Needs a
// QCoreApplication, whose program name the help's usage line gives. The
// toolkit's own options (-platform, -style, ...) are unknown here, so this is
// called again on QCoreApplication::arguments() once the QApplication has
// taken them out.
Command_Line_Action Read_Command_Line(const QStringList& arguments);
