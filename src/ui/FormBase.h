#pragma once

#include <QWidget>

class AppServices;
class QPushButton;

// A secondary window of the program: created once, the first time it is asked for, as a child
// window of the main window, and hidden again when closed. FormShow runs each time it goes from hidden to shown.
class TFormBase : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedCloseOnly, Sizeable, FixedNoIcons, FixedCloseMinimize };

    TFormBase(AppServices *services, QWidget *parent, const QString &objectName, const QString &caption,
              Border border = Border::FixedCloseOnly);

    AppServices *services() const { return svc_; }
    // Centres the window on the screen of its parent (or the primary screen).
    void centerOnScreen();
    // Shows the window, or brings it to the front when it is shown already.
    void showAndRaise();
    // A key of this window that presses the button while it is visible and enabled.
    void addButtonKey(QPushButton *button, int key);
    // Esc closes the window, as its close box does.
    void closeOnEscape();

protected:
    virtual void FormShow() {}
    void showEvent(QShowEvent *e) override;

    // When set, showAndRaise runs FormShow before the window appears instead of in its show
    // event: a window that reads what it shows then does not open empty when the reading fails,
    // and the error is told over the window below it (a window still being shown has no place
    // on the screen yet, so a message over it lands in a corner).
    bool loadBeforeShow_ = false;

    AppServices *svc_;

private:
    bool loaded_ = false;  // FormShow already ran for the show under way
};
