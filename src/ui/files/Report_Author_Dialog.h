#pragma once

// «Отчёт»: the small dialog that every «Отчёт…» opens before its file dialog,
// with the student's name and group that the report prints in its head. The
// fields hold what was given last (kept in the settings between sessions);
// Enter in either field or «OK» takes them, and they are kept; Escape or
// «Отмена» makes no report. A field left empty is not printed.
//
// Like the file dialogs, it can be answered by a function of a test's own.

#include <QDialog>
#include <functional>
#include <optional>

#include "ui/files/Lab_Report.h"

class QLineEdit;
class QPushButton;

class Report_Author_Dialog : public QDialog {
    Q_OBJECT
public:
    Report_Author_Dialog(const Report_Author& author, QWidget* parent = nullptr);

    // What the fields hold, blanks at either end left out.
    Report_Author Author() const;

    QLineEdit* Student_Edit;
    QLineEdit* Group_Edit;
    QPushButton* OK_Button;
    QPushButton* Cancel_Button;
};

// Asks over parent, the fields filled from the settings; the author given
// (and now kept in the settings), or none when the user cancelled.
std::optional<Report_Author> Ask_Report_Author(QWidget* parent);

// parent and the author kept: the answer, none for a cancel.
using Author_Dialog = std::function<std::optional<Report_Author>(QWidget*, const Report_Author&)>;
// Puts a function of the caller's in place of the dialog; an empty one brings
// the dialog back. What it answers is kept as the dialog's answer is.
void Set_Author_Dialog(Author_Dialog dialog);
