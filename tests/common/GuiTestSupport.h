#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/AppContext.h"
#include "ui/DialogService.h"
#include "practice/Sounds.h"
#include "TestBank.h"

class TFrmMain;
class TNavPage;

// Records the feedback sounds instead of playing them.
class RecordingPlayer : public FeedbackPlayer {
public:
    explicit RecordingPlayer(QStringList *played) : played_(played) {}
    void play(const QString &name) override { *played_ << name; }

private:
    QStringList *played_;
};

// The whole program on a fixture bank: a temporary working directory with the bank (and an
// optional settings file), scripted dialogs, recorded sounds, and the program's windows.
// start() shows the main window, which runs its start-up.
class TestApp {
public:
    explicit TestApp(const QString &fixture = QStringLiteral("small"), const QString &settings = QString());
    explicit TestApp(const banksource::Sources &sources, const QString &settings = QString());
    ~TestApp();

    // Shows the main window (start-up: skin, bank kind, default set) and waits until it is shown.
    void start();

    BankDir bank;
    ScopedScriptedDialogs dialogs;
    QStringList played;
    std::unique_ptr<AppContext> ctx;
    TFrmMain *main() const;

    // A child of a window by object names (the window is built when it was not yet).
    template <typename T>
    T *find(const QString &window, const QString &name) const;

private:
    void create(const QString &settings);
};

// The window of that object name, built as the program builds it when it is first asked for.
QWidget *FindWindow(const AppContext &ctx, const QString &objectName);

// The one way the window tests reach a control: by its object name under a window. Fails the
// test (and gives null) when no control of that name and class exists, so a wrong object name
// never goes unnoticed.
template <typename T>
T *Control(QWidget *window, const QString &name) {
    T *w = window ? window->findChild<T *>(name) : nullptr;
    if (!w) QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
    return w;
}

// A left click as the learner makes it, with real mouse events: only on a control that is
// visible and enabled (false, and nothing clicked, otherwise). A point inside the control may be
// given; the default is its centre.
bool Click(QWidget *control, QPoint at = QPoint());
// A fast double click as a window system delivers it (press, release, press, double-click,
// release, the second press `gapMs` after the first), on a control that is visible and enabled
// when it starts. The second half goes to the control whatever the first half did to it.
bool DoubleClick(QWidget *control, int gapMs = 120);
// A key held down in a window: its press, `repeats` auto-repeated presses, then its release.
void HoldKey(QWidget *window, Qt::Key key, int repeats);
// Clicks the control of that name under a window.
bool Click(QWidget *window, const QString &name);
// A key pressed in a window, as a real key event.
void Key(QWidget *window, Qt::Key key);
// Chooses an entry of a drop-down list with real keys, as a learner does with the keyboard.
bool Choose(QWidget *window, const QString &comboName, int index);
// Opens the item of the navigation bar at an index by clicking its header (when it is closed)
// and gives the item's page.
TNavPage *OpenNavPage(QWidget *mainWindow, int index);
// Clicks the entry at a position of a navigation page with a real mouse click.
bool ClickEntry(TNavPage *page, int position);
// Goes to question n (from 1) of the practice window by clicking its cell of the answer sheet.
bool ClickSheetCell(QWidget *mainWindow, int n);

// Readability of text on a background: the WCAG contrast ratio of two colours (1 to 21), and the
// colour most pixels of a rendered area have (its background).
double ContrastRatio(const QColor &a, const QColor &b);
QColor DominantColour(const QImage &image);

template <typename T>
T *TestApp::find(const QString &window, const QString &name) const {
    QWidget *w = FindWindow(*ctx, window);
    return w ? w->template findChild<T *>(name) : nullptr;
}
