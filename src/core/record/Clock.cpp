#include "core/record/Clock.h"

namespace {
std::function<QDateTime()> &current() {
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

QDateTime Clock::Now() { return current() ? current()() : QDateTime::currentDateTime(); }

void Clock::Set(std::function<QDateTime()> clock) { current() = std::move(clock); }
