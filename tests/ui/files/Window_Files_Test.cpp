// The file buttons of the windows as the user presses them: «Сохранить
// таблицу…» of every result window and of the comparison writes the grid as
// shown (an edit still open in a cell included), with the progress window
// whose «Отмена» leaves no file; «Отчёт…» writes the PDF with the problem, the
// table and the window's chart, after the dialog of the student's name and
// group; «Сохранить изображение…» of the plot, the comparison's charts and the
// diagram writes what the window shows (the plot lab's panes under the
// title); and the buttons fit their windows.
// The file dialog and, but in its own test, the author's dialog are replaced
// by answers the tests give.

#include "ui/results/Window_Files.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "../forms/Key_Typing.h"
#include "../support/Modal_Watch.h"
#include "../support/Progress_Seam.h"
#include "Csv_Reader.h"
#include "Pdf_Text.h"
#include "Sample_Tables.h"
#include "problem/Exact_Solution.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Lab_Chart.h"
#include "ui/charts/Plot_Window.h"
#include "ui/files/Chart_Image.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Report_Author_Dialog.h"
#include "ui/files/Save_Image_Button.h"
#include "ui/files/Settings_Store.h"
#include "ui/forms/Start_Up.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Benchmark_Labels.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/Grid_View.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Model.h"
#include "ui/results/Result_Window.h"
#include "ui/results/Study_Form.h"

namespace {

// The forms are reached through functions because the table is filled before main runs, while
// Create_Forms builds the forms later, in initTestCase. Each call reads the form's pointer afresh,
// so no entry may be called before that.
struct Result_Form {
    const char* name;
    TForm* (*form)();
    Result_Window& (*window)();
};

// The name goes into the exported file's name and into failure messages, so it has to differ from
// row to row: two equal names would write to one file, and the second run could be checked against
// the first one's output.
const Result_Form Result_Forms[] = {
    {"Runge-Kutta", [] { return static_cast<TForm*>(RK_Form); },
     []() -> Result_Window& { return RK_Form->Window(); }},
    {"Adams", [] { return static_cast<TForm*>(Adams_Form); },
     []() -> Result_Window& { return Adams_Form->Window(); }},
    {"predictor-corrector", [] { return static_cast<TForm*>(Adams_PK_Form); },
     []() -> Result_Window& { return Adams_PK_Form->Window(); }},
    {"improved Euler", [] { return static_cast<TForm*>(Eiler_Form); },
     []() -> Result_Window& { return Eiler_Form->Window(); }},
};

// Shows form modally and works it in look while it is open; the steps after
// look work the windows it opens in turn.
void While_Shown(TForm* form, std::vector<Modal_Watch::Step> steps, bool* timed_out = nullptr,
                 std::vector<Modal_Seen>* boxes = nullptr) {
    // The watch must exist before ShowModal, which returns only when the form is closed; the steps
    // run from inside that call. A QVERIFY that fails in a step leaves the step alone, not the
    // test function, so what a step finds out is carried out in captured variables and checked
    // after the form has closed.
    Modal_Watch watch(std::move(steps));
    form->ShowModal();
    // Both results are overwritten, not added to, so a test may pass the same variables to several
    // calls and then sees the boxes of the latest one only.
    if (timed_out) *timed_out = watch.Timed_Out;
    if (boxes) *boxes = watch.Message_Boxes();
}

QStringList Comparison_Labels() {
    // Eight labels come out: the heading for row 0, then rows 1 to 7 as "method, mode". The index
    // of a label is therefore the grid row it stands beside, which Grid_Texts depends on when it
    // is given the list.
    QStringList labels{QStringLiteral("Метод")};
    for (int row = 1; row <= 7; ++row)
        labels << Method_Label(row) + QStringLiteral(", ") + Mode_Label(row);
    return labels;
}

// The button's text has room inside its frame.
bool Text_Fits(const QPushButton& button) {
    QStyleOptionButton option;
    // initFrom takes the size, font and state from the widget but knows nothing of a button's
    // text, so that is set by hand. The style then gives the rectangle left inside its own frame
    // and margins, which differs between styles.
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return room.width() >= button.fontMetrics().horizontalAdvance(button.text());
}

// None of the widgets covers another.
bool Apart(const QList<QWidget*>& widgets) {
    // Geometries are relative to the parent, so the widgets compared must share one. Rectangles
    // that merely touch do not intersect: one over pixels 0 to 9 and another from 10 on count as
    // apart.
    for (QWidget* a : widgets)
        for (QWidget* b : widgets)
            if (a != b && a->geometry().intersects(b->geometry())) return false;
    return true;
}

}  // namespace

// Qt Test calls the private slots as test functions, in the order declared, with init before each.
// A test first stores its answer, then clicks; the replaced dialogs read that answer at the moment
// they are asked and count the call. The forms and the folder live through the whole run, so each
// test writes under file names of its own, or a file left by another could satisfy its checks.
class Window_Files_Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // What the replaced file dialog returns next: a path and the filter chosen. The default value,
    // with an empty path, stands for a cancelled dialog.
    Save_Choice save_answer_;
    // Calls of the file dialog since init, or since a test put it back to zero. It shows both that
    // the dialog was asked and that it was not.
    int save_asked_ = 0;
    std::optional<Report_Author> author_answer_;
    int author_asked_ = 0;

    // The function captures this, so it returns the answer current at the call and need not be
    // installed again when author_answer_ changes. It is needed again only after something else
    // was installed, as in the test of the real dialog.
    void Answer_Author() {
        Set_Author_Dialog([this](QWidget*, const Report_Author&) {
            ++author_asked_;
            return author_answer_;
        });
    }

    // The folder is removed with the test object, so nothing written under it has to be deleted by
    // the tests.
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Names are often given without an extension on purpose: the code that saves has to add it,
    // and the checks then look for the full name, such as "run" answered and "run.pdf" read.
    void Answer(const QString& name, const QString& filter = QString()) {
        save_answer_ = {Path(name), filter};
    }

private slots:
    // The separator and the locale are set before Create_Forms, because widgets take the default
    // locale when they are constructed. The replaced dialogs stay installed for the whole run.
    void initTestCase() {
        Set_Decimal_Separator(',');
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        Set_Save_Dialog([this](QWidget*, const QString&, const QString&, const QStringList&) {
            ++save_asked_;
            return save_answer_;
        });
        Answer_Author();
        Create_Forms();
    }
    void init() {
        Set_Sample_Problem(',', 2, 0.001);  // the step a dialog gives for 0,000001
        // Where Y(Xn) came from is global and shows in the report's wording: true gives "задано
        // пользователем", false the note that the program computed it. A test that needs the
        // second sets it itself.
        Note_Yn_Typed(true);
        // The formula is global too. Without clearing it, the one set by the report's test would
        // still be there for the tests that follow.
        Exact_Solution.clear();
        // Back to the cancelled choice, so a test that clicks without giving an answer writes
        // nothing instead of reusing the path of the test before it.
        save_answer_ = {};
        save_asked_ = 0;
        author_answer_ = Report_Author{QStringLiteral("Петров Пётр"), QStringLiteral("ПМ-12")};
        author_asked_ = 0;
        Answer_Author();  // again: a test that drives the dialog itself may have failed midway
    }

    void result_windows_save_their_tables_with_the_open_edit();
    void cancelled_export_leaves_no_file();
    void result_window_report_holds_the_problem_the_table_and_the_plot();
    void improved_euler_report_names_its_order_as_its_dialog_does();
    void report_asks_for_the_author_and_keeps_it();
    void comparison_saves_both_grids_and_its_report();
    void chart_windows_save_what_they_show();
    void convergence_window_saves_its_chart_and_report();
    void buttons_fit_their_windows();
    void a_cell_typed_over_is_marked_and_saved_as_shown();
};

// Each window is shown in turn with a cell editor left open while its save button is clicked. The
// file is then compared with the window's own table, which stays readable after the form is hidden
// because the form itself lives on.
void Window_Files_Test::result_windows_save_their_tables_with_the_open_edit() {
    for (const Result_Form& r : Result_Forms) {
        Set_Sample_Problem(',', 2, 0.001);  // as a dialog stores it before each run
        const QString name = QString::fromLatin1(r.name) + QStringLiteral(" table");
        // Set inside the step and read after it. If the step stops early it stays false, so the
        // check below fails instead of passing unnoticed.
        bool editor_closed = false;
        bool timed_out = false;
        std::vector<Modal_Seen> boxes;
        While_Shown(r.form(), {[&](QWidget*) {
                        Grid_View* grid = r.window().Work_Table;
                        const QModelIndex cell = grid->model()->index(2, 1);
                        grid->setCurrentIndex(cell);
                        grid->edit(cell);
                        // indexWidget gives the cell's editor while it is open and null once it
                        // has closed, so the same call serves to find the editor here and to see
                        // that saving ended the edit.
                        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
                        QVERIFY(editor);
                        // The text holds the file's own separator, so it comes back as one field
                        // only if the writer quoted it. setText leaves the edit uncommitted in the
                        // editor, and no Enter follows.
                        editor->setText(QStringLiteral("правка; 1"));
                        Answer(name, QStringLiteral("Таблица CSV (*.csv)"));
                        // click() does not move the focus to the button, so the edit is not ended
                        // by leaving the cell that way; the save has to take the open text itself.
                        r.window().Save_Table_Button->click();
                        editor_closed = grid->indexWidget(cell) == nullptr;
                    }},
                    &timed_out, &boxes);
        QVERIFY(!timed_out);
        QVERIFY(boxes.empty());
        QCOMPARE(save_asked_, 1);
        // init runs once before the test function, not before each window of the loop, so the
        // count is put back here for the next pass.
        save_asked_ = 0;
        QVERIFY2(editor_closed, r.name);
        // The name without its extension got ".csv"; the cells as the grid
        // shows them, ';' between them under the decimal comma.
        bool ok = false;
        // The reader is told the separator and reports through ok whether the file could be
        // parsed, which is checked before any cell is.
        const Csv_Rows rows = Read_Csv(Read_All(Path(name + QStringLiteral(".csv"))), ';', ok);
        QVERIFY2(ok, r.name);
        const Result_Table& table = r.window().Table();
        QVERIFY2(rows == Grid_Texts(table), r.name);
        // The grid's heading row is part of both the model and the file, so the cell edited at
        // index(2, 1) is found again at rows[2][1].
        QCOMPARE(rows[2][1], std::string("правка; 1"));
        // The last row has its caption in column 1, so this also shows that the file reaches the
        // end of the table.
        QCOMPARE(rows.back()[1], std::string("Yn - Y = "));
    }
}

void Window_Files_Test::cancelled_export_leaves_no_file() {
    // A folder of its own, because the check at the end is that the folder is empty, and the
    // shared one holds the files of other tests.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    bool timed_out = false;
    std::vector<Modal_Seen> boxes;
    int windows_shown = 0;
    long long reports = 0;
    bool cancel_clicked = false;
    While_Shown(RK_Form, {[&](QWidget*) {
                    // The file dialog cancelled: nothing is written, nothing said.
                    save_answer_ = {};
                    RK_Form->Window().Save_Table_Button->click();
                    // A table of five blocks; "Отмена" after the second.
                    Result_Model& model = RK_Form->Window().Model();
                    // The table is replaced under the view, so the change is bracketed by the
                    // model's own calls; the grid must not read rows while they are being swapped.
                    model.Begin_Change();
                    Long_Table(model.Table(), 5 * Csv_Block_Rows);
                    model.End_Change();
                    save_answer_ = {path, QString()};
                    // The seam presses the button at the second Report and counts what happens
                    // meanwhile. It has to be in place before the click, since the export runs
                    // inside click() and is over when that returns.
                    Progress_Seam seam(Progress_Window::Call::Report, 2);
                    RK_Form->Window().Save_Table_Button->click();
                    // Copied out because the seam ends with the step, while the checks run after
                    // the form is closed.
                    windows_shown = seam.Windows_Shown;
                    reports = seam.Reports;
                    cancel_clicked = seam.Cancel_Clicked;
                }},
                &timed_out, &boxes);
    QVERIFY(!timed_out);
    // The file dialog was asked by both clicks: the one that was cancelled at the dialog and the
    // one cancelled while writing.
    QCOMPARE(save_asked_, 2);
    QVERIFY(cancel_clicked);
    QCOMPARE(windows_shown, 1);
    // With five blocks to write, a count of 2 shows that the export stopped at the report where it
    // was cancelled and did not go on to the remaining blocks.
    QCOMPARE(reports, 2LL);
    QVERIFY(boxes.empty());
    // Hidden entries are counted as well, so a half-written or temporary file left beside the
    // target would be noticed too.
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void Window_Files_Test::result_window_report_holds_the_problem_the_table_and_the_plot() {
    if (!Have_Poppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    Set_Sample_Problem(',', 3, 0.1);
    // This solves y' = 2*x - 3*y with y(0) = 1. At x = 2 it gives 4/3 - 2/9 + 11/9*exp(-6) =
    // 1,11414069710…, the value looked for in the report below.
    Exact_Solution = "2*x/3 - 2/9 + 11/9*exp(-3*x)";
    const QString pdf = Path(QStringLiteral("run.pdf"));
    bool timed_out = false;
    std::vector<Modal_Seen> boxes;
    While_Shown(RK_Form, {[&](QWidget*) {
                    Answer(QStringLiteral("run"), QStringLiteral("Отчёт PDF (*.pdf)"));
                    RK_Form->Window().Report_Button->click();
                }},
                &timed_out, &boxes);
    QVERIFY(!timed_out);
    QVERIFY(boxes.empty());
    QCOMPARE(Page_Count(pdf), 2);  // the text, then the plot
    const QString text = Text_Of(pdf, 1, 1);
    QVERIFY2(text.contains(QStringLiteral("Метод Рунге-Кутта 3 порядка")), qPrintable(text));
    // Squeezed takes the blanks out, so the expected text is written without them and the spacing
    // that comes with text drawn as a formula does not matter.
    QVERIFY(Squeezed(text).contains(QStringLiteral("y'=f(x,y)=2*x-3*y")));
    QVERIFY(text.contains(QStringLiteral("1,11414069710481 (задано пользователем)")));
    QVERIFY(Squeezed(text).contains(QStringLiteral("Y(x)=2*x/3-2/9+11/9*exp(-3*x)")));
    QVERIFY(Squeezed(text).contains(QStringLiteral("Порядокточности:3")));
    QVERIFY2(text.contains(QStringLiteral("постоянный, h = 0,1")), qPrintable(text));
    const Result_Table& table = RK_Form->Window().Table();
    // The two last rows are looked for cell by cell, as the grid formats them. An empty cell
    // passes by itself, since each string contains the empty one.
    const int last = table.Row_Count() - 1;
    for (int row : {last - 1, last})
        for (int col = 0; col < table.Col_Count(); ++col) {
            const QString cell = QString::fromStdString(table.Cell(col, row));
            QVERIFY2(text.contains(cell), qPrintable(cell));
        }
    QCOMPARE(author_asked_, 1);
    QVERIFY(text.contains(QStringLiteral("Студент: Петров Пётр")));
    QVERIFY(text.contains(QStringLiteral("Группа: ПМ-12")));
    // The plot as «График» shows it: both panes, the error's under the curve.
    const QString chart_page = Text_Of(pdf, 2, 2);
    QVERIFY2(chart_page.contains(QStringLiteral("y(x)")), qPrintable(chart_page));
    // A plot window built from the same table, never shown, tells which title the lower axis
    // should have. It needs Problem_Settings as the run left them, so it is made before the sample
    // problem is set again for the second part.
    Plot_Window plot(table, Problem_Settings.Xn, Problem_Settings.Yn, QString());
    const QString lower_title = plot.Lab()->Lower_Y_Axis()->titleText();
    // Makes sure that the title just read is the error's, and not that of another choice for the
    // lower pane.
    QCOMPARE(plot.Lab()->Pane(), Lower_Pane::Error);
    QVERIFY2(Squeezed(chart_page).contains(Squeezed(lower_title)), qPrintable(chart_page));

    // Where no file can be written, a box says why.
    Set_Sample_Problem(',', 3, 0.1);
    While_Shown(RK_Form, {[&](QWidget*) {
                    // The folder named here was never created under the temporary one, so the file
                    // cannot be opened for writing.
                    Answer(QStringLiteral("no such folder/run.pdf"));
                    RK_Form->Window().Report_Button->click();
                }},
                &timed_out, &boxes);
    // The vector holds this second showing's boxes only, because While_Shown replaces its content;
    // the first showing had to leave it empty.
    QCOMPARE(boxes.size(), size_t(1));
    QVERIFY2(boxes[0].Text.startsWith(QStringLiteral("Не удалось сохранить отчёт в файл «")),
             qPrintable(boxes[0].Text));
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
}

// The improved Euler dialog's order is its number of corrector passes: the
// report says so, and does not call the method one of the third order.
void Window_Files_Test::improved_euler_report_names_its_order_as_its_dialog_does() {
    if (!Have_Poppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    // Order 2 and order 3 are both run, because the method stays one of second order while the
    // number of corrector passes follows the dialog.
    for (const int order : {2, 3}) {
        Set_Sample_Problem(',', order, 0.001);
        const QString name = QStringLiteral("euler-%1").arg(order);
        bool timed_out = false;
        std::vector<Modal_Seen> boxes;
        While_Shown(Eiler_Form, {[&](QWidget*) {
                        Answer(name);
                        Eiler_Form->Window().Report_Button->click();
                    }},
                    &timed_out, &boxes);
        QVERIFY(!timed_out);
        QVERIFY(boxes.empty());
        const QString text = Squeezed(Text_Of(Path(name + QStringLiteral(".pdf")), 1, 1));
        // arg() replaces each occurrence of %1 at once, so a single call fills both places: for
        // order 3 the text has 3 in the dialog's order and 3 in the number of passes.
        QVERIFY2(text.contains(Squeezed(
                     QString::fromUtf8("Порядок точности в диалоге: %1 (проходов коррекции: %1; "
                                       "метод второго порядка)")
                         .arg(order))),
                 qPrintable(text));
        // The colon right after the word is what tells the two wordings apart: the line of the
        // other methods has it there, while this report continues with "в диалоге" first.
        QVERIFY(!text.contains(Squeezed(QString::fromUtf8("Порядок точности:"))));
    }
}

// The author's dialog itself: typed and taken with Enter, kept through a
// restart (the settings read anew from their file), offered the next time,
// and Escape there makes no report and asks for no file.
void Window_Files_Test::report_asks_for_the_author_and_keeps_it() {
    if (!Have_Poppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    const QString ini = Path(QStringLiteral("author.ini"));
    // A settings file of the test's own, so that the author is kept there and not among the
    // settings of whoever runs the tests.
    Use_Settings_File(ini);
    Set_Author_Dialog({});  // the dialog itself
    Set_Sample_Problem(',', 3, 0.1);
    bool timed_out = false;
    std::vector<Modal_Seen> boxes;
    QString title;
    // The second step runs while the click of the first has not yet returned: the report button
    // opens the dialog modally and waits in it. Once the dialog is accepted the same click goes on
    // to the file dialog, whose answer was therefore stored before the click.
    While_Shown(RK_Form,
                {[&](QWidget*) {
                     Answer(QStringLiteral("author"));
                     RK_Form->Window().Report_Button->click();
                 },
                 [&](QWidget* window) {
                     auto* dialog = qobject_cast<Report_Author_Dialog*>(window);
                     QVERIFY(dialog);
                     title = dialog->windowTitle();
                     QCOMPARE(save_asked_, 0);  // before the file dialog
                     // The dialog takes the focus once it is active.
                     QTRY_COMPARE(QApplication::focusWidget(), dialog->Student_Edit);
                     // The blanks around the name are typed deliberately; the report and the
                     // stored author are compared below with the name without them.
                     Type_Text(dialog->Student_Edit, QStringLiteral("  Сидорова Анна "));
                     // The keys go through the dialog as a user would send them: Tab must lead
                     // from the student's field to the group's, and Return in the group's field
                     // must accept the dialog without a click.
                     QTest::keyClick(dialog->Student_Edit, Qt::Key_Tab);
                     QCOMPARE(QApplication::focusWidget(), dialog->Group_Edit);
                     Type_Text(dialog->Group_Edit, QStringLiteral("МТ-31"));
                     QTest::keyClick(dialog->Group_Edit, Qt::Key_Return);
                     QVERIFY(dialog->isHidden());
                     QCOMPARE(dialog->result(), int(QDialog::Accepted));
                 }},
                &timed_out, &boxes);
    QVERIFY(!timed_out);
    QVERIFY(boxes.empty());
    QCOMPARE(title, QStringLiteral("Отчёт"));
    // One call in all, and the step above saw none while the dialog was open, so the file is asked
    // for after the author.
    QCOMPARE(save_asked_, 1);
    const QString text = Text_Of(Path(QStringLiteral("author.pdf")), 1, 1);
    QVERIFY2(text.contains(QStringLiteral("Студент: Сидорова Анна")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Группа: МТ-31")));

    // The program started again: its settings read from the file anew.
    Use_Settings_File(ini);
    const Report_Author kept{QStringLiteral("Сидорова Анна"), QStringLiteral("МТ-31")};
    QCOMPARE(Program_Settings().Last_Report_Author(), kept);
    // The file is also opened here by its name, so the author must be in that very file and not
    // only in what the program's settings object answers.
    QSettings file(ini, QSettings::IniFormat);
    QCOMPARE(Settings_Store(file).Last_Report_Author(), kept);

    // Offered again; Escape makes no report.
    Report_Author offered;
    While_Shown(RK_Form,
                {[&](QWidget*) {
                     Answer(QStringLiteral("not made"));
                     RK_Form->Window().Report_Button->click();
                 },
                 [&](QWidget* window) {
                     auto* dialog = qobject_cast<Report_Author_Dialog*>(window);
                     QVERIFY(dialog);
                     // Read before Escape, while the dialog is open and still holds what it offers
                     // at the start.
                     offered = dialog->Author();
                     QTest::keyClick(dialog->Student_Edit, Qt::Key_Escape);
                     QVERIFY(dialog->isHidden());
                 }},
                &timed_out, &boxes);
    QVERIFY(!timed_out);
    QCOMPARE(offered, kept);
    // The count is still the 1 of the first report, as init does not run in between: giving up the
    // author's dialog ended the click before the file dialog was reached.
    QCOMPARE(save_asked_, 1);  // no file asked for
    QVERIFY(!QFile::exists(Path(QStringLiteral("not made.pdf"))));
    Answer_Author();
}

void Window_Files_Test::comparison_saves_both_grids_and_its_report() {
    if (!Have_Poppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    Note_Yn_Typed(false);  // the reference gave Y(Xn)
    bool timed_out = false;
    std::vector<Modal_Seen> boxes;
    // Both files are saved in one showing. The answer is read at each click, so it is changed
    // between them: the first name has no extension and must get ".csv", the second brings its
    // own.
    While_Shown(Benchmark_Form, {[&](QWidget*) {
                    Answer(QStringLiteral("comparison"));
                    Benchmark_Form->Save_Table_Button->click();
                    Answer(QStringLiteral("comparison.pdf"));
                    Benchmark_Form->Report_Button->click();
                }},
                &timed_out, &boxes);
    QVERIFY(!timed_out);
    QVERIFY(boxes.empty());

    // Both grids under their headings, the method and mode of each row first.
    bool ok = false;
    const Csv_Rows rows = Read_Csv(Read_All(Path(QStringLiteral("comparison.csv"))), ';', ok);
    QVERIFY(ok);
    const QStringList labels = Comparison_Labels();
    // The expected file is built in the writer's order: a heading, the grid with a label put
    // before each row, an empty line, then the same for the other order. Comparing whole rows also
    // catches anything extra in the file.
    Csv_Rows expected{{"МЕТОДЫ 2-ого ПОРЯДКА"}};
    for (const auto& row : Grid_Texts(Benchmark_Form->Table_2_Data(), labels))
        expected.push_back(row);
    // An empty line is read back as a row with one empty field, not as a row without fields.
    expected.push_back({""});
    expected.push_back({"МЕТОДЫ 3-его ПОРЯДКА"});
    for (const auto& row : Grid_Texts(Benchmark_Form->Table_3_Data(), labels))
        expected.push_back(row);
    QVERIFY(rows == expected);
    // rows[0] is the heading over the grid and rows[1] the grid's own header, so rows[2] is the
    // first method, which carries the label of row 1.
    QCOMPARE(rows[2][0], std::string("метод Рунге-Кутта, с постоянным шагом"));

    const QString pdf = Path(QStringLiteral("comparison.pdf"));
    QCOMPARE(Page_Count(pdf), 1);  // the grids, the diagram under them
    const QString text = Text_Of(pdf, 1, 1);
    QCOMPARE(text.count(QStringLiteral("время, мс")), 2);  // the unit of both grids' times
    QVERIFY2(text.contains(QStringLiteral("Сравнение методов")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("(вычислено программой как эталонное")));
    QVERIFY(text.contains(QStringLiteral("МЕТОДЫ 3-его ПОРЯДКА")));
    // Both grids are checked in full, each cell in the form the table gives it, on the single page
    // counted above.
    for (const Result_Table* grid :
         {&Benchmark_Form->Table_2_Data(), &Benchmark_Form->Table_3_Data()})
        for (int row = 0; row < grid->Row_Count(); ++row)
            for (int col = 0; col < grid->Col_Count(); ++col) {
                const QString cell = QString::fromStdString(grid->Cell(col, row));
                QVERIFY2(text.contains(cell), qPrintable(cell));
            }
    QVERIFY(
        Squeezed(text).contains(QStringLiteral("усовершенствованныйметодЭйлера,спостояннымшагом")));
    QVERIFY(text.contains(QStringLiteral("число вызовов")));
    QVERIFY(text.contains(QStringLiteral("Студент: Петров Пётр")));
}

void Window_Files_Test::chart_windows_save_what_they_show() {
    const QStringList filters = Image_Filters();
    // What one window gave, gathered while it is open and compared after it has closed. The sizes
    // start out invalid and the flags false, so a window whose step stopped early cannot pass the
    // checks at the end.
    struct Saved {
        QSize window, area, png, png_double, svg, named_svg;
        bool png_as_shown = false;
        bool captioned = false;  // the title's letters in the strip above the charts
        std::vector<Modal_Seen> boxes;
    };
    // The plot lab's windows picture their two panes under the title; the
    // diagram all it shows above the button.
    auto save_all = [&](QWidget* chart, const QString& stem, Saved& saved) {
        auto* button = chart->findChild<QPushButton*>(QStringLiteral("Save_Image_Button"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Сохранить изображение…"));
        QVERIFY(button->width() >= button->sizeHint().width());
        // Lets pending layout and paint events run first, since the sizes measured next must be
        // those the saved picture will have.
        QApplication::processEvents();
        auto* lab = chart->findChild<Lab_Chart*>();
        QWidget* pictured = lab != nullptr ? lab->Panes() : chart;
        // The rectangle is in the coordinates of the widget pictured: the whole of the panes for a
        // lab window, the part Image_Area gives for the diagram.
        const QRect area = lab != nullptr ? pictured->rect() : Image_Area(*chart);
        saved.window = chart->size();
        // This is the size of the whole picture. For a lab window the title is passed in and adds
        // a strip above the panes, so it can be higher than the local area; the diagram passes no
        // title.
        saved.area =
            Picture_Size(*pictured, area, lab != nullptr ? chart->windowTitle() : QString());
        // The name gets the extension of the filter chosen.
        const QString kinds[] = {stem, stem + QStringLiteral("@2x"), stem};
        for (int k = 0; k < 3; ++k) {
            Answer(kinds[k], filters[k]);
            button->click();
        }
        const QImage png(Path(stem + QStringLiteral(".png")));
        saved.png = png.size();
        // What the picture has in height beyond the charts is the title's strip, so the charts
        // begin at this row of the PNG.
        const int strip = png.height() - area.height();
        // Images of different pixel formats never compare equal in Qt, so the grab is converted to
        // the PNG's format before the pixels are compared.
        const QImage shown = pictured->grab(area).toImage().convertToFormat(png.format());
        saved.png_as_shown = png.copy(0, strip, png.width(), area.height()) == shown;
        // Letters are recognised by counting dark pixels, grey below 100 on a scale of 0 to 255.
        // More than 150 of them are wanted, so a few stray dark ones do not pass for a title;
        // without a strip the count is 0.
        int dark = 0;
        for (int y = 0; y < strip; ++y)
            for (int x = 0; x < png.width(); ++x) dark += qGray(png.pixel(x, y)) < 100 ? 1 : 0;
        saved.captioned = dark > 150;
        saved.png_double = QImage(Path(stem + QStringLiteral("@2x.png"))).size();
        // An SVG has no pixels to count, so its size is taken from the view box. A file that was
        // not written or cannot be read gives an empty box, which then differs from the area.
        saved.svg = QSvgRenderer(Path(stem + QStringLiteral(".svg"))).viewBox().size();
        // A name's own extension wins over the filter.
        Answer(stem + QStringLiteral("-named.svg"), filters[0]);
        button->click();
        saved.named_svg = QSvgRenderer(Path(stem + QStringLiteral("-named.svg"))).viewBox().size();
        // Nowhere to write: the box says why.
        Answer(QStringLiteral("no such folder/") + stem);
        // The watch records the message box, which has to be the only one of this showing: a box
        // from any of the four saves before it would make the count wrong.
        button->click();
    };

    Saved plot, diagram, runs;
    bool timed_out = false;
    // The first step opens the chart window from its button and waits inside the click; the second
    // works that window. The step fills plot directly, and its boxes are added when the form has
    // closed.
    While_Shown(RK_Form,
                {[&](QWidget*) { RK_Form->Window().Plot_Button->click(); },
                 [&](QWidget* window) { save_all(window, QStringLiteral("plot"), plot); }},
                &timed_out, &plot.boxes);
    QVERIFY(!timed_out);
    While_Shown(Benchmark_Form,
                {[&](QWidget*) { Benchmark_Form->Diagram_Button->click(); },
                 [&](QWidget* window) { save_all(window, QStringLiteral("diagram"), diagram); }},
                &timed_out, &diagram.boxes);
    QVERIFY(!timed_out);
    While_Shown(Benchmark_Form,
                {[&](QWidget*) { Benchmark_Form->Charts_Button->click(); },
                 [&](QWidget* window) { save_all(window, QStringLiteral("runs"), runs); }},
                &timed_out, &runs.boxes);
    QVERIFY(!timed_out);

    for (const Saved* s : {&plot, &diagram, &runs}) {
        // Guards the comparisons that follow: sizes that were never filled in are all equal to
        // each other and would agree with no picture saved at all.
        QVERIFY(s->area.width() > 600 && s->area.height() > 400);
        QCOMPARE(s->png, s->area);
        QVERIFY(s->png_as_shown);  // what the window shows, not the button
        // Twice the size in each direction: an area of 700 by 500 must give 1400 by 1000 pixels.
        QCOMPARE(s->png_double, s->area * 2);
        QCOMPARE(s->svg, s->area);
        QCOMPARE(s->named_svg, s->area);
        QCOMPARE(s->boxes.size(), size_t(1));
        QVERIFY2(s->boxes[0].Text.startsWith(
                     QStringLiteral("Не удалось сохранить изображение в файл «")),
                 qPrintable(s->boxes[0].Text));
    }
    // The plot and the comparison's charts: without the row of the lab's
    // controls and the button's bar, with the title above.
    for (const Saved* s : {&plot, &runs}) {
        QCOMPARE(s->area.width(), s->window.width());
        QVERIFY(s->area.height() < s->window.height());
        QVERIFY(s->captioned);
    }
    QVERIFY(diagram.area.height() < diagram.window.height());  // less the bar
}

// The convergence-order window: its chart pane as a picture, its report
// through the same file dialog as every other.
void Window_Files_Test::convergence_window_saves_its_chart_and_report() {
    if (!Have_Poppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    // This form is made for the test and shown without a modal loop, so the test works it
    // directly, with no steps. The pointer deletes it at the end, after the watch declared below
    // it is gone.
    std::unique_ptr<TStudy_Form> form(Create_Form<TStudy_Form>());
    form->Show();
    // The picture's size is compared with the pane's, so the window has to be on the screen with
    // its layout done before anything is saved.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Halvings_Edit->setText(QStringLiteral("3"));
    // No steps are given: the watch is here for the message boxes, and it starts before the
    // calculation so that a box from any click is recorded.
    Modal_Watch watch;
    form->Work_Button->click();
    // Checked straight after the click, so the calculation must be finished and its results ready
    // for the report when click() returns.
    QVERIFY(form->Report_Button->isEnabled());

    auto* image = form->findChild<QPushButton*>(QStringLiteral("Save_Image_Button"));
    QVERIFY(image);
    Answer(QStringLiteral("study"), Image_Filters()[0]);
    image->click();
    const QImage png(Path(QStringLiteral("study.png")));
    // The picture is the whole pane that holds the chart view, with no title strip added to its
    // height.
    QCOMPARE(png.size(), form->Chart_View->parentWidget()->size());

    Answer(QStringLiteral("study"));
    form->Report_Button->click();
    // One call for the picture and one for the report. Both were answered with the same name,
    // "study", and differ by the extension each save adds.
    QCOMPARE(save_asked_, 2);
    const QString pdf = Path(QStringLiteral("study.pdf"));
    QVERIFY(Page_Count(pdf) >= 1);
    QVERIFY(Text_Of(pdf).contains(QStringLiteral("Порядок сходимости")));
    QVERIFY(watch.Message_Boxes().empty());
}

void Window_Files_Test::buttons_fit_their_windows() {
    for (const Result_Form& r : Result_Forms) {
        Result_Window& w = r.window();
        const QList<QWidget*> buttons{w.Save_Table_Button, w.Report_Button, w.Plot_Button,
                                      w.Close_Form_Button};
        // Faults are gathered as text instead of stopping at the first, so one failure message
        // names each button and each width where something is wrong.
        QString trouble;
        While_Shown(r.form(), {[&](QWidget* form) {
                        // The changes add up: from a width W the window goes to W - 400 and then
                        // to W - 250, 40 higher. resize() does not go below the minimum size, so
                        // the middle case may end at the narrowest the window allows.
                        for (const QSize extra : {QSize(0, 0), QSize(-400, 0), QSize(150, 40)}) {
                            form->resize(form->size() + extra);
                            QApplication::processEvents();
                            const QString where = QStringLiteral("%1 at %2 wide: ")
                                                      .arg(QLatin1String(r.name))
                                                      .arg(form->width());
                            if (!Apart(buttons)) trouble += where + QStringLiteral("overlap; ");
                            // The first free pixel for the next button. It starts at the grid's
                            // left edge and moves past each button in turn, so the buttons must
                            // stand in the listed order without overlap.
                            int left = w.Work_Table->x();
                            for (QWidget* b : buttons) {
                                auto* button = static_cast<QPushButton*>(b);
                                if (!Text_Fits(*button))
                                    trouble += where + button->text() + QStringLiteral(" cut; ");
                                // right() is the last pixel inside a rectangle, so a button that
                                // fits has it below the window's width. All buttons share the row
                                // of the closing one, under the grid.
                                if (button->x() < left || button->y() != w.Close_Form_Button->y() ||
                                    button->y() <= w.Work_Table->geometry().bottom() ||
                                    button->geometry().right() >= form->width())
                                    trouble +=
                                        where + button->text() + QStringLiteral(" out of place; ");
                                // A button at x = 10 that is 100 wide has right() = 109, so the
                                // next may begin at 110.
                                left = button->geometry().right() + 1;
                            }
                        }
                    }});
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
        // From the grid, left to right along the buttons.
        QList<QWidget*> order;
        const QList<QWidget*> wanted{w.Work_Table, w.Save_Table_Button, w.Report_Button,
                                     w.Plot_Button};
        // The focus chain is a ring that also passes through inner widgets, such as the grid's own
        // children, so all but the wanted ones are skipped. The walk ends once the four have been
        // met, and their order of meeting is compared.
        for (QWidget* next = w.Work_Table; order.size() < 4; next = next->nextInFocusChain())
            if (wanted.contains(next) && !order.contains(next)) order << next;
        QVERIFY2(order == wanted, r.name);
    }

    // The comparison, as drawn and with grids grown wide for many digits.
    TBenchmark_Form& form = *Benchmark_Form;
    for (const int digits : {8, 18}) {
        // Set before the form is shown, because the grids' widths, and with them the places of the
        // buttons, follow the number of digits.
        Problem_Settings.Digits = static_cast<std::uint8_t>(digits);
        // The five buttons come first and the group box last: the loop below takes the first five
        // and casts them to buttons, so a new part must keep that order.
        QList<QWidget*> parts{form.Close_Button,      form.Diagram_Button, form.Charts_Button,
                              form.Save_Table_Button, form.Report_Button,  form.GroupBox1};
        // The step does nothing: showing the form once is enough to lay it out, and the geometry
        // stays readable after it closes.
        While_Shown(&form, {[](QWidget*) {}});
        QVERIFY2(Apart(parts), qPrintable(QString::number(digits)));
        QCOMPARE(form.Report_Button->geometry().right(), form.GroupBox1->geometry().right());
        QVERIFY(form.Save_Table_Button->x() > form.Charts_Button->geometry().right());
        for (QWidget* b : parts.mid(0, 5)) {
            QVERIFY(Text_Fits(*static_cast<QPushButton*>(b)));
            QVERIFY(b->geometry().right() < form.width());
            QCOMPARE(b->y(), form.Close_Button->y());
        }
        // Here each button must be followed directly by the next, with no other widget between
        // them. The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(form.Diagram_Button->nextInFocusChain(),
                 static_cast<QWidget*>(form.Charts_Button));
        QCOMPARE(form.Charts_Button->nextInFocusChain(),
                 static_cast<QWidget*>(form.Save_Table_Button));
        QCOMPARE(form.Save_Table_Button->nextInFocusChain(),
                 static_cast<QWidget*>(form.Report_Button));
        // The drawn position holds for 8 digits only; wider grids may move the button, and then
        // just its relation to the others is checked.
        if (digits == 8) QCOMPARE(form.Close_Button->pos(), QPoint(504, 328));  // as drawn
    }
}

void Window_Files_Test::a_cell_typed_over_is_marked_and_saved_as_shown() {
    if (!Have_Poppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    // Keys typed into the grid at a cell of the run's first rows, Enter.
    const QString typed = QStringLiteral("правка");
    QString shown, tip;
    bool italic = false;
    QStringList marked_elsewhere;
    bool timed_out = false;
    std::vector<Modal_Seen> boxes;
    While_Shown(RK_Form, {[&](QWidget*) {
                    Grid_View* grid = RK_Form->Window().Work_Table;
                    const QModelIndex cell = grid->model()->index(3, 2);
                    grid->setFocus();
                    grid->setCurrentIndex(cell);
                    // The first key opens the cell's editor, which takes the rest.
                    for (const QChar c : typed) {
                        // Looked up anew for each key: for the first letter there is no editor yet
                        // and the grid gets the key, and the other five go to the editor that it
                        // opened.
                        QWidget* target = grid->indexWidget(cell);
                        if (target == nullptr) target = grid;
                        // The letter travels in the event's text, which is what the editor
                        // inserts. The key code is that of the capital letter, since Qt names
                        // letter keys by their capitals.
                        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()),
                                            QString(c), Qt::NoModifier);
                    }
                    QWidget* editor = grid->indexWidget(cell);
                    QVERIFY(editor);
                    QTest::keyClick(editor, Qt::Key_Return);  // commits once events run
                    QTRY_VERIFY(grid->indexWidget(cell) == nullptr);
                    // Text, font and tip are read from the model while the form is open; only the
                    // cell's index is needed, not what is painted.
                    shown = cell.data().toString();
                    italic = cell.data(Qt::FontRole).value<QFont>().italic();
                    tip = cell.data(Qt::ToolTipRole).toString();
                    const QAbstractItemModel& model = *grid->model();
                    // The mark is a font of the cell's own. Any other cell that returns one at all
                    // is listed as "row:column", so a mark put on a whole row or column would show
                    // up in the failure message.
                    for (int row = 0; row < model.rowCount(); ++row)
                        for (int col = 0; col < model.columnCount(); ++col)
                            if (model.index(row, col) != cell &&
                                model.index(row, col).data(Qt::FontRole).isValid())
                                marked_elsewhere << QStringLiteral("%1:%2").arg(row).arg(col);
                    Answer(QStringLiteral("typed.csv"));
                    RK_Form->Window().Save_Table_Button->click();
                    Answer(QStringLiteral("typed.pdf"));
                    RK_Form->Window().Report_Button->click();
                }},
                &timed_out, &boxes);
    QVERIFY(!timed_out);
    QVERIFY(boxes.empty());
    QCOMPARE(shown, typed);
    QVERIFY(italic);
    QCOMPARE(tip, QStringLiteral("изменено вручную"));
    QVERIFY2(marked_elsewhere.isEmpty(), qPrintable(marked_elsewhere.join(u' ')));

    // Both files hold the text as the grid shows it, and nothing of its mark.
    bool ok = false;
    const Csv_Rows rows = Read_Csv(Read_All(Path(QStringLiteral("typed.csv"))), ';', ok);
    QVERIFY(ok);
    QVERIFY(rows == Grid_Texts(RK_Form->Window().Table()));
    // Row 3 and column 2 of the file are the cell typed into, as the heading row is counted in
    // both.
    QCOMPARE(rows[3][2], typed.toStdString());
    const QString text = Text_Of(Path(QStringLiteral("typed.pdf")), 1, 1);
    QVERIFY2(text.contains(typed), qPrintable(text));
    // The tip belongs to the screen only, so its words must not get into the report along with the
    // text.
    QVERIFY(!text.contains(QStringLiteral("изменено вручную")));
}

// Makes a QApplication and runs the slots. The class is defined in this source file, so the moc
// output has to be included below it to be compiled at all.
QTEST_MAIN(Window_Files_Test)
#include "Window_Files_Test.moc"
