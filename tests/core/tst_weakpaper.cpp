#include <QMap>
#include <QTest>

#include "TestBank.h"
#include "core/exam/Exam.h"
#include "core/exam/WeakPaper.h"

namespace {

struct PaperKind {
    Subject subject;
    int bankKind;
};
const PaperKind kKinds[] = {{Subject::Km1, 1}, {Subject::Km1, 2}, {Subject::Km1, 3},
                            {Subject::Km1, 4}, {Subject::Km1, 5}, {Subject::Km4, 5}};

QList<int> toInts(const QStringList &texts) {
    QList<int> ids;
    for (const QString &t : texts) ids << t.toInt();
    return ids;
}

// Questions of a paper per chapter.
QMap<int, int> perChapter(const QList<int> &paper, const WeakPaper::ChapterIds &chapters) {
    QMap<int, int> counts;
    for (auto c = chapters.cbegin(); c != chapters.cend(); ++c)
        for (int id : paper)
            if (c->contains(id)) ++counts[c.key()];
    return counts;
}

// An answer on a day (from 1 December), at 10:00 plus some minutes.
ReviewSchedule::Answer at(int day, bool right, int minutes = 0) {
    return {QDate(2026, 12, 1).addDays(day), QTime(10, minutes), right};
}

// A one-chapter paper of n questions.
Exam::ExamQuota oneChapter(int n) {
    Exam::ExamQuota q;
    q.table = QStringLiteral("tb_Test_Km1");
    q.draws = {{1, n}};
    return q;
}

}  // namespace

// The weak-point paper: the mock paper's quotas, weak questions first.
class TstWeakPaper : public QObject {
    Q_OBJECT
private slots:
    // On every bank kind, with full chapters and with a short one, the weak-point paper has as
    // many questions of each chapter as the mock paper drawn from the same bank, ascending like it.
    void quotasOfTheMockPaper_data() {
        QTest::addColumn<bool>("shortChapters");
        QTest::newRow("full chapters") << false;
        QTest::newRow("short chapters") << true;
    }
    void quotasOfTheMockPaper() {
        QFETCH(bool, shortChapters);
        // Short: subject-1 chapter 2 holds 20 (small car draws 32), subject-4 chapter 2 holds 4.
        BankDir bank(shortChapters ? SyntheticSources({50, 20, 36, 20, 20, 20}, {10, 4, 8, 8, 12, 9, 3})
                           : ExamSources());
        BankQuestionSource source;
        QRandomGenerator random(7);
        for (const PaperKind &k : kKinds) {
            const QString name = QStringLiteral("subject %1 kind %2").arg(int(k.subject)).arg(k.bankKind);
            const std::optional<Exam::ExamQuota> quota = Exam::QuotaFor(k.subject, k.bankKind);
            QVERIFY(quota);
            const WeakPaper::ChapterIds chapters = WeakPaper::ChapterIdsOf(source, *quota);
            const QList<int> mock = toInts(source.Ids(quota->statement()));
            // A little record so that all three tiers take part.
            WeakPaper::Histories h;
            for (const QList<int> &ids : chapters)
                for (qsizetype i = 0; i < ids.size(); i += 3) h[ids[i]] = {at(0, i % 2 == 0)};
            const QList<int> weak = WeakPaper::Compose(*quota, chapters, h, random);
            QVERIFY2(std::is_sorted(mock.begin(), mock.end()), qPrintable(name));
            QVERIFY2(std::is_sorted(weak.begin(), weak.end()), qPrintable(name));
            QCOMPARE(weak.size(), mock.size());
            QCOMPARE(perChapter(weak, chapters), perChapter(mock, chapters));
            if (!shortChapters) QCOMPARE(weak.size(), quota->questions());
        }
    }

    // Within a chapter: wrong ones first (the most recently wrong first), then never answered,
    // then the rest.
    void weakQuestionsFirst_data() {
        QTest::addColumn<int>("quota");
        QTest::addColumn<QList<int>>("expected");  // ids that must be on the paper
        QTest::addColumn<QList<int>>("absent");    // ids that must not
        // Ids 1-4 wrong (last wrong days: 1 on day 5, 2 on day 1, 3 on day 3 then right on day 4,
        // 4 on day 2); 5-6 never answered; 7-10 right only.
        QTest::newRow("two most recent wrong") << 2 << QList<int>{1, 3} << QList<int>{2, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("all wrong") << 4 << QList<int>{1, 2, 3, 4} << QList<int>{5, 6, 7, 8, 9, 10};
        QTest::newRow("wrong and never answered") << 6 << QList<int>{1, 2, 3, 4, 5, 6}
                                                  << QList<int>{7, 8, 9, 10};
        QTest::newRow("then the rest") << 8 << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{};
        QTest::newRow("chapter short") << 30 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{};
    }
    void weakQuestionsFirst() {
        QFETCH(int, quota);
        QFETCH(QList<int>, expected);
        QFETCH(QList<int>, absent);
        const WeakPaper::ChapterIds chapters = {{1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, {2, {11, 12}}};
        WeakPaper::Histories h;
        h[1] = {at(0, true), at(5, false)};
        h[2] = {at(1, false)};
        h[3] = {at(3, false), at(4, true)};
        h[4] = {at(2, false), at(2, true, 1)};
        for (int id = 7; id <= 10; ++id) h[id] = {at(id, true)};
        h[11] = {at(0, false)};  // another chapter: never on a chapter-1 paper
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QRandomGenerator random(seed);
            const QList<int> paper = WeakPaper::Compose(oneChapter(quota), chapters, h, random);
            QCOMPARE(paper.size(), std::min(quota, 10));
            QVERIFY(std::is_sorted(paper.begin(), paper.end()));
            for (int id : expected) QVERIFY2(paper.contains(id), qPrintable(QString::number(id)));
            for (int id : absent) QVERIFY2(!paper.contains(id), qPrintable(QString::number(id)));
        }
    }
};

QTEST_GUILESS_MAIN(TstWeakPaper)
#include "tst_weakpaper.moc"
