#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

#include "core/record/ReviewSchedule.h"
#include "core/record/StudyLog.h"

// The answer histories the review plans are made from, kept in memory while the program runs:
// loaded once per question table from the learner's record, then brought up to date by every
// graded answer that passes the study log, so that the due count after an answer and the
// weak-point paper are worked out without reading the record again.
class ReviewBook : public StudySink {
public:
    // Where what is not held yet comes from: a table's histories (the learner's record) and the
    // question ids of a bank kind (the bank). Either may raise the data layer's error; nothing is
    // kept then. Without loaders nothing is loaded.
    using HistoryLoader = std::function<ReviewSchedule::Histories(const QString &table)>;
    using KindLoader = std::function<QList<int>(int bankKind)>;
    void SetLoaders(HistoryLoader histories, KindLoader kindIds);
    // Told after each graded answer has been taken in (the due counts on screen follow it).
    void SetAnsweredHandler(std::function<void()> handler) { answered_ = std::move(handler); }

    // Replaces what is held for a table (ids as the bank has them now).
    void Load(const QString &table, ReviewSchedule::Histories histories);
    bool Loaded(const QString &table) const { return tables_.contains(table); }
    // Drops everything held, e.g. after the bank changed and ids may have moved; loaded again
    // when next needed.
    void Forget();
    // Appends a graded answer to its question's history (practice and exam alike); answers to a
    // table not loaded yet are left to the record.
    void Answered(const AnswerEvent &event) override;

    // A table's histories, loaded first when not held.
    const ReviewSchedule::Histories &Histories(const QString &table);

    // Today's review of a bank kind (1-5): how many are due today and in the week after, and the
    // due questions' ids, the oldest due first.
    ReviewSchedule::DueCounts Counts(int bankKind);
    QList<int> DueIds(int bankKind);

private:
    const QSet<int> &kindIds(int bankKind);

    QHash<QString, ReviewSchedule::Histories> tables_;
    QHash<int, QSet<int>> kinds_;
    HistoryLoader loadHistories_;
    KindLoader loadKind_;
    std::function<void()> answered_;
};
