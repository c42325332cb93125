#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <string>

#include "app/AppContext.h"
#include "app/InstanceLock.h"
#include "app/QuitOnSignal.h"
#include "app/Startup.h"
#include "ui/DialogService.h"
#include "practice/MainFrm.h"

namespace {
// A word the shell reads back as it is: quoted when it holds anything but plain path characters.
std::string shellWord(const char *text) {
    std::string s(text);
    if (s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./-+=:,@") ==
        std::string::npos)
        return s;
    std::string quoted = "'";
    for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

int main(int argc, char **argv) {
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The command as the user typed it works again from the same folder.
        const std::string self = argc > 0 && argv[0] && *argv[0] ? shellWord(argv[0]) : std::string("roadquiz");
        std::fprintf(stderr,
                     "roadquiz: no display found (DISPLAY is not set); run it on a desktop, or under a "
                     "virtual display:\n  xvfb-run -a -s '-screen 0 1366x768x24' %s\n",
                     self.c_str());
        return 1;
    }
#endif
    QApplication app(argc, argv);
    ConfigureApplication(app);
    SetDialogService(nullptr);  // Qt's dialogs, and bank statement errors shown as message boxes
    InstanceLock instance(QDir::currentPath());
    if (instance.state() == InstanceLock::State::OtherRunning) {
        const bool shown = instance.askOwnerToShow();
        Dialogs().message(nullptr, QStringLiteral("明途驾考已经在运行：这个文件夹（%1）里的题库和学习进度"
                                                  "正由另一个窗口使用，同一时间只能打开一个。%2")
                                       .arg(QDir::toNativeSeparators(QDir::currentPath()),
                                            shown ? QStringLiteral("已把那个窗口调到前面，请在那里继续。")
                                                  : QStringLiteral("请在那个窗口里继续，或先把它关闭。")));
        return 0;
    }
    AppContext windows;
    // Ended by the session (log-out, a closed terminal, Ctrl+C): the same exit as by the close box.
    QuitOnTerminationSignals();
    QObject::connect(&instance, &InstanceLock::showRequested, windows.FrmMain, [w = windows.FrmMain] {
        if (w->isMinimized()) w->showMaximized();
        w->raise();
        w->activateWindow();
    });
    // Without a window manager "maximized" means nothing; start with the screen's work area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        windows.FrmMain->setGeometry(screen->availableGeometry());
    windows.FrmMain->showMaximized();
    return app.exec();
}
