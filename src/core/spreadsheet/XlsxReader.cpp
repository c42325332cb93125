// .xlsx reading: the package is a zip file; the workbook is found through the package
// relationships, its sheets through the workbook relationships. Parts are parsed as they are
// unpacked, through a device that refuses to deliver more than the bound.
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QHash>
#include <QXmlStreamReader>
#include <optional>

#include "core/spreadsheet/CellFormat.h"
#include "core/spreadsheet/SpreadsheetReader.h"

namespace spreadsheet::detail {

namespace {

// Hands on at most `limit` bytes of another device, then reports an error. It also refuses a
// stretch of more than `gap` bytes without a "<": the XML reader keeps a whole text in memory
// before it reports it, so this bounds the memory one text can take.
class BoundedDevice : public QIODevice {
public:
    BoundedDevice(QIODevice *source, qint64 limit, qint64 gap)
        : source_(source), left_(limit), gap_(gap) {
        open(QIODevice::ReadOnly);
    }
    bool exceeded() const { return exceeded_; }
    bool failed() const { return failed_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        if (left_ <= 0) {
            // One more byte tells a part of exactly the bound from a longer one.
            char probe;
            if (source_->read(&probe, 1) == 1) exceeded_ = true;
            return exceeded_ ? -1 : 0;
        }
        const qint64 n = source_->read(data, qMin(maxSize, left_));
        if (n < 0) {
            failed_ = true;
            return -1;
        }
        left_ -= n;
        const char *lastMarkup = nullptr;
        for (const char *p = data + n; p != data;)
            if (*--p == '<') {
                lastMarkup = p;
                break;
            }
        run_ = lastMarkup ? (data + n) - (lastMarkup + 1) : run_ + n;
        if (run_ > gap_) {
            exceeded_ = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *source_;
    qint64 left_;
    qint64 gap_;
    qint64 run_ = 0;
    bool exceeded_ = false;
    bool failed_ = false;
};

QString AttributeByLocalName(const QXmlStreamAttributes &attrs, QStringView localName,
                             bool namespaced) {
    for (const QXmlStreamAttribute &a : attrs)
        if (a.name() == localName && (!namespaced || !a.namespaceUri().isEmpty()))
            return a.value().toString();
    return QString();
}

// "AB12" → column 27 (0-based) and row 11 (0-based); false for anything else.
bool ParseCellReference(QStringView ref, int &column, int &row) {
    qint64 col = 0, r = 0;
    int i = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (col > (1 << 20)) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128) return false;
        r = r * 10 + (ref[i].unicode() - '0');
        if (r > (1LL << 31) - 1) return false;
    }
    if (r < 1) return false;
    column = static_cast<int>(col - 1);
    row = static_cast<int>(r - 1);
    return true;
}

// Zip entry names to targets: relationship targets are relative to the folder of the part
// that owns them, or absolute from the package root.
QString ResolveTarget(const QString &ownerFolder, const QString &target) {
    QString t = target;
    if (t.startsWith(QLatin1Char('/'))) return t.mid(1);
    QStringList parts = ownerFolder.isEmpty() ? QStringList() : ownerFolder.split(QLatin1Char('/'));
    for (const QString &p : t.split(QLatin1Char('/'))) {
        if (p == QLatin1String("..")) {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (!p.isEmpty() && p != QLatin1String(".")) {
            parts << p;
        }
    }
    return parts.join(QLatin1Char('/'));
}

QString FolderOf(const QString &partName) {
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partName.left(slash);
}

class XlsxReader : public Reader {
public:
    XlsxReader(const QString &path, const ReadLimits &limits)
        : path_(path), limits_(limits), zip_(path) {
        if (!zip_.open(QuaZip::mdUnzip)) Damaged(QStringLiteral("zip"));
        for (const QString &n : zip_.getFileNameList()) entries_.insert(n.toLower(), n);

        QString workbook = QStringLiteral("xl/workbook.xml");
        for (const Relationship &r : ReadRelationships(QStringLiteral("_rels/.rels"), QString()))
            if (r.type.endsWith(QLatin1String("/officeDocument"))) workbook = r.target;
        if (!entries_.contains(workbook.toLower()))
            Fail(ErrorKind::NotASpreadsheet,
                 QStringLiteral("不是Excel文件（.xls或.xlsx）：%1").arg(path_));

        const QString folder = FolderOf(workbook);
        const QString relsName =
            (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
            workbook.mid(folder.size() + (folder.isEmpty() ? 0 : 1)) + QStringLiteral(".rels");
        QHash<QString, QString> targetOfId;
        QString stylesPart;
        for (const Relationship &r : ReadRelationships(relsName, folder)) {
            targetOfId.insert(r.id, r.target);
            if (r.type.endsWith(QLatin1String("/sharedStrings"))) sharedStringsPart_ = r.target;
            if (r.type.endsWith(QLatin1String("/styles"))) stylesPart = r.target;
        }

        Parse(workbook, [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
                const QStringView v = xml.attributes().value(QLatin1String("date1904"));
                date1904_ = v == QLatin1String("1") || v == QLatin1String("true");
            }
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                const QString name = xml.attributes().value(QLatin1String("name")).toString();
                const QString id = AttributeByLocalName(xml.attributes(), u"id", true);
                sheetNames_ << name;
                sheetParts_ << targetOfId.value(id);
            }
        });
        if (!stylesPart.isEmpty() && entries_.contains(stylesPart.toLower())) ReadStyles(stylesPart);
    }

    QStringList SheetNames() const override { return sheetNames_; }

    Sheet ReadSheet(const QString &sheetName) override {
        const int index = sheetNames_.indexOf(sheetName);
        if (index < 0)
            Fail(ErrorKind::SheetMissing,
                 QStringLiteral("Excel文件中没有名为“%1”的表单：%2").arg(sheetName, path_));
        const QString part = sheetParts_[index];
        if (part.isEmpty() || !entries_.contains(part.toLower()))
            Damaged(QStringLiteral("sheet ") + sheetName);
        LoadSharedStrings();

        SheetBuilder builder(sheetName, limits_);
        int row = -1, column = -1;
        bool rowNumbered = false;  // the row element carries its number
        QString type;
        QString value;
        bool haveValue = false, haveFormula = false;
        int style = 0;
        Parse(part, [&](QXmlStreamReader &xml) {
            if (xml.isStartElement()) {
                const QStringView n = xml.name();
                if (n == QLatin1String("row")) {
                    const QString r = xml.attributes().value(QLatin1String("r")).toString();
                    bool ok = false;
                    const qint64 number = r.isEmpty() ? row + 2 : r.toLongLong(&ok);
                    if (!r.isEmpty() && (!ok || number < 1)) Damaged(QStringLiteral("row ") + r);
                    builder.CheckPosition(number - 1, 0);
                    row = static_cast<int>(number - 1);
                    rowNumbered = !r.isEmpty();
                    column = -1;
                } else if (n == QLatin1String("c")) {
                    const QStringView ref = xml.attributes().value(QLatin1String("r"));
                    int r = row;
                    if (ref.isEmpty()) {
                        ++column;
                    } else if (!ParseCellReference(ref, column, r) || (rowNumbered && r != row) ||
                               r < row) {
                        Damaged(QStringLiteral("cell ") + ref.toString());
                    } else {
                        row = r;  // a row without its number takes that of its cells
                    }
                    builder.CheckPosition(row, column);
                    type = xml.attributes().value(QLatin1String("t")).toString();
                    style = xml.attributes().value(QLatin1String("s")).toInt();
                    value.clear();
                    haveValue = haveFormula = false;
                } else if (n == QLatin1String("v")) {
                    value = ReadText(xml);
                    haveValue = true;
                } else if (n == QLatin1String("is")) {
                    value = ReadRichText(xml);
                    haveValue = true;
                } else if (n == QLatin1String("f")) {
                    haveFormula = true;
                    xml.skipCurrentElement();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                if (row < 0) Damaged(QStringLiteral("cell outside a row"));
                // A formula that was never calculated has no value, or an empty one that is
                // not a text.
                if (haveFormula && (!haveValue || (value.isEmpty() && type != QLatin1String("str"))))
                    builder.Cell(row, column, QString(), true);
                else if (haveValue)
                    builder.Cell(row, column, CellText(type, value, style));
            }
        });
        return builder.Finish();
    }

private:
    struct Relationship {
        QString id, type, target;
    };

    [[noreturn]] void Damaged(const QString &what) const {
        Fail(ErrorKind::NotASpreadsheet,
             QStringLiteral("Excel文件已损坏，无法读取：%1（%2）").arg(path_, what));
    }

    QString CellText(const QString &type, const QString &value, int style) {
        if (type == QLatin1String("s")) {
            bool ok = false;
            const qint64 i = value.trimmed().toLongLong(&ok);
            if (!ok || i < 0 || i >= sharedStrings_.size())
                Damaged(QStringLiteral("shared string ") + value.left(20));
            return sharedStrings_[static_cast<int>(i)];
        }
        if (type == QLatin1String("b"))
            return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                         : QStringLiteral("FALSE");
        if (type.isEmpty() || type == QLatin1String("n")) {
            bool ok = false;
            const double d = value.trimmed().toDouble(&ok);
            if (!ok) return value;
            const int format = style >= 0 && style < styleFormats_.size() ? styleFormats_[style] : 0;
            return FormatNumber(d, formats_.contains(format) ? formats_.value(format)
                                                             : BuiltinFormatCode(format),
                                date1904_);
        }
        if (type == QLatin1String("str")) return DecodeXmlEscapes(value);
        return value;  // inlineStr (decoded as read), e, d: the text as stored
    }

    // The number formats of the workbook and the format of each cell style.
    void ReadStyles(const QString &part) {
        bool inCellXfs = false;
        Parse(part, [&](QXmlStreamReader &xml) {
            const QStringView n = xml.name();
            if (xml.isStartElement() && n == QLatin1String("numFmt")) {
                const QXmlStreamAttributes a = xml.attributes();
                formats_.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                a.value(QLatin1String("formatCode")).toString());
            } else if (n == QLatin1String("cellXfs")) {
                inCellXfs = xml.isStartElement();
            } else if (inCellXfs && xml.isStartElement() && n == QLatin1String("xf")) {
                if (styleFormats_.size() >= limits_.maxSharedStrings) TooMuchText();
                styleFormats_ << xml.attributes().value(QLatin1String("numFmtId")).toInt();
            }
        });
    }

    // Text content of the current element, counted against the text bound.
    QString ReadText(QXmlStreamReader &xml) {
        QString text;
        for (;;) {
            xml.readNext();
            if (xml.isCharacters() || xml.isEntityReference()) {
                text += xml.text();
                if (text.size() > limits_.maxTextChars) TooMuchText();
            } else if (xml.isStartElement()) {
                xml.skipCurrentElement();
            } else if (xml.isEndElement() || xml.hasError() || xml.atEnd()) {
                return text;
            }
        }
    }

    // A string item (<si> or <is>): plain <t>, or runs <r><t/></r>; phonetic runs are not shown.
    QString ReadRichText(QXmlStreamReader &xml) {
        QString text;
        int depth = 1;
        while (depth > 0 && !xml.hasError() && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("t")) {
                    text += DecodeXmlEscapes(ReadText(xml));
                    if (text.size() > limits_.maxTextChars) TooMuchText();
                } else if (xml.name() == QLatin1String("rPh") ||
                           xml.name() == QLatin1String("phoneticPr")) {
                    xml.skipCurrentElement();
                } else {
                    ++depth;
                }
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
        return text;
    }

    [[noreturn]] void TooMuchText() const {
        TooLarge(QStringLiteral("%1 的文字超过 %2 个字符。").arg(path_).arg(limits_.maxTextChars));
    }

    void LoadSharedStrings() {
        if (sharedStringsLoaded_) return;
        sharedStringsLoaded_ = true;
        if (sharedStringsPart_.isEmpty() || !entries_.contains(sharedStringsPart_.toLower()))
            return;
        qint64 chars = 0;
        Parse(sharedStringsPart_, [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                if (sharedStrings_.size() >= limits_.maxSharedStrings) TooMuchText();
                sharedStrings_ << ReadRichText(xml);
                chars += sharedStrings_.last().size();
                if (chars > limits_.maxTextChars) TooMuchText();
            }
        });
    }

    std::vector<Relationship> ReadRelationships(const QString &part, const QString &ownerFolder) {
        std::vector<Relationship> result;
        if (!entries_.contains(part.toLower())) return result;
        Parse(part, [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
                const QXmlStreamAttributes a = xml.attributes();
                if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) return;
                result.push_back(
                    {a.value(QLatin1String("Id")).toString(),
                     a.value(QLatin1String("Type")).toString(),
                     ResolveTarget(ownerFolder, a.value(QLatin1String("Target")).toString())});
            }
        });
        return result;
    }

    // Streams one part through the XML reader, calling handle at every token.
    template <typename Handler>
    void Parse(const QString &part, Handler handle) {
        if (!zip_.setCurrentFile(entries_.value(part.toLower(), part))) Damaged(part);
        QuaZipFile file(&zip_);
        if (!file.open(QIODevice::ReadOnly)) Damaged(part);
        BoundedDevice device(&file, limits_.maxPartBytes, limits_.maxMarkupGap);
        QXmlStreamReader xml(&device);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.tokenType() == QXmlStreamReader::DTD) Damaged(part + QStringLiteral(": DTD"));
            if (xml.hasError()) break;
            handle(xml);
        }
        if (device.exceeded())
            TooLarge(QStringLiteral("%1 的“%2”部分解压后超过 %3 MB，或其中一段文字超过 %4 MB。")
                         .arg(path_, part)
                         .arg(limits_.maxPartBytes >> 20)
                         .arg(limits_.maxMarkupGap >> 20));
        if (xml.hasError() || device.failed())
            Damaged(part + QStringLiteral(": ") + xml.errorString());
        file.close();
        if (file.getZipError() != UNZ_OK) Damaged(part + QStringLiteral(": CRC"));
    }

    QString path_;
    ReadLimits limits_;
    QuaZip zip_;
    QHash<QString, QString> entries_;  // lower-case name → name in the zip
    QStringList sheetNames_;
    QStringList sheetParts_;
    QString sharedStringsPart_;
    QStringList sharedStrings_;
    bool sharedStringsLoaded_ = false;
    QHash<int, QString> formats_;  // numFmtId → format code, of the workbook's own formats
    QList<int> styleFormats_;      // cell style → numFmtId
    bool date1904_ = false;
};

}  // namespace

std::unique_ptr<Reader> OpenXlsx(const QString &path, const ReadLimits &limits) {
    return std::make_unique<XlsxReader>(path, limits);
}

}  // namespace spreadsheet::detail
