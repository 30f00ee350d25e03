// The lab report: which rows of a table it shows, and the PDF itself, read
// back by poppler's tools: its pages, its text (Russian included: real text,
// not pictures of it), the author, the formula, Y(Xn), the table's rows (all
// of them up to 60), the comparison's two grids with their times' unit, and
// charts drawn as vectors (no raster image in it): the plot with its error
// pane, and a chart under the tables when it can be laid out to fit there.

#include "ui/files/Lab_Report.h"

#include <QChart>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Pdf_Text.h"
#include "Sample_Tables.h"
#include "problem/Exact_Solution.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Plot_Window.h"

namespace {

// Column first, then row, in the order of Result_Table::Cell.
QString Cell(const Result_Table& table, int col, int row) {
    return QString::fromStdString(table.Cell(col, row));
}

Report_Content Run_Report(const Result_Table& table, std::vector<Report_Figure> charts) {
    Report_Content content;
    content.Title = QString::fromStdString(table.Title);
    content.Date = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    content.Problem = Report_Problem_Of(Problem_Settings, Yn_Source::Typed,
                                        QStringLiteral("2*x/3 - 2/9 + 11/9*exp(-3*x)"));
    content.Method = {{QStringLiteral("Порядок точности"), QStringLiteral("3")},
                      {QStringLiteral("Шаг"), QStringLiteral("постоянный, h = 0,1")}};
    content.Tables = {{QStringLiteral("Таблица"), &table, {}, false}};
    content.Charts = std::move(charts);
    return content;
}

}  // namespace

class Lab_Report_Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Runs before each test function, and a QSKIP here skips the function that would follow, the
    // one that writes no PDF included.
    void init() {
        if (!Have_Poppler())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdfimages) are not installed");
    }
    // The separator is global and several tests work with a comma, so the point is put back after
    // each one.
    void cleanup() { Set_Decimal_Separator('.'); }

    void rows_of_a_long_table_are_cut() {
        Result_Table table;
        Long_Table(table, 61);  // header, 61 data rows, the summary row
        const std::vector<int> cut{0, 1, 2, 3, 4, 5, -1, 57, 58, 59, 60, 61, 62};
        QVERIFY(Report_Rows(table, false) == cut);
        QCOMPARE(Report_Rows(table, true).size(), std::size_t(63));

        for (int rows : {53, Short_Table_Rows}) {
            Result_Table short_table;
            Long_Table(short_table, rows);
            QCOMPARE(Report_Rows(short_table, false).size(), std::size_t(rows + 2));
        }
        QCOMPARE(Short_Table_Rows, 60);

        // A run that failed has no summary row: its last row is data.
        Result_Table failed;
        Long_Table(failed, 61);
        failed.Set_Row_Count(62);
        const std::vector<int> failed_cut{0, 1, 2, 3, 4, 5, -1, 57, 58, 59, 60, 61};
        QVERIFY(Report_Rows(failed, false) == failed_cut);
    }

    // The PDF: a table of 53 rows whole, over its pages; one of 61 cut as ever.
    void table_of_up_to_sixty_rows_is_whole() {
        Set_Decimal_Separator(',');
        Set_Sample_Problem(',');
        const QString pdf = dir_.filePath(QStringLiteral("rows.pdf"));
        QString error;
        Result_Table whole;
        Long_Table(whole, 53);
        QVERIFY2(Write_Lab_Report(Run_Report(whole, {}), pdf, error) == 2, qPrintable(error));
        QString text = Text_Of(pdf);
        QVERIFY(!text.contains(QStringLiteral("Показаны первые и последние строки")));
        for (int row = 1; row < whole.Row_Count(); ++row)
            QVERIFY2(text.contains(Cell(whole, 2, row)), qPrintable(Cell(whole, 2, row)));

        Result_Table cut;
        Long_Table(cut, 61);
        QCOMPARE(Write_Lab_Report(Run_Report(cut, {}), pdf, error), 1);
        text = Text_Of(pdf);
        QVERIFY(
            text.contains(QStringLiteral("Показаны первые и последние строки таблицы (всего "
                                         "строк: 63).")));
        QVERIFY(text.contains(Cell(cut, 2, 57)));
        QVERIFY(!text.contains(Cell(cut, 2, 56)));
    }

    // The head names the student and the group when given, each alone too.
    void author_is_in_the_head() {
        Result_Table table;
        Sample_Run(table, ',');
        const QString pdf = dir_.filePath(QStringLiteral("author.pdf"));
        QString error;
        struct Case {
            Report_Author author;
            QStringList shown, not_shown;
        };
        const Case cases[] = {
            {{QStringLiteral("Иванова Мария"), QStringLiteral("ПМ-21")},
             {QStringLiteral("Студент: Иванова Мария"), QStringLiteral("Группа: ПМ-21")},
             {}},
            {{QStringLiteral("Иванова <b>Мария</b>"), QString()},
             {QStringLiteral("Студент: Иванова <b>Мария</b>")},
             {QStringLiteral("Группа")}},
            {{QString(), QStringLiteral(" ПМ-21 ")},
             {QStringLiteral("Группа: ПМ-21")},
             {QStringLiteral("Студент")}},
            {{}, {}, {QStringLiteral("Студент"), QStringLiteral("Группа")}},
        };
        for (const Case& c : cases) {
            Report_Content content = Run_Report(table, {});
            content.Author = c.author;
            QCOMPARE(Write_Lab_Report(content, pdf, error), 1);
            const QString text = Text_Of(pdf);
            for (const QString& part : c.shown) QVERIFY2(text.contains(part), qPrintable(text));
            for (const QString& part : c.not_shown)
                QVERIFY2(!text.contains(part), qPrintable(part));
            // Under the title, before the date.
            if (!c.shown.isEmpty()) {
                const qsizetype at = text.indexOf(c.shown[0]);
                QVERIFY(at > text.indexOf(content.Title));
                QVERIFY(at < text.indexOf(QStringLiteral("Дата: 05.03.2024 14:07")));
            }
        }
    }

    // A result window's report: the text page, then the page of its chart.
    void run_report_holds_the_problem_the_table_and_the_chart() {
        Result_Table table;
        Sample_Run(table, ',');
        Exact_Solution = "2*x/3 - 2/9 + 11/9*exp(-3*x)";  // the plot's lower pane: the error
        Plot_Window plot(table, Problem_Settings.Xn, Problem_Settings.Yn,
                         QString::fromStdString(table.Title));
        Exact_Solution.clear();
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));

        const QString pdf = dir_.filePath(QStringLiteral("run.pdf"));
        QString error;
        const int pages = Write_Lab_Report(
            Run_Report(table, {{plot.Lab()->Upper(), plot.Lab()->Lower()}}), pdf, error);
        QVERIFY2(pages == 2, qPrintable(error));
        QCOMPARE(Page_Count(pdf), 2);
        QVERIFY2(Page_Size(pdf).startsWith(QStringLiteral("595")),
                 qPrintable(Page_Size(pdf)));  // A4

        const QString text = Text_Of(pdf, 1, 1);
        QVERIFY2(text.contains(QStringLiteral("Метод Рунге-Кутта 3 порядка")), qPrintable(text));
        QVERIFY(Squeezed(text).contains(QStringLiteral("y'=f(x,y)=2*x-3*y")));
        QVERIFY(text.contains(QStringLiteral("1,11414069710481 (задано пользователем)")));
        QVERIFY(Squeezed(text).contains(QStringLiteral("Y(x)=2*x/3-2/9+11/9*exp(-3*x)")));
        QVERIFY(text.contains(QStringLiteral("05.03.2024 14:07")));
        QVERIFY(text.contains(QStringLiteral("постоянный, h = 0,1")));
        QVERIFY(text.contains(QStringLiteral("стр. 1 из 2")));
        // A short table is shown whole: every row, the last point and the error row.
        const int last = table.Row_Count() - 1;
        for (int row : {1, 11, last - 1, last})
            for (int col = 0; col < table.Col_Count(); ++col)
                QVERIFY2(text.contains(Cell(table, col, row)), qPrintable(Cell(table, col, row)));

        // The chart's page, its own (the table leaves too little room under
        // it), holds its words as text and no raster image: both panes, the
        // error's under the curve.
        const QString chart_page = Text_Of(pdf, 2, 2);
        QVERIFY2(chart_page.contains(QStringLiteral("График")), qPrintable(chart_page));
        QVERIFY2(!text.contains(QStringLiteral("График")), qPrintable(text));
        QVERIFY(chart_page.contains(QStringLiteral("y(x)")));
        QCOMPARE(plot.Lab()->Pane(), Lower_Pane::Error);
        const QString lower_title = plot.Lab()->Lower_Y_Axis()->titleText();
        QVERIFY(lower_title.contains(QStringLiteral("Y(x)")));
        QVERIFY2(Squeezed(chart_page).contains(Squeezed(lower_title)), qPrintable(chart_page));
        QCOMPARE(Raster_Images(pdf), 0);
    }

    // A long table appears by its first and last rows and its summary row.
    void long_table_is_summed_up() {
        Set_Decimal_Separator(',');
        Result_Table table;
        table.Title = "Метод Рунге-Кутта 3 порядка";
        Long_Table(table, 2000);
        // Must come before Run_Report, which copies the problem's data out of Problem_Settings.
        Set_Sample_Problem(',');
        const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
        QString error;
        QCOMPARE(Write_Lab_Report(Run_Report(table, {}), pdf, error), 1);
        QCOMPARE(Page_Count(pdf), 1);
        const QString text = Text_Of(pdf);
        QVERIFY(text.contains(QStringLiteral("всего строк: 2002")));
        // The edges of what is kept: 1 and 5 bound the first data rows, 1996 and 2000 the last
        // ones, and 2001 is the summary row. Row 1000 lies in the gap and must be absent.
        for (int row : {1, 5, 1996, 2000, 2001})
            QVERIFY2(text.contains(Cell(table, 2, row)), qPrintable(Cell(table, 2, row)));
        QVERIFY(!text.contains(Cell(table, 2, 1000)));
        QVERIFY(text.contains(QStringLiteral("Yn - Y =")));

        // Asked for whole, it runs over many numbered pages.
        Report_Content whole = Run_Report(table, {});
        whole.Tables[0].Whole = true;
        const int pages = Write_Lab_Report(whole, pdf, error);
        // A loose lower bound, as the exact number depends on the page layout; the next check
        // compares it with the file, which has replaced the short report under the same name.
        QVERIFY(pages > 20);
        QCOMPARE(Page_Count(pdf), pages);
        const QString last_page = Text_Of(pdf, pages, pages);
        // arg() fills both places of %1, so 40 pages would give "стр. 40 из 40".
        QVERIFY(last_page.contains(QStringLiteral("стр. %1 из %1").arg(pages)));
        QVERIFY(last_page.contains(Cell(table, 2, 2000)));
    }

    // The comparison: both grids whole, with the method names, and its diagram.
    void comparison_report_holds_both_grids() {
        Result_Table order_2, order_3;
        Benchmark_Results results;
        Set_Sample_Problem('.');
        Run_Benchmark(order_2, order_3, nullptr, &results);
        Diagram_Window diagram(results);
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));

        Report_Content content;
        content.Title = QStringLiteral("Сравнение методов");
        content.Date = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        content.Problem = Report_Problem_Of(Problem_Settings, Yn_Source::Computed, QString());
        const QStringList labels = Sample_Row_Labels();
        content.Tables = {{QStringLiteral("Порядок точности 2"), &order_2, labels, true},
                          {QStringLiteral("Порядок точности 3"), &order_3, labels, true}};
        content.Tables[0].Column_Units =
            content.Tables[1].Column_Units = {{}, {}, QStringLiteral("мс")};
        // The diagram as it is needs more room than the grids leave on
        // their page: it takes a page of its own.
        content.Charts = {{diagram.Chart()}};
        const QString pdf = dir_.filePath(QStringLiteral("comparison.pdf"));
        QString error;
        QCOMPARE(Write_Lab_Report(content, pdf, error), 2);
        QCOMPARE(Page_Count(pdf), 2);
        QVERIFY(Text_Of(pdf, 2, 2).contains(QStringLiteral("число вызовов")));
        // Laid out flatter by its window, it stays under the grids, as wide
        // as the text: the window is asked once, for less than its height.
        const int shown_height = qRound(diagram.Chart()->size().height());
        std::vector<int> asked;
        content.Charts = {Report_Figure({diagram.Chart()}, [&](int height) {
            asked.push_back(height);
            diagram.resize(diagram.width(),
                           diagram.height() + height - qRound(diagram.Chart()->size().height()));
            // The new size's layout, which the resize posts, done before the chart is read.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        })};
        QCOMPARE(Write_Lab_Report(content, pdf, error), 1);
        QCOMPARE(asked.size(), std::size_t(1));
        QVERIFY2(asked[0] < shown_height && asked[0] > shown_height / 2,
                 qPrintable(QString::number(asked[0])));
        QCOMPARE(qRound(diagram.Chart()->size().height()), asked[0]);
        const QString text = Text_Of(pdf, 1, 1);
        QVERIFY(text.contains(QStringLiteral("число вызовов")));
        QCOMPARE(text.count(QStringLiteral("время, мс")), 2);
        QVERIFY(text.contains(QStringLiteral("Сравнение методов")));
        QVERIFY(
            text.contains(QStringLiteral("1.11414069710481 (вычислено программой как эталонное")));
        QVERIFY(!text.contains(QStringLiteral("Точное решение")));
        QVERIFY(text.contains(QStringLiteral("Порядок точности 3")));
        for (const Result_Table* grid : {&order_2, &order_3})
            for (int row = 0; row < grid->Row_Count(); ++row)
                for (int col = 0; col < grid->Col_Count(); ++col)
                    QVERIFY2(text.contains(Cell(*grid, col, row)),
                             qPrintable(Cell(*grid, col, row)));
        QVERIFY(text.contains(QStringLiteral("строка 7")));
        QCOMPARE(Raster_Images(pdf), 0);
    }

    // Notes come after the tables, each a paragraph of plain text: markup in
    // them is shown as typed.
    void notes_follow_the_tables_as_plain_text() {
        Result_Table table;
        Sample_Run(table, ',');
        Report_Content content = Run_Report(table, {});
        content.Notes = {QStringLiteral("Первое замечание: p = log2(|e(2h)| / |e(h)|)."),
                         QStringLiteral("Второе <b>замечание</b> & знаки")};
        const QString pdf = dir_.filePath(QStringLiteral("notes.pdf"));
        QString error;
        QCOMPARE(Write_Lab_Report(content, pdf, error), 1);
        const QString text = Text_Of(pdf);
        const qsizetype first =
            text.indexOf(QStringLiteral("Первое замечание: p = log2(|e(2h)| / |e(h)|)."));
        const qsizetype second = text.indexOf(QStringLiteral("Второе <b>замечание</b> & знаки"));
        QVERIFY2(first >= 0 && second > first, qPrintable(text));
        const qsizetype last_row = text.indexOf(Cell(table, 1, table.Row_Count() - 1));
        QVERIFY(last_row >= 0 && last_row < first);
    }

    void unwritable_place_is_reported() {
        Result_Table table;
        Sample_Run(table, ',');
        // Fails in either case: run.pdf is a file if the run report's test came before and cannot
        // hold a folder, and otherwise the folders do not exist. A return of 0 pages means
        // failure.
        const QString pdf = dir_.filePath(QStringLiteral("run.pdf/inside/report.pdf"));
        QString error;
        QCOMPARE(Write_Lab_Report(Run_Report(table, {}), pdf, error), 0);
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить отчёт в файл «")),
                 qPrintable(error));
    }
};

QTEST_MAIN(Lab_Report_Test)
#include "Lab_Report_Test.moc"
