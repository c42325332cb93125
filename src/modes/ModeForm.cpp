#include "modes/ModeForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/AppServices.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "settings/IniHelper.h"
#include "core/bank/BankKind.h"
#include "settings/SettingsKeys.h"

using Statements::Order;

TModeForm::TModeForm(AppServices *svc, QWidget *parent, const QString &objectName, const QString &caption,
                     Subject subject, const QString &mode)
    : TFormBase(svc, parent, objectName, caption, Border::FixedCloseOnly), subject_(subject), mode_(mode) {
    // The counts come from the bank: without them the window does not open.
    loadBeforeShow_ = true;
}

QString TModeForm::ModeLabel(const QString &mode, Order order) {
    return QStringLiteral("「") + mode + QStringLiteral("／") +
           (order == Order::Sequential ? QStringLiteral("顺序练习") : QStringLiteral("随机练习")) + QStringLiteral("」");
}

PracticeTarget &TModeForm::practice() const { return svc_->Practice(); }

void TModeForm::noteBankKind() { notedKind_ = practice().BankKind(); }

QPushButton *TModeForm::makeButton(const QString &name, const QString &text, const QString &hint) {
    auto *b = Controls::Button(this, name, text, hint, Controls::Focus::Tab);
    b->setAutoDefault(true);  // Enter presses the focused button
    b->setMinimumSize(96, 30);
    return b;
}

QVBoxLayout *TModeForm::makeWindowLayout() {
    auto *v = new QVBoxLayout(this);
    v->setSizeConstraint(QLayout::SetFixedSize);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);
    return v;
}

QLabel *TModeForm::addSubjectNote(QBoxLayout *into) {
    auto *l = new QLabel(QStringLiteral("当前题库是【科目四】，\r\n"
                                        "当点击【顺序练习】或【随机练习】将默认切换到【小车（科目一）】\r\n"
                                        "如需学习【客车、货车、恢复驾驶资格（科目一）】，请先通过【选择车型】切换车型。"),
                         this);
    l->setObjectName(QStringLiteral("lblMsg"));
    // A note box of its own colours, readable on every skin.
    l->setStyleSheet(QStringLiteral("QLabel { color: #8a3b00; background: #fff3e0; border: 1px solid #f0a040;"
                                    " border-radius: 4px; padding: 6px; }"));
    l->hide();
    into->addWidget(l);
    return l;
}

void TModeForm::addButtonRow(QBoxLayout *into, const QList<QPushButton *> &left, const QString &orderHint) {
    // Made last, so that Tab reaches them after the window's other controls.
    sbtnOrder = makeButton(QStringLiteral("sbtnOrder"), QStringLiteral("顺序练习"), orderHint);
    sbtnRandom = makeButton(QStringLiteral("sbtnRandom"), QStringLiteral("随机练习"));
    sbtnOrder->setDefault(true);
    connect(sbtnOrder, &QPushButton::clicked, this, GuardedSlot(this, [this] { sbtnOrderClick(); }));
    connect(sbtnRandom, &QPushButton::clicked, this, GuardedSlot(this, [this] { sbtnRandomClick(); }));
    auto *row = new QHBoxLayout;
    for (QPushButton *b : left) row->addWidget(b);
    row->addStretch(1);
    row->addWidget(sbtnOrder);
    row->addWidget(sbtnRandom);
    into->addLayout(row);
}

void TModeForm::sbtnOrderClick() { start(Order::Sequential); }
void TModeForm::sbtnRandomClick() { start(Order::Random); }

void TModeForm::start(Order order) {
    if (subject_ == Subject::Km4) {
        practice().SwitchBankKind(BankKind::kSubject4);
    } else {
        // The selection is built for the bank kind the window shows (subject 4 noted: small
        // car); the practice switches to it when the current kind changed since the window
        // opened, so the question table always matches the selection.
        const int kind = BankKind::Km1KindOf(notedKind_);
        const int current = practice().BankKind();
        // Another subject-1 kind chosen while the window stood open: its list no longer fits.
        // The learner is told, the window shows the new kind, and nothing starts unasked.
        if (BankKind::IsValid(kind) && current != kind && current != BankKind::kSubject4 &&
            !BankKind::Km1WindowPrefix(current).isEmpty()) {
            Dialogs().message(this, QStringLiteral("练习车型已经换成") + BankKind::Km1WindowPrefix(current) +
                                        QStringLiteral("，这个窗口是按") + BankKind::Km1WindowPrefix(kind) +
                                        QStringLiteral("打开的。窗口现已按新的车型列出，请重新选择后再开始练习。"));
            FormShow();
            return;
        }
        if (BankKind::IsValid(kind) && current != kind) {
            practice().SwitchBankKind(kind);
            noteBankKind();
        }
    }
    practice().StartSelection(ModeLabel(mode_, order), Selection(order));
    practiceStarted();
    close();
}

void TModeForm::showEvent(QShowEvent *e) {
    TFormBase::showEvent(e);
    if (e->spontaneous()) return;
    if (layout()) layout()->activate();
    centerOnScreen();
}

void TModeForm::keyPressEvent(QKeyEvent *e) {
    // Enter that no focused button took presses the default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && sbtnOrder && sbtnOrder->isEnabled()) {
        sbtnOrder->click();
        return;
    }
    // Esc closes the window, as the close box does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormBase::keyPressEvent(e);
}

QString Km1WindowCaption(int bankKind, const QString &what) {
    const QString prefix = BankKind::Km1WindowPrefix(bankKind);
    return prefix.isEmpty() ? QString() : prefix + what;
}
