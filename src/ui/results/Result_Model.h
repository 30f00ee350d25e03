#pragma once

// A grid's view of one Result_Table. Row 0 is the header row and is a row of
// the model like any other (the grid shows it frozen at the top); the table
// keeps the numbers, the model only turns cells into text on demand, so a run
// of millions of rows costs no item objects. The colours of a cell come from
// the table's colour rules (Cell_Paint), through the roles: the background
// and the text colour (none: the grid's own), and whether the cell is owner-
// drawn (filled with its colour, its text at the very top-left corner). A
// cell the user edited in place shows in italics, with the tool tip
// «изменено вручную»; its own text typed back makes it plain again.

#include <QAbstractTableModel>

#include "runs/Result_Table.h"

// The model's own role: true for an owner-drawn cell.
inline constexpr int Owner_Drawn_Role = Qt::UserRole + 1;

class Result_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    // editable: the cells below the header row may be edited in place.
    explicit Result_Model(bool editable, QObject* parent = nullptr);

    Result_Table& Table() { return table_; }
    const Result_Table& Table() const { return table_; }

    // A run writes into Table() between these two; views re-read everything after.
    void Begin_Change();
    void End_Change();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Result_Table table_;
    bool editable_;
    bool changing_ = false;
};
