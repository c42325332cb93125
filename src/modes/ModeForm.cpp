#include "ModeForm.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "AppContext.h"
#include "BankKind.h"
#include "IniHelper.h"
#include "MainFrm.h"

TModeForm::TModeForm(AppContext *ctx, QWidget *parent, const QString &objectName, const QString &caption)
    : TFormBase(ctx, parent, objectName, caption, Border::FixedCloseOnly) {}

QString TModeForm::ModeLabel(const QString &mode, ModeStatements::Order order) {
    return QStringLiteral("「") + mode + QStringLiteral("／") +
           (order == ModeStatements::Order::Sequential ? QStringLiteral("顺序练习") : QStringLiteral("随机练习")) +
           QStringLiteral("」");
}

TFrmMain *TModeForm::mainForm() const { return ctx_->FrmMain; }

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
    cb->setToolTip(hint);
    return cb;
}

QLabel *TModeForm::makeSubjectNote(QWidget *parent) {
    auto *l = new QLabel(QStringLiteral("当前题库是【科目四】，\r\n"
                                        "当点击【顺序练习】或【随机练习】将默认切换到【小车（科目一）】\r\n"
                                        "如需学习【客车、货车、恢复驾驶资格（科目一）】，请先通过【选择车型】切换车型。"),
                         parent);
    l->setObjectName(QStringLiteral("lblMsg"));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #c0392b;"));
    return l;
}

void TModeForm::setDefaultButton(QPushButton *button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    button->setDefault(true);
}

void TModeForm::switchBankKind(int kind) {
    WriteText(SettingsKey::Section, SettingsKey::Car, QString::number(kind));
    mainForm()->ApplyBankKind();
}

void TModeForm::startPractice(const QString &selection, const QString &label) {
    mainForm()->SetModeLabel(label);
    mainForm()->LoadQuestionSet(selection);
}

void TModeForm::showEvent(QShowEvent *e) {
    TFormBase::showEvent(e);
    if (e->spontaneous()) return;
    if (layout()) layout()->activate();
    centerOnScreen();
}

void TModeForm::keyPressEvent(QKeyEvent *e) {
    // Enter that no focused button took presses the default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && defaultButton_ && defaultButton_->isEnabled()) {
        defaultButton_->click();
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
