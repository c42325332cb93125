// The learner's record and the statistics over it, on a small generated bank: subject 1 with
// 4, 2, 2, 2 questions in chapters 1-4 (ids 1-10; odd ids are single choice "AC", even ids
// true/false "AE"), subject 4 with 2, 2, 1, 1, 1, 1, 1 questions in chapters 1-7 (ids 1-9).
#include <QDir>
#include <QFile>
#include <QTest>

#include "TestBank.h"
#include "core/record/Clock.h"
#include "core/record/LearnerRecord.h"
#include "core/record/Statistics.h"
#include "data/Sqlite3.h"
#include "data/SqliteHelper.h"

namespace {

const QString km1 = QStringLiteral("tb_Test_Km1");
const QString km4 = QStringLiteral("tb_Test_Km4");
const QString kOrder = QStringLiteral("「01.顺序练习」");

banksource::Sources fixture() { return SyntheticSources({4, 2, 2, 2}, {2, 2, 1, 1, 1, 1, 1}); }

AnswerEvent answer(const QString &table, int id, bool right, const QString &mode = kOrder) {
    AnswerEvent e;
    e.bankKind = table == km4 ? 5 : 1;
    e.table = table;
    e.id = QString::number(id);
    e.mode = mode;
    e.given = right ? QStringLiteral("A") : QStringLiteral("B");
    e.right = right;
    return e;
}

// The answers behind the statistics table: subject 1 q1 right twice, q2 wrong, q3 wrong then
// right, q5 right; subject 4 q1 right, q2 wrong, q3 right twice. q2 of subject 1 is in the
// wrong-question book.
void answerFixture(LearnerRecord &r) {
    for (auto [id, right] : QList<QPair<int, bool>>{{1, true}, {1, true}, {2, false}, {3, false}, {3, true}, {5, true}})
        r.Answered(answer(km1, id, right));
    for (auto [id, right] : QList<QPair<int, bool>>{{1, true}, {2, false}, {3, true}, {3, true}})
        r.Answered(answer(km4, id, right));
    QVERIFY(RunStatement(" update tb_Test_Km1 set isWrong = 1 where id = 2 "));
}

// A group as "questions/answered/rate/wrong book".
QString row(const Statistics::Group &g) {
    return QStringLiteral("%1/%2/%3/%4").arg(g.questions).arg(g.answered).arg(Statistics::RateText(g.rightRate())).arg(g.wrongBook);
}
QStringList rows(const QList<Statistics::Group> &groups, int max) {
    QStringList r;
    for (int i = 0; i < groups.size() && i < max; ++i) r << row(groups[i]);
    return r;
}

int scalar(sqlite3 *db, const char *sql) {
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return -1;
    const int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
}

}  // namespace

class TstRecord : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Clock::Set([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
    }
    void cleanup() {
        Clock::Set({});
        CloseBank();
    }

    // Hand-computed: subject 1 chapter 1 has 4 questions, 3 answered, 3 of 5 answers right
    // (60%), mastery (1 + 0 + 0.5 + 0) / 4 = 0.375; chapter 2 mastery 0.5; chapters 3-6 none.
    // Small car 34 x 0.375 + 32 x 0.5 = 28.75 -> 29; bus 34 x 0.375 + 17 x 0.5 = 21.25 -> 21;
    // reinstatement 44 x 0.375 + 23 x 0.5 = 28;
    // subject 4 (2 points each) 6 x 0.5 x 2 + 13 x 0.5 x 2 = 19.
    void statisticsEqualHandComputedValues_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("overall");
        QTest::addColumn<QStringList>("chapters");
        QTest::addColumn<QStringList>("categories");  // the first three: A, B, C for subject 1
        QTest::addColumn<int>("estimate");
        QTest::addColumn<QStringList>("weakest");
        QTest::newRow("small car") << 1 << true << "已练 4 / 共 10 题"
                                   << QStringList{"4/3/60%/1", "2/1/100%/0", "2/0/—/0", "2/0/—/0"}
                                   << QStringList{"10/4/67%/1", "0/0/—/0", "5/3/80%/0"} << 29
                                   << QStringList{"三.安全行车、文明驾驶基础知识", "四.机动车驾驶操作相关基础知识"};
        QTest::newRow("reinstatement") << 4 << true << "已练 4 / 共 8 题"
                                       << QStringList{"4/3/60%/1", "2/1/100%/0", "2/0/—/0"}
                                       << QStringList{"8/4/67%/1", "0/0/—/0", "4/3/80%/0"} << 28
                                       << QStringList{"三.安全行车、文明驾驶基础知识", "一.道路交通安全法律、法规和规章"};
        QTest::newRow("bus without chapter 5 questions") << 2 << true << "已练 4 / 共 10 题"
                                                         << QStringList{"4/3/60%/1", "2/1/100%/0", "2/0/—/0", "2/0/—/0", "0/0/—/0"}
                                                         << QStringList{"10/4/67%/1", "0/0/—/0", "5/3/80%/0"} << 21
                                                         << QStringList{"三.安全行车、文明驾驶基础知识", "四.机动车驾驶操作相关基础知识"};
        QTest::newRow("subject 4") << 5 << true << "已练 3 / 共 9 题" << QStringList{"2/2/50%/0", "2/1/100%/0", "1/0/—/0", "1/0/—/0", "1/0/—/0",
                                                              "1/0/—/0", "1/0/—/0"}
                                   << QStringList{} << 19 << QStringList{};
        QTest::newRow("nothing answered") << 1 << false << "已练 0 / 共 10 题"
                                          << QStringList{"4/0/—/0", "2/0/—/0", "2/0/—/0", "2/0/—/0"}
                                          << QStringList{"10/0/—/0", "0/0/—/0", "5/0/—/0"} << 0
                                          << QStringList{"一.道路交通安全法律、法规和规章", "二.交通信号"};
    }
    void statisticsEqualHandComputedValues() {
        QFETCH(int, kind);
        QFETCH(bool, answered);
        QFETCH(QString, overall);
        QFETCH(QStringList, chapters);
        QFETCH(QStringList, categories);
        QFETCH(int, estimate);
        QFETCH(QStringList, weakest);
        BankDir bank(fixture());
        LearnerRecord record;
        if (answered) answerFixture(record);
        const Statistics::Report r = Statistics::Compute(record, kind);
        QCOMPARE(Statistics::OverallLine(r), overall);
        QCOMPARE(rows(r.chapters, 10), chapters);
        if (!categories.isEmpty()) QCOMPARE(rows(r.categories, 3), categories);
        QVERIFY(r.estimate.has_value());
        QCOMPARE(*r.estimate, estimate);
        QCOMPARE(r.fullScore, 100);
        QStringList weak;
        for (const auto &g : r.weakest) weak << g.title;
        if (kind != 5) QCOMPARE(weak, weakest);
        const QString text = Statistics::EstimateText(r);
        QVERIFY2(text.startsWith(QStringLiteral("预计考试得分：%1 分").arg(estimate)), qPrintable(text));
        for (const QString &w : weakest)
            if (kind != 5 && answered) QVERIFY2(text.contains(w), qPrintable(text));
    }

    // The record lives in Record.db of the current directory, with its schema version, and
    // holds each answer with its time, kind, mode, answer and flags.
    void answersAndPapersAreKept() {
        BankDir bank(fixture());
        {
            LearnerRecord record;
            AnswerEvent e = answer(km1, 3, false, QStringLiteral("「模拟考试」"));
            e.exam = true;
            e.time = QDateTime(QDate(2026, 2, 27), QTime(20, 15, 30));
            record.Answered(e);
            PaperResult p;
            p.time = QDateTime(QDate(2026, 2, 27), QTime(20, 40));
            p.subject = Subject::Km1;
            p.bankKind = 1;
            p.table = km1;
            p.score = 91;
            p.secondsUsed = 1500;
            p.answers = {{"3", "B", false}, {"4", "", false}, {"5", "A", true}, {"6", "对", false}};
            record.HandedIn(p);
            p.time = QDateTime(QDate(2026, 2, 28), QTime(8, 0));  // a later one
            p.score = 60;
            p.answers = {{"1", "A", true}};
            record.HandedIn(p);
        }
        QVERIFY(QFile::exists(QDir::current().filePath("Record.db")));
        LearnerRecord record;
        QCOMPARE(scalar(record.handle(), "PRAGMA user_version"), LearnerRecord::kSchemaVersion);
        auto t = RunSelectionAt(record.FilePath(), std::nullopt,
                                "select time, bank_kind, bank_id, mode, given, right, exam from answer");
        QCOMPARE(t->RowCount(), 1);
        QCOMPARE(t->GetFields(0), QString("2026-02-27 20:15:30.000"));
        QCOMPARE(t->GetFields(1) + t->GetFields(2) + t->GetFields(3) + t->GetFields(4) + t->GetFields(5) + t->GetFields(6),
                 QString("13「模拟考试」B01"));
        const auto papers = record.Papers();
        QCOMPARE(papers.size(), 2);
        QCOMPARE(papers[0].score, 60);  // newest first
        const LearnerRecord::Paper &p = papers[1];
        QCOMPARE(p.time, QDateTime(QDate(2026, 2, 27), QTime(20, 40)));
        QCOMPARE(QList<int>({p.score, p.secondsUsed, p.questions, p.wrong, p.unanswered, p.bankKind}),
                 QList<int>({91, 1500, 4, 2, 1, 1}));
        // Wrong and unanswered questions in sheet order (the unanswered 4 included).
        QCOMPARE(record.RetryIds(p.id), QList<int>({3, 4, 6}));
        QCOMPARE(record.RetryIds(papers[0].id), QList<int>());
    }

    // A new bank whose ids are shifted keeps each question's record; a question whose text
    // changed starts afresh.
    void identityFollowsShiftedIdsAndNotChangedText() {
        BankDir bank(fixture());
        LearnerRecord record;
        record.Answered(answer(km1, 3, true));
        record.Answered(answer(km1, 4, false));
        record.SetFavourite(km1, 3, true);
        record.SetFavourite(km1, 4, true);
        PaperResult p;
        p.table = km1;
        p.bankKind = 1;
        p.answers = {{"4", "A", false}};
        record.HandedIn(p);
        QCOMPARE(record.SheetMarks(km1, kOrder), (QHash<int, bool>{{3, true}, {4, false}}));

        QVERIFY(RunStatement(" update tb_Test_Km1 set id = id + 100 "));
        QVERIFY(RunStatement(" update tb_Test_Km1 set Question = '改过的题' where id = 103 "));
        QCOMPARE(record.SheetMarks(km1, kOrder), (QHash<int, bool>{{104, false}}));
        QCOMPARE(record.FavouriteIds(km1), QList<int>({104}));
        QVERIFY(record.IsFavourite(km1, 104));
        QVERIFY(!record.IsFavourite(km1, 103));
        QCOMPARE(record.RetryIds(record.Papers()[0].id), QList<int>({104}));
        const ReviewSchedule::Histories histories = record.Histories(km1);
        QCOMPARE(histories.keys(), QList<int>({104}));
        QCOMPARE(histories[104].size(), 1);
        QCOMPARE(histories[104][0].right, false);
        const Statistics::Report r = Statistics::Compute(record, 1);
        QCOMPARE(Statistics::OverallLine(r), QString("已练 1 / 共 10 题"));
        // Answered again, the changed question has a record of its own from now on.
        record.Answered(answer(km1, 103, false));
        QCOMPARE(record.SheetMarks(km1, kOrder), (QHash<int, bool>{{103, false}, {104, false}}));
    }

    // The readiness line: the recent papers' average and lowest score; the expected score
    // counts the estimate from practice in place of each of the five papers not sat yet.
    void readinessLine_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("estimate");  // -1: none
        QTest::addColumn<QString>("line");
        QTest::newRow("five papers") << QList<int>{96, 86, 98, 90, 100} << 50
                                     << "最近 5 次模拟平均 94 分，最低 86 分；预计得分 94 分左右。";
        QTest::newRow("two papers") << QList<int>{92, 88} << 60 << "最近 2 次模拟平均 90 分，最低 88 分；预计得分 72 分左右。";
        QTest::newRow("no estimate") << QList<int>{92, 88} << -1 << "最近 2 次模拟平均 90 分，最低 88 分；预计得分 90 分左右。";
        QTest::newRow("no papers") << QList<int>{} << 71 << "还没有模拟考试记录；按练习情况预计得分 71 分左右。";
        QTest::newRow("nothing") << QList<int>{} << -1 << "还没有模拟考试记录。";
    }
    void readinessLine() {
        QFETCH(QList<int>, scores);
        QFETCH(int, estimate);
        QFETCH(QString, line);
        QCOMPARE(Statistics::ReadinessText(scores, estimate < 0 ? std::nullopt : std::optional<int>(estimate)), line);
    }

    // Favourites are set and cleared per question, kept across a restart, and listed ascending;
    // the last answer of a mode gives the sheet mark, other modes do not count.
    void favouritesAndSheetMarks() {
        BankDir bank(fixture());
        {
            LearnerRecord record;
            for (int id : {7, 2, 5}) record.SetFavourite(km1, id, true);
            record.SetFavourite(km1, 5, false);
            record.SetFavourite(km4, 2, true);
            record.SetFavourite(km1, 999, true);  // not in the bank: nothing
            record.Answered(answer(km1, 1, false));
            record.Answered(answer(km1, 1, true));
            record.Answered(answer(km1, 2, true));
            record.Answered(answer(km1, 2, false, QStringLiteral("「02.随机练习」")));
        }
        LearnerRecord record;
        QCOMPARE(record.FavouriteIds(km1), QList<int>({2, 7}));
        QCOMPARE(record.FavouriteIds(km4), QList<int>({2}));
        QVERIFY(record.IsFavourite(km1, 7));
        QVERIFY(!record.IsFavourite(km1, 5));
        QCOMPARE(record.SheetMarks(km1, kOrder), (QHash<int, bool>{{1, true}, {2, true}}));
        QCOMPARE(record.SheetMarks(km1, QStringLiteral("「02.随机练习」")), (QHash<int, bool>{{2, false}}));
        QCOMPARE(IdSelection(km1, record.FavouriteIds(km1), "1,2,3,4"),
                 StatementText({" select id, Answer ", " from tb_Test_Km1 ", " where id in ( 2,7 ) ",
                                " and ChapterID in ( 1,2,3,4 ) ", " order by id asc "}));
        QCOMPARE(IdSelection(km1, {}), QString());
    }

    // A file that is not a record, a damaged one, one the program cannot open and one of a newer
    // program: told once, nothing recorded, the learner's file never overwritten; a damaged one
    // is moved aside under a dated name.
    void unusableFilesAreToldOnceAndKept_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("movedAside");
        QTest::newRow("not a database") << "garbage" << "已损坏" << true;
        QTest::newRow("damaged pages") << "damaged" << "已损坏" << true;
        QTest::newRow("cannot be opened") << "folder" << "无法打开或写入" << false;
        QTest::newRow("newer program") << "newer" << "无法打开或写入" << false;
    }
    void unusableFilesAreToldOnceAndKept() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, movedAside);
        BankDir bank(fixture());
        const QString path = QDir::current().filePath("Record.db");
        if (kind == "garbage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
        } else if (kind == "damaged") {
            {
                LearnerRecord r;
                for (int i = 0; i < 400; ++i) r.Answered(answer(km1, 1 + i % 10, i % 3 == 0));
            }
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 3 * 4096);
            f.seek(2 * 4096);  // the middle of the answers' pages
            f.write(QByteArray(4096, '\xa5'));
        } else if (kind == "folder") {
            QVERIFY(QDir::current().mkdir("Record.db"));
        } else {
            LearnerRecord r;
            QVERIFY(r.Available());
            QCOMPARE(scalar(r.handle(), "PRAGMA user_version = 99"), -1);
        }
        const QByteArray before = QFileInfo(path).isFile() ? [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }() : QByteArray();

        QStringList told;
        LearnerRecord record;
        record.SetProblemHandler([&](const QString &m) { told << m; });
        record.Answered(answer(km1, 1, true));
        record.Answered(answer(km1, 2, true));
        record.SetFavourite(km1, 1, true);
        QCOMPARE(record.FavouriteIds(km1), QList<int>());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(message), qPrintable(told[0]));
        QVERIFY(!record.Available());

        const QStringList aside = QDir::current().entryList({"Record-damaged-*.db"});
        if (movedAside) {
            QCOMPARE(aside, QStringList{"Record-damaged-20260301-090000.db"});
            QVERIFY2(told[0].contains(aside[0]), qPrintable(told[0]));
            QVERIFY(!QFile::exists(path));
            QFile kept(aside[0]);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
            // The next start begins a new record beside the kept one.
            LearnerRecord next;
            next.Answered(answer(km1, 1, true));
            QCOMPARE(next.SheetMarks(km1, kOrder).size(), 1);
        } else {
            QCOMPARE(aside, QStringList());
            if (!before.isEmpty()) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), before);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstRecord)
#include "tst_record.moc"
