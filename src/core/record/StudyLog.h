#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

#include "core/bank/Subject.h"

// One graded answer, as a practice or exam session reports it.
struct AnswerEvent {
    QDateTime time;
    int bankKind = 0;      // the bank kind chosen while answering (1 small car ... 5 subject 4)
    QString table;         // the question table, tb_Test_Km1 or tb_Test_Km4
    QString id;            // the question's id in that table
    QString mode;          // the practice mode label ("01.顺序练习" ...) or the exam's
    QString given;         // the answer as given: "A", "ABD", "对", "错"
    bool right = false;
    bool exam = false;           // answered on a mock-exam paper
    bool unmarkIfRight = false;  // practice that takes right answers out of the wrong-question book
};

// One question of a handed-in paper, in sheet order; an unanswered one has no answer given.
struct PaperAnswer {
    QString id;
    QString given;
    bool right = false;
};

// A handed-in mock-exam paper.
struct PaperResult {
    QDateTime time;  // when it was handed in
    Subject subject = Subject::Km1;
    int bankKind = 0;
    QString table;
    int score = 0;
    int secondsUsed = 0;
    bool weakPoints = false;  // a paper drawn from the learner's weak points
    QList<PaperAnswer> answers;
};

// Something that keeps what the learner did: the wrong-question book, the learner's record.
class StudySink {
public:
    virtual ~StudySink() = default;
    virtual void Answered(const AnswerEvent &) {}
    virtual void HandedIn(const PaperResult &) {}
};

// The one place every graded answer and every handed-in paper passes: it hands each to its sinks
// in the order they were added. Sinks are not owned.
class StudyLog {
public:
    void Add(StudySink *sink);
    void Remove(StudySink *sink);
    void Answered(const AnswerEvent &event) const;
    void HandedIn(const PaperResult &paper) const;

private:
    std::vector<StudySink *> sinks_;
};
