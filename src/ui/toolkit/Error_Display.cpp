#include "ui/toolkit/Error_Display.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Errors.h"
#include "ui/toolkit/Core_Text.h"

namespace {

// One modal message box over the window the user works in. The text is shown
// as it stands: it may carry what the user typed, and a '<' in it is no markup.
void Show_Message_Box(QMessageBox::Icon icon, const QString& caption, const QString& text,
                      QWidget* parent = nullptr) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

}  // namespace

QString Application_Title() {
    return QCoreApplication::translate("Error_Display", "Курсовая работа. Решение ОДУ.");
}

QString Error_Display_Text(const QString& message) {
    // The rule compares the code of the last character with that of '.', so a
    // message ending in a letter or a digit (Cyrillic included) gets its full
    // stop, one ending in '.', ')' or ',' is left as it is.
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

void Show_Error(const std::exception& error) {
    // Work the user stopped is no fault: the same box, as information.
    const bool cancelled = dynamic_cast<const ECancelled*>(&error) != nullptr;
    Show_Message_Box(cancelled ? QMessageBox::Information : QMessageBox::Critical,
                     Application_Title(), Error_Display_Text(Core_Text(error.what())));
}

void Show_Warning(const QString& text) {
    // The program's title in the language of the windows, as every box of its own.
    Show_Message_Box(QMessageBox::Warning, Application_Title(), Core_Text(text));
}

void Show_Information(const QString& caption, const QString& text) {
    Show_Message_Box(QMessageBox::Information, caption, text);
}

void Show_Error_Message(const QString& text, QWidget* parent) {
    Show_Message_Box(QMessageBox::Critical, Application_Title(), text, parent);
}
