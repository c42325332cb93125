#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/spreadsheet/XlsxWriter.h"

class TSQLiteTable;

// Exporting a question table to a new workbook.
namespace maintenance {

// The header row of the export grid: "id", "ChapterID", "SpecialID", "Question", "PicName",
// "OptionA" … "OptionD", "Answer", "Analysis".
const QStringList &ExportHeader();

// The selection of a whole question table ("tb_Test_Km1" or "tb_Test_Km4") with its columns in
// the order of the header row, so that every column sits under its own name.
QString ExportSelection(const QString &questionTable);

// A grid as the export grid holds it after being filled from the result with the header kept:
// the header row, then one row per result row; an empty result gives one empty row.
spreadsheet::GridSheet GridFromResult(const QString &gridName, const QStringList &header,
                                      TSQLiteTable &result);

// Where a new export of the table goes: folder/<table>_<yyyyMMdd_HHmmss>.xlsx.
QString ExportFilePath(const QString &folder, const QString &questionTable, const QDateTime &when);

// The most characters a cell of a workbook can hold.
constexpr int kMaxCellChars = 32767;

// What an export did: the grid of the whole table (header row first) and the questions left
// out of the workbook because a text of theirs does not fit into a cell.
struct ExportOutcome {
    spreadsheet::GridSheet grid;
    QStringList notWritten;  // "科目一 id 12：解析（Analysis）有 40000 个字符"
};

// Selects the whole table and writes it as the sheet "sgExport" of a new workbook at path,
// every question but those with a text longer than a cell holds; those are named in the
// outcome. Raises spreadsheet::SheetError when the workbook cannot be written.
ExportOutcome ExportQuestionTable(const QString &questionTable, const QString &path);

// The message about the questions an export left out, or empty when it left out none.
QString NotWrittenMessage(const ExportOutcome &outcome);

}  // namespace maintenance
