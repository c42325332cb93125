// Review that adapts, as the learner meets it: the subject pages' "今日复习（N）" entry, the
// practice of the due questions down to none, the weak-point paper from "弱项模拟", and the due
// counts and readiness line of the statistics window. A week of answers is handed to the record
// under a fixed clock before the program starts.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "LoadedSet.h"
#include "core/practice/AnswerSheet.h"
#include "core/practice/QuestionSource.h"
#include "core/record/Clock.h"
#include "core/record/LearnerRecord.h"
#include "exam/Mock2Frm.h"
#include "nav/NavPage.h"
#include "practice/MainFrm.h"

namespace {

const QString km1 = QStringLiteral("tb_Test_Km1");
const QString km4 = QStringLiteral("tb_Test_Km4");
constexpr int kKm1Page = 2, kKm4Page = 5;
// Positions on both subject pages.
constexpr int kMock = 5, kWeak = 6, kReview = 7, kStatistics = 9;
const QDate kToday(2026, 3, 8);

void answer(LearnerRecord &r, const QString &table, int id, int daysAgo, bool right) {
    AnswerEvent e;
    e.time = QDateTime(kToday.addDays(-daysAgo), QTime(20, 15));
    e.bankKind = table == km4 ? 5 : 1;
    e.table = table;
    e.id = QString::number(id);
    e.mode = QStringLiteral("「01.顺序练习」");
    e.given = QStringLiteral("A");
    e.right = right;
    r.Answered(e);
}

// Subject 1 (ids 1-10; chapter 4 is q9 and q10, outside licence reinstatement's chapters 1-3):
// due today q1 (right 6 days ago: due 3 days ago), q5 (wrong 3 days ago: due 2 days ago), q2 and
// q9 (wrong yesterday); due in the week q3 (wrong, then right yesterday: in 2 days) and q7 (right
// today: in 3 days); q4 never answered. Subject 4: q1 wrong 2 days ago.
void weekOfAnswers(LearnerRecord &r) {
    answer(r, km1, 1, 6, true);
    answer(r, km1, 5, 3, false);
    answer(r, km1, 2, 1, false);
    answer(r, km1, 9, 1, false);
    answer(r, km1, 3, 7, false);
    answer(r, km1, 3, 1, true);
    answer(r, km1, 7, 0, true);
    answer(r, km4, 1, 2, false);
}

QString entryText(TNavPage *page, int position) {
    QTreeWidgetItem *item = page->tv->topLevelItem(position);
    return item ? item->text(0) : QString();
}

// Answers the question shown in the main window by clicking the button of its answer (right) or
// of another one (wrong).
bool answerShown(TFrmMain *m, bool right) {
    const QString answer = BankQuestionSource().Detail(km1, m->CurrentId(), Statements::DetailStyle::Practice)->answer;
    if (answer == QStringLiteral("对") || answer == QStringLiteral("错"))
        return Click(m, (answer == QStringLiteral("对")) == right ? "btnRight" : "btnWrong");
    const QChar letter = right ? answer.at(0) : (answer.at(0) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A'));
    return Click(m, QStringLiteral("btn") + letter);
}

}  // namespace

class TstReview : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Clock::Set([] { return QDateTime(kToday, QTime(9, 0)); });
    }
    void cleanup() { Clock::Set({}); }

    // The page shows today's count of its bank kind; the entry practises the due questions oldest
    // first under its own label; each answer (right or wrong) takes its question out of today's
    // list and the count follows at once; at none the entry says there is nothing to review.
    void dueQuestionsPractisedDownToNone() {
        TestApp app(SyntheticSources({4, 2, 2, 2}, {2, 2, 1, 1, 1, 1, 1}),
                    SettingsWith("Car=1\r\nAutoNext=0\r\nSound=0\r\n"));
        weekOfAnswers(app.ctx->Record());
        app.start();
        TFrmMain *m = app.main();
        TNavPage *page = OpenNavPage(m, kKm1Page);
        QTRY_COMPARE(entryText(page, kReview), QString("今日复习（4）"));

        QVERIFY(ClickEntry(page, kReview));
        QVERIFY2(m->PracticeCaption().endsWith("「今日复习」"), qPrintable(m->PracticeCaption()));
        QCOMPARE(LoadedIds(m), QString("1,5,2,9"));
        const QList<bool> rights{true, false, true, true};
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(ClickSheetCell(m, n));
            QVERIFY(answerShown(m, rights[n - 1]));
            QCOMPARE(entryText(page, kReview), QString("今日复习（%1）").arg(4 - n));
        }
        QVERIFY(app.dialogs->messages.isEmpty());
        QVERIFY(ClickEntry(page, kReview));
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY(app.dialogs->messages[0].startsWith("今天没有要复习的试题"));

        // Tomorrow the one answered wrong (q5) is due again; q1 (second right day) in 6 days, q2
        // and q9 (right after wrong) in 2, q3 tomorrow, q7 in 2. The page left open counts again
        // at midnight.
        Clock::Set([] { return QDateTime(kToday.addDays(1), QTime(0, 0, 1)); });
        QMetaObject::invokeMethod(Control<QTimer>(page, "tmReviewDay"), "timeout");
        QCOMPARE(entryText(page, kReview), QString("今日复习（1）"));
        QVERIFY(ClickEntry(page, kStatistics));
        QWidget *statistics = FindWindow(*app.ctx, "FrmStatistics");
        QCOMPARE(Control<QLabel>(statistics, "lblDue")->text(), QString("今日到期 1 题，未来 7 天 5 题"));
        Key(statistics, Qt::Key_Escape);

        // The subject-4 page counts subject 4.
        QTRY_COMPARE(entryText(OpenNavPage(m, kKm4Page), kReview), QString("今日复习（1）"));
    }

    // The statistics window: due today and in the next week for the chosen kind (licence
    // reinstatement leaves chapter 4 out), and the readiness line without and with papers.
    void statisticsShowDueCountsAndReadiness() {
        TestApp app(SyntheticSources({4, 2, 2, 2}, {2, 2, 1, 1, 1, 1, 1}), SettingsWith("Car=1\r\n"));
        LearnerRecord &record = app.ctx->Record();
        weekOfAnswers(record);
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kStatistics));
        QWidget *w = FindWindow(*app.ctx, "FrmStatistics");
        QCOMPARE(Control<QLabel>(w, "lblDue")->text(), QString("今日到期 4 题，未来 7 天 2 题"));
        const QString noPapers = Control<QLabel>(w, "lblReadiness")->text();
        QVERIFY2(noPapers.startsWith("还没有模拟考试记录；按练习情况预计得分 "), qPrintable(noPapers));
        QVERIFY(Choose(w, "cbBankKind", 3));  // licence reinstatement: chapters 1-3
        QCOMPARE(Control<QLabel>(w, "lblDue")->text(), QString("今日到期 3 题，未来 7 天 2 题"));
        Key(w, Qt::Key_Escape);

        for (int score : {80, 96, 86, 98, 90, 100}) {  // oldest first; the newest five count
            PaperResult p;
            p.time = QDateTime(kToday.addDays(-1), QTime(10, score % 60));
            p.subject = Subject::Km1;
            p.bankKind = 1;
            p.table = km1;
            p.score = score;
            p.answers = {{"1", "A", true}};
            record.HandedIn(p);
        }
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kStatistics));
        QVERIFY(Choose(w, "cbBankKind", 0));
        QCOMPARE(Control<QLabel>(w, "lblReadiness")->text(), QString("最近 5 次模拟平均 94 分，最低 86 分；预计得分 94 分左右。"));
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    // "弱项模拟" goes the mock exam's way (description, notice, exam window) to a paper of 100
    // questions holding every question answered wrong, recorded as a weak-point paper.
    void weakPointPaperFromThePage() {
        TestApp app(ExamSources(), SettingsWith("Car=1\r\nSound=0\r\n"));
        // In chapters 1, 1, 2, 3 and 4 (ids 1-50, 51-90, 91-126, 127-146); chapter 5 is not the
        // small car's.
        const QList<int> wrong{3, 17, 60, 95, 130};
        for (int id : wrong) answer(app.ctx->Record(), km1, id, 2, false);
        for (int id = 20; id <= 40; ++id) answer(app.ctx->Record(), km1, id, 2, true);
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kWeak));
        QWidget *description = FindWindow(*app.ctx, "FrmMock0");
        QVERIFY(description->isVisible());
        QCOMPARE(description->windowTitle(), QString("弱项模拟"));
        QVERIFY(Click(description, "sSpeedButton1"));
        QVERIFY(Click(FindWindow(*app.ctx, "FrmMock1"), "btnStart"));
        auto *exam = qobject_cast<TFrmMock2 *>(FindWindow(*app.ctx, "FrmMock2"));
        QVERIFY(exam->isVisible());
        QVERIFY(exam->Session().weakPoints());
        QVERIFY2(exam->windowTitle().endsWith("（弱项模拟）"), qPrintable(exam->windowTitle()));
        QCOMPARE(exam->PaperSize(), 100);
        QSet<int> paper;
        for (int n = 1; n <= exam->PaperSize(); ++n)
            paper << SheetCell::Decode(exam->Sheet().text(AnswerSheet::ColumnOf(n, 10), AnswerSheet::RowOf(n, 10))).id.toInt();
        QCOMPARE(paper.size(), 100);
        for (int id : wrong) QVERIFY2(paper.contains(id), qPrintable(QString::number(id)));

        QVERIFY(Click(exam, "btnSubmit"));
        QVERIFY(Click(FindWindow(*app.ctx, "FrmSubmit"), "btnSubmit"));
        QCOMPARE(app.ctx->Record().Papers().value(0).weakPoints, true);

        // The next mock paper from 06.全真模拟 is an ordinary one again.
        exam->close();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), kKm1Page), kMock));
        QCOMPARE(description->windowTitle(), QString("全真模拟"));
        QVERIFY(Click(description, "sSpeedButton1"));
        QVERIFY(Click(FindWindow(*app.ctx, "FrmMock1"), "btnStart"));
        QVERIFY(!exam->Session().weakPoints());
        QVERIFY(!exam->windowTitle().contains("弱项"));
    }
};

QTEST_MAIN(TstReview)
#include "tst_review.moc"
