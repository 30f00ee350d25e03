#pragma once

// What «Сохранить таблицу…» and «Отчёт…» of the result windows and the
// comparison share: the file dialog, the CSV written with the progress window
// and its «Отмена», the report's author and the PDF with the window's charts,
// and a message box that says why when a file could not be written.

#include <QString>
#include <vector>

#include "ui/files/Csv_Export.h"
#include "ui/files/Lab_Report.h"

class QWidget;

// The buttons' captions; Window_Files_Text gives them in the windows' language.
inline constexpr const char* Save_Table_Text =
    QT_TRANSLATE_NOOP("Window_Files", "Сохранить таблицу…");
inline constexpr const char* Report_Text = QT_TRANSLATE_NOOP("Window_Files", "Отчёт…");
QString Window_Files_Text(const char* text);
// The name of the export's work in the progress window.
inline constexpr const char* Work_Table_Export =
    QT_TRANSLATE_NOOP("Progress_Window", "Сохранение таблицы…");

// Where the exact value Yn of Problem_Settings came from: the main window's
// check notes whether its field held it (typed) or the reference computation
// gave it.
void Note_Yn_Typed(bool typed);

// Asks for a CSV file (suggested_name in the last folder) and writes the parts
// into it with the progress window over window. Cancelled when the user
// cancels the dialog or the export (no file is left then); Failed after the
// message box has said why.
Export_Outcome Save_Table_Command(QWidget* window, const std::vector<Csv_Part>& parts,
                                  const QString& suggested_name);

// What «Отчёт…» asks before it writes: the student's name and group
// (Report_Author_Dialog), then the PDF file; the path is "" when the user
// cancels either.
struct Report_Choice {
    QString Path;
    Report_Author Author;
};
Report_Choice Choose_Report_File(QWidget* window, const QString& suggested_name);
// Writes the report dated now; false after the message box has said why.
bool Write_Report(QWidget* window, Report_Content content, const QString& path);

// The problem of a run that started with these settings, for its report: the
// numbers, where Y(Xn) came from, and Y(x).
Report_Problem Report_Problem_Of(const TProblem_Settings& settings);

// Lays a chart window out at its own size without showing it on the screen,
// so that its charts can be drawn into a report.
void Lay_Out_Offscreen(QWidget& window);
// The charts of such a window as a figure of its report, which the report may
// lay out flatter: the window, laid out off the screen again, grows or
// shrinks by as much as the charts are to.
Report_Figure Offscreen_Figure(QWidget& window, std::vector<QChart*> charts);
