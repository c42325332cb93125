#include "nav/AboutFrm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/Guard.h"
#include "settings/Secrets.h"

namespace {

constexpr int kLogoSize = 96;

QPixmap logo() {
    QPixmap pm(QStringLiteral(":/pictures/logo.png"));
    if (pm.width() > kLogoSize || pm.height() > kLogoSize)
        pm = pm.scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pm;
}

}  // namespace

TFrmAbout::TFrmAbout(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmAbout"), QStringLiteral("软件信息"), Border::FixedCloseOnly) {
    closeOnEscape();
    auto *h = new QHBoxLayout(this);
    h->setSizeConstraint(QLayout::SetFixedSize);
    h->setContentsMargins(20, 20, 24, 20);
    h->setSpacing(20);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(logo());
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setToolTip(QStringLiteral("点击进入【官方网站】"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->installEventFilter(this);
    h->addWidget(imgLogo, 0, Qt::AlignTop);

    auto *v = new QVBoxLayout;
    v->setSpacing(10);
    lblProduct = new QLabel(QStringLiteral("明途驾考 RoadQuiz"), this);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    QFont f = lblProduct->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    lblProduct->setFont(f);
    v->addWidget(lblProduct);
    lblDetails = new QLabel(QStringLiteral("作者：明途驾考工作室\r\n版本：V21.9\r\n更新日期：2021年9月30日"), this);
    lblDetails->setObjectName(QStringLiteral("lblDetails"));
    v->addWidget(lblDetails);
    v->addStretch(1);
    h->addLayout(v);
}

void TFrmAbout::FormShow() { centerOnScreen(); }

void TFrmAbout::imgLogoClick() {
    const QString url = HomePageUrl().trimmed();
    if (url.isEmpty()) return;
    QDesktopServices::openUrl(QUrl(url));
}

bool TFrmAbout::eventFilter(QObject *watched, QEvent *event) {
    if (watched == imgLogo && event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton && imgLogo->rect().contains(me->position().toPoint())) {
            Guarded(this, [this] { imgLogoClick(); });
            return true;
        }
    }
    return TFormBase::eventFilter(watched, event);
}
