#pragma once

#include <QDateTime>
#include <functional>

// The time of day as the learner's record sees it. The program reads the system clock; tests
// put a fixed or stepping clock in its place, so that dates in the record and the review rules
// come out the same on every run.
namespace Clock {

QDateTime Now();
// A clock to use instead of the system's; an empty function restores the system clock.
void Set(std::function<QDateTime()> clock);

}  // namespace Clock
