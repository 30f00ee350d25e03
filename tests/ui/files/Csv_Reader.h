#pragma once

// A CSV file read back as a spreadsheet reads it, to compare with a grid.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "runs/Result_Table.h"

using Csv_Rows = std::vector<std::vector<std::string>>;

// RFC 4180 as a spreadsheet reads it: fields split by the delimiter, a field
// in double quotes may hold the delimiter, line breaks and doubled quotes.
// Lines end with CR LF. Fails the test on anything else.
inline Csv_Rows Read_Csv(const QByteArray& bytes, char delimiter, bool& ok) {
    ok = bytes.startsWith("\xEF\xBB\xBF");
    Csv_Rows rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, was_quoted = false;
    for (qsizetype i = 3; ok && i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            ok = field.empty() && !was_quoted;
            quoted = was_quoted = true;
        } else if (c == delimiter) {
            row.push_back(field);
            field.clear();
            was_quoted = false;
        } else if (c == '\r') {
            ok = i + 1 < bytes.size() && bytes[i + 1] == '\n';
            ++i;
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            was_quoted = false;
        } else {
            ok = c != '\n' && !was_quoted;
            field += c;
        }
    }
    ok = ok && !quoted && row.empty() && field.empty();
    return rows;
}

inline QByteArray Read_All(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of a table as the grid shows them, a label column first when given.
inline Csv_Rows Grid_Texts(const Result_Table& table, const QStringList& labels = {}) {
    Csv_Rows rows;
    for (int r = 0; r < table.Row_Count(); ++r) {
        std::vector<std::string> row;
        if (!labels.isEmpty()) row.push_back(labels.value(r).toStdString());
        for (int c = 0; c < table.Col_Count(); ++c) row.push_back(table.Cell(c, r));
        rows.push_back(row);
    }
    return rows;
}
