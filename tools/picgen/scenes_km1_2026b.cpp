// Subject-1 pictures of the 2026 second growth: an electric car's READY lamp and two
// situations that stop just before the learner has to act (what should the driver do next).
#include "scenes_roads.h"
#include "signs_draw.h"

namespace picgen {

using namespace kit;

namespace {

// ---------------------------------------------------------------- electric car ready to drive

// The cluster of an electric car with its power switch on: a power meter instead of a rev
// counter, the gear in P and the green READY lamp lit.
void evReady(QPainter &p, int w, int h) {
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(30, 33, 38));
    bg.setColorAt(1, QColor(10, 11, 13));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // power meter on the left (CHARGE below zero, POWER above), needle at zero
    const QPointF c(130, 150);
    const qreal r = 96;
    p.setPen(QPen(QColor(80, 84, 92), 4));
    p.setBrush(QColor(18, 20, 24));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(60, 190, 110), 8, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - r + 14, c.y() - r + 14, 2 * (r - 14), 2 * (r - 14)), 180 * 16, -40 * 16);
    p.setPen(QPen(QColor(90, 170, 240), 8, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - r + 14, c.y() - r + 14, 2 * (r - 14), 2 * (r - 14)), 140 * 16, -170 * 16);
    p.setPen(QColor(200, 204, 210));
    p.setFont(QFont("DejaVu Sans", 10, QFont::Bold));
    p.drawText(QRectF(c.x() - 70, c.y() + 26, 70, 18), Qt::AlignCenter, "CHARGE");
    p.drawText(QRectF(c.x() + 2, c.y() + 26, 70, 18), Qt::AlignCenter, "POWER");
    p.setPen(QPen(QColor(250, 90, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-r * 0.7, -r * 0.25));
    p.setBrush(QColor(120, 124, 130));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 8, 8);
    // speed read-out on the right: 0 km/h, battery level, gear P
    p.setPen(QColor(235, 238, 242));
    p.setFont(QFont("DejaVu Sans", 46, QFont::Bold));
    p.drawText(QRectF(300, 44, 150, 60), Qt::AlignCenter, "0");
    p.setFont(QFont("DejaVu Sans", 12));
    p.drawText(QRectF(300, 100, 150, 20), Qt::AlignCenter, "km/h");
    p.setPen(QPen(QColor(200, 204, 210), 2));
    p.setBrush(Qt::NoBrush);
    const QRectF cell(318, 138, 104, 26);
    p.drawRoundedRect(cell, 4, 4);
    p.fillRect(QRectF(cell.right(), cell.center().y() - 5, 5, 10), QColor(200, 204, 210));
    p.fillRect(cell.adjusted(4, 4, -4 - cell.width() * 0.3, -4), QColor(60, 190, 110));
    p.setFont(QFont("DejaVu Sans", 20, QFont::Bold));
    p.setPen(QColor(235, 238, 242));
    p.drawText(QRectF(270, 180, 40, 34), Qt::AlignCenter, "P");
    p.setPen(QColor(110, 114, 120));
    p.drawText(QRectF(306, 180, 120, 34), Qt::AlignCenter, "R  N  D");
    // the READY lamp
    glow(p, QPointF(370, 240), 52, QColor(70, 220, 110), 90);
    p.setPen(QColor(80, 235, 120));
    p.setFont(QFont("DejaVu Sans", 26, QFont::Bold));
    p.drawText(QRectF(290, 220, 160, 40), Qt::AlignCenter, "READY");
}

// ---------------------------------------------------------------- expressway: car stopped ahead

// Three lanes and a hard shoulder. A car stands in the right-hand lane with its hazard lamps
// flashing and a warning triangle behind it; our car comes up in that lane, another car
// passes in the middle lane. The animation ends before we do anything.
void stoppedCarAhead(QPainter &p, int w, int h, int i, int n) {
    const Expressway e{.top = 48, .laneW = 40, .lanes = 3, .shoulderW = 40};
    drawExpressway(p, w, h, e);
    const qreal t = progress(i, n);
    car(p, {420, e.laneY(2)}, 0, kWhiteCar, hazard(blinkOn(i)), 56);
    warningTriangle(p, {330, e.laneY(2) + 8}, 14);
    car(p, {lerp(-60, 560, t), e.laneY(1)}, 0, kSilver, {}, 56);
    car(p, {lerp(150, 520, t), e.laneY(0)}, 0, kGreenCar, {}, 56);
    car(p, {lerp(-30, 190, smooth(t)), e.laneY(2)}, 0, kOurs, {false, false, t > 0.6, false}, 56);
}

// ---------------------------------------------------------------- lane closed ahead, queue

// Two lanes to the right; road works close the right-hand lane with a row of cones. Traffic
// in both lanes creeps along; the front car of the right-hand lane signals left to merge
// beside our car. The animation ends before we let it in or not.
void laneClosedMerge(QPainter &p, int w, int h, int i, int n) {
    const RoadH r{.centre = 96, .laneW = 48, .east = 2, .west = 1, .line = RoadH::DoubleYellow};
    drawRoadH(p, w, h, r);
    const qreal t = progress(i, n);
    // the cone taper from the lane line to the kerb, then cones along the closed lane
    const qreal laneLine = r.centre + r.laneW;
    auto cone = [&](QPointF c) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 110, 30));
        p.drawEllipse(c, 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 3.5, 3.5);
    };
    for (int k = 0; k < 5; ++k) cone({330.0 + k * 18, r.bottom() - 6 - k * (r.bottom() - laneLine - 6) / 4.0});
    for (qreal x = 420; x < w; x += 22) cone({x, laneLine + 4});
    p.fillRect(QRectF(440, laneLine + 12, w - 440, r.bottom() - laneLine - 16), QColor(120, 110, 96));
    label(p, QPointF(470, r.bottom() - 18), "施工", 15, Qt::white, QColor(200, 70, 30));
    // traffic in the open lane creeps forward
    const qreal creep = 30 * t;
    for (int k = 0; k < 3; ++k)
        car(p, {400 - k * 72.0 + creep, r.eastLane(0)}, 0, k % 2 ? kWhiteCar : kDark, {false, false, true, false}, 58);
    car(p, {184 + creep, r.eastLane(0)}, 0, kOurs, {false, false, t < 0.3, false}, 58);
    // in the closing lane: the front car signals left, the others queue behind it
    car(p, {250 + creep * 0.6, r.eastLane(1)}, 0, kRedCar, {blinkOn(i), false, true, false}, 58);
    car(p, {170 + creep * 0.6, r.eastLane(1)}, 0, kSilver, {false, false, true, false}, 58);
    car(p, {90 + creep * 0.6, r.eastLane(1)}, 0, kGreenCar, {false, false, true, false}, 58);
    car(p, {100 + creep, r.eastLane(0)}, 0, kWhiteCar, {false, false, true, false}, 58);
    // oncoming traffic
    car(p, {lerp(540, -40, t), r.westLane(0)}, 180, kSilver, {}, 58);
}


// ---------------------------------------------------------------- markings seen from above

// A straight one-way road going north (up the picture) with two lanes between grass verges.
void northRoad(QPainter &p, int w, int h, qreal x0, qreal x1) {
    grass(p, QRectF(0, 0, x0, h));
    grass(p, QRectF(x1, 0, w - x1, h), kGrass, 9);
    asphalt(p, QRectF(x0, 0, x1 - x0, h));
    marking(p, {x0 + 6, 0}, {x0 + 6, qreal(h)}, kWhiteLine, 4);
    marking(p, {x1 - 6, 0}, {x1 - 6, qreal(h)}, kWhiteLine, 4);
}

// White solid-and-dashed line between two lanes of one direction: the solid line on the
// left-hand lane's side, the dashed line on the right-hand lane's side.
void whiteSolidDashed(QPainter &p, int w, int h) {
    const qreal x0 = 150, x1 = 350, mid = 250;
    northRoad(p, w, h, x0, x1);
    marking(p, {mid - 6, 0}, {mid - 6, qreal(h)}, kWhiteLine, 5);
    marking(p, {mid + 6, 0}, {mid + 6, qreal(h)}, kWhiteLine, 5, 40, 36, 10);
    car(p, {200, 90}, -90, kWhiteCar, {}, 62);
    car(p, {300, 200}, -90, kRedCar, {}, 62);
}

// Side road meeting a main road: two parallel white solid lines across the side road's lane
// and the word 停 painted before them. The main road runs across the top.
void stopGiveWayLines(QPainter &p, int w, int h) {
    const qreal roadTop = 20, roadBottom = 120, x0 = 190, x1 = 310;
    grass(p, QRectF(0, 0, w, h));
    asphalt(p, QRectF(0, roadTop, w, roadBottom - roadTop));
    asphalt(p, QRectF(x0, roadBottom - 2, x1 - x0, h - roadBottom + 2));
    marking(p, {0, roadTop + 5}, {qreal(w), roadTop + 5}, kWhiteLine, 3);
    marking(p, {0, (roadTop + roadBottom) / 2}, {qreal(w), (roadTop + roadBottom) / 2}, kYellowLine, 3, 30, 24);
    marking(p, {0, roadBottom - 5}, {x0, roadBottom - 5}, kWhiteLine, 3);
    marking(p, {x1, roadBottom - 5}, {qreal(w), roadBottom - 5}, kWhiteLine, 3);
    marking(p, {250, roadBottom + 10}, {250, qreal(h)}, kYellowLine, 3);
    // the two stop lines across our (right-hand) half of the side road, then the word
    marking(p, {252, roadBottom + 8}, {x1 - 4, roadBottom + 8}, kWhiteLine, 5);
    marking(p, {252, roadBottom + 20}, {x1 - 4, roadBottom + 20}, kWhiteLine, 5);
    p.save();
    p.setPen(kWhiteLine);
    p.setFont(cjk(40, true));
    p.drawText(QRectF(252, roadBottom + 34, x1 - 256, 50), Qt::AlignCenter, QStringLiteral("停"));
    p.restore();
    car(p, {282, 240}, -90, kOurs, {}, 52);
    car(p, {120, (roadTop + roadBottom) / 2 + 24}, 0, kSilver, {}, 56);
}

}  // namespace

void registerKm1Growth2026b(Registry &bank) {
    bank.stills.push_back({"dash_ev_ready.jpg", 500, 280, evReady});
    bank.stills.push_back({"mark_white_solid_dashed.jpg", 500, 280, whiteSolidDashed});
    bank.stills.push_back({"mark_stop_give_way.jpg", 500, 280, stopGiveWayLines});
    // speed limit signs beside the four already drawn with the prohibition signs
    for (const QString speed : {"30", "100"}) {
        const qreal width = speed.size() > 2 ? 124 : 104;
        bank.stills.push_back({QStringLiteral("proh_speed_%1.jpg").arg(speed), 500, 280, [speed, width](QPainter &p, int w, int h) {
                                   sg::signScene(p, w, h, 100, [&](QPainter &q) {
                                       sg::ringPlate(q);
                                       sg::fitText(q, speed, QRectF(-width / 2, -40, width, 80), sg::colour::black, sg::digitFont());
                                   });
                               }});
    }
    bank.animations.push_back({"anim_hz_stopped_car_ahead.gif", 500, 280, 12, 300, stoppedCarAhead});
    bank.animations.push_back({"anim_hz_lane_closed_merge.gif", 500, 280, 12, 300, laneClosedMerge});
}

}  // namespace picgen
