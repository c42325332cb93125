#pragma once

#include "FormBase.h"

class TFrmKm1Chapter : public TFormBase {
    Q_OBJECT
public:
    TFrmKm1Chapter(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmKm1Chapter"), QStringLiteral("【科目一】章节练习"), Border::FixedCloseOnly) {}
};

class TFrmKm4Chapter : public TFormBase {
    Q_OBJECT
public:
    TFrmKm4Chapter(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmKm4Chapter"), QStringLiteral("【科目四】章节练习"), Border::FixedCloseOnly) {}
};
