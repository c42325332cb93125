#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The one control factory of the windows: each control gets its object name (the name the tests
// find it by), its text and hint; a given rectangle places it outside any layout.
namespace Controls {

// A button. Buttons of the answer areas take no focus (keys go to the window's shortcuts).
enum class Focus { None, Tab };
QPushButton *Button(QWidget *parent, const QString &name, const QString &text,
                    const QString &hint = QString(), Focus focus = Focus::None);
QLabel *Label(QWidget *parent, const QString &name, const QString &text);
QCheckBox *CheckBox(QWidget *parent, const QString &name, const QString &text,
                    const QString &hint = QString(), Focus focus = Focus::Tab);
QGroupBox *Group(QWidget *parent, const QString &name, const QString &title);

// Places a control at a fixed rectangle and returns it.
template <typename W>
W *At(W *w, const QRect &r) {
    w->setGeometry(r);
    return w;
}

// The font with a pixel size and weight.
QFont PixelFont(const QFont &base, int pixels, bool bold);

// Texts that must stand out: a wrong answer, the clock, a warning (Alert) or the right answer
// (Right), or letters chosen but not yet graded (Chosen, a neutral blue). The colour comes from the active skin, dark or light to suit its background; an Alert
// button is a red button with white text on every skin.
enum class Tone { Alert, Right, Chosen };
void SetTone(QWidget *w, Tone tone);

// Gives a label its picture when the label is first shown: a window built before it is opened
// (or never opened) does not decode its pictures when it is built.
void PictureOnShow(QLabel *label, const QString &fileName);

// Whether a key may press the button: it is visible and enabled, and its window is shown on the
// screen (not minimised), so no key reaches a window the learner cannot see.
bool CanPress(const QPushButton *button);

}  // namespace Controls
