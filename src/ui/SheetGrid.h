#pragma once

#include <QColor>
#include <QTableView>
#include <functional>

#include "core/practice/AnswerSheet.h"

class SheetGridModel;

// The visible answer sheet: a grid of numbered cells, each filled with the colour of its state
// and drawn with its number centred in white (or in the grid's text colour when the colour
// function gives no colour).
//
// The grid holds no item per cell: its model knows only the shape of the sheet and how many cells
// are numbered, and the view lays out and paints only the cells in sight. Laying out a sheet of
// any size costs the same.
class TSheetGrid : public QTableView {
    Q_OBJECT
public:
    // The sheet colours: green (0, 128, 0) for a right answer, red (255, 0, 0) for a wrong one.
    static QColor MarkColour(SheetCell::Mark m, QColor unmarked);

    // colour(column, row) gives the fill of a cell; an invalid colour means the grid's own.
    using ColourFunction = std::function<QColor(int column, int row)>;

    TSheetGrid(int columns, int rowHeight, QWidget *parent = nullptr);

    void setColourFunction(ColourFunction f) { colour_ = std::move(f); }
    ColourFunction colourFunction() const { return colour_; }
    // mark(column, row) gives the state of a cell; answered cells carry a sign beside their
    // number, so right and wrong are told apart without their colours.
    using MarkFunction = std::function<SheetCell::Mark(int column, int row)>;
    void setMarkFunction(MarkFunction f) { mark_ = std::move(f); }
    // The sign drawn in a cell of that state: "✓", "✗" or nothing.
    static QString MarkSign(SheetCell::Mark m);
    // The text a cell shows: its number and the sign of its state.
    QString displayText(int column, int row) const;
    // Widens every filled rectangle by this many pixels to the left (the practice sheet's look).
    void setFillWiden(int pixels) { widen_ = pixels; }
    int fillWiden() const { return widen_; }

    int rowCount() const;
    int columnCount() const;
    // The current cell, or -1 when there is none.
    int currentRow() const;
    int currentColumn() const;

    // Sets the row count and empties every cell.
    void resetCells(int rows);
    // Shows the numbers of a sheet (cells 1 ... size, row by row) without raising selection
    // signals. The sheet is laid out in one step whatever its size; afterLayout (a caller's turn
    // to let events run) then runs once.
    void showNumbers(const AnswerSheet &sheet, const std::function<void()> &afterLayout = {});
    // Makes a cell current without raising the selection signal, and repaints.
    void selectQuietly(int column, int row);
    // The number a cell shows ("" for a cell after the last question).
    QString cellText(int column, int row) const;

signals:
    // The current cell changed (by a click, or by a call other than selectQuietly).
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

private:
    SheetGridModel *model_;
    ColourFunction colour_;
    MarkFunction mark_;
    int widen_ = 0;
};
