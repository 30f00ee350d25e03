#include "ui/files/File_Numbers.h"

namespace {

// Every from that does not stand right after a ')' becomes to; the
// characters the evaluator drops (codes 0 to 32) do not separate them.
QString Points_Outside_Brackets(const QString& text, QChar from, QChar to) {
    QString result = text;
    QChar before;  // the last character the evaluator keeps
    for (QChar& c : result) {
        if (c == from && before != QLatin1Char(')')) c = to;
        if (c.unicode() > 32) before = c;
    }
    return result;
}

}  // namespace

QString Number_To_File(const QString& text, char separator) {
    if (separator == '.') return text;
    QString result = text;
    return result.replace(QLatin1Char(separator), QLatin1Char('.'));
}

QString Number_From_File(const QString& text, char separator) {
    if (separator == '.') return text;
    QString result = text;
    return result.replace(QLatin1Char('.'), QLatin1Char(separator));
}

QString Formula_To_File(const QString& text, char separator) {
    if (separator == '.') return text;
    return Points_Outside_Brackets(text, QLatin1Char(separator), QLatin1Char('.'));
}

QString Formula_From_File(const QString& text, char separator) {
    if (separator == '.') return text;
    return Points_Outside_Brackets(text, QLatin1Char('.'), QLatin1Char(separator));
}
