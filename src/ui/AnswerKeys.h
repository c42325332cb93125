#pragma once

#include <QObject>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

// The answer and move buttons of a question window.
struct AnswerButtons {
    QPushButton *a, *b, *c, *d;
    QPushButton *right, *wrong;  // true/false
    QPushButton *ok;             // hands in a multiple choice
    QPushButton *previous, *next;
    QLabel *chosen;              // shows the letters chosen so far
};

// Keyboard use of a question window: A-D and 1-4 for the letters (1 and 2 answer 对 and 错 on a
// true/false question), Y and N for 对 and 错, Enter for "选好了" once a letter is chosen (a stray
// Enter hands in no empty answer), Left and Right for the previous
// and next question. A key presses its button only while the button is visible and enabled and
// its window not minimised; an answer key held down answers once.
// A drop-down list of the window that has the focus keeps the digits, Enter, Space and the
// up/down keys for itself (call after the window's lists are made).
void InstallAnswerKeys(QWidget *window, const AnswerButtons &buttons);

// Times the mouse clicks on answer buttons by their events' own clock, so that a click can be
// told from a key and set against the quiet time after an automatic step (see
// QuestionSession::AutoStepped), and the second click of a double click from a click of its own.
class ClickClock : public QObject {
public:
    struct Click {
        qint64 at;    // the time of its release
        bool second;  // the second click of a double click: the same intent as the first
    };
    explicit ClickClock(QObject *parent) : QObject(parent) {}
    void watch(QWidget *button);
    // The mouse click being handled, or none when the button was pressed by a key. Taken once.
    std::optional<Click> take();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<Click> pending_;
    bool second_ = false;
};
