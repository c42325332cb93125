#pragma once

#include <QDate>
#include <QTime>
#include <QHash>
#include <QList>
#include <QSet>

// When a question comes back for review, from the learner's recorded answers to it.
//
// The rule, by calendar day (local time; the days come from the record, "today" from Clock):
// - The answers of one day count as one: a day with any wrong answer is a wrong day, otherwise
//   it is a right day. (A slip corrected a minute later is still a slip; it comes back tomorrow.)
// - A wrong day makes the question due the next day and starts its plan over.
// - Each right day moves it further out: the 1st right day after the start (or after the last
//   wrong day) makes it due 3 days later, the 2nd 7, the 3rd 15, the 4th 30 days later. Together
//   with the wrong day's 1 day the steps are 1, 3, 7, 15, 30 days.
// - The 5th right day in a row rests the question: it is not due any more until a wrong answer
//   starts it over.
// - A question whose first recorded day is right follows the same steps (due 3 days later).
// - A question never answered has no plan and is not due.
// A question is due on a day when its due date is that day or earlier (an overdue question stays
// due until it is answered).
namespace ReviewSchedule {

// Today's date by the program's clock (Clock::Now).
QDate Today();

// Days from a day to the next due date, by right days in a row (index 0: after a wrong day).
inline constexpr int kSteps[] = {1, 3, 7, 15, 30};
// Right days in a row that rest a question.
inline constexpr int kRestAfter = 5;

// One recorded answer to a question: when it was given (local date and time, as the record
// keeps them) and whether it was right.
struct Answer {
    QDate day;
    QTime time;
    bool right = false;
};

struct Plan {
    enum class State { NeverAnswered, Due, Rests };
    State state = State::NeverAnswered;
    QDate due;           // the date it is due from (State::Due only)
    int rightDays = 0;   // right days in a row since the start or the last wrong day
    QDate lastDay;       // the last day it was answered
};

// The plan of a question from its answers in the order they were given.
Plan PlanFor(const QList<Answer> &answers);

// Whether a plan makes its question due on a day.
inline bool DueOn(const Plan &plan, const QDate &day) {
    return plan.state == Plan::State::Due && plan.due <= day;
}

// The recorded answers of a table's questions by id, each in the order they were given; a
// question without an entry was never answered.
using Histories = QHash<int, QList<Answer>>;

struct DueQuestion {
    int id = 0;
    QDate due;
};

// The questions due on a day: the oldest due date first, equal dates by ascending id. within:
// only these ids (the questions of a bank kind); all when null.
QList<DueQuestion> DueList(const Histories &histories, const QDate &day, const QSet<int> *within = nullptr);

struct DueCounts {
    int today = 0;     // due on the day (overdue included)
    int nextWeek = 0;  // not due on the day, due within the 7 days after it
};
DueCounts CountDue(const Histories &histories, const QDate &day, const QSet<int> *within = nullptr);

}  // namespace ReviewSchedule
