#include "core/record/ReviewBook.h"

#include "core/bank/BankKind.h"
#include "core/record/Clock.h"

void ReviewBook::SetLoaders(HistoryLoader histories, KindLoader kindIds) {
    loadHistories_ = std::move(histories);
    loadKind_ = std::move(kindIds);
}

void ReviewBook::Load(const QString &table, ReviewSchedule::Histories histories) {
    tables_.insert(table, std::move(histories));
}

void ReviewBook::Forget() {
    tables_.clear();
    kinds_.clear();
}

void ReviewBook::Answered(const AnswerEvent &event) {
    const auto t = tables_.find(event.table);
    bool ok = false;
    const int id = event.id.toInt(&ok);
    // Answers to a table not loaded are read from the record (answer included) when first needed.
    if (t != tables_.end() && ok) {
        const QDateTime time = event.time.isValid() ? event.time : Clock::Now();
        (*t)[id].append({time.date(), time.time(), event.right});
    }
    if (answered_) answered_();
}

const ReviewSchedule::Histories &ReviewBook::Histories(const QString &table) {
    static const ReviewSchedule::Histories kNone;
    auto t = tables_.constFind(table);
    if (t == tables_.cend() && loadHistories_) t = tables_.insert(table, loadHistories_(table));
    return t == tables_.cend() ? kNone : *t;
}

const QSet<int> &ReviewBook::kindIds(int bankKind) {
    auto k = kinds_.constFind(bankKind);
    if (k == kinds_.cend()) {
        const QList<int> ids = loadKind_ ? loadKind_(bankKind) : QList<int>();
        k = kinds_.insert(bankKind, QSet<int>(ids.cbegin(), ids.cend()));
    }
    return *k;
}

ReviewSchedule::DueCounts ReviewBook::Counts(int bankKind) {
    const QString table = BankKind::Table(bankKind);
    if (table.isEmpty()) return {};
    const QSet<int> &within = kindIds(bankKind);
    return ReviewSchedule::CountDue(Histories(table), ReviewSchedule::Today(), &within);
}

QList<int> ReviewBook::DueIds(int bankKind) {
    const QString table = BankKind::Table(bankKind);
    if (table.isEmpty()) return {};
    const QSet<int> &within = kindIds(bankKind);
    QList<int> ids;
    for (const ReviewSchedule::DueQuestion &q : ReviewSchedule::DueList(Histories(table), ReviewSchedule::Today(), &within))
        ids << q.id;
    return ids;
}
