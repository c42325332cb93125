// Prohibition signs: red ring on white with a black symbol, the red diagonal bar where the
// sign forbids the symbol, and the special shapes of stop and yield.
#include "signs_draw.h"

#include <QPolygonF>

namespace picgen {

using namespace sg;

namespace {

const QColor ink = colour::black;

enum class Bar { None, Slash };

void add(Registry &bank, const QString &name, Draw draw) {
    bank.stills.push_back({name, 500, 280, [draw](QPainter &p, int w, int h) {
                               signScene(p, w, h, 100, draw);
                           }});
}

// Red ring, black symbol and optionally the red bar over it.
void ringSign(Registry &bank, const QString &name, Draw symbol, Bar bar) {
    add(bank, name, [symbol, bar](QPainter &p) {
        ringPlate(p);
        symbol(p);
        if (bar == Bar::Slash) prohibitionSlash(p);
    });
}

Draw glyph(Pictogram g, qreal scale, QPointF centre = {}) { return pictogram(g, ink, scale, centre); }
Draw arrow(const QPainterPath &shape, qreal scale) { return filled(centredOn(shape), ink, scale); }

// Text such as "40" or "3.5m" filling the inside of the ring.
Draw label(const QString &text, const QRectF &box, const QColor &c = ink, const QFont &f = digitFont()) {
    return [=](QPainter &p) { fitText(p, text, box, c, f); };
}

// Two small triangles that point at the limit from both sides (height or width).
void limitMarks(QPainter &p, bool vertical) {
    for (int s : {-1, 1}) {
        QPolygonF t{QPointF(-17, s * 66.0), QPointF(17, s * 66.0), QPointF(0, s * 44.0)};
        if (!vertical) t = QTransform().rotate(90).map(t);
        p.setBrush(ink);
        p.drawPolygon(t);
    }
}

void overtaking(QPainter &p, const QColor &left, const QColor &right) {
    at(p, {-30, 2}, 0.7, [&](QPainter &q) { carRear(q, left); });
    at(p, {30, 2}, 0.7, [&](QPainter &q) { carRear(q, right); });
}

void endPlate(QPainter &p) {
    ringPlate(p, colour::white, colour::white);
    p.setPen(QPen(colour::endGrey, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 95, 95);
    p.setPen(Qt::NoPen);
}

// Blue field, red ring and red bars: the parking signs.
void parkingSign(QPainter &p, bool cross) {
    ringPlate(p, colour::blue);
    prohibitionSlash(p);
    if (cross) {
        p.save();
        p.scale(-1, 1);
        prohibitionSlash(p);
        p.restore();
    }
}

void oncoming(QPainter &p) {
    const ArrowStyle s{13, 36, 26};
    auto one = [&](qreal x, bool up, const QColor &c) {
        QPainterPath line(QPointF(x, up ? 58 : -58));
        line.lineTo(x, up ? -32 : 32);
        fillPath(p, arrowAlong(line, s.shaft, s.headWidth, s.headLength), c);
    };
    one(-22, false, ink);       // oncoming traffic goes first
    one(22, true, colour::red);  // own direction gives way
}

}  // namespace

void registerProhibitionSigns(Registry &bank) {
    add(bank, "proh_stop.jpg", [](QPainter &p) {
        stopPlate(p);
        fitText(p, QStringLiteral("停"), QRectF(-52, -50, 104, 100), colour::white, cjkFont(QFont::Black));
    });
    add(bank, "proh_yield.jpg", [](QPainter &p) {
        yieldPlate(p);
        fitText(p, QStringLiteral("让"), QRectF(-34, -66, 68, 62), ink, cjkFont(QFont::Black));
    });
    ringSign(bank, "proh_give_way_oncoming.jpg", oncoming, Bar::None);
    add(bank, "proh_no_entry.jpg", [](QPainter &p) {
        ringPlate(p, colour::red);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-66, -14, 132, 28), 2, 2);
        fillPath(p, bar, colour::white);
    });
    ringSign(bank, "proh_no_vehicles.jpg", [](QPainter &) {}, Bar::None);
    ringSign(bank, "proh_no_motor_vehicles.jpg", glyph(carSide, 1.12, {0, 2}), Bar::Slash);
    ringSign(bank, "proh_no_trucks.jpg", glyph(truckSide, 1.1, {0, 2}), Bar::Slash);
    ringSign(bank, "proh_no_motorcycles.jpg", glyph(motorcycleSide, 1.22, {0, -6}), Bar::Slash);
    ringSign(bank, "proh_no_pedestrians.jpg", glyph(walker, 1.2), Bar::Slash);
    ringSign(bank, "proh_no_left_turn.jpg", arrow(arrowTurn(-1), 1.1), Bar::Slash);
    ringSign(bank, "proh_no_right_turn.jpg", arrow(arrowTurn(1), 1.1), Bar::Slash);
    ringSign(bank, "proh_no_straight.jpg", arrow(arrowStraight(), 1.15), Bar::Slash);
    ringSign(bank, "proh_no_u_turn.jpg", arrow(arrowUTurn(), 1.1), Bar::Slash);
    ringSign(bank, "proh_no_overtaking.jpg", [](QPainter &p) { overtaking(p, colour::red, ink); }, Bar::None);
    add(bank, "proh_end_no_overtaking.jpg", [](QPainter &p) {
        endPlate(p);
        overtaking(p, colour::endGrey, colour::endGrey);
        endRestrictionBars(p);
    });
    add(bank, "proh_no_parking.jpg", [](QPainter &p) { parkingSign(p, true); });
    add(bank, "proh_no_long_parking.jpg", [](QPainter &p) { parkingSign(p, false); });
    ringSign(bank, "proh_no_honking.jpg", glyph(horn, 1.1), Bar::Slash);
    for (const QString speed : {"40", "60", "80", "120"}) {
        const qreal width = speed.size() > 2 ? 124 : 104;
        ringSign(bank, QStringLiteral("proh_speed_%1.jpg").arg(speed),
                 label(speed, QRectF(-width / 2, -40, width, 80)), Bar::None);
    }
    add(bank, "proh_end_speed_40.jpg", [](QPainter &p) {
        endPlate(p);
        fitText(p, "40", QRectF(-52, -40, 104, 80), colour::endGrey, digitFont());
        endRestrictionBars(p);
    });
    ringSign(bank, "proh_height_3_5m.jpg", [](QPainter &p) {
        label("3.5m", QRectF(-60, -27, 120, 52))(p);
        limitMarks(p, true);
    }, Bar::None);
    ringSign(bank, "proh_width_3m.jpg", [](QPainter &p) {
        label("3m", QRectF(-29, -26, 58, 52))(p);
        limitMarks(p, false);
    }, Bar::None);
    ringSign(bank, "proh_weight_10t.jpg", label("10t", QRectF(-52, -32, 104, 64)), Bar::None);
    ringSign(bank, "proh_stop_check.jpg",
             label(QStringLiteral("检查"), QRectF(-58, -27, 116, 54), ink, cjkFont(QFont::Black)), Bar::None);
}

}  // namespace picgen
