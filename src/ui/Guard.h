#pragma once

#include <functional>

class QWidget;

// Runs one user action. An error raised inside it (a bank error, a failed conversion) ends the
// action and is shown in a message box; the windows stay usable. Every event handler body runs
// inside it, since errors must not unwind through Qt's own frames.
void Guarded(QWidget *parent, const std::function<void()> &action);

// The same as a slot: a callable that runs the action guarded, for connecting a signal to it.
std::function<void()> GuardedSlot(QWidget *parent, std::function<void()> action);

// The same for a handler of the window itself: GuardedSlot(this, &TFrmMain::btnNextClick).
template <typename Window>
std::function<void()> GuardedSlot(Window *window, void (Window::*handler)()) {
    return GuardedSlot(window, std::function<void()>([window, handler] { (window->*handler)(); }));
}
