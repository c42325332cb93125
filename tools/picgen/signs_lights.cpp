// Traffic signal lights: dark housings with round lamps or LED symbol lamps, lit lamps bright
// with a glow, unlit lamps dim. Flashing lights are animations.
#include "signs_draw.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

namespace picgen {

using namespace sg;

namespace {

namespace lampColour {
const QColor red(0xFF, 0x2A, 0x1E);
const QColor yellow(0xFF, 0xB8, 0x00);
const QColor green(0x14, 0xE0, 0x7A);
}  // namespace lampColour

enum class Face { Disc, ArrowLeft, ArrowStraight, ArrowDown, Cross, PersonStand, PersonWalk };

struct Lamp {
    QColor colour;
    Face face = Face::Disc;
    bool lit = false;
};

// Symbol of an LED lamp, in a box -50..50.
QPainterPath faceShape(Face f) {
    const ArrowStyle arrow{22, 60, 36};
    switch (f) {
    case Face::ArrowLeft: return centredOn(arrowTurn(-1, arrow));
    case Face::ArrowStraight: return arrowStraight(arrow);
    case Face::ArrowDown: return QTransform().rotate(180).map(arrowStraight(arrow));
    case Face::Cross: {
        QPainterPath bar;
        bar.addRect(QRectF(-50, -9, 100, 18));
        return QTransform().rotate(45).map(bar).united(QTransform().rotate(-45).map(bar)).simplified();
    }
    case Face::PersonStand:  // drawn as stick figures by personFace()
    case Face::PersonWalk:
    case Face::Disc: break;
    }
    return {};
}

void glow(QPainter &p, QPointF c, qreal r, const QColor &col) {
    QRadialGradient g(c, r);
    QColor a = col;
    a.setAlpha(150);
    g.setColorAt(0.0, a);
    a.setAlpha(60);
    g.setColorAt(0.5, a);
    a.setAlpha(0);
    g.setColorAt(1.0, a);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// LED dots filling `area` (painter coordinates), spacing `step`.
void ledDots(QPainter &p, const QPainterPath &area, qreal step, const QColor &col) {
    const QRectF b = area.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    for (qreal y = b.top() + step / 2; y < b.bottom(); y += step)
        for (qreal x = b.left() + step / 2; x < b.right(); x += step)
            if (area.contains(QPointF(x, y))) p.drawEllipse(QPointF(x, y), step * 0.36, step * 0.36);
}

// Pedestrian lamps show a solid figure (the pictogram is too fine for LED dots).
void personFace(QPainter &p, QPointF c, qreal r, Face f, const QColor &col) {
    at(p, c, r / 48, [&](QPainter &q) {
        if (f == Face::PersonStand) standingPerson(q, col);
        else walker(q, col);
    });
}

void lamp(QPainter &p, QPointF c, qreal r, const Lamp &l) {
    // Recess and visor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0C, 0x0D, 0x0E));
    p.drawEllipse(c, r + 5, r + 5);
    const QColor dim = QColor::fromHsv(l.colour.hsvHue(), 120, 70);
    if (l.face == Face::Disc) {
        QRadialGradient lens(c - QPointF(r * 0.25, r * 0.3), r * 1.2);
        if (l.lit) {
            lens.setColorAt(0, l.colour.lighter(175));
            lens.setColorAt(0.45, l.colour);
            lens.setColorAt(1, l.colour.darker(125));
        } else {
            lens.setColorAt(0, dim.lighter(150));
            lens.setColorAt(1, dim.darker(160));
        }
        p.setBrush(lens);
        p.drawEllipse(c, r, r);
        QPainterPath disc;
        disc.addEllipse(c, r, r);
        ledDots(p, disc, r / 6.5, QColor(0, 0, 0, l.lit ? 30 : 45));
    } else {
        p.setBrush(QColor(0x16, 0x17, 0x19));
        p.drawEllipse(c, r, r);
        const QColor col = l.lit ? l.colour : dim;
        if (l.face == Face::PersonStand || l.face == Face::PersonWalk) {
            personFace(p, c, r, l.face, col);
        } else {
            QTransform t;
            t.translate(c.x(), c.y());
            t.scale(r / 60, r / 60);
            const QPainterPath shape = t.map(faceShape(l.face));
            if (l.lit) {
                for (int i = 3; i >= 1; --i) {
                    QColor halo = l.colour;
                    halo.setAlpha(40);
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(halo, i * r / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.drawPath(shape);
                }
            }
            ledDots(p, shape, r / 9, l.lit ? col.lighter(130) : col);
        }
    }
    // Specular highlight on the lens cover.
    QRadialGradient shine(c - QPointF(r * 0.35, r * 0.45), r * 0.6);
    shine.setColorAt(0, QColor(255, 255, 255, l.lit ? 110 : 55));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    if (l.lit && l.face == Face::Disc) glow(p, c, r * 1.9, l.colour);
}

void visor(QPainter &p, QPointF c, qreal r) {
    QPainterPath hood;
    hood.moveTo(c + QPointF(-r - 9, 2));
    hood.arcTo(QRectF(c.x() - r - 9, c.y() - r - 9, 2 * r + 18, 2 * r + 18), 180, -180);
    hood.lineTo(c + QPointF(r + 5, 2));
    hood.arcTo(QRectF(c.x() - r - 5, c.y() - r - 5, 2 * r + 10, 2 * r + 10), 0, 180);
    hood.closeSubpath();
    fillPath(p, hood, QColor(0x0A, 0x0A, 0x0B));
}

// A housing with lamps in a row (vertical or horizontal) centred on c.
void housing(QPainter &p, QPointF c, qreal r, const std::vector<Lamp> &lamps, bool vertical, bool visors = true) {
    const qreal pitch = 2 * r + 16;
    const qreal len = pitch * lamps.size() + 10, thick = 2 * r + 30;
    const QRectF box = vertical ? QRectF(c.x() - thick / 2, c.y() - len / 2, thick, len)
                                : QRectF(c.x() - len / 2, c.y() - thick / 2, len, thick);
    QPainterPath shell;
    shell.addRoundedRect(box, 12, 12);
    fillPath(p, shell.translated(4, 5), QColor(0, 0, 0, 50));
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0, QColor(0x34, 0x37, 0x3B));
    g.setColorAt(0.5, QColor(0x25, 0x27, 0x2A));
    g.setColorAt(1, QColor(0x18, 0x19, 0x1B));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x4A, 0x4E, 0x53), 2));
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < lamps.size(); ++i) {
        const qreal off = (i - (lamps.size() - 1) / 2.0) * pitch;
        const QPointF lc = vertical ? c + QPointF(0, off) : c + QPointF(off, 0);
        lamp(p, lc, r, lamps[i]);
        if (visors) visor(p, lc, r);
    }
}

// Sky, a mast arm along the top and a bracket down to the housing(s) at the given x.
void mount(QPainter &p, int w, int h, std::initializer_list<qreal> xs) {
    skyBackground(p, w, h);
    QLinearGradient arm(0, 0, 0, 16);
    arm.setColorAt(0, QColor(0xA8, 0xAE, 0xB4));
    arm.setColorAt(1, QColor(0x6C, 0x72, 0x78));
    p.fillRect(QRectF(0, 0, w, 14), arm);
    for (qreal x : xs) p.fillRect(QRectF(x - 6, 14, 12, 20), QColor(0x3A, 0x3D, 0x40));
}

std::vector<Lamp> threeLamps(int litIndex, Face face = Face::Disc) {
    std::vector<Lamp> l{{lampColour::red, face}, {lampColour::yellow, face}, {lampColour::green, face}};
    if (litIndex >= 0) l[litIndex].lit = true;
    return l;
}

void add(Registry &bank, const char *name, std::function<void(QPainter &, int, int)> draw) {
    bank.stills.push_back({name, 500, 280, draw});
}

void singleSignal(Registry &bank, const char *name, int lit) {
    add(bank, name, [lit](QPainter &p, int w, int h) {
        mount(p, w, h, {w / 2.0});
        housing(p, {w / 2.0, h / 2.0 + 12}, 30, threeLamps(lit), true);
    });
}

// Left-turn arrow signal beside the round signal for straight ahead.
void arrowPair(Registry &bank, const char *name, int arrowLit, int roundLit) {
    add(bank, name, [=](QPainter &p, int w, int h) {
        mount(p, w, h, {165, 335});
        housing(p, {165, h / 2.0 + 12}, 30, threeLamps(arrowLit, Face::ArrowLeft), true);
        housing(p, {335, h / 2.0 + 12}, 30, threeLamps(roundLit), true);
    });
}

// Lane control signal over a lane: red cross and green down arrow side by side.
void laneSignal(Registry &bank, const char *name, bool green) {
    add(bank, name, [green](QPainter &p, int w, int h) {
        mount(p, w, h, {170, 330});
        housing(p, {w / 2.0, h / 2.0 + 6},
                78, {{lampColour::red, Face::Cross, !green}, {lampColour::green, Face::ArrowDown, green}},
                false, false);
    });
}

}  // namespace

void registerSignalLights(Registry &bank) {
    singleSignal(bank, "light_red.jpg", 0);
    singleSignal(bank, "light_yellow.jpg", 1);
    singleSignal(bank, "light_green.jpg", 2);
    bank.animations.push_back({"light_yellow_flashing.gif", 500, 280, 2, 500,
                               [](QPainter &p, int w, int h, int frame, int) {
                                   mount(p, w, h, {w / 2.0});
                                   housing(p, {w / 2.0, h / 2.0 + 12}, 30, threeLamps(frame == 0 ? 1 : -1), true);
                               }});
    arrowPair(bank, "light_left_arrow_red.jpg", 0, 2);
    arrowPair(bank, "light_left_arrow_green.jpg", 2, 0);
    laneSignal(bank, "light_lane_red_x.jpg", false);
    laneSignal(bank, "light_lane_green_arrow.jpg", true);
    add(bank, "light_pedestrian_red.jpg", [](QPainter &p, int w, int h) {
        skyBackground(p, w, h);
        post(p, w / 2.0, h / 2.0, h, 18);
        housing(p, {w / 2.0, h / 2.0}, 52,
                {{lampColour::red, Face::PersonStand, true}, {lampColour::green, Face::PersonWalk, false}}, true);
    });
    bank.animations.push_back({"light_rail_flashing.gif", 500, 280, 2, 500,
                               [](QPainter &p, int w, int h, int frame, int) {
                                   skyBackground(p, w, h);
                                   post(p, w / 2.0, h / 2.0, h, 20);
                                   housing(p, {w / 2.0, h / 2.0}, 50,
                                           {{lampColour::red, Face::Disc, frame == 0},
                                            {lampColour::red, Face::Disc, frame == 1}},
                                           false);
                               }});
}

}  // namespace picgen
