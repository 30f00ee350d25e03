/*
 * Saves a file in three steps that must run in order on the same QSaveFile: open, write, commit.
 * Save_Bytes runs them all for bytes already in memory.
 */
#include "ui/files/Save_File.h"

#include <QCoreApplication>
#include <QSaveFile>

bool Open_For_Save(QSaveFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool Write_Whole(QSaveFile& file, const char* data, qint64 size) {
    while (size > 0) {
        // After a short write the next one fails and sets the system's reason.
        const qint64 written = file.write(data, size);
        // Zero counts as a failure too, or the loop would not end. When 60 of 100 bytes are taken,
        // the next turn offers the other 40.
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool Commit_Whole(QSaveFile& file, QString& why) {
    // The error is checked as well as the flush, to catch an earlier write that failed. The reason
    // is read before the writing is cancelled.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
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

bool Save_Bytes(const QString& path, const QByteArray& bytes, QString& why) {
    QSaveFile file(path);
    if (!Open_For_Save(file)) {
        why = file.errorString();
        return false;
    }
    if (!Write_Whole(file, bytes.constData(), bytes.size())) {
        why = file.errorString();
        file.cancelWriting();
        return false;
    }
    return Commit_Whole(file, why);
}

QString Bytes_Not_Made() {
    return QCoreApplication::translate("Save_File",
                                       "программа не смогла составить содержимое файла");
}
