// The learner's record on the default bank, offscreen, with a record of 50,000 answers and 500
// handed-in papers:
//  - opening the statistics window (kind 1) and the exam-history window, to the first paint;
//  - recording one wrong answer (the record's own write, as the sessions report it);
//  - what the record adds to start-up (the two windows) and to the first answer (opening it);
//  - today's due count of the small-car bank: the first one (histories read from the record, the
//    kind's ids from the bank) and one after an answer (from the histories held in memory);
//  - composing the small-car weak-point paper as the exam window does (chapters from the bank).
//
//   QT_QPA_PLATFORM=offscreen bench_record [--benchmark_repetitions=5]
// Disk syncs of one recorded answer: run under
//   strace -f -c -e trace=fsync,fdatasync bench_record --benchmark_filter=RecordAnswer/iterations
// then subtract a run with --benchmark_filter=none (start-up, fixture, exit) and divide by 1000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTableWidget>

#include "BenchProgram.h"
#include "TestBank.h"
#include "app/AppContext.h"
#include "core/exam/WeakPaper.h"
#include "core/practice/QuestionSource.h"
#include "core/record/LearnerRecord.h"
#include "core/record/ReviewBook.h"
#include "core/record/Statistics.h"
#include "data/Sqlite3.h"
#include "practice/MainFrm.h"
#include "practice/Sounds.h"
#include "record/ExamHistoryFrm.h"
#include "record/StatisticsFrm.h"
#include "ui/DialogService.h"

namespace {

AppContext *context = nullptr;

void exec(sqlite3 *db, const char *sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) qFatal("%s: %s", sql, sqlite3_errmsg(db));
}

// 50,000 answers spread over the questions of both subjects and over 60 days, 500 papers of 100
// subject-1 questions each; written in one transaction.
void buildRecord(LearnerRecord &record) {
    sqlite3 *db = record.handle();
    if (!db) qFatal("no record");
    QRandomGenerator rng(7);
    exec(db, "BEGIN");
    QList<qint64> km1, km4;
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO question (tbl, digest) VALUES (?, ?)", -1, &q, nullptr);
    for (const char *table : {"tb_Test_Km1", "tb_Test_Km4"}) {
        const auto ids = LearnerRecord::CurrentIds(QString::fromLatin1(table));
        for (auto it = ids.begin(); it != ids.end(); ++it) {
            sqlite3_bind_text(q, 1, table, -1, SQLITE_STATIC);
            sqlite3_bind_text(q, 2, it.key().constData(), static_cast<int>(it.key().size()), SQLITE_TRANSIENT);
            sqlite3_step(q);
            sqlite3_reset(q);
            (qstrcmp(table, "tb_Test_Km1") == 0 ? km1 : km4) << sqlite3_last_insert_rowid(db);
        }
    }
    sqlite3_finalize(q);
    sqlite3_stmt *a = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO answer (time, bank_kind, qid, bank_id, mode, given, right, exam)"
                       " VALUES (?, ?, ?, 0, '「01.顺序练习」', 'A', ?, 0)",
                       -1, &a, nullptr);
    const QDateTime start(QDate(2026, 10, 1), QTime(8, 0));
    for (int i = 0; i < 50000; ++i) {
        const bool four = i % 5 == 0;
        const QList<qint64> &pool = four ? km4 : km1;
        const QByteArray time = start.addSecs(i * 100).toString("yyyy-MM-dd HH:mm:ss.zzz").toUtf8();
        sqlite3_bind_text(a, 1, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(a, 2, four ? 5 : 1);
        sqlite3_bind_int64(a, 3, pool[static_cast<int>(rng.bounded(static_cast<int>(pool.size())))]);
        sqlite3_bind_int(a, 4, rng.bounded(10) < 7 ? 1 : 0);
        sqlite3_step(a);
        sqlite3_reset(a);
    }
    sqlite3_finalize(a);
    sqlite3_stmt *p = nullptr, *pa = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO paper (time, subject, bank_kind, tbl, score, seconds, weak, questions, wrong,"
                       " unanswered) VALUES (?, 1, 1, 'tb_Test_Km1', ?, 1800, 0, 100, ?, 2)",
                       -1, &p, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO paper_answer (paper, seq, qid, bank_id, given, right) VALUES (?, ?, ?, 0, 'A', ?)",
                       -1, &pa, nullptr);
    for (int i = 0; i < 500; ++i) {
        const int score = 70 + static_cast<int>(rng.bounded(31));
        const QByteArray time = start.addSecs(i * 10000).toString("yyyy-MM-dd HH:mm:ss.zzz").toUtf8();
        sqlite3_bind_text(p, 1, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(p, 2, score);
        sqlite3_bind_int(p, 3, 98 - score);
        sqlite3_step(p);
        sqlite3_reset(p);
        const qint64 paper = sqlite3_last_insert_rowid(db);
        for (int s = 1; s <= 100; ++s) {
            sqlite3_bind_int64(pa, 1, paper);
            sqlite3_bind_int(pa, 2, s);
            sqlite3_bind_int64(pa, 3, km1[static_cast<int>(rng.bounded(static_cast<int>(km1.size())))]);
            sqlite3_bind_int(pa, 4, s <= score ? 1 : 0);
            sqlite3_step(pa);
            sqlite3_reset(pa);
        }
    }
    sqlite3_finalize(p);
    sqlite3_finalize(pa);
    exec(db, "COMMIT");
}

template <typename Window>
void openToFirstPaint(benchmark::State &state, Window *w, const std::function<void()> &open) {
    for (auto _ : state) {
        open();
        QApplication::processEvents();  // laid out and painted
        state.PauseTiming();
        w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void StatisticsWindowOpen(benchmark::State &state) {
    openToFirstPaint(state, context->FrmStatistics.get(), [] { context->ShowStatistics(1); });
}
BENCHMARK(StatisticsWindowOpen)->Unit(benchmark::kMillisecond);

// The statistics' queries alone (record and bank), without the window.
void StatisticsQueries(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(Statistics::Compute(context->Record(), 1));
}
BENCHMARK(StatisticsQueries)->Unit(benchmark::kMillisecond);

// The record's part of them: the answers of a table tallied per question.
void RecordTallies(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(context->Record().Tallies(QStringLiteral("tb_Test_Km1")));
}
BENCHMARK(RecordTallies)->Unit(benchmark::kMillisecond);

void HistoryWindowOpen(benchmark::State &state) {
    openToFirstPaint(state, context->FrmExamHistory.get(), [] { context->ShowWindow(QStringLiteral("FrmExamHistory")); });
    state.counters["papers"] = context->FrmExamHistory->tblPapers->rowCount();
}
BENCHMARK(HistoryWindowOpen)->Unit(benchmark::kMillisecond);

// What the two windows cost to build, on their first opening (the record itself is opened on
// first use, not at start-up).
void ConstructRecordWindows(benchmark::State &state) {
    for (auto _ : state) {
        auto *statistics = new TFrmStatistics(context, context->FrmMain);
        auto *history = new TFrmExamHistory(context, context->FrmMain);
        state.PauseTiming();
        delete statistics;
        delete history;
        state.ResumeTiming();
    }
}
BENCHMARK(ConstructRecordWindows)->Unit(benchmark::kMillisecond);

// Opening the record at its first use: the file opened and quick-checked (50,000 answers).
void FirstUseOfTheRecord(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        context->Record().Close();
        state.ResumeTiming();
        context->Record().Available();
    }
}
BENCHMARK(FirstUseOfTheRecord)->Unit(benchmark::kMillisecond);

void RecordAnswer(benchmark::State &state) {
    int id = 1;
    for (auto _ : state) {
        AnswerEvent e;
        e.bankKind = 1;
        e.table = QStringLiteral("tb_Test_Km1");
        e.id = QString::number(id++ % 500 + 1);
        e.mode = QStringLiteral("「01.顺序练习」");
        e.given = QStringLiteral("B");
        context->Record().Answered(e);
    }
}
BENCHMARK(RecordAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordAnswer)->Unit(benchmark::kMillisecond)->Iterations(1000);

void FirstDueCount(benchmark::State &state) {
    for (auto _ : state) {
        context->Review().Forget();
        benchmark::DoNotOptimize(context->Review().Counts(1).today);
    }
    state.counters["due"] = context->Review().Counts(1).today;
}
BENCHMARK(FirstDueCount)->Unit(benchmark::kMillisecond);

void RecordHistories(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(context->Record().Histories(QStringLiteral("tb_Test_Km1")));
}
BENCHMARK(RecordHistories)->Unit(benchmark::kMillisecond);

void CurrentIds(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(LearnerRecord::CurrentIds(QStringLiteral("tb_Test_Km1")));
}
BENCHMARK(CurrentIds)->Unit(benchmark::kMillisecond);

void DueCountAfterAnswer(benchmark::State &state) {
    context->Review().Counts(1);
    for (auto _ : state) benchmark::DoNotOptimize(context->Review().Counts(1).today);
}
BENCHMARK(DueCountAfterAnswer)->Unit(benchmark::kMillisecond);

void ComposeWeakPaper(benchmark::State &state) {
    const Exam::ExamQuota quota = *Exam::QuotaFor(Subject::Km1, 1);
    const auto &histories = context->Review().Histories(quota.table);
    BankQuestionSource source;
    QRandomGenerator random(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(WeakPaper::Compose(quota, WeakPaper::ChapterIdsOf(source, quota), histories, random));
}
BENCHMARK(ComposeWeakPaper)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BankDir dir;
    UseBuiltBank(dir);
    ScopedScriptedDialogs dialogs;
    AppContext ctx;
    context = &ctx;
    ShowProgram(ctx);
    QApplication::processEvents();
    buildRecord(ctx.Record());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
