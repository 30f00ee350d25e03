/*
 * Builds the submenu of the book's problems and hands the chosen one to a callback.
 * Add_Examples_Menu makes one item for each entry of Problem_Book and takes its text from
 * Example_Caption, which picks the access letters. The texts are taken in the language current at
 * that time.
 */
#include "ui/forms/Examples_Menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "problem/Problem_Book.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Language.h"

namespace {

// A letter of the windows' language: the access keys are typed in its layout.
bool Of_The_Language(QChar c) {
    if (!c.isLetter()) return false;
    if (Current_Language() == Language::English) return c.unicode() < 0x80;
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

}  // namespace

// Goes through the names from the first one on each call, so no letters need to be kept between
// calls. In English, "Alpha" and "Arc" give "&Alpha" and "A&rc". A name with no free letter stays
// unmarked.
QString Example_Caption(int index) {
    QString taken;
    QString caption;
    for (int i = 0; i <= index && i < Book_Size; ++i) {
        const QString name = Core_Text(Problem_Book[static_cast<std::size_t>(i)].Name);
        caption.clear();
        bool marked = false;
        for (const QChar c : name) {
            if (!marked && Of_The_Language(c) && !taken.contains(c.toUpper())) {
                taken += c.toUpper();
                caption += u'&';
                marked = true;
            }
            caption += c;
            if (c == u'&') caption += u'&';
        }
    }
    return caption;
}

QMenu* Add_Examples_Menu(QMenu* menu, std::function<void(const Book_Problem&)> chosen) {
    QMenu* examples = menu->addMenu(QCoreApplication::translate("Examples_Menu", Examples_Caption));
    examples->setObjectName(QStringLiteral("Examples_Menu"));
    examples->menuAction()->setObjectName(QStringLiteral("Examples_Item"));
    examples->setToolTipsVisible(true);
    for (int i = 0; i < Book_Size; ++i) {
        const Book_Problem& problem = Problem_Book[static_cast<std::size_t>(i)];
        QAction* item = examples->addAction(Example_Caption(i));
        item->setObjectName(QStringLiteral("Example_%1").arg(i + 1));
        const QString description = Core_Text(problem.Description);
        item->setStatusTip(description);
        item->setToolTip(description);
        // The lambda keeps a reference to the book's entry, which must stay in place as long as
        // the menu lives.
        QObject::connect(item, &QAction::triggered, examples, [chosen, &problem] { chosen(problem); });
    }
    return examples;
}
