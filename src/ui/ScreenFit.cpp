#include "ui/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace ScreenFit {

namespace {

QMargins marginsOf(const QWidget *w) {
    const QRect inner = w->geometry();
    const QRect outer = w->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

bool framed(const QWidget *w) {
    return w && w->testAttribute(Qt::WA_WState_Created) && !marginsOf(w).isNull();
}

}  // namespace

QRect WorkArea(const QWidget *window) {
    QScreen *screen = nullptr;
    if (window && window->testAttribute(Qt::WA_WState_Created)) screen = window->screen();
    if (!screen && window && window->parentWidget()) screen = window->parentWidget()->window()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins FrameMargins(const QWidget *window) {
    if (!window || (window->windowFlags() & Qt::FramelessWindowHint)) return {};
    if (framed(window)) return marginsOf(window);
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (framed(owner) && !(owner->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return marginsOf(owner);
    // A maximized window may be drawn with thinner borders: another window's are nearer.
    QMargins maximized;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w == window || !w->isVisible() || (w->windowFlags() & Qt::FramelessWindowHint) || !framed(w)) continue;
        if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return marginsOf(w);
        if (maximized.isNull()) maximized = marginsOf(w);
    }
    if (!maximized.isNull()) return maximized;
    return {};
}

QSize ClientRoom(const QWidget *window) {
    const QMargins m = FrameMargins(window);
    const QSize area = WorkArea(window).size();
    return QSize(qMax(1, area.width() - m.left() - m.right()), qMax(1, area.height() - m.top() - m.bottom()));
}

QRect Centred(const QWidget *window, QSize client) {
    const QRect area = WorkArea(window);
    const QMargins m = FrameMargins(window);
    const QSize c = client.boundedTo(ClientRoom(window));
    const QSize frame(c.width() + m.left() + m.right(), c.height() + m.top() + m.bottom());
    const QPoint frameTopLeft = area.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                                        (area.height() - frame.height()) / 2);
    return QRect(frameTopLeft + QPoint(m.left(), m.top()), c);
}

QRect KeptInside(const QWidget *window, QPoint frameTopLeft, QSize client) {
    const QRect area = WorkArea(window);
    const QMargins m = FrameMargins(window);
    const QSize c = client.boundedTo(ClientRoom(window));
    const QSize frame(c.width() + m.left() + m.right(), c.height() + m.top() + m.bottom());
    QPoint p = frameTopLeft;
    p.setX(qBound(area.left(), p.x(), area.left() + area.width() - frame.width()));
    p.setY(qBound(area.top(), p.y(), area.top() + area.height() - frame.height()));
    return QRect(p + QPoint(m.left(), m.top()), c);
}

QScrollArea *ScrollContent(QWidget *window) {
    auto *page = new QWidget;
    page->setObjectName(window->objectName() + QStringLiteral("Page"));
    // The layout first, with the widgets it manages (a widget taken from the window alone would
    // leave its layout), then the widgets placed by hand, which keep their places.
    if (QLayout *content = window->layout()) page->setLayout(content);
    const QList<QWidget *> children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children)
        if (!w->isWindow()) w->setParent(page);
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    // The window's own background shows through, as it did behind the controls.
    scroll->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    auto *v = new QVBoxLayout(window);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(scroll);
    return scroll;
}

QSize ContentSize(const QWidget *window, const QScrollArea *scroll) {
    QWidget *page = scroll->widget();
    // Controls shown or hidden just now (inside groups too) count, whatever the layouts noted
    // before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (page->layout()) {
        page->layout()->invalidate();
        page->layout()->activate();
    }
    const int frame = 2 * scroll->frameWidth();
    QSize want = page->sizeHint().expandedTo(page->minimumSizeHint()) + QSize(frame, frame);
    const QSize room = ClientRoom(window);
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // A cut side brings a scroll bar, which takes room across the other side.
    if (want.height() > room.height()) want.rwidth() += bar;
    if (want.width() > room.width()) want.rheight() += bar;
    return want.boundedTo(room);
}

}  // namespace ScreenFit
