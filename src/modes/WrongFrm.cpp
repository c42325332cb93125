#include "modes/WrongFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bank/BankCheck.h"
#include "core/bank/BankKind.h"
#include "ui/DialogService.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/AppServices.h"
#include "data/SqliteHelper.h"
#include "core/statements/CounterStatements.h"
#include "core/statements/WrongBookStatements.h"

using Statements::Order;

namespace {
const QString kClearNotKept = QStringLiteral("题库文件不能写入，错题库无法保存，所以不能清空");
}

TFrmWrongBase::TFrmWrongBase(AppServices *svc, QWidget *parent, Subject subject)
    : TModeForm(svc, parent, subject == Subject::Km4 ? QStringLiteral("FrmKm4Wrong") : QStringLiteral("FrmKm1Wrong"),
                subject == Subject::Km4 ? QStringLiteral("【科目四】错题练习") : QStringLiteral("【科目一】错题练习"), subject,
                QStringLiteral("05.错题练习")) {
    auto *v = makeWindowLayout();

    sGroupBox1 = new QGroupBox(this);
    sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
    sGroupBox1->setMinimumWidth(460);
    auto *g = new QVBoxLayout(sGroupBox1);
    g->setContentsMargins(16, 14, 16, 14);
    g->setSpacing(10);
    sLabel1 = new QLabel(QStringLiteral("错题练习试题组成：\r\n\r\n1、练习中手工设置为错题的试题。\r\n\r\n"
                                        "2、软件自动记录练习中答错的试题。\r\n\r\n3、软件自动记录模拟考试中答错的试题。"),
                         sGroupBox1);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    g->addWidget(sLabel1);
    cbAutoSetIsWrongFalse = Controls::CheckBox(sGroupBox1, QStringLiteral("cbAutoSetIsWrongFalse"),
                                               QStringLiteral("答对的试题从错题练习中自动去除"));
    g->addWidget(cbAutoSetIsWrongFalse);
    v->addWidget(sGroupBox1);
    auto *clearRow = new QHBoxLayout;  // apart from the start buttons, each asks first
    v->addLayout(clearRow);

    lblMsg = new QLabel(QStringLiteral("错题数量"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    QFont f = lblMsg->font();
    f.setBold(true);
    lblMsg->setFont(f);
    v->addWidget(lblMsg);

    sbtnClearWrongTimesZero = makeButton(QStringLiteral("sbtnClearWrongTimesZero"), QStringLiteral("清空累错"),
                                         QStringLiteral("清空做错累计次数！"));
    sbtnClear = makeButton(QStringLiteral("sbtnClear"), QStringLiteral("清空错题"), QStringLiteral("清空错题库！"));
    // A click on a clear leaves the keyboard focus where it was (Tab still reaches them), so
    // Enter after a refused clear means the default button again, not the clear.
    for (QPushButton *b : {sbtnClearWrongTimesZero, sbtnClear}) b->setFocusPolicy(Qt::TabFocus);
    clearRow->addWidget(sbtnClearWrongTimesZero);
    clearRow->addWidget(sbtnClear);
    clearRow->addStretch(1);
    addButtonRow(v, {}, QStringLiteral("按做错累计次数从多到少顺序！"));
    connect(sbtnClear, &QPushButton::clicked, this, GuardedSlot(this, [this] { sbtnClearClick(); }));
    connect(sbtnClearWrongTimesZero, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { sbtnClearWrongTimesZeroClick(); }));
    scrollContent();
}

QString TFrmWrongBase::table() const { return subject() == Subject::Km4 ? BankKind::TableKm4 : BankKind::TableKm1; }

void TFrmWrongBase::FormShow() {
    if (subject() == Subject::Km1) noteBankKind();
    showCounter();
    // On a bank that takes no writes the book cannot be cleared: the buttons say why.
    const bool kept = BookCanBeKept();
    sbtnClear->setEnabled(kept);
    sbtnClearWrongTimesZero->setEnabled(kept);
    sbtnClear->setToolTip(kept ? QStringLiteral("清空错题库！") : kClearNotKept);
    sbtnClearWrongTimesZero->setToolTip(kept ? QStringLiteral("清空做错累计次数！") : kClearNotKept);
    // Enter means the default button, 顺序练习.
    sbtnOrder->setFocus();
}

void TFrmWrongBase::showCounter() {
    auto t = RunSelection(subject() == Subject::Km4 ? Statements::WrongCounterKm4()
                                         : Statements::WrongCounterKm1(NotedKind()));
    setWindowTitle(t->GetFieldValByName(QStringLiteral("Title")));
    lblMsg->setText(QStringLiteral("当前题库错题数量有：") + t->GetFieldValByName(QStringLiteral("Counter")) +
                    QStringLiteral(" 题"));
}

QString TFrmWrongBase::Selection(Order order) const {
    if (subject() == Subject::Km4) return Statements::WrongSelectionKm4(order);
    return Statements::WrongSelectionKm1(BankKind::KindChapterList(NotedKind()), order);
}

void TFrmWrongBase::practiceStarted() {
    if (cbAutoSetIsWrongFalse->isChecked()) practice().SetAutoRemoveCorrect();
}

// A failing statement has shown its error already; success is reported only when every
// statement ran.
int TFrmWrongBase::countWhere(const QString &condition) const {
    return RunSelection(QStringLiteral(" select count(*) from ") + table() + QStringLiteral(" where ") + condition)
        ->GetFields(0)
        .toInt();
}

bool TFrmWrongBase::confirmClear(const QString &what, const QString &condition) {
    const QString scope = subject() == Subject::Km4 ? QStringLiteral("科目四的") : QStringLiteral("科目一全部车型的");
    const int count = countWhere(condition);
    if (count == 0) {
        Dialogs().message(this, QStringLiteral("没有可清空的") + scope + what + QStringLiteral("（共 0 题）。"));
        return false;
    }
    // No is the default; the keyboard focus comes back to where it was before the question.
    QPointer<QWidget> before = QApplication::focusWidget();
    const bool yes = Dialogs().confirmDeletion(this, QStringLiteral("确定清空") + scope + what + QStringLiteral("（共 ") +
                                                         QString::number(count) + QStringLiteral(" 题）吗？"));
    if (before && before->window() == this) before->setFocus();
    return yes;
}

void TFrmWrongBase::sbtnClearClick() {
    if (!confirmClear(QStringLiteral("错题"), QStringLiteral("isWrong = 1"))) return;
    const bool bookCleared = RunStatement(Statements::ClearWrongBook(table()));
    const bool timesCleared = RunStatement(Statements::ClearWrongTimes(table()));
    if (bookCleared && timesCleared)
        Dialogs().message(this, subject() == Subject::Km4 ? QStringLiteral("清空科目四错题成功！") : QStringLiteral("清空科目一错题成功！"));
    showCounter();
}

void TFrmWrongBase::sbtnClearWrongTimesZeroClick() {
    if (!confirmClear(QStringLiteral("累计错误次数"), QStringLiteral("WrongTimes > 0"))) return;
    if (RunStatement(Statements::ClearWrongTimes(table())))
        Dialogs().message(this, subject() == Subject::Km4 ? QStringLiteral("清空科目四累计错误次数成功！")
                                               : QStringLiteral("清空科目一累计错误次数成功！"));
}
