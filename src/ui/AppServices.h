#pragma once

#include <QString>
#include <QWidget>

#include "core/bank/Subject.h"

class LearnerRecord;
class ReviewBook;
class StudyLog;
class TFrmBigPic;

// What the practice window offers the windows that start a practice (selection windows,
// navigation pages, the exam entry). Implemented by the main window.
class PracticeTarget {
public:
    virtual ~PracticeTarget() = default;
    // The current bank kind (1-5, or what an unknown settings value reads as).
    virtual int BankKind() const = 0;
    // Stores the bank kind under the settings key "Car" and applies it: bank kind, question
    // table and the practice caption without a mode label.
    virtual void SwitchBankKind(int kind) = 0;
    // Puts the mode label into the practice caption and loads the selection into the sheet.
    virtual void StartSelection(const QString &modeLabel, const QString &selection) = 0;
    // Loads the default sequential set of the current bank kind with the offer to resume.
    virtual void LoadDefaultSet() = 0;
    // Turns on the automatic removal of correctly answered questions for the rest of the run.
    virtual void SetAutoRemoveCorrect() = 0;
};

// What a window reaches beyond itself. Given to every window at construction; the application
// context (app/) implements it and alone knows the window classes of every folder.
class AppServices {
public:
    virtual ~AppServices() = default;
    virtual PracticeTarget &Practice() = 0;
    // The full-size picture window.
    virtual TFrmBigPic &BigPicture() = 0;
    // Where the sessions report every graded answer and handed-in paper.
    virtual StudyLog &Log() = 0;
    // The learner's record (answers, papers, favourites, sheet marks); when the record file
    // cannot be used its queries give nothing and its writes do nothing.
    virtual LearnerRecord &Record() = 0;
    // The review plans: today's due questions of a bank kind, the histories of weak-point papers.
    virtual ReviewBook &Review() = 0;
    // Shows the statistics window for a bank kind (1-5).
    virtual void ShowStatistics(int bankKind) = 0;
    // Shows the window of that object name, or brings it to the front when it is shown.
    virtual void ShowWindow(const QString &objectName) = 0;
    // Starts the way into a mock exam of a subject; weakPoints: a paper drawn from the learner's
    // weak points.
    virtual void OpenMockExam(Subject subject, bool weakPoints) = 0;
    // The window of that object name, built when it is first asked for (null for an unknown
    // name, and while the program closes): for windows of one folder that work together, e.g.
    // the exam windows.
    virtual QWidget *Window(const QString &objectName) const = 0;
    template <typename T>
    T *WindowAs(const QString &objectName) const {
        return qobject_cast<T *>(Window(objectName));
    }
};
