#pragma once

#include "core/bank/Subject.h"

#include <QList>

#include "modes/ModeForm.h"

class QGroupBox;

// Chapter practice of one subject: tick chapters, then practise their questions in question
// order or at random. Each showing refills the chapter captions with their question counts and
// unticks every chapter. The subject-1 window offers the chapters of the noted bank kind.
class TFrmChapterBase : public TModeForm {
    Q_OBJECT
public:
    // subject: the subject of the window.
    TFrmChapterBase(AppServices *svc, QWidget *parent, Subject subject);

    QString Selection(Statements::Order order) const override;

    QGroupBox *gbChapter = nullptr;   // gbChapter1 / gbChapter4
    QList<QCheckBox *> chapterBoxes;  // cbChapterKm1_1 … _6 / cbChapterKm4_1 … _7
    QLabel *lblMsg = nullptr;         // subject 1 only

protected:
    void FormShow() override;
};

class TFrmKm1Chapter : public TFrmChapterBase {
    Q_OBJECT
public:
    TFrmKm1Chapter(AppServices *svc, QWidget *parent) : TFrmChapterBase(svc, parent, Subject::Km1) {}
};

class TFrmKm4Chapter : public TFrmChapterBase {
    Q_OBJECT
public:
    TFrmKm4Chapter(AppServices *svc, QWidget *parent) : TFrmChapterBase(svc, parent, Subject::Km4) {}
};
