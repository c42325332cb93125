// .xls reading: the "Workbook" stream of the compound file holds BIFF8 records ([MS-XLS]):
// a globals part (shared strings, number formats, cell formats, sheet list) and one part per
// sheet. A record holds at most 8,224 bytes; longer data runs on in CONTINUE records, and a
// text split there goes on with a fresh byte telling whether its characters take one byte or
// two. Every offset is checked against the record, every count against the limits.
#include <QFile>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "core/spreadsheet/CellFormat.h"
#include "core/spreadsheet/CompoundFile.h"
#include "core/spreadsheet/SpreadsheetReader.h"

namespace spreadsheet::detail {

namespace {

enum : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimensions = 0x0200,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

// One record with the data of the CONTINUE records that follow it appended.
struct Record {
    quint16 type = 0;
    QByteArray data;
    std::vector<int> continues;  // offsets in data where a CONTINUE's data begins
    qint64 next = 0;             // stream offset of the record after it
};

class RecordError : public std::runtime_error {
public:
    RecordError() : std::runtime_error("record") {}
};

// Reads values out of a record, across its CONTINUE boundaries.
class Cursor {
public:
    explicit Cursor(const Record &r, int at = 0) : r_(r), pos_(at) {}
    int pos() const { return pos_; }
    bool atEnd() const { return pos_ >= r_.data.size(); }
    void need(int n) const {
        if (n < 0 || pos_ + qint64(n) > r_.data.size()) throw RecordError();
    }
    quint8 u8() {
        need(1);
        return quint8(r_.data[pos_++]);
    }
    quint16 u16() {
        need(2);
        const quint16 v = qFromLittleEndian<quint16>(r_.data.constData() + pos_);
        pos_ += 2;
        return v;
    }
    quint32 u32() {
        need(4);
        const quint32 v = qFromLittleEndian<quint32>(r_.data.constData() + pos_);
        pos_ += 4;
        return v;
    }
    void skip(qint64 n) {
        if (n < 0 || pos_ + n > r_.data.size()) throw RecordError();
        pos_ += int(n);
    }
    // cch characters, one or two bytes each; a CONTINUE boundary inside them brings a new
    // flags byte.
    QString chars(int cch, bool wide) {
        QString out;
        out.reserve(cch);
        while (out.size() < cch) {
            if (atBoundary()) wide = (u8() & 1) != 0;
            const int end = segmentEnd();
            const int avail = (end - pos_) / (wide ? 2 : 1);
            const int take = std::min(cch - int(out.size()), avail);
            if (take <= 0) throw RecordError();
            const char *p = r_.data.constData() + pos_;
            if (wide) {
                for (int i = 0; i < take; ++i)
                    out += QChar(qFromLittleEndian<quint16>(p + 2 * i));
            } else {
                out += QString::fromLatin1(p, take);
            }
            pos_ += take * (wide ? 2 : 1);
        }
        return out;
    }
    // XLUnicodeString (16-bit count) or ShortXLUnicodeString (8-bit count), rich and phonetic
    // parts skipped.
    QString string(bool shortCount = false) {
        const int cch = shortCount ? u8() : u16();
        const quint8 flags = u8();
        const int runs = (flags & 0x08) ? u16() : 0;
        const qint64 ext = (flags & 0x04) ? qint64(u32()) : 0;
        QString text = chars(cch, flags & 0x01);
        skip(qint64(runs) * 4);
        skip(ext);
        return text;
    }

private:
    bool atBoundary() const {
        return std::binary_search(r_.continues.begin(), r_.continues.end(), pos_);
    }
    int segmentEnd() const {
        auto it = std::upper_bound(r_.continues.begin(), r_.continues.end(), pos_);
        return it == r_.continues.end() ? int(r_.data.size()) : *it;
    }
    const Record &r_;
    int pos_;
};

double RkValue(quint32 rk) {
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

QString ErrorText(quint8 code) {
    switch (code) {
        case 0x00: return QStringLiteral("#NULL!");
        case 0x07: return QStringLiteral("#DIV/0!");
        case 0x0F: return QStringLiteral("#VALUE!");
        case 0x17: return QStringLiteral("#REF!");
        case 0x1D: return QStringLiteral("#NAME?");
        case 0x24: return QStringLiteral("#NUM!");
        default: return QStringLiteral("#N/A");
    }
}

class XlsReader : public Reader {
public:
    XlsReader(const QString &path, QByteArray stream, const ReadLimits &limits)
        : path_(path), stream_(std::move(stream)), limits_(limits) {
        try {
            ReadGlobals();
        } catch (const RecordError &) {
            Damaged(QStringLiteral("workbook"));
        }
    }

    QStringList SheetNames() const override { return names_; }

    Sheet ReadSheet(const QString &sheetName) override {
        const int index = names_.indexOf(sheetName);
        if (index < 0)
            Fail(ErrorKind::SheetMissing,
                 QStringLiteral("Excel文件中没有名为“%1”的表单：%2").arg(sheetName, path_));
        try {
            return ReadCells(sheetName, offsets_[index]);
        } catch (const RecordError &) {
            Damaged(QStringLiteral("sheet ") + sheetName);
        }
    }

private:
    struct Cell {
        int row, column;
        QString text;
        bool noValue;
    };

    [[noreturn]] void Damaged(const QString &what) const {
        Fail(ErrorKind::NotASpreadsheet,
             QStringLiteral("Excel文件已损坏，无法读取：%1（%2）").arg(path_, what));
    }

    Record ReadRecord(qint64 at) const {
        Record r;
        auto header = [&](qint64 p, quint16 &type, quint16 &size) {
            if (p + 4 > stream_.size()) return false;
            type = qFromLittleEndian<quint16>(stream_.constData() + p);
            size = qFromLittleEndian<quint16>(stream_.constData() + p + 2);
            return true;
        };
        quint16 size = 0;
        if (!header(at, r.type, size) || at + 4 + size > stream_.size()) throw RecordError();
        r.data = stream_.mid(at + 4, size);
        at += 4 + size;
        quint16 type = 0;
        while (r.type != kContinue && header(at, type, size) && type == kContinue) {
            if (at + 4 + size > stream_.size()) throw RecordError();
            r.continues.push_back(int(r.data.size()));
            r.data.append(stream_.constData() + at + 4, size);
            at += 4 + size;
        }
        r.next = at;
        return r;
    }

    // BOF of BIFF8 of the given substream type, or an error.
    void RequireBof(const Record &r, quint16 substream) const {
        if (r.type != kBof) throw RecordError();
        Cursor c(r);
        const quint16 version = c.u16();
        const quint16 type = c.u16();
        if (version != 0x0600)
            Fail(ErrorKind::NotASpreadsheet,
                 QStringLiteral("只能读取Excel 97–2003（BIFF8）格式的.xls文件：%1").arg(path_));
        if (type != substream) throw RecordError();
    }

    void ReadGlobals() {
        Record r = ReadRecord(0);
        RequireBof(r, 0x0005);
        qint64 chars = 0;
        for (qint64 at = r.next; at < stream_.size();) {
            r = ReadRecord(at);
            at = r.next;
            Cursor c(r);
            switch (r.type) {
                case kEof:
                    at = stream_.size();
                    break;
                case kFilePass:
                    Fail(ErrorKind::Protected, ProtectedMessage(path_));
                case kDateMode:
                    date1904_ = c.u16() == 1;
                    break;
                case kFormat: {
                    const quint16 id = c.u16();
                    formats_.insert(id, c.string());
                    break;
                }
                case kXf:
                    c.skip(2);
                    xfFormats_.push_back(c.u16());
                    break;
                case kBoundSheet: {
                    const quint32 offset = c.u32();
                    c.skip(1);  // visibility
                    const quint8 kind = c.u8();
                    const QString name = c.string(true);
                    if (kind == 0) {
                        names_ << name;
                        offsets_ << offset;
                    }
                    break;
                }
                case kSst: {
                    c.skip(4);
                    const quint32 unique = c.u32();
                    if (unique > quint64(limits_.maxSharedStrings) || unique > quint64(r.data.size()))
                        TooMuchText();
                    strings_.reserve(int(unique));
                    for (quint32 i = 0; i < unique; ++i) {
                        strings_ << c.string();
                        chars += strings_.last().size();
                        if (chars > limits_.maxTextChars) TooMuchText();
                    }
                    break;
                }
                default:
                    break;
            }
        }
    }

    [[noreturn]] void TooMuchText() const {
        TooLarge(QStringLiteral("%1 的文字超过 %2 个字符。").arg(path_).arg(limits_.maxTextChars));
    }

    QString NumberShown(double value, quint16 xf) const {
        if (xf >= xfFormats_.size()) return NumberText(value);
        const quint16 id = xfFormats_[xf];
        const QString code = formats_.contains(id) ? formats_.value(id) : BuiltinFormatCode(id);
        return FormatNumber(value, code, date1904_);
    }

    Sheet ReadCells(const QString &sheetName, qint64 offset) {
        if (offset < 0 || offset >= stream_.size()) throw RecordError();
        Record r = ReadRecord(offset);
        RequireBof(r, 0x0010);
        SheetBuilder builder(sheetName, limits_);
        std::vector<Cell> cells;
        int depth = 1;
        int pendingString = -1;  // the cell of a formula whose text comes in the next STRING
        qint64 chars = 0;
        auto add = [&](int row, int column, QString text, bool noValue = false) {
            builder.CheckPosition(row, column);
            chars += text.size();
            if (chars > limits_.maxTextChars) TooMuchText();
            cells.push_back({row, column, std::move(text), noValue});
        };
        for (qint64 at = r.next; depth > 0;) {
            if (at >= stream_.size()) throw RecordError();
            r = ReadRecord(at);
            at = r.next;
            if (r.type == kBof) ++depth;
            if (r.type == kEof) --depth;
            if (depth != 1) continue;  // charts and other parts inside the sheet
            Cursor c(r);
            switch (r.type) {
                case kDimensions: {
                    c.skip(4);
                    const quint32 rows = c.u32();
                    c.skip(2);
                    const quint16 columns = c.u16();
                    if (rows > 0) builder.CheckPosition(qint64(rows) - 1, 0);
                    if (columns > 0) builder.CheckPosition(0, columns - 1);
                    break;
                }
                case kLabelSst: {
                    const int row = c.u16(), column = c.u16();
                    c.skip(2);
                    const quint32 i = c.u32();
                    if (i >= quint32(strings_.size())) Damaged(QStringLiteral("shared string"));
                    add(row, column, strings_[int(i)]);
                    break;
                }
                case kLabel:
                case kRString: {
                    const int row = c.u16(), column = c.u16();
                    c.skip(2);
                    add(row, column, c.string());
                    break;
                }
                case kNumber: {
                    const int row = c.u16(), column = c.u16();
                    const quint16 xf = c.u16();
                    c.need(8);
                    double v;
                    std::memcpy(&v, r.data.constData() + c.pos(), 8);
                    add(row, column, NumberShown(qFromLittleEndian(v), xf));
                    break;
                }
                case kRk: {
                    const int row = c.u16(), column = c.u16();
                    const quint16 xf = c.u16();
                    add(row, column, NumberShown(RkValue(c.u32()), xf));
                    break;
                }
                case kMulRk: {
                    const int row = c.u16();
                    int column = c.u16();
                    const int count = (int(r.data.size()) - 6) / 6;
                    for (int i = 0; i < count; ++i, ++column) {
                        const quint16 xf = c.u16();
                        add(row, column, NumberShown(RkValue(c.u32()), xf));
                    }
                    break;
                }
                case kBoolErr: {
                    const int row = c.u16(), column = c.u16();
                    c.skip(2);
                    const quint8 value = c.u8();
                    const bool error = c.u8() != 0;
                    add(row, column,
                        error ? ErrorText(value)
                              : (value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
                    break;
                }
                case kFormula: {
                    const int row = c.u16(), column = c.u16();
                    const quint16 xf = c.u16();
                    c.need(8);
                    const char *v = r.data.constData() + c.pos();
                    if (quint8(v[6]) == 0xFF && quint8(v[7]) == 0xFF) {
                        switch (quint8(v[0])) {
                            case 0:  // text: in the STRING record that follows
                                add(row, column, QString());
                                pendingString = int(cells.size()) - 1;
                                break;
                            case 1:
                                add(row, column, v[2] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                                break;
                            case 2:
                                add(row, column, ErrorText(quint8(v[2])));
                                break;
                            default:
                                add(row, column, QString());
                                break;
                        }
                    } else {
                        double d;
                        std::memcpy(&d, v, 8);
                        add(row, column, NumberShown(qFromLittleEndian(d), xf));
                    }
                    break;
                }
                case kString:
                    if (pendingString >= 0) {
                        QString text = c.string();
                        chars += text.size();
                        if (chars > limits_.maxTextChars) TooMuchText();
                        cells[size_t(pendingString)].text = std::move(text);
                        pendingString = -1;
                    }
                    break;
                default:
                    break;
            }
        }
        std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const Cell &cell : cells) builder.Cell(cell.row, cell.column, cell.text, cell.noValue);
        return builder.Finish();
    }

    QString path_;
    QByteArray stream_;
    ReadLimits limits_;
    QStringList names_;
    QList<qint64> offsets_;
    QStringList strings_;
    QHash<quint16, QString> formats_;
    QList<quint16> xfFormats_;
    bool date1904_ = false;
};

}  // namespace

QString ProtectedMessage(const QString &path) {
    return QStringLiteral("Excel文件设有打开密码，无法读取：%1。请在Excel或WPS中打开它，取消密码后另存，再导入。")
        .arg(path);
}

std::unique_ptr<Reader> OpenCompound(const QString &path, const ReadLimits &limits) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(ErrorKind::Unreadable, QStringLiteral("无法读取文件：%1").arg(path));
    const QByteArray bytes = file.read(limits.maxFileBytes + 1);
    if (bytes.size() > limits.maxFileBytes)
        TooLarge(QStringLiteral("%1 超过 %2 MB。").arg(path).arg(limits.maxFileBytes >> 20));
    try {
        const CompoundFile compound(bytes);
        // A password-protected .xlsx is a compound file holding the encrypted package.
        if (compound.HasStream(QStringLiteral("EncryptedPackage")))
            Fail(ErrorKind::Protected, ProtectedMessage(path));
        if (compound.HasStream(QStringLiteral("Workbook")))
            return std::make_unique<XlsReader>(path, compound.Stream(QStringLiteral("Workbook")),
                                               limits);
        if (compound.HasStream(QStringLiteral("Book")))
            Fail(ErrorKind::NotASpreadsheet,
                 QStringLiteral("只能读取Excel 97–2003（BIFF8）格式的.xls文件：%1").arg(path));
        Fail(ErrorKind::NotASpreadsheet,
             QStringLiteral("不是Excel文件（.xls或.xlsx）：%1").arg(path));
    } catch (const CompoundError &e) {
        Fail(ErrorKind::NotASpreadsheet,
             QStringLiteral("Excel文件已损坏，无法读取：%1（%2）").arg(path, e.what_text()));
    }
}

}  // namespace spreadsheet::detail
