/*
 * Carries out the save and report commands for the windows that call it: ask for a path, write the
 * file, and show a message box on failure. Cancelling the file dialog ends a command quietly,
 * before anything is written. The one piece of shared state is the Yn_Typed flag, set through
 * Note_Yn_Typed and read when a report's problem is put together.
 */
#include "ui/results/Window_Files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QWidget>

#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "ui/files/File_Dialogs.h"
#include "ui/results/Progress_Window.h"
#include "ui/toolkit/Error_Display.h"

namespace {
// Until Note_Yn_Typed is called, a Yn that is set counts as typed.
bool Yn_Typed = true;
}

void Note_Yn_Typed(bool typed) { Yn_Typed = typed; }

QString Window_Files_Text(const char* text) {
    return QCoreApplication::translate("Window_Files", text);
}

Report_Problem Report_Problem_Of(const TProblem_Settings& settings) {
    // A missing Yn wins over the flag, which says nothing about whether a value exists.
    const Yn_Source source = settings.Yn == No_Exact_Value ? Yn_Source::None
                             : Yn_Typed                    ? Yn_Source::Typed
                                                           : Yn_Source::Computed;
    return Report_Problem_Of(settings, source, QString::fromStdString(Exact_Solution));
}

Export_Outcome Save_Table_Command(QWidget* window, const std::vector<Csv_Part>& parts,
                                  const QString& suggested_name) {
    const Save_Choice choice = Choose_File_To_Save(
        window, QCoreApplication::translate("Window_Files", "Сохранить таблицу"),
        suggested_name + QStringLiteral(".csv"),
        {QCoreApplication::translate("Window_Files", "Таблица CSV (*.csv)")},
        QStringLiteral(".csv"));
    if (choice.Path.isEmpty()) return Export_Outcome::Cancelled;
    QString error;
    Export_Outcome outcome;
    {
        // The inner block closes the progress window before the message box can open.
        Progress_Window progress(QString::fromUtf8(Work_Table_Export), window);
        outcome = Export_Csv(parts, choice.Path, Decimal_Separator(), &progress, error);
    }
    if (outcome == Export_Outcome::Failed) Show_Error_Message(error, window);
    return outcome;
}

QString Choose_Report_File(QWidget* window, const QString& suggested_name) {
    return Choose_File_To_Save(window, QCoreApplication::translate("Window_Files", "Отчёт"),
                               suggested_name + QStringLiteral(".pdf"),
                               {QCoreApplication::translate("Window_Files", "Отчёт PDF (*.pdf)")},
                               QStringLiteral(".pdf"))
        .Path;
}

bool Write_Report(QWidget* window, Report_Content content, const QString& path) {
    // content is a copy, so the caller's report keeps its own date.
    content.Date = QDateTime::currentDateTime();
    QString error;
    if (Write_Lab_Report(content, path, error) > 0) return true;
    Show_Error_Message(error, window);
    return false;
}

void Lay_Out_Offscreen(QWidget& window) {
    // Must be set before show(), or the window would appear. It stays set afterwards, so a later
    // show() of the same window is off the screen too.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // The charts lay themselves out on the events their new size posted.
    QCoreApplication::sendPostedEvents();
    window.hide();
}
