#include "ui/FormBase.h"

#include <QPushButton>
#include <QShortcut>
#include <QScrollArea>
#include <QShowEvent>

#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/ScreenFit.h"

TFormBase::TFormBase(AppServices *services, QWidget *parent, const QString &objectName,
                     const QString &caption, Border border)
    : QWidget(parent), svc_(services), border_(border) {
    setObjectName(objectName);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (border) {
        case Border::FixedCloseOnly: flags |= Qt::WindowCloseButtonHint; break;
        case Border::Sizeable: flags |= Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint; break;
        case Border::FixedNoIcons: break;
        case Border::FixedCloseMinimize: flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint; break;
    }
    setWindowFlags(flags);
}

void TFormBase::scrollContent() {
    scroll_ = ScreenFit::ScrollContent(this);
}

void TFormBase::centerOnScreen() {
    QSize client = size();
    if (scroll_) {
        const QSize content = ScreenFit::ContentSize(this, scroll_);
        if (border_ == Border::Sizeable) {
            client = client.boundedTo(ScreenFit::ClientRoom(this));
        } else {
            setFixedSize(content);  // a fixed window takes its content's size, as far as the screen allows
            client = content;
        }
    } else if (minimumSize() != maximumSize()) {
        client = client.boundedTo(ScreenFit::ClientRoom(this));
    }
    // The client rectangle is placed, not the frame: a frame not yet drawn by the window system
    // would otherwise be counted once as nothing and once in full, and the window would open at
    // another place the second time.
    setGeometry(ScreenFit::Centred(this, client));
}

void TFormBase::showAndRaise() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (loadBeforeShow_) {
        bool ok = false;
        Guarded(parentWidget() ? parentWidget() : this, [&] {
            FormShow();
            ok = true;
        });
        if (!ok) return;
        loaded_ = true;
    }
    show();
    loaded_ = false;
    raise();
    activateWindow();
}

void TFormBase::addButtonKey(QPushButton *button, int key) {
    auto *s = new QShortcut(QKeySequence(key), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, button, [button] {
        if (Controls::CanPress(button)) button->click();
    });
}

void TFormBase::closeOnEscape() {
    auto *s = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, &QWidget::close);
}

void TFormBase::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (!e->spontaneous() && !loaded_) Guarded(this, [this] { FormShow(); });
}
