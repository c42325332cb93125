#include "ui/SheetGrid.h"

#include <QFontMetrics>

#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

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

TSheetGrid::TSheetGrid(int columns, int rowHeight, QWidget *parent) : QTableWidget(1, columns, parent) {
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
}

void TSheetGrid::resetCells(int rows) {
    clearContents();
    setRowCount(rows);
}

QString TSheetGrid::cellText(int column, int row) const {
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void TSheetGrid::setCellText(int column, int row, const QString &text) {
    if (QTableWidgetItem *it = item(row, column)) it->setText(text);
    else setItem(row, column, new QTableWidgetItem(text));
}

void TSheetGrid::showNumbers(const AnswerSheet &sheet, const std::function<void()> &eachRow) {
    const QSignalBlocker quiet(this);
    resetCells(sheet.rows());
    for (int r = 0; r < sheet.rows(); ++r) {
        for (int c = 0; c < sheet.columns(); ++c) {
            const int number = r * sheet.columns() + c + 1;
            if (number <= sheet.size()) setCellText(c, r, QString::number(number));
        }
        if (eachRow) eachRow();
    }
}

void TSheetGrid::selectQuietly(int column, int row) {
    {
        const QSignalBlocker quiet(this);
        setCurrentCell(row, column);
    }
    viewport()->update();
}
