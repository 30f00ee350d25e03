/*
 * Answers a view's questions about a Result_Table cell by cell, working out text, tool tip, font
 * and colour at the moment of the request and caching none of them. Code that fills the table
 * writes to it directly, so it has to bracket that work with Begin_Change and End_Change, which
 * reach the views as one model reset. An edit goes the opposite way: setData passes it to the
 * table and announces the one changed cell.
 */
#include "ui/results/Result_Model.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include "runs/Cell_Paint.h"
#include "ui/toolkit/Core_Text.h"

namespace {
QVariant Colour_Of(const std::optional<Rgb>& rgb) {
    if (!rgb) return {};
    return QColor(rgb->R, rgb->G, rgb->B);
}
}  // namespace

Result_Model::Result_Model(bool editable, QObject* parent)
    : QAbstractTableModel(parent), editable_(editable) {}

void Result_Model::Begin_Change() {
    // The pair does not count depth: after two calls of Begin_Change the first End_Change already
    // ends the reset, and the second does nothing.
    if (changing_) return;
    changing_ = true;
    beginResetModel();
}

void Result_Model::End_Change() {
    if (!changing_) return;
    changing_ = false;
    endResetModel();
}

int Result_Model::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; Qt expects a flat table to answer 0
    // here.
    return parent.isValid() ? 0 : table_.Row_Count();
}

int Result_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.Col_Count();
}

QVariant Result_Model::data(const QModelIndex& index, int role) const {
    // An index kept from before a reset may lie outside the new table, so it is turned away before
    // the table is asked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Headers and messages are the core's texts: shown in the windows' language.
            return Core_Text(table_.Cell(index.column(), index.row()));
        case Qt::ToolTipRole: {
            QStringList tip;
            const std::string hint = table_.Hint(index.column(), index.row());
            if (!hint.empty()) tip << Core_Text(hint);
            if (table_.Edited(index.column(), index.row())) tip << tr("изменено вручную");
            if (tip.isEmpty()) return {};
            return tip.join(u'\n');
        }
        case Qt::FontRole: {
            // Only the style is set: the rest is the grid's own font.
            if (!table_.Edited(index.column(), index.row())) return {};
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        case Qt::BackgroundRole:
            return Colour_Of(Cell_Paint(table_, index.column(), index.row()).Background);
        case Qt::ForegroundRole:
            return Colour_Of(Cell_Paint(table_, index.column(), index.row()).Text);
        case Owner_Drawn_Role:
            return Cell_Paint(table_, index.column(), index.row()).Owner_Drawn;
        default:
            return {};
    }
}

bool Result_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    // The flags are asked again because setData can be called without an editor: row 0 and a
    // read-only model are refused here too.
    if (!(flags(index) & Qt::ItemIsEditable)) return false;
    // The editor holds the text as shown, in the windows' language: the
    // cell's own text typed back is no edit.
    const std::string own = table_.Own_Cell(index.column(), index.row());
    const QString typed = value.toString();
    // When the typed text equals the translated own text, the untranslated one is stored, so the
    // table keeps the core's wording and not a translation of it.
    table_.Edit_Cell(index.column(), index.row(),
                     typed == Core_Text(own) ? own : typed.toStdString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, Qt::FontRole, Qt::ToolTipRole});
    return true;
}

Qt::ItemFlags Result_Model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (editable_ && index.row() >= 1) result |= Qt::ItemIsEditable;
    return result;
}
