// The import and export tabs of the data manager, clicked as a maintainer does, on a bank with
// empty question tables (subject 1 holds a few generated questions where the export needs them).
// The spreadsheet is a fixture written by openpyxl: ten subject-1 questions (the 3rd names
// "sign_pedestrian.jpg", the 7th "gesture_stop.gif") and three subject-4 ones without pictures.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTestSupport.h"
#include "core/spreadsheet/XlsxWriter.h"
#include "MaintTestSupport.h"
#include "core/maintenance/ImportJobs.h"
#include "core/maintenance/QuestionExport.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "maintenance/DataManagerFrm.h"
#include "practice/MainFrm.h"

namespace {

QString Fixture(const QString &name) {
    return SourceDir() + "/tests/fixtures/spreadsheets/" + name;
}

// A spreadsheet with its picture folder beside it, as a maintainer lays them out.
struct SheetWithPictures {
    QTemporaryDir dir;
    QString sheet = dir.filePath("题库 2026.xlsx");
    SheetWithPictures() {
        QFile::copy(Fixture("questions_openpyxl.xlsx"), sheet);
        QDir(dir.path()).mkpath("RoadQuiz_Picture/Picture_Km1");
        QDir(dir.path()).mkpath("RoadQuiz_Picture/Picture_Km4");
        const QString pics = SourceDir() + "/tests/fixtures/small/pictures/";
        QFile::copy(pics + "red_disc.jpg", folder() + "/sign_pedestrian.jpg");
        QFile::copy(pics + "moving_box.gif", folder() + "/gesture_stop.gif");
    }
    QString folder() const { return dir.filePath("RoadQuiz_Picture/Picture_Km1"); }
};

// The running program with the data manager opened from the main window on its import tab.
struct Opened {
    TestApp app;
    TFrmDataManager *dm = nullptr;
    SheetWithPictures files;
    QStringList opened;  // files handed to the document opener
    bool openerTakes = true;

    explicit Opened(const QList<int> &km1 = {})
        : app(SyntheticSources(km1, {}), MaintenanceSettings()) {
        app.start();
        if (!Click(app.main(), "btnOpenDataManager")) QTest::qFail("data manager button not clicked", __FILE__, __LINE__);
        dm = qobject_cast<TFrmDataManager *>(FindWindow(*app.ctx, "FrmDataManager"));
        if (!Activate(dm)) qWarning("data manager not active");
        app.dialogs->messages.clear();
        SetDocumentOpener([this](const QString &path) {
            opened << path;
            return openerTakes;
        });
    }
    ~Opened() { SetDocumentOpener({}); }

    template <typename T>
    T *find(const QString &name) const {
        return Control<T>(dm, name);
    }
    bool click(const QString &name) { return Click(find<QPushButton>(name)); }
    void tab(const QString &name) {
        QVERIFY2(ClickTab(find<QTabWidget>("sPageControl1"), find<QWidget>(name)), qPrintable(name));
    }
    bool choose(const QString &path) { return TypeInto(find<QLineEdit>("edExcel"), path); }
    QStringList counts() const {
        return {find<QLabel>("lblTotal")->text(), find<QLabel>("lblSuccess")->text(),
                find<QLabel>("lblLess")->text()};
    }
    QString failed() const { return find<QLabel>("lblFailed")->text(); }
    QStringList &messages() { return app.dialogs->messages; }
};

int Rows(const QString &table) {
    return Scalar("select count(*) from " + table).toInt();
}

}  // namespace

class TstDataImport : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    // Exports go to the documents folder the desktop names; here one with a Chinese name.
    void initTestCase() {
        QDir(config_.path()).mkpath("文档");
        QFile dirs(config_.filePath("user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(("XDG_DOCUMENTS_DIR=\"" + config_.filePath("文档") + "\"\n").toUtf8());
        dirs.close();
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    // The path box starts in the documents folder; the instructions name the picture folder
    // beside the chosen file, or the one of the settings; "浏览Excel" asks with the Excel filter
    // and a cancelled choice keeps the path.
    void pathsAndInstructions() {
        Opened o;
        auto *ed = o.find<QLineEdit>("edExcel");
        auto *notes = o.find<QLabel>("sLabel2");
        QCOMPARE(ed->text(), QDir::toNativeSeparators(config_.filePath("文档/RoadQuiz_Excel.xls")));
        const QString folderLine = "     %1";
        QCOMPARE(notes->text().split("\r\n"),
                 (QStringList{"导入前准备：",
                              "1. 图片放在 Picture_Km1、Picture_Km4 中，这两个文件夹位于：",
                              folderLine.arg(config_.filePath("文档/RoadQuiz_Picture")),
                              "2. 科目一Sheet表单和数据库统一为 tb_Test_Km1",
                              "3. 科目四Sheet表单和数据库统一为 tb_Test_Km4"}));

        o.app.dialogs->fileAnswers << o.files.sheet;
        QVERIFY(o.click("btnView"));
        QCOMPARE(o.app.dialogs->fileFilters, QStringList{"Excel文件(*.xls;*.xlsx)"});
        QCOMPARE(ed->text(), o.files.sheet);
        QCOMPARE(notes->text().split("\r\n")[2],
                 folderLine.arg(o.files.dir.filePath("RoadQuiz_Picture")));
        QVERIFY(o.click("btnView"));  // cancelled
        QCOMPARE(ed->text(), o.files.sheet);

        // A folder set in the settings wins; it is read again when the window is shown.
        o.app.bank.writeSettings(MaintenanceSettings() + "PictureFolder=/srv/图片\r\n");
        o.dm->close();
        QVERIFY(Click(o.app.main(), "btnOpenDataManager"));
        QCOMPARE(notes->text().split("\r\n")[2], folderLine.arg("/srv/图片"));
        QVERIFY(o.messages().isEmpty());
    }

    void emptyPathImportsNothing() {
        Opened o;
        QVERIFY(o.choose("   "));
        QVERIFY(o.click("btnImport1"));
        QVERIFY(o.click("btnImportPic4"));
        QCOMPARE(o.messages(), (QStringList{"请正确选择Excel路径！", "请正确选择Excel路径！"}));
        QCOMPARE(o.counts(), (QStringList{"0", "0", "0"}));
        QCOMPARE(Rows("tb_Test_Km1") + Rows("tb_Pic_Km4"), 0);
    }

    // Rows the bank refuses stay remaining and count as failed; one message at the end lists
    // them with their row numbers; the rest is stored.
    void failingRowsStayRemaining() {
        Opened o;
        QVERIFY(RunStatement(
            "create trigger refuse before insert on tb_Test_Km1 when new.PicName <> '' "
            "begin select raise(ABORT, 'picture rows refused'); end"));
        QVERIFY(o.choose(o.files.sheet));
        QVERIFY(o.click("btnImport1"));
        QCOMPARE(o.counts(), (QStringList{"10", "8", "2"}));
        QCOMPARE(o.failed(), QString("2"));
        QCOMPARE(o.messages().size(), 1);
        const QStringList lines = o.messages()[0].split("\r\n");
        QCOMPARE(lines.mid(0, 2), (QStringList{"成功导入记录：8", "失败：2"}));
        QVERIFY2(lines[2].startsWith("第 4 行：") && lines[2].contains("picture rows refused"),
                 qPrintable(lines[2]));
        QVERIFY2(lines[3].startsWith("第 8 行："), qPrintable(lines[3]));
        QCOMPARE(Rows("tb_Test_Km1"), 8);
        // "%", quotes, line breaks and a 5,000-character analysis survive.
        QCOMPARE(Scalar("select count(*) from tb_Test_Km1 where instr(Analysis, '100%') > 0"),
                 QString("1"));
        QCOMPARE(Scalar("select max(length(Analysis)) from tb_Test_Km1"), QString("5000"));
        QCOMPARE(Scalar("select count(*) from tb_Test_Km1 where Question like '%''来不及''%'"),
                 QString("1"));
        QCOMPARE(
            Scalar("select count(*) from tb_Test_Km1 where Analysis like '%' || char(10) || '%'"),
            QString("1"));
    }

    // Rows no window could reach are refused with their row numbers, the others stored; the
    // counts show them under 失败.
    void junkRowsRefused() {
        Opened o;
        QVERIFY(o.choose(Fixture("junk_rows_openpyxl.xlsx")));
        QVERIFY(o.click("btnImport1"));
        QCOMPARE(o.counts(), (QStringList{"17", "4", "13"}));
        QCOMPARE(o.failed(), QString("13"));
        QCOMPARE(o.messages().size(), 1);
        const QStringList lines = o.messages()[0].split("\r\n");
        QCOMPARE(lines.size(), 2 + 13);
        QCOMPARE(lines[0], QString("成功导入记录：4"));
        QCOMPARE(lines[1], QString("失败：13"));
        QCOMPARE(lines[2], QString("第 2 行：章节（ChapterID）为空"));
        QCOMPARE(Rows("tb_Test_Km1"), 4);
    }

    // A file the reader cannot take ends the import with one message saying why; nothing is
    // stored and the counts stay.
    void unreadableFilesSayWhy_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("says");
        QTest::newRow("password (.xls)") << "protected_libreoffice.xls" << "Excel文件设有打开密码";
        QTest::newRow("password (.xlsx)") << "protected_agile.xlsx" << "取消密码后另存";
        QTest::newRow("Excel 95") << "questions_biff7.xls" << "BIFF8";
    }
    void unreadableFilesSayWhy() {
        QFETCH(QString, file);
        QFETCH(QString, says);
        Opened o;
        QVERIFY(o.choose(Fixture(file)));
        QVERIFY(o.click("btnImport1"));
        QCOMPARE(o.messages().size(), 1);
        QVERIFY2(o.messages()[0].contains(says) && o.messages()[0].contains(file),
                 qPrintable(o.messages()[0]));
        QCOMPARE(o.counts(), (QStringList{"0", "0", "0"}));
        QCOMPARE(Rows("tb_Test_Km1"), 0);
    }

    // A click on "停止" during "导入全部内容" ends the subject-1 questions after three rows; the
    // pictures of those rows and the subject-4 steps still run. No other import can be started
    // meanwhile.
    void stopEndsOnlyTheStepInProgress() {
        Opened o;
        QVERIFY(o.choose(o.files.sheet));
        o.dm->ImportEventInterval = 0;  // events and counts after every row
        QLabel *success = o.find<QLabel>("lblSuccess");
        QPushButton *stop = o.find<QPushButton>("btnStop");
        QPushButton *import1 = o.find<QPushButton>("btnImport1");
        bool clicked = false, otherClickable = true;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (clicked || success->text() != "3") return;
            clicked = Click(stop);
            otherClickable = Click(import1) || Click(o.find<QPushButton>("btnExportKm1"));
        });
        watcher.start();
        QVERIFY(o.click("btnImportAll"));
        watcher.stop();
        QVERIFY(clicked);
        QVERIFY(!otherClickable);
        QVERIFY(import1->isEnabled());
        // One box for the four steps, each naming its subject, the stopped one saying so.
        QCOMPARE(o.messages(), QStringList{"【科目一】成功导入记录：3（导入已停止，剩余 7 条未导入）\r\n"
                                           "【科目一】成功导入图片数量:1\r\n"
                                           "【科目四】成功导入记录：3\r\n"
                                           "【科目四】成功导入图片数量:0"});
        QCOMPARE(Rows("tb_Test_Km1"), 3);
        QCOMPARE(Rows("tb_Test_Km4"), 3);
        QCOMPARE(Scalar("select PicName || ':' || length(Pic) from tb_Pic_Km1"),
                 "sign_pedestrian.jpg:" +
                     QString::number(QFileInfo(o.files.folder() + "/sign_pedestrian.jpg").size()));
        QCOMPARE(o.counts(), (QStringList{"0", "0", "0"}));  // the last step: no subject-4 picture
    }

    // Questions are stored again by every import; picture rows once per name, their files
    // stored again by every run.
    void importingTwice() {
        Opened o;
        QVERIFY(o.choose(o.files.sheet));
        QVERIFY(o.click("btnImport4"));
        QVERIFY(o.click("btnImport4"));
        QCOMPARE(Rows("tb_Test_Km4"), 6);
        QVERIFY(o.click("btnImport1"));
        QVERIFY(o.click("btnImport1"));
        QVERIFY(o.click("btnImportPic1"));
        QVERIFY(o.click("btnImportPic1"));
        QCOMPARE(o.counts(), (QStringList{"2", "2", "0"}));
        QCOMPARE(o.messages().mid(4), (QStringList{"成功导入图片数量:2", "成功导入图片数量:2"}));
        QCOMPARE(Scalar("select group_concat(PicName, ',') from (select PicName from tb_Pic_Km1 "
                        "where Pic is not null order by PicName)"),
                 QString("gesture_stop.gif,sign_pedestrian.jpg"));
        QCOMPARE(Rows("tb_Pic_Km1"), 2);
    }

    // A picture that cannot be imported is skipped with its reason in the final message; the
    // other pictures are stored, the next run is not stopped by it either.
    void refusedPictureNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("parent folder") << "../RoadQuiz_Picture/secret.jpg" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("absolute") << "/etc/passwd" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("drive") << "E:\\pic.jpg" << "名称含有路径分隔符，不是图片文件夹中的文件名";
        QTest::newRow("missing") << "没有这张.jpg" << "找不到该文件";
        QTest::newRow("not a picture") << "notes.jpg" << "不是JPEG或GIF图片";
        QTest::newRow("empty") << "empty.jpg" << "是空文件";
        QTest::newRow("link out of the folder") << "link.jpg" << "是指向图片文件夹以外的链接，未读取";
    }
    void refusedPictureNames() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Opened o;
        QFile notes(o.files.folder() + "/notes.jpg");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("plain text");
        notes.close();
        QFile empty(o.files.folder() + "/empty.jpg");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QFile::copy(o.files.folder() + "/sign_pedestrian.jpg", o.files.dir.filePath("secret.jpg"));
        QVERIFY(QFile::link(o.files.dir.filePath("secret.jpg"), o.files.folder() + "/link.jpg"));
        QVERIFY(RunStatement("insert into tb_Test_Km1 (ChapterID, PicName) values (1, ?)", {name}));
        QVERIFY(RunStatement("insert into tb_Test_Km1 (ChapterID, PicName) values (1, 'gesture_stop.gif')"));
        QVERIFY(o.choose(o.files.sheet));
        for (int run = 0; run < 2; ++run) {
            o.messages().clear();
            QVERIFY(o.click("btnImportPic1"));
            QCOMPARE(o.messages(), QStringList{QString("成功导入图片数量:1\r\n未导入 1 张（图片文件夹：%1）：\r\n%2：%3")
                                                   .arg(QDir::toNativeSeparators(o.files.folder()), name, reason)});
            QCOMPARE(o.counts(), (QStringList{"2", "1", "1"}));
        }
        QCOMPARE(Scalar("select group_concat(PicName) from tb_Pic_Km1 where Pic is not null"), QString("gesture_stop.gif"));
        QVERIFY(o.find<QPushButton>("btnImportPic1")->isEnabled());
    }

    // An import shows at once in the practice window: its caption counts the new questions and
    // its set holds them.
    void practiceWindowFollowsAnImport() {
        Opened o;
        TFrmMain *main = o.app.main();
        QVERIFY2(main->PracticeCaption().contains("共0题"), qPrintable(main->PracticeCaption()));
        QCOMPARE(main->SetSize(), 0);
        QVERIFY(o.choose(o.files.sheet));
        QVERIFY(o.click("btnImport1"));
        const int practised = Scalar("select count(*) from tb_Test_Km1 where ChapterID in (select ChapterID from tb_KindChapter where Kind = 1)").toInt();
        QVERIFY(practised > 0);
        QVERIFY2(main->PracticeCaption().contains(QString("共%1题「01.顺序练习」").arg(practised)),
                 qPrintable(main->PracticeCaption()));
        QCOMPARE(main->SetSize(), practised);
        QVERIFY(o.app.dialogs->confirmations.isEmpty());  // no offer to resume
    }

    // The export fills the grid, writes "sgExport" into a new workbook in the documents folder
    // named after the table and the time, opens it and says where it is.
    void exportToWorkbook() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        Opened o({2, 1});
        o.tab("sTabSheet3");
        TStringGrid *grid = o.find<TStringGrid>("sgExport");
        QLabel *where = o.find<QLabel>("lblExportFile");
        QVERIFY(o.click("btnExportKm4"));
        QCOMPARE(grid->RowCount(), 2);
        QCOMPARE(GridColumn(grid, 3), QStringList{""});
        QCOMPARE(o.opened.size(), 1);
        const QRegularExpression name(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(config_.filePath("文档/")) +
            "tb_Test_Km4_\\d{8}_\\d{6}\\.xlsx"));
        QVERIFY2(name.match(o.opened[0]).hasMatch(), qPrintable(o.opened[0]));
        QCOMPARE(where->text(), "已导出到：" + QDir::toNativeSeparators(o.opened[0]));
        const auto book = spreadsheet::OpenSpreadsheet(o.opened[0]);
        QCOMPARE(book->SheetNames(), QStringList{"sgExport"});
        spreadsheet::Sheet sheet = book->ReadSheet("sgExport");
        QCOMPARE(sheet.header, maintenance::ExportHeader());
        QCOMPARE(sheet.RecordCount(), 0);

        // Subject 1 with three questions; no application takes the file: the line is all.
        o.openerTakes = false;
        QVERIFY(o.click("btnExportKm1"));
        QCOMPARE(o.opened.size(), 2);
        QVERIFY(o.opened[1].contains("tb_Test_Km1_"));
        QCOMPARE(where->text(), "已导出到：" + QDir::toNativeSeparators(o.opened[1]));
        QCOMPARE(grid->RowCount(), 4);
        sheet = spreadsheet::ReadSheet(o.opened[1], "sgExport");
        QCOMPARE(sheet.header, maintenance::ExportHeader());
        QCOMPARE(sheet.RecordCount(), 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                QCOMPARE(sheet.records[r].value(c), grid->Cell(c, r + 1));
        QCOMPARE(GridColumn(grid, 0), (QStringList{"1", "2", "3"}));
        QVERIFY(o.messages().isEmpty());
    }
    // A question with a text too long for a cell stays out of the workbook; the rest is
    // exported and a message names it by subject and id.
    void exportWithAnOverlongText() {
        if (!spreadsheet::WorkbookWriterAvailable()) QSKIP("no .xlsx writer in a sanitizer build");
        Opened o({3});
        QVERIFY(RunStatement("update tb_Test_Km1 set Analysis = ? where id = 2",
                             {QString(40000, QChar(u'析'))}));
        o.tab("sTabSheet3");
        QVERIFY(o.click("btnExportKm1"));
        QCOMPARE(o.opened.size(), 1);
        QCOMPARE(o.messages().size(), 1);
        QVERIFY2(o.messages()[0].startsWith("以下 1 道试题没有导出") &&
                     o.messages()[0].endsWith("科目一 id 2：解析（Analysis）有 40000 个字符"),
                 qPrintable(o.messages()[0]));
        QCOMPARE(GridColumn(o.find<TStringGrid>("sgExport"), 0), (QStringList{"1", "2", "3"}));
        const spreadsheet::Sheet sheet = spreadsheet::ReadSheet(o.opened[0], "sgExport");
        QCOMPARE(sheet.RecordCount(), 2);
        QCOMPARE(sheet.Value(1, "id"), QString("3"));
    }
};

QTEST_MAIN(TstDataImport)
#include "tst_dataimport.moc"
