#include "maintenance/MaintBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "core/bank/Captions.h"
#include "core/statements/QuestionStatements.h"

SpecialBoxGroup MakeSpecialGroup(QWidget *parent, const QString &title, int columns) {
    SpecialBoxGroup g;
    g.group = new QGroupBox(title, parent);
    g.group->setObjectName(QStringLiteral("gbSpecial"));
    auto *grid = new QGridLayout(g.group);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    const QStringList captions = Captions::CategoryCaptions(Subject::Km1);
    g.byLetter = QList<QCheckBox *>(captions.size(), nullptr);
    for (int i = 0; i < Statements::GroupOrder.size(); ++i) {
        const QChar letter = Statements::GroupOrder[i];
        const int n = Captions::CategoryIndex(letter);
        auto *cb = new QCheckBox(captions[n], g.group);
        cb->setObjectName(QStringLiteral("cbSpecial") + letter);
        grid->addWidget(cb, i / columns, i % columns);
        g.byLetter[n] = cb;
        g.inGroupOrder << cb;
    }
    return g;
}

QList<Maintenance::CategoryBox> BoxStates(const QList<QCheckBox *> &boxes) {
    QList<Maintenance::CategoryBox> states;
    for (const QCheckBox *cb : boxes) states << Maintenance::CategoryBox{cb->isChecked(), cb->text()};
    return states;
}

void Untick(QRadioButton *b) {
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}
