#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

// Reading questions out of spreadsheet files: .xlsx (Office Open XML) and .xls (BIFF8).
// Every value is read as the text a person sees in the cell ("3", not "3.0"). The readers
// bound what they take into memory; a file past the bounds is refused with an error.
namespace spreadsheet {

// What went wrong, for callers that react differently; the message says it to the user.
enum class ErrorKind {
    Unreadable,
    NotASpreadsheet,
    SheetMissing,
    ColumnMissing,
    TooLarge,
    Unwritable,
    Protected  // encrypted with a password
};

class SheetError : public std::runtime_error {
public:
    SheetError(ErrorKind kind, const QString &message)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}
    ErrorKind kind() const { return kind_; }
    const QString &message() const { return message_; }

private:
    ErrorKind kind_;
    QString message_;
};

// Bounds on what one sheet may hold. They follow from the row bound: a question sheet of up to
// maxRows rows whose rows hold on average up to kRowChars characters of text passes (the
// default bank averages about 160 characters a row); what a file takes beyond that is refused
// before it can fill the memory. The .xls format itself holds at most 65,536 rows.
struct ReadLimits {
    static constexpr qint64 kRowChars = 1024;      // text characters a row may average
    static constexpr qint64 kRowPartBytes = 8192;  // unpacked .xlsx bytes a row may average
    int maxRows = 200000;                          // highest row number of the sheet
    int maxColumns = 1024;                         // highest column number of the sheet
    qint64 maxTextChars = maxRows * kRowChars;     // texts kept: shared strings, cell texts
    // One unpacked part of an .xlsx: streamed, not kept, so this bounds the time a file takes.
    qint64 maxPartBytes = (16LL << 20) + maxRows * kRowPartBytes;
    // The file on disk (an .xls is read whole): an .xls of 65,536 such rows in UTF-16 fits.
    qint64 maxFileBytes = 256LL << 20;
    qint64 maxMarkupGap = 4LL << 20;               // bytes of an .xlsx part between two "<"
    qint64 maxSharedStrings = qint64(maxRows) * 16;  // entries of the shared-strings table
};

// The sentence that follows every "too large" message: what the user can do about it.
QString TooLargeAdvice();

// One sheet: the first non-empty row gives the column names, every further non-empty row one
// record. Each record has exactly as many values as there are column names.
class Sheet {
public:
    QString name;
    QStringList header;
    std::vector<QStringList> records;
    std::vector<int> rowNumbers;  // the sheet's row number (from 1) of each record
    // (record, column) of the formula cells that carry no calculated value (a file written
    // by a program that does not calculate); their text is empty.
    std::vector<std::pair<int, int>> formulasWithoutValue;

    int RecordCount() const { return static_cast<int>(records.size()); }
    // The column of a name (surrounding blanks and case ignored; the first of equal names), or -1.
    int Column(const QString &columnName) const;
    // The value of record row in the named column; empty for an unknown column.
    QString Value(int row, const QString &columnName) const;
    // Raises ColumnMissing naming the first of the names that has no column.
    void RequireColumns(const QStringList &names) const;
    // The sheet's row number of a record, as the spreadsheet program numbers it.
    int RowNumber(int record) const;
    // Whether the cell is a formula without a calculated value.
    bool FormulaWithoutValue(int record, int column) const;
};

// A spreadsheet file opened for reading.
class Reader {
public:
    virtual ~Reader() = default;
    virtual QStringList SheetNames() const = 0;
    // The sheet of exactly this name; raises SheetMissing, or an error about the file.
    virtual Sheet ReadSheet(const QString &sheetName) = 0;
};

// Opens an .xlsx or .xls file, told apart by content, not by the name's ending.
// Raises Unreadable (missing, unreadable), NotASpreadsheet, TooLarge, Protected.
std::unique_ptr<Reader> OpenSpreadsheet(const QString &path, const ReadLimits &limits = {});

// Opens the file and reads the named sheet, requiring the given columns.
Sheet ReadSheet(const QString &path, const QString &sheetName,
                const QStringList &requiredColumns = {}, const ReadLimits &limits = {});

// The text a person sees for a number cell in the General format: at most 15 significant
// digits, no trailing zeros, no exponent below 1e15.
QString NumberText(double value);

namespace detail {
std::unique_ptr<Reader> OpenXlsx(const QString &path, const ReadLimits &limits);
// An OLE compound file: an .xls workbook, or an .xlsx encrypted with a password.
std::unique_ptr<Reader> OpenCompound(const QString &path, const ReadLimits &limits);
// Builds a sheet from cells given row by row (0-based row and column, ascending rows).
class SheetBuilder {
public:
    SheetBuilder(const QString &name, const ReadLimits &limits) : limits_(limits) {
        sheet_.name = name;
    }
    // Raises TooLarge for a position past the bounds.
    void CheckPosition(qint64 row, qint64 column) const;
    // noValue: a formula cell without a calculated value (the text is then empty).
    void Cell(int row, int column, const QString &text, bool noValue = false);
    Sheet Finish();

private:
    void FlushRow();
    const ReadLimits &limits_;
    Sheet sheet_;
    int row_ = -1;
    QStringList cells_;
    QList<int> noValue_;  // columns of the current row
    qint64 chars_ = 0;
    bool haveHeader_ = false;
};
[[noreturn]] void Fail(ErrorKind kind, const QString &message);
// The message of a workbook encrypted with a password.
QString ProtectedMessage(const QString &path);
// Raises TooLarge: what is too large, the bound, and the advice.
[[noreturn]] void TooLarge(const QString &what);
}  // namespace detail

}  // namespace spreadsheet
