// What the program writes and says about files when the windows are English:
// the CSV of a table and the lab report carry the English headers and texts
// (the numbers as in the Russian windows), and the messages about problem
// files and pictures are English. With Russian, the same files are those the
// other tests of each compare byte for byte.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Sample_Tables.h"
#include "ui/files/Chart_Image.h"
#include "ui/files/Csv_Export.h"
#include "ui/files/Lab_Report.h"
#include "ui/files/Problem_File.h"
#include "ui/toolkit/Language.h"

namespace {

// Looks for a UTF-16 unit in U+0400 to U+04FF. The "т" of "точность" (U+0442) is found, while
// typographic quotes (U+201C) and the en dash (U+2013) pass, so English texts may hold them.
bool Has_Cyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// A failed export returns its error message in place of the CSV, so the caller's check fails and
// can print the cause. A file that cannot be opened gives an empty string.
QString Csv_Of(const std::vector<Csv_Part>& parts, const QString& path) {
    QString error;
    if (Export_Csv(parts, path, ',', nullptr, error) != Export_Outcome::Saved) return error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class English_Files_Test : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and data row, also when a QVERIFY has returned early. The CSV
    // test takes its Russian text without setting a language, so English left over from another
    // test would break it.
    void cleanup() { Set_Language(Language::Russian); }
    void csv_headers_follow_the_language();
    void the_report_in_english();
    void problem_file_messages_data();
    void problem_file_messages();
    void files_that_are_not_read();
    void picture_filters_and_failure();

private:
    // Shared by all the tests, hence a different file name in each of them.
    QTemporaryDir dir_;
};

void English_Files_Test::csv_headers_follow_the_language() {
    Result_Table order_2, order_3;
    Sample_Comparison(order_2, order_3, ',');
    // Digits as headings and no row labels: any Cyrillic in the English export then comes from the
    // table or the exporter, not from this test.
    const std::vector<Csv_Part> parts{{&order_2, QStringLiteral("2"), {}},
                                      {&order_3, QStringLiteral("3"), {}}};
    const QString path = dir_.filePath(QStringLiteral("comparison.csv"));
    // The same table objects are exported before and after the switch, though they were filled
    // under Russian. The headers must therefore follow the language at export time, not the one at
    // filling time.
    const QString russian = Csv_Of(parts, path);
    QVERIFY(russian.contains(QString::fromUtf8("точность;i;время\r\n")));

    QVERIFY(Set_Language(Language::English));
    const QString english = Csv_Of(parts, path);
    QVERIFY2(!Has_Cyrillic(english), qPrintable(english));
    QVERIFY(english.contains(QStringLiteral("accuracy;i;time\r\n")));
    // Apart from the headers, the very same cells.
    QCOMPARE(english, QString(russian).replace(QString::fromUtf8("точность;i;время"),
                                               QStringLiteral("accuracy;i;time")));
}

void English_Files_Test::the_report_in_english() {
    // Empty when the tool is not on the PATH; the test is then skipped before it changes any
    // state.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("poppler-utils (pdftotext) is not installed");
    QVERIFY(Set_Language(Language::English));
    Set_Sample_Problem(',');
    Result_Table table;
    // The 100 asked for here is counted as 102 rows in the text expected below, so the two numbers
    // change together.
    Long_Table(table, 100);
    table.Set_Text(0, 0, "i");  // the headers of a run of the Runge-Kutta method
    Report_Content content;
    content.Title = QStringLiteral("Runge–Kutta method of order 3");
    // A fixed moment, so the printed date is known: day first, with a 24-hour clock, in English
    // too.
    content.Date = QDateTime(QDate(2026, 3, 1), QTime(10, 30));
    content.Problem = Report_Problem_Of(Problem_Settings, Yn_Source::Computed, QString());
    content.Method = {{QStringLiteral("Order of accuracy:"), QStringLiteral("3")}};
    content.Tables = {{QString(), &table, {}, false}};
    const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
    QString error;
    // The result 1 agrees with "page 1 of 1" below: the table is shortened, so its 102 rows do not
    // spill onto a second page.
    QCOMPARE(Write_Lab_Report(content, pdf, error), 1);
    QProcess process;
    // "-layout" keeps the words of a printed line together, which the phrase search needs; the
    // final "-" sends the text to standard output.
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(!Has_Cyrillic(text), qPrintable(text));
    for (const char* part : {"Problem", "Initial condition: x0 =", "Date: 01.03.2026 10:30",
                             "computed by the program as the reference value", "Method",
                             "rows of the table are shown (102 rows in all).",  // "fi": one glyph
                             "page 1 of 1", "1,1141406971048"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

void English_Files_Test::problem_file_messages_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("english");
    QTest::newRow("not ours") << QByteArray("[1, 2]")
                              << "The file “p.odeproblem” is no problem file of this program.";
    // No other field is present, yet the message speaks of a newer version: the version is judged
    // before missing fields are reported.
    QTest::newRow("newer") << QByteArray(R"({"format": "ode-methods-problem", "version": 99})")
                           << "The file “p.odeproblem” was made by a newer version of the program.";
    QTest::newRow("no version") << QByteArray(R"({"format": "ode-methods-problem"})")
                                << "The file “p.odeproblem” is damaged: the field “version” is "
                                   "missing.";
}

void English_Files_Test::problem_file_messages() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, english);
    QVERIFY(Set_Language(Language::English));
    Problem_Document document;
    QString error;
    // The name serves the message only; no such file exists, as the bytes are passed directly.
    QVERIFY(!problem_file::From_Json(bytes, QStringLiteral("p.odeproblem"), ',', document, error));
    QCOMPARE(error, english);
    // Filter is an untranslated source text, looked up at each use, so it follows a language
    // change.
    QCOMPARE(QCoreApplication::translate("Problem_File", problem_file::Filter),
             QStringLiteral("Problems (*.odeproblem)"));
}

// A device and a file beyond the bound, refused before they are read.
void English_Files_Test::files_that_are_not_read() {
    QVERIFY(Set_Language(Language::English));
    Problem_Document document;
    QString error;
    // Reading this device to its end would never finish, so the refusal has to come from the kind
    // of file.
    QVERIFY(!problem_file::Open(QStringLiteral("/dev/zero"), ',', document, error));
    QCOMPARE(error, QStringLiteral("Could not open the file “/dev/zero”: it is not a regular file "
                                   "but a folder, a device or a pipe."));
    const QString huge = dir_.filePath(QStringLiteral("huge.odeproblem"));
    QFile file(huge);
    // One byte over the bound is the smallest size to be refused. resize() sets the length without
    // the test having to write the content.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(problem_file::Max_File_Bytes + 1));
    file.close();
    QVERIFY(!problem_file::Open(huge, ',', document, error));
    QCOMPARE(error, QStringLiteral("The file “%1” is too large for a problem of this program: it "
                                   "holds more than %2 bytes.")
                        .arg(huge)
                        .arg(problem_file::Max_File_Bytes));
    QVERIFY(file.remove());
}

void English_Files_Test::picture_filters_and_failure() {
    QVERIFY(Set_Language(Language::English));
    const QStringList filters = Image_Filters();
    QCOMPARE(filters, (QStringList{"PNG image (*.png)", "PNG image, double size (*.png)",
                                   "SVG vector image (*.svg)"}));
    // Both PNG filters share the pattern *.png, so only the translated wording tells double size
    // from plain.
    QCOMPARE(Image_Kind_Of_Filter(filters[1]), Image_Kind::Png_Double);
    QCOMPARE(Image_Kind_Of_Filter(filters[2]), Image_Kind::Svg);
    QWidget window;
    window.resize(40, 30);
    QString error;
    // The save does not create the missing folders, which makes it fail. Only the start of the
    // message is compared, as the cause follows it.
    QVERIFY(!Save_Window_Image(window, dir_.filePath(QStringLiteral("no/such/folder/a.png")),
                               Image_Kind::Png, error));
    QVERIFY2(error.startsWith(QStringLiteral("Could not save the picture to the file “")),
             qPrintable(error));
}

// Supplies the application object that the QWidget above needs. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(English_Files_Test)
#include "English_Files_Test.moc"
