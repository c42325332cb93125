#pragma once

#include <QList>

#include "ui/FormBase.h"
#include "core/maintenance/MaintenanceStatements.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TPictureArea;

// Edits one stored question of subject 1 or 4 at a time: text, options, answer, analysis and
// categories, addressed by its id (typed, or stepped with the previous and next buttons). Every
// showing starts at question 1.
class TFrmDataModify : public TFormBase {
    Q_OBJECT
public:
    TFrmDataModify(AppServices *svc, QWidget *parent);

    QRadioButton *rbtnKm1 = nullptr, *rbtnKm4 = nullptr;
    QLineEdit *edTestID = nullptr;
    QCheckBox *cbAutoNext = nullptr;
    QLabel *lblChapterTitle = nullptr;
    QPlainTextEdit *memQuestion = nullptr, *memAnalysis = nullptr;
    QGroupBox *gbOption = nullptr, *gbSpecial = nullptr;
    QList<QCheckBox *> optionBoxes;   // cbOptionA … cbOptionD
    QList<QLineEdit *> optionEdits;   // edOptionA … edOptionD
    QRadioButton *rbtnRight = nullptr, *rbtnWrong = nullptr;
    QList<QCheckBox *> specialBoxes;         // cbSpecialA … cbSpecialR, letter order
    QList<QCheckBox *> specialInGroupOrder;  // as they stand in gbSpecial
    TPictureArea *imgTest = nullptr;
    QPushButton *btnModify = nullptr, *btnPrev = nullptr, *btnNext = nullptr;
    QLabel *lblMsg = nullptr;

    Maintenance::Subject CurrentSubject() const { return subject_; }
    QString CurrentTestTable() const { return Maintenance::QuestionTable(subject_); }
    // Loads the question whose id is the text of edTestID. When the shown question has unsaved
    // edits and another question is asked for, asks first; a "no" keeps the edits and the id.
    void LoadTest();
    // Shows the window on a question of a subject (after asking about unsaved edits).
    void OpenQuestion(Maintenance::Subject s, qlonglong id);
    // True when the shown question's fields differ from what was loaded.
    bool HasUnsavedEdits() const;

signals:
    // A question of the bank was changed.
    void bankChanged();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildTop(class QGridLayout *g);
    void buildOptions(QGridLayout *g);
    void subjectChosen(Maintenance::Subject s);
    void btnPrevClick();
    void btnNextClick();
    void btnModifyClick();
    void imgTestClick();
    // The typed id, or none after saying in lblMsg why the text is no id.
    std::optional<qlonglong> typedId();
    // Shows an id in edTestID and loads it.
    void goTo(qlonglong id);
    void showPicture(const class TSQLiteTable &row);

    // A note about the last load (an unusable id, a missing picture) shows in lblMsg until the
    // next question is shown.
    void loadNote(const QString &text);
    // Any other message, which stays until the next one.
    void message(const QString &text);
    bool loadNoteShown_ = false;
    Maintenance::Subject subject_ = Maintenance::Subject::Km1;

    // What the fields show, to tell unsaved edits.
    struct Fields {
        QStringList texts;  // question, analysis, options A … D
        QList<bool> ticks;  // answer boxes, 对, 错, then the category boxes in letter order
        bool operator==(const Fields &) const = default;
    };
    Fields shownFields() const;
    // Asks whether unsaved edits may be dropped; true when there are none or the answer is yes.
    bool mayDropEdits();
    void tickJudgement(class QRadioButton *clicked);
    std::optional<Fields> loaded_;  // the fields as loaded (none before a first load)
    qlonglong loadedId_ = 0;
    Maintenance::Subject loadedSubject_ = Maintenance::Subject::Km1;
    QString loadedAnswer_;        // the answer text stored in the bank
    bool answerTouched_ = false;  // an answer control was clicked since the load
};
