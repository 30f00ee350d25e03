#pragma once

// Every text a window shows to its user, for the tests of its language: its
// caption; the texts, hints and status tips of its controls; labels, buttons,
// group box titles, the items of its combo boxes, menus and menu bars; the
// cells of its grids with their hints; the titles, axis titles, series names
// and any text drawn in the scenes of its charts.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>

struct Shown_Text {
    QString Where;  // the control and what of it
    QString Text;
};

namespace visible_texts {

inline QString Name_Of(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
           object->objectName();
}

inline void Add(QList<Shown_Text>& texts, const QObject* where, const char* what,
                const QString& text) {
    if (!text.isEmpty()) texts.append({Name_Of(where) + QLatin1Char('.') + what, text});
}

inline void Add_Actions(QList<Shown_Text>& texts, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        Add(texts, action, "text", action->text());
        Add(texts, action, "toolTip", action->toolTip());
        Add(texts, action, "statusTip", action->statusTip());
        if (action->menu()) {
            Add(texts, action->menu(), "title", action->menu()->title());
            Add_Actions(texts, action->menu()->actions());
        }
    }
}

inline void Add_Chart(QList<Shown_Text>& texts, QChartView* view) {
    QChart* chart = view->chart();
    if (!chart) return;
    Add(texts, view, "chart title", chart->title());
    for (const QAbstractAxis* axis : chart->axes())
        Add(texts, view, "axis title", axis->titleText());
    for (const QAbstractSeries* series : chart->series())
        Add(texts, view, "series", series->name());
    for (const QLegendMarker* marker : chart->legend()->markers())
        Add(texts, view, "legend", marker->label());
    if (view->scene()) {
        for (const QGraphicsItem* item : view->scene()->items()) {
            if (auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                Add(texts, view, "scene text", simple->text());
            else if (auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
                Add(texts, view, "scene text", rich->toPlainText());
        }
    }
}

inline void Add_Cells(QList<Shown_Text>& texts, const QAbstractItemView* view, int max_rows) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const int rows = std::min(model->rowCount(), max_rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            Add(texts, view, "cell", index.data(Qt::DisplayRole).toString());
            Add(texts, view, "cell hint", index.data(Qt::ToolTipRole).toString());
        }
    }
    // The last rows too: a summary row sits there.
    for (int row = std::max(rows, model->rowCount() - 3); row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col)
            Add(texts, view, "cell", model->index(row, col).data(Qt::DisplayRole).toString());
}

}  // namespace visible_texts

inline QList<Shown_Text> Visible_Texts(QWidget* window, int max_rows = 50) {
    using namespace visible_texts;
    QList<Shown_Text> texts;
    Add(texts, window, "windowTitle", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        Add(texts, widget, "toolTip", widget->toolTip());
        Add(texts, widget, "statusTip", widget->statusTip());
        Add(texts, widget, "whatsThis", widget->whatsThis());
        if (auto* label = qobject_cast<QLabel*>(widget)) Add(texts, label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, button, "text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget)) Add(texts, box, "title", box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            Add(texts, edit, "placeholder", edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) Add(texts, combo, "item", combo->itemText(i));
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) Add_Actions(texts, bar->actions());
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            Add(texts, menu, "title", menu->title());
            Add_Actions(texts, menu->actions());
        }
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            Add(texts, box, "text", box->text());
            Add(texts, box, "informativeText", box->informativeText());
        }
        if (auto* view = qobject_cast<QChartView*>(widget)) Add_Chart(texts, view);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) Add_Cells(texts, view, max_rows);
    }
    // Actions held by the window itself (context menus, shortcuts).
    Add_Actions(texts, window->actions());
    return texts;
}

inline bool Has_Cyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// The texts among these that hold a Cyrillic letter, one per line, with where
// they are; allowed ones are passed over.
inline QString Cyrillic_Texts(const QList<Shown_Text>& texts, const QStringList& allowed = {}) {
    QString found;
    for (const Shown_Text& text : texts)
        if (Has_Cyrillic(text.Text) && !allowed.contains(text.Text))
            found += text.Where + QStringLiteral(": ") + text.Text + QLatin1Char('\n');
    return found;
}
