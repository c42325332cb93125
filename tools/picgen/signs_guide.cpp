// Mandatory signs (blue disc, white symbol), indication signs (blue square or rectangle)
// and expressway guide signs (green rectangle, white text).
#include "signs_draw.h"

#include <QPolygonF>

namespace picgen {

using namespace sg;

namespace {

const QColor fg = colour::white;

void add(Registry &bank, const QString &name, qreal halfWidth, Draw draw) {
    bank.stills.push_back({name, 500, 280, [=](QPainter &p, int w, int h) {
                               signScene(p, w, h, halfWidth, draw);
                           }});
}

void mandatory(Registry &bank, const QString &name, Draw symbol) {
    add(bank, name, 100, [symbol](QPainter &p) {
        mandatoryDisc(p);
        symbol(p);
    });
}

// Blue (or green) plate of the given half width, 200 units tall.
void panel(Registry &bank, const QString &name, qreal halfWidth, const QColor &field, Draw content) {
    add(bank, name, halfWidth, [=](QPainter &p) {
        rectPlate(p, QRectF(-halfWidth, -100, 2 * halfWidth, 200), field);
        content(p);
    });
}

Draw shape(const QPainterPath &path, qreal scale, QPointF centre = {}, qreal rotate = 0) {
    return filled(path, fg, scale, centre, rotate);
}

Draw glyph(Pictogram g, qreal scale, QPointF centre = {}) { return pictogram(g, fg, scale, centre); }

void text(QPainter &p, const QString &t, const QRectF &box, Qt::Alignment a = Qt::AlignCenter,
          const QFont &f = cjkFont()) {
    fitText(p, t, box, fg, f, a);
}

// ---- indication sign contents -------------------------------------------------------

void crosswalk(QPainter &p) {
    at(p, {-4, -20}, 1.25, [](QPainter &q) { walker(q, fg); });
    for (int i = 0; i < 5; ++i) {
        const qreal x = -78 + i * 34;
        p.setBrush(fg);
        p.drawPolygon(QPolygonF{QPointF(x + 8, 48), QPointF(x + 26, 48), QPointF(x + 18, 76), QPointF(x, 76)});
    }
}

void laneArrows(QPainter &p) {
    const ArrowStyle s{18, 46, 30};
    const QPainterPath shapes[] = {arrowTurn(-1, s), arrowStraight(s), arrowTurn(1, s)};
    for (int i = 0; i < 3; ++i) at(p, {-100.0 + i * 100, 0}, 1.2, [&](QPainter &q) { fillPath(q, centredOn(shapes[i]), fg); });
    p.setPen(QPen(fg, 4, Qt::CustomDashLine, Qt::FlatCap));
    QPen pen = p.pen();
    pen.setDashPattern({5, 3.5});
    p.setPen(pen);
    for (qreal x : {-50.0, 50.0}) p.drawLine(QPointF(x, -82), QPointF(x, 82));
    p.setPen(Qt::NoPen);
}

void emergencyBay(QPainter &p) {
    text(p, QStringLiteral("紧急停车带"), QRectF(-120, -78, 240, 50));
    // Road edge with a bay cut into it, a car standing in the bay.
    QPainterPath edge(QPointF(-120, 70));
    edge.lineTo(-66, 70);
    edge.lineTo(-48, 8);
    edge.lineTo(48, 8);
    edge.lineTo(66, 70);
    edge.lineTo(120, 70);
    p.setPen(QPen(fg, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(edge);
    p.setPen(Qt::NoPen);
    at(p, {0, 42}, 0.8, [](QPainter &q) { carSide(q, fg); });
}

void busLane(QPainter &p) {
    at(p, {0, -38}, 1.25, [](QPainter &q) { busSide(q, fg); });
    text(p, QStringLiteral("公交专用"), QRectF(-104, 30, 208, 48));
}

// Expressway emblem: two carriageways running into the distance.
void expresswayEmblem(QPainter &p, QPointF c, qreal size) {
    at(p, c, size / 100, [](QPainter &q) {
        QPainterPath box;
        box.addRoundedRect(QRectF(-50, -50, 100, 100), 10, 10);
        fillPath(q, box, fg);
        const QColor road = colour::green;
        q.setBrush(road);
        q.drawPolygon(QPolygonF{QPointF(-42, 44), QPointF(-5, -36), QPointF(-2, -36), QPointF(-8, 44)});
        q.drawPolygon(QPolygonF{QPointF(42, 44), QPointF(5, -36), QPointF(2, -36), QPointF(8, 44)});
        q.setPen(QPen(fg, 2.2));
        for (int s : {-1, 1})
            for (int i = 0; i < 4; ++i) {
                const qreal y0 = 40 - i * 22, y1 = y0 - 10 + i * 2;
                const qreal x0 = s * (25 - i * 5.2), x1 = s * (25 - (i + 0.45) * 5.2);
                q.drawLine(QPointF(x0, y0), QPointF(x1, y1));
            }
        q.setPen(Qt::NoPen);
    });
}

void exitArrow(QPainter &p, QPointF c, qreal size) {
    at(p, c, size / 100, [](QPainter &q) {
        QPainterPath line(QPointF(-10, 46));
        line.lineTo(-10, 10);
        line.cubicTo(-10, -8, 4, -16, 14, -26);
        fillPath(q, arrowAlong(line, 16, 44, 28), fg);
        q.fillRect(QRectF(-40, -46, 8, 92), fg);
    });
}

void serviceTiles(QPainter &p) {
    const QColor on = colour::green;
    const qreal y = 34, half = 34;
    auto tile = [&](qreal x, const Draw &sym) {
        QPainterPath t;
        t.addRoundedRect(QRectF(x - half, y - half, 2 * half, 2 * half), 5, 5);
        fillPath(p, t, fg);
        at(p, {x, y}, 0.56, sym);
    };
    tile(-90, [&](QPainter &q) {  // fuel pump
        QPainterPath pump;
        pump.addRoundedRect(QRectF(-34, -40, 40, 82), 4, 4);
        pump.addRect(QRectF(-40, 36, 52, 8));
        QPainterPath window;
        window.addRect(QRectF(-26, -32, 24, 20));
        fillPath(q, pump.simplified().subtracted(window), on);
        q.setPen(QPen(on, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        q.setBrush(Qt::NoBrush);
        q.drawPolyline(QPolygonF{QPointF(6, -20), QPointF(24, -10), QPointF(24, 24), QPointF(34, 24),
                                 QPointF(34, -24), QPointF(24, -36)});
        q.setPen(Qt::NoPen);
    });
    tile(0, [&](QPainter &q) {  // fork and knife
        q.setPen(QPen(on, 8, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(QPointF(-16, -10), QPointF(-16, 42));
        q.setPen(QPen(on, 4, Qt::SolidLine, Qt::RoundCap));
        for (qreal x : {-26.0, -16.0, -6.0}) q.drawLine(QPointF(x, -40), QPointF(x, -16));
        q.drawLine(QPointF(-26, -14), QPointF(-6, -14));
        q.setPen(Qt::NoPen);
        QPainterPath knife(QPointF(14, 42));
        knife.lineTo(14, -40);
        knife.cubicTo(30, -30, 30, 0, 22, 4);
        knife.lineTo(22, 42);
        knife.closeSubpath();
        fillPath(q, knife, on);
    });
    tile(90, [&](QPainter &q) { fitText(q, "P", QRectF(-30, -40, 60, 80), on, digitFont()); });
}

}  // namespace

void registerMandatoryAndGuideSigns(Registry &bank) {
    // ---- mandatory ----
    mandatory(bank, "mand_straight.jpg", shape(arrowStraight(), 1.3));
    mandatory(bank, "mand_left.jpg", shape(arrowTurn(-1), 1.3));
    mandatory(bank, "mand_right.jpg", shape(arrowTurn(1), 1.3));
    mandatory(bank, "mand_straight_left.jpg", shape(centredOn(arrowStraightTurn(-1)), 1.3));
    mandatory(bank, "mand_straight_right.jpg", shape(centredOn(arrowStraightTurn(1)), 1.3));
    mandatory(bank, "mand_keep_right.jpg", shape(arrowStraight(), 1.25, {}, 135));
    mandatory(bank, "mand_roundabout.jpg", shape(arrowRoundabout(), 1.65));
    mandatory(bank, "mand_min_speed_50.jpg",
              [](QPainter &p) { fitText(p, "50", QRectF(-54, -42, 108, 84), fg, digitFont()); });
    mandatory(bank, "mand_honk.jpg", glyph(horn, 1.3));
    mandatory(bank, "mand_motor_lane.jpg", glyph(carSide, 1.3, {0, 4}));
    mandatory(bank, "mand_non_motor_lane.jpg", glyph(bicycleSide, 1.3, {0, -2}));
    mandatory(bank, "mand_walk.jpg", glyph(walker, 1.45, {0, -4}));

    // ---- indication ----
    const QColor blue = colour::blue, green = colour::green;
    panel(bank, "ind_crosswalk.jpg", 100, blue, crosswalk);
    panel(bank, "ind_parking.jpg", 100, blue,
          [](QPainter &p) { fitText(p, "P", QRectF(-50, -66, 100, 132), fg, digitFont()); });
    panel(bank, "ind_one_way.jpg", 70, blue, shape(arrowStraight({24, 62, 40}), 1.5));
    panel(bank, "ind_u_turn_allowed.jpg", 100, blue, shape(arrowUTurn(), 1.35));
    panel(bank, "ind_bus_lane.jpg", 120, blue, busLane);
    panel(bank, "ind_lanes_direction.jpg", 150, blue, laneArrows);
    panel(bank, "ind_emergency_bay.jpg", 140, blue, emergencyBay);

    // ---- expressway guide signs ----
    panel(bank, "ind_expressway_start.jpg", 185, green, [](QPainter &p) {
        expresswayEmblem(p, {-112, 0}, 110);
        text(p, QStringLiteral("高速公路"), QRectF(-40, -62, 200, 56), Qt::AlignLeft);
        text(p, QStringLiteral("起点"), QRectF(-40, 12, 200, 56), Qt::AlignLeft);
    });
    panel(bank, "ind_expressway_exit.jpg", 185, green, [](QPainter &p) {
        text(p, QStringLiteral("城东"), QRectF(-150, -80, 300, 60));
        p.fillRect(QRectF(-170, -6, 340, 3), fg);
        exitArrow(p, {-130, 46}, 70);
        text(p, QStringLiteral("出口"), QRectF(-86, 22, 120, 48), Qt::AlignLeft);
        fitText(p, "2 km", QRectF(50, 22, 110, 48), fg, digitFont(), Qt::AlignLeft);
    });
    panel(bank, "ind_service_area.jpg", 185, green, [](QPainter &p) {
        text(p, QStringLiteral("服务区"), QRectF(-150, -80, 170, 56), Qt::AlignLeft);
        fitText(p, "2 km", QRectF(50, -80, 110, 56), fg, digitFont(), Qt::AlignLeft);
        serviceTiles(p);
    });
}

}  // namespace picgen
