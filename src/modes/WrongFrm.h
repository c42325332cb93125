#pragma once

#include "core/bank/Subject.h"

#include "modes/ModeForm.h"

class QGroupBox;

// The wrong-question book of one subject: shows how many questions it holds, practises them
// most-often-wrong first or at random, and clears the book or the wrong counts of the whole
// subject table. The subject-1 window works within the chapters of the noted bank kind. A tick
// box turns on the automatic removal of correctly answered questions for the rest of the run.
class TFrmWrongBase : public TModeForm {
    Q_OBJECT
public:
    // subject: the subject of the window.
    TFrmWrongBase(AppServices *svc, QWidget *parent, Subject subject);

    QString Selection(Statements::Order order) const override;

    QGroupBox *sGroupBox1 = nullptr;
    QLabel *sLabel1 = nullptr;
    QCheckBox *cbAutoSetIsWrongFalse = nullptr;
    QLabel *lblMsg = nullptr;
    QPushButton *sbtnClearWrongTimesZero = nullptr;
    QPushButton *sbtnClear = nullptr;

    void sbtnClearClick();
    void sbtnClearWrongTimesZeroClick();

protected:
    void FormShow() override;
    void practiceStarted() override;

private:
    void showCounter();
    // How many questions of the subject table meet the condition.
    int countWhere(const QString &condition) const;
    // Asks before clearing, naming how many questions the clear touches.
    bool confirmClear(const QString &what, const QString &condition);
    QString table() const;
};

class TFrmKm1Wrong : public TFrmWrongBase {
    Q_OBJECT
public:
    TFrmKm1Wrong(AppServices *svc, QWidget *parent) : TFrmWrongBase(svc, parent, Subject::Km1) {}
};

class TFrmKm4Wrong : public TFrmWrongBase {
    Q_OBJECT
public:
    TFrmKm4Wrong(AppServices *svc, QWidget *parent) : TFrmWrongBase(svc, parent, Subject::Km4) {}
};
