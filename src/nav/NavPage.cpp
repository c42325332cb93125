#include "NavPage.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AppContext.h"
#include "BankKind.h"
#include "Guard.h"
#include "IniHelper.h"
#include "MainFrm.h"
#include "Skins.h"

TNavPage::TNavPage(AppContext *ctx, QWidget *parent, const QString &objectName, const QStringList &entries)
    : QFrame(parent), ctx_(ctx) {
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tv = new QTreeWidget(this);
    tv->setObjectName(QStringLiteral("tv"));
    tv->setHeaderHidden(true);
    tv->setRootIsDecorated(false);
    tv->setIndentation(4);
    tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tv->setTextElideMode(Qt::ElideRight);
    for (const QString &e : entries) {
        auto *item = new QTreeWidgetItem(tv, QStringList{e});
        item->setToolTip(0, e);
    }
    // Show every entry without an inner scroll bar.
    const int rowHeight = tv->sizeHintForRow(0) > 0 ? tv->sizeHintForRow(0) : 20;
    tv->setFixedHeight(rowHeight * static_cast<int>(entries.size()) + 6);
    layout->addWidget(tv);
    // A click acts once on the entry it selected (a double-click is two presses but one click
    // here); Enter on the selected entry acts like a click.
    connect(tv, &QTreeWidget::itemClicked, this, [this] { Guarded(this, [this] { tvClick(); }); });
    tv->installEventFilter(this);
}

bool TNavPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == tv && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The list takes Enter before the window's own Enter key ("选好了").
            if (event->type() == QEvent::ShortcutOverride) event->accept();
            else Guarded(this, [this] { tvClick(); });
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

QString TNavPage::selectedText() const {
    const QTreeWidgetItem *item = tv->currentItem();
    return item && item->isSelected() ? item->text(0) : QString();
}

int TNavPage::selectedPosition() const {
    const QTreeWidgetItem *item = tv->currentItem();
    return item && item->isSelected() ? tv->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

void TNavPage::clickEntry(int position) {
    tv->setCurrentItem(tv->topLevelItem(position));
    Guarded(this, [this] { tvClick(); });
}

namespace {
const QStringList kCarNodes = {QStringLiteral("01.小车类（科目一）"), QStringLiteral("02.客车类（科目一）"),
                               QStringLiteral("03.货车类（科目一）"), QStringLiteral("04.恢复驾驶资格类")};
}

TFrameSelectCar::TFrameSelectCar(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameSelectCar"), kCarNodes) {}

void TFrameSelectCar::tvClick() {
    const QString text = selectedText();
    if (text.isEmpty()) return;
    const int i = static_cast<int>(kCarNodes.indexOf(text));
    if (i >= 0) WriteText(SettingsKey::Section, SettingsKey::Car, QString::number(i + 1));
    ctx_->FrmMain->ApplyBankKind();
    ctx_->FrmMain->LoadQuestionSet(QString());
}

TFrameSkin::TFrameSkin(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameSkin"), Skins::NodeTexts()) {}

void TFrameSkin::tvClick() {
    const QString text = selectedText();
    if (text.isEmpty()) return;
    const QStringList &nodes = Skins::NodeTexts();
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes[i] != text) continue;
        WriteText(SettingsKey::Section, SettingsKey::Skin, QString::number(i + 1));
        ApplySkin();
    }
}
