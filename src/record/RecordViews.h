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
// Puts the rows of texts into a table (columns after the first centred) and fits the other
// columns to their texts, measured on the first rows only, so that a long table fills quickly.
void Fill(QTableWidget *table, const QList<QStringList> &rows);
// Gives a chart the active skin's colours (background, text, lines, series).
void StyleChart(QChart *chart, const QWidget *from);
// The point size of the font the learner chose in the practice window; 0 when none was chosen.
int ChosenPointSize();
// Applies the chosen size to the widgets (nothing when none was chosen).
void ApplyChosenFont(const QList<QWidget *> &widgets);

}  // namespace RecordViews
