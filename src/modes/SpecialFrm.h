#pragma once

#include <QList>

#include "ModeForm.h"

class QGroupBox;

// Sets the captions of eighteen category check boxes, given in letter order A to R, to the
// category titles with their question counts for a kind: 1-4 the subject-1 bank kinds,
// 0 all of subject 1, 5 subject 4. Boxes without a counter row keep their captions, and so do
// all boxes for any other kind.
void RefreshSpecialCounters(int kind, const QList<QCheckBox *> &boxes);

// Special-category practice of one subject: tick categories, then practise the questions that
// belong to any of them (none ticked: the whole bank), in question order or at random. Each
// showing refreshes the counts and unticks every category. The subject-1 window works within the
// chapters of the noted bank kind.
class TFrmSpecialBase : public TModeForm {
    Q_OBJECT
public:
    // subject: 1 or 4.
    TFrmSpecialBase(AppContext *ctx, QWidget *parent, int subject);

    QString Selection(ModeStatements::Order order) const override;

    QGroupBox *gbSpecial = nullptr;
    QList<QCheckBox *> specialBoxes;  // cbSpecialA … cbSpecialR, in letter order
    QLabel *lblMsg = nullptr;         // subject 1 only

protected:
    void FormShow() override;
};

class TFrmKm1Special : public TFrmSpecialBase {
    Q_OBJECT
public:
    TFrmKm1Special(AppContext *ctx, QWidget *parent) : TFrmSpecialBase(ctx, parent, 1) {}
};

class TFrmKm4Special : public TFrmSpecialBase {
    Q_OBJECT
public:
    TFrmKm4Special(AppContext *ctx, QWidget *parent) : TFrmSpecialBase(ctx, parent, 4) {}
};
