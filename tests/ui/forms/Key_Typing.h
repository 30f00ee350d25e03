#pragma once

// Types text into a widget one key press at a time, as a user would. QTest's
// keyClicks stops at characters beyond Latin-1, so each character goes as its
// own key event carrying the character as its text.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

inline void Type_Text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const int key = c.unicode() < 0x80 ? QChar(c).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

inline void Press_Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// Alt with a key, as the system delivers it: offered to the shortcuts (the
// access keys of the window) first, then, when none takes it, pressed in the
// widget. key is the key the layout reports (Qt::Key_H, or 0x420 for the
// Russian Р), text the character it types.
inline void Press_Alt_Chord(QWidget* widget, int key, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), text, Qt::AltModifier);
}
