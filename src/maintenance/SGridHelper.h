#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QVector>
#include <functional>
#include <vector>

class TSQLiteTable;

// A grid of text cells addressed as (column, row) with row 0 first. With one fixed row, row 0
// is the header line above the scrolling rows; with none, row 0 is an ordinary row.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    TStringGrid(int columns, int rows, int fixedRows, QWidget *parent = nullptr);
    ~TStringGrid() override;

    int RowCount() const { return static_cast<int>(cells_.size()); }
    int ColCount() const { return cols_; }
    void SetRowCount(int rows);
    void SetColCount(int columns);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);
    void SetColWidth(int column, int width);
    int FixedRows() const { return fixed_; }
    // The current row (fixed rows counted), or -1 when no cell is current.
    int Row() const;
    // Makes a row current (fixed rows counted).
    void SelectRow(int row);

    // Many cell changes at once: the view is told once, at EndUpdate.
    void BeginUpdate();
    void EndUpdate();

signals:
    // A row was double-clicked or Enter was pressed on it (fixed rows counted).
    void rowActivated(int row);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    class Model;
    friend class Model;
    Model *model_;
    QVector<QVector<QString>> cells_;
    int cols_;
    int fixed_;
    int updating_ = 0;
};

// Fills a grid from a selection result, from column c0 and row r0 on: an empty result leaves
// two rows with row 1 emptied; otherwise the grid takes r0 + the result's rows and c0 + its
// columns. An error while filling is raised (the guard of the action reports it); the cells
// filled so far stay.
void FillStringGrid(TStringGrid *grid, TSQLiteTable &result, int c0, int r0);

// Shows rows of texts in a grid: row r of the grid holds rows[r], as many columns as the
// widest row (at least the grid's own).
void ShowRows(TStringGrid *grid, const std::vector<QStringList> &rows);

// Opens a written file with the desktop's default application; true when an application took it.
using DocumentOpener = std::function<bool(const QString &path)>;
// Replaces the opener (tests record instead of opening); an empty one restores the desktop's.
void SetDocumentOpener(DocumentOpener opener);

// Opens a written file with the document opener; answers whether an application took it.
bool OpenDocument(const QString &path);
