// Traffic police hand signals: an officer in front view (white cap, light blue shirt,
// reflective vest, dark trousers, white gloves) with the arms in the position of each signal.
//
// Arms are posed in 3-D so that arms pointing at the viewer read correctly: x to the viewer's
// right, y up, z towards the viewer. The view is from slightly above, so an arm stretched
// forward shows as a short arm going down with a larger hand. The officer's own left arm is on
// the viewer's right.
#include "signs_draw.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QVector3D>
#include <algorithm>
#include <array>
#include <cmath>

namespace picgen {

using namespace sg;

namespace {

namespace uniform {
const QColor shirt(0xA9, 0xCB, 0xEA), shirtShade(0x6E, 0x95, 0xBE);
const QColor vest(0xCF, 0xE6, 0x2C), vestShade(0x9D, 0xB0, 0x1E);
const QColor reflective(0xE3, 0xE6, 0xE8);
const QColor trousers(0x1F, 0x2A, 0x3E);
const QColor glove(0xFB, 0xFB, 0xFA), gloveShade(0xAE, 0xB2, 0xB6);
const QColor skin(0xEC, 0xC3, 0x9E), hair(0x1C, 0x1A, 0x18);
const QColor capBand(0x1B, 0x24, 0x36), badge(0xE2, 0xB1, 0x2E);
}  // namespace uniform

enum class Palm { Facing, Edge };  // palm towards the viewer, or seen edge on

struct Arm {
    QVector3D upper, fore;  // directions of upper arm and forearm
    Palm palm = Palm::Edge;
    QVector3D fingers;  // direction of the fingers; null: along the forearm
};

struct Pose {
    Arm right, left;  // the officer's own right and left arm
};

constexpr qreal kCx = 250;        // centre line of the figure
constexpr qreal kShoulderY = 100;  // shoulder height
constexpr qreal kShoulderX = 33;   // half shoulder width
constexpr qreal kUpper = 42, kFore = 36, kHand = 22;

QPointF project(const QVector3D &v) { return {v.x() + 0.08 * v.z(), -v.y() + 0.3 * v.z()}; }
qreal depth(qreal z) { return 1 + z * 0.0055; }

// ---- poses --------------------------------------------------------------------------

QVector3D dir(float x, float y, float z) { return QVector3D(x, y, z).normalized(); }

// Relaxed arm hanging at the side; side -1 is the viewer's left (the officer's right).
Arm hanging(int side) { return {dir(side * 0.14f, -1, 0.04f), dir(side * 0.06f, -1, 0.16f), Palm::Edge, {}}; }
Arm straight(const QVector3D &d, Palm palm, const QVector3D &fingers = {}) { return {d, d, palm, fingers}; }

const QVector3D kUp(0, 1, 0);

Pose stopPose() { return {hanging(-1), straight(dir(0.2f, 0.8f, 0.55f), Palm::Facing)}; }
Pose goStraightPose() {
    return {straight(dir(-1, 0.02f, 0.05f), Palm::Facing), straight(dir(1, 0.02f, 0.05f), Palm::Facing)};
}
// One arm held forward with the palm to the traffic ahead, the other swung across the body.
Pose turnPose(bool left) {
    const Arm forward = straight(dir(0, 0.05f, 1), Palm::Facing, kUp);
    if (left) return {forward, straight(dir(-0.5f, -0.2f, 0.84f), Palm::Edge)};
    return {straight(dir(0.5f, -0.2f, 0.84f), Palm::Edge), forward};
}
Pose leftWaitPose() { return {hanging(-1), straight(dir(0.72f, -0.68f, 0.14f), Palm::Edge)}; }
Pose changeLanePose() { return {straight(dir(0.42f, 0.02f, 0.9f), Palm::Edge), hanging(1)}; }
Pose slowDownPose() { return {straight(dir(-0.72f, -0.08f, 0.68f), Palm::Edge), hanging(1)}; }
Pose pullOverPose() { return {straight(dir(0.34f, -0.6f, 0.72f), Palm::Edge), stopPose().left}; }

Pose idlePose() { return {hanging(-1), hanging(1)}; }

QVector3D mix(const QVector3D &a, const QVector3D &b, float t) {
    if (a.isNull() || b.isNull()) return t < 0.5f ? a : b;
    return (a * (1 - t) + b * t).normalized();
}
Arm mix(const Arm &a, const Arm &b, float t) {
    auto fingers = [](const Arm &arm) { return arm.fingers.isNull() ? arm.fore : arm.fingers; };
    const bool alongFore = a.fingers.isNull() && b.fingers.isNull();
    return {mix(a.upper, b.upper, t), mix(a.fore, b.fore, t), t < 0.5f ? a.palm : b.palm,
            alongFore ? QVector3D() : mix(fingers(a), fingers(b), t)};
}
Pose mix(const Pose &a, const Pose &b, float t) { return {mix(a.right, b.right, t), mix(a.left, b.left, t)}; }
float ease(float t) { return t * t * (3 - 2 * t); }

// ---- figure ---------------------------------------------------------------------------

void stroke(QPainter &p, QPointF a, QPointF b, qreal width, const QColor &c) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

struct ArmGeometry {
    QPointF shoulder, elbow, wrist, tip;
    qreal elbowScale, wristScale;
    Palm palm;
    qreal wristZ;
};

ArmGeometry place(const Arm &arm, int side) {
    const QPointF s(kCx + side * kShoulderX, kShoulderY);
    const QVector3D e = arm.upper * kUpper, w = e + arm.fore * kFore;
    const QVector3D t = w + (arm.fingers.isNull() ? arm.fore : arm.fingers) * kHand;
    return {s, s + project(e), s + project(w), s + project(t), depth(e.z()), depth(w.z()), arm.palm, w.z()};
}

// Glove: a broad hand with finger lines when the palm faces the viewer, a narrow one when it
// is seen edge on. Drawn in the hand's own frame: x along the fingers, y across.
void drawGlove(QPainter &p, const ArmGeometry &g) {
    const qreal s = g.wristScale;
    QLineF along(g.wrist, g.tip);
    const qreal minLen = 9 * s;  // a hand pointing at the viewer still shows its back
    if (along.length() < minLen) along = QLineF(g.wrist, g.wrist + QPointF(0, -minLen));
    const bool facing = g.palm == Palm::Facing;
    const qreal len = along.length() + 4 * s, width = (facing ? 19 : 12) * s;
    // Thumb towards the body's centre line.
    const QPointF across = QPointF(-along.dy(), along.dx()) / along.length();
    const qreal thumbSide = (across.x() > 0) == (kCx > g.wrist.x()) ? 1 : -1;

    p.save();
    p.translate(g.wrist);
    p.rotate(-along.angle());
    p.translate(-4 * s, 0);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(0, -width / 2, len, width), width * 0.42, width * 0.42);
    QPainterPath thumb;
    const qreal ty = thumbSide * width * 0.42;
    thumb.addEllipse(QPointF(len * 0.42, ty + thumbSide * 2 * s), len * 0.26, 4.2 * s);
    p.setPen(QPen(uniform::gloveShade, 1.6));
    p.setBrush(uniform::glove);
    p.drawPath(hand.united(thumb));
    if (facing) {
        p.setPen(QPen(uniform::gloveShade, 1.1));
        for (qreal y : {-width / 4, 0.0, width / 4}) p.drawLine(QPointF(len * 0.6, y), QPointF(len - 1.5 * s, y));
    }
    p.restore();
    p.setPen(Qt::NoPen);
}

void drawArm(QPainter &p, const ArmGeometry &g) {
    const qreal up = 17 * g.elbowScale, fore = 14.5 * g.wristScale;
    // Outline pass, then fill pass, so the sleeve has no seam at the elbow.
    stroke(p, g.shoulder, g.elbow, up + 3, uniform::shirtShade);
    stroke(p, g.elbow, g.wrist, fore + 3, uniform::shirtShade);
    stroke(p, g.shoulder, g.elbow, up, uniform::shirt);
    stroke(p, g.elbow, g.wrist, fore, uniform::shirt);
    drawGlove(p, g);
}

void drawBody(QPainter &p) {
    const QPointF o(kCx, 0);
    // Ground shadow.
    QRadialGradient shadow(QPointF(kCx, 270), 60);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(kCx, 270), 60, 9);

    // Trousers and shoes.
    const QPainterPath legs = poly({{-29, 182}, {29, 182}, {27, 206}, {21, 263}, {5, 263}, {1, 208},
                                       {-1, 208}, {-5, 263}, {-21, 263}, {-27, 206}}).translated(o);
    fillPath(p, legs, uniform::trousers);
    p.setBrush(QColor(0x10, 0x10, 0x12));
    p.drawEllipse(QPointF(kCx - 14, 267), 12, 5.5);
    p.drawEllipse(QPointF(kCx + 14, 267), 12, 5.5);

    // Neck and shirt.
    p.fillRect(QRectF(kCx - 7, 78, 14, 18), uniform::skin.darker(108));
    QPainterPath torso(QPointF(kCx - 20, 92));
    torso.lineTo(kCx - kShoulderX, 97);
    torso.quadTo(kCx - kShoulderX - 5, 100, kCx - kShoulderX - 4, 110);
    torso.lineTo(kCx - 30, 188);
    torso.lineTo(kCx + 30, 188);
    torso.lineTo(kCx + kShoulderX + 4, 110);
    torso.quadTo(kCx + kShoulderX + 5, 100, kCx + kShoulderX, 97);
    torso.lineTo(kCx + 20, 92);
    torso.closeSubpath();
    QLinearGradient shade(kCx - 40, 0, kCx + 40, 0);
    shade.setColorAt(0, uniform::shirt.darker(112));
    shade.setColorAt(0.45, uniform::shirt);
    shade.setColorAt(1, uniform::shirt.darker(118));
    p.setBrush(shade);
    p.drawPath(torso);
    fillPath(p, poly({{-3.5, 96}, {3.5, 96}, {4.5, 126}, {0, 132}, {-4.5, 126}}).translated(o), uniform::capBand);  // tie
    fillPath(p, poly({{-9, 90}, {0, 98}, {-5, 104}, {-12, 94}}).translated(o), uniform::shirt.lighter(108));  // collar
    fillPath(p, poly({{9, 90}, {0, 98}, {5, 104}, {12, 94}}).translated(o), uniform::shirt.lighter(108));

    // Reflective vest with a V neck, two bands round the body and bands over the shoulders.
    QPainterPath vest = poly({{-14, 95}, {-kShoulderX + 4, 98}, {-kShoulderX - 1, 110}, {-31, 194},
                                 {31, 194}, {kShoulderX + 1, 110}, {kShoulderX - 4, 98}, {14, 95}, {0, 134}}).translated(o);
    QLinearGradient vshade(kCx - 40, 0, kCx + 40, 0);
    vshade.setColorAt(0, uniform::vest.darker(112));
    vshade.setColorAt(0.45, uniform::vest);
    vshade.setColorAt(1, uniform::vest.darker(120));
    p.setBrush(vshade);
    p.drawPath(vest);
    p.save();
    p.setClipPath(vest);
    for (qreal y : {150.0, 172.0}) p.fillRect(QRectF(kCx - 40, y, 80, 7), uniform::reflective);
    for (int s : {-1, 1}) p.fillRect(QRectF(kCx + s * 21 - 3.5, 90, 7, 60), uniform::reflective);
    p.restore();
    fillPath(p, poly({{-2, 188}, {2, 188}, {2, 194}, {-2, 194}}).translated(o), uniform::vestShade);
    // Shoulder number badge.
    QPainterPath badge;
    badge.addRoundedRect(QRectF(kCx + 8, 118, 11, 7), 1.5, 1.5);
    fillPath(p, badge, uniform::capBand);

    // Head: hair, ears, face, features.
    p.setBrush(uniform::hair);
    p.drawEllipse(QPointF(kCx, 60), 16, 16);
    p.setBrush(uniform::skin.darker(105));
    p.drawEllipse(QPointF(kCx - 15, 67), 3.5, 5.5);
    p.drawEllipse(QPointF(kCx + 15, 67), 3.5, 5.5);
    QRadialGradient face(QPointF(kCx - 4, 62), 22);
    face.setColorAt(0, uniform::skin.lighter(106));
    face.setColorAt(1, uniform::skin.darker(108));
    p.setBrush(face);
    p.drawEllipse(QPointF(kCx, 67), 14, 17.5);
    p.setBrush(uniform::hair);
    for (int s : {-1, 1}) {
        p.drawEllipse(QPointF(kCx + s * 5.5, 65), 1.8, 2);
        stroke(p, QPointF(kCx + s * 3, 60.5), QPointF(kCx + s * 9, 60), 1.4, uniform::hair);
    }
    p.setPen(Qt::NoPen);
    stroke(p, QPointF(kCx - 4, 76), QPointF(kCx + 4, 76), 1.5, QColor(0xA0, 0x5A, 0x4A));
    p.setPen(Qt::NoPen);

    // White peaked cap: crown, dark band with badge, black visor.
    QPainterPath crown(QPointF(kCx - 16, 55));
    crown.lineTo(kCx - 23, 45);
    crown.quadTo(kCx, 31, kCx + 23, 45);
    crown.lineTo(kCx + 16, 55);
    crown.closeSubpath();
    QLinearGradient capShade(0, 34, 0, 55);
    capShade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    capShade.setColorAt(1, QColor(0xDA, 0xDD, 0xE0));
    p.setBrush(capShade);
    p.setPen(QPen(QColor(0xA8, 0xAC, 0xB0), 1));
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(kCx - 16, 49, 32, 6), uniform::capBand);
    p.setBrush(uniform::badge);
    p.drawEllipse(QPointF(kCx, 48), 4.5, 5);
    QPainterPath visor(QPointF(kCx - 16, 55));
    visor.quadTo(kCx, 63, kCx + 16, 55);
    visor.lineTo(kCx - 16, 55);
    fillPath(p, visor, QColor(0x0E, 0x0E, 0x10));
}

void background(QPainter &p, int w, int h) {
    skyBackground(p, w, h);
    QLinearGradient ground(0, 196, 0, h);
    ground.setColorAt(0, QColor(0xC9, 0xCC, 0xCE));
    ground.setColorAt(1, QColor(0xA4, 0xA8, 0xAC));
    p.fillRect(QRectF(0, 196, w, h - 196), ground);
    p.fillRect(QRectF(0, 196, w, 2), QColor(0xB4, 0xB8, 0xBB));
}

void officer(QPainter &p, int w, int h, const Pose &pose) {
    background(p, w, h);
    drawBody(p);
    std::array<ArmGeometry, 2> arms{place(pose.right, -1), place(pose.left, 1)};
    std::sort(arms.begin(), arms.end(), [](const ArmGeometry &a, const ArmGeometry &b) { return a.wristZ < b.wristZ; });
    for (const ArmGeometry &a : arms) drawArm(p, a);
}

// Animation built from key poses; each key is held for the given number of frames after the
// move into it.
struct Key {
    Pose pose;
    int moveFrames;
};

Pose poseAt(const std::vector<Key> &keys, int frame) {
    Pose from = idlePose();
    for (const Key &k : keys) {
        if (frame < k.moveFrames) return mix(from, k.pose, ease(float(frame + 1) / k.moveFrames));
        frame -= k.moveFrames;
        from = k.pose;
    }
    return from;
}

int totalFrames(const std::vector<Key> &keys) {
    int n = 0;
    for (const Key &k : keys) n += k.moveFrames;
    return n;
}

void still(Registry &bank, const char *name, const Pose &pose) {
    bank.stills.push_back({name, 500, 280, [pose](QPainter &p, int w, int h) { officer(p, w, h, pose); }});
}

void animation(Registry &bank, const char *name, std::vector<Key> keys) {
    bank.animations.push_back({name, 500, 280, totalFrames(keys), 260,
                               [keys](QPainter &p, int w, int h, int frame, int) {
                                   officer(p, w, h, poseAt(keys, frame));
                               }});
}

}  // namespace

void registerPoliceGestures(Registry &bank) {
    still(bank, "gesture_stop.jpg", stopPose());
    still(bank, "gesture_straight.jpg", goStraightPose());
    still(bank, "gesture_left_turn.jpg", turnPose(true));
    still(bank, "gesture_left_wait.jpg", leftWaitPose());
    still(bank, "gesture_right_turn.jpg", turnPose(false));
    still(bank, "gesture_change_lane.jpg", changeLanePose());
    still(bank, "gesture_slow_down.jpg", slowDownPose());
    still(bank, "gesture_pull_over.jpg", pullOverPose());

    // Stop: the left arm rises forward and up and is held there.
    animation(bank, "gesture_stop.gif", {{stopPose(), 6}, {stopPose(), 2}});
    // Left turn: the right arm goes forward, then the left arm swings to the right front twice.
    const Pose forward = {turnPose(true).right, straight(dir(1, -0.35f, 0.1f), Palm::Edge)};
    animation(bank, "gesture_left_turn.gif",
              {{forward, 3}, {turnPose(true), 2}, {forward, 2}, {turnPose(true), 2}});
    // Pull over: left arm up, right arm forward and down, swinging to the left.
    const Pose pullStart = {straight(dir(0, -0.7f, 0.72f), Palm::Edge), stopPose().left};
    animation(bank, "gesture_pull_over.gif",
              {{pullStart, 3}, {pullOverPose(), 2}, {pullStart, 2}, {pullOverPose(), 2}});
}

}  // namespace picgen
