#include "ui/toolkit/Core_Text.h"

#include <QCoreApplication>
#include <algorithm>

#include "runs/Runs.h"

namespace {

constexpr const char* Context = "core";

bool Plain_Ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text made from a pattern of the core by putting a value in place of its
// %1: the pattern's translation with the same value, or an empty text when
// the text is not made from the pattern.
QString From_Pattern(const std::string& text, const std::string& pattern) {
    const std::size_t at = pattern.find("%1");
    const std::string before = pattern.substr(0, at);
    const std::string after = pattern.substr(at + 2);
    if (text.size() <= before.size() + after.size()) return {};
    if (text.compare(0, before.size(), before) != 0) return {};
    if (text.compare(text.size() - after.size(), after.size(), after) != 0) return {};
    const std::string value =
        text.substr(before.size(), text.size() - before.size() - after.size());
    return QCoreApplication::translate(Context, pattern.c_str()).arg(QString::fromStdString(value));
}

}  // namespace

QString Core_Text(const std::string& text) {
    if (Plain_Ascii(text)) return QString::fromStdString(text);
    const QString translated = QCoreApplication::translate(Context, text.c_str());
    if (translated != QString::fromStdString(text)) return translated;
    const QString from_pattern = From_Pattern(text, Hint_Microseconds);
    return from_pattern.isEmpty() ? translated : from_pattern;
}

QString Core_Text(const char* text) { return Core_Text(std::string(text)); }

QString Core_Text(const QString& text) { return Core_Text(text.toStdString()); }

std::string Core_Text_Utf8(std::string text) {
    if (Plain_Ascii(text)) return text;  // moved back: a grid's cells cost no copy
    return Core_Text(text).toStdString();
}
