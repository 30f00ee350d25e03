#pragma once

// How every save of the program writes its file. The bytes go to a temporary
// file beside the target (QSaveFile), which replaces the target only when
// every byte has reached it; a failed save drops it, leaves the old file as it
// was and says why in the system's words («No space left on device»).
//
// A disk that fills up in the middle of a write takes part of the bytes and
// reports no error: only the next write fails, with the reason. So a write is
// whole only when all of its bytes were taken, the rest of a short write is
// written again to learn why it failed, and the file is unbuffered so that
// each write reaches the system where it is checked (a buffer would put the
// last bytes off to the commit, past every check). A writer that writes to a
// device on its own and does not check each write (an image, SVG or PDF
// writer) writes to memory, and its bytes are saved from there.

#include <QByteArray>
#include <QString>

class QSaveFile;

// Opens the file for a save, unbuffered.
bool Open_For_Save(QSaveFile& file);

// True when every byte was written; otherwise the file's errorString() says why.
bool Write_Whole(QSaveFile& file, const char* data, qint64 size);

// True when the file is whole and has replaced the target; otherwise the
// temporary file is dropped, the target stays as it was and why says what failed.
bool Commit_Whole(QSaveFile& file, QString& why);

// The bytes as the file at path, through a temporary file as above; false
// with why set when the save failed.
bool Save_Bytes(const QString& path, const QByteArray& bytes, QString& why);

// Why a save failed when the program could not make the file's bytes (a
// picture or a report that could not be drawn): no system error to tell.
QString Bytes_Not_Made();
