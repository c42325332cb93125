#include "exam/Mock0Frm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/AppServices.h"
#include "ui/Guard.h"
#include "exam/Mock1Frm.h"

namespace {

const QString kMockText = QStringLiteral("100%完全仿真车管所考试比例抽题。\r\n\r\n"
                                         "在练习中尽快适应考试环境，消除考试时的怯考心理。\r\n\r\n"
                                         "组题方式：按公安部规定的比例关系随机抽取、组合。\r\n\r\n"
                                         "合格标准：满分为  100 分，成绩达到  90 分的为合格。");
const QString kWeakText = QStringLiteral("按全真模拟的比例抽题，每章先抽最近答错的题，再抽没做过的题，最后抽其余的题。\r\n\r\n"
                                         "计时、计分和全真模拟完全一样，成绩记入考试记录并标明“弱项”。\r\n\r\n"
                                         "合格标准：满分为  100 分，成绩达到  90 分的为合格。");

}  // namespace

TFrmMock0::TFrmMock0(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmMock0"), QStringLiteral("全真模拟"),
                Border::FixedCloseOnly) {
    setFixedSize(349, 240);

    sGroupBox1 = new QGroupBox(QStringLiteral("考试说明"), this);
    sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
    sGroupBox1->setGeometry(8, 6, 333, 178);
    sLabel1 = new QLabel(kMockText, sGroupBox1);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setWordWrap(true);
    sLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *box = new QVBoxLayout(sGroupBox1);
    box->setContentsMargins(12, 8, 10, 8);
    box->addWidget(sLabel1);

    sSpeedButton1 = new QPushButton(QStringLiteral("开始考试"), this);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setGeometry(119, 192, 111, 38);
    QFont f = sSpeedButton1->font();
    f.setPixelSize(15);
    f.setBold(true);
    sSpeedButton1->setFont(f);
    connect(sSpeedButton1, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { sSpeedButton1Click(); }));
    sSpeedButton1->setDefault(true);
    addButtonKey(sSpeedButton1, Qt::Key_Return);
    addButtonKey(sSpeedButton1, Qt::Key_Enter);
    closeOnEscape();
}

void TFrmMock0::ShowFor(bool weakPoints) {
    setWindowTitle(weakPoints ? QStringLiteral("弱项模拟") : QStringLiteral("全真模拟"));
    sLabel1->setText(weakPoints ? kWeakText : kMockText);
    showAndRaise();
}

void TFrmMock0::sSpeedButton1Click() {
    if (auto *hall = svc_->WindowAs<TFrmMock1>(QStringLiteral("FrmMock1"))) hall->ShowMaximizedOnScreen();
    close();
}
