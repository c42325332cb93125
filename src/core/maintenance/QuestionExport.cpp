#include "core/maintenance/QuestionExport.h"

#include <QDir>
#include <QHash>
#include <stdexcept>

#include "data/SqliteHelper.h"
#include "data/SqliteTable.h"

namespace maintenance {

const QStringList &ExportHeader() {
    static const QStringList header{"id",      "ChapterID", "SpecialID", "Question",
                                    "PicName", "OptionA",   "OptionB",   "OptionC",
                                    "OptionD", "Answer",    "Analysis"};
    return header;
}

QString ExportSelection(const QString &questionTable) {
    if (questionTable != QLatin1String("tb_Test_Km1") &&
        questionTable != QLatin1String("tb_Test_Km4"))
        throw std::invalid_argument("unknown question table");
    return StatementText(
        {" select " + ExportHeader().join(QLatin1Char(',')) + " ", " from " + questionTable + " "});
}

spreadsheet::GridSheet GridFromResult(const QString &gridName, const QStringList &header,
                                      TSQLiteTable &result) {
    spreadsheet::GridSheet grid{gridName, {header}};
    if (result.RowCount() == 0) {
        grid.cells.push_back(QStringList());
        return grid;
    }
    const int columns = result.ColumnCount();
    while (grid.cells[0].size() < columns) grid.cells[0].append(QString());
    grid.cells.reserve(static_cast<size_t>(result.RowCount()) + 1);
    for (result.MoveFirst(); !result.AtEnd(); result.MoveNext()) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) row << result.GetFields(c);
        grid.cells.push_back(row);
    }
    return grid;
}

QString ExportFilePath(const QString &folder, const QString &questionTable, const QDateTime &when) {
    return QDir(folder).filePath(questionTable + QLatin1Char('_') +
                                 when.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                                 QStringLiteral(".xlsx"));
}

namespace {

// The captions of the exported columns in the message about texts too long for a cell.
QString ColumnCaption(const QString &column) {
    static const QHash<QString, QString> captions{
        {"Question", "题目"}, {"OptionA", "选项A"}, {"OptionB", "选项B"},
        {"OptionC", "选项C"}, {"OptionD", "选项D"}, {"Analysis", "解析"},
        {"PicName", "图片名"}, {"SpecialID", "专项分类"}, {"Answer", "答案"}};
    const QString caption = captions.value(column);
    return caption.isEmpty() ? column : caption + QStringLiteral("（") + column + QStringLiteral("）");
}

}  // namespace

ExportOutcome ExportQuestionTable(const QString &questionTable, const QString &path) {
    TableRef result = RunSelection(ExportSelection(questionTable));
    ExportOutcome outcome{GridFromResult(QStringLiteral("sgExport"), ExportHeader(), *result), {}};
    const QString subject =
        questionTable == QLatin1String("tb_Test_Km1") ? QStringLiteral("科目一") : QStringLiteral("科目四");
    spreadsheet::GridSheet written{outcome.grid.name, {}};
    written.cells.reserve(outcome.grid.cells.size());
    for (size_t r = 0; r < outcome.grid.cells.size(); ++r) {
        const QStringList &row = outcome.grid.cells[r];
        QStringList tooLong;
        for (int c = 0; r > 0 && c < row.size(); ++c)
            if (row[c].size() > kMaxCellChars)
                tooLong << QStringLiteral("%1有 %2 个字符")
                               .arg(ColumnCaption(ExportHeader().value(c)))
                               .arg(row[c].size());
        if (tooLong.isEmpty()) written.cells.push_back(row);
        else
            outcome.notWritten << QStringLiteral("%1 id %2：%3")
                                      .arg(subject, row.value(0), tooLong.join(QStringLiteral("，")));
    }
    spreadsheet::WriteWorkbook(path, {written});
    return outcome;
}

QString NotWrittenMessage(const ExportOutcome &outcome) {
    constexpr int kListed = 20;
    if (outcome.notWritten.isEmpty()) return QString();
    return QStringLiteral("以下 %1 道试题没有导出：Excel的一个单元格最多容纳 %2 个字符，"
                          "请在试题修改窗口中缩短后再导出。其余试题已导出。\r\n")
               .arg(outcome.notWritten.size())
               .arg(kMaxCellChars) +
           outcome.notWritten.mid(0, kListed).join(QStringLiteral("\r\n")) +
           (outcome.notWritten.size() > kListed
                ? QStringLiteral("\r\n……另有 %1 道未列出").arg(outcome.notWritten.size() - kListed)
                : QString());
}

}  // namespace maintenance
