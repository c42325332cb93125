#include "ui/BigPicFrm.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/PictureArea.h"
#include "ui/ScreenFit.h"

TFrmBigPic::TFrmBigPic(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmBigPic"));
    setWindowTitle(QStringLiteral("图片原图"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgTest = new TPictureArea(this);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setCenter(false);
    imgTest->setStretch(false);
    imgTest->setCursor(Qt::PointingHandCursor);
    layout->addWidget(imgTest);
    resize(474, 258);
    outer_ = QSize(474, 258 + kTitleBarHeight);
    connect(imgTest, &TPictureArea::clicked, this, &QWidget::close);
}

void TFrmBigPic::ShowBigPicture(const TPictureArea &source, int extraWidth, int extraHeight) {
    if (!source.hasPicture()) return;
    imgTest->copyFrom(source);
    const QSize pic = imgTest->pictureSize();
    outer_ = QSize(pic.width() + extraWidth, pic.height() + extraHeight);
    resize(clientFor(outer_));
    show();
}

QSize TFrmBigPic::clientFor(QSize outer) {
    return QSize(outer.width(), qMax(1, outer.height() - kTitleBarHeight));
}

QRect TFrmBigPic::FittedGeometry(QSize window, QSize screen) {
    const int w = screen.width() < window.width() ? screen.width() : window.width();
    const int h = screen.height() < window.height() ? screen.height() : window.height();
    return QRect(screen.width() - w, (screen.height() - h) / 2, w, h);
}

void TFrmBigPic::FormShow() {
    // The client area is sized and placed, with the frame the window system adds counted in,
    // so the whole window lies in the work area and comes back with the same size every time.
    const QRect area = ScreenFit::WorkArea(this);
    const QMargins m = ScreenFit::FrameMargins(this);
    const QSize client = clientFor(outer_).boundedTo(ScreenFit::ClientRoom(this));
    if (!shownBefore_) {
        setGeometry(ScreenFit::Centred(this, client));
        shownBefore_ = true;
        return;
    }
    const QSize frame(client.width() + m.left() + m.right(), client.height() + m.top() + m.bottom());
    const QRect g = FittedGeometry(frame, area.size());
    setGeometry(QRect(area.topLeft() + g.topLeft() + QPoint(m.left(), m.top()), client));
}

void TFrmBigPic::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) FormShow();
}
