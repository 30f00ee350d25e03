/*
 * Asks for the report's author and remembers the answer. Ask_Report_Author reads the kept author
 * from Program_Settings, hands it to the hook when one is set and otherwise to a modal dialog, and
 * writes back whatever answer it gets. The hook is one function for the whole process, so it stays
 * in force for every later call until it is replaced.
 */
#include "ui/files/Report_Author_Dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"

namespace {

// A static inside a function is built at the first call, so the hook can be set or read at any
// point of start-up.
Author_Dialog& Hook() {
    static Author_Dialog hook;
    return hook;
}

QLineEdit* Field(const QString& text, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The same limit that Settings_Store cuts to on reading, so a name typed here comes back
    // whole.
    edit->setMaxLength(Report_Author_Length);
    edit->setMinimumWidth(260);
    return edit;
}

}  // namespace

Report_Author_Dialog::Report_Author_Dialog(const Report_Author& author, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Report_Author_Dialog"));
    setWindowTitle(tr("Отчёт"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* note = new QLabel(tr("Кто выполнил работу: печатается в начале отчёта "
                               "(пустое поле не печатается)."),
                            this);
    note->setObjectName(QStringLiteral("Report_Author_Note"));
    note->setWordWrap(true);
    Student_Edit = Field(author.Student, "Student_Edit", this);
    Student_Edit->setPlaceholderText(tr("фамилия, имя"));
    Group_Edit = Field(author.Group, "Group_Edit", this);

    OK_Button = new QPushButton(QStringLiteral("OK"), this);
    OK_Button->setObjectName(QStringLiteral("OK_Button"));
    // Enter in a field takes what the fields hold, as «OK».
    OK_Button->setDefault(true);
    Cancel_Button = new QPushButton(tr("Отмена"), this);
    Cancel_Button->setObjectName(QStringLiteral("Cancel_Button"));
    // A button in a dialog is auto-default unless told otherwise, and then takes Enter for itself
    // while it has the focus. With this off, Enter means OK even when the focus is on Cancel.
    Cancel_Button->setAutoDefault(false);
    // At least 75 pixels, more when the translated caption needs it: a hint of 60 gives 75, a hint
    // of 90 stays 90.
    for (QPushButton* button : {OK_Button, Cancel_Button})
        button->setMinimumWidth(std::max(75, button->sizeHint().width()));
    connect(OK_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Студент:"), Student_Edit);
    fields->addRow(tr("Группа:"), Group_Edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK_Button);
    buttons->addWidget(Cancel_Button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The kept name starts out selected, so typing replaces it and Enter accepts it as it stands.
    Student_Edit->setFocus();
    Student_Edit->selectAll();
}

Report_Author Report_Author_Dialog::Author() const {
    return {Student_Edit->text().trimmed(), Group_Edit->text().trimmed()};
}

std::optional<Report_Author> Ask_Report_Author(QWidget* parent) {
    const Report_Author kept = Program_Settings().Last_Report_Author();
    std::optional<Report_Author> author;
    if (Hook()) {
        author = Hook()(parent, kept);
    } else {
        Report_Author_Dialog dialog(kept, parent);
        if (dialog.exec() == QDialog::Accepted) author = dialog.Author();
    }
    // Both ways of asking end here. A cancel leaves the kept author alone, while two empty fields
    // are an answer and overwrite it.
    if (author) Program_Settings().Set_Last_Report_Author(*author);
    return author;
}

void Set_Author_Dialog(Author_Dialog dialog) { Hook() = std::move(dialog); }
