#pragma once

#include "core/bank/Subject.h"

#include <QString>
#include <QStringList>

// Statements on the counter views (vb_CarCounter, vb_Chapter_Km*, vb_Special_Km*,
// vb_WrongCounter) and the check-box captions built from them.
namespace Statements {

// The counter row of a bank kind in vb_CarCounter.
QString CarCounter(int bankKind);

QString ChapterCounters(Subject subject);  // vb_Chapter_Km1 (subject 1) or vb_Chapter_Km4
QString SpecialCounters(int kind);     // vb_Special_Km4 for kind 5, else vb_Special_Km1
// The row of vb_WrongCounter for the subject-1 window with a noted bank kind (5: the small-car
// row), and for the subject-4 window.
QString WrongCounterKm1(int bankKind);
QString WrongCounterKm4();
// The counter column shown for a kind: 0-4 Counter_Car0 … Counter_Car4, 5 Counter; empty for
// any other kind.
QString SpecialCounterColumn(int kind);

// The caption of a counter check box: title + "(" + count + "题)".
QString CounterCaption(const QString &title, const QString &count);

// Runs a counter-view selection and gives the captions of its first `max` rows, built from
// `Title` and the named count column, in the order returned. Raises the data layer's error.
QStringList CounterCaptions(const QString &selection, const QString &column, int max);

}  // namespace Statements
