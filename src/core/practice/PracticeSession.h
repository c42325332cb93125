#pragma once

#include <QString>

#include "core/practice/QuestionSession.h"

class StudyLog;

// The practice of the main window without its widgets: the current bank kind and question table,
// the practice caption with its mode label, the question set on the 20-column sheet read from the
// question source, the answers graded and reported to the study log, the offer to resume
// sequential practice and the stored progress, the automatic removal of correctly answered
// questions, and the study-mode countdown.
class PracticeSession {
public:
    static constexpr int kColumns = 20;

    // designCaption: the caption shown before any bank kind was applied.
    explicit PracticeSession(const QString &designCaption) : caption_(designCaption) {}

    // Where questions are read and answers reported (neither owned; the log may be null).
    void Attach(QuestionSource *source, const StudyLog *log);

    QuestionSession &questions() { return questions_; }
    const QuestionSession &questions() const { return questions_; }

    // --- Bank kind and caption ---
    int bankKind() const { return bankKind_; }
    // The table of the question under the cursor, else of the bank kind.
    const QString &table() const { return questions_.table(); }
    // Reads the settings key "Car" into the bank kind; a known kind sets its question table.
    void ReadBankKind();
    // The given kind, leaving the settings as they are.
    void UseBankKind(int kind);
    // The given kind (0: the one the settings hold) with its caption read from the source.
    void ApplyBankKind(int kind);
    // The caption of a bank without a mode label: title + "共" + count + "题".
    void SetBankCaption(const QString &title, const QString &counter);
    // Replaces the caption's mode label by the given one.
    void SetModeLabel(const QString &label);
    // The default sequential set: its mode label follows the bank caption.
    void AddDefaultModeLabel();
    const QString &caption() const { return caption_; }
    // Whether the practice running is sequential practice ("01.顺序练习"), which stores progress.
    bool Sequential() const { return caption_.contains(kSequentialLabel); }
    // The mode label of the practice running; empty before one was set.
    const QString &modeLabel() const { return modeLabel_; }

    // --- The set and the answers ---
    // Loads the set of a selection statement; an empty one loads the default sequential set of
    // the bank kind under its mode label.
    void LoadSet(const QString &selection);
    // One answer input on the question shown ("A"-"D", "对", "错", "OK"): stores the progress,
    // grades, and reports a graded answer to the study log.
    QuestionSession::Outcome Answer(const QString &input);
    // Puts the question shown into the wrong-question book.
    void MarkShownWrong();

    // --- Progress ---
    // The stored position to offer after loading a set of `size` questions: only in sequential
    // practice and only within the set; 0 when there is nothing to offer.
    int ResumeOffer(int size) const;
    // The question that offers position p.
    QString ResumeQuestion(int p) const;
    // The learner declined: the stored position goes back to 0.
    void DeclineResume();
    // Stores the number of the cell under the cursor as the position of sequential practice,
    // under the bank kind as the settings file holds it.
    void SaveProgress();

    // --- Wrong-question book ---
    bool autoRemoveCorrect() const { return autoRemoveCorrect_; }
    void setAutoRemoveCorrect() { autoRemoveCorrect_ = true; }  // stays on until exit

    // --- Study mode ---
    // A delay choice of the study-mode list: 0 stops, k (1-23) counts down from k + 2 seconds.
    void ChooseDelay(int choice);
    bool CountingDown() const { return delayChoice_ > 0; }
    // The number shown beside the list.
    int countdown() const { return countdown_; }
    // One second: true when the next question is due (the countdown then starts again).
    bool Tick();

    static inline const QString kSequentialLabel = QStringLiteral("01.顺序练习");

private:
    QString progressKey() const;

    QuestionSession questions_{kColumns};
    QuestionSource *source_ = nullptr;
    const StudyLog *log_ = nullptr;
    int bankKind_ = 0;
    QString caption_, modeLabel_;
    bool autoRemoveCorrect_ = false;
    int delayChoice_ = 0;
    int countdown_ = 0;
};
