// Practice-window timings on the default bank, offscreen:
//  - from an answer input to the next question shown: a right answer with "答对自转" on, and a
//    wrong answer (its wrong-book statements run) followed by "下一题";
//  - loading the whole subject-1 small-car set into the answer sheet;
//  - switching to a chapter set of 1,087 questions and of one chapter, painted.
//
//   QT_QPA_PLATFORM=offscreen bench_practice [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/AppContext.h"
#include "core/bank/BankKind.h"
#include "ui/DialogService.h"
#include "practice/MainFrm.h"
#include "practice/Sounds.h"
#include "core/statements/QuestionStatements.h"
#include "BenchProgram.h"
#include "TestBank.h"

namespace {

TFrmMain *mainWindow = nullptr;

// The button of the current question's right answer, and one of a wrong answer.
QPushButton *answerButton(bool right) {
    TFrmMain *m = mainWindow;
    const QString answer = m->lblAnswer->text();
    if (m->btnRight->isVisible()) return (answer == QStringLiteral("对")) == right ? m->btnRight : m->btnWrong;
    QPushButton *letters[] = {m->btnA, m->btnB, m->btnC, m->btnD};
    for (int i = 0; i < 4; ++i)
        if ((answer == QString(QChar('A' + i))) == right) return letters[i];
    return m->btnA;
}

void RightAnswerToNextQuestion(benchmark::State &state) {
    mainWindow->ckbAutoNext->setChecked(true);
    for (auto _ : state) answerButton(true)->click();
}
BENCHMARK(RightAnswerToNextQuestion)->Unit(benchmark::kMillisecond);

void WrongAnswerThenNext(benchmark::State &state) {
    for (auto _ : state) {
        answerButton(false)->click();
        mainWindow->btnNext->click();
    }
}
BENCHMARK(WrongAnswerThenNext)->Unit(benchmark::kMillisecond);
// A fixed count, for counting the system calls of one wrong answer under strace:
//   strace -f -c -e trace=fsync,fdatasync,rename bench_practice --benchmark_filter=iterations
// then subtract a run with --benchmark_filter=none (start-up) and divide by 50.
BENCHMARK(WrongAnswerThenNext)->Unit(benchmark::kMillisecond)->Iterations(50);

// The two halves of the above, for reference.
void WrongAnswerOnly(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        mainWindow->btnNext->click();
        QPushButton *b = answerButton(false);
        state.ResumeTiming();
        b->click();
    }
}
BENCHMARK(WrongAnswerOnly)->Unit(benchmark::kMillisecond);

void NextOnly(benchmark::State &state) {
    for (auto _ : state) mainWindow->btnNext->click();
}
BENCHMARK(NextOnly)->Unit(benchmark::kMillisecond);

void LoadSmallCarSet(benchmark::State &state) {
    const QString sql = Statements::DefaultSelection(1, BankKind::TableKm1);
    for (auto _ : state) mainWindow->LoadQuestionSet(sql);
    state.counters["questions"] = mainWindow->SetSize();
}
BENCHMARK(LoadSmallCarSet)->Unit(benchmark::kMillisecond);

// Switching to another set in the shown window, as the chapter window does: from the call to the
// first question shown and the window painted. Every chapter of subject 1 (1,087 questions on the
// default bank) against chapter 1 alone; the two should cost about the same.
void SwitchToChapters(benchmark::State &state, const QString &chapters) {
    const QString sql = Statements::ChapterSelection(BankKind::TableKm1, chapters, Statements::Order::Sequential);
    for (auto _ : state) {
        mainWindow->StartSelection(QStringLiteral("「02.章节练习」"), sql);
        QApplication::processEvents();
    }
    state.counters["questions"] = mainWindow->SetSize();
}
void SwitchToEveryChapter(benchmark::State &state) { SwitchToChapters(state, QStringLiteral("1,2,3,4,5,6")); }
void SwitchToChapterOne(benchmark::State &state) { SwitchToChapters(state, QStringLiteral("1")); }
BENCHMARK(SwitchToEveryChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchToChapterOne)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BankDir dir;
    UseBuiltBank(dir);
    ScopedScriptedDialogs dialogs;
    AppContext ctx;
    mainWindow = ShowProgram(ctx);
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
