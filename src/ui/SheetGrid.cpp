#include "ui/SheetGrid.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

// The shape of the sheet and how many of its cells are numbered: cell (column, row) shows the
// number row * columns + column + 1 when that is within the size, and nothing otherwise.
class SheetGridModel : public QAbstractTableModel {
public:
    SheetGridModel(int columns, TSheetGrid *grid) : QAbstractTableModel(grid), grid_(grid), columns_(columns) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        // The text a reader of the screen hears is what the cell shows, sign included.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return QVariant();
        return grid_->displayText(index.column(), index.row());
    }
    // Every cell, empty ones too, can be made current, as a click on it does.
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    void lay(int rows, int numbered) {
        beginResetModel();
        rows_ = qMax(0, rows);
        numbered_ = qMax(0, numbered);
        endResetModel();
    }
    int number(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return 0;
        const int n = row * columns_ + column + 1;
        return n <= numbered_ ? n : 0;
    }

private:
    TSheetGrid *grid_;
    int columns_;
    int rows_ = 1;
    int numbered_ = 0;
};

namespace {

class SheetDelegate : public QStyledItemDelegate {
public:
    explicit SheetDelegate(TSheetGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QColor fill = grid_->colourFunction() ? grid_->colourFunction()(index.column(), index.row()) : QColor();
        const bool current = grid_->currentRow() == index.row() && grid_->currentColumn() == index.column();
        QColor text = Qt::white;
        if (!fill.isValid()) {
            fill = current ? option.palette.highlight().color() : option.palette.base().color();
            text = current ? option.palette.highlightedText().color() : option.palette.text().color();
        }
        QRect r = option.rect;
        r.setLeft(r.left() - grid_->fillWiden());
        p->save();
        p->fillRect(r, fill);
        if (current && fill != option.palette.highlight().color()) {
            p->setPen(QPen(Qt::yellow, 2));
            p->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        const QString label = grid_->displayText(index.column(), index.row());
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(13);
        // A number too wide for a narrow cell ("100" on the exam sheet) is drawn a little smaller,
        // so that it keeps clear of the cell's edges.
        for (int px = 12; px >= 9 && QFontMetrics(f).horizontalAdvance(label) > option.rect.width() - 2; --px)
            f.setPixelSize(px);
        p->setFont(f);
        p->setPen(text);
        p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, label);
        p->restore();
    }

private:
    TSheetGrid *grid_;
};

}  // namespace

QColor TSheetGrid::MarkColour(SheetCell::Mark m, QColor unmarked) {
    switch (m) {
        case SheetCell::Mark::Right: return QColor(0, 128, 0);
        case SheetCell::Mark::Wrong: return QColor(255, 0, 0);
        case SheetCell::Mark::None: break;
    }
    return unmarked;
}

QString TSheetGrid::MarkSign(SheetCell::Mark m) {
    switch (m) {
        case SheetCell::Mark::Right: return QStringLiteral("✓");
        case SheetCell::Mark::Wrong: return QStringLiteral("✗");
        case SheetCell::Mark::None: break;
    }
    return QString();
}

QString TSheetGrid::displayText(int column, int row) const {
    const QString number = cellText(column, row);
    if (number.isEmpty() || !mark_) return number;
    return number + MarkSign(mark_(column, row));
}

TSheetGrid::TSheetGrid(int columns, int rowHeight, QWidget *parent)
    : QTableView(parent), model_(new SheetGridModel(columns, this)) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(new SheetDelegate(this));
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                emit currentCellChanged(now.row(), now.column(), before.row(), before.column());
            });
}

int TSheetGrid::rowCount() const {
    return model_->rowCount();
}

int TSheetGrid::columnCount() const {
    return model_->columnCount();
}

int TSheetGrid::currentRow() const {
    return currentIndex().row();
}

int TSheetGrid::currentColumn() const {
    return currentIndex().column();
}

void TSheetGrid::resetCells(int rows) {
    model_->lay(rows, 0);
}

QString TSheetGrid::cellText(int column, int row) const {
    const int n = model_->number(column, row);
    return n > 0 ? QString::number(n) : QString();
}

void TSheetGrid::showNumbers(const AnswerSheet &sheet, const std::function<void()> &afterLayout) {
    {
        const QSignalBlocker quiet(this);
        model_->lay(sheet.rows(), sheet.size());
    }
    if (afterLayout) afterLayout();
}

void TSheetGrid::selectQuietly(int column, int row) {
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(model_->index(row, column));
    }
    viewport()->update();
}
