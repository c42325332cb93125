#pragma once


#include "core/exam/ExamSession.h"
#include "ui/FormBase.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class TPictureArea;
class TSheetGrid;

// The exam window: one paper on a ten-column answer sheet, one question at a time, answers
// judged at once and recorded in the wrong-question book, a 45-minute countdown and the hand-in.
// Closing the window only hides it; the sheet and the countdown go on.
class TFrmMock2 : public TFormBase {
    Q_OBJECT
public:
    TFrmMock2(AppServices *svc, QWidget *parent);

    // --- The session ---
    // The table the next paper is drawn from ("tb_Test_Km1" or "tb_Test_Km4").
    void SetQuestionTable(const QString &table) { session_.questions().setTable(table); }
    const QString &QuestionTable() const { return session_.questions().table(); }
    // Composes the paper of a subject and bank kind (the window takes the paper's caption), lays
    // it out and shows question 1. Without a paper for that subject and kind, or with a failing
    // statement, the bank's error is raised and the previous paper stays as it was.
    void ComposePaper(Subject subject, int bankKind);
    // The same with a paper drawn from the learner's weak points (see WeakPaper): the mock
    // paper's quotas, scored and timed alike, recorded as a weak-point paper.
    void ComposeWeakPaper(Subject subject, int bankKind);
    // Runs a composition statement, lays the paper out and shows question 1. A failing
    // statement leaves the previous paper as it was.
    void LoadExamPaper(const QString &statement);
    // Starts the clock afresh: option read from the settings, score line emptied, hand-in
    // enabled, "45:00" and the countdown on. Runs each time the window is shown.
    void StartSession();
    void GoToExamQuestion(int n);
    void ShowExamQuestion();
    enum class Direction { Forward, Back };
    void StepExamQuestion(Direction d);
    // One answer button: "A"-"D", "对", "错" or "OK".
    void AnswerExamQuestion(const QString &given);
    // Hands the paper in: the score line, the hand-in button disabled, the countdown stopped.
    void ScoreExam();

    const AnswerSheet &Sheet() const { return session_.questions().sheet(); }
    int PaperSize() const { return session_.questions().size(); }
    int CurrentNumber() const { return session_.questions().number(); }
    const QString &CurrentCellText() const { return session_.questions().cellText(); }
    const QString &CurrentId() const { return session_.questions().id(); }
    const ExamSession &Session() const { return session_; }

    // --- Controls (object names as member names) ---
    QGroupBox *sGroupBox4 = nullptr;  // 明途考场
    QLabel *sLabel2 = nullptr;
    QGroupBox *sGroupBox7 = nullptr;  // 考生信息
    QLabel *Image1 = nullptr;
    QLabel *sLabel5 = nullptr;
    QGroupBox *gbQuestion = nullptr;  // 考试题目
    QLabel *lblQuestion = nullptr;
    QLabel *lblUserAnswerCaption = nullptr, *lblUserAnswer = nullptr;
    QLabel *sLabel6 = nullptr;
    QPushButton *btnA = nullptr, *btnB = nullptr, *btnC = nullptr, *btnD = nullptr;
    QPushButton *btnRight = nullptr, *btnWrong = nullptr;
    QPushButton *btnSelectedOK = nullptr;
    QGroupBox *sGroupBox6 = nullptr;  // 答题信息
    TSheetGrid *sgUp = nullptr;
    QGroupBox *sGroupBox2 = nullptr;  // 剩余时间
    QLabel *lblTimeout = nullptr;
    QGroupBox *sGroupBox3 = nullptr;  // 提示信息
    QLabel *lblMsg = nullptr;
    QLabel *lblAnswerCaption = nullptr, *lblAnswer = nullptr;
    QPushButton *btnPre = nullptr, *btnNext = nullptr, *btnSubmit = nullptr;
    QLabel *lblUserScore = nullptr;
    QCheckBox *ckbAutoNext = nullptr;
    QGroupBox *sGroupBox1 = nullptr;  // 考试图片信息
    TPictureArea *imgTest = nullptr;
    QTimer *tmTimeout = nullptr;

    // --- Event handlers ---
    void btnPreClick() { StepExamQuestion(Direction::Back); }
    void btnNextClick() { StepExamQuestion(Direction::Forward); }
    void btnSubmitClick();
    void ckbAutoNextClick();
    void sgUpSelectCell(int column, int row);
    void sgSelectCell(int column, int row);
    void tmTimeoutTimer();
    void imgTestClick();

protected:
    void FormShow() override;

private:
    void buildUi();
    void buildLeftColumn();
    void buildQuestionColumn();
    void buildRightColumn();
    void wire();
    void buildShortcuts();
    void wrapInScrollArea();
    // The window takes the design size, or the screen's work area when that is smaller.
    void fitToScreen();
    void fitQuestionFont();
    void showAnswerButtons();
    void showPaper();

    bool centred_ = false;
    BankQuestionSource source_;
    ExamSession session_;
    class ClickClock *clicks_ = nullptr;  // times answer clicks against the quiet time after an automatic step
};
