#pragma once

// A PDF read back by poppler's tools: its pages and its text.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A poppler tool's standard output, or a null string when it is missing or fails.
inline QString Run_Tool(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool Have_Poppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

inline int Page_Count(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run_Tool("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QString Page_Size(const QString& pdf) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)"))
                                          .match(Run_Tool("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The text of the pages first..last (1-based), laid out as on the page.
inline QString Text_Of(const QString& pdf, int first = 0, int last = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (first > 0) arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0) arguments << QStringLiteral("-l") << QString::number(last);
    return Run_Tool("pdftotext", arguments << pdf << QStringLiteral("-"));
}

// Lines of `pdfimages -list` below its two heading lines: one per raster image.
inline int Raster_Images(const QString& pdf) {
    const QStringList lines = Run_Tool("pdfimages", {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return static_cast<int>(lines.size()) - 2;
}

// pdftotext leaves out the blanks between characters it finds evenly spaced
// ("2 * x" comes out as "2*x"), so formulas are looked for without blanks.
inline QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}
