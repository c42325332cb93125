// Warning signs: yellow triangle, black band and black pictogram.
//
// Pictograms are drawn in sign units. The yellow field of the triangle runs from its apex at
// y = -69 to its base at y = 84; at height y it is about (y + 69) * 0.58 wide on each side.
#include "signs_draw.h"

#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace picgen {

using namespace sg;

namespace {

const QColor ink = colour::black;

void stroke(QPainter &p, const QPainterPath &path, qreal width, Qt::PenCapStyle cap = Qt::FlatCap) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, width, Qt::SolidLine, cap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
}

QPainterPath line(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (QPointF pt : pts) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    return path;
}

// Road-outline symbols: a thick black centre line ending in an arrow head.
void roadArrow(QPainter &p, const QPainterPath &centre, qreal shaft = 15) {
    fillPath(p, arrowAlong(centre, shaft, shaft * 2.7, shaft * 1.7), ink);
}

void add(Registry &bank, const char *name, Draw symbol) {
    bank.stills.push_back({name, 500, 280, [symbol](QPainter &p, int w, int h) {
                               signScene(p, w, h, 100, [&](QPainter &q) {
                                   warningPlate(q);
                                   q.setClipPath(warningField());
                                   symbol(q);
                               });
                           }});
}

// ---- pictograms only used on warning signs ------------------------------------------

void sharpTurn(QPainter &p, int side) {
    QPainterPath c(QPointF(-side * 14, 80));
    c.lineTo(-side * 14, 18);
    c.quadTo(-side * 14, 6, -side * 2, 6);
    c.lineTo(side * 8, 6);
    roadArrow(p, c);
}

void reverseCurve(QPainter &p) {
    QPainterPath c(QPointF(14, 80));
    c.lineTo(14, 58);
    c.cubicTo(14, 36, -12, 36, -12, 14);
    c.lineTo(-12, 4);
    roadArrow(p, c);
}

void windingRoad(QPainter &p) {
    QPainterPath c(QPointF(0, 80));
    for (int y = 80; y >= 4; --y) c.lineTo(15 * std::sin((80 - y) / 76.0 * 2.5 * M_PI), y);
    roadArrow(p, c, 13);
}

void steepSlope(QPainter &p, bool up) {
    const int s = up ? 1 : -1;  // +1: ground rises to the right
    const qreal halfBase = 60, bottom = 78, top = 12;
    fillPath(p, poly({{-halfBase, bottom}, {halfBase, bottom}, {s * halfBase, top}}), ink);
    const qreal slope = std::atan2(bottom - top, 2 * halfBase);
    const QPointF onGround(0, (bottom + top) / 2);
    const QPointF normal(-s * std::sin(slope), -std::cos(slope));
    at(p, onGround + normal * 15, 0.6, [](QPainter &q) { carSide(q, ink); }, true, -s * qRadiansToDegrees(slope));
}

void edges(QPainter &p, bool left, bool right, bool bridgeFlares) {
    for (int side : {-1, 1}) {
        const bool narrows = side < 0 ? left : right;
        QPainterPath e;
        if (bridgeFlares) {
            e = line({{side * 40.0, 80}, {side * 20.0, 60}, {side * 20.0, 4}, {side * 30.0, -8}});
        } else if (narrows) {
            e = line({{side * 36.0, 80}, {side * 36.0, 46}, {side * 15.0, 16}, {side * 15.0, -26}});
        } else {
            e = line({{side * 15.0, 80}, {side * 15.0, -26}});
        }
        stroke(p, e, 10);
    }
}

void twoWay(QPainter &p) {
    roadArrow(p, line({{16, 80}, {16, 0}}), 13);
    roadArrow(p, line({{-16, -16}, {-16, 58}}), 13);
}

void children(QPainter &p) {
    auto child = [](QPainter &q) {
        Stick s;
        s.head = {-4, -34};
        s.headR = 11;
        s.neck = {-1, -19};
        s.hip = {4, 8};
        s.lElbow = {-14, -8};
        s.lHand = {-22, 2};
        s.rElbow = {12, -8};
        s.rHand = {20, -16};
        s.lKnee = {-10, 24};
        s.lFoot = {-22, 40};
        s.rKnee = {14, 24};
        s.rFoot = {18, 44};
        s.limb = 9;
        s.torso = 17;
        stickFigure(q, s, ink);
        // school bag
        QPainterPath bag;
        bag.addRoundedRect(QRectF(4, -18, 13, 20), 3, 3);
        fillPath(q, bag, ink);
    };
    at(p, {-18, 36}, 0.9, child);
    at(p, {26, 48}, 0.68, child);
}

void cow(QPainter &p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(-30, -16, 72, 34), 11, 11);
    body = body.united(poly({{-28, -12}, {-42, -16}, {-53, -4}, {-51, 8}, {-40, 8}, {-28, 8}}))
               .united(poly({{-43, -15}, {-48, -27}, {-40, -17}}))
               .united(poly({{-36, -14}, {-34, -27}, {-30, -14}}));
    for (qreal x : {-24.0, -12.0, 22.0, 33.0}) {
        QPainterPath leg;
        leg.addRoundedRect(QRectF(x, 4, 8, 36), 2, 2);
        body = body.united(leg);
    }
    fillPath(p, body.simplified(), ink);
    stroke(p, line({{41, -12}, {48, 2}, {47, 18}}), 3.5, Qt::RoundCap);
}

void signalLights(QPainter &p) {
    QPainterPath housing;
    housing.addRoundedRect(QRectF(-17, -34, 34, 112), 7, 7);
    fillPath(p, housing, ink);
    const QColor lamps[] = {QColor(0xE6, 0x1E, 0x1E), QColor(0xF5, 0xC4, 0x00), QColor(0x1F, 0xA0, 0x4A)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(0, -15 + i * 37), 12, 12);
    }
}

void fallingRocks(QPainter &p) {
    fillPath(p,
             poly({{-34, -30}, {-16, -16}, {-22, 8}, {-8, 30}, {-16, 52}, {-6, 82}, {-90, 82},
                   {-60, -30}}),
             ink);
    fillPath(p, poly({{8, 4}, {22, -2}, {30, 10}, {24, 22}, {10, 20}}), ink);
    fillPath(p, poly({{28, 38}, {42, 34}, {50, 46}, {42, 58}, {28, 54}}), ink);
    fillPath(p, poly({{6, 56}, {16, 52}, {22, 62}, {12, 70}}), ink);
}

void crosswind(QPainter &p) {
    stroke(p, line({{-36, 82}, {-36, -6}}), 6);
    const QPointF a(-33, 2), b(-33, 32), c(40, 22), d(40, 12);  // sock outline, mouth at the pole
    auto at = [&](qreal t, bool top) { return top ? a + (d - a) * t : b + (c - b) * t; };
    for (int i = 0; i < 4; ++i) {
        const qreal t0 = i / 4.0, t1 = (i + 1) / 4.0;
        const QPainterPath band = poly({at(t0, true), at(t1, true), at(t1, false), at(t0, false)});
        if (i % 2 == 0) fillPath(p, band, ink);
    }
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{a, d, c, b});
    p.setPen(Qt::NoPen);
}

void slippery(QPainter &p) {
    at(p, {0, 10}, 0.55, [](QPainter &q) { carRear(q, ink); }, false, -8);
    for (int side : {-1, 1}) {
        QPainterPath t(QPointF(side * 13, 30));
        for (int y = 30; y <= 80; ++y) t.lineTo(side * 13 + 9 * std::sin((y - 30) / 50.0 * 2 * M_PI), y);
        stroke(p, t, 4.5, Qt::RoundCap);
    }
}

void village(QPainter &p) {
    auto house = [&](QRectF wall, qreal eaves, qreal ridge, QRectF door) {
        QPainterPath h;
        h.addRect(wall);
        h = h.united(poly({{wall.left() - eaves, wall.top() + 2}, {wall.center().x(), ridge},
                           {wall.right() + eaves, wall.top() + 2}}));
        QPainterPath d;
        d.addRect(door);
        fillPath(p, h.subtracted(d), ink);
    };
    house(QRectF(-46, 34, 44, 42), 7, 2, QRectF(-30, 54, 12, 22));
    house(QRectF(8, 44, 36, 32), 6, 20, QRectF(20, 60, 11, 16));
}

void tunnel(QPainter &p) {
    QPainterPath portal;
    portal.addEllipse(QPointF(0, 30), 46, 46);
    portal.addRect(QRectF(-46, 30, 92, 48));
    portal.setFillRule(Qt::WindingFill);
    QPainterPath opening;
    opening.addEllipse(QPointF(0, 38), 28, 28);
    opening.addRect(QRectF(-28, 38, 56, 40));
    opening.setFillRule(Qt::WindingFill);
    fillPath(p, portal.simplified().subtracted(opening.simplified()), ink);
    p.fillRect(QRectF(-62, 76, 124, 6), ink);
}

void locomotive(QPainter &p) {
    QPainterPath loco;
    loco.addRoundedRect(QRectF(-42, -12, 60, 24), 6, 6);
    loco.addRect(QRectF(-35, -30, 11, 20));             // chimney
    loco.addRect(QRectF(-38, -34, 17, 6));               // chimney cap
    loco.addRoundedRect(QRectF(-14, -20, 12, 10), 4, 4);  // dome
    loco.addRect(QRectF(14, -32, 32, 44));               // cab
    loco.addRect(QRectF(10, -36, 40, 5));                // cab roof
    loco.addRect(QRectF(-46, 8, 96, 8));                 // frame
    loco.addPolygon(QPolygonF{QPointF(-46, 8), QPointF(-54, 20), QPointF(-42, 20)});  // cowcatcher
    loco.setFillRule(Qt::WindingFill);
    QPainterPath window;
    window.addRect(QRectF(22, -24, 16, 12));
    QPainterPath shape = loco.simplified().subtracted(window);
    for (QPointF w : {QPointF(-30, 20), QPointF(-8, 20), QPointF(14, 20), QPointF(38, 21)}) {
        const qreal r = w.x() > 30 ? 7 : 10;
        QPainterPath wheel;
        wheel.addEllipse(w, r, r);
        QPainterPath gap;
        gap.addEllipse(w, r + 2.5, r + 2.5);
        shape = shape.subtracted(gap).united(wheel);
    }
    fillPath(p, shape.simplified(), ink);
}

void fence(QPainter &p) {
    QPainterPath f;
    for (int i = 0; i < 6; ++i) {
        const qreal x = -42 + i * 16.8;
        f.addPolygon(QPolygonF{QPointF(x - 4, 78), QPointF(x - 4, 26), QPointF(x, 18), QPointF(x + 4, 26),
                               QPointF(x + 4, 78)});
    }
    f.addRect(QRectF(-50, 34, 100, 8));
    f.addRect(QRectF(-50, 60, 100, 8));
    f.setFillRule(Qt::WindingFill);
    fillPath(p, f.simplified(), ink);
}

void collision(QPainter &p) {
    at(p, {-26, 56}, 0.56, [](QPainter &q) { carSide(q, ink); }, true, -14);
    at(p, {26, 56}, 0.56, [](QPainter &q) { carSide(q, ink); }, false, 14);
    QPolygonF star;
    for (int k = 0; k < 16; ++k) {
        const qreal a = M_PI * k / 8, r = k % 2 ? 6 : 15;
        star << QPointF(r * std::sin(a), 18 - r * std::cos(a));
    }
    p.setBrush(ink);
    p.drawPolygon(star);
}

void keepDistance(QPainter &p) {
    at(p, {-32, 38}, 0.52, [](QPainter &q) { carSide(q, ink); });
    at(p, {32, 38}, 0.52, [](QPainter &q) { carSide(q, ink); });
    QPainterPath c(QPointF(0, 66));
    c.lineTo(-24, 66);
    fillPath(p, arrowAlong(c, 5, 16, 12), ink);
    QPainterPath d(QPointF(0, 66));
    d.lineTo(24, 66);
    fillPath(p, arrowAlong(d, 5, 16, 12), ink);
}

void roadWork(QPainter &p) {
    at(p, {-8, 38}, 0.88, [](QPainter &q) {
        Stick s;
        s.head = {-20, -36};
        s.neck = {-15, -24};
        s.hip = {-6, 6};
        s.lElbow = {-2, -12};
        s.lHand = {10, -4};
        s.rElbow = {-8, -6};
        s.rHand = {2, 8};
        s.lKnee = {-16, 24};
        s.lFoot = {-24, 44};
        s.rKnee = {6, 24};
        s.rFoot = {8, 44};
        stickFigure(q, s, ink);
        q.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(QPointF(-2, -12), QPointF(26, 26));
        q.setPen(Qt::NoPen);
        fillPath(q, poly({{20, 24}, {32, 20}, {38, 34}, {28, 38}}), ink);
        QPainterPath pile;
        pile.addEllipse(QRectF(34, 26, 44, 40));
        QPainterPath ground;
        ground.addRect(QRectF(30, 46, 50, 30));
        fillPath(q, pile.subtracted(ground), ink);
    });
}

void danger(QPainter &p) {
    fillPath(p, poly({{-9, -28}, {9, -28}, {5, 46}, {-5, 46}}), ink);
    p.setBrush(ink);
    p.drawEllipse(QPointF(0, 64), 9, 9);
}

void leftMerge(QPainter &p) {
    stroke(p, line({{12, 82}, {12, -26}}), 13);
    QPainterPath branch(QPointF(-44, 80));
    branch.cubicTo(-44, 56, 12, 40, 12, 8);
    stroke(p, branch, 11);
}

void bumpyRoad(QPainter &p) {
    QPainterPath road;
    road.addRect(QRectF(-62, 62, 124, 14));
    for (qreal x : {-24.0, 24.0}) road.addEllipse(QPointF(x, 64), 17, 17);
    road.setFillRule(Qt::WindingFill);
    fillPath(p, road.simplified(), ink);
}

}  // namespace

void registerWarningSigns(Registry &bank) {
    add(bank, "warn_crossroads.jpg", [](QPainter &p) {
        p.fillRect(QRectF(-8.5, -30, 17, 110), ink);
        p.fillRect(QRectF(-54, 22, 108, 17), ink);
    });
    add(bank, "warn_t_junction.jpg", [](QPainter &p) {
        p.fillRect(QRectF(-44, 8, 88, 17), ink);
        p.fillRect(QRectF(-8.5, 8, 17, 72), ink);
    });
    add(bank, "warn_sharp_left.jpg", [](QPainter &p) { sharpTurn(p, -1); });
    add(bank, "warn_sharp_right.jpg", [](QPainter &p) { sharpTurn(p, 1); });
    add(bank, "warn_reverse_curve.jpg", reverseCurve);
    add(bank, "warn_winding_road.jpg", windingRoad);
    add(bank, "warn_steep_up.jpg", [](QPainter &p) { steepSlope(p, true); });
    add(bank, "warn_steep_down.jpg", [](QPainter &p) { steepSlope(p, false); });
    add(bank, "warn_narrow_both.jpg", [](QPainter &p) { edges(p, true, true, false); });
    add(bank, "warn_narrow_right.jpg", [](QPainter &p) { edges(p, false, true, false); });
    add(bank, "warn_narrow_bridge.jpg", [](QPainter &p) { edges(p, false, false, true); });
    add(bank, "warn_two_way.jpg", twoWay);
    add(bank, "warn_pedestrians.jpg", [](QPainter &p) {
        at(p, {0, 22}, 0.9, [](QPainter &q) { walker(q, ink); });
        for (int i = 0; i < 6; ++i) p.fillRect(QRectF(-53 + i * 19, 68, 11, 11), ink);
    });
    add(bank, "warn_children.jpg", children);
    add(bank, "warn_animals.jpg", [](QPainter &p) { at(p, {2, 44}, 0.98, cow); });
    add(bank, "warn_signal_lights.jpg", signalLights);
    add(bank, "warn_falling_rocks.jpg", fallingRocks);
    add(bank, "warn_crosswind.jpg", crosswind);
    add(bank, "warn_slippery.jpg", slippery);
    add(bank, "warn_village.jpg", village);
    add(bank, "warn_tunnel.jpg", tunnel);
    add(bank, "warn_rail_unguarded.jpg", [](QPainter &p) { at(p, {0, 48}, 0.98, locomotive); });
    add(bank, "warn_rail_guarded.jpg", fence);
    add(bank, "warn_non_motor.jpg", [](QPainter &p) {
        at(p, {0, 46}, 0.98, [](QPainter &q) { bicycleSide(q, ink); });
    });
    add(bank, "warn_accident_area.jpg", collision);
    add(bank, "warn_keep_distance.jpg", keepDistance);
    add(bank, "warn_road_work.jpg", roadWork);
    add(bank, "warn_danger.jpg", danger);
    add(bank, "warn_left_merge.jpg", leftMerge);
    add(bank, "warn_bumpy_road.jpg", bumpyRoad);
}

}  // namespace picgen
