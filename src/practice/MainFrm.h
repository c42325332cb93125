#pragma once

#include <QMainWindow>
#include <memory>

#include "AnswerSheet.h"

class AppContext;
class FeedbackPlayer;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QPlainTextEdit;
class QTimer;
class TNavBar;
class TPictureArea;
class TSheetGrid;

// The main window: navigation bar on the left, the practice area on the right. It owns the
// practice state: the current bank kind and question table, the practice caption, the answer
// sheet with the current question, and the automatic removal of correctly answered questions
// from the wrong-question book.
class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(AppContext *ctx);
    ~TFrmMain() override;

    // --- Bank kind and practice caption ---
    int BankKind() const { return bankKind_; }
    const QString &CurrentTable() const { return currentTable_; }
    // Reads the settings key "Car", sets the bank kind and table, and the caption to the bank's
    // title and count without a mode label.
    void ApplyBankKind();
    // Replaces the caption's mode label ("「...」") by the given one.
    void SetModeLabel(const QString &label);
    QString PracticeCaption() const;

    // --- Question sets and the answer sheet ---
    // Loads a selection of (id, Answer) rows into the sheet; an empty text loads the default
    // sequential set of the current bank kind with the offer to resume.
    void LoadQuestionSet(const QString &selection);
    void GoToQuestion(int n);
    void ReadSheetCell(int column, int row);
    enum class Direction { Forward, Back };
    void StepQuestion(Direction d);
    void SaveProgress();
    void FitSheetColumns();
    const AnswerSheet &Sheet() const { return sg_; }
    int SetSize() const { return sg_.size(); }
    int CurrentNumber() const { return currentNumber_; }
    const QString &CurrentCellText() const { return currentCellText_; }
    const QString &CurrentId() const { return currentId_; }

    // --- Presentation and grading ---
    void ShowQuestion();
    void AnswerQuestion(const QString &input);
    bool AutoRemoveCorrect() const { return autoRemoveCorrect_; }
    void SetAutoRemoveCorrect() { autoRemoveCorrect_ = true; }  // stays on until exit

    // Feedback sounds go through this player (tests install a recording one).
    void SetFeedbackPlayer(std::unique_ptr<FeedbackPlayer> player);

    // --- Controls (object names as member names) ---
    TNavBar *sFrameBar1 = nullptr;
    QPushButton *btnOpenDataManager = nullptr;
    QPushButton *btnAbout = nullptr;  // opens the information window
    QGroupBox *gbQuestion = nullptr;
    QLabel *lblQuestion = nullptr;
    TPictureArea *imgTest = nullptr;
    QGroupBox *gbAnswerArea = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *lblUserAnswer = nullptr;
    QLabel *imgRight = nullptr;
    QLabel *imgWrong = nullptr;
    QLabel *lblAnswerCaption = nullptr;
    QLabel *lblAnswer = nullptr;
    QPlainTextEdit *memAnalysis = nullptr;
    QPushButton *btnA = nullptr, *btnB = nullptr, *btnC = nullptr, *btnD = nullptr;
    QPushButton *btnRight = nullptr, *btnWrong = nullptr;
    QPushButton *sbtnSelectedOK = nullptr;
    QPushButton *btnPre = nullptr, *btnNext = nullptr;
    QPushButton *btnSetWrong = nullptr;
    QPushButton *btnShowAnswer = nullptr;
    QComboBox *cbAutoNext = nullptr;
    QLabel *lblAutoNext = nullptr;
    QTimer *tmAutoNext = nullptr;
    QCheckBox *ckbAutoNext = nullptr, *ckbAutoAnswer = nullptr, *ckbAutoAnalysis = nullptr;
    QComboBox *cbSound = nullptr;
    QComboBox *cbFontSize = nullptr;
    TSheetGrid *sgUp = nullptr;
    QTimer *tmClearMemory = nullptr;

    // --- Event handlers ---
    void FormShow();
    void FormResize();
    void btnShowAnswerClick();
    void btnNextClick();
    void btnPreClick();
    void btnSetWrongClick();
    void cbAutoNextChange();
    void tmAutoNextTimer();
    void tmClearMemoryTimer();
    void ckbAutoNextClick();
    void ckbAutoAnswerClick();
    void ckbAutoAnalysisClick();
    void cbSoundChange();
    void cbFontSizeChange();
    void btnOpenDataManagerClick();
    void btnAboutClick();
    void sgUpSelectCell(int column, int row);
    void sgSelectCell(int column, int row);
    void imgTestMouseDown(QPoint pos);
    void imgTestMouseMove(QPoint pos);
    void imgTestMouseUp();
    void imgTestClick();

    // The cursor the picture area shows at a point of an area of the given size.
    static Qt::CursorShape PictureZoneCursor(QPoint pos, QSize area);
    int MemoryTrimCounter() const { return memoryTrimCounter_; }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildUi();
    void buildShortcuts();
    QWidget *createPage(int index, QWidget *parent);
    void applyFontSize(int index);
    void setAnswerShown(bool shown);
    void placePicture();

    AppContext *ctx_;
    int bankKind_ = 0;
    QString currentTable_;
    bool autoRemoveCorrect_ = false;
    bool firstShow_ = true;
    bool loading_ = false;
    int memoryTrimCounter_ = 10;

    AnswerSheet sg_{20};
    int currentColumn_ = 0, currentRow_ = 0;
    QString currentCellText_;
    int currentNumber_ = 0;
    QString currentId_, recordedAnswer_, recordedState_;
    QString currentTypeLetters_, correctAnswer_;

    struct {
        bool pressed = false;
        int x = 0, y = 0;
    } pictureDrag_;
    QSize lastGroupSize_;
    QWidget *sheetArea_ = nullptr;
    QWidget *questionArea_ = nullptr;
    bool picturePlaced_ = false;

    std::unique_ptr<FeedbackPlayer> player_;
};
