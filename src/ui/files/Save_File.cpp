/*
 * Flushes a QSaveFile and looks for errors before committing it, and hands back the reason when
 * either step fails.
 */
#include "ui/files/Save_File.h"

#include <QSaveFile>

bool Commit_Whole(QSaveFile& file, QString& why) {
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // Read first, because cancelWriting sets an error text of its own.
        why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}
