#include "practice/MainFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/bank/BankCheck.h"
#include "core/bank/BankKind.h"
#include "core/practice/Grading.h"
#include "core/practice/QuestionText.h"
#include "core/record/LearnerRecord.h"
#include "core/statements/Statements.h"
#include "practice/ClearMemoryHelper.h"
#include "practice/Sounds.h"
#include "settings/IniHelper.h"
#include "settings/Secrets.h"
#include "settings/SettingsKeys.h"
#include "ui/AnswerKeys.h"
#include "ui/AppServices.h"
#include "ui/BigPicFrm.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "ui/NavBar.h"
#include "ui/PictureArea.h"
#include "ui/ScreenFit.h"
#include "ui/SheetGrid.h"
#include "ui/Skins.h"

namespace {

const QString kShowAnswer = QStringLiteral("显答案分析");
const QString kHideAnswer = QStringLiteral("隐答案分析");
const QString kEmptySet = QStringLiteral("所选范围内没有试题，请重新选择练习范围。");
const QString kNoBank = QStringLiteral("没有可用的题库，无法练习。");
const QString kSetWrongHint = QStringLiteral("将此题设为易错题");
const QString kNotFavourite = QStringLiteral("☆ 收藏");
const QString kFavourite = QStringLiteral("★ 已收藏");
const QString kFavouriteHint = QStringLiteral("收藏本题或取消收藏，收藏的题在“我的收藏”里练习（快捷键 Ctrl+D）");
const QString kBookNotKeptHint = QStringLiteral("题库文件不能写入，错题库无法保存，所以不能设为错题");
const QString &S = SettingsKey::Section;

// Design geometry of the picture area inside the practice group.
constexpr int kPictureLeft = 277, kPictureTop = 56, kPictureWidth = 500, kPictureHeight = 280;
constexpr int kPictureRightGap = 13;

QPixmap markPixmap(bool right) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(right ? QColor(0, 150, 60) : QColor(220, 30, 30));
    p.drawEllipse(1, 1, 30, 30);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        p.drawPolyline(QPolygon({QPoint(8, 16), QPoint(14, 22), QPoint(24, 10)}));
    } else {
        p.drawLine(10, 10, 22, 22);
        p.drawLine(22, 10, 10, 22);
    }
    return pm;
}

int roundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

TFrmMain::TFrmMain(AppServices *svc, PageFactory pages)
    : QMainWindow(nullptr), svc_(svc), pages_(std::move(pages)) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("明途驾考（2014全国通用版）V21.9"));
    player_ = std::make_unique<SoundEffectPlayer>();
    session_.Attach(&source_, &svc_->Log());
    buildUi();
    buildShortcuts();
    clicks_ = new ClickClock(this);
    for (QWidget *b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK}) clicks_->watch(b);
    FormCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::SetFeedbackPlayer(std::unique_ptr<FeedbackPlayer> player) {
    player_ = std::move(player);
}

void TFrmMain::buildUi() {
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("FrmMainClient"));
    auto *h = new QHBoxLayout(central);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    h->addWidget(buildNavBar(central));

    gbQuestion = Controls::Group(central, QStringLiteral("gbQuestion"), session_.caption());
    h->addWidget(gbQuestion, 1);
    auto *v = new QVBoxLayout(gbQuestion);
    v->setContentsMargins(10, 18, 10, 8);
    v->setSpacing(6);
    buildQuestionArea(v);
    v->addLayout(buildOptions());
    v->addWidget(buildAnswerArea());
    v->addWidget(buildSheet(), 1);
    // The practice area fills the window; on a screen too small for its least size (a large
    // scale on a small screen) it scrolls, and the window still fits the screen.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrMain"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    scroll->viewport()->setAutoFillBackground(false);
    setCentralWidget(scroll);
    imgTest->raise();

    tmAutoNext = new QTimer(this);
    tmAutoNext->setObjectName(QStringLiteral("tmAutoNext"));
    tmClearMemory = new QTimer(this);
    tmClearMemory->setObjectName(QStringLiteral("tmClearMemory"));
    tmClearMemory->setInterval(1000);

    resize(984, 692);
    gbQuestion->installEventFilter(this);
    wire();
}

QWidget *TFrmMain::buildNavBar(QWidget *parent) {
    sFrameBar1 = new TNavBar(parent);
    const QStringList titles = {"报名须知",           "选择车型",           "【科目一】理论考试",
                                "【科目二】场内考试", "【科目三】道路考试", "【科目四】理论考试",
                                "领驾照了",           "交通法律",           "界面风格"};
    for (int i = 0; i < titles.size(); ++i)
        sFrameBar1->addItem(titles[i],
                            [this, i](QWidget *p) { return pages_ ? pages_(i, p) : nullptr; });
    btnOpenDataManager =
        Controls::Button(sFrameBar1, "btnOpenDataManager", QStringLiteral("打开数据管理中心"));
    btnOpenDataManager->hide();
    sFrameBar1->addFooter(btnOpenDataManager);
    btnAbout = Controls::Button(sFrameBar1, "btnAbout", QStringLiteral("关于明途驾考"),
                                QStringLiteral("软件信息"));
    sFrameBar1->addFooter(btnAbout);
    return sFrameBar1;
}

// Question text on the left; the picture area floats on the right of the group. The label has a
// fixed size set from its area, outside any layout, so a new question's text never lays the
// window out again.
void TFrmMain::buildQuestionArea(QVBoxLayout *into) {
    questionArea_ = new QWidget(gbQuestion);
    questionArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    questionArea_->installEventFilter(this);
    // The text scrolls when a large font makes the question and its options taller than the area.
    questionScroll_ = new QScrollArea(questionArea_);
    questionScroll_->setObjectName(QStringLiteral("scrQuestion"));
    questionScroll_->setFrameShape(QFrame::NoFrame);
    questionScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    questionScroll_->setWidgetResizable(true);
    questionScroll_->setFocusPolicy(Qt::NoFocus);
    questionScroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    lblQuestion = Controls::Label(questionScroll_, "lblQuestion", QStringLiteral("请从左侧导航栏选择练习方式，开始学习。"));
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    questionScroll_->setWidget(lblQuestion);
    into->addWidget(questionArea_, 2);
    fitQuestionMinimum();

    imgTest = new TPictureArea(gbQuestion);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    imgTest->setToolTip(QString());
}

QLayout *TFrmMain::buildOptions() {
    auto *opts = new QHBoxLayout;
    cbAutoNext = new QComboBox(gbQuestion);
    cbAutoNext->setObjectName(QStringLiteral("cbAutoNext"));
    cbAutoNext->addItem(QStringLiteral("学习模式"));
    for (int n = 3; n <= 25; ++n)
        cbAutoNext->addItem(n < 10 ? QStringLiteral("%1  秒跳转").arg(n)
                                   : QStringLiteral("%1秒跳转").arg(n));
    cbAutoNext->setToolTip(QStringLiteral(
        "学习模式：按规定的时间内自动显示下一题，点击“显答案分析”后还可以同时显示答案和分析"));
    lblAutoNext = Controls::Label(gbQuestion, "lblAutoNext", QStringLiteral("0"));
    QFont bold = lblAutoNext->font();
    bold.setBold(true);
    bold.setPointSize(14);
    lblAutoNext->setFont(bold);
    lblAutoNext->setMinimumWidth(28);
    lblAutoNext->hide();
    ckbAutoNext = Controls::CheckBox(gbQuestion, "ckbAutoNext", QStringLiteral("答对自转"),
                                     QStringLiteral("打√表示：答对自动转到下一题"));
    ckbAutoAnswer = Controls::CheckBox(gbQuestion, "ckbAutoAnswer", QStringLiteral("答错显答"),
                                       QStringLiteral("打√表示：答错自动显示答案"));
    ckbAutoAnalysis = Controls::CheckBox(gbQuestion, "ckbAutoAnalysis", QStringLiteral("答错显分"),
                                         QStringLiteral("打√表示：答错自动显示分析"));
    cbSound = new QComboBox(gbQuestion);
    cbSound->setObjectName(QStringLiteral("cbSound"));
    cbSound->addItems({"语音", "童声", "国语", "粤语", "英语"});
    cbSound->setCurrentIndex(1);
    cbSound->setToolTip(QStringLiteral("语音提示功能，提示“正确”或“错误”语音"));
    cbFontSize = new QComboBox(gbQuestion);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    cbFontSize->addItem(QStringLiteral("字体大小"));
    for (int k = 1; k <= 21; ++k) cbFontSize->addItem(QStringLiteral("%1 px").arg(k + 9));
    cbFontSize->setCurrentIndex(7);
    // The lists and options are reached by Tab; a click leaves the keyboard where it was, so the
    // answer keys keep working after the mouse changed an option.
    for (QWidget *w : {static_cast<QWidget *>(cbAutoNext), static_cast<QWidget *>(ckbAutoNext),
                       static_cast<QWidget *>(ckbAutoAnswer), static_cast<QWidget *>(ckbAutoAnalysis),
                       static_cast<QWidget *>(cbSound), static_cast<QWidget *>(cbFontSize)})
        w->setFocusPolicy(Qt::TabFocus);
    // The three ticks stand together: beside the lists in a wide window, under them in a narrow one.
    ticks_ = new QWidget(gbQuestion);
    auto *ticks = new QHBoxLayout(ticks_);
    ticks->setContentsMargins(0, 0, 0, 0);
    ticks->addWidget(ckbAutoNext);
    ticks->addWidget(ckbAutoAnswer);
    ticks->addWidget(ckbAutoAnalysis);
    opts->addWidget(cbAutoNext);
    opts->addWidget(lblAutoNext);
    opts->addStretch(1);
    opts->addWidget(ticks_);
    opts->addSpacing(8);
    opts->addWidget(cbSound);
    opts->addWidget(cbFontSize);
    optionsTop_ = opts;
    optionsBottom_ = new QHBoxLayout;
    auto *rows = new QVBoxLayout;
    rows->setSpacing(4);
    rows->addLayout(opts);
    rows->addLayout(optionsBottom_);
    return rows;
}

// The answer area: the learner's answer, the correct answer and the buttons.
QWidget *TFrmMain::buildAnswerArea() {
    gbAnswerArea = new QGroupBox(gbQuestion);
    gbAnswerArea->setObjectName(QStringLiteral("gbAnswerArea"));
    auto *grid = new QGridLayout(gbAnswerArea);
    grid->setContentsMargins(10, 16, 10, 8);
    grid->setHorizontalSpacing(8);
    Label8 = Controls::Label(gbAnswerArea, "Label8", QStringLiteral("您的答案:_________"));
    lblUserAnswer = Controls::Label(gbAnswerArea, "lblUserAnswer", QStringLiteral("A"));
    QFont big = lblUserAnswer->font();
    big.setPointSize(20);
    big.setBold(true);
    lblUserAnswer->setFont(big);
    Controls::SetTone(lblUserAnswer, Controls::Tone::Chosen);
    imgRight = Controls::Label(gbAnswerArea, "imgRight", QString());
    imgRight->setPixmap(markPixmap(true));
    imgRight->setFixedSize(32, 32);
    imgRight->hide();
    imgWrong = Controls::Label(gbAnswerArea, "imgWrong", QString());
    imgWrong->setPixmap(markPixmap(false));
    imgWrong->setFixedSize(32, 32);
    imgWrong->hide();
    lblAnswerCaption =
        Controls::Label(gbAnswerArea, "lblAnswerCaption", QStringLiteral("正确答案:_________"));
    lblAnswer = Controls::Label(gbAnswerArea, "lblAnswer", QStringLiteral("A"));
    lblAnswer->setFont(big);
    Controls::SetTone(lblAnswer, Controls::Tone::Right);
    // The marks share one cell, and every widget that appears after an answer keeps its space
    // while hidden, so nothing under the pointer moves when an answer is graded.
    const int answerWidth = QFontMetrics(big).horizontalAdvance(QStringLiteral("ABCD")) + 8;
    lblUserAnswer->setMinimumWidth(qMax(70, answerWidth));
    lblAnswer->setMinimumWidth(qMax(70, answerWidth));
    for (QWidget *w : {static_cast<QWidget *>(imgRight), static_cast<QWidget *>(imgWrong),
                       static_cast<QWidget *>(lblAnswer), static_cast<QWidget *>(lblAnswerCaption)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    answerGrid_ = grid;

    buildAnswerButtons(grid);
    return gbAnswerArea;
}

void TFrmMain::buildAnswerButtons(QGridLayout *grid) {
    // The answer buttons stand on a row of their own width with all of them shown, so that the
    // area's least width (and with it a scroll bar of a narrow window) does not depend on the
    // question's kind.
    answerRow_ = new QWidget(gbAnswerArea);
    auto *answers = new QHBoxLayout(answerRow_);
    answers->setContentsMargins(0, 0, 0, 0);
    btnA = Controls::Button(gbAnswerArea, "btnA", "A", QStringLiteral("选择 A（快捷键 A 或 1）"));
    btnB = Controls::Button(gbAnswerArea, "btnB", "B", QStringLiteral("选择 B（快捷键 B 或 2）"));
    btnC = Controls::Button(gbAnswerArea, "btnC", "C", QStringLiteral("选择 C（快捷键 C 或 3）"));
    btnD = Controls::Button(gbAnswerArea, "btnD", "D", QStringLiteral("选择 D（快捷键 D 或 4）"));
    btnRight = Controls::Button(gbAnswerArea, "btnRight", QStringLiteral("对"),
                                QStringLiteral("判断为对（快捷键 Y）"));
    btnWrong = Controls::Button(gbAnswerArea, "btnWrong", QStringLiteral("错"),
                                QStringLiteral("判断为错（快捷键 N）"));
    sbtnSelectedOK = Controls::Button(gbAnswerArea, "sbtnSelectedOK", QStringLiteral("选好了"),
                                      QStringLiteral("多选题选择完毕后点此提交答案"));
    for (QPushButton *b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK}) {
        QFont f = b->font();
        f.setPointSize(12);
        f.setBold(true);
        b->setFont(f);
        answers->addWidget(b);
    }
    answers->addStretch(1);
    movesRow_ = new QWidget(gbAnswerArea);
    auto *moves = new QHBoxLayout(movesRow_);
    moves->setContentsMargins(0, 0, 0, 0);
    btnPre = Controls::Button(gbAnswerArea, "btnPre", QStringLiteral("上一题"),
                              QStringLiteral("上一题（快捷键 ←）"));
    btnNext = Controls::Button(gbAnswerArea, "btnNext", QStringLiteral("下一题"),
                               QStringLiteral("下一题（快捷键 →）"));
    btnSetWrong = Controls::Button(gbAnswerArea, "btnSetWrong", QStringLiteral("设为错题"), kSetWrongHint);
    btnShowAnswer =
        Controls::Button(gbAnswerArea, "btnShowAnswer", kShowAnswer,
                         QStringLiteral("显示答案和分析（在学习模式中会一直显示答案和分析）"));
    btnFavourite = Controls::Button(gbAnswerArea, "btnFavourite", kNotFavourite, kFavouriteHint);
    for (QPushButton *b : {btnPre, btnNext, btnSetWrong, btnShowAnswer, btnFavourite}) {
        moves->addWidget(b);
    }
    moves->addStretch(1);
    arrangeAnswerArea(false);
}

// A wide window shows the answers on the left and the buttons on their right, two rows; a
// narrow one (a small screen or a large scale) shows each row of buttons under the answers, and
// the ticks under the lists, so that the practice area needs no more width than such a screen
// has.
void TFrmMain::arrangeAnswerArea(bool narrow) {
    QGridLayout *g = answerGrid_;
    for (QWidget *w : {static_cast<QWidget *>(Label8), static_cast<QWidget *>(lblUserAnswer),
                       static_cast<QWidget *>(imgRight), static_cast<QWidget *>(imgWrong),
                       static_cast<QWidget *>(lblAnswerCaption), static_cast<QWidget *>(lblAnswer), answerRow_, movesRow_})
        g->removeWidget(w);
    for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 0);
    g->addWidget(Label8, 0, 0);
    g->addWidget(lblUserAnswer, 0, 1);
    g->addWidget(imgRight, 0, 2);
    g->addWidget(imgWrong, 0, 2);
    g->addWidget(lblAnswerCaption, 1, 0);
    g->addWidget(lblAnswer, 1, 1);
    if (narrow) {
        g->addWidget(answerRow_, 2, 0, 1, 4);
        g->addWidget(movesRow_, 3, 0, 1, 4);
        g->setColumnStretch(3, 1);
        optionsTop_->removeWidget(ticks_);
        optionsBottom_->addWidget(ticks_);
    } else {
        g->addWidget(answerRow_, 0, 3);
        g->addWidget(movesRow_, 1, 3);
        g->setColumnStretch(3, 1);
        optionsBottom_->removeWidget(ticks_);
        optionsTop_->insertWidget(3, ticks_);
    }
    narrow_ = narrow;
}

QWidget *TFrmMain::buildSheet() {
    // The answer sheet, with the analysis lying over it while shown.
    auto *sheet = new QWidget(gbQuestion);
    auto *sheetLayout = new QGridLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sgUp = new TSheetGrid(20, 24, sheet);
    sgUp->setObjectName(QStringLiteral("sgUp"));
    sgUp->setFillWiden(4);
    // Three rows at least; on taller screens up to twelve rows share the extra height.
    sgUp->setMinimumHeight(24 * 3 + 4);
    sgUp->setMaximumHeight(24 * 12 + 4);
    sgUp->setColourFunction([this](int c, int r) {
        return TSheetGrid::MarkColour(
            SheetCell::PracticeMark(session_.questions().sheet().text(c, r)), QColor(0, 128, 128));
    });
    sgUp->setMarkFunction(
        [this](int c, int r) { return SheetCell::PracticeMark(session_.questions().sheet().text(c, r)); });
    // The columns share the sheet's width whenever the sheet changes size.
    sgUp->installEventFilter(this);
    memAnalysis = new QPlainTextEdit(sheet);
    memAnalysis->setObjectName(QStringLiteral("memAnalysis"));
    memAnalysis->setReadOnly(true);
    memAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAnalysis->hide();
    sheetLayout->addWidget(sgUp, 0, 0);
    // The analysis lies over the sheet outside the layout, so showing it lays nothing out again.
    sheet->installEventFilter(this);
    sheetArea_ = sheet;
    return sheet;
}

// Every handler runs guarded.
void TFrmMain::wire() {
    auto on = [this](auto *sender, auto signal, void (TFrmMain::*handler)()) {
        connect(sender, signal, this, GuardedSlot(this, handler));
    };
    auto answer = [this](QPushButton *b, const QString &input) {
        connect(b, &QPushButton::clicked, this,
                [this, input] { Guarded(this, [this, input] { AnswerQuestion(input); }); });
    };
    answer(btnA, "A");
    answer(btnB, "B");
    answer(btnC, "C");
    answer(btnD, "D");
    answer(btnRight, QStringLiteral("对"));
    answer(btnWrong, QStringLiteral("错"));
    answer(sbtnSelectedOK, "OK");
    on(btnShowAnswer, &QPushButton::clicked, &TFrmMain::btnShowAnswerClick);
    on(btnNext, &QPushButton::clicked, &TFrmMain::btnNextClick);
    on(btnPre, &QPushButton::clicked, &TFrmMain::btnPreClick);
    on(btnSetWrong, &QPushButton::clicked, &TFrmMain::btnSetWrongClick);
    on(btnFavourite, &QPushButton::clicked, &TFrmMain::btnFavouriteClick);
    on(btnOpenDataManager, &QPushButton::clicked, &TFrmMain::btnOpenDataManagerClick);
    on(btnAbout, &QPushButton::clicked, &TFrmMain::btnAboutClick);
    on(cbAutoNext, &QComboBox::activated, &TFrmMain::cbAutoNextChange);
    on(tmAutoNext, &QTimer::timeout, &TFrmMain::tmAutoNextTimer);
    on(tmClearMemory, &QTimer::timeout, &TFrmMain::tmClearMemoryTimer);
    on(ckbAutoNext, &QCheckBox::clicked, &TFrmMain::ckbAutoNextClick);
    on(ckbAutoAnswer, &QCheckBox::clicked, &TFrmMain::ckbAutoAnswerClick);
    on(ckbAutoAnalysis, &QCheckBox::clicked, &TFrmMain::ckbAutoAnalysisClick);
    on(cbSound, &QComboBox::activated, &TFrmMain::cbSoundChange);
    on(cbFontSize, &QComboBox::activated, &TFrmMain::cbFontSizeChange);
    connect(sgUp, &TSheetGrid::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0) Guarded(this, [&] { sgUpSelectCell(column, row); });
    });
    connect(imgTest, &TPictureArea::mousePressed, this,
            [this](Qt::MouseButton, QPoint p) { imgTestMouseDown(p); });
    connect(imgTest, &TPictureArea::mouseMoved, this, [this](QPoint p) { imgTestMouseMove(p); });
    connect(imgTest, &TPictureArea::mouseReleased, this, [this] { imgTestMouseUp(); });
    connect(imgTest, &TPictureArea::clicked, this,
            GuardedSlot(this, [this] { imgTestClick(); }));
}

void TFrmMain::buildShortcuts() {
    InstallAnswerKeys(
        this, {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK, btnPre, btnNext, lblUserAnswer});
    auto *favourite = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(favourite, &QShortcut::activated, this, [this] {
        if (Controls::CanPress(btnFavourite)) btnFavourite->click();
    });
}

// ---------------------------------------------------------------------------------------------
// Start-up and options

void TFrmMain::FormCreate() {
    Skins::Activate(Skins::NameOf(1));  // the skin in force until the settings choose one
    const QString who = ReadText(S, SettingsKey::Who, QString());
    btnOpenDataManager->setVisible(!who.isEmpty() &&
                                   who.toUpper() == MaintenanceAccessCode().toUpper());
    imgTest->setToolTip(QStringLiteral(
        "1、点击查看图片原图；\r\r2、移动图片可改变显示位置；\r\r3、拖动图片边框可改变大小。"));
    tmClearMemory->start();
}

void TFrmMain::showEvent(QShowEvent *e) {
    QMainWindow::showEvent(e);
    if (!firstShow_) return;
    evenAnswerHeights();
    fitLeastSize();
    firstShow_ = false;
    Guarded(this, [this] { FormShow(); });
}

void TFrmMain::FormShow() {
    ApplySkin();
    // One check of the bank before anything reads it, told in one plain message. Without a
    // readable bank the window stays as designed; a bank that takes no writes is practised on.
    const BankProblem problem = CheckBank();
    if (problem != BankProblem::None) Dialogs().message(this, BankProblemText(problem));
    if (problem == BankProblem::None || problem == BankProblem::NotWritable) {
        // A bank kind the bank does not know (or unreadable settings) is reported, then start-up
        // goes on with the small-car bank as on a first start; the stored kind stays as it is.
        bool applied = false;
        Guarded(this, [&] {
            ApplyBankKind();
            applied = true;
        });
        if (!applied) ApplyBankKind(1);
        LoadQuestionSet(QString());
    } else {
        // Nothing to practise: an empty practice area in place of the designed sample answer.
        clearQuestionArea(kNoBank);
        btnPre->setEnabled(false);
        btnNext->setEnabled(false);
    }
    // Settings that cannot be read count as a first start: every option at its default.
    const bool stored = SettingsReadable();
    auto text = [stored](const QString &key, const QString &def) { return stored ? ReadText(S, key, def) : def; };
    auto number = [stored](const QString &key, int def) { return stored ? ReadInteger(S, key, def) : def; };
    ckbAutoNext->setChecked(text(SettingsKey::AutoNext, "1") == "1");
    ckbAutoAnswer->setChecked(text(SettingsKey::AutoAnswer, "1") == "1");
    ckbAutoAnalysis->setChecked(text(SettingsKey::AutoAnalysis, "1") == "1");
    const int sound = number(SettingsKey::Sound, 1);
    cbSound->setCurrentIndex(sound >= 0 && sound < cbSound->count() ? sound : -1);
    const int font = number(SettingsKey::FontSize, 1);
    if (font >= 0 && font < cbFontSize->count()) {
        cbFontSize->setCurrentIndex(font);
        applyFontSize(font);
    } else {
        cbFontSize->setCurrentIndex(-1);  // an unknown size keeps the designed font
    }
}

void TFrmMain::applyFontSize(int index) {
    if (index < 1 || index >= cbFontSize->count()) return;
    QString text = cbFontSize->itemText(index);
    text.chop(3);  // " px"
    // The size is the question's and the analysis's own style, so a skin change keeps it.
    const QString style = QStringLiteral("font-size: %1pt;").arg(text.toInt());
    for (QWidget *w : {static_cast<QWidget *>(lblQuestion), static_cast<QWidget *>(memAnalysis)}) {
        QFont f = w->font();
        f.setPointSize(text.toInt());
        w->setFont(f);
        w->setStyleSheet(style);
    }
    fitQuestionMinimum();
    fitLeastSize();
}

// The question text keeps three lines and a scroll bar long enough to grab at every window
// size the window allows, whatever the font size.
void TFrmMain::fitQuestionMinimum() {
    lblQuestion->ensurePolished();
    questionArea_->setMinimumHeight(3 * lblQuestion->fontMetrics().lineSpacing() + 8);
}

// The answer buttons all take the height of the tallest (对 and 错 are taller than A in most
// fonts), the other buttons likewise, and the answer letters the height of their tallest text,
// so no row changes height when a question of another kind is shown or an answer is graded.
void TFrmMain::evenAnswerHeights() {
    auto even = [](const QList<QWidget *> &widgets, int least) {
        int h = least;
        for (QWidget *w : widgets) {
            w->setMinimumHeight(0);
            h = qMax(h, w->sizeHint().height());
        }
        for (QWidget *w : widgets) w->setMinimumHeight(h);
    };
    const QList<QWidget *> answers = {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK};
    even(answers, 36);
    int width = answerRow_->layout()->spacing() * int(answers.size() - 1);
    for (QWidget *b : answers) {
        // As narrow as the caption allows: a narrow window has room for all of them.
        auto *button = static_cast<QPushButton *>(b);
        button->setMinimumWidth(qMax(48, button->fontMetrics().horizontalAdvance(button->text()) + 16));
        width += button->minimumWidth();
    }
    answerRow_->setMinimumWidth(width);
    even({btnPre, btnNext, btnSetWrong, btnShowAnswer, btnFavourite}, 32);
    for (QPushButton *b : {btnPre, btnNext, btnSetWrong, btnShowAnswer, btnFavourite}) {
        // The longer of the captions a button takes.
        const QString text = b == btnFavourite ? kFavourite : b == btnShowAnswer ? kHideAnswer : b->text();
        b->setMinimumWidth(qMax(64, b->fontMetrics().horizontalAdvance(text) + 16));
    }
    for (QLabel *l : {lblUserAnswer, lblAnswer}) {
        const QString text = l->text();
        l->setText(QStringLiteral("对错ABCD"));
        l->setMinimumHeight(0);
        l->setMinimumHeight(l->sizeHint().height());
        l->setText(text);
    }
}

void TFrmMain::ckbAutoNextClick() {
    WriteText(S, SettingsKey::AutoNext, ckbAutoNext->isChecked() ? "1" : "0");
}
void TFrmMain::ckbAutoAnswerClick() {
    WriteText(S, SettingsKey::AutoAnswer, ckbAutoAnswer->isChecked() ? "1" : "0");
}
void TFrmMain::ckbAutoAnalysisClick() {
    WriteText(S, SettingsKey::AutoAnalysis, ckbAutoAnalysis->isChecked() ? "1" : "0");
}
void TFrmMain::cbSoundChange() {
    WriteText(S, SettingsKey::Sound, QString::number(cbSound->currentIndex()));
}
void TFrmMain::cbFontSizeChange() {
    const int i = cbFontSize->currentIndex();
    WriteText(S, SettingsKey::FontSize, QString::number(i));
    if (i != 0) applyFontSize(i);
}

void TFrmMain::btnOpenDataManagerClick() {
    svc_->ShowWindow(QStringLiteral("FrmDataManager"));
}

void TFrmMain::btnAboutClick() {
    svc_->ShowWindow(QStringLiteral("FrmAbout"));
}

void TFrmMain::tmClearMemoryTimer() {
    if (--memoryTrimCounter_ > 0) return;
    TrimWorkingSet();
    memoryTrimCounter_ = 10;
}

void TFrmMain::resizeEvent(QResizeEvent *e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TFrmMain::FormResize() {
    FitSheetColumns();
    fitLeastSize();
}

// The window asks for the least size of the practice area where the screen has room for it,
// else for no more than the screen holds (the area then scrolls).
void TFrmMain::fitLeastSize() {
    auto *scroll = qobject_cast<QScrollArea *>(centralWidget());
    if (!scroll) return;
    // The wide arrangement while the window has room for it.
    if (wideWidth_ == 0 && !narrow_) wideWidth_ = scroll->widget()->minimumSizeHint().width();
    const bool narrow = wideWidth_ > 0 && scroll->width() < wideWidth_;
    if (narrow != narrow_) {
        arrangeAnswerArea(narrow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QSize room = ScreenFit::ClientRoom(this);
    // Not framed yet: a title bar will take its height.
    if (ScreenFit::FrameMargins(this).isNull()) room.rheight() -= style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize least = scroll->widget()->minimumSizeHint().boundedTo(room);
    if (least != minimumSize()) setMinimumSize(least);
}

void TFrmMain::closeEvent(QCloseEvent *e) {
    // Closing the main window ends the program, with every other window.
    QApplication::closeAllWindows();
    e->accept();
    QApplication::quit();
}

// Keeps the picture area's distance to the right and bottom edges of the practice group when
// the group changes size; its left and top edges otherwise stay where the learner put them.
void TFrmMain::changeEvent(QEvent *e) {
    QMainWindow::changeEvent(e);
    // A new skin gives the buttons other paddings.
    if (e->type() == QEvent::StyleChange && !firstShow_)
        QTimer::singleShot(0, this, [this] { evenAnswerHeights(); });
}

bool TFrmMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == gbQuestion && event->type() == QEvent::Resize) placePicture();
    if (watched == sheetArea_ && event->type() == QEvent::Resize) memAnalysis->setGeometry(sgUp->geometry());
    if (watched == sgUp && event->type() == QEvent::Resize) FitSheetColumns();
    if (watched == questionArea_ && event->type() == QEvent::Resize) fitQuestionText();
    return QMainWindow::eventFilter(watched, event);
}

// The question text leaves room for the picture on its right; a question without a picture
// takes the whole width.
void TFrmMain::fitQuestionText() {
    const int room = imgTest->hasPicture() ? kPictureWidth + kPictureRightGap : 0;
    questionScroll_->setGeometry(0, 0, qMax(200, questionArea_->width() - room), questionArea_->height());
}

void TFrmMain::placePicture() {
    const QSize now = gbQuestion->size();
    if (!picturePlaced_) {
        // First layout: right edge 13 pixels from the group's, the designed size.
        imgTest->setGeometry(now.width() - kPictureRightGap - kPictureWidth, kPictureTop,
                             kPictureWidth, kPictureHeight);
        picturePlaced_ = true;
        lastGroupSize_ = now;
        return;
    }
    const int dw = now.width() - lastGroupSize_.width();
    const int dh = now.height() - lastGroupSize_.height();
    lastGroupSize_ = now;
    QRect g = imgTest->geometry();
    g.moveLeft(g.left() + dw);
    g.setHeight(qMax(10, g.height() + dh));
    imgTest->setGeometry(g);
}

// ---------------------------------------------------------------------------------------------
// Bank kind and caption

void TFrmMain::ApplyBankKind(int kind) {
    session_.ApplyBankKind(kind);
    gbQuestion->setTitle(session_.caption());
}

void TFrmMain::SwitchBankKind(int kind) {
    WriteText(S, SettingsKey::Car, QString::number(kind));
    ApplyBankKind();
}

void TFrmMain::StartSelection(const QString &modeLabel, const QString &selection) {
    lastSelection_ = selection;
    SetModeLabel(modeLabel);
    LoadQuestionSet(selection);
}

void TFrmMain::SetModeLabel(const QString &label) {
    session_.SetModeLabel(label);
    gbQuestion->setTitle(session_.caption());
}

QString TFrmMain::PracticeCaption() const {
    return gbQuestion->title();
}

// ---------------------------------------------------------------------------------------------
// Question sets and the answer sheet

void TFrmMain::LoadQuestionSet(const QString &selection) {
    if (loading_) return;  // a load in progress lets events run; a second one waits for the learner
    {
        // The default set's mode label shows even when its selection fails.
        struct Title {
            TFrmMain *w;
            ~Title() { w->gbQuestion->setTitle(w->session_.caption()); }
        } title{this};
        session_.LoadSet(selection);
    }

    loading_ = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{loading_};

    QuestionSession &q = session_.questions();
    // Lay the sheet out, then let paints and timers run once; clicks and keys wait until the set
    // is laid out, so no other action can change the bank kind or the caption half-way.
    sgUp->showNumbers(q.sheet(),
                      [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    FitSheetColumns();

    loading_ = false;
    // A new set starts with its answer and analysis hidden; the study mode keeps its display.
    if (!session_.CountingDown()) {
        setAnalysisOpen(false);
        setAnswerShown(false);
    }
    if (q.size() == 0) {
        showEmptySet();
        return;
    }
    const int p = refreshing_ ? 0 : session_.ResumeOffer(q.size());
    // While the offer is asked, the question of the previous set is no longer shown over the
    // new sheet.
    if (p > 0) clearQuestionArea(QString());
    if (p > 0 && !Dialogs().confirm(this, session_.ResumeQuestion(p))) {
        session_.DeclineResume();
        GoToQuestion(1);
    } else {
        // Resumed sequential practice shows the marks of the questions answered in it before.
        if (p > 0) {
            q.KeepMarks(svc_->Record().SheetMarks(session_.table(), session_.modeLabel()));
            sgUp->viewport()->update();
        }
        GoToQuestion(p > 0 ? p : 1);
    }
}

void TFrmMain::RefreshAfterBankChange() {
    if (firstShow_ || loading_) return;  // no set yet, or one being laid out
    const int number = CurrentNumber();
    const QString caption = session_.caption();
    const qsizetype open = caption.indexOf(QStringLiteral("「"));
    const QString modeLabel = open >= 0 ? caption.mid(open) : QString();
    session_.ApplyBankKind(session_.bankKind());  // the caption's count read again
    // The default set puts its own label back; another set keeps the one it had.
    if (!lastSelection_.trimmed().isEmpty() && !modeLabel.isEmpty()) session_.SetModeLabel(modeLabel);
    gbQuestion->setTitle(session_.caption());
    refreshing_ = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{refreshing_};
    LoadQuestionSet(lastSelection_);
    if (number > 1 && SetSize() > 0) GoToQuestion(qMin(number, SetSize()));
}

// An empty set: nothing to answer, and a line saying so in place of the question.
void TFrmMain::showEmptySet() {
    clearQuestionArea(kEmptySet);
}

void TFrmMain::clearQuestionArea(const QString &text) {
    lblQuestion->setText(text);
    gbAnswerArea->setTitle(QString());
    for (QPushButton *b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK}) b->setVisible(false);
    imgTest->clearPicture();
    fitQuestionText();
    lblUserAnswer->clear();
    lblAnswer->clear();
    imgRight->setVisible(false);
    imgWrong->setVisible(false);
    memAnalysis->clear();
    setAnswerShown(false);
    setAnalysisOpen(false);
    btnSetWrong->setEnabled(false);
    btnShowAnswer->setEnabled(false);  // no answer or analysis to show
    btnFavourite->setEnabled(false);
}

void TFrmMain::GoToQuestion(int n) {
    int column = 0, row = 0;
    if (!session_.questions().CellOf(qMax(1, n), &column, &row)) return;
    sgUp->selectQuietly(column, row);
    sgSelectCell(column, row);
}

void TFrmMain::sgUpSelectCell(int column, int row) {
    sgUp->viewport()->update();
    sgSelectCell(column, row);
}

void TFrmMain::sgSelectCell(int column, int row) {
    session_.questions().Select(column, row);
    ShowQuestion();
}

void TFrmMain::StepQuestion(Direction d) {
    GoToQuestion(session_.questions().StepTarget(d == Direction::Forward
                                                     ? QuestionSession::Direction::Forward
                                                     : QuestionSession::Direction::Back));
}

void TFrmMain::FitSheetColumns() {
    const int w = roundHalfEven((sgUp->width() - 40) / 20.0);
    for (int c = 0; c < 20; ++c) sgUp->setColumnWidth(c, qMax(1, w));
}

// ---------------------------------------------------------------------------------------------
// Presentation

void TFrmMain::setAnswerShown(bool shown) {
    lblAnswer->setVisible(shown);
    lblAnswerCaption->setVisible(shown);
    memAnalysis->setVisible(shown);
}

void TFrmMain::setAnalysisOpen(bool open) {
    analysisOpen_ = open;
    btnShowAnswer->setText(open ? kHideAnswer : kShowAnswer);
}

void TFrmMain::ShowQuestion() {
    QuestionSession &q = session_.questions();
    if (!q.ReadQuestion(Statements::DetailStyle::Practice)) return;
    const QuestionDetail &d = q.detail();

    setAnswerShown(analysisOpen_);
    lblQuestion->setText(QuestionText(q.number(), d));

    QString caption = QStringLiteral("【章节: ") + d.chapterTitle + QStringLiteral("】");
    if (d.wrongTimes != 0)
        caption += QStringLiteral("   【本题已做错 ") + QString::number(d.wrongTimes) + QStringLiteral(" 次】");
    gbAnswerArea->setTitle(caption);

    // The answer buttons of the question type: letters for single and multiple choice, "选好了"
    // for multiple choice, 对/错 for true/false. Each widget changes visibility only when its
    // state changes, so a question of the same type as the last is shown without a new layout.
    const Grading::Buttons shown = Grading::ButtonsOf(q.kinds());
    for (QPushButton *b : {btnA, btnB, btnC, btnD}) b->setVisible(shown.letters);
    sbtnSelectedOK->setVisible(shown.ok);
    btnRight->setVisible(shown.trueFalse);
    btnWrong->setVisible(shown.trueFalse);

    ShowQuestionPicture(imgTest, d);
    fitQuestionText();

    lblAnswer->setText(q.correctAnswer());
    lblUserAnswer->setText(q.answer());
    const bool answered = !q.recordedAnswer().isEmpty();
    imgWrong->setVisible(answered && q.recordedAnswer() != q.correctAnswer());
    imgRight->setVisible(answered && q.recordedAnswer() == q.correctAnswer());
    Controls::SetTone(lblUserAnswer, !answered ? Controls::Tone::Chosen
                                     : q.recordedAnswer() == q.correctAnswer() ? Controls::Tone::Right
                                                                                : Controls::Tone::Alert);
    sbtnSelectedOK->setEnabled(q.CanHandIn());

    memAnalysis->setPlainText(QStringLiteral("【考题分析】\n") + d.analysis);
    btnShowAnswer->setEnabled(true);
    showSetWrong(!d.inWrongBook);
    showFavourite();
}

// "设为错题" is offered for a question not in the book, and only while the book can be kept: on
// a bank that takes no writes it stays off with a hint saying why.
void TFrmMain::showSetWrong(bool offered) {
    const bool kept = BookCanBeKept();
    btnSetWrong->setEnabled(offered && kept);
    btnSetWrong->setToolTip(kept ? kSetWrongHint : kBookNotKeptHint);
}

void TFrmMain::btnShowAnswerClick() {
    const bool show = !analysisOpen_;
    setAnswerShown(show);
    setAnalysisOpen(show);
}

void TFrmMain::btnNextClick() {
    setAnalysisOpen(false);
    setAnswerShown(false);
    StepQuestion(Direction::Forward);
}

void TFrmMain::btnPreClick() {
    setAnalysisOpen(false);
    setAnswerShown(false);
    StepQuestion(Direction::Back);
}

void TFrmMain::cbAutoNextChange() {
    session_.ChooseDelay(cbAutoNext->currentIndex());
    if (!session_.CountingDown()) {
        tmAutoNext->stop();
        lblAutoNext->hide();
        return;
    }
    lblAutoNext->setText(QString::number(session_.countdown()));
    lblAutoNext->show();
    tmAutoNext->start(1000);
}

void TFrmMain::tmAutoNextTimer() {
    if (loading_ || answering_) return;
    const bool due = session_.Tick();
    if (due) StepQuestion(Direction::Forward);
    lblAutoNext->setText(QString::number(session_.countdown()));
}

// ---------------------------------------------------------------------------------------------
// Answering and grading

void TFrmMain::AnswerQuestion(const QString &input) {
    const std::optional<ClickClock::Click> click = clicks_->take();  // none: a key
    QuestionSession &q = session_.questions();
    if (loading_ || answering_ || q.id().isEmpty()) return;  // no question shown: nothing to answer
    // A double click answers once: its second click would grade the same answer again (one
    // more wrong time, one more answer in the record) or take back the letter just chosen. Just
    // after an automatic step it was meant for the question left: the next question is not
    // answered unseen.
    if (click && (click->second || !q.TakesInputAt(click->at))) return;
    // A message box of a failed write lets events run: the countdown and further answers wait
    // until this answer is handled, so it all lands on the question it was given to.
    answering_ = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{answering_};
    const QuestionSession::Outcome outcome = session_.Answer(input);
    lblUserAnswer->setText(q.answer());
    sbtnSelectedOK->setEnabled(q.CanHandIn());
    if (!outcome.graded) return;

    imgRight->setVisible(outcome.right);
    imgWrong->setVisible(!outcome.right);
    Controls::SetTone(lblUserAnswer, outcome.right ? Controls::Tone::Right : Controls::Tone::Alert);
    if (outcome.right) {
        setAnswerShown(false);
        setAnalysisOpen(false);
    } else {
        const bool answer = ckbAutoAnswer->isChecked();
        lblAnswer->setVisible(answer);
        lblAnswerCaption->setVisible(answer);
        const bool analysis = ckbAutoAnalysis->isChecked();
        memAnalysis->setVisible(analysis);
        setAnalysisOpen(analysis);
        btnSetWrong->setEnabled(false);
    }
    const QString sound = FeedbackSoundName(cbSound->currentIndex(), outcome.right);
    if (!sound.isEmpty()) player_->play(sound);

    if (outcome.right && ckbAutoNext->isChecked()) {
        StepQuestion(Direction::Forward);
        q.AutoStepped(click ? click->at : 0, click ? QApplication::doubleClickInterval() : 0);
    }
    sgUp->viewport()->update();
}

void TFrmMain::showFavourite() {
    const QuestionSession &q = session_.questions();
    const bool shown = q.ReadShown();
    const bool marked = shown && svc_->Record().IsFavourite(q.table(), q.id().toInt());
    btnFavourite->setEnabled(shown);
    btnFavourite->setText(marked ? kFavourite : kNotFavourite);
}

void TFrmMain::btnFavouriteClick() {
    const QuestionSession &q = session_.questions();
    if (!q.ReadShown()) return;
    const bool marked = svc_->Record().IsFavourite(q.table(), q.id().toInt());
    svc_->Record().SetFavourite(q.table(), q.id().toInt(), !marked);
    showFavourite();
}

void TFrmMain::btnSetWrongClick() {
    if (session_.questions().id().isEmpty()) return;
    session_.MarkShownWrong();
    btnSetWrong->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Picture area: move, resize, enlarge

Qt::CursorShape TFrmMain::PictureZoneCursor(QPoint pos, QSize area) {
    const int x = pos.x(), y = pos.y(), w = area.width(), h = area.height();
    if (x < 4 && y < 4) return Qt::SizeFDiagCursor;
    if (w - x < 4 && h - y < 4) return Qt::SizeFDiagCursor;
    if (w - x < 4 && y < 4) return Qt::SizeBDiagCursor;
    if (x < 4 && h - y < 4) return Qt::SizeBDiagCursor;
    if (y < 4 || h - y < 4) return Qt::SizeVerCursor;
    if (x < 4 || w - x < 4) return Qt::SizeHorCursor;
    return Qt::SizeAllCursor;
}

void TFrmMain::imgTestMouseDown(QPoint pos) {
    pictureDrag_.pressed = true;
    pictureDrag_.x = pos.x();
    pictureDrag_.y = pos.y();
}

void TFrmMain::imgTestMouseMove(QPoint pos) {
    const Qt::CursorShape cursor = PictureZoneCursor(pos, imgTest->size());
    imgTest->setCursor(cursor);
    if (!pictureDrag_.pressed) return;
    if (cursor == Qt::SizeAllCursor) {
        imgTest->move(imgTest->x() + pos.x() - pictureDrag_.x,
                      imgTest->y() + pos.y() - pictureDrag_.y);
        return;
    }
    const int w = qMin(qMax(pos.x(), 10), frameGeometry().width() - imgTest->x());
    const int h = qMin(qMax(pos.y(), 10), frameGeometry().height() - imgTest->y());
    imgTest->resize(w, h);
}

void TFrmMain::imgTestMouseUp() {
    pictureDrag_.pressed = false;
}

void TFrmMain::imgTestClick() {
    svc_->BigPicture().ShowBigPicture(*imgTest, 0, 30);
}
