#include "ui/AnswerKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <functional>

#include "ui/Controls.h"

namespace {
void clickIfUsable(QPushButton *b) {
    if (Controls::CanPress(b)) b->click();
}

// A drop-down list with the keyboard focus keeps the keys it uses itself: digits choose an item
// by its first characters, Enter, Space and the Up/Down/Home/End/Page keys move in it. Letters
// and Left/Right still answer and move, as they mean nothing to these lists.
class ListKeepsItsKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            const int k = key->key();
            const bool own = (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Return ||
                             k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Up ||
                             k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End ||
                             k == Qt::Key_PageUp || k == Qt::Key_PageDown;
            if (own && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                event->accept();  // delivered to the list as an ordinary key press
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void ClickClock::watch(QWidget *button) { button->installEventFilter(this); }

std::optional<ClickClock::Click> ClickClock::take() {
    const std::optional<Click> click = pending_;
    pending_.reset();
    return click;
}

bool ClickClock::eventFilter(QObject *watched, QEvent *event) {
    // Seen before the button handles the release and reports its click. The second press of a
    // double click comes as a press followed by a double-click event.
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            pending_ = Click{static_cast<qint64>(static_cast<QMouseEvent *>(event)->timestamp()), second_};
            second_ = false;
            break;
        case QEvent::MouseButtonPress:
            pending_.reset();
            second_ = false;
            break;
        case QEvent::MouseButtonDblClick:
            pending_.reset();
            second_ = true;
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

void InstallAnswerKeys(QWidget *window, const AnswerButtons &k) {
    // An answer key held down answers once: its auto-repeat would answer the next question.
    // Left and Right repeat, to move through the questions.
    auto key = [window](int sequence, std::function<void()> f) {
        auto *s = new QShortcut(QKeySequence(sequence), window);
        s->setContext(Qt::WindowShortcut);
        s->setAutoRepeat(sequence == Qt::Key_Left || sequence == Qt::Key_Right);
        QObject::connect(s, &QShortcut::activated, window, std::move(f));
    };
    QPushButton *letters[] = {k.a, k.b, k.c, k.d};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = letters[i];
        key(Qt::Key_A + i, [b] { clickIfUsable(b); });
        key(Qt::Key_1 + i, [b, i, k] {
            if (b->isVisible()) clickIfUsable(b);
            else if (i < 2) clickIfUsable(i == 0 ? k.right : k.wrong);
        });
    }
    key(Qt::Key_Y, [k] { clickIfUsable(k.right); });
    key(Qt::Key_N, [k] { clickIfUsable(k.wrong); });
    auto handIn = [k] {
        if (!k.chosen || !k.chosen->text().trimmed().isEmpty()) clickIfUsable(k.ok);
    };
    key(Qt::Key_Return, handIn);
    key(Qt::Key_Enter, handIn);
    key(Qt::Key_Left, [k] { clickIfUsable(k.previous); });
    key(Qt::Key_Right, [k] { clickIfUsable(k.next); });
    auto *keeper = new ListKeepsItsKeys(window);
    for (QComboBox *list : window->findChildren<QComboBox *>()) list->installEventFilter(keeper);
}
