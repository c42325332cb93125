#include "ui/CounterBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "core/bank/Captions.h"
#include "core/statements/CounterStatements.h"
#include "core/statements/QuestionStatements.h"
#include "ui/Controls.h"

namespace {
const QString kBoxHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");
constexpr int kCategoryColumns = 3;
}  // namespace

namespace CounterBoxes {

QList<QCheckBox *> MakeChapterBoxes(QGroupBox *group, Subject subject) {
    const QString km = subject == Subject::Km4 ? QStringLiteral("Km4") : QStringLiteral("Km1");
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setVerticalSpacing(10);
    const QStringList &titles = Captions::ChapterTitles(subject);
    QList<QCheckBox *> boxes;
    for (int n = 1; n <= titles.size(); ++n) {
        QCheckBox *cb = Controls::CheckBox(group, QStringLiteral("cbChapter%1_%2").arg(km).arg(n),
                                           titles[n - 1], kBoxHint);
        // Of the bus and truck chapters at most one is shown; the grid closes the empty row, so
        // the one shown stands in the same place.
        grid->addWidget(cb, n - 1, 0);
        boxes << cb;
    }
    return boxes;
}

void RefreshChapterCounters(Subject subject, const QList<QCheckBox *> &boxes) {
    const QStringList captions = Statements::CounterCaptions(
        Statements::ChapterCounters(subject), QStringLiteral("Counter"), boxes.size());
    for (int i = 0; i < captions.size(); ++i) boxes[i]->setText(captions[i]);
}

QList<QCheckBox *> MakeCategoryBoxes(QGroupBox *group, Subject subject) {
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    const QStringList captions = Captions::CategoryCaptions(subject);
    QList<QCheckBox *> boxes(captions.size(), nullptr);
    // The boxes stand in group order, row by row, so that Tab walks them in that order too.
    for (int i = 0; i < Statements::GroupOrder.size(); ++i) {
        const QChar letter = Statements::GroupOrder[i];
        const int index = Captions::CategoryIndex(letter);
        QCheckBox *cb = Controls::CheckBox(group, QStringLiteral("cbSpecial") + letter,
                                           captions[index], kBoxHint);
        cb->setMinimumWidth(150);
        grid->addWidget(cb, i / kCategoryColumns, i % kCategoryColumns);
        boxes[index] = cb;
    }
    return boxes;
}

}  // namespace CounterBoxes

void RefreshSpecialCounters(int kind, const QList<QCheckBox *> &boxes) {
    const QString column = Statements::SpecialCounterColumn(kind);
    if (column.isEmpty()) return;
    const QStringList captions = Statements::CounterCaptions(
        Statements::SpecialCounters(kind), column, static_cast<int>(boxes.size()));
    for (int i = 0; i < captions.size(); ++i) boxes[i]->setText(captions[i]);
}
