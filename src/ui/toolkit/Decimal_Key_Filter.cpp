#include "ui/toolkit/Decimal_Key_Filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/Numbers.h"

namespace {

class Decimal_Key_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A chord with Alt, Ctrl or Meta is a command, not a typed character.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        const QChar separator = QLatin1Char(Decimal_Separator());
        if (text.size() != 1 || (text[0] != u',' && text[0] != u'.') || text[0] == separator)
            return false;
        // The same key press, carrying the separator in place of the typed
        // character; it passes this filter unchanged on its way to the field.
        QKeyEvent replaced(QEvent::KeyPress, separator == u',' ? Qt::Key_Comma : Qt::Key_Period,
                           key->modifiers(), QString(separator), key->isAutoRepeat(),
                           static_cast<quint16>(key->count()));
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }
};

}  // namespace

void Install_Decimal_Key_Filter(QLineEdit* edit) {
    edit->installEventFilter(new Decimal_Key_Filter(edit));
}
