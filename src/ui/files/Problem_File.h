#pragma once

// A problem as a file (.odeproblem): the main window's six fields, the exact
// solution Y(x) and each method dialog's last choices, all as the texts the
// user sees. The file is a UTF-8 JSON object with a format name and a version:
//
//   { "format": "ode-methods-problem", "version": 1,
//     "problem": { "function": "2 * x - 3 * y", "x0": "0", "y0": "1", "xn": "2",
//                  "precision": "0.000001", "yn": "1.11414069710481",
//                  "exact_solution": "" },
//     "methods": { "runge_kutta": { "order": "2", "constant_step": true, "step": "0.001",
//                                   "given_step": false },
//                  "adams": {...}, "adams_pk": {...}, "euler": {...} } }
//
// Every decimal point in the file is '.' (File_Numbers.h). Every member is
// required but two, which files written before them lack: a method's member
// in "methods" (the method's choices are then its dialog's first ones,
// Method_Choices{}) and "given_step" (it is then false). A member that is
// there is checked whole; a text may be empty. A file is read whole into a
// Problem_Document before anything uses it, so a bad file changes nothing.
// Members this version does not know (added by a newer version, a method
// included) are kept in the document apart from the known ones, used by
// nothing, and written back by the next save, each on one line as compact
// JSON.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <array>

#include "runs/Method_Table.h"
#include "ui/toolkit/Text_Fields.h"

// The methods that have a parameter dialog: every row of the table of
// methods, in its order (that of the menu).
using Dialog_Method = Table_Kind;
inline constexpr std::array<Dialog_Method, Method_Count> Dialog_Methods = [] {
    std::array<Dialog_Method, Method_Count> methods{};
    for (int i = 0; i < Method_Count; ++i)
        methods[static_cast<std::size_t>(i)] = Methods[static_cast<std::size_t>(i)].Kind;
    return methods;
}();

// A dialog's choices as its controls hold them: the order box's text, the step
// mode, the step box's text (with the program's decimal separator) and
// whether a constant step is the one typed into the box rather than the root
// of eps. The improved Euler dialog has no step mode; its choice stays
// constant step from eps. The defaults are the choices a dialog opens with
// before any were stored or read: order "2", the constant step from eps.
struct Method_Choices {
    QString Order = QStringLiteral("2");
    bool Constant_Step = true;
    QString Step;
    bool Given_Step = false;
    friend bool operator==(const Method_Choices&, const Method_Choices&) = default;
};

// The members of a file that this version does not know, as they were read,
// by where they stand. A save writes them back beside the known ones, which
// win over any of the same name.
struct Unknown_Members {
    QJsonObject Top;                               // beside format, version, problem and methods
    QJsonObject Problem;                           // beside the problem's seven texts
    QJsonObject Methods;                           // methods this version does not have
    std::array<QJsonObject, Method_Count> Method;  // beside a method's choices, by Dialog_Method
    friend bool operator==(const Unknown_Members&, const Unknown_Members&) = default;
};

struct Problem_Document {
    // The main window's fields, as shown (with the program's decimal separator).
    QString Func, X0, Y0, Xn, Precision, Yn;
    QString Exact_Solution;  // the formula of Y(x); empty when none is known
    std::array<Method_Choices, Method_Count> Methods;  // by Dialog_Method
    Unknown_Members Unknown;                           // what a newer version wrote, to be kept

    Method_Choices& Choices(Dialog_Method m) { return Methods[static_cast<int>(m)]; }
    const Method_Choices& Choices(Dialog_Method m) const { return Methods[static_cast<int>(m)]; }
    friend bool operator==(const Problem_Document&, const Problem_Document&) = default;
};

namespace problem_file {

inline constexpr const char* Extension = ".odeproblem";
// The file dialogs' filter; shown translated in the context "Problem_File".
inline constexpr const char* Filter = QT_TRANSLATE_NOOP("Problem_File", "Задачи (*.odeproblem)");
inline constexpr const char* Format_Name = "ode-methods-problem";
inline constexpr int Version = 1;
// The longest text a field takes: what the main window's fields and the step
// box hold whole, so that every problem that can be saved can be opened again.
inline constexpr int Max_Text_Length = Field_Text_Limit;

// The largest file this version writes, and so the largest it opens: a file
// it writes always opens again, and a larger one is refused before it is read
// (a device such as /dev/zero never ends). Its parts:
//
// - The texts: the problem's seven and each method's order and step, each of
//   at most Max_Text_Length UTF-16 units. The file's writer puts a unit in at
//   most 6 bytes: a control character or a lone surrogate as \u001F; any
//   other in at most 3 bytes of UTF-8 (a character beyond the BMP takes 4
//   bytes for its two units).
//   A reader meets no more per unit either: \uXXXX is 6 bytes, a pair of
//   them 12 bytes for a character of two units.
inline constexpr int Text_Count = 7 + 2 * Method_Count;
inline constexpr qint64 Max_Unit_Bytes = 6;
inline constexpr qint64 Max_Text_Bytes = Text_Count * Max_Unit_Bytes * Max_Text_Length;
// - The frame: the names, indentation, punctuation, the flags, the format
//   and the version. Under 1 KiB with four methods; 64 KiB leaves room for
//   many more.
inline constexpr qint64 Max_Frame_Bytes = 64 * 1024;
// - The unknown members, as the writer puts them back (each member's line,
//   its separator included): room for as much again as the texts take, that
//   is, for a newer version with twice the fields, every one full. A file
//   whose unknown members would take more is refused.
inline constexpr qint64 Max_Unknown_Bytes = Max_Text_Bytes;
inline constexpr qint64 Max_File_Bytes = Max_Text_Bytes + Max_Frame_Bytes + Max_Unknown_Bytes;

// The member name of a method in the file.
const char* Method_Key(Dialog_Method method);

// The file's bytes for a document shown with the separator.
QByteArray To_Json(const Problem_Document& document, char separator);

// The document in bytes read from file_name (named in the message), to be
// shown with the separator. False with error set when the bytes are no
// problem of this program, come from a newer version or are damaged.
bool From_Json(const QByteArray& bytes, const QString& file_name, char separator,
               Problem_Document& document, QString& error);

// Writes the file through a temporary file in the same folder that replaces
// the old one only when it is whole: a failed save leaves the old file as it
// was. False with error set (naming the file and the cause) on failure.
bool Save(const Problem_Document& document, const QString& path, char separator, QString& error);

// The bytes the unknown members take in a file as the writer puts them.
qint64 Unknown_Bytes(const Unknown_Members& unknown);

// Reads and checks the file; document is written only on success. Only a
// regular file (a link to one included) of at most Max_File_Bytes is read:
// a folder, a device or a pipe is refused at once, as is a larger file.
bool Open(const QString& path, char separator, Problem_Document& document, QString& error);

}  // namespace problem_file
