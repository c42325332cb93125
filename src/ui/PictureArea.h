#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <memory>

class QBuffer;
struct QuestionDetail;
class QMovie;

// A picture area that shows a still JPEG or an animated GIF. With stretching on, the picture
// fills the area; otherwise it stands at its own size, centred or from the top-left corner.
// Mouse presses, moves and releases are reported as signals; a release over the area after a
// press over it is a click.
class TPictureArea : public QWidget {
    Q_OBJECT
public:
    explicit TPictureArea(QWidget *parent = nullptr);
    ~TPictureArea() override;

    void setStretch(bool on);
    bool stretch() const { return stretch_; }
    void setCenter(bool on);

    void showJpeg(const QByteArray &bytes);
    void showGif(const QByteArray &bytes);
    void clearPicture();
    void copyFrom(const TPictureArea &other);

    bool hasPicture() const;
    bool isAnimated() const { return movie_ != nullptr; }
    // The picture's own size.
    QSize pictureSize() const;

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos);
    void mouseMoved(QPoint pos);
    void mouseReleased(Qt::MouseButton button, QPoint pos);
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QRect targetRect(QSize picture) const;

    bool stretch_ = false;
    bool center_ = true;
    bool pressed_ = false;
    QImage still_;
    QByteArray gifBytes_;
    std::unique_ptr<QBuffer> gifBuffer_;
    std::unique_ptr<QMovie> movie_;
};

// Shows the picture of a question: a name containing "JPG" (any case) is a still
// picture, shown stretched (and stretching stays on); one containing "GIF" an animation; any
// other name, or no picture bytes, clears the area.
void ShowQuestionPicture(TPictureArea *area, const QuestionDetail &question);
