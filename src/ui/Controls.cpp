#include "ui/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace Controls {

QPushButton *Button(QWidget *parent, const QString &name, const QString &text, const QString &hint,
                    Focus focus) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    if (focus == Focus::None) b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *Label(QWidget *parent, const QString &name, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);  // labels show bank text, which is never markup
    return l;
}

QCheckBox *CheckBox(QWidget *parent, const QString &name, const QString &text, const QString &hint,
                    Focus focus) {
    auto *cb = new QCheckBox(text, parent);
    cb->setObjectName(name);
    if (!hint.isEmpty()) cb->setToolTip(hint);
    if (focus == Focus::None) cb->setFocusPolicy(Qt::NoFocus);
    return cb;
}

QGroupBox *Group(QWidget *parent, const QString &name, const QString &title) {
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}

QFont PixelFont(const QFont &base, int pixels, bool bold) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void SetTone(QWidget *w, Tone tone) {
    // The skin's style sheet colours widgets by this property; a re-polish applies it to a
    // widget that is already shown.
    const QString value = tone == Tone::Alert   ? QStringLiteral("alert")
                          : tone == Tone::Right ? QStringLiteral("right")
                                                : QStringLiteral("chosen");
    if (w->property("tone").toString() == value) return;  // shown question after question: no re-polish
    w->setProperty("tone", value);
    w->style()->unpolish(w);
    w->style()->polish(w);
}

namespace {
class PictureLoader : public QObject {
public:
    PictureLoader(QLabel *label, const QString &fileName) : QObject(label), fileName_(fileName) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *label = static_cast<QLabel *>(watched);
            label->removeEventFilter(this);
            label->setPixmap(QPixmap(fileName_));
            deleteLater();
        }
        return false;
    }

private:
    QString fileName_;
};
}  // namespace

void PictureOnShow(QLabel *label, const QString &fileName) {
    new PictureLoader(label, fileName);
}

bool CanPress(const QPushButton *button) {
    return button && button->isVisible() && button->isEnabled() && !button->window()->isMinimized();
}

}  // namespace Controls
