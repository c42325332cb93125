#include "data/BankErrorText.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The primary result code named in a bank error text ("Error [19]: ..."), or -1.
int ResultCode(const QString &raw) {
    static const QRegularExpression code(QStringLiteral("Error \\[(\\d+)\\]"));
    const QRegularExpressionMatch m = code.match(raw);
    return m.hasMatch() ? m.captured(1).toInt() & 0xFF : -1;
}

bool Has(const QString &raw, const char *phrase) {
    return raw.contains(QLatin1String(phrase), Qt::CaseInsensitive);
}

QString Sentence(const QString &raw) {
    const int code = ResultCode(raw);
    if (code == 5 || code == 6 || Has(raw, "database is locked") || Has(raw, "table is locked"))
        return QStringLiteral("题库正被另一个程序使用，请稍后再试。");
    if (code == 8 || Has(raw, "readonly database"))
        return QStringLiteral("题库文件不能写入（只读或没有写入权限），修改未保存。");
    if (code == 13 || Has(raw, "database or disk is full"))
        return QStringLiteral("磁盘空间已满，题库无法写入，修改未保存。");
    if (code == 10 || Has(raw, "disk I/O error"))
        return QStringLiteral("读写题库文件时发生磁盘错误，请检查磁盘后重试。");
    if (code == 26 || Has(raw, "file is encrypted or is not a database"))
        return QStringLiteral("题库文件不是本程序的题库，或者已经损坏。");
    if (code == 11 || Has(raw, "malformed"))
        return QStringLiteral("题库文件已经损坏。");
    if (code == 14 || Has(raw, "Failed to open database") || Has(raw, "unable to open"))
        return QStringLiteral("无法打开题库文件。");
    if (code == 18 || Has(raw, "too big"))
        return QStringLiteral("内容太长，题库无法保存。");
    if (code == 19 || Has(raw, "constraint"))
        return QStringLiteral("题库拒绝了这项修改，内容未保存。");
    if (Has(raw, "no such table") || Has(raw, "no such column") || Has(raw, "not found") ||
        Has(raw, "out of range") || Has(raw, "Empty dataset") || Has(raw, "End of File") ||
        Has(raw, "Not a Blob"))
        return QStringLiteral("题库缺少程序需要的内容，可能不完整或版本不符。");
    return QString();
}

bool IsChinese(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

}  // namespace

PlainError PlainBankError(const QString &raw) {
    const QString sentence = Sentence(raw);
    if (!sentence.isEmpty()) return {sentence, raw};
    // A text the program wrote itself is already plain.
    if (ResultCode(raw) < 0 && IsChinese(raw)) return {raw, QString()};
    return {QStringLiteral("题库操作没有完成。"), raw};
}
