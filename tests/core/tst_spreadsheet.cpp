// Spreadsheet reading and writing on files made by real spreadsheet programs and on broken ones.
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "TestBank.h"
#include "core/maintenance/ImportJobs.h"
#include "core/spreadsheet/CellFormat.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "core/spreadsheet/XlsxWriter.h"

using namespace spreadsheet;

namespace {

QString Fixture(const QString &name) {
    return SourceDir() + "/tests/fixtures/spreadsheets/" + name;
}

}  // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT

private slots:
    void questionSheet_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("openpyxl .xlsx") << "questions_openpyxl.xlsx";
        QTest::newRow("gnumeric .xlsx") << "questions_gnumeric.xlsx";
        QTest::newRow("gnumeric .xls (BIFF8)") << "questions_gnumeric.xls";
    }
    void questionSheet() {
        QFETCH(QString, file);
        auto reader = OpenSpreadsheet(Fixture(file));
        QVERIFY(reader->SheetNames().contains("Notes"));
        QVERIFY(reader->SheetNames().contains("tb_Test_Km4"));
        const Sheet s = reader->ReadSheet("tb_Test_Km1");
        s.RequireColumns(maintenance::QuestionSheetColumns());
        QCOMPARE(s.RecordCount(), 10);
        QCOMPARE(s.header.value(0), QString("Question"));
        QCOMPARE(s.Column("Remark"), 3);
        QCOMPARE(s.Column(" chapterid "), 2);  // names match without case and blanks
        QCOMPARE(s.Value(0, "Answer"), QString("B"));
        QCOMPARE(s.Value(0, "ChapterID"), QString("1"));  // a number cell, as shown
        QCOMPARE(s.Value(5, "ChapterID"), QString("4"));
        QCOMPARE(s.Value(1, "OptionA"), QString());  // empty cells
        QCOMPARE(s.Value(1, "PicName"), QString());
        QCOMPARE(s.Value(1, "Analysis"),
                 QString("醉酒的标准是每百毫升血液中酒精含量≥80毫克，即100%按醉驾处理。"));
        QCOMPARE(s.Value(2, "PicName"), QString("sign_pedestrian.jpg"));
        QCOMPARE(s.Value(3, "Question"), QString("驾驶人说\"没看见\"、'来不及'都不能免责，对吗？"));
        QCOMPARE(s.Value(4, "Analysis").size(), 5000);
        QVERIFY(s.Value(4, "Analysis").startsWith("《道路交通安全法》规定"));
        QCOMPARE(s.Value(5, "Analysis"),
                 QString("第一行\n第二行：发生事故应当立即停车、保护现场。"));
        QCOMPARE(s.Value(5, "OptionD"), QString("迅速报警"));
        QCOMPARE(s.Value(9, "OptionD"), QString("50米至100米"));
        QCOMPARE(s.Value(4, "OptionC"), QString("120"));  // a number among texts
        QCOMPARE(reader->ReadSheet("tb_Test_Km4").RecordCount(), 3);
    }

    // Shared strings with rich-text and phonetic runs, inline strings, booleans, formulas,
    // gaps in rows and columns, cells without references, numbers shown as a person sees them.
    void richTextGapsAndNumbers() {
        auto reader = OpenSpreadsheet(Fixture("rich_inline.xlsx"));
        QCOMPARE(reader->SheetNames(), QStringList({"Other", "tb_Test_Km1"}));
        const Sheet s = reader->ReadSheet("tb_Test_Km1");
        QCOMPARE(s.header, QStringList({"ChapterID", "", "Question", "", "", "Answer"}));
        QCOMPARE(s.RecordCount(), 3);
        QCOMPARE(s.records[0], QStringList({"3", "TRUE", "红灯 亮时禁止通行", "", "", "A"}));
        QCOMPARE(s.records[1], QStringList({"3.5", "", "甲乙", "", "", "BC"}));
        QCOMPARE(s.records[2], QStringList({"0.3", "", "0.001", "", "", "12345678901"}));
        QCOMPARE(reader->ReadSheet("Other").RecordCount(), 0);
    }

    // Texts longer than one BIFF8 record run on across CONTINUE records, switching between one
    // and two bytes a character (files freexl 1.0.6 refuses).
    void longTextsAcrossRecords_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("LibreOffice .xls") << "long_texts_libreoffice.xls";
        QTest::newRow("ssconvert .xls") << "long_texts_gnumeric.xls";
    }
    void longTextsAcrossRecords() {
        QFETCH(QString, file);
        const Sheet s = ReadSheet(Fixture(file), "tb_Test_Km1");
        const QStringList expected{
            QString("机动车驾驶人应当遵守道路交通安全法律、法规的规定，按照操作规范安全驾驶、文明驾驶。")
                .repeated(400)
                .left(12000),
            QString("Keep right, slow down at crossings and yield to pedestrians. ")
                .repeated(400)
                .left(20000),
            QString(8300, 'A') + QString("行人优先").repeated(300),
            QString("《道路交通安全法》规定，机动车应当按照交通信号通行。").repeated(200).left(5000)};
        QCOMPARE(s.RecordCount(), expected.size());
        for (int r = 0; r < s.RecordCount(); ++r) {
            QCOMPARE(s.Value(r, "Analysis"), expected[r]);
            QCOMPARE(s.Value(r, "id"), QString::number(r + 1));
            QCOMPARE(s.Value(r, "Answer"), QString("对"));
            QCOMPARE(s.RowNumber(r), r + 2);
        }
    }

    // A formula cell reads as its calculated value; without one (openpyxl calculates nothing)
    // it is marked, with an empty text.
    void formulaCells_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("calculated");
        QTest::newRow("openpyxl .xlsx") << "formulas_openpyxl.xlsx" << false;
        QTest::newRow("LibreOffice .xlsx") << "formulas_libreoffice.xlsx" << true;
        QTest::newRow("LibreOffice .xls") << "formulas_libreoffice.xls" << true;
        QTest::newRow("ssconvert .xls") << "formulas_gnumeric.xls" << true;
    }
    void formulaCells() {
        QFETCH(QString, file);
        QFETCH(bool, calculated);
        const Sheet s = ReadSheet(Fixture(file), "tb_Test_Km1", maintenance::QuestionSheetColumns());
        QCOMPARE(s.RecordCount(), 2);
        const QStringList formulaColumns{"ChapterID", "Question", "Answer", "Analysis"};
        const QStringList values{"2", "红灯亮时禁止通行。", "对", "TRUE"};
        for (int i = 0; i < formulaColumns.size(); ++i) {
            const int c = s.Column(formulaColumns[i]);
            QCOMPARE(s.FormulaWithoutValue(0, c), !calculated);
            QCOMPARE(s.Value(0, formulaColumns[i]), calculated ? values[i] : QString());
        }
        QVERIFY(!s.FormulaWithoutValue(0, s.Column("SpecialID")));
        QCOMPARE(s.Value(0, "SpecialID"), QString("E"));
        QCOMPARE(s.Value(1, "Analysis"), calculated ? QString("0.5") : QString());
        QCOMPARE(s.FormulaWithoutValue(1, s.Column("Analysis")), !calculated);
        QCOMPARE(s.Value(1, "Answer"), QString("B"));
    }

    // Dates, times, percentages, decimals and booleans read as the spreadsheet shows them, the
    // same from every program and format. Each row holds its value and the text expected.
    void shownAsInTheSpreadsheet_data() {
        QTest::addColumn<QString>("file");
        for (const char *f : {"shown_openpyxl.xlsx", "shown_libreoffice.xlsx", "shown_libreoffice.xls",
                              "shown_gnumeric.xlsx", "shown_gnumeric.xls"})
            QTest::newRow(f) << f;
    }
    void shownAsInTheSpreadsheet() {
        QFETCH(QString, file);
        const Sheet s = ReadSheet(Fixture(file), "Shown");
        QCOMPARE(s.RecordCount(), 11);
        for (int r = 0; r < s.RecordCount(); ++r)
            QCOMPARE(s.Value(r, "Label") + ": " + s.Value(r, "Value"),
                     s.Value(r, "Label") + ": " + s.Value(r, "Expected"));
    }

    void formatCodes_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        const double march15 = 45366, afternoon = 45366 + (14 * 3600 + 5 * 60 + 9) / 86400.0;
        QTest::newRow("General") << 0.1 + 0.2 << "General" << "0.3";
        QTest::newRow("built-in date 14") << march15 << BuiltinFormatCode(14) << "2024/3/15";
        QTest::newRow("built-in percent 10") << 0.4567 << BuiltinFormatCode(10) << "45.67%";
        QTest::newRow("built-in Chinese date 31") << march15 << BuiltinFormatCode(31) << "2024年3月15日";
        QTest::newRow("unknown built-in") << 12.5 << BuiltinFormatCode(300) << "12.5";
        QTest::newRow("date and time") << afternoon << "yyyy-mm-dd hh:mm:ss" << "2024-03-15 14:05:09";
        QTest::newRow("minutes, not months") << afternoon << "h:mm" << "14:05";
        QTest::newRow("12-hour clock") << afternoon << "h:mm AM/PM" << "2:05 PM";
        QTest::newRow("上午/下午") << afternoon << "上午/下午h\"时\"mm\"分\"" << "下午2时05分";
        QTest::newRow("month names") << march15 << "d-mmm-yy" << "15-Mar-24";
        QTest::newRow("Chinese weekday") << march15 << "aaaa" << "星期五";
        QTest::newRow("elapsed hours") << 1.5 << "[h]:mm:ss" << "36:00:00";
        QTest::newRow("tenths of a second") << 0.5 / 86400 + 1.0 / 86400 << "mm:ss.0" << "00:01.5";
        QTest::newRow("day 60 of 1900") << 59.0 << "yyyy-mm-dd" << "1900-02-28";
        QTest::newRow("one decimal percent") << 0.5 << "0.0%" << "50.0%";
        QTest::newRow("thousands and decimals") << -1234567.891 << "#,##0.00" << "-1,234,567.89";
        QTest::newRow("negative section") << -1234.6 << "#,##0;(#,##0)" << "(1,235)";
        QTest::newRow("zero section") << 0.0 << "0.00;-0.00;\"零\"" << "零";
        QTest::newRow("colour dropped") << 3.14159 << "[Red]0.0" << "3.1";
        QTest::newRow("currency tag") << 1234.5 << "[$¥-804]#,##0.00" << "¥1,234.50";
        QTest::newRow("quoted unit") << 90.0 << "0\"分\"" << "90分";
        QTest::newRow("leading zeros") << 7.0 << "000" << "007";
        QTest::newRow("optional decimals") << 2.5 << "0.##" << "2.5";
        QTest::newRow("scaled by a thousand") << 1234567.0 << "#,##0," << "1,235";
        QTest::newRow("scientific") << 12345.0 << "0.00E+00" << "1.23E+04";
        QTest::newRow("small scientific") << 0.00012 << "0.0E+00" << "1.2E-04";
        QTest::newRow("text section") << 5.0 << "@" << "5";
        QTest::newRow("fraction shown as General") << 0.75 << "# ?/?" << "0.75";
        QTest::newRow("escaped characters") << 5.0 << "\\#0" << "#5";
        QTest::newRow("no minus before zero") << -0.001 << "0" << "0";
    }
    void formatCodes() {
        QFETCH(double, value);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(value, code), text);
    }

    void dates1904() { QCOMPARE(FormatNumber(0, "yyyy-mm-dd", true), QString("1904-01-01")); }

    void xmlEscapes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("carriage return") << "a_x000D_\nb" << "a\r\nb";
        QTest::newRow("lower-case hex") << "_x000d_" << "\r";
        QTest::newRow("escaped underscore") << "_x005F_x000D_" << "_x000D_";
        QTest::newRow("not hex") << "_x00G0_" << "_x00G0_";
        QTest::newRow("cut short") << "ab_x000D" << "ab_x000D";
        QTest::newRow("surrogate pair") << "_xD83D__xDE97_" << "🚗";
    }
    void xmlEscapes() {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QCOMPARE(DecodeXmlEscapes(stored), text);
    }

    // The writer stores a carriage return as "_x000D_"; it reads back as one.
    void carriageReturnsRoundTrip() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QTemporaryDir dir;
        const QString path = dir.filePath("cr.xlsx");
        const QString text = "第一行\r\n第二行\r第三行_x000D_";
        WriteWorkbook(path, {GridSheet{"s", {{"h"}, {text}}}});
        QCOMPARE(ReadSheet(path, "s").Value(0, "h"), text);
    }

    // Any sheet within the row bound passes when its rows hold no more text than the bound
    // allows on average: the bounds of the parts and texts follow from the row bound.
    void sheetWithinTheRowLimitPasses() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QTemporaryDir dir;
        const int rows = 2000;
        ReadLimits limits;
        limits.maxRows = rows + 1;  // the header row and the records
        limits.maxTextChars = limits.maxRows * ReadLimits::kRowChars;
        limits.maxPartBytes = (16LL << 20) + limits.maxRows * ReadLimits::kRowPartBytes;
        GridSheet grid{"tb_Test_Km1", {maintenance::QuestionSheetColumns()}};
        // Rows of unique texts filling the average text bound of a row.
        const QString filler = QString("路").repeated(int(ReadLimits::kRowChars) / 10 - 8);
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < 10; ++c) row << QString("%1-%2-").arg(r, 5).arg(c) + filler;
            grid.cells.push_back(row);
        }
        const QString path = dir.filePath("full.xlsx");
        WriteWorkbook(path, {grid});
        QCOMPARE(ReadSheet(path, "tb_Test_Km1", {}, limits).RecordCount(), rows);
        // One row more is refused, saying the bound and what to do.
        limits.maxRows = rows;
        try {
            ReadSheet(path, "tb_Test_Km1", {}, limits);
            QFAIL("no error");
        } catch (const SheetError &e) {
            QCOMPARE(e.kind(), ErrorKind::TooLarge);
            QVERIFY2(e.message().contains(QString::number(rows)), qPrintable(e.message()));
            QVERIFY2(e.message().contains(TooLargeAdvice()), qPrintable(e.message()));
        }
    }

    // The sheet of the report: 60,000 questions with analyses of 200 characters, a few MB
    // packed; its shared strings unpack to more than the 32 MB that once bounded one part.
    void sixtyThousandRows() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QTemporaryDir dir;
        GridSheet grid{"tb_Test_Km1", {maintenance::QuestionSheetColumns()}};
        const QString analysis = QString("按规定减速慢行，注意观察。").repeated(15);
        for (int r = 0; r < 60000; ++r)
            grid.cells.push_back({"1", "AC", QString("第%1题：机动车在道路上行驶时应当怎样做？").arg(r),
                                  "", "减速", "鸣喇叭", "加速", "停车", "A",
                                  QString("解析%1：").arg(r) + analysis});
        const QString path = dir.filePath("big.xlsx");
        WriteWorkbook(path, {grid});
        QCOMPARE(ReadSheet(path, "tb_Test_Km1").RecordCount(), 60000);
    }

    // Damaged and hostile .xls files (bytes changed in the container's tables and in the
    // records, files cut short) are read or refused as damaged; never a crash, a hang or a
    // read past the data.
    void damagedXlsFiles() {
        QTemporaryDir dir;
        std::mt19937 random(26);
        int refused = 0, variants = 0;
        for (const char *name : {"long_texts_libreoffice.xls", "formulas_gnumeric.xls",
                                 "questions_gnumeric.xls"}) {
            QFile f(Fixture(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray good = f.readAll();
            QList<QByteArray> damaged;
            for (int cut = 0; cut < good.size(); cut += 1531) damaged << good.left(cut);
            for (int i = 0; i < 150; ++i) {
                QByteArray b = good;
                // half in the header and tables, half anywhere
                const int span = i % 2 ? int(b.size()) : qMin<int>(int(b.size()), 2048);
                for (int k = 0; k < 6; ++k)
                    b[int(random() % span)] = char(random() % 256);
                damaged << b;
            }
            for (const QByteArray &bytes : damaged) {
                QFile out(dir.filePath("d.xls"));
                QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(bytes);
                out.close();
                ++variants;
                try {
                    auto reader = OpenSpreadsheet(out.fileName());
                    for (const QString &sheet : reader->SheetNames()) reader->ReadSheet(sheet);
                } catch (const SheetError &) {
                    ++refused;
                }
            }
        }
        QVERIFY(refused > 0 && refused < variants);
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 3.0 << "3";
        QTest::newRow("negative") << -12.0 << "-12";
        QTest::newRow("fraction") << 3.5 << "3.5";
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("small") << 0.001 << "0.001";
        QTest::newRow("eleven digits") << 12345678901.0 << "12345678901";
        QTest::newRow("zero") << -0.0 << "0";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }

    void errors_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("limitCase");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("named");  // a text the message must hold
        auto row = [](const char *tag, const QString &file, const QString &sheet, ErrorKind kind,
                      const QString &named, int limitCase = 0) {
            QTest::newRow(tag) << file << sheet << limitCase << int(kind) << named;
        };
        const QString km1 = "tb_Test_Km1";
        row("missing file", "no_such.xlsx", km1, ErrorKind::Unreadable, "no_such.xlsx");
        row("folder", "", km1, ErrorKind::Unreadable, "spreadsheets");
        row("text named .xlsx", "malformed_text.xlsx", km1, ErrorKind::NotASpreadsheet,
            "malformed_text.xlsx");
        row("truncated zip", "malformed_truncated.xlsx", km1, ErrorKind::NotASpreadsheet,
            "malformed_truncated.xlsx");
        row("broken XML", "malformed_xml.xlsx", km1, ErrorKind::NotASpreadsheet,
            "malformed_xml.xlsx");
        row("shared string index out of range", "malformed_index.xlsx", km1,
            ErrorKind::NotASpreadsheet, "malformed_index");
        row("millions of rows", "malformed_rows.xlsx", km1, ErrorKind::TooLarge, km1);
        row("huge shared strings", "malformed_strings.xlsx", km1, ErrorKind::TooLarge,
            "malformed_strings", 1);
        row("zip bomb", "malformed_bomb.xlsx", km1, ErrorKind::TooLarge, "malformed_bomb");
        row("unpacked part past the bound", "questions_openpyxl.xlsx", km1, ErrorKind::TooLarge,
            "questions_openpyxl", 2);
        row("truncated .xls", "malformed_truncated.xls", km1, ErrorKind::NotASpreadsheet,
            "malformed_truncated.xls");
        row("BIFF7 .xls", "questions_biff7.xls", km1, ErrorKind::NotASpreadsheet, "BIFF8");
        row(".xls rows past the bound", "questions_gnumeric.xls", km1, ErrorKind::TooLarge, km1, 3);
        row(".xlsx rows past the bound", "questions_gnumeric.xlsx", km1, ErrorKind::TooLarge, km1,
            3);
        row("password-protected .xls (LibreOffice)", "protected_libreoffice.xls", km1,
            ErrorKind::Protected, "密码");
        row("password-protected .xlsx", "protected_agile.xlsx", km1, ErrorKind::Protected, "密码");
        row("sheet missing (.xlsx)", "questions_openpyxl.xlsx", "tb_Test_Km9",
            ErrorKind::SheetMissing, "tb_Test_Km9");
        row("sheet missing (.xls)", "questions_gnumeric.xls", "tb_test_km1 ",
            ErrorKind::SheetMissing, "tb_test_km1");
        row("column missing (.xlsx)", "questions_gnumeric.xlsx", "Notes", ErrorKind::ColumnMissing,
            "ChapterID");
        row("column missing (.xls)", "questions_gnumeric.xls", "Notes", ErrorKind::ColumnMissing,
            "Notes");
    }
    void errors() {
        QFETCH(QString, file);
        QFETCH(QString, sheet);
        QFETCH(int, limitCase);
        QFETCH(int, kind);
        QFETCH(QString, named);
        ReadLimits limits;
        if (limitCase == 1) limits.maxTextChars = 500000;
        if (limitCase == 2) limits.maxPartBytes = 1000;
        if (limitCase == 3) limits.maxRows = 5;
        try {
            ReadSheet(Fixture(file), sheet, maintenance::QuestionSheetColumns(), limits);
            QFAIL("no error");
        } catch (const SheetError &e) {
            QCOMPARE(int(e.kind()), kind);
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
            if (e.kind() == ErrorKind::TooLarge)
                QVERIFY2(e.message().contains(TooLargeAdvice()), qPrintable(e.message()));
        }
    }

    // Cell (r + 1, c + 1) of each sheet holds grid cell (c, r); read back by our own reader (the
    // export tests read the workbook with openpyxl).
    void writeAndReadBack() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QTemporaryDir dir;
        const QString path = dir.filePath("out.xlsx");
        const QString longText = QString("百分之百%'\"\n").repeated(700);
        WriteWorkbook(path,
                      {GridSheet{"sgExport", {{"id", "Question"}, {"7", longText}, {"", "x"}}},
                       GridSheet{"second", {{"a"}}}});
        auto reader = OpenSpreadsheet(path);
        QCOMPARE(reader->SheetNames(), QStringList({"sgExport", "second"}));
        const Sheet s = reader->ReadSheet("sgExport");
        QCOMPARE(s.header, QStringList({"id", "Question"}));
        QCOMPARE(s.RecordCount(), 2);
        QCOMPARE(s.records[0], QStringList({"7", longText}));
        QCOMPARE(s.records[1], QStringList({"", "x"}));
    }

    void writeErrors_data() {
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("sheet name with a slash") << "a/b"
                                                 << "x"
                                                 << "a/b";
        QTest::newRow("text too long for a cell")
            << "sgExport" << QString(32768, 'x') << "第 2 行第 1 列";
    }
    void writeErrors() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QFETCH(QString, sheetName);
        QFETCH(QString, text);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.xlsx");
        try {
            WriteWorkbook(path, {GridSheet{sheetName, {{"h"}, {text}}}});
            QFAIL("no error");
        } catch (const SheetError &e) {
            QCOMPARE(e.kind(), ErrorKind::Unwritable);
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
        }
        QVERIFY(!QFile::exists(path));
    }

    void writeToMissingFolder() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(
            SheetError, WriteWorkbook(dir.filePath("no/such/out.xlsx"), {GridSheet{"s", {}}}));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
