#pragma once

#include "FormBase.h"

class TFrmMock0 : public TFormBase {
    Q_OBJECT
public:
    TFrmMock0(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmMock0"), QStringLiteral("全真模拟"), Border::FixedCloseOnly) {}
};

class TFrmMock1 : public TFormBase {
    Q_OBJECT
public:
    TFrmMock1(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmMock1"), QStringLiteral("驾驶理论考试系统"), Border::FixedCloseOnly) {}
};

class TFrmMock2 : public TFormBase {
    Q_OBJECT
public:
    TFrmMock2(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmMock2"), QStringLiteral("驾驶理论考试系统"), Border::FixedCloseMinimize) {}
};

class TFrmSubmit : public TFormBase {
    Q_OBJECT
public:
    TFrmSubmit(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmSubmit"), QStringLiteral("考试确认"), Border::FixedNoIcons) {}
};
