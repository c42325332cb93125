#include <QApplication>
#include <cstdio>

#include "MainFrm.h"

int main(int argc, char **argv) {
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "roadquiz: no display found (DISPLAY is not set); run it on a desktop, or "
                     "under a virtual display with: xvfb-run -a -s '-screen 0 1366x768x24' roadquiz\n");
        return 1;
    }
#endif
    QApplication app(argc, argv);
    TFrmMain main;
    main.showMaximized();
    return app.exec();
}
