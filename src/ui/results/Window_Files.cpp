/*
 * Carries out the save-table and report commands for a window: asks where to write, writes, and
 * shows a message box on failure. A report takes two calls, the choice of author and path first,
 * then the writing, and the caller goes on to the second only with a non-empty path. Whether Yn
 * was typed is one flag shared by the whole program, so it has to be noted before a report's
 * problem is built.
 */
#include "ui/results/Window_Files.h"

#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Report_Author_Dialog.h"
#include "ui/results/Progress_Window.h"
#include "ui/toolkit/Error_Display.h"

namespace {
bool Yn_Typed = true;
}

void Note_Yn_Typed(bool typed) { Yn_Typed = typed; }

QString Window_Files_Text(const char* text) {
    return QCoreApplication::translate("Window_Files", text);
}

Report_Problem Report_Problem_Of(const TProblem_Settings& settings) {
    // The missing value is tested first, so the flag counts only when the settings hold a Yn.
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
        // The inner block destroys the progress window before an error box can open over the same
        // window.
        Progress_Window progress(QString::fromUtf8(Work_Table_Export), window);
        outcome = Export_Csv(parts, choice.Path, Decimal_Separator(), &progress, error);
    }
    if (outcome == Export_Outcome::Failed) Show_Error_Message(error, window);
    return outcome;
}

Report_Choice Choose_Report_File(QWidget* window, const QString& suggested_name) {
    const std::optional<Report_Author> author = Ask_Report_Author(window);
    if (!author) return {};
    // Cancelling here still returns the author, so only an empty Path tells of a cancel.
    return {Choose_File_To_Save(window, QCoreApplication::translate("Window_Files", "Отчёт"),
                                suggested_name + QStringLiteral(".pdf"),
                                {QCoreApplication::translate("Window_Files", "Отчёт PDF (*.pdf)")},
                                QStringLiteral(".pdf"))
                .Path,
            *author};
}

bool Write_Report(QWidget* window, Report_Content content, const QString& path) {
    content.Date = QDateTime::currentDateTime();
    QString error;
    if (Write_Lab_Report(content, path, error) > 0) return true;
    Show_Error_Message(error, window);
    return false;
}

void Lay_Out_Offscreen(QWidget& window) {
    // Has to be set before show(), or the window would appear on the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // The charts lay themselves out on the events their new size posted.
    QCoreApplication::sendPostedEvents();
    window.hide();
}

// The figure keeps a reference to window and the bare chart pointers, so both must outlive it.
Report_Figure Offscreen_Figure(QWidget& window, std::vector<QChart*> charts) {
    auto stacked = [charts] {
        qreal height = 0;
        for (const QChart* chart : charts) height += chart->size().height();
        return static_cast<int>(std::lround(height));
    };
    return {charts, [&window, stacked](int height) {
                // Heights are measured anew on each call: a window 600 high with charts totalling
                // 400, asked for 300, becomes 500.
                window.resize(window.width(), std::max(1, window.height() + height - stacked()));
                Lay_Out_Offscreen(window);
            }};
}
