#pragma once

#include "core/bank/Subject.h"
#include "ui/FormBase.h"

class QLabel;
class QPushButton;

// The exam-hall notice, shown maximized. Its button composes a paper for the subject it holds
// and hands it to the exam window.
class TFrmMock1 : public TFormBase {
    Q_OBJECT
public:
    TFrmMock1(AppServices *svc, QWidget *parent);

    // The subject of the next exam (Subject::Km1 or Subject::Km4); back to subject 1 whenever this
    // window closes.
    Subject ExamSubject = Subject::Km1;
    // Whether the next paper is drawn from the learner's weak points; back to the mock paper
    // whenever this window closes.
    bool WeakPoints = false;

    QLabel *Image1 = nullptr;
    QPushButton *btnStart = nullptr;

    // Fills the screen's work area and shows the window maximized.
    void ShowMaximizedOnScreen();

    // Composes the paper, shows the exam window with it and closes this window.
    void btnStartClick();
    // Centres the notice and places the start button for the window's outer size.
    void FormResize();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};
