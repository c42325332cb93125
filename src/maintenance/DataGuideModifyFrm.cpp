#include "maintenance/DataGuideModifyFrm.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/AppServices.h"
#include "maintenance/DataManagerFrm.h"
#include "ui/Guard.h"
#include "data/SqliteHelper.h"
#include "core/maintenance/MaintenanceRules.h"
#include "core/maintenance/MaintenanceStatements.h"

using namespace Maintenance;

TFrmDataGuideModify::TFrmDataGuideModify(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmDataGuideModify"), QStringLiteral("修改引导信息"), Border::Sizeable) {
    auto *g = new QGridLayout(this);
    g->setContentsMargins(10, 10, 10, 10);
    auto *sLabel1 = new QLabel(QStringLiteral("标题："), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    auto *sLabel2 = new QLabel(QStringLiteral("内容："), this);
    sLabel2->setObjectName(QStringLiteral("sLabel2"));
    sLabel2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    memContent = new QPlainTextEdit(this);
    memContent->setObjectName(QStringLiteral("memContent"));
    memContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memContent->setTabChangesFocus(true);
    sLabel1->setBuddy(edTitle);
    sLabel2->setBuddy(memContent);
    g->addWidget(sLabel1, 0, 0);
    g->addWidget(edTitle, 0, 1);
    g->addWidget(sLabel2, 1, 0);
    g->addWidget(memContent, 1, 1);

    auto *row = new QHBoxLayout;
    lblTarget = new QLabel(this);
    lblTarget->setObjectName(QStringLiteral("lblTarget"));
    g->addWidget(lblTarget, 3, 0, 1, 2);
    lblMsg = new QLabel(QString(), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    row->addWidget(lblMsg, 1);
    auto button = [this, row](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(true);
        row->addWidget(b);
        return b;
    };
    btnAdd = button(QStringLiteral("btnAdd"), QStringLiteral("增加"));
    btnModify = button(QStringLiteral("btnModify"), QStringLiteral("修改"));
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    g->addLayout(row, 2, 0, 1, 2);
    g->setRowStretch(1, 1);
    g->setColumnStretch(1, 1);
    resize(640, 480);

    connect(btnAdd, &QPushButton::clicked, this, GuardedSlot(this, [this] { btnAddClick(); }));
    connect(btnModify, &QPushButton::clicked, this, GuardedSlot(this, [this] { btnModifyClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    scrollContent();
}

namespace {
// The list caption of a guide table ("科目一"), or the table name when it is none of them.
QString GuideCaption(const QString &table) {
    const qsizetype i = GuideTables().indexOf(table);
    return i >= 0 ? GuideCaptions().value(i) : table;
}
}  // namespace

void TFrmDataGuideModify::ShowTargets() {
    QString text = QStringLiteral("“增加”保存到：") + GuideCaption(GuideTable);
    text += loadedTable_.isEmpty()
                ? QStringLiteral("　　“修改”：没有载入文章（在文章列表中双击一篇）")
                : QStringLiteral("　　“修改”改写：%1 的第 %2 篇").arg(GuideCaption(loadedTable_)).arg(loadedId_);
    lblTarget->setText(text);
}

void TFrmDataGuideModify::LoadGuide() {
    lblMsg->clear();  // a message about the article shown before does not carry over
    struct Targets {
        TFrmDataGuideModify *w;
        ~Targets() { w->ShowTargets(); }
    } targets{this};
    const auto id = ParseId(GuideId);
    if (!IsGuideTable(GuideTable) || !id) {
        lblMsg->setText(QStringLiteral("没有可载入的文章"));
        return;
    }
    const BoundStatement s = Maintenance::LoadGuide(GuideTable, *id);
    const TableRef t = RunSelection(s.sql, s.params);
    if (t->RowCount() == 0) {
        lblMsg->setText(QStringLiteral("文章不存在：") + GuideId);
        return;
    }
    edTitle->setText(t->GetFieldValByName(QStringLiteral("Title")));
    memContent->setPlainText(t->GetFieldValByName(QStringLiteral("Content")));
    loadedTable_ = GuideTable;
    loadedId_ = *id;
}

void TFrmDataGuideModify::refreshManagerList() {
    if (auto *manager = svc_ ? svc_->WindowAs<TFrmDataManager>(QStringLiteral("FrmDataManager")) : nullptr)
        manager->LoadGuideList();
}

void TFrmDataGuideModify::btnAddClick() {
    if (!IsGuideTable(GuideTable)) {
        lblMsg->setText(QStringLiteral("增加失败！"));
        return;
    }
    const BoundStatement s = AddGuide(GuideTable, edTitle->text(), memContent->toPlainText());
    if (!RunStatement(s.sql, s.params)) {
        lblMsg->setText(QStringLiteral("增加失败！"));
        return;
    }
    refreshManagerList();
    edTitle->clear();
    memContent->clear();
    // The fields no longer show the article loaded before.
    loadedTable_.clear();
    ShowTargets();
    lblMsg->setText(QStringLiteral("增加成功！"));
}

void TFrmDataGuideModify::btnModifyClick() {
    if (loadedTable_.isEmpty()) {
        lblMsg->setText(QStringLiteral("修改失败！没有载入要修改的文章（在文章列表中双击一篇）"));
        return;
    }
    const BoundStatement exists = GuideExists(loadedTable_, loadedId_);
    if (RunSelection(exists.sql, exists.params)->RowCount() == 0) {
        lblMsg->setText(QStringLiteral("修改失败！文章不存在：") + QString::number(loadedId_));
        return;
    }
    const BoundStatement s = ModifyGuide(loadedTable_, loadedId_, edTitle->text(), memContent->toPlainText());
    if (!RunStatement(s.sql, s.params)) {
        lblMsg->setText(QStringLiteral("修改失败！"));
        return;
    }
    refreshManagerList();
    close();
}
