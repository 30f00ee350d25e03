/*
 * Asks what to do with unsaved changes and turns the reply into a Save_Answer. Ask_Save_Changes
 * builds both texts first and then passes them to the hook or to a message box, so a hook gets the
 * same words the user would see.
 */
#include "ui/files/Save_Question.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

#include "ui/toolkit/Error_Display.h"

namespace {

Save_Question& Hook() {
    static Save_Question hook;
    return hook;
}

// The context here must match the one in QT_TRANSLATE_NOOP, or the lookup finds no translation and
// the Russian text is shown.
QString Text(const char* text) { return QCoreApplication::translate("Save_Question", text); }

}  // namespace

void Set_Save_Question(Save_Question question) { Hook() = std::move(question); }

Save_Answer Ask_Save_Changes(QWidget* parent, const QString& path) {
    const QString question = Text(QT_TRANSLATE_NOOP("Save_Question", "Сохранить изменения?"));
    const QString below =
        path.isEmpty()
            ? Text(QT_TRANSLATE_NOOP("Save_Question", "Задача изменена и ещё не сохранена в файл."))
            : Text(QT_TRANSLATE_NOOP("Save_Question", "Задача в файле «%1» изменена."))
                  .arg(QFileInfo(path).fileName());
    if (Hook()) return Hook()(parent, question, below);

    QMessageBox box(QMessageBox::Question, Application_Title(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(below);
    // The file's name is the user's own: shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    // The line below has a label of its own, made by setInformativeText, so this loop must come
    // after that call.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return Save_Answer::Save;
        case QMessageBox::Discard:
            return Save_Answer::Discard;
        // Any other result counts as Cancel, so nothing unforeseen is taken as leave to discard.
        default:
            return Save_Answer::Cancel;
    }
}
