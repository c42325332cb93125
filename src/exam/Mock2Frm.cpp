#include "exam/Mock2Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QTimer>

#include "core/exam/WeakPaper.h"
#include "core/practice/Grading.h"
#include "core/practice/QuestionText.h"
#include "core/record/ReviewBook.h"
#include "core/statements/QuestionStatements.h"
#include "exam/SubmitFrm.h"
#include "settings/IniHelper.h"
#include "settings/SettingsKeys.h"
#include "ui/AnswerKeys.h"
#include "ui/AppServices.h"
#include "ui/BigPicFrm.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "ui/PictureArea.h"
#include "ui/ScreenFit.h"
#include "ui/SheetGrid.h"

namespace {

const QString kSinglePrompt = QStringLiteral("单选题，请在备选答案中选择您认为正确的答案！");
const QString kMultiplePrompt = QStringLiteral("多选题，请在备选答案中选择您认为正确的答案！");
const QString kTrueFalsePrompt = QStringLiteral("判断题，请判断对错！");

// Design geometry of the client area (994 x 700): three columns, two bands.
constexpr int kClientWidth = 994, kClientHeight = 700;
constexpr int kCellWidth = 23, kCellHeight = 29;
constexpr int kQuestionPixels = 19;

}  // namespace

TFrmMock2::TFrmMock2(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmMock2"), QStringLiteral("驾驶理论考试系统"),
                Border::FixedCloseMinimize) {
    session_.Attach(&source_, &svc_->Log());
    buildUi();
    buildShortcuts();
    clicks_ = new ClickClock(this);
    for (QWidget *b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK}) clicks_->watch(b);
    wrapInScrollArea();
}

// The controls stand at their design places on a page of the design size; the window shows the
// page in a scroll area, so that on a small screen (or at a large scale) the window fits the
// screen and every control can still be reached.
void TFrmMock2::wrapInScrollArea() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("FrmMock2Page"));
    page->setFixedSize(kClientWidth, kClientHeight);
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != page && !w->isWindow()) w->setParent(page);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrExam"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    fitToScreen();
}

void TFrmMock2::fitToScreen() {
    // The frame counts too: a window sized to the whole work area would have its title bar
    // above the screen once the window system framed it.
    setFixedSize(QSize(kClientWidth, kClientHeight).boundedTo(ScreenFit::ClientRoom(this)));
}

void TFrmMock2::buildUi() {
    buildLeftColumn();
    buildQuestionColumn();
    buildRightColumn();
    tmTimeout = new QTimer(this);
    tmTimeout->setObjectName(QStringLiteral("tmTimeout"));
    tmTimeout->setInterval(1000);
    wire();
}

// Left column: exam hall, candidate, remaining time, prompt.
void TFrmMock2::buildLeftColumn() {
    const QFont base = font();
    sGroupBox4 = Controls::At(Controls::Group(this, "sGroupBox4", QStringLiteral("明途考场")),
                              QRect(8, 8, 184, 64));
    sLabel2 = Controls::At(Controls::Label(sGroupBox4, "sLabel2", QStringLiteral("第01考台")),
                           QRect(8, 22, 168, 36));
    sLabel2->setAlignment(Qt::AlignCenter);
    sLabel2->setFont(Controls::PixelFont(base, 22, true));
    Controls::SetTone(sLabel2, Controls::Tone::Alert);

    sGroupBox7 = Controls::At(Controls::Group(this, "sGroupBox7", QStringLiteral("考生信息")),
                              QRect(8, 80, 184, 294));
    Image1 = Controls::At(Controls::Label(sGroupBox7, "Image1", QString()), QRect(43, 26, 98, 120));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/candidate_photo.png")));
    sLabel5 = Controls::At(
        Controls::Label(sGroupBox7, "sLabel5",
                        QStringLiteral("考生姓名：考必过\r\n性      别：× ×\r\n考试科目：× × ×\r\n"
                                       "考试车型：× ×\r\n考试原因：× × ×")),
        QRect(16, 156, 160, 130));
    sLabel5->setFont(Controls::PixelFont(base, 14, false));
    sLabel5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    sGroupBox2 = Controls::At(Controls::Group(this, "sGroupBox2", QStringLiteral("剩余时间")),
                              QRect(8, 382, 184, 92));
    lblTimeout = Controls::At(Controls::Label(sGroupBox2, "lblTimeout", Exam::kFullTime),
                              QRect(8, 22, 168, 62));
    lblTimeout->setAlignment(Qt::AlignCenter);
    lblTimeout->setFont(Controls::PixelFont(base, 40, true));
    Controls::SetTone(lblTimeout, Controls::Tone::Alert);

    sGroupBox3 = Controls::At(Controls::Group(this, "sGroupBox3", QStringLiteral("提示信息")),
                              QRect(8, 482, 184, 210));
    lblMsg =
        Controls::At(Controls::Label(sGroupBox3, "lblMsg", QString()), QRect(12, 26, 160, 120));
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setFont(Controls::PixelFont(base, 16, false));
    lblAnswerCaption =
        Controls::At(Controls::Label(sGroupBox3, "lblAnswerCaption", QStringLiteral("正确答案：")),
                     QRect(12, 26, 160, 28));
    lblAnswerCaption->setFont(Controls::PixelFont(base, 16, false));
    lblAnswer =
        Controls::At(Controls::Label(sGroupBox3, "lblAnswer", QString()), QRect(12, 58, 160, 48));
    lblAnswer->setFont(Controls::PixelFont(base, 30, true));
    Controls::SetTone(lblAnswer, Controls::Tone::Right);
    lblAnswerCaption->hide();
    lblAnswer->hide();
}

// Middle column: the question with its answer buttons, the picture below.
void TFrmMock2::buildQuestionColumn() {
    const QFont base = font();
    gbQuestion = Controls::At(Controls::Group(this, "gbQuestion", QStringLiteral("考试题目")),
                              QRect(200, 8, 534, 366));
    lblQuestion = Controls::At(Controls::Label(gbQuestion, "lblQuestion", QStringLiteral("题目")),
                               QRect(14, 24, 506, 290));
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setFont(Controls::PixelFont(base, kQuestionPixels, true));
    lblUserAnswerCaption = Controls::At(
        Controls::Label(gbQuestion, "lblUserAnswerCaption", QStringLiteral("您的答案：")),
        QRect(372, 324, 82, 28));
    lblUserAnswerCaption->setFont(Controls::PixelFont(base, 16, false));
    lblUserAnswer = Controls::At(Controls::Label(gbQuestion, "lblUserAnswer", QString()),
                                 QRect(454, 318, 72, 40));
    lblUserAnswer->setFont(Controls::PixelFont(base, 24, true));
    // The answer in a neutral colour of every skin: during the exam it is neither right nor wrong.
    Controls::SetTone(lblUserAnswer, Controls::Tone::Chosen);
    sLabel6 = Controls::At(Controls::Label(gbQuestion, "sLabel6", QStringLiteral("选择：")),
                           QRect(14, 324, 50, 28));
    sLabel6->setFont(Controls::PixelFont(base, 16, false));
    const int by = 318, bw = 48, bh = 40;
    btnA = Controls::At(
        Controls::Button(gbQuestion, "btnA", "A", QStringLiteral("选择 A（快捷键 A 或 1）")),
        QRect(64, by, bw, bh));
    btnB = Controls::At(
        Controls::Button(gbQuestion, "btnB", "B", QStringLiteral("选择 B（快捷键 B 或 2）")),
        QRect(116, by, bw, bh));
    btnC = Controls::At(
        Controls::Button(gbQuestion, "btnC", "C", QStringLiteral("选择 C（快捷键 C 或 3）")),
        QRect(168, by, bw, bh));
    btnD = Controls::At(
        Controls::Button(gbQuestion, "btnD", "D", QStringLiteral("选择 D（快捷键 D 或 4）")),
        QRect(220, by, bw, bh));
    btnRight = Controls::At(Controls::Button(gbQuestion, "btnRight", QStringLiteral("√"),
                                             QStringLiteral("判断为对（快捷键 Y 或 1）")),
                            QRect(64, by, bw, bh));
    btnWrong = Controls::At(Controls::Button(gbQuestion, "btnWrong", QStringLiteral("X"),
                                             QStringLiteral("判断为错（快捷键 N 或 2）")),
                            QRect(116, by, bw, bh));
    btnSelectedOK = Controls::At(
        Controls::Button(gbQuestion, "btnSelectedOK", QStringLiteral("选好了"),
                         QStringLiteral("多选题选择完毕后点此提交答案（快捷键 Enter）")),
        QRect(276, by, 80, bh));
    for (QPushButton *b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK}) {
        b->setFont(Controls::PixelFont(base, 18, true));
        b->hide();
    }

    sGroupBox1 = Controls::At(Controls::Group(this, "sGroupBox1", QStringLiteral("考试图片信息")),
                              QRect(200, 382, 534, 310));
    imgTest = new TPictureArea(sGroupBox1);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setGeometry(37, 20, 459, 284);
    imgTest->setToolTip(QStringLiteral("点击查看图片原图"));
    imgTest->setCursor(Qt::PointingHandCursor);
}

// Right column: the answer sheet, the score, the option and the moves.
void TFrmMock2::buildRightColumn() {
    const QFont base = font();
    sGroupBox6 = Controls::At(Controls::Group(this, "sGroupBox6", QStringLiteral("答题信息")),
                              QRect(742, 8, 244, 326));
    sgUp = new TSheetGrid(Exam::kColumns, kCellHeight, sGroupBox6);
    sgUp->setObjectName(QStringLiteral("sgUp"));
    for (int c = 0; c < Exam::kColumns; ++c) sgUp->setColumnWidth(c, kCellWidth);
    sgUp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgUp->setShowGrid(true);
    // The current question stands out in blue whatever the skin, apart from the green and red of
    // answered questions.
    sgUp->setStyleSheet(QStringLiteral(
        "TSheetGrid { selection-background-color: #2f6fdb; selection-color: white; }"));
    sgUp->setGeometry(6, 24, kCellWidth * Exam::kColumns + 2 * sgUp->frameWidth(),
                      10 * kCellHeight + 2 * sgUp->frameWidth());
    sgUp->setColourFunction([this](int c, int r) {
        return TSheetGrid::MarkColour(SheetCell::ExamMark(session_.questions().sheet().text(c, r)),
                                      QColor());
    });

    lblUserScore =
        Controls::At(Controls::Label(this, "lblUserScore", QStringLiteral("得分：100分")),
                     QRect(750, 342, 228, 40));
    lblUserScore->setAlignment(Qt::AlignCenter);
    lblUserScore->setFont(Controls::PixelFont(base, 21, true));
    Controls::SetTone(lblUserScore, Controls::Tone::Alert);
    ckbAutoNext = new QCheckBox(QStringLiteral("自动转到下一题"), this);
    ckbAutoNext->setObjectName(QStringLiteral("ckbAutoNext"));
    ckbAutoNext->setToolTip(QStringLiteral("打√表示：答题后自动转到下一题"));
    ckbAutoNext->setFocusPolicy(Qt::NoFocus);
    ckbAutoNext->setGeometry(766, 394, 200, 28);
    ckbAutoNext->setFont(Controls::PixelFont(base, 15, false));
    btnPre = Controls::At(Controls::Button(this, "btnPre", QStringLiteral("上一题"),
                                           QStringLiteral("上一题（快捷键 ←）")),
                          QRect(766, 436, 196, 52));
    btnNext = Controls::At(Controls::Button(this, "btnNext", QStringLiteral("下一题"),
                                            QStringLiteral("下一题（快捷键 →）")),
                           QRect(766, 500, 196, 52));
    btnSubmit = Controls::At(Controls::Button(this, "btnSubmit", QStringLiteral("交卷"),
                                              QStringLiteral("交卷并计算成绩（快捷键 F12）")),
                             QRect(766, 600, 196, 64));
    for (QPushButton *b : {btnPre, btnNext}) b->setFont(Controls::PixelFont(base, 18, true));
    btnSubmit->setFont(Controls::PixelFont(base, 22, true));
    Controls::SetTone(btnSubmit, Controls::Tone::Alert);
}

// Every handler runs guarded.
void TFrmMock2::wire() {
    auto on = [this](auto *sender, auto signal, void (TFrmMock2::*handler)()) {
        connect(sender, signal, this, GuardedSlot(this, handler));
    };
    auto answer = [this](QPushButton *b, const QString &given) {
        connect(b, &QPushButton::clicked, this,
                [this, given] { Guarded(this, [&] { AnswerExamQuestion(given); }); });
    };
    answer(btnA, "A");
    answer(btnB, "B");
    answer(btnC, "C");
    answer(btnD, "D");
    answer(btnRight, QStringLiteral("对"));
    answer(btnWrong, QStringLiteral("错"));
    answer(btnSelectedOK, "OK");
    on(btnPre, &QPushButton::clicked, &TFrmMock2::btnPreClick);
    on(btnNext, &QPushButton::clicked, &TFrmMock2::btnNextClick);
    on(btnSubmit, &QPushButton::clicked, &TFrmMock2::btnSubmitClick);
    on(ckbAutoNext, &QCheckBox::clicked, &TFrmMock2::ckbAutoNextClick);
    on(tmTimeout, &QTimer::timeout, &TFrmMock2::tmTimeoutTimer);
    on(imgTest, &TPictureArea::clicked, &TFrmMock2::imgTestClick);
    connect(sgUp, &TSheetGrid::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0) Guarded(this, [&] { sgUpSelectCell(column, row); });
    });
}

void TFrmMock2::buildShortcuts() {
    InstallAnswerKeys(this,
                      {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK, btnPre, btnNext,
                       lblUserAnswer});
    addButtonKey(btnSubmit, Qt::Key_F12);
}

// ---------------------------------------------------------------------------------------------
// The session

void TFrmMock2::FormShow() {
    fitToScreen();
    if (!centred_) {
        centerOnScreen();
        centred_ = true;
    }
    StartSession();
}

void TFrmMock2::StartSession() {
    ckbAutoNext->setChecked(ReadText(SettingsKey::Section, SettingsKey::AutoNext, "1") == "1");
    session_.Start();
    lblUserScore->clear();
    lblTimeout->setText(session_.Clock());
    btnSubmit->setEnabled(true);
    tmTimeout->start();
}

void TFrmMock2::ComposePaper(Subject subject, int bankKind) {
    const std::optional<Exam::ExamQuota> quota = session_.Compose(subject, bankKind);
    if (quota) setWindowTitle(quota->caption);
    showPaper();
}

void TFrmMock2::ComposeWeakPaper(Subject subject, int bankKind) {
    const std::optional<Exam::ExamQuota> quota = Exam::QuotaFor(subject, bankKind);
    // Without a paper for the subject and kind, the mock paper's way raises the error.
    if (!quota) return ComposePaper(subject, bankKind);
    QRandomGenerator random(QRandomGenerator::global()->generate());
    const QList<int> ids = WeakPaper::Compose(*quota, WeakPaper::ChapterIdsOf(source_, *quota),
                                              svc_->Review().Histories(quota->table), random);
    session_.ComposeWeak(subject, bankKind, ids);
    setWindowTitle(quota->caption + QStringLiteral("（弱项模拟）"));
    showPaper();
}

void TFrmMock2::LoadExamPaper(const QString &statement) {
    session_.LoadPaper(statement);
    showPaper();
}

void TFrmMock2::showPaper() {
    sgUp->showNumbers(session_.questions().sheet());
    GoToExamQuestion(1);
}

void TFrmMock2::GoToExamQuestion(int n) {
    int column = 0, row = 0;
    if (!session_.questions().CellOf(n, &column, &row)) return;
    sgUp->selectQuietly(column, row);
    sgSelectCell(column, row);
}

void TFrmMock2::sgUpSelectCell(int column, int row) {
    sgUp->viewport()->update();
    sgSelectCell(column, row);
}

void TFrmMock2::sgSelectCell(int column, int row) {
    session_.questions().Select(column, row);
    ShowExamQuestion();
}

void TFrmMock2::ShowExamQuestion() {
    QuestionSession &q = session_.questions();
    if (!q.ReadQuestion(Statements::DetailStyle::Exam)) return;

    for (QPushButton *b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK}) b->hide();
    lblQuestion->setText(QuestionText(q.number(), q.detail()));
    fitQuestionFont();
    showAnswerButtons();

    ShowQuestionPicture(imgTest, q.detail());

    lblAnswer->setText(q.correctAnswer());
    lblUserAnswer->setText(q.answer());
    const bool answered = !q.recordedAnswer().isEmpty();
    lblMsg->setVisible(!answered);
    lblAnswerCaption->setVisible(answered);
    lblAnswer->setVisible(answered);
}

// The buttons and prompt of the question type; an answered question's buttons stay disabled
// ("选好了" excepted, which hands nothing in once the letters are locked).
void TFrmMock2::showAnswerButtons() {
    const QuestionSession &q = session_.questions();
    const Grading::Kinds &kinds = q.kinds();
    const bool open = !q.Locked();
    auto show = [open](std::initializer_list<QPushButton *> buttons) {
        for (QPushButton *b : buttons) {
            b->show();
            b->setEnabled(open);
        }
    };
    if (kinds.single) {
        show({btnA, btnB, btnC, btnD});
        lblMsg->setText(kSinglePrompt);
    }
    if (kinds.multiple) {
        show({btnA, btnB, btnC, btnD});
        btnSelectedOK->show();
        btnSelectedOK->setEnabled(q.CanHandIn());  // nothing to hand in before a letter is chosen
        lblMsg->setText(kMultiplePrompt);
    }
    if (kinds.trueFalse) {
        show({btnRight, btnWrong});
        lblMsg->setText(kTrueFalsePrompt);
    }
}

// The question text is bold 19 pixels; the few questions whose options wrap too often for the
// label step down a pixel at a time until they fit, so that nothing is cut off.
void TFrmMock2::fitQuestionFont() {
    QFont f = lblQuestion->font();
    for (int px = kQuestionPixels; px >= kQuestionPixels - 5; --px) {
        f.setPixelSize(px);
        lblQuestion->setFont(f);
        if (lblQuestion->heightForWidth(lblQuestion->width()) <= lblQuestion->height()) break;
    }
}

void TFrmMock2::StepExamQuestion(Direction d) {
    GoToExamQuestion(session_.questions().StepTarget(d == Direction::Forward
                                                         ? QuestionSession::Direction::Forward
                                                         : QuestionSession::Direction::Back));
}

void TFrmMock2::AnswerExamQuestion(const QString &given) {
    const std::optional<ClickClock::Click> click = clicks_->take();  // none: a key
    QuestionSession &q = session_.questions();
    // A sheet cell without a question (after the last one of a short paper) takes no answer:
    // nothing would be recorded in it, and the question still on screen is not the selected one.
    if (!q.HasQuestion()) return;
    // A double click answers once (its second click would take back a letter just chosen); just
    // after an automatic step it was meant for the question left: the next question is not
    // answered unseen.
    if (click && (click->second || !q.TakesInputAt(click->at))) return;
    const QuestionSession::Outcome outcome = session_.Answer(given);
    lblUserAnswer->setText(q.answer());
    if (!outcome.graded) {
        btnSelectedOK->setEnabled(!q.Locked() && q.CanHandIn());
        return;
    }
    if (ckbAutoNext->isChecked()) {
        StepExamQuestion(Direction::Forward);
        session_.questions().AutoStepped(click ? click->at : 0, click ? QApplication::doubleClickInterval() : 0);
    }
    sgUp->viewport()->update();
}

void TFrmMock2::ScoreExam() {
    lblUserScore->setText(Exam::ScoreLine(session_.HandIn()));
    btnSubmit->setEnabled(false);
    tmTimeout->stop();
}

void TFrmMock2::tmTimeoutTimer() {
    const bool timeUp = session_.Tick();
    lblTimeout->setText(session_.Clock());
    if (!timeUp) return;
    ScoreExam();
    Dialogs().message(this, Exam::kTimeUpMessage + QLatin1Char('\n') +
                                Exam::HandInSummary(session_.score(), session_.secondsUsed()));
}

// ---------------------------------------------------------------------------------------------
// Other events

void TFrmMock2::btnSubmitClick() {
    if (auto *confirm = svc_->WindowAs<TFrmSubmit>(QStringLiteral("FrmSubmit")))
        confirm->ShowModal(this);
}

void TFrmMock2::ckbAutoNextClick() {
    WriteText(SettingsKey::Section, SettingsKey::AutoNext, ckbAutoNext->isChecked() ? "1" : "0");
}

void TFrmMock2::imgTestClick() {
    svc_->BigPicture().ShowBigPicture(*imgTest, 0, 40);
}
