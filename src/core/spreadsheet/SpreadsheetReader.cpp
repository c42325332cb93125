#include "core/spreadsheet/SpreadsheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace spreadsheet {

namespace detail {

void Fail(ErrorKind kind, const QString &message) {
    throw SheetError(kind, message);
}

void TooLarge(const QString &what) {
    Fail(ErrorKind::TooLarge, QStringLiteral("Excel文件过大：%1 %2").arg(what, TooLargeAdvice()));
}

void SheetBuilder::CheckPosition(qint64 row, qint64 column) const {
    if (row >= limits_.maxRows)
        TooLarge(QStringLiteral("表单“%1”超过 %2 行（每次最多导入 %2 行）。")
                     .arg(sheet_.name)
                     .arg(limits_.maxRows));
    if (column >= limits_.maxColumns)
        TooLarge(QStringLiteral("表单“%1”超过 %2 列。").arg(sheet_.name).arg(limits_.maxColumns));
}

void SheetBuilder::Cell(int row, int column, const QString &text, bool noValue) {
    CheckPosition(row, column);
    if (row != row_) {
        FlushRow();
        row_ = row;
    }
    if (text.isEmpty() && !noValue) return;
    // Past the header only the named columns are kept.
    if (haveHeader_ && column >= sheet_.header.size()) return;
    chars_ += text.size();
    if (chars_ > limits_.maxTextChars)
        TooLarge(QStringLiteral("表单“%1”的文字超过 %2 个字符。")
                     .arg(sheet_.name)
                     .arg(limits_.maxTextChars));
    while (cells_.size() <= column) cells_.append(QString());
    cells_[column] = text;
    if (noValue) noValue_ << column;
}

void SheetBuilder::FlushRow() {
    if (cells_.isEmpty()) return;
    if (!haveHeader_) {
        sheet_.header = cells_;
        haveHeader_ = true;
    } else {
        while (cells_.size() < sheet_.header.size()) cells_.append(QString());
        const int record = sheet_.RecordCount();
        for (int c : noValue_) sheet_.formulasWithoutValue.emplace_back(record, c);
        sheet_.records.push_back(cells_);
        sheet_.rowNumbers.push_back(row_ + 1);
    }
    cells_.clear();
    noValue_.clear();
}

Sheet SheetBuilder::Finish() {
    FlushRow();
    std::sort(sheet_.formulasWithoutValue.begin(), sheet_.formulasWithoutValue.end());
    return std::move(sheet_);
}

}  // namespace detail

using detail::Fail;

int Sheet::Column(const QString &columnName) const {
    const QString wanted = columnName.trimmed();
    for (int c = 0; c < header.size(); ++c)
        if (header[c].trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QString Sheet::Value(int row, const QString &columnName) const {
    const int c = Column(columnName);
    if (c < 0 || row < 0 || row >= RecordCount()) return QString();
    return records[static_cast<size_t>(row)].value(c);
}

void Sheet::RequireColumns(const QStringList &names) const {
    for (const QString &n : names)
        if (Column(n) < 0)
            Fail(ErrorKind::ColumnMissing, QStringLiteral("表单“%1”缺少列“%2”。").arg(name, n));
}

int Sheet::RowNumber(int record) const {
    return record >= 0 && record < int(rowNumbers.size()) ? rowNumbers[size_t(record)] : record + 2;
}

bool Sheet::FormulaWithoutValue(int record, int column) const {
    return std::binary_search(formulasWithoutValue.begin(), formulasWithoutValue.end(),
                              std::make_pair(record, column));
}

QString TooLargeAdvice() {
    return QStringLiteral("请把表单拆分成几个较小的Excel文件，分别导入。");
}

QString NumberText(double value) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

std::unique_ptr<Reader> OpenSpreadsheet(const QString &path, const ReadLimits &limits) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        Fail(ErrorKind::Unreadable, QStringLiteral("无法读取文件：%1").arg(path));
    if (file.size() > limits.maxFileBytes)
        detail::TooLarge(QStringLiteral("%1 超过 %2 MB。").arg(path).arg(limits.maxFileBytes >> 20));
    const QByteArray magic = file.read(8);
    file.close();
    if (magic.startsWith("PK\x03\x04")) return detail::OpenXlsx(path, limits);
    if (magic == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return detail::OpenCompound(path, limits);
    Fail(ErrorKind::NotASpreadsheet, QStringLiteral("不是Excel文件（.xls或.xlsx）：%1").arg(path));
}

Sheet ReadSheet(const QString &path, const QString &sheetName, const QStringList &requiredColumns,
                const ReadLimits &limits) {
    Sheet sheet = OpenSpreadsheet(path, limits)->ReadSheet(sheetName);
    sheet.RequireColumns(requiredColumns);
    return sheet;
}

}  // namespace spreadsheet
