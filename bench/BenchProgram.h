#pragma once

// What the benchmarks that run the whole program on the default bank share: a working folder
// holding a copy of the built bank with the sounds off, and a feedback player that plays nothing.
#include <QCoreApplication>
#include <QFile>

#include "TestBank.h"
#include "app/AppContext.h"
#include "practice/MainFrm.h"
#include "practice/Sounds.h"

struct SilentPlayer : FeedbackPlayer {
    void play(const QString &) override {}
};

// Puts the built default bank into the folder, with sounds off in its settings.
inline void UseBuiltBank(BankDir &dir) {
    const QString builtBank = QCoreApplication::applicationDirPath() + "/../run/Driver.dll";
    if (!QFile::exists(builtBank)) qFatal("build the default bank first (target bank)");
    QFile::remove(dir.bankFile());
    QFile::copy(builtBank, dir.bankFile());
    dir.writeSettings("[RoadQuiz]\nSound=0\n");
}

// Shows the program's main window at 1366x768, silent, and gives it.
inline TFrmMain *ShowProgram(AppContext &ctx) {
    ctx.FrmMain->SetFeedbackPlayer(std::make_unique<SilentPlayer>());
    ctx.FrmMain->resize(1366, 768);
    ctx.FrmMain->show();
    return ctx.FrmMain;
}
