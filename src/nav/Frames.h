#pragma once

#include "NavPage.h"

// Pages of the navigation bar besides bank kind and skin: guide-article pages and the two
// subject pages.

class TFrameSignUpGuide : public TNavPage {
    Q_OBJECT
public:
    TFrameSignUpGuide(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};

class TFrameKm1 : public TNavPage {
    Q_OBJECT
public:
    TFrameKm1(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};

class TFrameKm2 : public TNavPage {
    Q_OBJECT
public:
    TFrameKm2(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};

class TFrameKm3 : public TNavPage {
    Q_OBJECT
public:
    TFrameKm3(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};

class TFrameKm4 : public TNavPage {
    Q_OBJECT
public:
    TFrameKm4(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};

class TFrameEnd : public TNavPage {
    Q_OBJECT
public:
    TFrameEnd(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};

class TFrameLaw : public TNavPage {
    Q_OBJECT
public:
    TFrameLaw(AppContext *ctx, QWidget *parent);
    void tvClick() override;
};
