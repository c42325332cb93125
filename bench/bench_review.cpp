// Review plans and the weak-point paper over a record of 50,000 answers to 1,700 subject-1
// questions spread over 90 days (about four in five right):
// - counting the questions due today and listing them, from answer histories in memory;
//   (after each answer the program counts from histories kept in memory, see ReviewBook);
// - the same count with the histories first read from a record file (question and answer
//   tables; what the program does once per question table);
// - composing the small-car weak-point paper.
//
//   bench_review [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/exam/Exam.h"
#include "core/exam/WeakPaper.h"
#include "core/record/ReviewSchedule.h"
#include "data/Sqlite3.h"

namespace {

constexpr int kAnswers = 50000;
constexpr int kQuestions = 1700;
constexpr int kDays = 90;
const QDate kToday(2026, 12, 13);

struct Answer {
    int question;
    QDate day;
    QTime time;
    bool right;
};

// The synthetic record, in the order the answers were given.
const std::vector<Answer> &record() {
    static const std::vector<Answer> answers = [] {
        QRandomGenerator random(42);
        std::vector<Answer> a;
        a.reserve(kAnswers);
        for (int i = 0; i < kAnswers; ++i) {
            const QDate day = kToday.addDays(-kDays + i * kDays / kAnswers);
            a.push_back({1 + int(random.bounded(kQuestions)), day,
                         QTime(8, 0).addSecs(i % 36000), random.bounded(5) != 0});
        }
        return a;
    }();
    return answers;
}

ReviewSchedule::Histories histories() {
    ReviewSchedule::Histories h;
    for (const Answer &a : record()) h[a.question].append({a.day, a.time, a.right});
    return h;
}

void CountDueInMemory(benchmark::State &state) {
    const ReviewSchedule::Histories h = histories();
    for (auto _ : state) benchmark::DoNotOptimize(ReviewSchedule::CountDue(h, kToday).today);
    state.counters["due"] = ReviewSchedule::CountDue(h, kToday).today;
}
BENCHMARK(CountDueInMemory)->Unit(benchmark::kMillisecond);

void DueListInMemory(benchmark::State &state) {
    const ReviewSchedule::Histories h = histories();
    for (auto _ : state) benchmark::DoNotOptimize(ReviewSchedule::DueList(h, kToday).size());
}
BENCHMARK(DueListInMemory)->Unit(benchmark::kMillisecond);

// A record file: questions by table and identity, answers with their local time as text.
class RecordFile {
public:
    RecordFile() {
        const QByteArray path = (dir_.path() + QStringLiteral("/Record.db")).toUtf8();
        sqlite3_open(path.constData(), &db_);
        // The record's connection settings: write-ahead log, the file mapped, an 8 MB cache.
        exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA mmap_size = 67108864;"
             " PRAGMA cache_size = -8000");
        exec("CREATE TABLE question (qid INTEGER PRIMARY KEY, tbl TEXT NOT NULL, digest TEXT NOT NULL,"
             " UNIQUE (tbl, digest));"
             "CREATE TABLE answer (id INTEGER PRIMARY KEY, time TEXT NOT NULL, bank_kind INTEGER NOT NULL,"
             " qid INTEGER NOT NULL REFERENCES question (qid), bank_id INTEGER, mode TEXT NOT NULL,"
             " given TEXT NOT NULL, right INTEGER NOT NULL, exam INTEGER NOT NULL);"
             "CREATE INDEX answer_question ON answer (qid, mode, right);"
             "BEGIN");
        for (int q = 1; q <= kQuestions; ++q)
            exec(QStringLiteral("INSERT INTO question VALUES (%1, 'tb_Test_Km1', 'd%1')").arg(q).toUtf8());
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db_,
                           "INSERT INTO answer (time, bank_kind, qid, bank_id, mode, given, right, exam)"
                           " VALUES (?, 1, ?, ?, '01.顺序练习', 'A', ?, 0)",
                           -1, &insert, nullptr);
        for (const Answer &a : record()) {
            const QByteArray time = QDateTime(a.day, a.time).toString("yyyy-MM-dd HH:mm:ss.zzz").toUtf8();
            sqlite3_bind_text(insert, 1, time.constData(), int(time.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, a.question);
            sqlite3_bind_int(insert, 3, a.question);
            sqlite3_bind_int(insert, 4, a.right);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec("COMMIT");
    }
    ~RecordFile() { sqlite3_close(db_); }

    // The answer histories of a table's questions, read in one query in the order answers were given.
    ReviewSchedule::Histories Histories(const char *table) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT qid, time, right FROM answer NOT INDEXED"
                           " WHERE qid IN (SELECT qid FROM question WHERE tbl = ?) ORDER BY id",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
        ReviewSchedule::Histories h;
        while (sqlite3_step(s) == SQLITE_ROW) {
            const int qid = sqlite3_column_int(s, 0);
            const char *t = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
            // yyyy-MM-dd HH:mm:ss.zzz
            auto num = [t](int at, int n) {
                int v = 0;
                for (int i = 0; i < n; ++i) v = v * 10 + (t[at + i] - '0');
                return v;
            };
            h[qid].append({QDate(num(0, 4), num(5, 2), num(8, 2)),
                                     QTime(num(11, 2), num(14, 2), num(17, 2), num(20, 3)),
                                     sqlite3_column_int(s, 2) != 0});
        }
        sqlite3_finalize(s);
        return h;
    }

private:
    void exec(const char *sql) {
        char *err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) qFatal("%s", err);
    }
    QTemporaryDir dir_;
    sqlite3 *db_ = nullptr;
};

void CountDueFromRecordFile(benchmark::State &state) {
    RecordFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReviewSchedule::CountDue(file.Histories("tb_Test_Km1"), kToday).today);
}
BENCHMARK(CountDueFromRecordFile)->Unit(benchmark::kMillisecond);

void ComposeWeakPaper(benchmark::State &state) {
    const Exam::ExamQuota quota = *Exam::QuotaFor(Subject::Km1, 1);
    // The questions spread over chapters 1-4 in the proportions of the small-car bank.
    WeakPaper::ChapterIds chapters;
    for (int q = 1; q <= kQuestions; ++q) chapters[1 + (q * 7 / kQuestions) % 4].append(q);
    const WeakPaper::Histories h = histories();
    QRandomGenerator random(1);
    for (auto _ : state) benchmark::DoNotOptimize(WeakPaper::Compose(quota, chapters, h, random).size());
}
BENCHMARK(ComposeWeakPaper)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
