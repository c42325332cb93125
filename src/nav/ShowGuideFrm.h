#pragma once

#include "FormBase.h"

class TFrmShowGuide : public TFormBase {
    Q_OBJECT
public:
    TFrmShowGuide(AppContext *ctx, QWidget *parent)
        : TFormBase(ctx, parent, QStringLiteral("FrmShowGuide"), QStringLiteral("明途驾考"), Border::Sizeable) {}
};
