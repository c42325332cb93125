#include "MainFrm.h"

TFrmMain::TFrmMain(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("明途驾考（2014全国通用版）V21.9"));
}
