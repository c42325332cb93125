#include "ui/FormBase.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QShowEvent>

#include "ui/Controls.h"
#include "ui/Guard.h"

TFormBase::TFormBase(AppServices *services, QWidget *parent, const QString &objectName,
                     const QString &caption, Border border)
    : QWidget(parent), svc_(services) {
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

void TFormBase::centerOnScreen() {
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size().isValid() ? frameGeometry().size() : size();
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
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
