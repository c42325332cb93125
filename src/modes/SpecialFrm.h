#pragma once

#include "FormBase.h"

class TFrmKm1Special : public TFormBase {
    Q_OBJECT
public:
    TFrmKm1Special(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmKm1Special"), QStringLiteral("【科目一】专项练习"), Border::FixedCloseOnly) {}
};

class TFrmKm4Special : public TFormBase {
    Q_OBJECT
public:
    TFrmKm4Special(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmKm4Special"), QStringLiteral("【科目四】专项练习"), Border::FixedCloseOnly) {}
};
