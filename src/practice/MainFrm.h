#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "core/practice/PracticeSession.h"
#include "ui/AppServices.h"

class FeedbackPlayer;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLayout;
class QVBoxLayout;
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
class TFrmMain : public QMainWindow, public PracticeTarget {
    Q_OBJECT
public:
    // Creates the page of a navigation-bar item (0-8) when the item is first opened.
    using PageFactory = std::function<QWidget *(int index, QWidget *parent)>;
    TFrmMain(AppServices *svc, PageFactory pages);
    ~TFrmMain() override;

    // --- Bank kind and practice caption ---
    int BankKind() const override { return session_.bankKind(); }
    void SwitchBankKind(int kind) override;
    void StartSelection(const QString &modeLabel, const QString &selection) override;
    void LoadDefaultSet() override {
        lastSelection_.clear();
        LoadQuestionSet(QString());
    }
    const QString &CurrentTable() const { return session_.table(); }
    // Reads the settings key "Car", sets the bank kind and table, and the caption to the bank's
    // title and count without a mode label.
    // The bank kind of the settings, or the given one (the settings left as they are).
    void ApplyBankKind(int kind = 0);
    // Replaces the caption's mode label ("「...」") by the given one.
    void SetModeLabel(const QString &label);
    QString PracticeCaption() const;

    // --- Question sets and the answer sheet ---
    // Loads a selection of (id, Answer) rows into the sheet; an empty text loads the default
    // sequential set of the current bank kind with the offer to resume.
    void LoadQuestionSet(const QString &selection);
    void GoToQuestion(int n);
    enum class Direction { Forward, Back };
    void StepQuestion(Direction d);
    void FitSheetColumns();
    // The bank was changed elsewhere (a maintenance window stored questions): the caption's count
    // and the set in practice are read again, and the same question number is shown where the
    // set still has it. Nothing is asked.
    void RefreshAfterBankChange();
    const AnswerSheet &Sheet() const { return session_.questions().sheet(); }
    int SetSize() const { return session_.questions().size(); }
    int CurrentNumber() const { return session_.questions().number(); }
    const QString &CurrentCellText() const { return session_.questions().cellText(); }
    const QString &CurrentId() const { return session_.questions().id(); }
    const PracticeSession &Session() const { return session_; }

    // --- Presentation and grading ---
    void ShowQuestion();
    void AnswerQuestion(const QString &input);
    bool AutoRemoveCorrect() const { return session_.autoRemoveCorrect(); }
    void SetAutoRemoveCorrect() override { session_.setAutoRemoveCorrect(); }  // stays on until exit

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
    QPushButton *btnFavourite = nullptr;  // ☆ 收藏 / ★ 已收藏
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
    void btnFavouriteClick();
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
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildUi();
    QWidget *buildNavBar(QWidget *parent);
    void buildQuestionArea(QVBoxLayout *into);
    QLayout *buildOptions();
    QWidget *buildAnswerArea();
    void buildAnswerButtons(QGridLayout *grid);
    QWidget *buildSheet();
    void wire();
    void buildShortcuts();
    void applyFontSize(int index);
    void setAnswerShown(bool shown);
    void showEmptySet();
    void showFavourite();
    // Empties the question area: no question, answer, marks or analysis, nothing to answer.
    void clearQuestionArea(const QString &text);
    void showSetWrong(bool offered);
    // Whether the answer and analysis stay open from question to question ("隐答案分析").
    void setAnalysisOpen(bool open);
    void placePicture();
    void fitQuestionText();
    void fitQuestionMinimum();
    void evenAnswerHeights();
    void fitLeastSize();
    void arrangeAnswerArea(bool narrow);

    AppServices *svc_;
    PageFactory pages_;
    BankQuestionSource source_;
    class ClickClock *clicks_ = nullptr;  // times answer clicks against the quiet time after an automatic step
    PracticeSession session_{QStringLiteral("人生感悟")};
    bool analysisOpen_ = false;
    bool firstShow_ = true;
    bool loading_ = false;
    bool refreshing_ = false;  // a set reloaded after a bank change: no offer to resume
    QString lastSelection_;    // the selection of the set in practice (empty: the default set)
    bool answering_ = false;  // an answer is being handled: the study-mode countdown waits
    int memoryTrimCounter_ = 10;


    struct {
        bool pressed = false;
        int x = 0, y = 0;
    } pictureDrag_;
    QSize lastGroupSize_;
    QWidget *sheetArea_ = nullptr;
    QWidget *questionArea_ = nullptr;
    QWidget *answerRow_ = nullptr;
    QWidget *movesRow_ = nullptr;
    QWidget *ticks_ = nullptr;
    QGridLayout *answerGrid_ = nullptr;
    QHBoxLayout *optionsTop_ = nullptr;
    QHBoxLayout *optionsBottom_ = nullptr;
    bool narrow_ = false;
    int wideWidth_ = 0;  // the least width of the practice area in its wide arrangement
    class QScrollArea *questionScroll_ = nullptr;
    bool picturePlaced_ = false;

    std::unique_ptr<FeedbackPlayer> player_;
};
