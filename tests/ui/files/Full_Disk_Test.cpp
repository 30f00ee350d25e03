// Every kind of save on a disk that fills up: the problem file, the CSV
// table, the PNG and SVG pictures and the PDF report. The save fails, says
// what the system said, leaves the old file with its bytes and no temporary
// file beside it. A file size limit fills the disk after exactly N bytes (the
// system writes up to the limit and refuses the rest, as a full disk does),
// so the failure can fall anywhere, the last write included. Where the test
// may mount a file system of its own, a small tmpfs is filled for real.

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QChart>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "File_Size_Limit.h"
#include "Sample_Tables.h"
#include "ui/charts/Plot_Window.h"
#include "ui/files/Chart_Image.h"
#include "ui/files/Csv_Export.h"
#include "ui/files/Lab_Report.h"
#include "ui/files/Problem_File.h"
#include "ui/files/Save_Image_Button.h"

namespace {

QByteArray Read_All(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString System_Said(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A save of one kind to a path: true when saved, else false with the message.
using Save = std::function<bool(const QString& path, QString& error)>;

// A file system mounted by the test, unmounted when the test ends.
struct Mounted {
    QByteArray Where;
    ~Mounted() { umount2(Where.constData(), MNT_DETACH); }
};

}  // namespace

class Full_Disk_Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Result_Table run_;
    Result_Table long_table_;
    std::unique_ptr<Plot_Window> plot_;

    // The five kinds of save, each with the start of its message.
    struct Kind {
        const char* Name;
        QString Message_Start;
        Save Make;
    };
    std::vector<Kind> kinds_;

    const Kind& Kind_Named(const QString& name) const {
        for (const Kind& kind : kinds_)
            if (QLatin1String(kind.Name) == name) return kind;
        qFatal("no kind of save named %s", qPrintable(name));
    }

    // Saves of kind into folder with the disk full after room bytes: the
    // save fails with the system's reason, the old file keeps its bytes and
    // nothing else is left in the folder.
    void Check_Full(const Kind& kind, const QString& folder, qint64 room,
                    const std::function<void()>& fill, int system_code) {
        const QString path = QDir(folder).filePath(QStringLiteral("target"));
        const QByteArray old_bytes("the old file\n");
        QVERIFY(Write(path, old_bytes));
        if (fill) fill();
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QString error;
        bool saved = false;
        if (fill) {
            saved = kind.Make(path, error);
        } else {
            const File_Size_Limit limit(static_cast<rlim_t>(room));
            saved = kind.Make(path, error);
        }
        QVERIFY2(!saved, qPrintable(QStringLiteral("saved with room for %1 bytes").arg(room)));
        const QString start = kind.Message_Start.arg(QDir::toNativeSeparators(path));
        QVERIFY2(error.startsWith(start), qPrintable(error));
        QCOMPARE(error.mid(start.size()), System_Said(system_code) + QLatin1Char('.'));
        QCOMPARE(Read_All(path), old_bytes);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    }

private slots:
    void initTestCase() {
        Sample_Run(run_, ',');
        Long_Table(long_table_, 2 * Csv_Block_Rows);
        plot_ = std::make_unique<Plot_Window>(run_, 2, 1.11414069710481,
                                              QStringLiteral("Метод Рунге-Кутта 2 порядка"));
        plot_->resize(720, 450);
        plot_->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));

        Problem_Document problem;
        problem.Func = QStringLiteral("2 * x - 3 * y");
        problem.Exact_Solution = QStringLiteral("2*x/3 - 2/9 + 11/9*exp(-3*x)");
        const QString file = QStringLiteral("«%1»: ");
        kinds_ = {
            {"problem", QStringLiteral("Не удалось сохранить файл ") + file,
             [problem](const QString& path, QString& error) {
                 return problem_file::Save(problem, path, ',', error);
             }},
            {"CSV", QStringLiteral("Не удалось сохранить таблицу в файл ") + file,
             [this](const QString& path, QString& error) {
                 return Export_Csv({{&long_table_, QStringLiteral("Таблица"), {}}}, path, ',',
                                   nullptr, error) == Export_Outcome::Saved;
             }},
            {"PNG", QStringLiteral("Не удалось сохранить изображение в файл ") + file,
             [this](const QString& path, QString& error) {
                 return Save_Window_Image(*plot_, path, Image_Kind::Png_Double, error,
                                          Image_Area(*plot_));
             }},
            {"SVG", QStringLiteral("Не удалось сохранить изображение в файл ") + file,
             [this](const QString& path, QString& error) {
                 return Save_Window_Image(*plot_, path, Image_Kind::Svg, error, Image_Area(*plot_));
             }},
            {"PDF", QStringLiteral("Не удалось сохранить отчёт в файл ") + file,
             [this](const QString& path, QString& error) {
                 Report_Content content;
                 content.Title = QString::fromStdString(run_.Title);
                 content.Date = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
                 content.Problem = Report_Problem_Of(Problem_Settings, Yn_Source::Typed, {});
                 content.Tables = {{QStringLiteral("Таблица"), &run_, {}, false}};
                 content.Charts = {{plot_->Lab()->Upper(), plot_->Lab()->Lower()}};
                 return Write_Lab_Report(content, path, error) > 0;
             }},
        };
    }
    void cleanupTestCase() {
        plot_.reset();
        Set_Decimal_Separator('.');
    }

    // Each kind with the disk full at the first byte, halfway and at the
    // last byte (the last write then is cut short).
    void every_save_keeps_the_old_file_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("room");  // 0: none, 1: half the file, 2: all but its last byte
        for (const char* kind : {"problem", "CSV", "PNG", "SVG", "PDF"})
            for (int room : {0, 1, 2})
                QTest::addRow("%s, %s", kind,
                              room == 0   ? "full at once"
                              : room == 1 ? "full midway"
                                          : "full at the last byte")
                    << QString::fromLatin1(kind) << room;
    }
    void every_save_keeps_the_old_file() {
        QFETCH(QString, kind);
        QFETCH(int, room);
        const Kind& save = Kind_Named(kind);
        QTemporaryDir folder;
        // The whole file's size, from a save with room enough.
        const QString whole = folder.filePath(QStringLiteral("whole"));
        QString error;
        QVERIFY2(save.Make(whole, error), qPrintable(error));
        const qint64 size = QFileInfo(whole).size();
        QVERIFY(size > 1);
        const qint64 bytes = room == 0 ? 0 : room == 1 ? size / 2 : size - 1;
        Check_Full(save, folder.path(), bytes, {}, EFBIG);
    }

    // A real file system that runs out of space: each kind, with half its
    // file's room left, fails with the system's «No space left on device».
    // Needs the right to mount (root), in a mount namespace of this process's
    // own, so that the mount goes away with the process whatever happens.
    void every_save_on_a_full_tmpfs() {
        if (unshare(CLONE_NEWNS) != 0)
            QSKIP(qPrintable(QStringLiteral("no mount namespace of its own (%1): the file size "
                                            "limit above stands in for a full disk")
                                 .arg(System_Said(errno))));
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("the mounts cannot be made private to the test");
        QTemporaryDir point;
        const QByteArray where = QFile::encodeName(point.path());
        if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=2m") != 0)
            QSKIP(qPrintable(
                QStringLiteral("a tmpfs cannot be mounted (%1)").arg(System_Said(errno))));
        const Mounted mounted{where};
        for (const Kind& kind : kinds_) {
            const QString whole = point.filePath(QStringLiteral("whole"));
            QString error;
            QVERIFY2(kind.Make(whole, error), qPrintable(error));
            const qint64 size = QFileInfo(whole).size();
            QVERIFY(QFile::remove(whole));
            // Everything but half the file's room taken by a filler.
            const QString filler = point.filePath(QStringLiteral("filler"));
            auto fill = [&] {
                QFile file(filler);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray block(4096, 'f');
                while (file.write(block) == block.size()) {
                }
                file.close();
                struct statvfs free_space {};
                QCOMPARE(statvfs(where.constData(), &free_space), 0);
                QCOMPARE(free_space.f_bavail, 0UL);
                QVERIFY(file.resize(file.size() - size / 2));
            };
            Check_Full(kind, point.path(), size / 2, fill, ENOSPC);
            if (QTest::currentTestFailed()) {
                qWarning("failed for %s", kind.Name);
                return;
            }
            QVERIFY(QFile::remove(filler));
            QVERIFY(QFile::remove(point.filePath(QStringLiteral("target"))));
        }
    }
};

QTEST_MAIN(Full_Disk_Test)
#include "Full_Disk_Test.moc"
