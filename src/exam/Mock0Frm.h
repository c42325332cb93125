#pragma once

#include "ui/FormBase.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The exam description window: how a paper is drawn and what passes, and the way on to the
// exam-hall notice.
class TFrmMock0 : public TFormBase {
    Q_OBJECT
public:
    TFrmMock0(AppServices *svc, QWidget *parent);

    QGroupBox *sGroupBox1 = nullptr;
    QLabel *sLabel1 = nullptr;
    QPushButton *sSpeedButton1 = nullptr;

    // Shows the window for a mock paper or a weak-point paper (caption and description).
    void ShowFor(bool weakPoints);
    // Shows the exam-hall notice and closes this window.
    void sSpeedButton1Click();

protected:
    void FormShow() override { centerOnScreen(); }
};
