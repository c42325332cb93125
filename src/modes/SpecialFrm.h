#pragma once

#include "core/bank/Subject.h"

#include <QList>

#include "modes/ModeForm.h"

class QGroupBox;

// Special-category practice of one subject: tick categories, then practise the questions that
// belong to any of them (none ticked: the whole bank), in question order or at random. Each
// showing refreshes the counts and unticks every category. The subject-1 window works within the
// chapters of the noted bank kind.
class TFrmSpecialBase : public TModeForm {
    Q_OBJECT
public:
    // subject: the subject of the window.
    TFrmSpecialBase(AppServices *svc, QWidget *parent, Subject subject);

    QString Selection(Statements::Order order) const override;

    QGroupBox *gbSpecial = nullptr;
    QList<QCheckBox *> specialBoxes;  // cbSpecialA … cbSpecialR, in letter order
    QLabel *lblMsg = nullptr;         // subject 1 only

protected:
    void FormShow() override;
};

class TFrmKm1Special : public TFrmSpecialBase {
    Q_OBJECT
public:
    TFrmKm1Special(AppServices *svc, QWidget *parent) : TFrmSpecialBase(svc, parent, Subject::Km1) {}
};

class TFrmKm4Special : public TFrmSpecialBase {
    Q_OBJECT
public:
    TFrmKm4Special(AppServices *svc, QWidget *parent) : TFrmSpecialBase(svc, parent, Subject::Km4) {}
};
