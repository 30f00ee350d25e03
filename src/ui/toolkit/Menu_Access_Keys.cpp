#include "ui/toolkit/Menu_Access_Keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <array>

namespace {

// The Russian layout over the US one: the key the US layout reports, and the
// letter the same key carries in the Russian layout.
struct Russian_Key {
    int key;
    char16_t letter;
};
constexpr Russian_Key Russian_Keys[] = {
    {Qt::Key_Q, u'Й'},         {Qt::Key_W, u'Ц'},         {Qt::Key_E, u'У'},
    {Qt::Key_R, u'К'},         {Qt::Key_T, u'Е'},         {Qt::Key_Y, u'Н'},
    {Qt::Key_U, u'Г'},         {Qt::Key_I, u'Ш'},         {Qt::Key_O, u'Щ'},
    {Qt::Key_P, u'З'},         {Qt::Key_BracketLeft, u'Х'}, {Qt::Key_BracketRight, u'Ъ'},
    {Qt::Key_A, u'Ф'},         {Qt::Key_S, u'Ы'},         {Qt::Key_D, u'В'},
    {Qt::Key_F, u'А'},         {Qt::Key_G, u'П'},         {Qt::Key_H, u'Р'},
    {Qt::Key_J, u'О'},         {Qt::Key_K, u'Л'},         {Qt::Key_L, u'Д'},
    {Qt::Key_Semicolon, u'Ж'}, {Qt::Key_Apostrophe, u'Э'}, {Qt::Key_Z, u'Я'},
    {Qt::Key_X, u'Ч'},         {Qt::Key_C, u'С'},         {Qt::Key_V, u'М'},
    {Qt::Key_B, u'И'},         {Qt::Key_N, u'Т'},         {Qt::Key_M, u'Ь'},
    {Qt::Key_Comma, u'Б'},     {Qt::Key_Period, u'Ю'},    {Qt::Key_QuoteLeft, u'Ё'},
};

QChar Russian_Letter_Of(int key) {
    for (const Russian_Key& k : Russian_Keys)
        if (k.key == key) return QChar(k.letter);
    return {};
}

// The letter after the single '&' of a caption, upper case; none without one.
QChar Access_Letter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// The letters a key press may stand for, upper case: the character it typed,
// the key's own letter, and the Russian letter on the same key.
std::array<QChar, 3> Letters_Of(const QKeyEvent& key) {
    std::array<QChar, 3> letters{};
    if (key.text().size() == 1) letters[0] = key.text()[0].toUpper();
    if (key.key() > 0x20 && key.key() <= 0xFFFF && QChar(key.key()).isLetter())
        letters[1] = QChar(key.key()).toUpper();
    letters[2] = Russian_Letter_Of(key.key());
    return letters;
}

// The action among actions whose access letter the key press stands for.
QAction* Action_For(const QList<QAction*>& actions, const QKeyEvent& key) {
    for (const QChar letter : Letters_Of(key)) {
        if (letter.isNull()) continue;
        for (QAction* action : actions)
            if (!action->isSeparator() && action->isVisible() && action->isEnabled() &&
                Access_Letter(action->text()) == letter)
                return action;
    }
    return nullptr;
}

// The button of window (a push button, a check box, a radio button) whose
// access letter is the Russian letter on the key, when the key's own letters
// are no access letter there: those the toolkit's shortcuts press themselves.
QAbstractButton* Button_For_Russian_Key(const QWidget* window, const QKeyEvent& key) {
    const std::array<QChar, 3> letters = Letters_Of(key);
    const QChar russian = letters[2];
    if (russian.isNull() || russian == letters[0] || russian == letters[1]) return nullptr;
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || !button->isVisible() || !button->isEnabled()) continue;
        const QChar letter = Access_Letter(button->text());
        if (letter.isNull()) continue;
        if (letter == letters[0] || letter == letters[1]) return nullptr;
        if (letter == russian && found == nullptr) found = button;
    }
    return found;
}

bool Is_Modifier_Key(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

Qt::KeyboardModifiers Chord_Modifiers(const QKeyEvent& key) {
    return key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

// Sees every key press of the application before its receiver does, and acts
// on those for the bar's window and its menus.
class Access_Key_Filter : public QObject {
public:
    explicit Access_Key_Filter(QMenuBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !bar_) return false;
        auto& key = *static_cast<QKeyEvent*>(event);
        if (Is_Modifier_Key(key.key())) return false;
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            if (event->type() != QEvent::KeyPress || !Of_Bar(menu)) return false;
            return As_Russian(menu, menu->actions(), key);
        }
        // Alt pressed and released alone gives the bar the keyboard: then a
        // letter alone opens its menu, as the bar itself matches it.
        if (widget == bar_ && event->type() == QEvent::KeyPress &&
            !(Chord_Modifiers(key) & Qt::AltModifier))
            return As_Russian(bar_, bar_->actions(), key);
        if (QApplication::activePopupWidget()) return false;
        if (widget->window() != bar_->window()) return In_Other_Window(widget->window(), key);
        return In_Window(key);
    }

private:
    // Whether the menu opens from the bar, directly or as a submenu of one
    // of its menus.
    bool Of_Bar(const QMenu* menu) const {
        for (int depth = 0; menu != nullptr && depth < Max_Menu_Depth; ++depth) {
            const QAction* item = menu->menuAction();
            if (bar_->actions().contains(item)) return true;
            const QMenu* holder = nullptr;
            for (QObject* object : item->associatedObjects())
                if ((holder = qobject_cast<QMenu*>(object)) != nullptr) break;
            menu = holder;
        }
        return false;
    }
    static constexpr int Max_Menu_Depth = 8;

    // Alt with an access letter opens its menu; any other Alt chord that
    // would type a character types nothing.
    bool In_Window(QKeyEvent& key) {
        const Qt::KeyboardModifiers chord = Chord_Modifiers(key);
        if (!(chord & Qt::AltModifier) || (chord & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        QAction* item = Action_For(bar_->actions(), key);
        if (key.type() == QEvent::ShortcutOverride) {
            // Taken as a key press, so that it comes here rather than to the
            // toolkit's shortcut tables, which may read the key in another layout.
            if (!item) return false;
            key.accept();
            return true;
        }
        if (item) Open(item);
        return item || (!key.text().isEmpty() && key.text()[0].isPrint());
    }

    // In a window without a bar: Alt with the Russian access letter of one
    // of its buttons, typed in the Latin layout, presses it as the toolkit
    // presses it for the letter itself; any other Alt chord that would type
    // a character types nothing. (The toolkit's shortcuts have taken the
    // window's own access letters before the key press comes here.)
    static bool In_Other_Window(QWidget* window, QKeyEvent& key) {
        // A window with a bar of its own is that bar's filter's to serve.
        if (window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) return false;
        const Qt::KeyboardModifiers chord = Chord_Modifiers(key);
        if (!(chord & Qt::AltModifier) || (chord & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        QAbstractButton* button = Button_For_Russian_Key(window, key);
        if (key.type() == QEvent::ShortcutOverride) {
            if (!button) return false;
            key.accept();
            return true;
        }
        if (button) button->animateClick();
        return button || (!key.text().isEmpty() && key.text()[0].isPrint());
    }

    void Open(QAction* item) {
        bar_->setActiveAction(item);
        // As when opened from the keyboard: the first item is current, so
        // Enter or the arrows go on from there. The menu's own Down key makes
        // it so: setting the item current would open it, were it a submenu.
        QMenu* menu = item->menu();
        if (menu == nullptr || !menu->isVisible() || menu->activeAction() != nullptr) return;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }

    // An open menu, or the bar holding the keyboard, matches the typed
    // character against the access letters of its items itself; a key of the
    // Latin layout goes to it again as the Russian letter on the same key.
    // (An open menu hands a letter none of its items has on to the bar.)
    static bool As_Russian(QWidget* target, const QList<QAction*>& items, QKeyEvent& key) {
        const Qt::KeyboardModifiers chord = Chord_Modifiers(key);
        if (chord & ~(Qt::AltModifier | Qt::ShiftModifier)) return false;
        if (key.text().size() != 1) return false;
        const QChar typed = key.text()[0].toUpper();
        const QChar russian = Russian_Letter_Of(key.key());
        if (russian.isNull() || russian == typed) return false;
        for (QAction* action : items)
            if (Access_Letter(action->text()) == typed) return false;
        QKeyEvent as_russian(QEvent::KeyPress, russian.unicode(), key.modifiers(),
                             QString(russian.toLower()), key.isAutoRepeat(),
                             static_cast<quint16>(key.count()));
        QCoreApplication::sendEvent(target, &as_russian);
        return true;
    }

    QPointer<QMenuBar> bar_;
};

}  // namespace

void Install_Menu_Access_Keys(QMenuBar* bar) {
    QCoreApplication::instance()->installEventFilter(new Access_Key_Filter(bar));
}
