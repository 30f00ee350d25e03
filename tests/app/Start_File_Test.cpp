// The program started with a problem file, as the desktop entry starts it
// (Exec=ode-methods %f): a file that opens lands in the recent files of the
// settings; one that does not is told on standard error, and the program
// runs on all the same.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/files/Problem_File.h"

namespace {

// The program with the offscreen platform and settings of its own.
class Program {
public:
    Program(const QString& config, const QString& file) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(PROGRAM_PATH), {file});
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

// Waits for done to hold; the minute is only against a hang.
template <class Done>
bool Within_Time(Done done) {
    return QTest::qWaitFor(done, 60000);
}

}  // namespace

class Start_File_Test : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void a_file_that_opens_becomes_the_last_file() {
        const QString path = dir_.filePath(QStringLiteral("start.odeproblem"));
        QString error;
        QVERIFY2(problem_file::Save(Problem_Document{}, path, '.', error), qPrintable(error));
        const QString config = dir_.filePath(QStringLiteral("config-good"));
        Program program(config, path);
        QVERIFY(program.Process().waitForStarted());
        // The settings name it once the program has opened it.
        const QString settings = config + QStringLiteral("/OdeMethods/ode-methods.ini");
        QVERIFY(Within_Time([&] {
            QFile file(settings);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("start.odeproblem");
        }));
        QCOMPARE(program.Process().state(), QProcess::Running);
        QCOMPARE(program.Process().readAllStandardError().contains("ode-methods:"), false);
    }

    void a_file_that_does_not_open_is_told_and_the_program_runs() {
        const QString path = dir_.filePath(QStringLiteral("missing.odeproblem"));
        Program program(dir_.filePath(QStringLiteral("config-bad")), path);
        QVERIFY(program.Process().waitForStarted());
        QByteArray told;
        QVERIFY(Within_Time([&] {
            told += program.Process().readAllStandardError();
            return told.contains('\n') && told.contains("ode-methods: ");
        }));
        const QString line = QString::fromUtf8(told);
        QVERIFY2(line.contains(QStringLiteral("ode-methods: Не удалось открыть файл «%1»: ")
                                   .arg(QDir::toNativeSeparators(path))),
                 qPrintable(line));
        // Still running under its message box: a program that ended after
        // its message would be gone at once (a slow machine can only make
        // this miss such an end, never fail a program that runs on).
        QVERIFY(!program.Process().waitForFinished(1000));
        QCOMPARE(program.Process().state(), QProcess::Running);
    }

    // A named pipe (whose reading would wait for a writer) and a device that
    // never ends are refused at once, before the window shows: told on
    // standard error, and the program runs.
    void a_pipe_or_a_device_is_refused_at_once_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("named pipe") << dir_.filePath(QStringLiteral("pipe.odeproblem"));
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    }
    void a_pipe_or_a_device_is_refused_at_once() {
        QFETCH(QString, path);
        if (path.startsWith(dir_.path()) && !QFileInfo::exists(path))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        Program program(dir_.filePath(QStringLiteral("config-") + QTest::currentDataTag()), path);
        QVERIFY(program.Process().waitForStarted());
        QByteArray told;
        QVERIFY(Within_Time([&] {
            told += program.Process().readAllStandardError();
            return told.contains("ode-methods: ") && told.endsWith('\n');
        }));
        const QString line = QString::fromUtf8(told);
        QVERIFY2(line.contains(QStringLiteral("ode-methods: Не удалось открыть файл «%1»: это не "
                                              "обычный файл, а папка, устройство или канал.\n")
                                   .arg(QDir::toNativeSeparators(path))),
                 qPrintable(line));
        QCOMPARE(program.Process().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(Start_File_Test)
#include "Start_File_Test.moc"
