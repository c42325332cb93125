#pragma once

#include <QStringList>

class QChart;
class QTableWidget;
class QWidget;

// What the two record windows share: their tables, the skin's colours on their charts and the
// chosen font size.
namespace RecordViews {

// A read-only table of whole rows with the given column captions; the first column stretches.
QTableWidget *Table(QWidget *parent, const QString &name, const QStringList &columns);
// Fills a row of a table with texts; columns after the first are centred.
void SetRow(QTableWidget *table, int row, const QStringList &texts);
// Gives a chart the active skin's colours (background, text, lines, series).
void StyleChart(QChart *chart, const QWidget *from);
// The point size of the font the learner chose in the practice window; 0 when none was chosen.
int ChosenPointSize();
// Applies the chosen size to the widgets (nothing when none was chosen).
void ApplyChosenFont(const QList<QWidget *> &widgets);

}  // namespace RecordViews
