#include "maintenance/SGridHelper.h"

#include <QDesktopServices>
#include <QUrl>
#include <QHeaderView>
#include <QKeyEvent>
#include <functional>

#include "data/SqliteTable.h"

class TStringGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TStringGrid *g) : QAbstractTableModel(g), g_(g) {}
    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : qMax(0, g_->RowCount() - g_->fixed_);
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : g_->cols_; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        const QString text = g_->Cell(index.column(), index.row() + g_->fixed_);
        if (role == Qt::ToolTipRole && text.size() < 20) return {};
        return text;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || g_->fixed_ == 0) return {};
        return g_->Cell(section, 0);
    }
    void begin() { beginResetModel(); }
    void end() { endResetModel(); }
    void reset(const std::function<void()> &change) {
        beginResetModel();
        change();
        endResetModel();
    }
    void cellChanged(int column, int row) {
        if (row < g_->fixed_) {
            emit headerDataChanged(Qt::Horizontal, column, column);
        } else {
            const QModelIndex i = index(row - g_->fixed_, column);
            emit dataChanged(i, i);
        }
    }

private:
    TStringGrid *g_;
};

TStringGrid::TStringGrid(int columns, int rows, int fixedRows, QWidget *parent)
    : QTableView(parent), model_(new Model(this)), cols_(columns), fixed_(fixedRows) {
    cells_.resize(rows);
    for (auto &r : cells_) r.resize(cols_);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setVisible(fixed_ > 0);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit rowActivated(i.row() + fixed_); });
}

// The model reads the cells of this object: the view lets go of it before they are gone.
TStringGrid::~TStringGrid() { setModel(nullptr); }

void TStringGrid::SetRowCount(int rows) {
    rows = qMax(0, rows);
    if (rows == RowCount()) return;
    auto change = [&] {
        const int old = RowCount();
        cells_.resize(rows);
        for (int r = old; r < rows; ++r) cells_[r].resize(cols_);
    };
    if (updating_) change();
    else model_->reset(change);
}

void TStringGrid::SetColCount(int columns) {
    columns = qMax(0, columns);
    if (columns == cols_) return;
    auto change = [&] {
        cols_ = columns;
        for (auto &r : cells_) r.resize(cols_);
    };
    if (updating_) change();
    else model_->reset(change);
}

QString TStringGrid::Cell(int column, int row) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= cols_) return {};
    return cells_[row][column];
}

void TStringGrid::SetCell(int column, int row, const QString &text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= cols_) return;
    cells_[row][column] = text;
    if (!updating_) model_->cellChanged(column, row);
}

void TStringGrid::SetColWidth(int column, int width) { setColumnWidth(column, width); }

int TStringGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + fixed_ : -1;
}

void TStringGrid::SelectRow(int row) {
    if (row - fixed_ < 0 || row >= RowCount()) return;
    setCurrentIndex(model_->index(row - fixed_, 0));
}

void TStringGrid::BeginUpdate() {
    if (updating_++ == 0) model_->begin();
}

void TStringGrid::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0) model_->end();
}

void TStringGrid::keyPressEvent(QKeyEvent *e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowActivated(Row());
        return;
    }
    QTableView::keyPressEvent(e);
}

void FillStringGrid(TStringGrid *grid, TSQLiteTable &result, int c0, int r0) {
    if (result.RowCount() == 0) {
        grid->SetRowCount(2);
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetCell(c, 1, QString());
        return;
    }
    grid->BeginUpdate();
    // The view hears of the change however the filling ends.
    struct EndUpdate {
        TStringGrid *g;
        ~EndUpdate() { g->EndUpdate(); }
    } end{grid};
    grid->SetRowCount(r0 + result.RowCount());
    grid->SetColCount(c0 + result.ColumnCount());
    for (int row = r0; !result.AtEnd(); ++row) {
        for (int c = c0; c < grid->ColCount(); ++c) grid->SetCell(c, row, result.GetFields(c - c0));
        result.MoveNext();
    }
}

void ShowRows(TStringGrid *grid, const std::vector<QStringList> &rows) {
    grid->BeginUpdate();
    int columns = grid->ColCount();
    for (const QStringList &row : rows) columns = qMax(columns, int(row.size()));
    grid->SetRowCount(int(rows.size()));
    grid->SetColCount(columns);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < columns; ++c) grid->SetCell(c, r, rows[size_t(r)].value(c));
    grid->EndUpdate();
}

namespace {
DocumentOpener &opener() {
    static DocumentOpener current;
    return current;
}
}  // namespace

void SetDocumentOpener(DocumentOpener o) { opener() = std::move(o); }

bool OpenDocument(const QString &path) {
    if (opener()) return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
