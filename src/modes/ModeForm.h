#pragma once

#include "core/bank/Subject.h"

#include "ui/FormBase.h"
#include "core/statements/QuestionStatements.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class PracticeTarget;

// A practice selection window of one subject: a fixed-size window, centred each time it is shown,
// whose buttons are reached by Tab and whose default button answers Enter. "顺序练习" and
// "随机练习" start the practice: the subject becomes the current bank (subject 1 from subject 4
// starts on the small-car bank), the main window gets the mode label and the selection, and the
// window closes. A subject-1 window works with the bank kind noted when it was last shown.
class TModeForm : public TFormBase {
    Q_OBJECT
public:
    // subject: the subject of the window; mode: the practice mode named in the mode label, e.g. "03.章节练习".
    TModeForm(AppServices *svc, QWidget *parent, const QString &objectName, const QString &caption, Subject subject,
              const QString &mode);

    Subject subject() const { return subject_; }
    // The bank kind noted when the window was last shown (subject 1; updated by a switch).
    int NotedKind() const { return notedKind_; }
    // The selection a start hands to the main window, from the window's state now.
    virtual QString Selection(Statements::Order order) const = 0;

    // The mode label of a practice mode and order, e.g. "「03.章节练习／顺序练习」".
    static QString ModeLabel(const QString &mode, Statements::Order order);

    QPushButton *sbtnOrder = nullptr;
    QPushButton *sbtnRandom = nullptr;

    void sbtnOrderClick();
    void sbtnRandomClick();

protected:
    PracticeTarget &practice() const;
    // Notes the main window's current bank kind (subject-1 windows, when shown).
    void noteBankKind();

    QPushButton *makeButton(const QString &name, const QString &text, const QString &hint = QString());
    // The window's layout: a column that keeps the window at its content's size.
    QVBoxLayout *makeWindowLayout();
    // Adds the note shown by the subject-1 windows while subject 4 is the current bank (hidden).
    QLabel *addSubjectNote(QBoxLayout *into);
    // Makes the two start buttons and adds the bottom row: the given buttons on the left, the
    // start buttons on the right.
    void addButtonRow(QBoxLayout *into, const QList<QPushButton *> &left = {}, const QString &orderHint = QString());
    // Called after the selection was loaded, before the window closes.
    virtual void practiceStarted() {}

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void start(Statements::Order order);

    ::Subject subject_;
    QString mode_;
    int notedKind_ = 0;
};

// The caption of a subject-1 selection window for a bank kind: "【小车（科目一）】" + what;
// kind 5 (subject 4 current) gives the small-car caption. Empty for other kinds.
QString Km1WindowCaption(int bankKind, const QString &what);
