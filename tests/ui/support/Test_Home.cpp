// Every test program of the windows, and the tools beside them, keep the
// user's own folders out of their reach: before main runs, the folders of
// configuration, data, cache and state (XDG_CONFIG_HOME and the rest) point
// into a temporary folder of the program's own, removed when it ends. What Qt
// keeps by itself (the file dialog's last folder and history, QtProject.conf)
// and the program's user settings, when a test starts the program's start-up,
// land there and never in ~/.config or ~/.local/share. A test that keeps
// files between sessions gives its settings a file or folder of its own, as
// before. Linked into each of these programs as an object file
// (tests/CMakeLists.txt), so no test has to ask for it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

class Test_Home {
public:
    Test_Home() : root_(QDir::tempPath() + QStringLiteral("/ode-test-home-XXXXXX")) {
        if (!root_.isValid()) {
            std::fprintf(stderr, "no temporary folder for the test's settings: %s\n",
                         qPrintable(root_.errorString()));
            std::abort();
        }
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {{"XDG_CONFIG_HOME", "config"},
                       {"XDG_DATA_HOME", "data"},
                       {"XDG_CACHE_HOME", "cache"},
                       {"XDG_STATE_HOME", "state"}};
        for (const auto& f : folders) {
            const QString path = root_.filePath(QLatin1String(f.folder));
            QDir().mkpath(path);
            qputenv(f.variable, QFile::encodeName(path));
        }
    }

private:
    QTemporaryDir root_;
};

const Test_Home test_home;

}  // namespace
