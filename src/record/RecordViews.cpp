#include "record/RecordViews.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHeaderView>
#include <QLineSeries>
#include <QPen>
#include <QTableWidget>

#include "settings/IniHelper.h"
#include "settings/SettingsKeys.h"

namespace RecordViews {

QTableWidget *Table(QWidget *parent, const QString &name, const QStringList &columns) {
    auto *t = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(columns);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);  // Tab moves on to the next control
    t->setFocusPolicy(Qt::StrongFocus);
    t->verticalHeader()->setVisible(false);
    // Fitted once per fill (columns kept to their contents on every change would measure the
    // whole table for each cell set).
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->horizontalHeader()->setResizeContentsPrecision(50);
    return t;
}

void Fill(QTableWidget *table, const QList<QStringList> &rows) {
    table->clearContents();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            if (c > 0) item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
    for (int c = 1; c < table->columnCount(); ++c) table->resizeColumnToContents(c);
}

void StyleChart(QChart *chart, const QWidget *from) {
    const QPalette p = from->palette();
    const QColor back = p.color(QPalette::Window);
    const QColor text = p.color(QPalette::WindowText);
    const QColor accent = p.color(QPalette::Highlight);
    QColor grid = text;
    grid.setAlpha(60);
    chart->setBackgroundBrush(back);
    chart->setBackgroundPen(QPen(grid));
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    // The first series takes the skin's accent; a second one (a reference line) the text colour.
    const auto series = chart->series();
    for (int i = 0; i < series.size(); ++i) {
        const QColor colour = i == 0 ? accent : text;
        if (auto *bars = qobject_cast<QBarSeries *>(series[i])) {
            for (QBarSet *set : bars->barSets()) {
                set->setColor(colour);
                set->setBorderColor(colour.darker(130));
                set->setLabelColor(text);
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(series[i])) {
            QPen pen(colour, i == 0 ? 3 : 1.5, i == 0 ? Qt::SolidLine : Qt::DashLine);
            line->setPen(pen);
            line->setPointLabelsColor(text);
        }
    }
}

int ChosenPointSize() {
    const int index = ReadInteger(SettingsKey::Section, SettingsKey::FontSize, 0);
    // The practice window's list: entry n (1-21) is n + 9 points.
    return index >= 1 && index <= 21 ? index + 9 : 0;
}

void ApplyChosenFont(const QList<QWidget *> &widgets) {
    const int size = ChosenPointSize();
    if (size == 0) return;
    // Tables and texts follow the size up to 20 points, beyond which the window no longer fits
    // on a small screen.
    for (QWidget *w : widgets) {
        QFont f = w->font();
        f.setPointSize(qMin(size, 20));
        w->setFont(f);
    }
}

}  // namespace RecordViews
