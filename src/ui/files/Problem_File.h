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
// required but "given_step", which files written before it lack (it is then
// false); a text may be empty. A file is read whole into a Problem_Document
// before anything uses it, so a bad file changes nothing.

#include <QByteArray>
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
// constant step from eps.
struct Method_Choices {
    QString Order = QStringLiteral("2");
    bool Constant_Step = true;
    QString Step;
    bool Given_Step = false;
    friend bool operator==(const Method_Choices&, const Method_Choices&) = default;
};

struct Problem_Document {
    // The main window's fields, as shown (with the program's decimal separator).
    QString Func, X0, Y0, Xn, Precision, Yn;
    QString Exact_Solution;  // the formula of Y(x); empty when none is known
    std::array<Method_Choices, Method_Count> Methods;  // by Dialog_Method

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

// Reads and checks the file; document is written only on success.
bool Open(const QString& path, char separator, Problem_Document& document, QString& error);

}  // namespace problem_file
