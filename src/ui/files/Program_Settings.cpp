/*
 * Holds the QSettings in use and the Settings_Store over it in one function-local static.
 * Program_Settings opens a session file when nothing has been opened yet; the two Use functions
 * swap in another file. A swap destroys the old store, so a reference got from Program_Settings
 * must not be kept across it.
 */
#include "ui/files/Program_Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "ui/files/Settings_Store.h"

namespace {

struct Holder {
    std::unique_ptr<QTemporaryDir> session_dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<Settings_Store> store;

    void Use(std::unique_ptr<QSettings> next) {
        // The store refers to the old QSettings and so goes first; sync then writes pending values
        // out.
        store.reset();
        if (settings) settings->sync();
        settings = std::move(next);
        store = std::make_unique<Settings_Store>(*settings);
    }
};

Holder& The_Holder() {
    static Holder holder;
    return holder;
}

}  // namespace

Settings_Store& Program_Settings() {
    Holder& h = The_Holder();
    if (!h.store) {
        h.session_dir = std::make_unique<QTemporaryDir>();
        h.Use(std::make_unique<QSettings>(h.session_dir->filePath(QStringLiteral("session.ini")),
                                          QSettings::IniFormat));
    }
    return *h.store;
}

void Use_User_Settings() {
    The_Holder().Use(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 Settings_Organization(), Settings_Application()));
}

void Use_Settings_File(const QString& path) {
    The_Holder().Use(std::make_unique<QSettings>(path, QSettings::IniFormat));
}
