#pragma once

#include "FormBase.h"

class TFrmKm1Wrong : public TFormBase {
    Q_OBJECT
public:
    TFrmKm1Wrong(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmKm1Wrong"), QStringLiteral("【科目一】错题练习"), Border::FixedCloseOnly) {}
};

class TFrmKm4Wrong : public TFormBase {
    Q_OBJECT
public:
    TFrmKm4Wrong(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmKm4Wrong"), QStringLiteral("【科目四】错题练习"), Border::FixedCloseOnly) {}
};
