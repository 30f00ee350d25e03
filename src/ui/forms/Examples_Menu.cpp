#include "ui/forms/Examples_Menu.h"

#include <QAction>
#include <QMenu>

#include "problem/Problem_Book.h"

namespace {

bool Is_Cyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

}  // namespace

QString Example_Caption(int index) {
    QString taken;
    QString caption;
    for (int i = 0; i <= index && i < Book_Size; ++i) {
        const QString name = QString::fromUtf8(Problem_Book[static_cast<std::size_t>(i)].Name);
        caption.clear();
        bool marked = false;
        for (const QChar c : name) {
            if (!marked && Is_Cyrillic(c) && c.isLetter() && !taken.contains(c.toUpper())) {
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
    QMenu* examples = menu->addMenu(QString::fromUtf8(Examples_Caption));
    examples->setObjectName(QStringLiteral("Examples_Menu"));
    examples->menuAction()->setObjectName(QStringLiteral("Examples_Item"));
    examples->setToolTipsVisible(true);
    for (int i = 0; i < Book_Size; ++i) {
        const Book_Problem& problem = Problem_Book[static_cast<std::size_t>(i)];
        QAction* item = examples->addAction(Example_Caption(i));
        item->setObjectName(QStringLiteral("Example_%1").arg(i + 1));
        const QString description = QString::fromUtf8(problem.Description);
        item->setStatusTip(description);
        item->setToolTip(description);
        QObject::connect(item, &QAction::triggered, examples, [chosen, &problem] { chosen(problem); });
    }
    return examples;
}
