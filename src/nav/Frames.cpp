#include "nav/Frames.h"

#include <QTimer>
#include <algorithm>
#include <QTreeWidget>

#include "core/bank/BankKind.h"
#include "core/record/Clock.h"
#include "core/record/LearnerRecord.h"
#include "core/record/ReviewBook.h"
#include "core/statements/QuestionStatements.h"
#include "data/SqliteException.h"
#include "nav/ShowGuideFrm.h"
#include "ui/AppServices.h"
#include "ui/DialogService.h"

namespace {

const QString kOrder = QStringLiteral("01.顺序练习");
const QString kRandom = QStringLiteral("02.随机练习");
const QString kChapter = QStringLiteral("03.章节练习");
const QString kSpecial = QStringLiteral("04.专项练习");
const QString kWrong = QStringLiteral("05.错题练习");
const QString kMock = QStringLiteral("06.全真模拟");
// Beside the mock paper: a paper of the same quotas drawn from the learner's weak points.
const QString kWeak = QStringLiteral("弱项模拟");
// The questions due for review today; the entry shows their number ("今日复习（12）").
const QString kReview = QStringLiteral("今日复习");
// The learner's record: favourites, statistics and the handed-in papers.
const QString kFavourites = QStringLiteral("我的收藏");
const QString kStatistics = QStringLiteral("学习统计");
const QString kHistory = QStringLiteral("考试记录");
// The entries of a subject page before its heading: the practice actions and the record's.
const QStringList kSubjectActions{QStringLiteral("01.顺序练习"), QStringLiteral("02.随机练习"),
                                  QStringLiteral("03.章节练习"), QStringLiteral("04.专项练习"),
                                  QStringLiteral("05.错题练习"), kMock, kWeak, kReview, kFavourites, kStatistics,
                                  kHistory};
const int kHeading = static_cast<int>(kSubjectActions.size());
const int kReviewPosition = static_cast<int>(kSubjectActions.indexOf(kReview));

QStringList subjectEntries(const QString &heading, const QStringList &articles) {
    return kSubjectActions + QStringList{heading} + articles;
}

// Article pages: the entry at position i shows article i + 1 of the page's table.
void showArticle(AppServices *svc, const QString &table, int id) {
    if (auto *guide = svc->WindowAs<TFrmShowGuide>(QStringLiteral("FrmShowGuide"))) guide->ShowGuideArticle(table, id);
}

void showArticleAt(AppServices *svc, const TNavPage &page, const QString &table) {
    const int p = page.selectedPosition();
    if (p >= 0) showArticle(svc, table, p + 1);
}

// The subject's bank kind for a subject page: the current one for subject 1 (small car while
// subject 4 is current, or when no kind is in force, as after a failed start), 5 for subject 4.
int pageKind(AppServices *svc, bool km1) {
    if (!km1) return BankKind::kSubject4;
    const int kind = BankKind::Km1KindOf(svc->Practice().BankKind());
    return BankKind::IsValid(kind) ? kind : BankKind::kSmallCar;
}

// Practises the favourite questions of the subject within its bank kind.
void practiseFavourites(QWidget *page, AppServices *svc, bool km1) {
    PracticeTarget &practice = svc->Practice();
    const int kind = pageKind(svc, km1);
    const QString table = BankKind::Table(kind);
    const QString selection = IdSelection(table, svc->Record().FavouriteIds(table), BankKind::KindChapterList(kind));
    if (selection.isEmpty()) {
        Dialogs().message(page, QStringLiteral("还没有收藏的试题：练习时点“收藏”按钮即可收藏当前试题。"));
        return;
    }
    if (practice.BankKind() != kind) practice.SwitchBankKind(kind);
    practice.StartSelection(QStringLiteral("「") + kFavourites + QStringLiteral("」"), selection);
}

// Practises today's due questions of the subject within its bank kind, the oldest due first.
void practiseDue(QWidget *page, AppServices *svc, bool km1) {
    PracticeTarget &practice = svc->Practice();
    const int kind = pageKind(svc, km1);
    const QString selection = IdSelection(BankKind::Table(kind), svc->Review().DueIds(kind),
                                          BankKind::KindChapterList(kind), IdOrder::AsGiven);
    if (selection.isEmpty()) {
        Dialogs().message(page, QStringLiteral("今天没有要复习的试题：答错的题第二天到期，答对的题隔几天再回来复习。"));
        return;
    }
    if (practice.BankKind() != kind) practice.SwitchBankKind(kind);
    practice.StartSelection(QStringLiteral("「") + kReview + QStringLiteral("」"), selection);
}

// Subject pages: the practice and record actions, a heading, then the page's articles.
// Returns true when the entry was an action or an article, false for whole-bank practice.
bool subjectPageAction(QWidget *page, AppServices *svc, Subject subject, const QString &text, int position) {
    const bool km1 = subject == Subject::Km1;
    const QString km = km1 ? QStringLiteral("Km1") : QStringLiteral("Km4");
    if (position == kReviewPosition) {
        practiseDue(page, svc, km1);
    } else if (text == kFavourites) {
        practiseFavourites(page, svc, km1);
    } else if (text == kStatistics) {
        svc->ShowStatistics(pageKind(svc, km1));
    } else if (text == kHistory) {
        svc->ShowWindow(QStringLiteral("FrmExamHistory"));
    } else if (text == kChapter) {
        svc->ShowWindow(QStringLiteral("Frm%1Chapter").arg(km));
    } else if (text == kSpecial) {
        svc->ShowWindow(QStringLiteral("Frm%1Special").arg(km));
    } else if (text == kWrong) {
        svc->ShowWindow(QStringLiteral("Frm%1Wrong").arg(km));
    } else if (text == kMock || text == kWeak) {
        svc->OpenMockExam(subject, text == kWeak);
    } else if (text != kOrder && text != kRandom) {
        if (position > kHeading) showArticle(svc, QStringLiteral("tb_Guide_") + km, position - kHeading);
    } else {
        return false;
    }
    return true;
}

Statements::Order orderOf(const QString &text) {
    return text == kOrder ? Statements::Order::Sequential : Statements::Order::Random;
}

}  // namespace

TFrameSignUpGuide::TFrameSignUpGuide(AppServices *svc, QWidget *parent)
    : TNavPage(svc, parent, QStringLiteral("TFrameSignUpGuide"),
               {"01.报名流程", "02.报名材料", "03.年龄条件", "04.身体条件", "05.体检事项", "06.如何选驾校",
                "07.学车费用", "08.驾校退费", "09.学车流程", "10.作弊与处罚", "11.哪些情况不得申请机动车驾驶证"}) {}
void TFrameSignUpGuide::tvClick() { showArticleAt(svc_, *this, QStringLiteral("tb_Guide_SignUp")); }

TSubjectPage::TSubjectPage(AppServices *svc, QWidget *parent, const QString &objectName, Subject subject,
                           const QString &heading, const QStringList &articles)
    : TNavPage(svc, parent, objectName, subjectEntries(heading, articles)), subject_(subject) {
    // Questions fall due at midnight: a program left open overnight counts them again.
    tmReviewDay_ = new QTimer(this);
    tmReviewDay_->setObjectName(QStringLiteral("tmReviewDay"));
    tmReviewDay_->setSingleShot(true);
    connect(tmReviewDay_, &QTimer::timeout, this, [this] {
        armDayTimer();
        if (isVisible()) RefreshReview();
    });
    armDayTimer();
}

void TSubjectPage::tvClick() {
    const QString text = selectedText();
    const int position = selectedPosition();
    if (position < 0 || subjectPageAction(this, svc_, subject_, text, position)) return;
    practiseWholeBank(text);
}

void TSubjectPage::RefreshReview() {
    QTreeWidgetItem *entry = tv->topLevelItem(kReviewPosition);
    if (!entry) return;
    QString text = kReview;
    try {
        text += QStringLiteral("（%1）").arg(svc_->Review().Counts(pageKind(svc_, subject_ == Subject::Km1)).today);
    } catch (const ESQLiteException &) {
        // A bank that cannot be read has nothing to count; its error is told where it is used.
    }
    if (entry->text(0) != text) entry->setText(0, text);
}

void TSubjectPage::showEvent(QShowEvent *e) {
    TNavPage::showEvent(e);
    refreshLater();
}

void TSubjectPage::armDayTimer() {
    const QDateTime now = Clock::Now();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A second past midnight, so that the new day has begun when it fires.
    tmReviewDay_->start(static_cast<int>(std::clamp<qint64>(now.msecsTo(midnight) + 1000, 1000, 86'401'000)));
}

void TSubjectPage::refreshLater() {
    // After the page is on screen: the first count reads the learner's record and the bank.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) RefreshReview();
    });
}

TFrameKm1::TFrameKm1(AppServices *svc, QWidget *parent)
    : TSubjectPage(svc, parent, QStringLiteral("TFrameKm1"), Subject::Km1, "考试技巧---------------------------",
                   {"01.科目一考试内容及合格标准", "02.交规记忆技巧", "03.八种交警手势信号口诀",
                    "04.处罚相关题记忆技巧", "05.罚款金额题记忆技巧", "06.安全距离题记忆技巧",
                    "07.日期类题记忆技巧", "08.易混淆知识"}) {}
void TFrameKm1::practiseWholeBank(const QString &text) {
    // Whole-bank practice of the current subject-1 bank kind; from subject 4 on the small-car bank.
    PracticeTarget &practice = svc_->Practice();
    int kind = practice.BankKind();
    if (BankKind::IsSubject4(kind)) {
        practice.SwitchBankKind(BankKind::kSmallCar);
        kind = BankKind::kSmallCar;
    }
    practice.StartSelection(QStringLiteral("「") + text + QStringLiteral("」"),
                            Statements::WholeBankKm1(kind, orderOf(text)));
}

TFrameKm2::TFrameKm2(AppServices *svc, QWidget *parent)
    : TNavPage(svc, parent, QStringLiteral("TFrameKm2"),
               {"01.科目二考试内容及合格标准", "02.倒车入库", "03.坡道定点停车与起步", "04.侧方停车", "05.直角转弯",
                "06.曲线行驶"}) {}
void TFrameKm2::tvClick() { showArticleAt(svc_, *this, QStringLiteral("tb_Guide_Km2")); }

TFrameKm3::TFrameKm3(AppServices *svc, QWidget *parent)
    : TNavPage(svc, parent, QStringLiteral("TFrameKm3"),
               {"01.科目三考试内容及合格标准", "02.扣分标准", "03.路考口诀", "04.路考秘籍", "05.掉头技巧",
                "06.如何通过交叉路口", "07.五招远离路考恐惧", "08.做好7步，路考必过", "09.夜考注意事项"}) {}
void TFrameKm3::tvClick() { showArticleAt(svc_, *this, QStringLiteral("tb_Guide_Km3")); }

TFrameKm4::TFrameKm4(AppServices *svc, QWidget *parent)
    : TSubjectPage(svc, parent, QStringLiteral("TFrameKm4"), Subject::Km4, "考试说明------------------------------",
                   {"01.科目四考试内容及合格标准", "02.2014年科目四考试有什么变化"}) {}
void TFrameKm4::practiseWholeBank(const QString &text) {
    // Whole-bank practice of subject 4.
    PracticeTarget &practice = svc_->Practice();
    practice.SwitchBankKind(BankKind::kSubject4);
    practice.StartSelection(QStringLiteral("「") + text + QStringLiteral("」"), Statements::WholeBankKm4(orderOf(text)));
}

TFrameEnd::TFrameEnd(AppServices *svc, QWidget *parent)
    : TNavPage(svc, parent, QStringLiteral("TFrameEnd"), {"01.驾照年审年检", "02.驾照换证", "03.驾照遗失", "04.驾照挂失"}) {}
void TFrameEnd::tvClick() { showArticleAt(svc_, *this, QStringLiteral("tb_Guide_End")); }

TFrameLaw::TFrameLaw(AppServices *svc, QWidget *parent)
    : TNavPage(svc, parent, QStringLiteral("TFrameLaw"),
               {"01.道路交通安全违法行为记分分值", "02.机动车驾驶证申领和使用规定", "03.中华人民共和国道路交通安全法",
                "04.道路交通安全法实施条例", "05.道路交通安全违法行为处理程序规定"}) {}
void TFrameLaw::tvClick() { showArticleAt(svc_, *this, QStringLiteral("tb_Guide_Law")); }
