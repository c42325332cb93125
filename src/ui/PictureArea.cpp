#include "ui/PictureArea.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

#include "core/practice/QuestionSource.h"

TPictureArea::TPictureArea(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

TPictureArea::~TPictureArea() = default;

void TPictureArea::setStretch(bool on) {
    stretch_ = on;
    update();
}

void TPictureArea::setCenter(bool on) {
    center_ = on;
    update();
}

void TPictureArea::clearPicture() {
    if (movie_) movie_->stop();
    movie_.reset();
    gifBuffer_.reset();
    gifBytes_.clear();
    still_ = QImage();
    update();
}

void TPictureArea::showJpeg(const QByteArray &bytes) {
    clearPicture();
    still_ = QImage::fromData(bytes, "JPEG");
    if (still_.isNull()) still_ = QImage::fromData(bytes);  // a mislabelled picture still shows
    update();
}

void TPictureArea::showGif(const QByteArray &bytes) {
    clearPicture();
    gifBytes_ = bytes;
    gifBuffer_ = std::make_unique<QBuffer>(&gifBytes_);
    gifBuffer_->open(QIODevice::ReadOnly);
    movie_ = std::make_unique<QMovie>(gifBuffer_.get(), QByteArray("gif"));
    if (!movie_->isValid()) {
        clearPicture();
        return;
    }
    movie_->setCacheMode(QMovie::CacheAll);
    connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
    movie_->start();
    update();
}

void TPictureArea::copyFrom(const TPictureArea &other) {
    if (other.movie_) showGif(other.gifBytes_);
    else if (!other.still_.isNull()) {
        clearPicture();
        still_ = other.still_;
        update();
    } else {
        clearPicture();
    }
}

bool TPictureArea::hasPicture() const { return movie_ != nullptr || !still_.isNull(); }

QSize TPictureArea::pictureSize() const {
    if (movie_) {
        const QSize s = movie_->frameRect().size();
        return s.isValid() && !s.isEmpty() ? s : movie_->currentImage().size();
    }
    return still_.size();
}

QRect TPictureArea::targetRect(QSize picture) const {
    if (stretch_) {
        // Stretched pictures fill the area as far as they can without being distorted.
        const QSize fitted = picture.scaled(size(), Qt::KeepAspectRatio);
        return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    }
    if (!center_) return QRect(QPoint(0, 0), picture);
    return QRect(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture);
}

void TPictureArea::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage frame = movie_ ? movie_->currentImage() : still_;
    if (frame.isNull()) return;
    p.drawImage(targetRect(frame.size()), frame);
}

void TPictureArea::mousePressEvent(QMouseEvent *e) {
    pressed_ = true;
    emit mousePressed(e->button(), e->position().toPoint());
}

void TPictureArea::mouseMoveEvent(QMouseEvent *e) { emit mouseMoved(e->position().toPoint()); }

void TPictureArea::mouseReleaseEvent(QMouseEvent *e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    emit mouseReleased(e->button(), e->position().toPoint());
    if (click) emit clicked();
}

void ShowQuestionPicture(TPictureArea *area, const QuestionDetail &question) {
    const QString pic = question.picName.toUpper();
    const bool jpeg = pic.contains(QStringLiteral("JPG")), gif = !jpeg && pic.contains(QStringLiteral("GIF"));
    const bool bytes = !question.picture.isEmpty();
    if (jpeg && bytes) {
        area->showJpeg(question.picture);
        area->setStretch(true);
    } else if (gif && bytes) {
        area->showGif(question.picture);
    } else {
        area->clearPicture();
    }
}
