#pragma once

#include <QHash>
#include <QString>

#include "core/record/ReviewSchedule.h"
#include "core/record/StudyLog.h"

// The answer histories the review plans are made from, kept in memory while the program runs:
// loaded once per question table from the learner's record, then brought up to date by every
// graded answer that passes the study log, so that the due count after an answer and the
// weak-point paper are worked out without reading the record again.
class ReviewBook : public StudySink {
public:
    // Replaces what is held for a table (ids as the bank has them now).
    void Load(const QString &table, ReviewSchedule::Histories histories);
    bool Loaded(const QString &table) const { return tables_.contains(table); }
    // Appends a graded answer to its question's history (practice and exam alike); answers to a
    // table not loaded yet are left to the record.
    void Answered(const AnswerEvent &event) override;

    const ReviewSchedule::Histories &Histories(const QString &table) const;

private:
    QHash<QString, ReviewSchedule::Histories> tables_;
};
