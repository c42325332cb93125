#include <QRegularExpression>
#include <QTest>

#include "core/practice/AnswerSheet.h"
#include "core/exam/Exam.h"
#include "core/exam/ExamSession.h"
#include "data/SqliteHelper.h"
#include "TestBank.h"

namespace {

QString drawsText(const Exam::ExamQuota &q) {
    QStringList parts;
    for (const Exam::ChapterDraw &d : q.draws)
        parts << QStringLiteral("%1:%2").arg(d.chapter).arg(d.count);
    return parts.join(',');
}

// A sheet of cells with the given states, in the given table.
QStringList cells(const QStringList &states, const QString &table, int emptyCells = 0) {
    QStringList texts;
    for (int i = 0; i < states.size(); ++i)
        texts << SheetCell::Text(i + 1, QString::number(100 + i), states[i] == "-1" ? "" : "A",
                                 states[i], table);
    for (int i = 0; i < emptyCells; ++i) texts << QString();
    return texts;
}

QStringList repeat(const QString &s, int n) {
    return QStringList(n, s);
}

// Chapter -> number of drawn rows, and whether the ids come back ascending.
QMap<int, int> chapterCounts(const QString &table, TSQLiteTable &paper, bool *ascending) {
    QStringList ids;
    QList<int> order;
    for (paper.MoveFirst(); !paper.AtEnd(); paper.MoveNext()) {
        ids << paper.GetFieldValByName("id");
        order << ids.last().toInt();
    }
    *ascending = std::is_sorted(order.begin(), order.end()) &&
                 std::adjacent_find(order.begin(), order.end()) == order.end();
    QMap<int, int> counts;
    if (ids.isEmpty()) return counts;
    auto t = RunSelection(" select ChapterID, count(*) as n from " + table + " where id in (" +
                          ids.join(',') + ") group by ChapterID ");
    for (; !t->AtEnd(); t->MoveNext())
        counts[t->GetFieldValByName("ChapterID").toInt()] = t->GetFieldValByName("n").toInt();
    return counts;
}

}  // namespace

// Subjects in the data tables are written 0 (subject 1) and 1 (subject 4).
Subject subjectOf(int subject) { return subject == 0 ? Subject::Km1 : Subject::Km4; }

class TstExamCore : public QObject {
    Q_OBJECT
private slots:
    void quotaRows_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("draws");
        QTest::addColumn<int>("questions");
        const QString car = QStringLiteral("驾驶理论考试系统【小车类（科目一）】");
        const QString km4 =
            QStringLiteral("驾驶理论考试系统【安全文明驾驶常识类（科目三，俗称科目四）】");
        QTest::newRow("small car") << 0 << 1 << car << "tb_Test_Km1"
                                   << "1:34,2:32,3:22,4:12" << 100;
        QTest::newRow("subject 4 practised, subject 1 exam") << 0 << 5 << car << "tb_Test_Km1"
                                                             << "1:34,2:32,3:22,4:12" << 100;
        QTest::newRow("bus") << 0 << 2 << QStringLiteral("驾驶理论考试系统【客车类（科目一）】")
                             << "tb_Test_Km1"
                             << "1:34,2:17,3:22,4:12,5:15" << 100;
        QTest::newRow("truck") << 0 << 3 << QStringLiteral("驾驶理论考试系统【货车类（科目一）】")
                               << "tb_Test_Km1"
                               << "1:34,2:17,3:22,4:12,6:15" << 100;
        QTest::newRow("reinstatement")
            << 0 << 4 << QStringLiteral("驾驶理论考试系统【恢复驾驶资格类】") << "tb_Test_Km1"
            << "1:44,2:23,3:33" << 100;
        QTest::newRow("subject 4, kind 1") << 1 << 1 << km4 << "tb_Test_Km4"
                                           << "1:6,2:13,3:5,4:6,5:11,6:7,7:2" << 50;
        QTest::newRow("subject 4, unknown kind") << 1 << 9 << km4 << "tb_Test_Km4"
                                                 << "1:6,2:13,3:5,4:6,5:11,6:7,7:2" << 50;
    }
    void quotaRows() {
        QFETCH(int, subject);
        QFETCH(int, kind);
        const auto q = Exam::QuotaFor(subjectOf(subject), kind);
        QVERIFY(q);
        QTEST(q->caption, "caption");
        QTEST(q->table, "table");
        QTEST(drawsText(*q), "draws");
        QTEST(q->questions(), "questions");
    }

    void noRowForUnknownKind() {
        for (int kind : {0, 6, -1}) QVERIFY(!Exam::QuotaFor(Exam::Km1, kind));
    }

    // Every fragment draws its own chapter and count from the row's table; all but the last end
    // in "union", and the statement is the fragments each followed by CR LF.
    void fragmentsFollowTheDraws() {
        const QRegularExpression shape(QStringLiteral(
            "^ select \\* from \\(select id,Answer from (tb_Test_Km[14]) where ChapterID= (\\d) "
            "order by random\\(\\) limit (\\d+) *\\)(union )?( *)$"));
        for (auto [subject, kind] : {std::pair{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}}) {
            const auto q = Exam::QuotaFor(subjectOf(subject), kind);
            QCOMPARE(q->fragments.size(), q->draws.size());
            QString statement;
            for (int i = 0; i < q->fragments.size(); ++i) {
                const auto m = shape.match(q->fragments[i]);
                QVERIFY2(m.hasMatch(), qPrintable(q->fragments[i]));
                QCOMPARE(m.captured(1), q->table);
                QCOMPARE(m.captured(2).toInt(), q->draws[i].chapter);
                QCOMPARE(m.captured(3).toInt(), q->draws[i].count);
                const bool last = i == q->fragments.size() - 1;
                QCOMPARE(m.captured(4).isEmpty(), last);
                statement += q->fragments[i] + "\r\n";
            }
            QCOMPARE(q->statement(), statement);
        }
    }

    // The blanks of the papers' fragments are part of their text.
    void fragmentBlanks_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("fragment");
        const QString km1 = " select * from (select id,Answer from tb_Test_Km1 where ChapterID= ";
        const QString km4 = " select * from (select id,Answer from tb_Test_Km4 where ChapterID= ";
        QTest::newRow("car first") << 0 << 1 << 0 << km1 + "1 order by random() limit 34 )union ";
        QTest::newRow("car last") << 0 << 1 << 3 << km1 + "4 order by random() limit 12)       ";
        QTest::newRow("bus chapter 4")
            << 0 << 2 << 3 << km1 + "4 order by random() limit 12 )union ";
        QTest::newRow("truck last") << 0 << 3 << 4 << km1 + "6 order by random() limit 15)       ";
        QTest::newRow("reinstatement last")
            << 0 << 4 << 2 << km1 + "3 order by random() limit 33)       ";
        QTest::newRow("km4 chapter 1")
            << 1 << 1 << 0 << km4 + "1 order by random() limit 6 )union ";
        QTest::newRow("km4 chapter 3")
            << 1 << 1 << 2 << km4 + "3 order by random() limit 5  )union ";
        QTest::newRow("km4 chapter 6")
            << 1 << 1 << 5 << km4 + "6 order by random() limit 7  )union ";
        QTest::newRow("km4 last") << 1 << 1 << 6 << km4 + "7 order by random() limit 2)        ";
    }
    void fragmentBlanks() {
        QFETCH(int, subject);
        QFETCH(int, kind);
        QFETCH(int, index);
        QTEST(Exam::QuotaFor(subjectOf(subject), kind)->fragments.value(index), "fragment");
    }

    // Run on a bank whose chapters are large enough: each chapter gives its count, the rows come
    // back in ascending id order, and two draws differ.
    void statementsOnBank() {
        BankDir bank(SyntheticSources({50, 40, 40, 20, 20, 20}, {10, 15, 8, 8, 12, 9, 3}));
        for (auto [subject, kind] : {std::pair{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}}) {
            const auto q = Exam::QuotaFor(subjectOf(subject), kind);
            auto first = RunSelection(q->statement());
            QCOMPARE(first->RowCount(), q->questions());
            bool ascending = false;
            const QMap<int, int> counts = chapterCounts(q->table, *first, &ascending);
            QVERIFY(ascending);
            QMap<int, int> expected;
            for (const auto &d : q->draws) expected[d.chapter] = d.count;
            QCOMPARE(counts, expected);

            auto second = RunSelection(q->statement());
            QStringList a, b;
            for (first->MoveFirst(); !first->AtEnd(); first->MoveNext())
                a << first->GetFieldValByName("id");
            for (; !second->AtEnd(); second->MoveNext()) b << second->GetFieldValByName("id");
            QVERIFY2(a != b, "two draws gave the same paper");
        }
    }

    void shortChapterGivesShortPaper() {
        BankDir bank(SyntheticSources({50, 40, 20, 20}, {}));
        auto paper = RunSelection(Exam::QuotaFor(Exam::Km1, 1)->statement());
        QCOMPARE(paper->RowCount(), 98);
        bool ascending = false;
        QCOMPARE(chapterCounts("tb_Test_Km1", *paper, &ascending).value(3), 20);
    }

    void startButton_data() {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("even") << QSize(1296, 776) << QPoint(718, 423);
        QTest::newRow("odd, halves down to even") << QSize(1297, 777) << QPoint(718, 423);
        QTest::newRow("odd, halves up to even") << QSize(1299, 779) << QPoint(720, 425);
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QPoint(753, 419);
    }
    void startButton() {
        QFETCH(QSize, outer);
        QTEST(Exam::StartButtonPosition(outer), "position");
    }

    // The exam clock: from "before" (reached by ticking from the start), one second off.
    void countdownStep_data() {
        QTest::addColumn<int>("ticksToBefore");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("start") << 0 << "45:00" << "44:59";
        QTest::newRow("minute boundary") << 2100 << "10:00" << "09:59";
        QTest::newRow("within a minute") << 2663 << "00:37" << "00:36";
        QTest::newRow("last second") << 2699 << "00:01" << "00:00";
        QTest::newRow("never below zero") << 2700 << "00:00" << "00:00";
    }
    void countdownStep() {
        QFETCH(int, ticksToBefore);
        ExamSession s;
        s.Start();
        for (int i = 0; i < ticksToBefore; ++i) s.Tick();
        QTEST(s.Clock(), "before");
        s.Tick();
        QTEST(s.Clock(), "after");
    }

    void countdownLastsFortyFiveMinutes() {
        ExamSession s;
        s.Start();
        QCOMPARE(s.Clock(), Exam::kFullTime);
        for (int i = 0; i < 2699; ++i) {
            QVERIFY(!s.Tick());
            QVERIFY(s.Clock() != Exam::kTimeUp);
        }
        QCOMPARE(s.Clock(), QString("00:01"));
        QVERIFY(s.Tick());
        QCOMPARE(s.Clock(), Exam::kTimeUp);
    }

    void score_data() {
        QTest::addColumn<QStringList>("sheet");
        QTest::addColumn<int>("score");
        QTest::newRow("subject 1, all right") << cells(repeat("1", 100), "tb_Test_Km1") << 100;
        QTest::newRow("subject 4, all right") << cells(repeat("2", 50), "tb_Test_Km4") << 100;
        QTest::newRow("45 right, 5 unanswered")
            << cells(repeat("2", 45) + repeat("-1", 5), "tb_Test_Km4") << 90;
        QTest::newRow("44 right, 3 wrong, 3 unanswered")
            << cells(repeat("0", 3) + repeat("2", 44) + repeat("-1", 3), "tb_Test_Km4") << 88;
        QTest::newRow("nothing answered") << cells(repeat("-1", 100), "tb_Test_Km1") << 0;
        QTest::newRow("short paper, empty cells count nothing")
            << cells(repeat("1", 97) + repeat("0", 1), "tb_Test_Km1", 2) << 97;
    }
    void score() {
        QFETCH(QStringList, sheet);
        QFETCH(int, score);
        QCOMPARE(Exam::Score(sheet), score);
        QCOMPARE(Exam::ScoreLine(score), QStringLiteral("得分：%1分").arg(score));
    }

    void rightStateIsThePoints() {
        QCOMPARE(Exam::RightState("tb_Test_Km1"), QString("1"));
        QCOMPARE(Exam::RightState("tb_Test_Km4"), QString("2"));
    }
};

QTEST_GUILESS_MAIN(TstExamCore)
#include "tst_exam_core.moc"
