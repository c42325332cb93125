#pragma once

#include "FormBase.h"

class TFrmAbout : public TFormBase {
    Q_OBJECT
public:
    TFrmAbout(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmAbout"), QStringLiteral("软件信息")) {}
};
