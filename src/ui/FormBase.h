#pragma once

#include <QWidget>

class AppServices;
class QPushButton;
class QScrollArea;

// A secondary window of the program: created once, the first time it is asked for, as a child
// window of the main window, and hidden again when closed. FormShow runs each time it goes from hidden to shown.
class TFormBase : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedCloseOnly, Sizeable, FixedNoIcons, FixedCloseMinimize };

    TFormBase(AppServices *services, QWidget *parent, const QString &objectName, const QString &caption,
              Border border = Border::FixedCloseOnly);

    AppServices *services() const { return svc_; }
    // Sizes the window to fit the work area of its screen (a window whose content lies on a
    // scroll page takes the page's size, as far as the screen allows) and centres its frame there.
    // Centred again with the same size, it comes back at the same place.
    void centerOnScreen();
    // Shows the window, or brings it to the front when it is shown already.
    void showAndRaise();
    // A key of this window that presses the button while it is visible and enabled.
    void addButtonKey(QPushButton *button, int key);
    // Esc closes the window, as its close box does.
    void closeOnEscape();

protected:
    virtual void FormShow() {}
    // Puts the window's content on a scroll page (see ScreenFit::ScrollContent): call at the end
    // of the constructor of a window that a small or scaled screen may not hold.
    void scrollContent();
    void showEvent(QShowEvent *e) override;

    // When set, showAndRaise runs FormShow before the window appears instead of in its show
    // event: a window that reads what it shows then does not open empty when the reading fails,
    // and the error is told over the window below it (a window still being shown has no place
    // on the screen yet, so a message over it lands in a corner).
    bool loadBeforeShow_ = false;

    AppServices *svc_;

private:
    Border border_;
    QScrollArea *scroll_ = nullptr;
    bool loaded_ = false;  // FormShow already ran for the show under way
};
