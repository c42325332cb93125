#pragma once

#include "core/bank/Subject.h"

class QTimer;
#include "nav/NavPage.h"

// Pages of the navigation bar besides bank kind and skin: guide-article pages and the two
// subject pages.

class TFrameSignUpGuide : public TNavPage {
    Q_OBJECT
public:
    TFrameSignUpGuide(AppServices *svc, QWidget *parent);
    void tvClick() override;
};

// A subject page: the practice and record entries, then the subject's articles. Its "今日复习"
// entry carries the number of questions due today for the page's bank kind, counted again
// each time the page is shown, after each answer and at midnight (timer tmReviewDay).
class TSubjectPage : public TNavPage {
    Q_OBJECT
public:
    TSubjectPage(AppServices *svc, QWidget *parent, const QString &objectName, Subject subject,
                 const QString &heading, const QStringList &articles);
    void tvClick() override;
    // Counts today's due questions again and shows the number on the entry.
    void RefreshReview();

protected:
    void showEvent(QShowEvent *e) override;
    // Whole-bank practice (顺序练习, 随机练习) of the page's subject.
    virtual void practiseWholeBank(const QString &text) = 0;

private:
    void refreshLater();
    // Sets the day timer to the next midnight by the program's clock.
    void armDayTimer();
    Subject subject_;
    QTimer *tmReviewDay_ = nullptr;
};

class TFrameKm1 : public TSubjectPage {
    Q_OBJECT
public:
    TFrameKm1(AppServices *svc, QWidget *parent);

protected:
    void practiseWholeBank(const QString &text) override;
};

class TFrameKm2 : public TNavPage {
    Q_OBJECT
public:
    TFrameKm2(AppServices *svc, QWidget *parent);
    void tvClick() override;
};

class TFrameKm3 : public TNavPage {
    Q_OBJECT
public:
    TFrameKm3(AppServices *svc, QWidget *parent);
    void tvClick() override;
};

class TFrameKm4 : public TSubjectPage {
    Q_OBJECT
public:
    TFrameKm4(AppServices *svc, QWidget *parent);

protected:
    void practiseWholeBank(const QString &text) override;
};

class TFrameEnd : public TNavPage {
    Q_OBJECT
public:
    TFrameEnd(AppServices *svc, QWidget *parent);
    void tvClick() override;
};

class TFrameLaw : public TNavPage {
    Q_OBJECT
public:
    TFrameLaw(AppServices *svc, QWidget *parent);
    void tvClick() override;
};
