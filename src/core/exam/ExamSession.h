#pragma once

#include <QString>
#include <optional>

#include "core/bank/Subject.h"
#include "core/exam/Exam.h"
#include "core/practice/QuestionSession.h"

class StudyLog;

// The exam running in the exam window, without its widgets: the paper composed from the quotas
// of its subject and bank kind on the ten-column sheet, answers graded at once, locked once given
// and reported to the study log, the seconds left of the 45 minutes, and the score at hand-in,
// reported with the whole paper.
class ExamSession {
public:
    static constexpr int kFullSeconds = 45 * 60;
    static inline const QString kModeLabel = QStringLiteral("全真模拟");
    // The mode its answers are recorded under on a weak-point paper.
    static inline const QString kWeakModeLabel = QStringLiteral("弱项模拟");

    // Where questions are read and answers and papers reported (neither owned; the log may be
    // null).
    void Attach(QuestionSource *source, const StudyLog *log);

    QuestionSession &questions() { return questions_; }
    const QuestionSession &questions() const { return questions_; }

    // Composes the paper of a subject and bank kind and lays it out. Gives the paper's kind, or
    // none when there is no paper for that subject and kind: the empty statement then raises the
    // bank's error and the previous paper stays as it was.
    std::optional<Exam::ExamQuota> Compose(Subject subject, int bankKind);
    // Lays out a weak-point paper of a subject and bank kind: the given ids (see WeakPaper) in
    // the mock paper's table, scored and timed as the mock paper, reported as a weak-point paper.
    // Gives the paper's kind, or none (and nothing changed) when there is no paper for that
    // subject and kind.
    std::optional<Exam::ExamQuota> ComposeWeak(Subject subject, int bankKind, const QList<int> &ids);
    bool weakPoints() const { return weakPoints_; }
    // Lays out the paper a statement gives, of the current table.
    void LoadPaper(const QString &statement);

    // A fresh clock: full time, not handed in.
    void Start();
    int secondsLeft() const { return seconds_; }
    // "mm:ss" of the time left.
    QString Clock() const;
    // One second off (not below zero); true when the time has just run out.
    bool Tick();

    // The state a right answer stores: the points of a question of the current table.
    QString RightState() const { return Exam::RightState(questions_.table()); }

    // One answer input on the question shown; a graded one is reported to the study log.
    QuestionSession::Outcome Answer(const QString &input);

    // Hands the paper in, reports it to the study log and gives the score.
    int HandIn();
    bool handedIn() const { return handedIn_; }
    // The score of the last hand-in.
    int score() const { return score_; }
    int secondsUsed() const { return kFullSeconds - seconds_; }

private:
    QuestionSession questions_{Exam::kColumns};
    const StudyLog *log_ = nullptr;
    Subject subject_ = Subject::Km1;
    int bankKind_ = 0;
    int seconds_ = kFullSeconds;
    bool handedIn_ = false;
    bool weakPoints_ = false;
    int score_ = 0;
};
