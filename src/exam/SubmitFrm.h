#pragma once

#include "ui/FormBase.h"

class QLabel;
class QPushButton;

// The hand-in confirmation: a fixed instruction picture and two buttons, the only ways to leave
// it. Shown over the exam window, as a window of it (modal for it, never minimised apart): its
// countdown keeps running meanwhile. Minimised on its own, it goes back to the exam.
class TFrmSubmit : public TFormBase {
    Q_OBJECT
public:
    TFrmSubmit(AppServices *svc, QWidget *parent);

    // Centres the window and shows it modally over the window that asks, without waiting for it.
    void ShowModal(QWidget *owner = nullptr);

    QLabel *Image1 = nullptr;
    QPushButton *btnSubmit = nullptr;  // 确认提交
    QPushButton *btnGOON = nullptr;    // 继续考试

    void btnSubmitClick();
    void btnGOONClick() { close(); }

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The design client size; a smaller screen gets the window in proportion.
    static constexpr int kWidth = 461, kHeight = 444;
    void fitToScreen();
};
