#include "ModeForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "AppContext.h"
#include "BankKind.h"
#include "Guard.h"
#include "IniHelper.h"
#include "MainFrm.h"

using ModeStatements::Order;

TModeForm::TModeForm(AppContext *ctx, QWidget *parent, const QString &objectName, const QString &caption,
                     int subject, const QString &mode)
    : TFormBase(ctx, parent, objectName, caption, Border::FixedCloseOnly), subject_(subject), mode_(mode) {}

QString TModeForm::ModeLabel(const QString &mode, Order order) {
    return QStringLiteral("「") + mode + QStringLiteral("／") +
           (order == Order::Sequential ? QStringLiteral("顺序练习") : QStringLiteral("随机练习")) + QStringLiteral("」");
}

TFrmMain *TModeForm::mainForm() const { return ctx_->FrmMain; }

void TModeForm::noteBankKind() { notedKind_ = mainForm()->BankKind(); }

QPushButton *TModeForm::makeButton(const QString &name, const QString &text, const QString &hint) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    b->setAutoDefault(true);  // Enter presses the focused button
    b->setMinimumSize(96, 30);
    return b;
}

QCheckBox *TModeForm::makeCheckBox(QWidget *parent, const QString &name, const QString &text, const QString &hint) {
    auto *cb = new QCheckBox(text, parent);
    cb->setObjectName(name);
    if (!hint.isEmpty()) cb->setToolTip(hint);
    return cb;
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
    connect(sbtnOrder, &QPushButton::clicked, this, [this] { Guarded(this, [this] { sbtnOrderClick(); }); });
    connect(sbtnRandom, &QPushButton::clicked, this, [this] { Guarded(this, [this] { sbtnRandomClick(); }); });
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
    if (subject_ == 4) {
        WriteText(SettingsKey::Section, SettingsKey::Car, QStringLiteral("5"));
        mainForm()->ApplyBankKind();
    } else if (notedKind_ == 5) {
        WriteText(SettingsKey::Section, SettingsKey::Car, QStringLiteral("1"));
        mainForm()->ApplyBankKind();
        noteBankKind();
    }
    mainForm()->SetModeLabel(ModeLabel(mode_, order));
    mainForm()->LoadQuestionSet(Selection(order));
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
    TFormBase::keyPressEvent(e);
}

QString Km1WindowCaption(int bankKind, const QString &what) {
    switch (bankKind) {
        case 1:
        case 5: return QStringLiteral("【小车（科目一）】") + what;
        case 2: return QStringLiteral("【客车（科目一）】") + what;
        case 3: return QStringLiteral("【货车（科目一）】") + what;
        case 4: return QStringLiteral("【恢复驾驶资格类（科目一）】") + what;
        default: return QString();
    }
}
