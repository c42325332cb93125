#include "core/spreadsheet/XlsxWriter.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QLibrary>
#include <QRegularExpression>

#include "core/spreadsheet/SpreadsheetReader.h"

namespace spreadsheet {

namespace {

[[noreturn]] void Unwritable(const QString &path, const QString &why) {
    throw SheetError(ErrorKind::Unwritable,
                     QStringLiteral("无法写入Excel文件：%1（%2）").arg(path, why));
}

#ifndef ROADQUIZ_XLSXWRITER_LIBRARY
#define ROADQUIZ_XLSXWRITER_LIBRARY "xlsxwriter"
#endif

// The functions of libxlsxwriter, resolved at run time. The library is loaded with its own
// symbols bound before those of the process (its minizip, not the one inside QuaZip that the
// reader uses under the same names).
struct Api {
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_validate_sheet_name) workbook_validate_sheet_name = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    QString error;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kDeepBindAllowed = false;
#else
constexpr bool kDeepBindAllowed = true;
#endif

const Api &Library() {
    static const Api api = [] {
        Api a;
        if (!kDeepBindAllowed) {
            a.error = QStringLiteral("not available in a build with the address sanitizer");
            return a;
        }
        static QLibrary lib(QStringLiteral(ROADQUIZ_XLSXWRITER_LIBRARY));
        lib.setLoadHints(QLibrary::DeepBindHint);
        if (!lib.load()) {
            a.error = lib.errorString();
            return a;
        }
        auto get = [&](auto &f, const char *name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(lib.resolve(name));
            if (!f && a.error.isEmpty()) a.error = QString::fromLatin1(name);
        };
        get(a.workbook_new, "workbook_new");
        get(a.workbook_validate_sheet_name, "workbook_validate_sheet_name");
        get(a.workbook_add_worksheet, "workbook_add_worksheet");
        get(a.worksheet_write_string, "worksheet_write_string");
        get(a.workbook_close, "workbook_close");
        get(a.lxw_strerror, "lxw_strerror");
        return a;
    }();
    return api;
}

}  // namespace

bool WorkbookWriterAvailable() { return kDeepBindAllowed; }

void WriteWorkbook(const QString &path, const QList<GridSheet> &grids) {
    const Api &x = Library();
    if (!x.error.isEmpty()) Unwritable(path, QStringLiteral("libxlsxwriter: ") + x.error);
    auto ErrorText = [&](lxw_error e) { return QString::fromUtf8(x.lxw_strerror(e)); };
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *book = x.workbook_new(fileName.constData());
    if (!book) Unwritable(path, QStringLiteral("workbook"));

    QString failure;
    for (const GridSheet &grid : grids) {
        const QByteArray name = grid.name.toUtf8();
        if (lxw_error e = x.workbook_validate_sheet_name(book, name.constData());
            e != LXW_NO_ERROR) {
            failure = QStringLiteral("表单名“%1”：%2").arg(grid.name, ErrorText(e));
            break;
        }
        lxw_worksheet *sheet = x.workbook_add_worksheet(book, name.constData());
        if (!sheet) {
            failure = QStringLiteral("表单名“%1”").arg(grid.name);
            break;
        }
        for (size_t r = 0; r < grid.cells.size() && failure.isEmpty(); ++r) {
            const QStringList &row = grid.cells[r];
            for (int c = 0; c < row.size(); ++c) {
                if (row[c].isEmpty()) continue;
                // The library writes a carriage return as "_x000D_" but leaves such a text
                // typed literally as it is: escape its underscore, so it reads back unchanged.
                static const QRegularExpression literalEscape(
                    QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
                const QByteArray text =
                    QString(row[c]).replace(literalEscape, QStringLiteral("_x005F_\\1")).toUtf8();
                const lxw_error e =
                    x.worksheet_write_string(sheet, static_cast<lxw_row_t>(r),
                                             static_cast<lxw_col_t>(c), text.constData(), nullptr);
                if (e != LXW_NO_ERROR) {
                    failure = QStringLiteral("表单“%1”第 %2 行第 %3 列：%4")
                                  .arg(grid.name)
                                  .arg(r + 1)
                                  .arg(c + 1)
                                  .arg(ErrorText(e));
                    break;
                }
            }
        }
        if (!failure.isEmpty()) break;
    }
    const lxw_error closed = x.workbook_close(book);
    if (failure.isEmpty() && closed != LXW_NO_ERROR) failure = ErrorText(closed);
    if (!failure.isEmpty()) {
        QFile::remove(path);
        Unwritable(path, failure);
    }
}

}  // namespace spreadsheet
