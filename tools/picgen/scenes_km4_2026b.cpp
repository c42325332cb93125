// Animated scenes that ask what the driver does next: leaving an expressway, a car cutting in,
// an oncoming overtaker in our lane, and a yellow grid that must stay clear.
#include "scenes_roads.h"

namespace picgen {

using namespace kit;

namespace {

// ---------------------------------------------------------------- leaving an expressway

void expresswayExit(QPainter &p, int w, int h, int i, int n) {
    Expressway e;
    e.top = 40;
    e.laneW = 38;
    e.lanes = 3;
    e.shoulderW = 36;
    drawExpressway(p, w, h, e);
    // the deceleration lane opens beside the right-hand lane, then the ramp curves away
    const qreal laneY = e.edge() + e.laneW / 2;
    QPainterPath ramp;
    ramp.moveTo(60, e.edge() + 2);
    ramp.cubicTo(120, laneY, 160, laneY, 230, laneY);
    ramp.cubicTo(300, laneY, 340, e.bottom() + 30, 400, h + 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWhiteLine, 42, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ramp);
    p.setPen(QPen(kAsphalt, 36, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ramp);
    // the edge line is broken where the deceleration lane joins the carriageway
    p.fillRect(QRectF(60, e.edge() - 3, 250, 6), kAsphalt);
    marking(p, QPointF(0, e.edge()), QPointF(60, e.edge()), kWhiteLine, 3.5);
    marking(p, QPointF(60, e.edge()), QPointF(310, e.edge()), kWhiteLine, 4, 12, 10);
    marking(p, QPointF(310, e.edge()), QPointF(w, e.edge()), kWhiteLine, 3.5);
    // exit sign before the ramp
    p.setPen(QPen(QColor(120, 124, 130), 3));
    p.drawLine(QPointF(170, h - 10), QPointF(170, h - 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 64));
    p.drawRoundedRect(QRectF(132, h - 66, 76, 32), 3, 3);
    label(p, QPointF(170, h - 50), "出口", 15, Qt::white);
    const qreal t = progress(i, n);
    // right turn signal in the right-hand lane, into the deceleration lane, then down the ramp
    QPainterPath route;
    route.moveTo(-30, e.laneY(2));
    route.lineTo(90, e.laneY(2));
    route.cubicTo(150, e.laneY(2), 170, laneY, 230, laneY);
    route.cubicTo(300, laneY, 340, e.bottom() + 30, 400, h + 30);
    const Pose pose = along(route, 0.05 + 0.85 * t);
    car(p, pose.pos, pose.heading, kOurs, {false, blinkOn(i), t > 0.4, false}, 50);
    car(p, {lerp(-160, 520, t), e.laneY(1)}, 0, kWhiteCar, {}, 50);
    car(p, {lerp(80, 720, t), e.laneY(0)}, 0, kRedCar, {}, 50);
}

// ---------------------------------------------------------------- a car cuts in ahead

void cutIn(QPainter &p, int w, int h, int i, int n) {
    Expressway e;
    e.top = 52;
    e.laneW = 40;
    e.lanes = 3;
    e.shoulderW = 38;
    const qreal t = progress(i, n);
    e.run = t * 600;  // we move with the traffic: the road scrolls past
    drawExpressway(p, w, h, e);
    // the white car in the right-hand lane swings into our lane just ahead of us
    const qreal move = smooth((t - 0.2) / 0.35);
    const qreal cx = lerp(248, 236, t);
    car(p, {cx, lerp(e.laneY(2), e.laneY(1), move)}, -14 * std::sin(move * M_PI), kWhiteCar,
        {t > 0.05 && t < 0.6 && blinkOn(i), false, false, false}, 54);
    // we ease off and brake gently to open the gap again, without swerving
    const qreal back = smooth((t - 0.3) / 0.6);
    car(p, {lerp(178, 100, back), e.laneY(1)}, 0, kOurs, {false, false, t > 0.3 && t < 0.9, false}, 54);
    car(p, {lerp(420, 470, t), e.laneY(0)}, 0, kSilver, {}, 54);
    car(p, {lerp(60, 20, t), e.laneY(2)}, 0, kGreenCar, {}, 54);
}

// ---------------------------------------------------------------- an oncoming car overtakes in our lane

void oncomingOvertaker(QPainter &p, int w, int h, int i, int n) {
    RoadH r;
    r.centre = 130;
    r.laneW = 54;
    r.east = 1;
    r.west = 1;
    r.line = RoadH::DashedYellow;
    drawRoadH(p, w, h, r);
    const qreal t = progress(i, n);
    // a lorry comes towards us in its own lane; the car behind it pulls out to pass it
    const qreal tx = lerp(470, 330, t);
    truck(p, {tx, r.westLane(0)}, 180, QColor(230, 230, 230), QColor(160, 110, 60), {}, 104);
    const qreal ox = lerp(640, 60, t);
    // out into our lane, past the lorry, and back into its own lane before it reaches us
    const qreal out = smooth(t / 0.3) * (1 - smooth((t - 0.62) / 0.18));
    const qreal heading = 180 - 10 * std::sin(M_PI * clamp01(t / 0.3)) + 10 * std::sin(M_PI * clamp01((t - 0.62) / 0.18));
    car(p, {ox, lerp(r.westLane(0), r.eastLane(0) - 6, out)}, heading, kRedCar,
        {t < 0.3 && blinkOn(i), t > 0.56 && t < 0.8 && blinkOn(i), false, true}, 54);
    // we slow down and keep to the right edge of our lane
    const qreal slow = 1 - (1 - t) * (1 - t);
    car(p, {lerp(20, 100, slow), lerp(r.eastLane(0), r.bottom() - 16, smooth(t / 0.4))}, 0, kOurs,
        {false, false, t > 0.15, false}, 54);
}

// ---------------------------------------------------------------- a yellow grid kept clear

void yellowGridQueue(QPainter &p, int w, int h, int i, int n) {
    RoadH r;
    r.centre = 92;
    r.laneW = 46;
    r.east = 2;
    r.west = 1;
    r.line = RoadH::DoubleYellow;
    r.trees = false;
    r.pavement = true;
    drawRoadH(p, w, h, r);
    // a side road joins from below; the grid in front of it keeps its way out clear
    const qreal sx0 = 250, sx1 = 334;
    asphalt(p, QRectF(sx0, r.bottom() - 2, sx1 - sx0, h - r.bottom() + 2));
    marking(p, QPointF((sx0 + sx1) / 2, r.bottom() + 14), QPointF((sx0 + sx1) / 2, h), kYellowLine, 3, 16, 14);
    const QRectF grid(sx0, r.centre + 3, sx1 - sx0, 2 * r.laneW - 6);
    p.save();
    p.setClipRect(grid);
    p.setPen(QPen(kYellowLine, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid.adjusted(1, 1, -1, -1));
    for (qreal d = -grid.height(); d < grid.width(); d += 16) {
        p.drawLine(QPointF(grid.left() + d, grid.top()), QPointF(grid.left() + d + grid.height(), grid.bottom()));
        p.drawLine(QPointF(grid.left() + d, grid.bottom()), QPointF(grid.left() + d + grid.height(), grid.top()));
    }
    p.restore();
    // the queue beyond the grid stands still
    for (qreal x : {380.0, 446.0, 512.0}) car(p, {x, r.eastLane(0)}, 0, x == 446 ? kSilver : kWhiteCar, {false, false, true, false}, 54);
    for (qreal x : {372.0, 438.0, 504.0}) car(p, {x, r.eastLane(1)}, 0, x == 438 ? kGreenCar : kDark, {false, false, true, false}, 54);
    const qreal t = progress(i, n);
    // we stop short of the grid; a car in the side road then turns left through the clear grid
    const qreal stop = 1 - (1 - clamp01(t / 0.45)) * (1 - clamp01(t / 0.45));
    car(p, {lerp(-30, sx0 - 36, stop), r.eastLane(1)}, 0, kOurs, {false, false, t > 0.2, false}, 54);
    QPainterPath out;
    out.moveTo(sx1 - 22, h + 30);
    out.lineTo(sx1 - 22, r.bottom() + 20);
    out.cubicTo(sx1 - 22, r.westLane(0) + 20, sx0, r.westLane(0), sx0 - 50, r.westLane(0));
    out.lineTo(-60, r.westLane(0));
    const qreal go = clamp01((t - 0.5) / 0.5);
    const Pose pose = along(out, 0.12 + 0.75 * go);
    car(p, pose.pos, pose.heading, kRedCar, {t > 0.3 && blinkOn(i), false, false, false}, 54);
}

}  // namespace

void registerKm4Scenes2026b(Registry &bank) {
    auto add = [&](const char *name, int frames, int delay, std::function<void(QPainter &, int, int, int, int)> f) {
        bank.animations.push_back({name, 500, 280, frames, delay, std::move(f)});
    };
    add("anim_expressway_exit.gif", 14, 280, expresswayExit);
    add("anim_hz_cut_in.gif", 12, 300, cutIn);
    add("anim_hz_oncoming_overtaker.gif", 14, 280, oncomingOvertaker);
    add("anim_mark_yellow_grid_queue.gif", 14, 300, yellowGridQueue);
}

}  // namespace picgen
