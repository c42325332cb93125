// Pictograms used on several signs: vehicles, people, horn. Box -50..50, facing left.
#include "signs_draw.h"

#include <QPolygonF>

namespace picgen::sg {

namespace {

QPainterPath circle(QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath rect(const QRectF &r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath roundRect(const QRectF &r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Cuts wheel arches into body and adds solid wheels with a hub hole.
QPainterPath withWheels(QPainterPath body, std::initializer_list<QPointF> hubs, qreal r) {
    for (QPointF h : hubs) body = body.subtracted(circle(h, r + 2.5));
    for (QPointF h : hubs) body = body.united(circle(h, r).subtracted(circle(h, r * 0.38)));
    return body.simplified();
}

void strokeLines(QPainter &p, const QColor &c, qreal width,
                 std::initializer_list<std::pair<QPointF, QPointF>> lines) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &[a, b] : lines) p.drawLine(a, b);
    p.setPen(Qt::NoPen);
}

}  // namespace

void carSide(QPainter &p, const QColor &c) {
    QPainterPath body = roundRect(QRectF(-48, -4, 96, 20), 6)
                            .united(poly({{-33, -2}, {-19, -25}, {17, -25}, {31, -2}}));
    body = body.subtracted(poly({{-25, -5}, {-15, -20}, {-2, -20}, {-2, -5}}))
               .subtracted(poly({{2, -5}, {2, -20}, {14, -20}, {24, -5}}));
    fillPath(p, withWheels(body, {{-27, 16}, {27, 16}}, 10.5), c);
}

void carRear(QPainter &p, const QColor &c) {
    QPainterPath body = roundRect(QRectF(-36, -6, 72, 24), 5)
                            .united(poly({{-29, -4}, {-22, -28}, {22, -28}, {29, -4}}));
    body = body.subtracted(poly({{-22, -8}, {-17, -24}, {17, -24}, {22, -8}}))
               .subtracted(roundRect(QRectF(-14, 4, 28, 8), 1.5));
    body = body.united(roundRect(QRectF(-34, 16, 13, 14), 2)).united(roundRect(QRectF(21, 16, 13, 14), 2));
    fillPath(p, body.simplified(), c);
}

void truckSide(QPainter &p, const QColor &c) {
    QPainterPath body = poly({{-49, 13}, {-49, -4}, {-43, -22}, {-22, -22}, {-22, 13}})
                            .united(rect(QRectF(-19, -32, 68, 42)))
                            .united(rect(QRectF(-49, 7, 98, 8)));
    body = body.subtracted(poly({{-45, -5}, {-40, -18}, {-27, -18}, {-27, -5}}));
    fillPath(p, withWheels(body, {{-36, 17}, {20, 17}, {38, 17}}, 8.5), c);
}

void busSide(QPainter &p, const QColor &c) {
    QPainterPath body = roundRect(QRectF(-50, -28, 100, 44), 6);
    for (int i = 0; i < 5; ++i)
        body = body.subtracted(roundRect(QRectF(-29 + i * 15.5, -22, 12, 15), 2));
    body = body.subtracted(roundRect(QRectF(-45, -22, 11, 32), 2));  // front door
    fillPath(p, withWheels(body, {{-26, 17}, {30, 17}}, 9), c);
}

void motorcycleSide(QPainter &p, const QColor &c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 6));
    p.drawEllipse(QPointF(-32, 20), 14, 14);
    p.drawEllipse(QPointF(32, 20), 14, 14);
    fillPath(p, circle({-32, 20}, 4).united(circle({32, 20}, 4)), c);
    // tank and seat, engine, rear frame
    fillPath(p,
             poly({{-20, -6}, {-6, -12}, {6, -8}, {34, -8}, {36, -2}, {6, 2}, {-14, 4}})
                 .united(poly({{-10, 2}, {12, 2}, {10, 18}, {-6, 18}})),
             c);
    strokeLines(p, c, 5,
                {{{-32, 20}, {-20, -14}},   // fork
                 {{-20, -14}, {-28, -20}},  // handlebar
                 {{8, 0}, {32, 20}},        // swing arm
                 {{-2, 14}, {30, 8}}});     // exhaust
}

void bicycleSide(QPainter &p, const QColor &c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 5));
    p.drawEllipse(QPointF(-29, 18), 18, 18);
    p.drawEllipse(QPointF(29, 18), 18, 18);
    const QPointF front(-29, 18), rear(29, 18), crank(2, 18), seat(10, -10), head(-20, -10);
    strokeLines(p, c, 5,
                {{rear, crank}, {crank, seat}, {seat, rear}, {seat, head}, {head, crank},
                 {head, front}, {head, {-22, -20}}, {{-26, -21}, {-14, -21}},
                 {seat, {12, -16}}, {{5, -17}, {19, -17}}});
}

void stickFigure(QPainter &p, const Stick &s, const QColor &c) {
    QPen limb(c, s.limb, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(limb);
    p.drawPolyline(QPolygonF{s.neck, s.lElbow, s.lHand});
    p.drawPolyline(QPolygonF{s.neck, s.rElbow, s.rHand});
    p.drawPolyline(QPolygonF{s.hip, s.lKnee, s.lFoot});
    p.drawPolyline(QPolygonF{s.hip, s.rKnee, s.rFoot});
    limb.setWidthF(s.torso);
    p.setPen(limb);
    p.drawLine(s.neck, s.hip);
    fillPath(p, circle(s.head, s.headR), c);
}

void walker(QPainter &p, const QColor &c) {
    Stick s;
    s.head = {-3, -39};
    s.neck = {-1, -25};
    s.hip = {4, 6};
    s.lElbow = {-11, -11};
    s.lHand = {-20, 1};
    s.rElbow = {11, -12};
    s.rHand = {19, -1};
    s.lKnee = {-8, 24};
    s.lFoot = {-20, 44};
    s.rKnee = {12, 25};
    s.rFoot = {16, 45};
    stickFigure(p, s, c);
}

void standingPerson(QPainter &p, const QColor &c) {
    Stick s;
    s.head = {0, -39};
    s.neck = {0, -25};
    s.hip = {0, 7};
    s.lElbow = {-12, -10};
    s.lHand = {-14, 6};
    s.rElbow = {12, -10};
    s.rHand = {14, 6};
    s.lKnee = {-6, 26};
    s.lFoot = {-7, 46};
    s.rKnee = {6, 26};
    s.rFoot = {7, 46};
    stickFigure(p, s, c);
}

void horn(QPainter &p, const QColor &c) {
    QPainterPath h(QPointF(-42, -5));
    h.lineTo(-8, -5);
    h.quadTo(14, -8, 30, -28);
    h.lineTo(36, -28);
    h.lineTo(36, 28);
    h.lineTo(30, 28);
    h.quadTo(14, 8, -8, 5);
    h.lineTo(-42, 5);
    h.closeSubpath();
    fillPath(p, h.united(roundRect(QRectF(-48, -10, 8, 20), 2)).simplified(), c);
}

}  // namespace picgen::sg
