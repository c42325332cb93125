#include "core/record/ReviewBook.h"

#include "core/record/Clock.h"

void ReviewBook::Load(const QString &table, ReviewSchedule::Histories histories) {
    tables_.insert(table, std::move(histories));
}

void ReviewBook::Answered(const AnswerEvent &event) {
    const auto t = tables_.find(event.table);
    if (t == tables_.end()) return;  // read from the record (answer included) when first needed
    bool ok = false;
    const int id = event.id.toInt(&ok);
    if (!ok) return;
    const QDateTime time = event.time.isValid() ? event.time : Clock::Now();
    (*t)[id].append({time.date(), time.time(), event.right});
}

const ReviewSchedule::Histories &ReviewBook::Histories(const QString &table) const {
    static const ReviewSchedule::Histories kNone;
    const auto t = tables_.constFind(table);
    return t == tables_.cend() ? kNone : *t;
}
