// The question and picture imports and the question export, on fixture banks and on
// spreadsheets made by real programs; the exported workbook is read back by openpyxl.
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#include <csignal>
#endif

#include "TestBank.h"
#include "core/maintenance/ImportJobs.h"
#include "core/maintenance/QuestionExport.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "core/spreadsheet/XlsxWriter.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"

using namespace maintenance;

namespace {

const QString kColumns =
    "ChapterID,SpecialID,Question,PicName,OptionA,OptionB,OptionC,OptionD,Answer,Analysis";

QString Fixture(const QString &name) {
    return SourceDir() + "/tests/fixtures/spreadsheets/" + name;
}

// Every row of a table, the given columns as text, in id order.
QList<QStringList> Rows(const QString &table, const QString &columns = kColumns) {
    TableRef t = RunSelection("select " + columns + " from " + table + " order by id");
    QList<QStringList> rows;
    for (; !t->AtEnd(); t->MoveNext()) {
        QStringList row;
        for (int c = 0; c < t->ColumnCount(); ++c) row << t->FieldTextOrEmpty(c);
        rows << row;
    }
    return rows;
}

QString Scalar(const QString &sql) { return RunSelection(sql)->FieldTextOrEmpty(0); }

// The records of a sheet in the column order of kColumns.
QList<QStringList> SheetRows(const QString &file, const QString &sheetName) {
    const spreadsheet::Sheet s = spreadsheet::ReadSheet(file, sheetName);
    QList<QStringList> rows;
    for (int r = 0; r < s.RecordCount(); ++r) {
        QStringList row;
        for (const QString &c : kColumns.split(',')) row << s.Value(r, c);
        rows << row;
    }
    return rows;
}

// Hooks that record what an import tells its window.
struct Recorder {
    bool stop = false;
    int rowsSeen = 0;
    int stopAtRow = -1;  // sets the stop flag during this row's event processing (1-based)
    QList<ImportCounts> counts;
    QStringList messages;
    QStringList rowErrors;

    ImportHooks hooks(int batchSize = 200) {
        ImportHooks h;
        h.stopFlag = &stop;
        h.processEvents = [this] {
            if (++rowsSeen == stopAtRow) stop = true;
        };
        h.counts = [this](const ImportCounts &c) { counts << c; };
        h.message = [this](const QString &m) { messages << m; };
        h.rowFailed = [this](const QString &e) { rowErrors << e; };
        h.batchSize = batchSize;
        return h;
    }
};

QByteArray FileBytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

// A spreadsheet file with its picture folder beside it, as a maintainer lays them out.
struct SheetWithPictures {
    QTemporaryDir dir;
    QString sheet;
    explicit SheetWithPictures(const QString &fixture = "questions_openpyxl.xlsx") {
        sheet = dir.filePath("题库.xlsx");
        QFile::copy(Fixture(fixture), sheet);
        QDir(dir.path()).mkpath("RoadQuiz_Picture/Picture_Km1");
        QDir(dir.path()).mkpath("RoadQuiz_Picture/Picture_Km4");
        const QString pics = SourceDir() + "/tests/fixtures/small/pictures/";
        QFile::copy(pics + "red_disc.jpg", folder() + "/sign_pedestrian.jpg");
        QFile::copy(pics + "moving_box.gif", folder() + "/gesture_stop.gif");
    }
    QString folder(const QString &subject = "Picture_Km1") const {
        return dir.filePath("RoadQuiz_Picture/" + subject);
    }
};

// Runs /usr/bin/python3 with openpyxl on a script; returns its standard output.
QByteArray Python(const QString &script, const QStringList &args) {
    QProcess p;
    p.start("/usr/bin/python3", QStringList{"-c", script} + args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("python failed: %s", p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

const QString kDumpWorkbook = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = [["" if v is None else str(v) for v in row] for row in sheet.iter_rows(values_only=True)]
print(json.dumps({"sheets": book.sheetnames, "rows": rows}, ensure_ascii=False))
)";

const QString kRenameSheet = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
book.worksheets[0].title = sys.argv[2]
book.save(sys.argv[3])
)";

}  // namespace

class TestImportJobs : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetStatementErrorHandler([](const QString &) {});
    }

    void importsEveryRowExactly_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("openpyxl .xlsx") << "questions_openpyxl.xlsx";
        QTest::newRow("gnumeric .xlsx") << "questions_gnumeric.xlsx";
        QTest::newRow("gnumeric .xls") << "questions_gnumeric.xls";
    }
    // Quotes, "%", line breaks, Chinese and a 5,000-character analysis are stored exactly;
    // the numeric chapter is stored as a number.
    void importsEveryRowExactly() {
        QFETCH(QString, file);
        BankDir bank(SyntheticSources({}, {}));
        Recorder rec;
        const ImportCounts done = ImportQuestionSheet(Fixture(file), "tb_Test_Km1", rec.hooks(3));
        QCOMPARE(done, (ImportCounts{10, 10, 0}));
        QCOMPARE(rec.counts.first(), (ImportCounts{10, 0, 10}));
        QCOMPARE(rec.counts.last(), (ImportCounts{10, 10, 0}));
        QCOMPARE(rec.counts.size(), 11);
        QCOMPARE(rec.messages, QStringList{"成功导入记录：10"});
        const QList<QStringList> stored = Rows("tb_Test_Km1");
        QCOMPARE(stored, SheetRows(Fixture(file), "tb_Test_Km1"));
        QCOMPARE(stored[4][9].size(), 5000);
        QVERIFY(stored[1][9].contains("100%"));
        QVERIFY(stored[3][2].contains("'来不及'"));
        QCOMPARE(Rows("tb_Test_Km1", "typeof(ChapterID), isWrong, WrongTimes").first(),
                 (QStringList{"integer", "0", "0"}));
        QVERIFY(Rows("tb_Test_Km4").isEmpty());
    }

    // Failed rows count as remaining; a failure that ends the whole open batch takes the rows
    // of that batch with it, and the counts say so.
    void failingRows_data() {
        QTest::addColumn<QString>("raise");
        QTest::addColumn<int>("success");
        QTest::newRow("row refused") << "ABORT" << 8;
        // Batches of 3: rows 1-2 stored, row 3 (a picture) rolls back rows 1-2; rows 4-6
        // committed; row 7 rolls back nothing (its batch is empty); rows 8-10 committed.
        QTest::newRow("batch rolled back") << "ROLLBACK" << 6;
    }
    void failingRows() {
        QFETCH(QString, raise);
        QFETCH(int, success);
        BankDir bank(SyntheticSources({}, {}));
        QVERIFY(RunStatement(
            "create trigger refuse before insert on tb_Test_Km1 when new.PicName <> '' "
            "begin select raise(" +
            raise + ", 'picture rows refused'); end"));
        Recorder rec;
        const ImportCounts done =
            ImportQuestionSheet(Fixture("questions_openpyxl.xlsx"), "tb_Test_Km1", rec.hooks(3));
        QCOMPARE(done, (ImportCounts{10, success, 10 - success, 2}));
        QCOMPARE(rec.counts.last(), done);
        QCOMPARE(rec.rowErrors.size(), 2);
        // the sheet's third question, in one line
        QCOMPARE(rec.rowErrors[0], QString("第 4 行：题库未能保存这一行（picture rows refused）"));
        QCOMPARE(rec.messages, QStringList{QString("成功导入记录：%1\r\n失败：2\r\n").arg(success) +
                                           rec.rowErrors.join("\r\n")});
        QCOMPARE(Rows("tb_Test_Km1").size(), success);
    }

    // Rows no window could show, answer or edit are refused one by one, with the sheet's row
    // number and the reason; the others are stored. Formula cells count with their calculated
    // value, and refuse their row without one. Long texts of .xls files that run on across
    // records arrive whole.
    void refusedRowsAndTheRest_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("storedQuestions");
        QTest::addColumn<QStringList>("failures");  // in row order: a part of each message
        QTest::newRow("junk rows") << "junk_rows_openpyxl.xlsx"
                                   << QStringList{"第二章的判断题", "合并单元格的第一行",
                                                  "第一章的多选题", "前后有空格的章节和答案"}
                                   << QStringList{
                                          "第 2 行：章节（ChapterID）为空",
                                          "第 3 行：章节（ChapterID）“abc”不是科目一的章节（应为 1、2、3、4、5、6 之一）",
                                          "第 4 行：章节（ChapterID）“9”不是科目一的章节",
                                          "第 5 行：章节（ChapterID）“-1”不是",
                                          "第 6 行：章节（ChapterID）“1.5”不是",
                                          "第 9 行：章节（ChapterID）为空",
                                          "第 10 行：题目（Question）为空",
                                          "第 11 行：单选题的答案（Answer）应为 A、B、C、D 中的一个字母，而不是“AB”",
                                          "第 12 行：多选题的答案（Answer）应为 A、B、C、D 中的二至四个字母，按 A、B、C、D 的顺序，而不是“BA”",
                                          "第 13 行：多选题的答案（Answer）应为",
                                          "第 14 行：判断题的答案（Answer）应为“对”或“错”，而不是“A”",
                                          "第 15 行：专项分类（SpecialID）“AB”中没有题型字母",
                                          "第 16 行：多选题的答案（Answer）应为"};
        const QString noValue = "列的单元格是公式，但文件中没有它的计算结果";
        QTest::newRow("formulas without values (openpyxl)")
            << "formulas_openpyxl.xlsx" << QStringList{}
            << QStringList{"第 2 行：“ChapterID”" + noValue, "第 3 行：“Analysis”" + noValue};
        const QStringList calculated{"红灯亮时禁止通行。", "黄灯亮时怎样做？"};
        QTest::newRow("formulas calculated (LibreOffice .xlsx)")
            << "formulas_libreoffice.xlsx" << calculated << QStringList{};
        QTest::newRow("formulas calculated (LibreOffice .xls)")
            << "formulas_libreoffice.xls" << calculated << QStringList{};
        QTest::newRow("formulas calculated (ssconvert .xls)")
            << "formulas_gnumeric.xls" << calculated << QStringList{};
        const QStringList longTexts{"长文字：中文", "长文字：Latin", "长文字：Latin then Chinese",
                                    "长文字：five thousand"};
        QTest::newRow("long texts (LibreOffice .xls)") << "long_texts_libreoffice.xls" << longTexts
                                                        << QStringList{};
        QTest::newRow("long texts (ssconvert .xls)") << "long_texts_gnumeric.xls" << longTexts
                                                      << QStringList{};
    }
    void refusedRowsAndTheRest() {
        QFETCH(QString, file);
        QFETCH(QStringList, storedQuestions);
        QFETCH(QStringList, failures);
        BankDir bank(SyntheticSources({}, {}));
        Recorder rec;
        const ImportCounts done = ImportQuestionSheet(Fixture(file), "tb_Test_Km1", rec.hooks(4));
        const int total = storedQuestions.size() + failures.size();
        QCOMPARE(done, (ImportCounts{total, int(storedQuestions.size()),
                                     int(failures.size()), int(failures.size())}));
        QCOMPARE(rec.counts.last(), done);
        QCOMPARE(rec.rowErrors.size(), failures.size());
        for (int i = 0; i < failures.size(); ++i)
            QVERIFY2(rec.rowErrors[i].startsWith(failures[i]), qPrintable(rec.rowErrors[i]));
        // The final message: the count of stored rows first, then the failed ones.
        QCOMPARE(rec.messages.size(), 1);
        const QStringList lines = rec.messages[0].split("\r\n");
        QCOMPARE(lines[0], QString("成功导入记录：%1").arg(storedQuestions.size()));
        if (!failures.isEmpty()) {
            QCOMPARE(lines[1], QString("失败：%1").arg(failures.size()));
            QCOMPARE(lines.mid(2), rec.rowErrors);
        }
        QCOMPARE(Rows("tb_Test_Km1", "Question"), [&] {
            QList<QStringList> rows;
            for (const QString &q : storedQuestions) rows << QStringList{q};
            return rows;
        }());
        // Every stored row has a chapter of the subject and an answer without blanks.
        QCOMPARE(RunSelection("select count(*) from tb_Test_Km1 where ChapterID not in "
                              "(select id from vb_Chapter_Km1) or Answer <> trim(Answer)")
                     ->GetFields(0),
                 QString("0"));
    }

    // A final message lists at most 20 failed rows and counts the rest.
    void manyFailuresAreCounted() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        BankDir bank(SyntheticSources({}, {}));
        QTemporaryDir dir;
        spreadsheet::GridSheet grid{"tb_Test_Km4", {kColumns.split(',')}};
        for (int i = 0; i < 25; ++i)
            grid.cells.push_back({"8", "E", QString("第%1题").arg(i), "", "", "", "", "", "对", ""});
        spreadsheet::WriteWorkbook(dir.filePath("s.xlsx"), {grid});
        Recorder rec;
        ImportQuestionSheet(dir.filePath("s.xlsx"), "tb_Test_Km4", rec.hooks());
        const QStringList lines = rec.messages.value(0).split("\r\n");
        QCOMPARE(lines.size(), 2 + 20 + 1);
        QCOMPARE(lines[1], QString("失败：25"));
        QVERIFY2(lines[2].contains("不是科目四的章节（应为 1、2、3、4、5、6、7 之一）"), qPrintable(lines[2]));
        QCOMPARE(lines.last(), QString("……另有 5 行未列出"));
    }

    void stopKeepsRowsStoredBeforeIt() {
        BankDir bank(SyntheticSources({}, {}));
        Recorder rec;
        rec.stop = true;  // left over from an earlier run: cleared as the import starts
        rec.stopAtRow = 4;
        const ImportCounts done =
            ImportQuestionSheet(Fixture("questions_gnumeric.xls"), "tb_Test_Km1", rec.hooks());
        QCOMPARE(done, (ImportCounts{10, 3, 7}));
        QCOMPARE(rec.messages, QStringList{"成功导入记录：3（导入已停止，剩余 7 条未导入）"});
        QCOMPARE(Rows("tb_Test_Km1").size(), 3);
    }

    // A stop during the subject-1 questions ends only that step.
    void stopDuringImportAll() {
        BankDir bank(SyntheticSources({}, {}));
        SheetWithPictures files;
        Recorder rec;
        rec.stopAtRow = 4;
        ImportAll(files.sheet, rec.hooks());
        QCOMPARE(rec.messages, QStringList{"【科目一】成功导入记录：3（导入已停止，剩余 7 条未导入）\r\n"
                                           "【科目一】成功导入图片数量:1\r\n"
                                           "【科目四】成功导入记录：3\r\n"
                                           "【科目四】成功导入图片数量:0"});
        QCOMPARE(Rows("tb_Test_Km1").size(), 3);
        QCOMPARE(Rows("tb_Test_Km4").size(), 3);
        QCOMPARE(
            Rows("tb_Pic_Km1", "PicName, length(Pic)"),
            (QList<QStringList>{
                {"sign_pedestrian.jpg",
                 QString::number(FileBytes(files.folder() + "/sign_pedestrian.jpg").size())}}));
    }

    void importingTwiceStoresTwice() {
        BankDir bank(SyntheticSources({}, {}));
        Recorder rec;
        ImportQuestionSheet(Fixture("questions_openpyxl.xlsx"), "tb_Test_Km4", rec.hooks());
        ImportQuestionSheet(Fixture("questions_openpyxl.xlsx"), "tb_Test_Km4", rec.hooks());
        QCOMPARE(Rows("tb_Test_Km4").size(), 6);
        QCOMPARE(rec.messages, (QStringList{"成功导入记录：3", "成功导入记录：3"}));
    }

    // Nothing is stored when the file, the sheet or a column is wrong.
    void sheetErrorsStoreNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("kind");
        using K = spreadsheet::ErrorKind;
        QTest::newRow("not a spreadsheet") << "malformed_text.xlsx"
                                           << "tb_Test_Km1" << int(K::NotASpreadsheet);
        QTest::newRow("broken late in the sheet") << "malformed_xml.xlsx"
                                                  << "tb_Test_Km1" << int(K::NotASpreadsheet);
        QTest::newRow("sheet missing") << "rich_inline.xlsx"
                                       << "tb_Test_Km4" << int(K::SheetMissing);
        QTest::newRow("column missing") << "rich_inline.xlsx"
                                        << "tb_Test_Km1" << int(K::ColumnMissing);
        QTest::newRow("missing file") << "none.xls"
                                      << "tb_Test_Km1" << int(K::Unreadable);
    }
    void sheetErrorsStoreNothing() {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, kind);
        BankDir bank(SyntheticSources({}, {}));
        Recorder rec;
        try {
            ImportQuestionSheet(Fixture(file), table, rec.hooks());
            QFAIL("no error");
        } catch (const spreadsheet::SheetError &e) {
            QCOMPARE(int(e.kind()), kind);
        }
        QVERIFY(rec.counts.isEmpty());
        QVERIFY(Rows(table).isEmpty());
    }

    void emptyPathImportsNothing() {
        BankDir bank(SyntheticSources({}, {}));
        Recorder rec;
        QCOMPARE(ImportQuestionSheet("  ", "tb_Test_Km1", rec.hooks()), ImportCounts{});
        QCOMPARE(ImportPictures("", Km1Tables(), rec.hooks()), ImportCounts{});
        QCOMPARE(rec.messages, (QStringList{"请正确选择Excel路径！", "请正确选择Excel路径！"}));
        QVERIFY(rec.counts.isEmpty());
    }

    // The picture rows are added once per name; every run stores the files again.
    void picturesTwiceKeepOneRowPerName() {
        BankDir bank(SyntheticSources({}, {}));
        SheetWithPictures files;
        Recorder rec;
        ImportQuestionSheet(files.sheet, "tb_Test_Km1", rec.hooks());
        ImportQuestionSheet(files.sheet, "tb_Test_Km1", rec.hooks());  // each name twice now
        QCOMPARE(ImportPictures(files.sheet, Km1Tables(), rec.hooks()), (ImportCounts{2, 2, 0}));
        // A changed file is stored again by the next run.
        QFile::remove(files.folder() + "/gesture_stop.gif");
        QFile::copy(SourceDir() + "/tests/fixtures/small/pictures/red_disc.jpg",
                    files.folder() + "/gesture_stop.gif");
        QCOMPARE(ImportPictures(files.sheet, Km1Tables(), rec.hooks()), (ImportCounts{2, 2, 0}));
        QCOMPARE(rec.messages.mid(2), (QStringList{"成功导入图片数量:2", "成功导入图片数量:2"}));
        const QByteArray jpeg = FileBytes(files.folder() + "/sign_pedestrian.jpg");
        const TableRef pics = RunSelection("select PicName, Pic from tb_Pic_Km1 order by PicName");
        QCOMPARE(pics->RowCount(), 2);
        QCOMPARE(pics->GetFields(0), QString("gesture_stop.gif"));
        QCOMPARE(*pics->FieldBlob(1), jpeg);
        pics->MoveNext();
        QCOMPARE(*pics->FieldBlob(1), jpeg);
    }

    void pictureFolderSetting() {
        BankDir bank(SyntheticSources({}, {}));
        QCOMPARE(PictureFolder("/data/题库/q.xls", "Picture_Km4"),
                 QString("/data/题库/RoadQuiz_Picture/Picture_Km4"));
        QCOMPARE(PictureFolder(" ", "Picture_Km1"), QString());
        bank.writeSettings("[RoadQuiz]\nPictureFolder=/srv/pictures/\n");
        QCOMPARE(PictureFolder("", "Picture_Km1"), QString("/srv/pictures/Picture_Km1"));
    }

    // A picture that cannot be imported (a name leaving the picture folder, a missing, empty or
    // foreign file, a link leading out of the folder) is skipped with its reason; the pictures
    // after it are stored, and the next run does the same rather than stopping at it.
    void refusedPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");  // empty: imported
        QTest::newRow("parent folder") << "../secret.jpg" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("dots alone") << ".." << "名称含有“..”，不是图片文件夹中的文件名";
        QTest::newRow("sub-folder") << "sub/a.jpg" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("backslash") << "sub\\a.jpg" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("drive") << "C:a.jpg" << "名称含有盘符或冒号，不是图片文件夹中的文件名";
        QTest::newRow("absolute") << "/etc/passwd" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("missing file") << "none.jpg" << "找不到该文件";
        QTest::newRow("not a picture") << "notes.jpg" << "不是JPEG或GIF图片";
        QTest::newRow("empty file") << "empty.jpg" << "是空文件";
        QTest::newRow("folder, not a file") << "folder.jpg" << "不是普通文件";
        QTest::newRow("link out of the folder") << "link_out.jpg" << "是指向图片文件夹以外的链接，未读取";
        QTest::newRow("link to a folder outside") << "dir_out.jpg" << "是指向图片文件夹以外的链接，未读取";
        QTest::newRow("link inside the folder") << "link_in.jpg" << "";
    }
    void refusedPictures() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        BankDir bank(SyntheticSources({}, {}));
        SheetWithPictures files;
        QFile notes(files.folder() + "/notes.jpg");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("GIF8 is not enough: plain text");
        notes.close();
        QFile empty(files.folder() + "/empty.jpg");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QDir(files.folder()).mkdir("folder.jpg");
        QFile outside(files.dir.filePath("RoadQuiz_Picture/secret.jpg"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("\xFF\xD8\xFF secret");
        outside.close();
        QVERIFY(QFile::link(outside.fileName(), files.folder() + "/link_out.jpg"));
        QVERIFY(QFile::link(files.dir.filePath("RoadQuiz_Picture"), files.folder() + "/dir_out.jpg"));
        QVERIFY(QFile::link(files.folder() + "/sign_pedestrian.jpg", files.folder() + "/link_in.jpg"));
        // A good picture before the bad one and one after it.
        QVERIFY(QFile::copy(files.folder() + "/sign_pedestrian.jpg", files.folder() + "/#first.jpg"));
        QVERIFY(RunStatement("insert into tb_Pic_Km1 (PicName) values ('#first.jpg')"));
        QVERIFY(RunStatement("insert into tb_Test_Km1 (ChapterID, PicName) values (1, ?)", {name}));
        QVERIFY(RunStatement("insert into tb_Test_Km1 (ChapterID, PicName) values (1, 'sign_pedestrian.jpg')"));
        for (int run = 0; run < 2; ++run) {
            Recorder rec;
            const ImportCounts counts = ImportPictures(files.sheet, Km1Tables(), rec.hooks());
            if (reason.isEmpty()) {
                QCOMPARE(counts, (ImportCounts{3, 3, 0}));
                QCOMPARE(rec.messages, QStringList{"成功导入图片数量:3"});
                QCOMPARE(Scalar("select length(Pic) from tb_Pic_Km1 where PicName = 'link_in.jpg'"),
                         QString::number(QFileInfo(files.folder() + "/sign_pedestrian.jpg").size()));
                continue;
            }
            QCOMPARE(counts, (ImportCounts{3, 2, 1}));
            QCOMPARE(rec.messages, QStringList{QString("成功导入图片数量:2\r\n未导入 1 张（图片文件夹：%1）：\r\n%2：%3")
                                                   .arg(QDir::toNativeSeparators(files.folder()), name, reason)});
            QList<QStringList> pictures = Rows("tb_Pic_Km1", "PicName, Pic is null");
            std::sort(pictures.begin(), pictures.end());
            QList<QStringList> expected{{"#first.jpg", "0"}, {name, "1"}, {"sign_pedestrian.jpg", "0"}};
            std::sort(expected.begin(), expected.end());
            QCOMPARE(pictures, expected);
        }
        QVERIFY(!Scalar("select count(*) from tb_Pic_Km1 where instr(Pic, 'secret') > 0").toInt());
    }

    // The message of a picture that cannot be read names the file and the folder.
    void pictureErrorNamesFileAndFolder() {
        QTemporaryDir dir;
        try {
            ReadPictureFile(dir.path(), "none.jpg");
            QFAIL("no error");
        } catch (const PictureError &e) {
            QCOMPARE(e.message(), QString("图片“none.jpg”找不到该文件。图片文件夹：%1").arg(QDir::toNativeSeparators(dir.path())));
        }
    }

    // Stopping the picture import keeps the pictures stored before the stop.
    void stopPictures() {
        BankDir bank(SyntheticSources({}, {}));
        SheetWithPictures files;
        Recorder rec;
        ImportQuestionSheet(files.sheet, "tb_Test_Km1", rec.hooks());
        rec.stop = true;
        rec.rowsSeen = 0;
        rec.stopAtRow = 2;
        QCOMPARE(ImportPictures(files.sheet, Km1Tables(), rec.hooks()), (ImportCounts{2, 1, 1}));
        QCOMPARE(Rows("tb_Pic_Km1", "Pic is null"), (QList<QStringList>{{"0"}, {"1"}}));
    }

    // A process killed in the middle of an import leaves a sound bank with whole batches.
    void killedImportLeavesSoundBank() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
#ifndef Q_OS_UNIX
        QSKIP("needs a way to kill the process from inside");
#endif
        BankDir bank(SyntheticSources({}, {}));
        QTemporaryDir dir;
        const QString sheet = dir.filePath("big.xlsx");
        spreadsheet::GridSheet grid{"tb_Test_Km1", {kColumns.split(',')}};
        for (int i = 0; i < 500; ++i)
            grid.cells.push_back(
                {"1", "C", QString("第%1题").arg(i), "", "甲", "乙", "丙", "丁", "A", "解析"});
        spreadsheet::WriteWorkbook(sheet, {grid});
        QProcess child;
        child.setWorkingDirectory(bank.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ROADQUIZ_TEST_KILLED_IMPORT", sheet);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(Rows("tb_Test_Km1", "count(*)"), QList<QStringList>{{"200"}});
        const TableRef check = RunSelection("pragma integrity_check");
        QCOMPARE(check->GetFields(0), QString("ok"));
    }

    // The exported workbook as openpyxl reads it: the sheet "sgExport", the header row, every
    // cell equal to the bank's text.
    void exportReadByOpenpyxl() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        BankDir bank;
        QVERIFY(RunStatement("update tb_Test_Km1 set Analysis = ? where id = 1",
                             {QString("含%、'引号'、\"双引号\"\n换行").repeated(300)}));
        QTemporaryDir dir;
        const QString path = dir.filePath("export.xlsx");
        ExportQuestionTable("tb_Test_Km1", path);
        const QJsonObject dump = QJsonDocument::fromJson(Python(kDumpWorkbook, {path})).object();
        QCOMPARE(dump["sheets"].toArray(), QJsonArray{"sgExport"});
        const QJsonArray rows = dump["rows"].toArray();
        QStringList header;
        for (const QJsonValue &v : rows[0].toArray()) header << v.toString();
        QCOMPARE(header, ExportHeader());
        const QList<QStringList> bankRows = Rows("tb_Test_Km1", ExportHeader().join(','));
        QCOMPARE(rows.size(), bankRows.size() + 1);
        for (int r = 0; r < bankRows.size(); ++r) {
            QStringList cells;
            for (const QJsonValue &v : rows[r + 1].toArray()) cells << v.toString();
            while (cells.size() < header.size()) cells << QString();
            QCOMPARE(cells, bankRows[r]);
        }
    }

    // A text longer than a cell holds keeps only its question out of the workbook; the others
    // are written, and the outcome names the ones left out by subject and id, in Chinese.
    void exportLeavesOutOnlyOverlongQuestions() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        BankDir bank(SyntheticSources({3, 2}, {2}));
        QVERIFY(RunStatement("update tb_Test_Km1 set Analysis = ? where id = 2",
                             {QString(40000, QChar(u'析'))}));
        QVERIFY(RunStatement("update tb_Test_Km1 set Question = ?, OptionB = ? where id = 4",
                             {QString(32768, 'q'), QString(32768, 'b')}));
        QVERIFY(RunStatement("update tb_Test_Km1 set Analysis = ? where id = 5",
                             {QString(kMaxCellChars, 'x')}));  // exactly what a cell holds
        QTemporaryDir dir;
        const ExportOutcome outcome = ExportQuestionTable("tb_Test_Km1", dir.filePath("e.xlsx"));
        QCOMPARE(outcome.notWritten,
                 (QStringList{"科目一 id 2：解析（Analysis）有 40000 个字符",
                              "科目一 id 4：题目（Question）有 32768 个字符，选项B（OptionB）有 32768 个字符"}));
        QCOMPARE(int(outcome.grid.cells.size()), 1 + 5);  // the grid shows the whole table
        const spreadsheet::Sheet s = spreadsheet::ReadSheet(dir.filePath("e.xlsx"), "sgExport");
        QStringList ids;
        for (int r = 0; r < s.RecordCount(); ++r) ids << s.Value(r, "id");
        QCOMPARE(ids, (QStringList{"1", "3", "5"}));
        QCOMPARE(s.Value(2, "Analysis").size(), kMaxCellChars);
        const QString message = NotWrittenMessage(outcome);
        QVERIFY2(message.startsWith("以下 2 道试题没有导出：Excel的一个单元格最多容纳 32767 个字符"),
                 qPrintable(message));
        QVERIFY(message.endsWith(outcome.notWritten.join("\r\n")));
        // In Chinese: no Latin words but the program's name and the column names.
        const QString words =
            QString(message).remove(QRegularExpression("（[A-Za-z]+）|Excel|\\bid\\b|选项[A-D]"));
        QVERIFY2(!words.contains(QRegularExpression("[A-Za-z]")), qPrintable(words));
        QCOMPARE(NotWrittenMessage(ExportOutcome{}), QString());
    }

    void exportEmptyTable() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        BankDir bank(SyntheticSources({}, {}));
        TableRef result = RunSelection(ExportSelection("tb_Test_Km4"));
        const spreadsheet::GridSheet grid = GridFromResult("sgExport", ExportHeader(), *result);
        QCOMPARE(grid.cells.size(), size_t(2));
        QCOMPARE(grid.cells[0], ExportHeader());
        QVERIFY(grid.cells[1].join(QString()).isEmpty());
        QTemporaryDir dir;
        ExportQuestionTable("tb_Test_Km4", dir.filePath("e.xlsx"));
        const spreadsheet::Sheet s = spreadsheet::ReadSheet(dir.filePath("e.xlsx"), "sgExport");
        QCOMPARE(s.header, ExportHeader());
        QCOMPARE(s.RecordCount(), 0);
        QCOMPARE(ExportFilePath("/home/u/文档", "tb_Test_Km4",
                                QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7))),
                 QString("/home/u/文档/tb_Test_Km4_20261213_090507.xlsx"));
    }

    // Export subject 1, rename the sheet in a spreadsheet program, import it into an empty bank.
    void roundTrip() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        QTemporaryDir dir;
        const QString exported = dir.filePath("export.xlsx");
        const QString renamed = dir.filePath("renamed.xlsx");
        QList<QStringList> original;
        {
            BankDir bank;
            ExportQuestionTable("tb_Test_Km1", exported);
            original = Rows("tb_Test_Km1");
        }
        Python(kRenameSheet, {exported, "tb_Test_Km1", renamed});
        BankDir empty(SyntheticSources({}, {}));
        Recorder rec;
        ImportQuestionSheet(renamed, "tb_Test_Km1", rec.hooks());
        QVERIFY(!original.isEmpty());
        QCOMPARE(Rows("tb_Test_Km1"), original);
    }
};

// The child of killedImportLeavesSoundBank: imports in batches of 200 and is killed at row 301.
static int KilledImport(const QString &sheet) {
    ImportHooks hooks;
    int rows = 0;
    hooks.processEvents = [&] {
#ifdef Q_OS_UNIX
        if (++rows == 301) ::kill(::getpid(), SIGKILL);
#endif
    };
    ImportQuestionSheet(sheet, "tb_Test_Km1", hooks);
    return 0;
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString killed = qEnvironmentVariable("ROADQUIZ_TEST_KILLED_IMPORT");
    if (!killed.isEmpty()) return KilledImport(killed);
    TestImportJobs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_importjobs.moc"
