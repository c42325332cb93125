// The learner's record as the learner sees it: the statistics and exam-history windows and the
// record's entries of the subject pages, on a generated bank (subject 1: 4, 2, 2, 2 questions in
// chapters 1-4, ids 1-10; subject 4: 2, 2, 1, 1, 1, 1, 1 questions, ids 1-9) with a record built
// by handing events to the record under a fixed clock.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "LoadedSet.h"
#include "core/practice/AnswerSheet.h"
#include "core/record/Clock.h"
#include "core/record/LearnerRecord.h"
#include "nav/NavPage.h"
#include "practice/MainFrm.h"

namespace {

const QString km1 = QStringLiteral("tb_Test_Km1");
const QString km4 = QStringLiteral("tb_Test_Km4");
// Positions of the record's entries on both subject pages.
constexpr int kFavourites = 8, kStatistics = 9, kHistory = 10;
constexpr int kKm1Page = 2, kKm4Page = 5;

banksource::Sources fixture() { return SyntheticSources({4, 2, 2, 2}, {2, 2, 1, 1, 1, 1, 1}); }

void answer(LearnerRecord &r, const QString &table, int id, bool right) {
    AnswerEvent e;
    e.bankKind = table == km4 ? 5 : 1;
    e.table = table;
    e.id = QString::number(id);
    e.mode = QStringLiteral("「01.顺序练习」");
    e.given = QStringLiteral("A");
    e.right = right;
    r.Answered(e);
}

// Subject 1: q1 right twice, q2 wrong, q3 wrong then right, q5 right; subject 4: q1 right.
void answerFixture(LearnerRecord &r) {
    for (auto [id, right] : QList<QPair<int, bool>>{{1, true}, {1, true}, {2, false}, {3, false}, {3, true}, {5, true}})
        answer(r, km1, id, right);
    answer(r, km4, 1, true);
}

PaperResult paper(const QDateTime &time, int score, const QList<PaperAnswer> &answers) {
    PaperResult p;
    p.time = time;
    p.subject = Subject::Km1;
    p.bankKind = 1;
    p.table = km1;
    p.score = score;
    p.secondsUsed = 754;
    p.answers = answers;
    return p;
}

QStringList rowTexts(QTableWidget *t, int row) {
    QStringList texts;
    for (int c = 0; c < t->columnCount(); ++c) texts << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return texts;
}

bool clickRow(QTableWidget *t, int row) {
    return Click(t->viewport(), t->visualItemRect(t->item(row, 0)).center());
}

}  // namespace

class TstRecordWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Clock::Set([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
    }
    void cleanup() { Clock::Set({}); }

    // From either subject page: the chapters and categories of that subject's bank kind, the
    // overall line, the chart and the estimate; another kind chosen in the window; Esc closes.
    void statisticsShowTheRecord() {
        TestApp app(fixture(), SettingsWith("Car=1\r\n"));
        app.start();
        answerFixture(app.ctx->Record());
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kStatistics));
        QWidget *w = FindWindow(*app.ctx, "FrmStatistics");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("学习统计"));
        QCOMPARE(Control<QLabel>(w, "lblOverall")->text(), QString("已练 4 / 共 10 题"));
        auto *chapters = Control<QTableWidget>(w, "tblChapters");
        QCOMPARE(chapters->rowCount(), 4);
        QCOMPARE(rowTexts(chapters, 0), QStringList({"一.道路交通安全法律、法规和规章", "4", "3", "60%", "0"}));
        QCOMPARE(rowTexts(chapters, 1).mid(1), QStringList({"2", "1", "100%", "0"}));
        auto *categories = Control<QTableWidget>(w, "tblCategories");
        QCOMPARE(categories->rowCount(), 18);
        QCOMPARE(rowTexts(categories, 2), QStringList({"C.单选题", "5", "3", "80%", "0"}));
        const QString estimate = Control<QLabel>(w, "lblEstimate")->text();
        QVERIFY2(estimate.startsWith("预计考试得分：29 分"), qPrintable(estimate));
        QVERIFY2(estimate.contains("三.安全行车、文明驾驶基础知识"), qPrintable(estimate));
        auto *bars = qobject_cast<QBarSeries *>(Control<QChartView>(w, "chartRates")->chart()->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->barSets().size(), 1);
        QCOMPARE(bars->barSets()[0]->count(), 4);
        QCOMPARE(bars->barSets()[0]->at(0), 60.0);
        QCOMPARE(bars->barSets()[0]->at(1), 100.0);

        // The keyboard: the kind list has the focus; another kind is chosen with keys.
        QCOMPARE(w->focusWidget(), Control<QComboBox>(w, "cbBankKind"));
        QVERIFY(Choose(w, "cbBankKind", 3));
        QCOMPARE(Control<QLabel>(w, "lblOverall")->text(), QString("已练 4 / 共 8 题"));
        QCOMPARE(chapters->rowCount(), 3);
        QVERIFY(Control<QLabel>(w, "lblEstimate")->text().startsWith("预计考试得分：28 分"));
        Key(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());

        // Subject 4's page shows subject 4.
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm4Page), kStatistics));
        QVERIFY(w->isVisible());
        QCOMPARE(Control<QLabel>(w, "lblOverall")->text(), QString("已练 1 / 共 9 题"));
        QCOMPARE(Control<QComboBox>(w, "cbBankKind")->currentText(), QString("安全文明驾驶常识类（科目四）"));
        QVERIFY(Click(w, "btnClose"));
        QVERIFY(!w->isVisible());
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    // Answers given with real clicks in the practice window reach the record (through the
    // sessions' events) and are there after a restart: q1 (A) right, q2 (对) right, q3 (B) wrong.
    void answersGivenInPracticeSurviveARestart() {
        TestApp app(fixture(), SettingsWith("Car=1\r\nAutoNext=0\r\nSound=0\r\n"));
        app.start();
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(ClickSheetCell(app.main(), n));
            QVERIFY(Click(app.main(), n == 2 ? "btnRight" : "btnA"));
        }
        app.ctx.reset();  // the program ends and starts again in the same folder
        app.ctx = std::make_unique<AppContext>();
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kStatistics));
        QWidget *w = FindWindow(*app.ctx, "FrmStatistics");
        QCOMPARE(Control<QLabel>(w, "lblOverall")->text(), QString("已练 3 / 共 10 题"));
        QCOMPARE(rowTexts(Control<QTableWidget>(w, "tblChapters"), 0).mid(1), QStringList({"4", "3", "67%", "1"}));
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    // The star marks the question shown, by click and by its key; sequential practice resumed
    // after a restart shows the marks of the answers given in it before.
    void starAndKeptSheetMarks() {
        TestApp app(fixture(), SettingsWith("Car=1\r\nAutoNext=0\r\nSound=0\r\n"));
        app.start();
        TFrmMain *main = app.main();
        auto *star = Control<QPushButton>(main, "btnFavourite");
        QStringList ids;
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(ClickSheetCell(main, n));
            ids << main->CurrentId();
            QCOMPARE(star->text(), QStringLiteral("☆ 收藏"));
            QVERIFY(Click(main, n == 2 ? "btnRight" : "btnA"));  // q3 (B) answered wrong
        }
        QVERIFY(ClickSheetCell(main, 1));
        QVERIFY(Click(main, "btnFavourite"));
        QCOMPARE(star->text(), QStringLiteral("★ 已收藏"));
        QVERIFY(app.ctx->Record().IsFavourite(km1, ids[0].toInt()));
        QVERIFY(ClickSheetCell(main, 2));
        QCOMPARE(star->text(), QStringLiteral("☆ 收藏"));
        main->activateWindow();
        QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(star->text(), QStringLiteral("★ 已收藏"));
        QVERIFY(app.ctx->Record().IsFavourite(km1, ids[1].toInt()));

        app.ctx.reset();  // the program ends and starts again in the same folder
        app.ctx = std::make_unique<AppContext>();
        app.start();  // the offer to resume is taken (the scripted answer is yes)
        QCOMPARE(app.dialogs->confirmations.size(), 1);
        QHash<QString, SheetCell::Mark> marks;
        const AnswerSheet &sheet = app.main()->Sheet();
        for (int n = 1; n <= sheet.size(); ++n) {
            const QString text = sheet.text(AnswerSheet::ColumnOf(n, 20), AnswerSheet::RowOf(n, 20));
            marks[SheetCell::Decode(text).id] = SheetCell::PracticeMark(text);
        }
        QCOMPARE(marks.value(ids[0]), SheetCell::Mark::Right);
        QCOMPARE(marks.value(ids[1]), SheetCell::Mark::Right);
        QCOMPARE(marks.value(ids[2]), SheetCell::Mark::Wrong);
        QCOMPARE(std::count(marks.begin(), marks.end(), SheetCell::Mark::None), marks.size() - 3);
    }

    // Newest first with verdicts and counts, the trend oldest first, and "错题重练" of a chosen
    // paper practises its wrong and unanswered questions.
    void historyListsPapersAndRetriesTheirMistakes() {
        TestApp app(fixture(), SettingsWith("Car=1\r\n"));
        app.start();
        LearnerRecord &record = app.ctx->Record();
        record.HandedIn(paper(QDateTime(QDate(2026, 2, 27), QTime(20, 40)), 91,
                              {{"3", "B", false}, {"4", "", false}, {"5", "A", true}, {"6", "对", false}}));
        record.HandedIn(paper(QDateTime(QDate(2026, 2, 28), QTime(8, 5)), 100, {{"1", "A", true}}));
        record.HandedIn(paper(QDateTime(QDate(2026, 2, 28), QTime(19, 30)), 60, {{"1", "B", false}}));
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kHistory));
        QWidget *w = FindWindow(*app.ctx, "FrmExamHistory");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("考试记录"));
        QCOMPARE(Control<QLabel>(w, "lblSummary")->text(), QString("共交卷 3 次，合格 2 次"));
        auto *papers = Control<QTableWidget>(w, "tblPapers");
        QCOMPARE(papers->rowCount(), 3);
        QCOMPARE(rowTexts(papers, 0), QStringList({"2026-02-28 19:30", "科目一", "小车类（科目一）", "60", "12分34秒",
                                                   "不合格", "1", "0"}));
        QCOMPARE(rowTexts(papers, 2), QStringList({"2026-02-27 20:40", "科目一", "小车类（科目一）", "91", "12分34秒",
                                                   "合格", "2", "1"}));
        auto *trend = qobject_cast<QLineSeries *>(Control<QChartView>(w, "chartScores")->chart()->series().value(0));
        QVERIFY(trend);
        QCOMPARE(trend->points(), QList<QPointF>({{1, 91}, {2, 100}, {3, 60}}));

        // A paper without mistakes has nothing to practise.
        QVERIFY(clickRow(papers, 1));
        QVERIFY(!Control<QPushButton>(w, "btnRetry")->isEnabled());
        QVERIFY(clickRow(papers, 2));
        QVERIFY(Click(w, "btnRetry"));
        QVERIFY(!w->isVisible());
        QVERIFY2(app.main()->PracticeCaption().endsWith("「考试记录／错题重练」"), qPrintable(app.main()->PracticeCaption()));
        QCOMPARE(LoadedIds(app.main()), QString("3,4,6"));
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    // With subject 4 current, the retry of a subject-1 paper switches back to the paper's bank.
    void retryOfAnotherSubjectSwitchesTheBank() {
        TestApp app(fixture(), SettingsWith("Car=5\r\n"));
        app.start();
        app.ctx->Record().HandedIn(paper(QDateTime(QDate(2026, 2, 27), QTime(20, 40)), 50, {{"7", "A", false}}));
        app.dialogs->confirmations.clear();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm4Page), kHistory));
        QWidget *w = FindWindow(*app.ctx, "FrmExamHistory");
        QCOMPARE(w->focusWidget(), Control<QTableWidget>(w, "tblPapers"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);  // on to "错题重练"
        QCOMPARE(w->focusWidget(), Control<QPushButton>(w, "btnRetry"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Space);
        QCOMPARE(app.main()->BankKind(), 1);
        QCOMPARE(LoadedIds(app.main()), QString("7"));
    }

    // "我的收藏" practises the favourites of the page's subject, or says there are none.
    void favouritesEntryPractisesTheFavourites() {
        TestApp app(fixture(), SettingsWith("Car=1\r\n"));
        app.start();
        TNavPage *km1Page = OpenNavPage(app.main(), kKm1Page);
        QVERIFY(ClickEntry(km1Page, kFavourites));
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY(app.dialogs->messages[0].startsWith("还没有收藏的试题"));
        LearnerRecord &record = app.ctx->Record();
        record.SetFavourite(km1, 7, true);
        record.SetFavourite(km1, 2, true);
        record.SetFavourite(km4, 3, true);
        QVERIFY(ClickEntry(km1Page, kFavourites));
        QVERIFY(app.main()->PracticeCaption().endsWith("「我的收藏」"));
        QCOMPARE(LoadedIds(app.main()), QString("2,7"));
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm4Page), kFavourites));
        QCOMPARE(app.main()->BankKind(), 5);
        QCOMPARE(LoadedIds(app.main()), QString("3"));
        QCOMPARE(app.dialogs->messages.size(), 1);
    }

    // A damaged record: one message, the windows still open (empty), the file kept aside.
    void damagedRecordIsToldOnce() {
        TestApp app(fixture(), SettingsWith("Car=1\r\n"));
        {
            QFile f(QDir::current().filePath("Record.db"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        app.start();
        TNavPage *page = OpenNavPage(app.main(), kKm1Page);
        QVERIFY(ClickEntry(page, kStatistics));
        QWidget *w = FindWindow(*app.ctx, "FrmStatistics");
        QVERIFY(w->isVisible());
        QCOMPARE(Control<QLabel>(w, "lblOverall")->text(), QString("已练 0 / 共 10 题"));
        QVERIFY(Click(w, "btnClose"));
        QVERIFY(ClickEntry(page, kHistory));
        QCOMPARE(Control<QTableWidget>(FindWindow(*app.ctx, "FrmExamHistory"), "tblPapers")->rowCount(), 0);
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY2(app.dialogs->messages[0].contains("Record-damaged-20260301-090000.db"),
                 qPrintable(app.dialogs->messages[0]));
        QVERIFY(QFile::exists("Record-damaged-20260301-090000.db"));
    }
};

QTEST_MAIN(TstRecordWindows)
#include "tst_recordwindows.moc"
