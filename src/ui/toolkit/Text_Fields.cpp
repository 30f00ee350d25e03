/*
 * Lifts the length limit of a line edit and measures its text only when a caller asks, warning the
 * user when it is above Field_Text_Limit.
 */
#include "ui/toolkit/Text_Fields.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <limits>

#include "ui/toolkit/Error_Display.h"

namespace {

// 1000000 as "1 000 000": groups of three digits.
QString Grouped(int number) {
    QString digits = QString::number(number);
    // Goes from the right, so a space put in moves no place still to come: "1000000" gets one at
    // 4, then one at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, u' ');
    return digits;
}

}  // namespace

void Take_Whole_Text(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

QString Text_Too_Long_Warning(const QString& field) {
    return QCoreApplication::translate("Text_Fields", "Ошибка. В поле «%1» больше %2 знаков.")
        .arg(field, Grouped(Field_Text_Limit));
}

bool Field_Text_Fits(const QLineEdit* edit, const QString& field) {
    if (edit->text().size() <= Field_Text_Limit) return true;
    Show_Warning(Text_Too_Long_Warning(field));
    return false;
}
