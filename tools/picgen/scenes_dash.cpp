// Dashboard warning and indicator lights: one symbol, lit in its usual colour, on a dark
// instrument panel. Symbols are drawn in a 100 x 100 box and scaled.
#include "scenes_kit.h"

#include <QPainterPathStroker>

namespace picgen {

using namespace kit;

namespace {

const QColor kRed(236, 45, 40);
const QColor kCaution(255, 172, 0);
const QColor kGreen(46, 214, 96);
const QColor kBlue(40, 128, 255);

QPainterPath stroked(const QPainterPath &path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

QPainterPath circlePath(QPointF c, qreal r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Wavy horizontal line from x0 to x1 at height y.
QPainterPath wave(qreal x0, qreal x1, qreal y, qreal amp = 4, int humps = 4) {
    QPainterPath w;
    w.moveTo(x0, y);
    const qreal step = (x1 - x0) / humps;
    for (int i = 0; i < humps; ++i) {
        const qreal a = x0 + i * step;
        w.cubicTo(a + step * 0.3, y - amp * ((i % 2) ? -1 : 1) * 1.4, a + step * 0.7,
                  y - amp * ((i % 2) ? -1 : 1) * 1.4, a + step, y);
    }
    return w;
}

// Wavy vertical line from y0 to y1 at x.
QPainterPath vwave(qreal x, qreal y0, qreal y1, qreal amp = 4, int humps = 3) {
    QPainterPath w;
    w.moveTo(x, y0);
    const qreal step = (y1 - y0) / humps;
    for (int i = 0; i < humps; ++i) {
        const qreal a = y0 + i * step;
        const qreal s = (i % 2) ? -1 : 1;
        w.cubicTo(x + s * amp * 1.4, a + step * 0.3, x + s * amp * 1.4, a + step * 0.7, x, a + step);
    }
    return w;
}

// Headlamp body: a "D" whose flat side faces the beams. faceLeft: beams go to the left.
QPainterPath lampBody(qreal flatX, qreal y0, qreal y1, qreal depth, bool faceLeft) {
    QPainterPath d;
    const qreal s = faceLeft ? 1 : -1;
    d.moveTo(flatX, y0);
    d.cubicTo(flatX + s * depth * 1.33, y0, flatX + s * depth * 1.33, y1, flatX, y1);
    d.closeSubpath();
    return d;
}

// Beams: `n` rays from x0 to x1 between y0 and y1, each dropping by `drop`.
QPainterPath rays(qreal x0, qreal x1, qreal y0, qreal y1, int n, qreal drop) {
    QPainterPath r;
    for (int i = 0; i < n; ++i) {
        const qreal y = y0 + (y1 - y0) * i / (n - 1);
        r.moveTo(x1, y);
        r.lineTo(x0, y + drop);
    }
    return r;
}

// Parentheses on both sides of a round symbol (brake, ABS).
QPainterPath brackets(QPointF c, qreal r) {
    QPainterPath b;
    b.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 135);
    b.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 135, 90);
    b.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -45);
    b.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -45, 90);
    return b;
}

QPainterPath exclamation(QPointF c, qreal h, qreal w) {
    QPainterPath e;
    QPainterPath bar;
    bar.moveTo(c.x(), c.y() - h / 2);
    bar.lineTo(c.x(), c.y() + h * 0.18);
    e.addPath(stroked(bar, w));
    e.addEllipse(QPointF(c.x(), c.y() + h * 0.44), w * 0.62, w * 0.62);
    return e;
}

// Seated figure (side view) used by the airbag symbol.
QPainterPath seatedFigure() {
    QPainterPath f;
    f.addEllipse(QPointF(30, 22), 8.5, 8.5);
    QPainterPath body;
    body.moveTo(28, 36);
    body.lineTo(25, 62);
    body.lineTo(50, 63);
    body.lineTo(53, 86);
    f.addPath(stroked(body, 11));
    QPainterPath seat;
    seat.moveTo(14, 30);
    seat.lineTo(12, 74);
    seat.lineTo(44, 78);
    f.addPath(stroked(seat, 5));
    return f.simplified();
}

// Union of the parts added with addPath: parts that are hollow (a ring, a cut-out window)
// stay hollow, which a plain winding fill of the sub-paths would not guarantee.
struct Shape {
    QPainterPath path;
    void addPath(const QPainterPath &part) { path = path.united(part); }
    void addRect(const QRectF &r) { QPainterPath q; q.addRect(r); addPath(q); }
    void addEllipse(QPointF c, qreal rx, qreal ry) { QPainterPath q; q.addEllipse(c, rx, ry); addPath(q); }
};

// The defroster mark: three rising heat waves from y0 up to y1, each topped by an arrow head
// whose tip stands at arrowTip.
QPainterPath heatWaves(qreal y0, qreal y1, qreal arrowTip) {
    Shape s;
    QPainterPath heat;
    for (int i = -1; i <= 1; ++i) heat.addPath(vwave(50 + i * 16, y0, y1, 3, 2));
    s.addPath(stroked(heat, 4.5));
    for (int i = -1; i <= 1; ++i) {
        QPainterPath a;
        a.moveTo(50 + i * 16, arrowTip);
        a.lineTo(44 + i * 16, arrowTip + 9);
        a.lineTo(56 + i * 16, arrowTip + 9);
        a.closeSubpath();
        s.addPath(a);
    }
    return s.path;
}

QPainterPath symbolPath(const QString &id) {
    Shape s;
    if (id == "low_fuel") {
        QPainterPath body;
        body.addRoundedRect(QRectF(20, 16, 40, 70), 5, 5);
        QPainterPath window;
        window.addRoundedRect(QRectF(27, 24, 26, 20), 2, 2);
        s.addPath(body.subtracted(window));
        s.addRect(QRectF(14, 84, 52, 8));
        QPainterPath hose;
        hose.moveTo(58, 52);
        hose.lineTo(68, 52);
        hose.lineTo(70, 76);
        hose.cubicTo(70, 84, 80, 84, 80, 76);
        hose.lineTo(80, 34);
        hose.lineTo(70, 24);
        s.addPath(stroked(hose, 5));
        s.addRect(QRectF(74, 30, 9, 8));
    } else if (id == "oil_pressure") {
        QPainterPath body;
        body.moveTo(24, 50);
        body.lineTo(60, 50);
        body.lineTo(86, 38);
        body.lineTo(88, 42);
        body.lineTo(66, 70);
        body.lineTo(24, 70);
        body.closeSubpath();
        s.addPath(body);
        s.addRect(QRectF(36, 42, 16, 9));
        s.addRect(QRectF(38, 37, 12, 4));
        QPainterPath handle;
        handle.moveTo(25, 54);
        handle.lineTo(12, 46);
        handle.lineTo(10, 56);
        handle.lineTo(25, 64);
        s.addPath(stroked(handle, 5));
        QPainterPath drop;
        drop.moveTo(89, 50);
        drop.cubicTo(91, 56, 95, 60, 95, 64);
        drop.cubicTo(95, 69, 83, 69, 83, 64);
        drop.cubicTo(83, 60, 87, 56, 89, 50);
        s.addPath(drop);
    } else if (id == "coolant_temp") {
        QPainterPath stem;
        stem.moveTo(50, 14);
        stem.lineTo(50, 58);
        s.addPath(stroked(stem, 9));
        s.addEllipse(QPointF(50, 64), 9, 9);
        for (int i = 0; i < 3; ++i) s.addRect(QRectF(56, 20 + i * 11, 14, 4.5));
        QPainterPath w = wave(10, 36, 74, 3, 2);
        w.addPath(wave(64, 90, 74, 3, 2));
        w.addPath(wave(10, 90, 88, 3, 6));
        s.addPath(stroked(w, 5));
    } else if (id == "battery") {
        QPainterPath box;
        box.addRect(QRectF(14, 32, 72, 50));
        QPainterPath inner;
        inner.addRect(QRectF(20, 38, 60, 38));
        s.addPath(box.subtracted(inner));
        s.addRect(QRectF(22, 24, 14, 8));
        s.addRect(QRectF(64, 24, 14, 8));
        s.addRect(QRectF(24, 54, 16, 5));
        s.addRect(QRectF(60, 54, 16, 5));
        s.addRect(QRectF(65.5, 48.5, 5, 16));
    } else if (id == "brake") {
        s.addPath(stroked(circlePath({50, 50}, 25), 6));
        s.addPath(stroked(brackets({50, 50}, 37), 6));
        s.addPath(exclamation({50, 47}, 30, 7));
    } else if (id == "abs") {
        s.addPath(stroked(circlePath({50, 50}, 25), 6));
        s.addPath(stroked(brackets({50, 50}, 37), 6));
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(19);
        QPainterPath t;
        t.addText(0, 0, f, "ABS");
        const QRectF b = t.boundingRect();
        s.addPath(t.translated(50 - b.center().x(), 50 - b.center().y()));
    } else if (id == "airbag") {
        s.addPath(seatedFigure());
        s.addEllipse(QPointF(68, 40), 18, 18);
    } else if (id == "seatbelt") {
        QPainterPath fig;
        fig.addEllipse(QPointF(50, 20), 11, 11);
        QPainterPath torso;
        torso.moveTo(24, 90);
        torso.lineTo(26, 50);
        torso.cubicTo(27, 38, 34, 35, 42, 35);
        torso.lineTo(58, 35);
        torso.cubicTo(66, 35, 73, 38, 74, 50);
        torso.lineTo(76, 90);
        torso.closeSubpath();
        QPainterPath belt;
        belt.moveTo(36, 34);
        belt.lineTo(70, 80);
        belt.moveTo(26, 78);
        belt.lineTo(74, 78);
        fig.addPath(torso.subtracted(stroked(belt, 10, Qt::SquareCap)));
        QPainterPath band;
        band.moveTo(38, 38);
        band.lineTo(68, 78);
        s.addPath(fig);
        s.addPath(stroked(band, 4));
        s.addRect(QRectF(62, 74, 12, 8));
    } else if (id == "door_open") {
        QPainterPath body;
        body.addRoundedRect(QRectF(33, 10, 34, 80), 13, 13);
        QPainterPath inner;
        inner.addRoundedRect(QRectF(39.5, 17, 21, 66), 8, 8);
        s.addPath(body.subtracted(inner));
        s.addRect(QRectF(33, 30, 34, 6));
        s.addRect(QRectF(33, 70, 34, 5));
        QPainterPath doors;
        for (int side : {-1, 1}) {
            doors.moveTo(50 + side * 17, 38);
            doors.lineTo(50 + side * 35, 50);
            doors.moveTo(50 + side * 17, 56);
            doors.lineTo(50 + side * 35, 68);
        }
        s.addPath(stroked(doors, 6));
    } else if (id == "engine") {
        QPainterPath e;
        e.moveTo(30, 38);
        e.lineTo(64, 38);
        e.lineTo(68, 46);
        e.lineTo(76, 46);
        e.lineTo(76, 40);
        e.lineTo(88, 40);
        e.lineTo(88, 76);
        e.lineTo(76, 76);
        e.lineTo(76, 70);
        e.lineTo(70, 70);
        e.lineTo(62, 80);
        e.lineTo(38, 80);
        e.lineTo(30, 72);
        e.closeSubpath();
        e.moveTo(36, 38);
        e.lineTo(36, 30);
        e.moveTo(58, 38);
        e.lineTo(58, 30);
        e.moveTo(30, 30);
        e.lineTo(64, 30);
        e.moveTo(30, 56);
        e.lineTo(20, 56);
        e.moveTo(20, 46);
        e.lineTo(20, 68);
        e.moveTo(12, 48);
        e.lineTo(12, 66);
        s.addPath(stroked(e, 6, Qt::SquareCap));
    } else if (id == "high_beam") {
        s.addPath(lampBody(50, 28, 72, 26, true));
        s.addPath(stroked(rays(12, 42, 30, 70, 5, 0), 6));
    } else if (id == "low_beam") {
        s.addPath(lampBody(50, 28, 72, 26, true));
        s.addPath(stroked(rays(14, 42, 30, 66, 5, 12), 6));
    } else if (id == "position_lamps") {
        QPainterPath l;
        l.addPath(lampBody(43, 34, 66, -14, true));  // left lamp: flat side towards the middle
        l.addPath(lampBody(57, 34, 66, -14, false));
        s.addPath(l);
        QPainterPath r;
        for (int side : {-1, 1}) {
            const qreal cx = side < 0 ? 29 : 71;
            for (int i = -1; i <= 1; ++i) {
                const qreal a = qDegreesToRadians(180.0 * (side < 0) + 38.0 * i * (side < 0 ? -1 : 1));
                r.moveTo(cx + 6 * std::cos(a), 50 + 6 * std::sin(a));
                r.lineTo(cx + 20 * std::cos(a), 50 + 20 * std::sin(a));
            }
        }
        s.addPath(stroked(r, 5));
    } else if (id == "front_fog") {
        s.addPath(lampBody(52, 28, 72, 26, true));
        s.addPath(stroked(rays(10, 44, 30, 68, 4, 10), 5.5));
        s.addPath(stroked(vwave(27, 20, 84, 3.5, 3), 4.5));
    } else if (id == "rear_fog") {
        s.addPath(lampBody(48, 28, 72, 26, false));
        s.addPath(stroked(rays(90, 56, 30, 70, 4, 0), 5.5));
        s.addPath(stroked(vwave(73, 20, 80, 3.5, 3), 4.5));
    } else if (id == "turn_signals") {
        for (int side : {-1, 1}) {
            QPainterPath a;
            a.moveTo(50 + side * 8, 42);
            a.lineTo(50 + side * 22, 42);
            a.lineTo(50 + side * 22, 28);
            a.lineTo(50 + side * 44, 50);
            a.lineTo(50 + side * 22, 72);
            a.lineTo(50 + side * 22, 58);
            a.lineTo(50 + side * 8, 58);
            a.closeSubpath();
            s.addPath(a);
        }
    } else if (id == "hazard") {
        auto tri = [](qreal r) {
            QPainterPath t;
            for (int i = 0; i < 3; ++i) {
                const qreal a = qDegreesToRadians(-90.0 + 120.0 * i);
                const QPointF pt(50 + r * std::cos(a), 56 + r * std::sin(a));
                if (i == 0) t.moveTo(pt);
                else t.lineTo(pt);
            }
            t.closeSubpath();
            return t;
        };
        s.addPath(stroked(tri(40), 8, Qt::SquareCap));
        s.addPath(stroked(tri(19), 6, Qt::SquareCap));
    } else if (id == "tire_pressure") {
        QPainterPath t;
        t.moveTo(28, 18);
        t.cubicTo(12, 38, 14, 62, 26, 76);
        t.lineTo(74, 76);
        t.cubicTo(86, 62, 88, 38, 72, 18);
        s.addPath(stroked(t, 7));
        for (int i = 0; i < 5; ++i) s.addRect(QRectF(29 + i * 9.5, 80, 5, 7));
        s.addPath(exclamation({50, 44}, 30, 7));
    } else if (id == "washer_fluid") {
        QPainterPath glass;
        glass.moveTo(22, 74);
        glass.lineTo(12, 34);
        glass.cubicTo(36, 24, 64, 24, 88, 34);
        glass.lineTo(78, 74);
        glass.closeSubpath();
        s.addPath(stroked(glass, 5));
        QPainterPath jet;
        jet.moveTo(50, 66);
        jet.cubicTo(44, 46, 36, 40, 30, 44);
        jet.moveTo(50, 66);
        jet.cubicTo(56, 46, 64, 40, 70, 44);
        jet.moveTo(50, 66);
        jet.lineTo(50, 40);
        QPainterPathStroker ds;
        ds.setWidth(4.5);
        ds.setCapStyle(Qt::FlatCap);
        ds.setDashPattern({1.1, 0.9});
        s.addPath(ds.createStroke(jet));
        s.addRect(QRectF(44, 68, 12, 8));
        s.addRect(QRectF(47, 76, 6, 10));
    } else if (id == "esp_off") {
        QPainterPath c;
        c.moveTo(22, 56);
        c.lineTo(28, 34);
        c.cubicTo(30, 28, 33, 26, 38, 26);
        c.lineTo(62, 26);
        c.cubicTo(67, 26, 70, 28, 72, 34);
        c.lineTo(78, 56);
        c.lineTo(78, 66);
        c.lineTo(22, 66);
        c.closeSubpath();
        QPainterPath win;
        win.moveTo(31, 47);
        win.lineTo(35, 33);
        win.lineTo(65, 33);
        win.lineTo(69, 47);
        win.closeSubpath();
        s.addPath(c.subtracted(win));
        s.addRect(QRectF(24, 64, 10, 8));
        s.addRect(QRectF(66, 64, 10, 8));
        QPainterPath tracks;
        tracks.moveTo(34, 76);
        tracks.cubicTo(26, 80, 40, 84, 32, 90);
        tracks.moveTo(66, 76);
        tracks.cubicTo(58, 80, 72, 84, 64, 90);
        s.addPath(stroked(tracks, 4));
    } else if (id == "front_defrost") {
        QPainterPath glass;
        glass.moveTo(22, 78);
        glass.lineTo(10, 32);
        glass.cubicTo(36, 22, 64, 22, 90, 32);
        glass.lineTo(78, 78);
        glass.closeSubpath();
        s.addPath(stroked(glass, 5));
        s.addPath(heatWaves(66, 42, 34));
    } else if (id == "rear_defrost") {
        QPainterPath r;
        r.addRoundedRect(QRectF(12, 28, 76, 50), 6, 6);
        s.addPath(stroked(r, 5));
        s.addPath(heatWaves(70, 46, 37));
    } else if (id == "wiper") {
        QPainterPath glass;
        glass.moveTo(22, 74);
        glass.lineTo(12, 34);
        glass.cubicTo(36, 24, 64, 24, 88, 34);
        glass.lineTo(78, 74);
        glass.closeSubpath();
        s.addPath(stroked(glass, 5));
        QPainterPath arm;
        arm.moveTo(50, 70);
        arm.lineTo(30, 38);
        s.addPath(stroked(arm, 5));
        s.addEllipse(QPointF(50, 70), 5, 5);
    }
    return s.path;
}

// The dark panel behind a lamp: brushed dark gradient, faint gauge arcs at the sides.
void panel(QPainter &p, int w, int h, QColor lit) {
    QRadialGradient bg(QPointF(w / 2.0, h / 2.0), w * 0.62);
    bg.setColorAt(0, QColor(40, 44, 50));
    bg.setColorAt(0.7, QColor(20, 22, 26));
    bg.setColorAt(1, QColor(8, 9, 11));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // gauge rims peeping in from both sides
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const QPointF c(w / 2.0 + side * w * 0.62, h / 2.0);
        p.setPen(QPen(QColor(70, 74, 80), 3));
        p.drawEllipse(c, h * 0.48, h * 0.48);
        p.setPen(QPen(QColor(120, 124, 130, 120), 2));
        for (int i = 0; i <= 10; ++i) {
            const qreal a = qDegreesToRadians((side < 0 ? 0.0 : 180.0) + (i - 5) * 9.0);
            const QPointF u(std::cos(a), -std::sin(a));
            p.drawLine(c + u * h * 0.4, c + u * h * 0.45);
        }
    }
    // recessed window of the lamp
    QRectF win(w / 2.0 - 118, h / 2.0 - 106, 236, 212);
    p.setPen(QPen(QColor(62, 66, 72), 2));
    p.setBrush(QColor(14, 15, 18));
    p.drawRoundedRect(win, 26, 26);
    glow(p, QPointF(w / 2.0, h / 2.0), 120, lit, 70);
}

struct Lamp {
    const char *name;
    const char *symbol;
    QColor colour;
};

}  // namespace

void dashSymbol(QPainter &p, const QString &id, const QRectF &box, QColor col) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(symbolPath(id));
    p.restore();
}

void registerDashboard(Registry &bank) {
    const Lamp lamps[] = {
        {"dash_low_fuel.jpg", "low_fuel", kCaution},
        {"dash_oil_pressure.jpg", "oil_pressure", kRed},
        {"dash_coolant_temp.jpg", "coolant_temp", kRed},
        {"dash_battery.jpg", "battery", kRed},
        {"dash_brake.jpg", "brake", kRed},
        {"dash_abs.jpg", "abs", kCaution},
        {"dash_airbag.jpg", "airbag", kRed},
        {"dash_seatbelt.jpg", "seatbelt", kRed},
        {"dash_door_open.jpg", "door_open", kRed},
        {"dash_engine.jpg", "engine", kCaution},
        {"dash_high_beam.jpg", "high_beam", kBlue},
        {"dash_low_beam.jpg", "low_beam", kGreen},
        {"dash_position_lamps.jpg", "position_lamps", kGreen},
        {"dash_front_fog.jpg", "front_fog", kGreen},
        {"dash_rear_fog.jpg", "rear_fog", kCaution},
        {"dash_turn_signals.jpg", "turn_signals", kGreen},
        {"dash_hazard.jpg", "hazard", kRed},
        {"dash_tire_pressure.jpg", "tire_pressure", kCaution},
        {"dash_washer_fluid.jpg", "washer_fluid", kCaution},
        {"dash_esp_off.jpg", "esp_off", kCaution},
    };
    for (const Lamp &l : lamps) {
        const QString symbol = l.symbol;
        const QColor col = l.colour;
        bank.stills.push_back({l.name, 500, 280, [symbol, col](QPainter &p, int w, int h) {
                                   panel(p, w, h, col);
                                   const QRectF box(w / 2.0 - 88, h / 2.0 - 88, 176, 176);
                                   dashSymbol(p, symbol, box, col);
                               }});
    }
}

}  // namespace picgen
