#include "nav/ShowGuideFrm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/statements/GuideStatements.h"
#include "data/SqliteHelper.h"

TFrmShowGuide::TFrmShowGuide(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmShowGuide"), QStringLiteral("明途驾考"), Border::Sizeable) {
    closeOnEscape();
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    lblTitle = new QLabel(QStringLiteral("标题"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);  // the title comes from the bank
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = lblTitle->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    lblTitle->setFont(f);
    v->addWidget(lblTitle);

    memContent = new QPlainTextEdit(QStringLiteral("内容"), this);
    memContent->setObjectName(QStringLiteral("memContent"));
    memContent->setReadOnly(true);
    memContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memContent->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont body = memContent->font();
    body.setPointSize(body.pointSize() + 2);
    memContent->setFont(body);
    v->addWidget(memContent, 1);
    resize(680, 520);
}

void TFrmShowGuide::FormShow() { centerOnScreen(); }

void TFrmShowGuide::ShowGuideArticle(const QString &table, int id) {
    auto t = RunSelection(Statements::GuideArticle(table, id));
    memContent->clear();
    if (t->RowCount() > 0) {
        lblTitle->setText(t->GetFieldValByName(QStringLiteral("Title")));
        memContent->setPlainText(t->GetFieldValByName(QStringLiteral("Content")));
    } else {
        lblTitle->setText(QStringLiteral("没有该文章！"));
    }
    showAndRaise();
}
