#pragma once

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
// and next question. A key presses its button only while the button is visible and enabled.
// A drop-down list of the window that has the focus keeps the digits, Enter, Space and the
// up/down keys for itself (call after the window's lists are made).
void InstallAnswerKeys(QWidget *window, const AnswerButtons &buttons);
