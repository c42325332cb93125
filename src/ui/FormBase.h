#pragma once

#include <QWidget>

class AppContext;

// A secondary window of the program: created once at start-up as a child window of the main
// window and hidden again when closed. FormShow runs each time it goes from hidden to shown.
class TFormBase : public QWidget {
    Q_OBJECT
public:
    enum class Border { FixedCloseOnly, Sizeable, FixedNoIcons, FixedCloseMinimize };

    TFormBase(AppContext *ctx, QWidget *parent, const QString &objectName, const QString &caption,
              Border border = Border::FixedCloseOnly);

    AppContext *context() const { return ctx_; }
    // Centres the window on the screen of its parent (or the primary screen).
    void centerOnScreen();
    // Shows the window, or brings it to the front when it is shown already.
    void showAndRaise();

protected:
    virtual void FormShow() {}
    void showEvent(QShowEvent *e) override;

    AppContext *ctx_;
};
