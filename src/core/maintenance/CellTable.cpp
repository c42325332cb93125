#include "core/maintenance/CellTable.h"

#include <algorithm>

TCellTable::TCellTable(int columns, int rows, QObject *parent)
    : QAbstractTableModel(parent), cells_(std::max(columns, 1)), rows_(std::max(rows, 1)) {
    fixedRows_ = rows_ > 1 ? 1 : 0;
}

void TCellTable::SetRowCount(int rows) {
    rows = std::max(rows, 1);
    if (rows == rows_) return;
    if (rows <= fixedRows_) fixedRows_ = rows - 1;
    // The view shows grid rows 1 ... rows - 1.
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_ - 1, rows - 2);
        rows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), rows - 1, rows_ - 2);
        rows_ = rows;
        endRemoveRows();
    }
}

void TCellTable::SetFixedRows(int rows) {
    if (rows >= 0 && rows < rows_) fixedRows_ = rows;
}

QString TCellTable::Cell(int column, int row) const {
    if (column < 0 || column >= ColCount() || row < 0) return QString();
    const auto &col = cells_[column];
    return static_cast<size_t>(row) < col.size() ? col[row] : QString();
}

void TCellTable::SetCell(int column, int row, const QString &text) {
    if (column < 0 || column >= ColCount() || row < 0) return;
    auto &col = cells_[column];
    if (static_cast<size_t>(row) >= col.size()) {
        if (text.isEmpty()) return;  // an empty cell needs no storage
        col.resize(row + 1);
    }
    col[row] = text;
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else if (row < rows_) {
        const QModelIndex i = index(ViewRow(row), column);
        emit dataChanged(i, i);
    }
}

int TCellTable::StoredRows() const {
    size_t n = 0;
    for (const auto &col : cells_) n = std::max(n, col.size());
    return static_cast<int>(n);
}

void TCellTable::ClearRows() {
    beginResetModel();
    for (auto &col : cells_)
        if (col.size() > 1) col.resize(1);
    endResetModel();
}

bool TCellTable::ColumnHasText(int column) const {
    if (column < 0 || column >= ColCount()) return false;
    const auto &col = cells_[column];
    return std::any_of(col.begin() + std::min<size_t>(1, col.size()), col.end(),
                       [](const QString &t) { return !t.isEmpty(); });
}

int TCellTable::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int TCellTable::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColCount(); }

QVariant TCellTable::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return Cell(index.column(), GridRow(index.row()));
}

bool TCellTable::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    SetCell(index.column(), GridRow(index.row()), value.toString());
    return true;
}

QVariant TCellTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Horizontal) return Cell(section, 0);
    return GridRow(section);
}

Qt::ItemFlags TCellTable::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
