#pragma once

#include "core/bank/Subject.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Design captions of the chapter and special-category boxes, before the counter views give
// them their counts.
namespace Captions {

// The chapter titles of a subject (1: six, the bus and truck chapters both numbered five;
// 4: seven).
const QStringList &ChapterTitles(Subject subject);

// The eighteen category captions in letter order A to R; subject 4 names R "R.时间题".
QStringList CategoryCaptions(Subject subject);

// The position of a category letter (A-R) in letter order.
inline int CategoryIndex(QChar letter) {
    return letter.unicode() - 'A';
}

}  // namespace Captions
