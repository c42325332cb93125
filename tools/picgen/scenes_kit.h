// Drawing kit shared by the scene, dashboard and control pictures: ground, road markings,
// vehicles and people seen from above, a driver's-eye perspective, weather and lamp glows.
//
// Conventions: top views put north up; a vehicle's heading is in degrees clockwise from east
// (0 = driving right, 90 = down, -90 = up, 180 = left). Traffic keeps to the right.
// Everything that looks random uses a fixed seed so the committed pictures do not change
// from one run to the next.
#pragma once

#include "picgen.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <random>

namespace picgen::kit {

// ---------------------------------------------------------------- colours

inline const QColor kAsphalt(78, 80, 86);
inline const QColor kGrass(118, 168, 84);
inline const QColor kPavement(204, 200, 190);
inline const QColor kKerb(236, 234, 228);
inline const QColor kWhiteLine(245, 245, 240);
inline const QColor kYellowLine(250, 196, 40);
inline const QColor kAmber(255, 168, 0);
inline const QColor kGlass(44, 62, 84);

// ---------------------------------------------------------------- small helpers

inline qreal clamp01(qreal t) { return std::clamp(t, 0.0, 1.0); }
inline qreal smooth(qreal t) { t = clamp01(t); return t * t * (3 - 2 * t); }
inline QPointF lerp(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }
inline qreal lerp(qreal a, qreal b, qreal t) { return a + (b - a) * t; }
// Progress of frame i of n within the sub-interval [a, b] of the animation, 0..1.
inline qreal phase(int i, int n, qreal a, qreal b) {
    const qreal t = n > 1 ? qreal(i) / (n - 1) : 0;
    return clamp01((t - a) / (b - a));
}

inline QFont cjk(qreal px, bool bold = false) {
    QFont f(cjkFamily());
    f.setPixelSize(qRound(px));
    f.setBold(bold);
    return f;
}

// Text centred on a point, optionally on a rounded plate.
inline void label(QPainter &p, QPointF c, const QString &text, qreal px, QColor fg,
                  QColor plate = Qt::transparent, bool bold = true) {
    p.save();
    p.setFont(cjk(px, bold));
    const QRectF br = p.fontMetrics().boundingRect(text);
    QRectF r(0, 0, br.width() + px * 0.8, px * 1.5);
    r.moveCenter(c);
    if (plate.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(plate);
        p.drawRoundedRect(r, px * 0.3, px * 0.3);
    }
    p.setPen(fg);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// Soft round glow (lamps, beacons).
inline void glow(QPainter &p, QPointF c, qreal r, QColor col, int alpha = 200) {
    QRadialGradient g(c, r);
    QColor a = col, b = col;
    a.setAlpha(alpha);
    b.setAlpha(0);
    g.setColorAt(0, a);
    g.setColorAt(0.35, QColor(col.red(), col.green(), col.blue(), alpha / 2));
    g.setColorAt(1, b);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

// ---------------------------------------------------------------- ground and markings

// Grass with a faint fixed-seed mottle.
inline void grass(QPainter &p, const QRectF &r, QColor base = kGrass, unsigned seed = 7) {
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(r, base);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> ux(r.left(), r.right()), uy(r.top(), r.bottom()),
        us(2, 6);
    for (int i = 0; i < int(r.width() * r.height() / 90); ++i) {
        const bool dark = rng() % 2;
        p.setBrush(dark ? base.darker(112) : base.lighter(108));
        const qreal s = us(rng);
        p.drawEllipse(QPointF(ux(rng), uy(rng)), s, s * 0.7);
    }
    p.restore();
}

inline void asphalt(QPainter &p, const QRectF &r, QColor base = kAsphalt) { p.fillRect(r, base); }

// Paved footway with a tile grid and a light kerb edge on the road side.
inline void pavement(QPainter &p, const QRectF &r) {
    p.save();
    p.fillRect(r, kPavement);
    p.setPen(QPen(kPavement.darker(110), 1));
    for (qreal x = r.left() + 12; x < r.right(); x += 12) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (qreal y = r.top() + 12; y < r.bottom(); y += 12) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
}

inline void kerb(QPainter &p, QPointF a, QPointF b, qreal width = 4) {
    p.save();
    p.setPen(QPen(kKerb, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.restore();
}

// Straight line marking, solid or dashed; `offset` shifts the dash pattern along the line
// (used to make the road run past in animations).
inline void marking(QPainter &p, QPointF a, QPointF b, QColor col = kWhiteLine, qreal width = 3,
                    qreal dash = 0, qreal gap = 0, qreal offset = 0) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    const QLineF l(a, b);
    const qreal len = l.length();
    const QPointF u = (b - a) / len;
    const QPointF n(-u.y() * width / 2, u.x() * width / 2);
    auto seg = [&](qreal s0, qreal s1) {
        s0 = std::max<qreal>(s0, 0);
        s1 = std::min(s1, len);
        if (s1 <= s0) return;
        const QPointF p0 = a + u * s0, p1 = a + u * s1;
        p.drawPolygon(QPolygonF({p0 + n, p1 + n, p1 - n, p0 - n}));
    };
    if (dash <= 0) {
        seg(0, len);
    } else {
        const qreal period = dash + gap;
        qreal s = std::fmod(offset, period);
        if (s > 0) s -= period;
        for (; s < len; s += period) seg(s, s + dash);
    }
    p.restore();
}

inline void doubleYellow(QPainter &p, QPointF a, QPointF b, qreal gap = 4) {
    const QLineF l(a, b);
    const QPointF u = (b - a) / l.length();
    const QPointF n(-u.y() * gap / 2, u.x() * gap / 2);
    marking(p, a + n, b + n, kYellowLine, 2.5);
    marking(p, a - n, b - n, kYellowLine, 2.5);
}

// Zebra crossing filling r; stripes run along the longer side of travel: `across` true means
// the crossing spans a vertical road (stripes are vertical bars side by side).
inline void zebra(QPainter &p, const QRectF &r, bool stripesVertical, qreal bar = 6, qreal space = 6) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhiteLine);
    if (stripesVertical) {
        for (qreal x = r.left() + 2; x + bar <= r.right() + 0.5; x += bar + space)
            p.drawRect(QRectF(x, r.top(), bar, r.height()));
    } else {
        for (qreal y = r.top() + 2; y + bar <= r.bottom() + 0.5; y += bar + space)
            p.drawRect(QRectF(r.left(), y, r.width(), bar));
    }
    p.restore();
}

// Painted lane arrow on the road, pointing in `heading` (degrees, clockwise from east).
// kind: 0 straight, 1 left, 2 right, 3 straight-or-left.
inline void laneArrow(QPainter &p, QPointF c, qreal heading, qreal size, int kind, QColor col = kWhiteLine) {
    p.save();
    p.translate(c);
    p.rotate(heading);
    p.scale(size / 40.0, size / 40.0);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    auto straight = [&] {
        p.drawRect(QRectF(-20, -2.5, 28, 5));
        p.drawPolygon(QPolygonF({{20, 0}, {6, -8}, {6, 8}}));
    };
    auto turn = [&](int side) {  // side -1 left, +1 right
        p.drawRect(QRectF(-20, -2.5, 18, 5));
        p.drawRect(QRectF(-6.5, side < 0 ? -14 : 0, 5, 14));
        p.drawPolygon(QPolygonF({{-4, side * 22.0}, {-13, side * 12.0}, {5, side * 12.0}}));
    };
    if (kind == 0) straight();
    if (kind == 1) turn(-1);
    if (kind == 2) turn(1);
    if (kind == 3) { straight(); turn(-1); }
    p.restore();
}

// Dashed path with an arrowhead at its end: the route a vehicle is about to take.
inline void routeArrow(QPainter &p, const QPainterPath &path, QColor col = QColor(255, 255, 255, 220),
                       qreal width = 4) {
    p.save();
    QPen pen(col, width, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setDashPattern({2.5, 2});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF tip = path.pointAtPercent(1.0);
    const qreal ang = path.angleAtPercent(1.0);  // counter-clockwise degrees
    p.translate(tip);
    p.rotate(-ang);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(QPolygonF({{width * 3.2, 0}, {-width * 1.2, -width * 2.4}, {-width * 1.2, width * 2.4}}));
    p.restore();
}

// ---------------------------------------------------------------- vehicles (top view)

struct Lamps {
    bool left = false;   // left turn signal lit
    bool right = false;  // right turn signal lit
    bool brake = false;  // brake lamps lit
    bool head = false;   // headlamps lit
};
inline Lamps hazard(bool on) { return {on, on, false, false}; }

inline void lampGlows(QPainter &p, qreal L, qreal W, const Lamps &l) {
    if (l.left) { glow(p, {L / 2 - 2, -W / 2 + 1}, W * 0.6, kAmber, 230); glow(p, {-L / 2 + 2, -W / 2 + 1}, W * 0.6, kAmber, 230); }
    if (l.right) { glow(p, {L / 2 - 2, W / 2 - 1}, W * 0.6, kAmber, 230); glow(p, {-L / 2 + 2, W / 2 - 1}, W * 0.6, kAmber, 230); }
    if (l.brake) { glow(p, {-L / 2, -W * 0.3}, W * 0.45, QColor(255, 30, 30), 220); glow(p, {-L / 2, W * 0.3}, W * 0.45, QColor(255, 30, 30), 220); }
}

inline void lampDots(QPainter &p, qreal L, qreal W, const Lamps &l) {
    p.setPen(Qt::NoPen);
    // headlamps
    p.setBrush(l.head ? QColor(255, 255, 220) : QColor(236, 240, 245));
    for (int s : {-1, 1}) p.drawRoundedRect(QRectF(L / 2 - L * 0.07, s * W * 0.3 - W * 0.1, L * 0.055, W * 0.2), 1.5, 1.5);
    // tail lamps
    p.setBrush(l.brake ? QColor(255, 60, 50) : QColor(170, 20, 24));
    for (int s : {-1, 1}) p.drawRect(QRectF(-L / 2 + 0.5, s * W * 0.3 - W * 0.11, L * 0.04, W * 0.22));
    // turn signals
    for (int s : {-1, 1}) {
        const bool on = s < 0 ? l.left : l.right;
        p.setBrush(on ? QColor(255, 220, 90) : QColor(200, 130, 30));
        p.drawEllipse(QPointF(L / 2 - 3, s * (W / 2 - 2.2)), 2.2, 2.2);
        p.drawEllipse(QPointF(-L / 2 + 3, s * (W / 2 - 2.2)), 2.2, 2.2);
    }
}

// A car seen from above, centred on `pos`.
inline void car(QPainter &p, QPointF pos, qreal heading, QColor body, Lamps l = {}, qreal len = 60) {
    const qreal L = len, W = len * 0.47;
    p.save();
    p.translate(pos);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRoundedRect(QRectF(-L / 2 + 2, -W / 2 + 3, L, W), W * 0.35, W * 0.35);
    // wheels peeping out
    p.setBrush(QColor(28, 28, 30));
    for (qreal x : {-L * 0.3, L * 0.3})
        for (int s : {-1, 1}) p.drawRoundedRect(QRectF(x - L * 0.085, s * W / 2 - W * 0.09 - (s < 0 ? 0.8 : -0.8), L * 0.17, W * 0.18), 2, 2);
    // mirrors
    p.setBrush(body.darker(115));
    for (int s : {-1, 1}) p.drawRoundedRect(QRectF(L * 0.12, s * (W / 2 + 1.5) - W * 0.07, L * 0.06, W * 0.14), 1.5, 1.5);
    // body
    QLinearGradient g(0, -W / 2, 0, W / 2);
    g.setColorAt(0, body.lighter(135));
    g.setColorAt(0.45, body);
    g.setColorAt(1, body.darker(135));
    p.setBrush(g);
    p.setPen(QPen(body.darker(180), 1));
    p.drawRoundedRect(QRectF(-L / 2, -W / 2, L, W), W * 0.36, W * 0.36);
    p.setPen(Qt::NoPen);
    // glass: windscreen, rear window, side windows
    QLinearGradient gg(L * 0.05, 0, L * 0.3, 0);
    gg.setColorAt(0, kGlass);
    gg.setColorAt(1, kGlass.lighter(160));
    p.setBrush(gg);
    p.drawPolygon(QPolygonF({{L * 0.05, -W * 0.36}, {L * 0.25, -W * 0.42}, {L * 0.25, W * 0.42}, {L * 0.05, W * 0.36}}));
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF({{-L * 0.24, -W * 0.36}, {-L * 0.36, -W * 0.4}, {-L * 0.36, W * 0.4}, {-L * 0.24, W * 0.36}}));
    for (int s : {-1, 1}) p.drawRect(QRectF(-L * 0.22, s * W * 0.42 - W * 0.05, L * 0.26, W * 0.1));
    // roof
    QLinearGradient rg(0, -W / 2, 0, W / 2);
    rg.setColorAt(0, body.lighter(145));
    rg.setColorAt(1, body.darker(110));
    p.setBrush(rg);
    p.drawRoundedRect(QRectF(-L * 0.24, -W * 0.36, L * 0.29, W * 0.72), 3, 3);
    lampDots(p, L, W, l);
    lampGlows(p, L, W, l);
    p.restore();
}

// Bus or coach from above; `text` is written along the roof.
inline void bus(QPainter &p, QPointF pos, qreal heading, QColor body, Lamps l = {}, qreal len = 130,
                const QString &text = {}) {
    const qreal L = len, W = len * 0.29;
    p.save();
    p.translate(pos);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRoundedRect(QRectF(-L / 2 + 3, -W / 2 + 4, L, W), 6, 6);
    p.setBrush(body.darker(120));
    for (int s : {-1, 1}) p.drawRoundedRect(QRectF(L * 0.42, s * (W / 2 + 1.5) - 2.5, 4, 5), 1, 1);
    QLinearGradient g(0, -W / 2, 0, W / 2);
    g.setColorAt(0, body.lighter(125));
    g.setColorAt(0.5, body);
    g.setColorAt(1, body.darker(130));
    p.setBrush(g);
    p.setPen(QPen(body.darker(180), 1));
    p.drawRoundedRect(QRectF(-L / 2, -W / 2, L, W), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRoundedRect(QRectF(L / 2 - L * 0.06, -W * 0.42, L * 0.045, W * 0.84), 2, 2);
    // roof: a lighter panel with a/c unit and hatches
    p.setBrush(body.lighter(115));
    p.drawRoundedRect(QRectF(-L * 0.44, -W * 0.36, L * 0.84, W * 0.72), 4, 4);
    p.setBrush(QColor(220, 222, 226));
    p.drawRoundedRect(QRectF(-L * 0.1, -W * 0.22, L * 0.2, W * 0.44), 3, 3);
    p.setBrush(QColor(150, 155, 160));
    p.drawRect(QRectF(-L * 0.34, -W * 0.14, L * 0.08, W * 0.28));
    p.drawRect(QRectF(L * 0.22, -W * 0.14, L * 0.08, W * 0.28));
    lampDots(p, L, W, l);
    lampGlows(p, L, W, l);
    if (!text.isEmpty()) {
        p.setFont(cjk(W * 0.34, true));
        p.setPen(body.lightness() > 150 ? QColor(30, 30, 30) : Qt::white);
        p.drawText(QRectF(-L * 0.44, -W * 0.36, L * 0.33, W * 0.72), Qt::AlignCenter, text);
    }
    p.restore();
}

// Lorry from above: cab in front, a load bed behind it.
inline void truck(QPainter &p, QPointF pos, qreal heading, QColor cab, QColor load, Lamps l = {}, qreal len = 110) {
    const qreal L = len, W = len * 0.3;
    p.save();
    p.translate(pos);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRect(QRectF(-L / 2 + 3, -W / 2 + 4, L, W));
    p.setBrush(QColor(28, 28, 30));
    for (qreal x : {-L * 0.38, -L * 0.24, L * 0.36})
        for (int s : {-1, 1}) p.drawRect(QRectF(x - L * 0.05, s * W / 2 - 3 + s * 1, L * 0.1, 6));
    // load bed with tarpaulin ribs
    QLinearGradient g(0, -W / 2, 0, W / 2);
    g.setColorAt(0, load.lighter(120));
    g.setColorAt(1, load.darker(125));
    p.setBrush(g);
    p.setPen(QPen(load.darker(170), 1));
    p.drawRect(QRectF(-L / 2, -W / 2, L * 0.74, W));
    p.setPen(QPen(load.darker(140), 1.2));
    for (qreal x = -L / 2 + L * 0.09; x < L * 0.22; x += L * 0.09) p.drawLine(QPointF(x, -W / 2 + 1), QPointF(x, W / 2 - 1));
    // cab
    QLinearGradient cg(0, -W / 2, 0, W / 2);
    cg.setColorAt(0, cab.lighter(130));
    cg.setColorAt(1, cab.darker(130));
    p.setBrush(cg);
    p.setPen(QPen(cab.darker(170), 1));
    p.drawRoundedRect(QRectF(L * 0.26, -W / 2 + 1, L * 0.24, W - 2), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(QRectF(L * 0.42, -W * 0.4, L * 0.05, W * 0.8));
    lampDots(p, L, W, l);
    lampGlows(p, L, W, l);
    p.restore();
}

// Ambulance from above: white van, red cross and stripe, a beacon bar that alternates
// red and blue with `flash` (0 or 1).
inline void ambulance(QPainter &p, QPointF pos, qreal heading, int flash, Lamps l = {}, qreal len = 72) {
    const qreal L = len, W = len * 0.44;
    car(p, pos, heading, QColor(246, 246, 246), l, len);
    p.save();
    p.translate(pos);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(-L * 0.36, -W * 0.38, L * 0.5, W * 0.76), 3, 3);
    p.setBrush(QColor(215, 30, 40));
    p.drawRect(QRectF(-L * 0.16, -W * 0.07, L * 0.2, W * 0.14));
    p.drawRect(QRectF(-L * 0.06 - W * 0.07, -W * 0.22 - 2, W * 0.14, W * 0.44 + 4));
    const QColor a = flash ? QColor(255, 40, 40) : QColor(40, 110, 255);
    const QColor b = flash ? QColor(40, 110, 255) : QColor(255, 40, 40);
    glow(p, {L * 0.1, -W * 0.25}, W * 0.8, a, 200);
    glow(p, {L * 0.1, W * 0.25}, W * 0.5, b, 120);
    p.setBrush(a);
    p.drawRoundedRect(QRectF(L * 0.08, -W * 0.36, L * 0.05, W * 0.34), 1, 1);
    p.setBrush(b);
    p.drawRoundedRect(QRectF(L * 0.08, W * 0.02, L * 0.05, W * 0.34), 1, 1);
    p.restore();
}

// ---------------------------------------------------------------- people and plants

// A standing or walking person seen from the side, feet at `feet`, `h` pixels tall.
// `walk` in -1..1 swings arms and legs; `dir` +1 faces right, -1 left.
inline void person(QPainter &p, QPointF feet, qreal h, QColor shirt, qreal walk = 0, int dir = 1,
                   QColor trousers = QColor(50, 60, 90), QColor skin = QColor(240, 200, 160)) {
    p.save();
    p.translate(feet);
    p.scale(dir, 1);
    const qreal hip = -h * 0.47, shoulder = -h * 0.8;
    const qreal sw = walk * h * 0.16;
    p.setBrush(QColor(0, 0, 0, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), h * 0.18, h * 0.04);
    QPen leg(trousers, h * 0.1, Qt::SolidLine, Qt::RoundCap);
    p.setPen(leg);
    p.drawLine(QPointF(0, hip), QPointF(sw, -h * 0.03));
    p.drawLine(QPointF(0, hip), QPointF(-sw, -h * 0.03));
    QPen arm(shirt.darker(115), h * 0.075, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arm);
    p.drawLine(QPointF(0, shoulder + h * 0.03), QPointF(-sw * 0.9, -h * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(-h * 0.09, shoulder, h * 0.18, hip - shoulder + h * 0.03), h * 0.06, h * 0.06);
    p.setPen(arm);
    p.drawLine(QPointF(0, shoulder + h * 0.03), QPointF(sw * 0.9, -h * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(h * 0.01, -h * 0.9), h * 0.09, h * 0.1);
    p.setBrush(QColor(40, 30, 25));
    p.drawChord(QRectF(-h * 0.08, -h, h * 0.18, h * 0.16), 10 * 16, 170 * 16);
    p.restore();
}

// A cyclist seen from the side, riding towards `dir`.
inline void cyclist(QPainter &p, QPointF ground, qreal h, QColor shirt, int dir = 1) {
    p.save();
    p.translate(ground);
    p.scale(dir, 1);
    const qreal r = h * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(0, 0), h * 0.45, h * 0.05);
    p.setPen(QPen(QColor(30, 30, 30), h * 0.035));
    p.setBrush(Qt::NoBrush);
    const QPointF wb(-h * 0.28, -r), wf(h * 0.28, -r);
    p.drawEllipse(wb, r, r);
    p.drawEllipse(wf, r, r);
    const QPointF seat(-h * 0.08, -h * 0.5), crank(0, -r), bar(h * 0.2, -h * 0.58);
    p.setPen(QPen(QColor(200, 40, 40), h * 0.04, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({wb, crank, seat, wb}));
    p.drawPolyline(QPolygonF({crank, QPointF(h * 0.16, -h * 0.46), wf}));
    p.drawLine(QPointF(h * 0.16, -h * 0.46), bar);
    p.drawLine(seat, QPointF(h * 0.16, -h * 0.46));
    // rider
    p.setPen(QPen(QColor(50, 60, 90), h * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({seat + QPointF(0, -h * 0.02), QPointF(h * 0.08, -h * 0.36), crank + QPointF(h * 0.04, 0)}));
    p.setPen(QPen(shirt, h * 0.13, Qt::SolidLine, Qt::RoundCap));
    const QPointF sh(h * 0.02, -h * 0.86);
    p.drawLine(seat + QPointF(0, -h * 0.04), sh);
    p.setPen(QPen(shirt.darker(115), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sh, bar);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(sh + QPointF(h * 0.05, -h * 0.12), h * 0.085, h * 0.095);
    p.setBrush(QColor(230, 200, 40));
    p.drawChord(QRectF(sh.x() - h * 0.04, sh.y() - h * 0.23, h * 0.19, h * 0.16), 0, 180 * 16);
    p.restore();
}

// A tree crown from above.
inline void tree(QPainter &p, QPointF c, qreal r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(r * 0.2, r * 0.25), r, r);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(120, 190, 90));
    g.setColorAt(0.6, QColor(60, 130, 55));
    g.setColorAt(1, QColor(35, 90, 40));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(c - QPointF(r * 0.35, r * 0.35), r * 0.35, r * 0.3);
    p.restore();
}

// A tree seen from the side (driver's view), base at `ground`.
inline void treeSide(QPainter &p, QPointF ground, qreal h, QColor leaf = QColor(60, 130, 60)) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 70, 45));
    p.drawRect(QRectF(ground.x() - h * 0.04, ground.y() - h * 0.4, h * 0.08, h * 0.4));
    p.setBrush(leaf);
    p.drawEllipse(QPointF(ground.x(), ground.y() - h * 0.65), h * 0.28, h * 0.36);
    p.setBrush(leaf.lighter(115));
    p.drawEllipse(QPointF(ground.x() - h * 0.08, ground.y() - h * 0.75), h * 0.12, h * 0.14);
    p.restore();
}

// A building block from above: roof with a parapet.
inline void building(QPainter &p, const QRectF &r, QColor roof = QColor(176, 160, 150)) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(r.translated(4, 5));
    p.setBrush(roof);
    p.setPen(QPen(roof.darker(140), 2));
    p.drawRect(r);
    p.setPen(QPen(roof.darker(115), 1));
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.restore();
}

// ---------------------------------------------------------------- driver's-eye perspective

// Pin-hole view from a driver's seat: x is metres to the right of the camera, z metres ahead.
struct View {
    qreal w = 500, h = 280;
    qreal horizon = 118;
    qreal cx = 250;
    qreal f = 420;     // focal length in pixels
    qreal camH = 1.3;  // eye height in metres
    QPointF at(qreal x, qreal z, qreal up = 0) const { return {cx + f * x / z, horizon + f * (camH - up) / z}; }
    qreal px(qreal metres, qreal z) const { return f * metres / z; }
};

inline void sky(QPainter &p, const View &v, QColor top, QColor bottom) {
    QLinearGradient g(0, 0, 0, v.horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, v.w, v.horizon + 1), g);
}

// Quad on the ground between lateral x0..x1 and distances z0..z1.
inline QPolygonF groundQuad(const View &v, qreal x0, qreal x1, qreal z0, qreal z1) {
    return QPolygonF({v.at(x0, z0), v.at(x1, z0), v.at(x1, z1), v.at(x0, z1)});
}

inline void groundFill(QPainter &p, const View &v, qreal x0, qreal x1, qreal z0, qreal z1, const QBrush &b) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawPolygon(groundQuad(v, x0, x1, z0, z1));
    p.restore();
}

// Longitudinal line on the ground at lateral x; dashed when dash > 0 (metres), shifted by
// `run` metres to show motion.
inline void groundLine(QPainter &p, const View &v, qreal x, QColor col, qreal width = 0.15, qreal dash = 0,
                       qreal gap = 0, qreal run = 0, qreal z0 = 2, qreal z1 = 400) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    if (dash <= 0) {
        p.drawPolygon(groundQuad(v, x - width / 2, x + width / 2, z0, z1));
    } else {
        const qreal period = dash + gap;
        qreal z = z0 - std::fmod(run, period);
        for (; z < z1; z += period) {
            const qreal a = std::max(z, z0), b = std::min(z + dash, z1);
            if (b > a) p.drawPolygon(groundQuad(v, x - width / 2, x + width / 2, a, b));
        }
    }
    p.restore();
}

// Rear view of a car ahead, standing on the ground at lateral x, distance z.
inline void carRear(QPainter &p, const View &v, qreal x, qreal z, QColor body, bool brake = false,
                    bool tail = false, int turn = 0) {
    const qreal s = v.px(1, z);  // pixels per metre at that distance
    const QPointF base = v.at(x, z);
    const qreal W = 1.8 * s, H = 1.45 * s;
    p.save();
    p.translate(base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(-W * 0.58, -H * 0.06, W * 1.16, H * 0.14));
    p.setBrush(QColor(25, 25, 28));
    p.drawRoundedRect(QRectF(-W * 0.46, -H * 0.2, W * 0.2, H * 0.2), 2, 2);
    p.drawRoundedRect(QRectF(W * 0.26, -H * 0.2, W * 0.2, H * 0.2), 2, 2);
    QLinearGradient g(0, -H, 0, 0);
    g.setColorAt(0, body.lighter(125));
    g.setColorAt(1, body.darker(125));
    p.setBrush(g);
    QPainterPath b;
    b.moveTo(-W / 2, -H * 0.14);
    b.lineTo(-W / 2, -H * 0.55);
    b.lineTo(-W * 0.38, -H);
    b.lineTo(W * 0.38, -H);
    b.lineTo(W / 2, -H * 0.55);
    b.lineTo(W / 2, -H * 0.14);
    b.closeSubpath();
    p.drawPath(b);
    p.setBrush(kGlass.lighter(120));
    p.drawPolygon(QPolygonF({{-W * 0.4, -H * 0.6}, {-W * 0.32, -H * 0.94}, {W * 0.32, -H * 0.94}, {W * 0.4, -H * 0.6}}));
    p.setBrush(QColor(30, 30, 32));
    p.drawRect(QRectF(-W * 0.5, -H * 0.22, W, H * 0.08));
    p.setBrush(QColor(240, 240, 230));
    p.drawRect(QRectF(-W * 0.13, -H * 0.42, W * 0.26, H * 0.1));
    const QColor lamp = brake ? QColor(255, 50, 40) : (tail ? QColor(230, 30, 30) : QColor(170, 25, 25));
    p.setBrush(lamp);
    p.drawRect(QRectF(-W * 0.49, -H * 0.52, W * 0.2, H * 0.1));
    p.drawRect(QRectF(W * 0.29, -H * 0.52, W * 0.2, H * 0.1));
    if (brake || tail) {
        glow(p, {-W * 0.39, -H * 0.47}, W * (brake ? 0.35 : 0.25), QColor(255, 40, 30), brake ? 220 : 160);
        glow(p, {W * 0.39, -H * 0.47}, W * (brake ? 0.35 : 0.25), QColor(255, 40, 30), brake ? 220 : 160);
    }
    if (turn) {
        const qreal sx = turn < 0 ? -W * 0.44 : W * 0.44;
        p.setBrush(QColor(255, 200, 60));
        p.drawRect(QRectF(sx - W * 0.05, -H * 0.52, W * 0.1, H * 0.1));
        glow(p, {sx, -H * 0.47}, W * 0.3, kAmber, 230);
    }
    p.restore();
}

// Front view of an oncoming car at lateral x, distance z; lamps lit with a glare when `beams`.
inline void carFront(QPainter &p, const View &v, qreal x, qreal z, QColor body, bool beams = false,
                     bool high = false) {
    const qreal s = v.px(1, z);
    const QPointF base = v.at(x, z);
    const qreal W = 1.8 * s, H = 1.45 * s;
    p.save();
    p.translate(base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(-W * 0.58, -H * 0.06, W * 1.16, H * 0.14));
    QLinearGradient g(0, -H, 0, 0);
    g.setColorAt(0, body.lighter(125));
    g.setColorAt(1, body.darker(125));
    p.setBrush(g);
    QPainterPath b;
    b.moveTo(-W / 2, -H * 0.08);
    b.lineTo(-W / 2, -H * 0.5);
    b.lineTo(-W * 0.36, -H);
    b.lineTo(W * 0.36, -H);
    b.lineTo(W / 2, -H * 0.5);
    b.lineTo(W / 2, -H * 0.08);
    b.closeSubpath();
    p.drawPath(b);
    p.setBrush(kGlass.lighter(130));
    p.drawPolygon(QPolygonF({{-W * 0.42, -H * 0.55}, {-W * 0.31, -H * 0.94}, {W * 0.31, -H * 0.94}, {W * 0.42, -H * 0.55}}));
    p.setBrush(QColor(35, 35, 38));
    p.drawRoundedRect(QRectF(-W * 0.22, -H * 0.4, W * 0.44, H * 0.14), 2, 2);
    p.setBrush(beams ? QColor(255, 255, 235) : QColor(220, 225, 230));
    p.drawRoundedRect(QRectF(-W * 0.48, -H * 0.44, W * 0.2, H * 0.1), 2, 2);
    p.drawRoundedRect(QRectF(W * 0.28, -H * 0.44, W * 0.2, H * 0.1), 2, 2);
    if (beams) {
        const qreal r = high ? W * 2.2 : W * 1.1;
        glow(p, {-W * 0.38, -H * 0.39}, r, QColor(255, 250, 220), high ? 255 : 210);
        glow(p, {W * 0.38, -H * 0.39}, r, QColor(255, 250, 220), high ? 255 : 210);
    }
    p.restore();
}

// Bonnet edge, dashboard and the top of the steering wheel across the bottom of a driver's view.
inline void cockpit(QPainter &p, const View &v, QColor dash = QColor(34, 36, 40)) {
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath d;
    d.moveTo(0, v.h);
    d.lineTo(0, v.h - 38);
    d.cubicTo(v.w * 0.3, v.h - 50, v.w * 0.7, v.h - 50, v.w, v.h - 36);
    d.lineTo(v.w, v.h);
    d.closeSubpath();
    QLinearGradient g(0, v.h - 50, 0, v.h);
    g.setColorAt(0, dash.lighter(140));
    g.setColorAt(0.25, dash);
    g.setColorAt(1, dash.darker(140));
    p.setBrush(g);
    p.drawPath(d);
    // steering wheel rim, driver on the left
    p.setPen(QPen(QColor(18, 18, 20), 13, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(v.w * 0.12, v.h - 42, v.w * 0.36, 150), 30 * 16, 120 * 16);
    p.setPen(QPen(QColor(60, 62, 66), 2));
    p.drawArc(QRectF(v.w * 0.12 - 5, v.h - 47, v.w * 0.36 + 10, 160), 35 * 16, 110 * 16);
    p.restore();
}

// Fog over a driver's view: thicker towards the horizon.
inline void fog(QPainter &p, const View &v, int density = 200) {
    QLinearGradient g(0, 0, 0, v.h);
    g.setColorAt(0, QColor(222, 226, 228, density));
    g.setColorAt(v.horizon / v.h, QColor(222, 226, 228, density));
    g.setColorAt(std::min(1.0, (v.horizon + 70) / v.h), QColor(222, 226, 228, density * 2 / 3));
    g.setColorAt(1, QColor(222, 226, 228, density / 4));
    p.fillRect(QRectF(0, 0, v.w, v.h), g);
}

// Falling rain streaks; `t` shifts the pattern for animation.
inline void rain(QPainter &p, qreal w, qreal h, int count = 260, qreal t = 0, unsigned seed = 11) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> ux(-40, w), uy(0, h), ul(8, 18);
    p.save();
    for (int i = 0; i < count; ++i) {
        const qreal x = ux(rng), y = std::fmod(uy(rng) + t * 60, h), l = ul(rng);
        p.setPen(QPen(QColor(220, 230, 240, 110 + int(rng() % 80)), 1.1));
        p.drawLine(QPointF(x, y), QPointF(x + l * 0.25, y + l));
    }
    p.restore();
}

// Falling snowflakes.
inline void snow(QPainter &p, qreal w, qreal h, int count = 170, qreal t = 0, unsigned seed = 23) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<qreal> ux(0, w), uy(0, h), ur(1.2, 3.4);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const qreal r = ur(rng);
        const qreal x = ux(rng), y = std::fmod(uy(rng) + t * 20 * r, h);
        p.setBrush(QColor(255, 255, 255, 150 + int(rng() % 100)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.restore();
}

}  // namespace picgen::kit

namespace picgen {

// Dashboard symbol `id` (e.g. "battery") drawn in colour `col` inside the square `box`.
// Shared by the dashboard pictures and the switch drawings of the control pictures.
void dashSymbol(QPainter &p, const QString &id, const QRectF &box, QColor col);

// The parts of registerScenes, one per drawing file.
void registerDashboard(Registry &bank);
void registerControls(Registry &bank);
void registerTraffic(Registry &bank);
void registerDriverViews(Registry &bank);
void registerAnimations(Registry &bank);
void registerViolations(Registry &bank);  // violations to be named (points and fines)
void registerHazards(Registry &bank);     // signal situations and hazards ahead (animated)
void registerKm4Scenes2026b(Registry &bank);  // what to do next: expressway exit, cut-in, grid
void registerKm1Growth2026b(Registry &bank);  // subject-1 pictures of the 2026 second growth

}  // namespace picgen
