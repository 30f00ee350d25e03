#pragma once

// Painting of a result or comparison grid's cells by the colour rules of its
// table (Cell_Paint): an owner-drawn cell is filled with its colour and its
// text starts at the very top-left corner; every other cell is drawn as usual.
// The header row has its own delegate, Header_Delegate.

#include <QStyledItemDelegate>

class Result_Table;

class Cell_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    Cell_Delegate(const Result_Table& table, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const Result_Table& table_;
};

// Row 0 in the look of a fixed grid row: a raised header section with its text.
class Header_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
