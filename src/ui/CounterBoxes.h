#pragma once

#include "core/bank/Subject.h"

#include <QList>

class QCheckBox;
class QGroupBox;

// The chapter and special-category check boxes with their counter captions, shared by the
// selection windows and the maintenance windows.
namespace CounterBoxes {

// Fills the group with the chapter boxes of a subject (1 or 4), named cbChapterKm1_1 … _6 or
// cbChapterKm4_1 … _7, one to a row; returns them in chapter order.
QList<QCheckBox *> MakeChapterBoxes(QGroupBox *group, Subject subject);
// Sets the chapter captions to their titles with the question counts of the subject.
// Raises the data layer's error.
void RefreshChapterCounters(Subject subject, const QList<QCheckBox *> &boxes);

// Fills the group with the eighteen category boxes cbSpecialA … cbSpecialR of a subject, laid
// out in group order three to a row; returns them in letter order A to R.
QList<QCheckBox *> MakeCategoryBoxes(QGroupBox *group, Subject subject);

}  // namespace CounterBoxes

// Sets the captions of eighteen category check boxes, given in letter order A to R, to the
// category titles with their question counts for a kind: 1-4 the subject-1 bank kinds,
// 0 all of subject 1, 5 subject 4. Boxes without a counter row keep their captions, and so do
// all boxes for any other kind.
void RefreshSpecialCounters(int kind, const QList<QCheckBox *> &boxes);
