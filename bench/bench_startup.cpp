// Start-up time and peak memory: the program from process start to its first question shown,
// against a bare Qt window from process start to shown, measured side by side.
//
//   QT_QPA_PLATFORM=offscreen bench_startup [runs]
// The same binary is started as its own child in the modes "--bare" and "--app".
//
//   QT_QPA_PLATFORM=offscreen bench_startup --first-open
// After the start, what each other window costs the first time it is opened (it is built then):
// building it, and showing it to its first paint.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppContext.h"
#include "ui/DialogService.h"
#include "practice/MainFrm.h"

namespace {

int runBare(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(984, 692);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

int runApp(int argc, char **argv) {
    QApplication app(argc, argv);
    ScopedScriptedDialogs dialogs;
    AppContext ctx;
    ctx.FrmMain->resize(1366, 768);
    ctx.FrmMain->show();  // start-up runs here: skin, bank kind, default set, first question
    QTimer::singleShot(0, &app, [&] {
        if (ctx.FrmMain->CurrentNumber() != 1) std::fprintf(stderr, "no question shown\n");
        app.quit();
    });
    return app.exec();
}

int runFirstOpen(int argc, char **argv) {
    QApplication app(argc, argv);
    ScopedScriptedDialogs dialogs;
    AppContext ctx;
    ctx.FrmMain->resize(1366, 768);
    ctx.FrmMain->show();
    QApplication::processEvents();
    std::printf("%-20s %10s %10s\n", "window", "build ms", "show ms");
    for (const QString &name : AppContext::WindowNames()) {
        if (ctx.Built(name)) continue;
        QElapsedTimer t;
        t.start();
        QWidget *w = ctx.Window(name);
        const double built = t.nsecsElapsed() / 1e6;
        t.restart();
        w->show();
        QApplication::processEvents();
        const double shown = t.nsecsElapsed() / 1e6;
        w->hide();
        QApplication::processEvents();
        std::printf("%-20s %10.1f %10.1f\n", qPrintable(name), built, shown);
    }
    return 0;
}

// Runs this binary in a mode; returns the wall time in ms and the child's peak memory in KiB.
std::pair<double, long> timeChild(const char *self, const char *mode) {
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    return {t.nsecsElapsed() / 1e6, usage.ru_maxrss};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--bare") return runBare(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--app") return runApp(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--first-open") return runFirstOpen(argc, argv);

    const int runs = argc > 1 ? atoi(argv[1]) : 9;
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    const QString bank = QFileInfo(self).absolutePath() + "/../run/Driver.dll";
    const QString work = QDir::tempPath() + "/roadquiz-bench-startup";
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    if (!QFile::copy(bank, work + "/Driver.dll")) {
        std::fprintf(stderr, "build the default bank first (target bank)\n");
        return 1;
    }
    QDir::setCurrent(work);
    std::vector<double> bare, app;
    long peakApp = 0, peakBare = 0;
    const QByteArray selfPath = self.toLocal8Bit();
    for (int i = 0; i < runs; ++i) {
        auto [tb, mb] = timeChild(selfPath.constData(), "--bare");
        auto [ta, ma] = timeChild(selfPath.constData(), "--app");
        bare.push_back(tb);
        app.push_back(ta);
        peakBare = std::max(peakBare, mb);
        peakApp = std::max(peakApp, ma);
    }
    const double b = median(bare), a = median(app);
    std::printf("runs %d\nbare window start, median   %8.1f ms (peak %ld MiB)\n"
                "first question shown, median %8.1f ms (peak %ld MiB)\nratio %.2f\n",
                runs, b, peakBare / 1024, a, peakApp / 1024, a / b);
    return 0;
}
