#include <QTest>

#include "core/record/Clock.h"
#include "core/record/ReviewBook.h"
#include "core/record/ReviewSchedule.h"

using namespace ReviewSchedule;

namespace {

const QDate kStart(2026, 12, 1);

// A history written as "day:r" / "day:w" tokens, days counted from kStart, in the order given;
// ties on a day keep their order (minutes apart).
QList<Answer> history(const QString &text) {
    QList<Answer> answers;
    int minute = 0;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(QLatin1Char(':'));
        answers.append({kStart.addDays(parts[0].toInt()), QTime(8, 0).addSecs(60 * minute++),
                        parts[1] == QLatin1String("r")});
    }
    return answers;
}


}  // namespace

// The review rule: answer histories and a day to the question's next due date.
class TstReviewSchedule : public QObject {
    Q_OBJECT
private slots:
    void plan_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("state");  // 0 never answered, 1 due, 2 rests
        QTest::addColumn<int>("dueDay"); // days from kStart; -1 for none
        QTest::addColumn<int>("today");  // the day asked about
        QTest::addColumn<bool>("dueToday");

        QTest::newRow("never answered") << "" << 0 << -1 << 0 << false;
        QTest::newRow("wrong: due the next day") << "0:w" << 1 << 1 << 0 << false;
        QTest::newRow("wrong, asked the next day") << "0:w" << 1 << 1 << 1 << true;
        QTest::newRow("overdue stays due") << "0:w" << 1 << 1 << 20 << true;
        QTest::newRow("first answer right: 3 days") << "0:r" << 1 << 3 << 2 << false;
        QTest::newRow("wrong then right next day: 3") << "0:w 1:r" << 1 << 4 << 4 << true;
        QTest::newRow("steps 1 3 7 15 30") << "0:w 1:r 4:r 11:r 26:r" << 1 << 56 << 55 << false;
        QTest::newRow("fifth right day rests") << "0:w 1:r 4:r 11:r 26:r 56:r" << 2 << -1 << 100 << false;
        QTest::newRow("right days early still count") << "0:w 1:r 2:r" << 1 << 9 << 9 << true;
        QTest::newRow("wrong starts it over") << "0:w 1:r 4:r 11:w" << 1 << 12 << 12 << true;
        QTest::newRow("rested, then wrong") << "0:r 1:r 2:r 3:r 4:r 9:w" << 1 << 10 << 10 << true;
        QTest::newRow("same day counts once") << "0:w 1:r 1:r 1:r" << 1 << 4 << 3 << false;
        QTest::newRow("wrong then right on one day is wrong") << "0:r 5:w 5:r" << 1 << 6 << 6 << true;
        QTest::newRow("right then wrong on one day is wrong") << "0:r 5:r 5:w" << 1 << 6 << 6 << true;
    }
    void plan() {
        QFETCH(QString, answers);
        QFETCH(int, state);
        QFETCH(int, dueDay);
        QFETCH(int, today);
        QFETCH(bool, dueToday);
        const Plan p = PlanFor(history(answers));
        QCOMPARE(static_cast<int>(p.state), state);
        QCOMPARE(p.due, dueDay < 0 ? QDate() : kStart.addDays(dueDay));
        QCOMPARE(DueOn(p, kStart.addDays(today)), dueToday);
    }

    // The due list runs oldest due first (equal dates by id), leaves out the never answered, the
    // resting and those not due yet; the counts split today from the following 7 days.
    void dueListAndCounts() {
        const Histories h = {
            {7, history("5:w")},                  // due day 6
            {3, history("0:w")},                  // due day 1
            {9, history("2:w")},                  // due day 3
            {4, history("5:w")},                  // due day 6
            {5, {}},                              // never answered
            {6, history("0:r 1:r 2:r 3:r 4:r")},  // rests
            {8, history("6:r")},                  // due day 9
            {2, history("6:w 6:r 6:r")},          // due day 7
            {1, history("6:w 7:r 8:r 9:r")},      // due day 9 + 15 = 24
        };
        const QDate today = kStart.addDays(6);
        const QList<DueQuestion> due = DueList(h, today);
        QList<int> ids;
        for (const DueQuestion &d : due) ids << d.id;
        QCOMPARE(ids, (QList<int>{3, 9, 4, 7}));
        QCOMPARE(due.first().due, kStart.addDays(1));
        const DueCounts c = CountDue(h, today);
        QCOMPARE(c.today, 4);
        QCOMPARE(c.nextWeek, 2);  // 2 (day 7) and 8 (day 9); 1 is due on day 24
        QCOMPARE(CountDue(h, kStart.addDays(40)).today, 7);
        // Within the questions of a bank kind only.
        const QSet<int> kind = {4, 8, 9, 5};
        QCOMPARE(CountDue(h, today, &kind).today, 2);
        QCOMPARE(CountDue(h, today, &kind).nextWeek, 1);
        QCOMPARE(DueList(h, today, &kind).first().id, 9);
    }

    // The book in memory follows the answers that pass the study log: a question due today and
    // answered right leaves today's list, one answered wrong comes back tomorrow; answers to a
    // table not read from the record yet are left to the record.
    void bookFollowsTheAnswers() {
        ReviewBook book;
        StudyLog log;
        log.Add(&book);
        const QString km1 = QStringLiteral("tb_Test_Km1");
        book.Load(km1, {{3, history("0:w")}, {9, history("2:w")}});
        const QDate today = kStart.addDays(4);
        QCOMPARE(CountDue(book.Histories(km1), today).today, 2);

        AnswerEvent e;
        e.table = km1;
        e.time = QDateTime(today, QTime(9, 0));
        e.id = "3";
        e.right = true;
        log.Answered(e);
        QCOMPARE(DueList(book.Histories(km1), today).size(), 1);
        e.id = "12";
        e.right = false;
        log.Answered(e);
        QCOMPARE(CountDue(book.Histories(km1), today).today, 1);
        QCOMPARE(CountDue(book.Histories(km1), today.addDays(1)).today, 2);  // 9 and 12

        e.table = QStringLiteral("tb_Test_Km4");
        log.Answered(e);
        QVERIFY(!book.Loaded(e.table));
        QVERIFY(book.Histories(e.table).isEmpty());
    }

    // Today is the injected clock's date.
    void todayFromTheClock() {
        Clock::Set([] { return QDateTime(QDate(2027, 3, 4), QTime(23, 59)); });
        QCOMPARE(Today(), QDate(2027, 3, 4));
        Clock::Set(nullptr);
        QCOMPARE(Today(), QDate::currentDate());
    }
};

QTEST_GUILESS_MAIN(TstReviewSchedule)
#include "tst_reviewschedule.moc"
