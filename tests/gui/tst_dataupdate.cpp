// The bulk import window on the small fixture bank (subject 4 holds ids 1-3 there), driven by
// clicks and keys. Pages come from tests/fixtures/html.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "LoadedSet.h"
#include "MaintTestSupport.h"
#include "core/maintenance/CellTable.h"
#include "data/SqliteHelper.h"
#include "maintenance/DataUpdateFrm.h"
#include "practice/MainFrm.h"

namespace {

QString page(const QString &name) {
    QFile f(SourceDir() + QStringLiteral("/tests/fixtures/html/") + name);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(f.readAll());
}

// Scripted dialogs that also record the title and prompt of every input box.
class Dialogs2 : public ScriptedDialogService {
public:
    QStringList asked;
    bool input(QWidget *parent, const QString &title, const QString &prompt, QString &value) override {
        asked << title + QLatin1Char('|') + prompt;
        return ScriptedDialogService::input(parent, title, prompt, value);
    }
};

// The window on a fixture bank, opened as a maintainer opens it (the data manager's button on
// the main window, then its own button on the data manager), with recording dialogs.
struct Window {
    TestApp app{QStringLiteral("small"), MaintenanceSettings()};
    Dialogs2 *dialogs;
    QWidget *dm = nullptr;
    TFrmDataUpdate *w = nullptr;

    Window() {
        auto d = std::make_unique<Dialogs2>();
        dialogs = d.get();
        SetDialogService(std::move(d));
        app.start();
        if (!Click(app.main(), "btnOpenDataManager")) QTest::qFail("data manager button not clicked", __FILE__, __LINE__);
        dm = FindWindow(*app.ctx, "FrmDataManager");
        open();
    }
    // Opens the window with the data manager's button.
    void open() {
        if (!Click(dm, "btnUpdateTest")) QTest::qFail("update button not clicked", __FILE__, __LINE__);
        w = qobject_cast<TFrmDataUpdate *>(FindWindow(*app.ctx, "FrmDataUpdate"));
        if (!w || !QTest::qWaitForWindowExposed(w)) qWarning("window not exposed");
    }
    template <typename T>
    T *find(const char *name) const {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c) qFatal("no control %s", name);
        return c;
    }
    void click(const char *name) { QVERIFY2(Click(w, QLatin1String(name)), name); }
    // Pastes a text into memHtml with the keyboard, replacing what it held.
    void paste(const QString &text) {
        auto *m = find<QPlainTextEdit>("memHtml");
        QApplication::clipboard()->setText(text);
        QVERIFY(Click(m->viewport()));
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
    }
    void analyse(const QString &file) {
        paste(page(file));
        click("btnAnalysis");
    }
    QTableView *sg() const { return find<QTableView>("sg"); }
    QRect cellRect(int column, int row) const {
        return sg()->visualRect(sg()->model()->index(TCellTable::ViewRow(row), column));
    }
    void clickCell(int column, int row) {
        sg()->scrollTo(sg()->model()->index(TCellTable::ViewRow(row), column));
        QVERIFY(Click(sg()->viewport(), cellRect(column, row).center()));
    }
    // Types a text into a cell as a user: click, F2, type, Enter.
    void typeIntoCell(int column, int row, const QString &text) {
        clickCell(column, row);
        QTest::keyClick(sg(), Qt::Key_F2);
        QLineEdit *editor = nullptr;
        QTRY_VERIFY((editor = sg()->viewport()->findChild<QLineEdit *>()));
        editor->selectAll();
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!sg()->viewport()->findChild<QLineEdit *>());
    }
    // The grid text as shown: rows separated by newlines, cells by " | ".
    QString shownRow(int row) const {
        QStringList cells;
        for (int c = 0; c < 10; ++c)
            cells << sg()->model()->index(TCellTable::ViewRow(row), c).data().toString();
        return cells.join(QStringLiteral(" | "));
    }
    QString memView() const { return find<QPlainTextEdit>("memView")->toPlainText(); }
    // Opens popGo with a right click on the current row and clicks one of its entries.
    void menu(const char *entry) {
        const QPoint at = sg()->visualRect(sg()->currentIndex()).center();
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, sg()->viewport()->mapTo(w, at));
        auto *pop = find<QMenu>("popGo");
        QTRY_VERIFY(pop->isVisible());
        QAction *a = w->findChild<QAction *>(QLatin1String(entry));
        QVERIFY2(a && a->isVisible() && a->isEnabled(), entry);
        QTest::mouseClick(pop, Qt::LeftButton, {}, pop->actionGeometry(a).center());
        QTRY_VERIFY(!pop->isVisible());
    }
};

// New subject-4 questions (ids above 3), one line each.
QStringList savedKm4(const QString &columns) {
    QStringList rows;
    auto t = RunSelection(QStringLiteral("select ") + columns + QStringLiteral(" from tb_Test_Km4 where id > 3 order by id"));
    for (; !t->AtEnd(); t->MoveNext()) {
        QStringList f;
        for (int c = 0; c < t->ColumnCount(); ++c) f << t->GetFields(c);
        rows << f.join(QStringLiteral(" | "));
    }
    return rows;
}

const char *kAllColumns = "ChapterID, Question, OptionA, OptionB, OptionC, OptionD, Answer, Analysis, PicName, isWrong, WrongTimes";

}  // namespace

class TstDataUpdate : public QObject {
    Q_OBJECT
private slots:
    void windowAsItOpens() {
        Window t;
        QCOMPARE(t.w->windowTitle(), QString("题库升级（增加）窗口"));
        QVERIFY(t.w->windowState() & Qt::WindowMaximized);
        auto *tabs = t.find<QTabWidget>("sPageControl1");
        QCOMPARE(tabs->currentWidget(), t.find<QWidget>("sTabSheet2"));
        QCOMPARE(tabs->tabText(0), QString("科目一"));
        QCOMPARE(tabs->tabText(1), QString("科目四"));
        auto *km1 = t.find<QComboBox>("cbKm1");
        auto *km4 = t.find<QComboBox>("cbKm4");
        QCOMPARE(km1->count(), 4);
        QCOMPARE(km4->count(), 7);
        QCOMPARE(km1->currentIndex(), 0);
        QCOMPARE(km4->currentIndex(), 0);
        QCOMPARE(km1->itemText(3), QString("四、机动车驾驶操作相关基础知识"));
        QCOMPARE(km4->itemText(6), QString("七、交通事故救护及常见危化品处置常识"));
        QCOMPARE(t.find<QPushButton>("btnSaveKm4")->text(), QString("保存科目四"));
        QCOMPARE(t.find<QPushButton>("sButton2")->text(), QString("清空网页源码和表格"));
        QCOMPARE(t.find<QPushButton>("btnMsg")->text(), QString("0"));
        QCOMPARE(t.find<QLabel>("lblMsgCap")->text(), QString("找到题目："));  // the count has a caption
        QVERIFY(t.find<QPushButton>("btnAnalysis")->text().startsWith("分析HTML（"));
        // Page source, current row and grid one under the other.
        const int yHtml = t.find<QWidget>("memHtml")->mapTo(t.w, QPoint()).y();
        const int yView = t.find<QWidget>("memView")->mapTo(t.w, QPoint()).y();
        QVERIFY(yHtml < yView && yView < t.sg()->mapTo(t.w, QPoint()).y());
        // Header texts and widths, set again at every showing.
        const QStringList headers{"0序号", "1题号", "2提问", "3选项A", "4选项B", "5选项C", "6选项D", "7答案", "8分析", "9图片名称"};
        const QList<int> widths{60, 60, 300, 140, 140, 140, 140, 60, 200, 120};
        t.sg()->setColumnWidth(2, 33);
        t.w->close();
        t.open();
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(t.sg()->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
            QCOMPARE(t.sg()->columnWidth(c), widths[c]);
        }
        QCOMPARE(t.sg()->model()->rowCount(), 4);  // header and four empty rows
    }

    void analysisOfAPastedPage() {
        Window t;
        t.analyse("page100.html");
        QCOMPARE(t.find<QPushButton>("btnMsg")->text(), QString("100"));
        QCOMPARE(t.sg()->model()->rowCount(), 101);  // rows 1 ... 101
        QCOMPARE(t.shownRow(101), QString(" |  |  |  |  |  |  |  |  | "));
        t.clickCell(3, 2);
        QCOMPARE(t.memView(), QString("【序号】 2\n【题号】 2\n【提问】 样例第2题：驾驶机动车通过学校区域时，以下说法哪一项正确？\n"
                                      "【选项A】 做法一（2）\n【选项B】 做法二（2）\n【选项C】 做法三（2）\n【选项D】 做法四（2）\n"
                                      "【答案】 A\n【分析】 \n【图片名称】 "));
        // Moving the current row with the keyboard shows the new row too.
        QTest::keyClick(t.sg(), Qt::Key_Down);
        QVERIFY(t.memView().startsWith("【序号】 3\n【题号】 3\n【提问】 样例第3题"));
        QVERIFY(t.memView().contains("【答案】 错\n"));
    }

    void secondClicksWaitWhileTheAnalysisRuns() {
        Window t;
        t.w->SetEventInterval(0);  // events after every match, so the probe sees the counting
        t.paste(page("page100.html"));
        auto *analysis = t.find<QPushButton>("btnAnalysis");
        auto *clear = t.find<QPushButton>("sButton2");
        auto *mem = t.find<QPlainTextEdit>("memHtml");
        // Looks at the window from inside the analysis, as a user clicking around would.
        QStringList seen;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, [&] {
            if (!t.w->Analysing() || t.find<QPushButton>("btnMsg")->text().toInt() < 10) return;
            probe.stop();
            seen << t.find<QPushButton>("btnMsg")->text();
            for (const char *name : {"btnAnalysis", "sButton2", "btnSaveKm1", "btnSaveKm4"})
                if (t.find<QWidget>(name)->isEnabled()) seen << QString("%1 enabled").arg(name);
            for (QPushButton *b : {clear, analysis})
                if (Click(b)) seen << b->objectName() + " clicked";
            QTest::keyClicks(mem, "x");  // the page source stays as pasted
        });
        probe.start();
        QVERIFY(Click(analysis));
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen[0].toInt() >= 10, qPrintable(seen.join(',')));
        QVERIFY(!t.w->Analysing());
        QVERIFY(analysis->isEnabled() && clear->isEnabled());
        QVERIFY(!mem->isReadOnly());
        QCOMPARE(mem->toPlainText(), page("page100.html"));
        QCOMPARE(t.find<QPushButton>("btnMsg")->text(), QString("100"));
        QCOMPARE(t.sg()->model()->rowCount(), 101);
        for (int r : {1, 50, 100}) QVERIFY(t.shownRow(r).startsWith(QString("%1 | %1 | 样例第%1题").arg(r)));
    }

    void clearingEmptiesTheMemosAndTheShownRows() {
        Window t;
        t.analyse("page100.html");
        t.analyse("two_kinds.html");
        t.clickCell(2, 2);
        t.click("sButton2");
        QCOMPARE(t.find<QPlainTextEdit>("memHtml")->toPlainText(), QString());
        QCOMPARE(t.memView(), QString());
        QCOMPARE(t.sg()->model()->rowCount(), 5);
        for (int r = 1; r <= 5; ++r) QCOMPARE(t.shownRow(r), QString(" |  |  |  |  |  |  |  |  | "));
        QCOMPARE(t.find<QPushButton>("btnMsg")->text(), QString("4"));
        QCOMPARE(t.sg()->model()->headerData(2, Qt::Horizontal).toString(), QString("2提问"));
        QCOMPARE(t.w->Cells().StoredRows(), 1);  // nothing of either page stays behind, hidden rows included
    }

    // A new analysis starts from an empty grid: a shorter page leaves nothing of a longer one in
    // hidden rows, and a save of a range past the shown rows stores only the shown ones and says
    // how the range was cut.
    void aShorterPageAfterALongerOne() {
        Window t;
        t.analyse("page100.html");
        t.typeIntoCell(9, 7, "old.jpg");
        t.dialogs->confirmAnswers = {false};  // "no": the typed names stay
        t.analyse("two_kinds.html");
        QCOMPARE(t.dialogs->confirmations.size(), 1);
        QVERIFY(t.dialogs->confirmations[0].contains("手工填写"));
        QCOMPARE(t.sg()->model()->rowCount(), 101);
        QCOMPARE(t.w->Cells().Cell(9, 7), QString("old.jpg"));
        t.analyse("two_kinds.html");  // "yes" this time
        QCOMPARE(t.sg()->model()->rowCount(), 5);
        QCOMPARE(t.w->Cells().StoredRows(), 5);
        for (int r = 5; r <= 101; ++r)
            for (int c = 0; c < 10; ++c) QVERIFY(t.w->Cells().Cell(c, r).isEmpty());
        QVERIFY(TypeInto(t.find<QLineEdit>("edBeginKm4"), "1"));
        QVERIFY(TypeInto(t.find<QLineEdit>("edEndKm4"), "20"));
        t.click("btnSaveKm4");
        QCOMPARE(savedKm4("count(*)"), QStringList{"4"});
        QCOMPARE(Scalar("select count(*) from tb_Test_Km4 where Question like '样例第%' or PicName = 'old.jpg'"), QString("0"));
        QCOMPARE(t.find<QLabel>("lblSaveResult")->text(),
                 QString("科目四第 1 至 5 行：插入 4 条，失败 0 条，跳过 1 行（提问为空）。"
                         "所填范围第 1 至 20 行超出表格的第 1 至 5 行，只保存了第 1 至 5 行。"));
    }

    void savingARange_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("chapter");  // item index
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QList<int>>("rows");  // grid rows stored, in order
        QTest::addColumn<QString>("summary");
        QTest::newRow("3 to 2 inserts nothing") << "Km4" << 5 << "3" << "2" << QList<int>{} << "";
        QTest::newRow("1 to 3 under subject-4 item 6")
            << "Km4" << 5 << "1" << "3" << QList<int>{1, 2, 3} << "科目四第 1 至 3 行：插入 3 条，失败 0 条，跳过 0 行（提问为空）";
        QTest::newRow("the header and rows past the grid cut off")
            << "Km1" << 3 << "0" << "9" << QList<int>{1, 2, 3, 4}
            << "科目一第 1 至 5 行：插入 4 条，失败 0 条，跳过 1 行（提问为空）。"
               "所填范围第 0 至 9 行超出表格的第 1 至 5 行，只保存了第 1 至 5 行。";
        QTest::newRow("blanks around the numbers") << "Km4" << 0 << " 2 " << "2 " << QList<int>{2}
                                                   << "科目四第 2 至 2 行：插入 1 条，失败 0 条，跳过 0 行（提问为空）";
        QTest::newRow("a huge range ends at once")
            << "Km4" << 6 << "-2147483648" << "2147483647" << QList<int>{1, 2, 3, 4}
            << "科目四第 1 至 5 行：插入 4 条，失败 0 条，跳过 1 行（提问为空）。"
               "所填范围第 -2147483648 至 2147483647 行超出表格的第 1 至 5 行，只保存了第 1 至 5 行。";
        QTest::newRow("a range below the grid saves nothing")
            << "Km4" << 0 << "6" << "9" << QList<int>{} << "所填范围第 6 至 9 行不在表格的第 1 至 5 行之内，没有保存。";
    }
    void savingARange() {
        QFETCH(QString, tab);
        QFETCH(int, chapter);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QList<int>, rows);
        QFETCH(QString, summary);
        Window t;
        t.analyse("two_kinds.html");
        // The maintainer completes row 2 by hand.
        t.typeIntoCell(8, 2, "高速公路最高车速为每小时120公里。");
        t.typeIntoCell(9, 2, "km4_new.jpg");
        auto *tabs = t.find<QTabWidget>("sPageControl1");
        QVERIFY(ClickTab(tabs, t.find<QWidget>(tab == "Km1" ? "sTabSheet1" : "sTabSheet2")));
        QVERIFY(Choose(t.w, "cb" + tab, chapter));
        for (auto [name, text] : {std::pair{"edBegin" + tab, begin}, std::pair{"edEnd" + tab, end}})
            QVERIFY(TypeInto(t.find<QLineEdit>(qPrintable(name)), text));
        const QString table = tab == "Km1" ? "tb_Test_Km1" : "tb_Test_Km4";
        const int before = RunSelection("select max(id) from " + table)->GetFields(0).toInt();
        t.click(qPrintable("btnSave" + tab));

        QCOMPARE(t.find<QLabel>("lblSaveResult")->text(), summary);
        QCOMPARE(t.dialogs->messages, QStringList());
        auto stored = RunSelection(QString("select %1 from %2 where id > %3 order by id").arg(kAllColumns, table).arg(before));
        QCOMPARE(stored->RowCount(), rows.size());
        const auto &cells = t.w->Cells();
        for (int r : rows) {
            QCOMPARE(stored->GetFields(0).toInt(), chapter + 1);
            for (int c = 2; c <= 9; ++c) QCOMPARE(stored->GetFields(c - 1), cells.Cell(c, r));
            QCOMPARE(stored->GetFields(9), QString("0"));
            QCOMPARE(stored->GetFields(10), QString("0"));
            stored->MoveNext();
        }
        QCOMPARE(cells.Cell(8, 2), QString("高速公路最高车速为每小时120公里。"));
        QVERIFY(t.memView().endsWith("【分析】 高速公路最高车速为每小时120公里。\n【图片名称】 km4_new.jpg"));
        QCOMPARE(t.shownRow(2).section(" | ", 7), QString("C | 高速公路最高车速为每小时120公里。 | km4_new.jpg"));
    }

    void quotesAreStoredIntact() {
        Window t;
        t.analyse("odd_cases.html");
        t.typeIntoCell(8, 2, "it's 'STOP'");
        QVERIFY(TypeInto(t.find<QLineEdit>("edBeginKm4"), "2"));
        QVERIFY(TypeInto(t.find<QLineEdit>("edEndKm4"), "2"));
        t.click("btnSaveKm4");
        QCOMPARE(savedKm4("Question, Analysis, Answer"),
                 QStringList{"路口标志上写有'STOP'字样时，驾驶人应当停车让行。 | it's 'STOP' | 对"});
    }

    void badRangeAndFailedInserts() {
        Window t;
        t.analyse("two_kinds.html");
        auto *begin = t.find<QLineEdit>("edBeginKm4");
        auto *end = t.find<QLineEdit>("edEndKm4");
        for (auto [text, message] : {std::pair{"abc", "序号范围“abc”不是整数，没有保存。"},
                                     std::pair{"99999999999999999999", "序号范围“99999999999999999999”太大，没有保存。"}}) {
            t.dialogs->messages.clear();
            t.dialogs->severities.clear();
            QVERIFY(TypeInto(begin, text));
            QVERIFY(TypeInto(end, "4"));
            t.click("btnSaveKm4");
            QCOMPARE(t.dialogs->messages, QStringList{message});
            QCOMPARE(t.dialogs->severities, QList<Severity>{Severity::Warning});
        }
        QCOMPARE(savedKm4("id"), QStringList());
        QCOMPARE(t.find<QLabel>("lblSaveResult")->text(), QString());
        // The bank refuses row 3; rows 1, 2 and 4 are stored and the one failure is shown.
        QVERIFY(RunStatement("create trigger refuse before insert on tb_Test_Km4 when new.Question like '%中心线%' "
                             "begin select raise(abort, 'refused'); end"));
        t.dialogs->messages.clear();
        t.dialogs->details.clear();
        QVERIFY(TypeInto(begin, "1"));
        t.click("btnSaveKm4");
        // One box for the save, in plain words; the bank's own text only among the details.
        QCOMPARE(t.dialogs->messages, QStringList{"第 3 行未能保存（共 1 行），其余行已保存。\n原因：题库拒绝了这项修改，内容未保存。"});
        QVERIFY2(t.dialogs->details[0].contains("refused"), qPrintable(t.dialogs->details[0]));
        QCOMPARE(savedKm4("Answer"), (QStringList{"对", "C", "ABD"}));
        QCOMPARE(t.find<QLabel>("lblSaveResult")->text(), QString("科目四第 1 至 4 行：插入 3 条，失败 1 条，跳过 0 行（提问为空）"));
    }

    // A long save runs in batches with the window responsive: the progress shows, nothing that
    // rewrites the rows can start, and "停止保存" ends it keeping whole rows.
    void aLongSaveShowsProgressAndStops() {
        Window t;
        t.analyse("page100.html");
        t.w->SetEventInterval(0);
        t.w->SetSaveBatchSize(7);
        QVERIFY(TypeInto(t.find<QLineEdit>("edBeginKm4"), "1"));
        QVERIFY(TypeInto(t.find<QLineEdit>("edEndKm4"), "100"));
        auto *bar = t.find<QProgressBar>("pbSave");
        QVERIFY(!bar->isVisible() && !t.find<QPushButton>("btnStopSave")->isVisible());
        QStringList seen;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, [&] {
            if (!t.w->Saving() || bar->value() < 30) return;
            probe.stop();
            seen << QString::number(bar->maximum());
            for (const char *name : {"btnAnalysis", "sButton2", "btnSaveKm1", "btnSaveKm4"})
                if (Click(t.find<QPushButton>(name))) seen << QString("%1 clicked").arg(name);
            QVERIFY(Click(t.find<QPushButton>("btnStopSave")));
        });
        probe.start();
        t.click("btnSaveKm4");
        QCOMPARE(seen, QStringList{"100"});
        QVERIFY(!t.w->Saving() && !bar->isVisible());
        const int stored = savedKm4("count(*)")[0].toInt();
        QVERIFY2(stored >= 30 && stored < 100, qPrintable(QString::number(stored)));
        QCOMPARE(savedKm4("Question").last(), t.w->Cells().Cell(2, stored));  // whole rows, in order
        QCOMPARE(t.find<QLabel>("lblSaveResult")->text(),
                 QString("科目四第 1 至 100 行：插入 %1 条，失败 0 条，跳过 0 行（提问为空）；已停止，第 %2 行起未保存")
                     .arg(stored).arg(stored + 1));
        QVERIFY(t.find<QPushButton>("btnSaveKm4")->isEnabled());
        QCOMPARE(Scalar("pragma integrity_check"), QString("ok"));
    }

    void menuMovesTheCurrentRow_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("answers");  // none: cancelled
        QTest::addColumn<int>("row");               // current row afterwards (it starts at 2)
        QTest::newRow("row 4") << "menuNLine" << QStringList{"4"} << 4;
        QTest::newRow("0 does nothing") << "menuNLine" << QStringList{"0"} << 2;
        QTest::newRow("abc does nothing") << "menuNLine" << QStringList{"abc"} << 2;
        QTest::newRow("row outside the grid") << "menuNLine" << QStringList{"6"} << 2;
        QTest::newRow("cancel goes to row 1") << "menuNLine" << QStringList{} << 1;
        QTest::newRow("first row") << "menuFirstLine" << QStringList{} << 1;
        QTest::newRow("last row") << "menuLastLine" << QStringList{} << 5;
    }
    void menuMovesTheCurrentRow() {
        QFETCH(QString, entry);
        QFETCH(QStringList, answers);
        QFETCH(int, row);
        Window t;
        t.analyse("two_kinds.html");
        t.clickCell(1, 2);
        t.dialogs->inputAnswers = answers;
        t.menu(qPrintable(entry));
        QCOMPARE(t.w->CurrentRow(), row);
        QVERIFY(t.memView().startsWith(QString("【序号】 %1\n").arg(row == 5 ? QString() : QString::number(row))));
        QCOMPARE(t.dialogs->messages, QStringList());
        if (entry == "menuNLine") QCOMPARE(t.dialogs->asked, QStringList{"前往第 n 条记录|输入 1-5 范围的数字："});
    }

    void savedQuestionsArePractisedFromTheChapterWindow() {
        Window t;
        t.analyse("two_kinds.html");
        QVERIFY(Choose(t.w, "cbKm4", 6));
        QVERIFY(TypeInto(t.find<QLineEdit>("edBeginKm4"), "1"));
        QVERIFY(TypeInto(t.find<QLineEdit>("edEndKm4"), "4"));
        t.click("btnSaveKm4");
        // The learner opens 【科目四】 03.章节练习 from the navigation bar.
        QVERIFY(ClickEntry(OpenNavPage(t.app.main(), 5), 2));
        auto *chapters = FindWindow(*t.app.ctx, "FrmKm4Chapter");
        QVERIFY(chapters && QTest::qWaitForWindowExposed(chapters));
        auto *box = Control<QCheckBox>(chapters, "cbChapterKm4_7");
        QCOMPARE(box->text(), QString("七.交通事故救护及常见危险化学品处置常识(4题)"));
        QVERIFY(Click(box));
        QVERIFY(Click(chapters, "sbtnOrder"));
        QCOMPARE(LoadedIds(t.app.main()), QString("4,5,6,7"));
    }
};

QTEST_MAIN(TstDataUpdate)
#include "tst_dataupdate.moc"
