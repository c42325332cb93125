#pragma once

#include "FormBase.h"
#include "ModeStatements.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TFrmMain;

// A practice selection window: a fixed-size window, centred each time it is shown, whose buttons
// are reached by Tab and whose default button answers Enter. A start labels the practice in the
// main window, hands it the selection and closes the window.
class TModeForm : public TFormBase {
    Q_OBJECT
public:
    TModeForm(AppContext *ctx, QWidget *parent, const QString &objectName, const QString &caption);

    // The mode label of a practice mode and order, e.g. "「03.章节练习／顺序练习」".
    static QString ModeLabel(const QString &mode, ModeStatements::Order order);

protected:
    TFrmMain *mainForm() const;
    QPushButton *makeButton(const QString &name, const QString &text, const QString &hint = QString());
    QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &text, const QString &hint);
    // The note shown by the subject-1 windows while subject 4 is the current bank.
    QLabel *makeSubjectNote(QWidget *parent);
    void setDefaultButton(QPushButton *button);

    // Makes a bank kind current: stores it under "Car" and applies it to the main window.
    void switchBankKind(int kind);
    // SetModeLabel, then LoadQuestionSet with the selection.
    void startPractice(const QString &selection, const QString &label);

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QPushButton *defaultButton_ = nullptr;
};

// The caption of a subject-1 selection window for a bank kind: "【小车（科目一）】" + what;
// kind 5 (subject 4 current) gives the small-car caption. Empty for other kinds.
QString Km1WindowCaption(int bankKind, const QString &what);
