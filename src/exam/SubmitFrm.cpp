#include "exam/SubmitFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/AppServices.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "exam/Mock2Frm.h"

TFrmSubmit::TFrmSubmit(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmSubmit"), QStringLiteral("考试确认"),
                Border::FixedNoIcons) {
    setFixedSize(461, 444);
    setWindowModality(Qt::ApplicationModal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 1, 459, 442);
    Controls::PictureOnShow(Image1, QStringLiteral(":/pictures/submit_hint.png"));

    QFont bf = font();
    bf.setPixelSize(16);
    bf.setBold(true);
    btnSubmit = new QPushButton(QStringLiteral("确认提交"), this);
    btnSubmit->setObjectName(QStringLiteral("btnSubmit"));
    btnSubmit->setGeometry(86, 352, 120, 48);
    btnGOON = new QPushButton(QStringLiteral("继续考试"), this);
    btnGOON->setObjectName(QStringLiteral("btnGOON"));
    btnGOON->setGeometry(255, 352, 120, 48);
    for (QPushButton *b : {btnSubmit, btnGOON}) b->setFont(bf);

    connect(btnSubmit, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { btnSubmitClick(); }));
    connect(btnGOON, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { btnGOONClick(); }));
    // Enter confirms, Esc goes back to the exam.
    btnSubmit->setDefault(true);
    addButtonKey(btnSubmit, Qt::Key_Return);
    addButtonKey(btnSubmit, Qt::Key_Enter);
    addButtonKey(btnGOON, Qt::Key_Escape);
}

void TFrmSubmit::ShowModal() {
    centerOnScreen();
    showAndRaise();
}

void TFrmSubmit::btnSubmitClick() {
    if (auto *exam = svc_->WindowAs<TFrmMock2>(QStringLiteral("FrmMock2"))) exam->ScoreExam();
    close();
}
