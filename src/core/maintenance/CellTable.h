#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// A grid as the pattern passes see it: a row count, a number of fixed (header) rows and cell
// texts addressed by (column, row). Cells keep their texts independently of the row count, so
// rows past the row count can be read and written too.
class CellGrid {
public:
    virtual ~CellGrid() = default;
    virtual int RowCount() const = 0;
    virtual void SetRowCount(int rows) = 0;
    virtual int FixedRows() const = 0;
    virtual void SetFixedRows(int rows) = 0;
    virtual int ColCount() const = 0;
    virtual QString Cell(int column, int row) const = 0;
    virtual void SetCell(int column, int row, const QString &text) = 0;
};

// The cell store of the bulk import grid, and the model its table view shows. Row 0 is the
// header row (the view's column headers); grid rows 1 ... RowCount() - 1 are the view's rows
// 0 ... RowCount() - 2. Lowering the row count hides rows without erasing their texts; raising
// it shows the old texts again.
class TCellTable : public QAbstractTableModel, public CellGrid {
    Q_OBJECT
public:
    TCellTable(int columns, int rows, QObject *parent = nullptr);

    // CellGrid. A row count below 1 counts as 1; a row count not above the fixed rows lowers
    // the fixed rows to one less than it.
    int RowCount() const override { return rows_; }
    void SetRowCount(int rows) override;
    int FixedRows() const override { return fixedRows_; }
    void SetFixedRows(int rows) override;
    int ColCount() const override { return static_cast<int>(cells_.size()); }
    QString Cell(int column, int row) const override;
    void SetCell(int column, int row, const QString &text) override;

    // One past the last row that has ever held text (rows from there on are empty).
    int StoredRows() const;
    // Erases the texts of every row but the header row, hidden rows included; the row count
    // stays.
    void ClearRows();
    // True when a cell of the column holds text in a row below the header, hidden rows included.
    bool ColumnHasText(int column) const;

    // The view's row of a grid row and back.
    static int ViewRow(int gridRow) { return gridRow - 1; }
    static int GridRow(int viewRow) { return viewRow + 1; }

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<std::vector<QString>> cells_;  // [column][row], grown on demand
    int rows_;
    int fixedRows_ = 0;
};
