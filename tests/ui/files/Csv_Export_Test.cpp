// Tables as CSV: read back by a CSV reader, the file holds the grid's texts
// cell by cell for both separators (headers, summary rows and the user's
// edits included, quoted where they must be); a cancelled or failed export
// leaves no partial file and the old file as it was.

#include "ui/files/Csv_Export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "Csv_Reader.h"
#include "File_Size_Limit.h"
#include "Sample_Tables.h"
#include "platform/Errors.h"

namespace {

// Hears the progress; throws ECancelled at the report given (0: never).
class Recording_Sink : public Progress_Sink {
public:
    explicit Recording_Sink(int cancel_at = 0) : cancel_at_(cancel_at) {}
    void Report(double fraction) override {
        fractions.push_back(fraction);
        if (cancel_at_ > 0 && static_cast<int>(fractions.size()) == cancel_at_) throw ECancelled();
    }
    std::vector<double> fractions;

private:
    int cancel_at_;
};

// The file of one table, as a result window writes it.
std::vector<Csv_Part> Whole(const Result_Table& table) { return {Csv_Part{&table, {}, {}}}; }

}  // namespace

class Csv_Export_Test : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Set_Decimal_Separator('.'); }

    // A run's table with the user's edits: every cell comes back as the grid
    // shows it, the header row and the error row included.
    void run_table_reads_back_cell_by_cell_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<char>("delimiter");
        QTest::newRow("decimal comma") << ',' << ';';
        QTest::newRow("decimal point") << '.' << ',';
    }
    void run_table_reads_back_cell_by_cell() {
        QFETCH(char, separator);
        QFETCH(char, delimiter);
        QCOMPARE(Csv_Delimiter(separator), delimiter);
        Result_Table table;
        Sample_Run(table, separator);
        QCOMPARE(table.Row_Count(), 23);
        table.Edit_Cell(1, 3, "a;b,c");
        table.Edit_Cell(2, 4, "say \"hi\"");
        table.Edit_Cell(3, 5, "two\nlines");
        table.Edit_Cell(4, 6, "  blanks kept  ");

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QString error;
        QCOMPARE(Export_Csv(Whole(table), path, separator, nullptr, error), Export_Outcome::Saved);
        const QByteArray bytes = Read_All(path);
        bool ok = false;
        const Csv_Rows rows = Read_Csv(bytes, delimiter, ok);
        QVERIFY(ok);
        QVERIFY(rows == Grid_Texts(table));
        QCOMPARE(rows.front().at(2), std::string("y"));
        QCOMPARE(rows.back().at(1), std::string("Yn - Y = "));
        QVERIFY(bytes.contains("\"a;b,c\""));
        QVERIFY(bytes.contains("\"say \"\"hi\"\"\""));
        // Numbers are never quoted, so a spreadsheet reads them as numbers.
        const std::string last_x = table.Cell(1, 21);
        QVERIFY(bytes.contains((delimiter + last_x + delimiter).c_str()));
    }

    // The comparison: both grids, each under its heading, with the method
    // names in a first column and an empty line between them.
    void comparison_reads_back_with_headings_and_labels() {
        for (char separator : {',', '.'}) {
            Result_Table order_2, order_3;
            Sample_Comparison(order_2, order_3, separator);
            const QStringList labels = Sample_Row_Labels();
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("comparison.csv"));
            QString error;
            const std::vector<Csv_Part> parts{
                {&order_2, QStringLiteral("Порядок точности 2"), labels},
                {&order_3, QStringLiteral("Порядок точности 3"), labels}};
            QCOMPARE(Export_Csv(parts, path, separator, nullptr, error), Export_Outcome::Saved);
            bool ok = false;
            const Csv_Rows rows = Read_Csv(Read_All(path), Csv_Delimiter(separator), ok);
            QVERIFY(ok);
            Csv_Rows expected{{"Порядок точности 2"}};
            for (const auto& row : Grid_Texts(order_2, labels)) expected.push_back(row);
            expected.push_back({""});
            expected.push_back({"Порядок точности 3"});
            for (const auto& row : Grid_Texts(order_3, labels)) expected.push_back(row);
            QVERIFY(rows == expected);
            QCOMPARE(rows[1][1], std::string("точность"));
        }
    }

    // A table of six blocks, turned into text by one thread, by a few, and by
    // more than there are blocks: the rows come back in order and whole, and
    // the progress rises to 1 a block at a time.
    void long_table_keeps_its_order_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("two threads") << 2;
        QTest::newRow("five threads") << 5;
        QTest::newRow("more threads than blocks") << 16;
    }
    void long_table_keeps_its_order() {
        QFETCH(int, threads);
        Set_Decimal_Separator(',');
        Result_Table table;
        Long_Table(table, 5 * Csv_Block_Rows + 17);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.csv"));
        Recording_Sink sink;
        QString error;
        QCOMPARE(Export_Csv(Whole(table), path, ',', &sink, error, threads), Export_Outcome::Saved);
        bool ok = false;
        const Csv_Rows rows = Read_Csv(Read_All(path), ';', ok);
        QVERIFY(ok);
        QVERIFY(rows == Grid_Texts(table));
        QCOMPARE(sink.fractions.size(), std::size_t(6));
        QVERIFY(std::is_sorted(sink.fractions.begin(), sink.fractions.end()));
        QCOMPARE(sink.fractions.back(), 1.0);
    }

    // "Отмена" during the export, while several threads are at work: no file
    // where there was none, and an old file keeps its bytes; nothing
    // temporary stays behind.
    void cancelled_export_leaves_no_file() {
        Set_Decimal_Separator('.');
        Result_Table table;
        Long_Table(table, 4 * Csv_Block_Rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QString error;
        Recording_Sink cancel_new(2);
        QCOMPARE(Export_Csv(Whole(table), path, '.', &cancel_new, error, 3),
                 Export_Outcome::Cancelled);
        QCOMPARE(cancel_new.fractions.size(), std::size_t(2));
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old table\r\n");
        old.close();
        Recording_Sink cancel_over(3);
        QCOMPARE(Export_Csv(Whole(table), path, '.', &cancel_over, error, 3),
                 Export_Outcome::Cancelled);
        QCOMPARE(Read_All(path), QByteArray("old table\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
    }

    // A disk that fills up: the export fails, names the file and the cause,
    // and the old file keeps its bytes.
    void full_disk_keeps_the_old_file() {
        Set_Decimal_Separator(',');
        Result_Table table;
        Long_Table(table, 2 * Csv_Block_Rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old table\r\n");
        old.close();
        for (rlim_t room : {rlim_t(100), rlim_t(200000)}) {  // full at once, full midway
            QString error;
            {
                const File_Size_Limit limit(room);
                QCOMPARE(Export_Csv(Whole(table), path, ',', nullptr, error),
                         Export_Outcome::Failed);
            }
            QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить таблицу в файл «%1»: ")
                                          .arg(QDir::toNativeSeparators(path))),
                     qPrintable(error));
            QCOMPARE(Read_All(path), QByteArray("old table\r\n"));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
    }
};

QTEST_MAIN(Csv_Export_Test)
#include "Csv_Export_Test.moc"
