#pragma once

#include <QHash>
#include <QList>
#include <QRandomGenerator>

#include "core/exam/Exam.h"
#include "core/practice/QuestionSource.h"
#include "core/record/ReviewSchedule.h"

// A mock paper drawn from the learner's weak points: the same chapters with the same counts as
// the mock paper of that subject and bank kind, each chapter's count drawn
// - first from the questions answered wrong, the most recently wrong first;
// - then from the questions never answered, at random;
// - then from the rest (answered, never wrong), at random.
// A chapter with fewer questions than its count gives all it has, as the mock paper's draw does;
// no other chapter makes up for it. The paper lists its ids ascending, the order the mock paper's
// statement gives.
namespace WeakPaper {

// The questions of one chapter of the paper's table, by id.
using ChapterIds = QHash<int, QList<int>>;
using ReviewSchedule::Histories;

// The questions of the paper's chapters as the source holds them now.
ChapterIds ChapterIdsOf(QuestionSource &source, const Exam::ExamQuota &quota);

// The ids of the paper. random: where the random draws come from.
QList<int> Compose(const Exam::ExamQuota &quota, const ChapterIds &chapters, const Histories &histories,
                   QRandomGenerator &random);

}  // namespace WeakPaper
