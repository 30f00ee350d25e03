#pragma once

// The last step of every save: the temporary file replaces the target only
// when every byte reached it. QSaveFile alone would miss a failure of its last
// flush (the bytes still in its buffer when commit closes it, as on a disk
// that fills up at the end) and put a cut file in the old one's place.

#include <QString>

class QSaveFile;

// True when the file is whole and has replaced the target; otherwise the
// temporary file is dropped, the target stays as it was and why says what failed.
bool Commit_Whole(QSaveFile& file, QString& why);
