// The desktop program: its command line, the main window and its event loop.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "app/Command_Line.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Language.h"

namespace {
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version are answered before the window system is touched,
    // so they work without a display. The toolkit's own options are still in
    // the arguments here, so what is wrong is told only further on.
    {
        QCoreApplication console(argc, argv);
        const Command_Line_Action action = Read_Command_Line(QCoreApplication::arguments());
        if (action.What != Command_Line_Action::Kind::Start) {
            Print(stdout, action.Output);
            return 0;
        }
    }
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(Program_Version());
    // Read again without the toolkit's own options, which it has taken out.
    const Command_Line_Action action = Read_Command_Line(QCoreApplication::arguments());
    Print(stderr, action.Messages);
    Start_Up(Language_Of_Code(action.Language));
    // A file that does not open is told here and, once the window is up, in a
    // message box; the program starts all the same.
    if (!action.File.isEmpty()) {
        const QString error = Main_Form->Open_Start_File(action.File);
        if (!error.isEmpty())
            Print(stderr, QStringLiteral("ode-methods: ") + error + QLatin1Char('\n'));
    }
    Main_Form->Show();
    return application.exec();
}
