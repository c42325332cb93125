#include "core/record/ReviewSchedule.h"

#include <algorithm>

#include "core/record/Clock.h"

namespace ReviewSchedule {

namespace {

// Folds one finished day into the plan.
void closeDay(Plan &plan, const QDate &day, bool wrong) {
    plan.lastDay = day;
    if (wrong) {
        plan.rightDays = 0;
        plan.state = Plan::State::Due;
        plan.due = day.addDays(kSteps[0]);
        return;
    }
    ++plan.rightDays;
    if (plan.rightDays >= kRestAfter) {
        plan.state = Plan::State::Rests;
        plan.due = QDate();
        return;
    }
    plan.state = Plan::State::Due;
    plan.due = day.addDays(kSteps[plan.rightDays]);
}

}  // namespace

QDate Today() {
    return Clock::Now().date();
}

Plan PlanFor(const QList<Answer> &answers) {
    Plan plan;
    QDate day;
    bool wrongDay = false;
    for (const Answer &a : answers) {
        const QDate &d = a.day;
        if (d != day) {
            if (day.isValid()) closeDay(plan, day, wrongDay);
            day = d;
            wrongDay = false;
        }
        if (!a.right) wrongDay = true;
    }
    if (day.isValid()) closeDay(plan, day, wrongDay);
    return plan;
}

QList<DueQuestion> DueList(const Histories &histories, const QDate &day, const QSet<int> *within) {
    QList<DueQuestion> due;
    for (auto h = histories.cbegin(); h != histories.cend(); ++h) {
        if (within && !within->contains(h.key())) continue;
        const Plan plan = PlanFor(*h);
        if (DueOn(plan, day)) due.append({h.key(), plan.due});
    }
    std::sort(due.begin(), due.end(), [](const DueQuestion &a, const DueQuestion &b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    return due;
}

DueCounts CountDue(const Histories &histories, const QDate &day, const QSet<int> *within) {
    DueCounts counts;
    const QDate weekEnd = day.addDays(7);
    for (auto h = histories.cbegin(); h != histories.cend(); ++h) {
        if (within && !within->contains(h.key())) continue;
        const Plan plan = PlanFor(*h);
        if (plan.state != Plan::State::Due) continue;
        if (plan.due <= day)
            ++counts.today;
        else if (plan.due <= weekEnd)
            ++counts.nextWeek;
    }
    return counts;
}

}  // namespace ReviewSchedule
