// Shared drawing kit for the sign, marking, signal-light and hand-signal pictures.
//
// Signs are drawn in "sign units": the origin is the centre of the sign and 100 units are
// half the sign's height (the plate is 200 units tall, about 230 px on a 500 x 280 picture).
// Pictograms are drawn in their own box of about -50..50 and placed with at().
#pragma once

#include "picgen.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <functional>

namespace picgen::sg {

namespace colour {
inline const QColor yellow{0xF5, 0xC4, 0x00};
inline const QColor red{0xD7, 0x00, 0x0F};
inline const QColor blue{0x00, 0x52, 0xA5};
inline const QColor green{0x00, 0x6B, 0x3F};
inline const QColor black{0x14, 0x14, 0x14};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor endGrey{0x3C, 0x3C, 0x3C};  // symbols of "end of restriction" signs
inline const QColor markWhite{0xF2, 0xF2, 0xEE};
inline const QColor markYellow{0xF2, 0xB7, 0x05};
inline const QColor asphalt{0x4A, 0x4D, 0x52};
}  // namespace colour

using Draw = std::function<void(QPainter &)>;

// ---- scenery -------------------------------------------------------------------------

// Soft sky-to-haze gradient over the whole picture.
void skyBackground(QPainter &p, int w, int h);
// A round grey metal post, x centre in pixels, from topY down to the bottom edge.
void post(QPainter &p, qreal x, qreal topY, qreal bottomY, qreal width = 16);

// Background, post(s) and a painter in sign units centred on the picture; `draw` paints the
// plate and symbol. halfWidth (sign units) decides whether one post or two are shown.
void signScene(QPainter &p, int w, int h, qreal halfWidth, const Draw &draw);

// Runs d with the painter moved to centre and scaled so that the pictogram box -50..50
// becomes -50*scale..50*scale. mirror flips left and right.
void at(QPainter &p, QPointF centre, qreal scale, const Draw &d, bool mirror = false,
        qreal rotateDeg = 0);

// ---- plates (sign units) -------------------------------------------------------------

// Warning triangle: yellow rim, black band, yellow field.
void warningPlate(QPainter &p);
QPainterPath warningField();  // the yellow field, for clipping pictograms
// Inverted triangle with white field and red band (yield).
void yieldPlate(QPainter &p);
// Red octagon with white rim (stop).
void stopPlate(QPainter &p);
// Circle with a red ring (prohibition). kRingInner is the inner radius of the ring.
inline constexpr qreal kRingInner = 80;
void ringPlate(QPainter &p, const QColor &field = colour::white, const QColor &ring = colour::red);
// The diagonal bar of a prohibition sign, top left to bottom right inside the ring.
void prohibitionSlash(QPainter &p, const QColor &c = colour::red);
// Thin parallel diagonal lines of the "end of restriction" signs.
void endRestrictionBars(QPainter &p);
// Blue disc with white rim (mandatory).
void mandatoryDisc(QPainter &p);
// Rectangle plate with rounded corners and a contrasting rim.
void rectPlate(QPainter &p, const QRectF &r, const QColor &field, const QColor &rim = colour::white);
// Soft shadow of a plate outline, drawn before the plate.
void plateShadow(QPainter &p, const QPainterPath &outline);

// ---- text ----------------------------------------------------------------------------

QFont cjkFont(int weight = QFont::Bold);
QFont digitFont();  // narrow bold sans for numbers on signs
// Fills text so that its ink fills box's height (narrowed if it would overflow the width).
void fitText(QPainter &p, const QString &text, const QRectF &box, const QColor &c, const QFont &f,
             Qt::Alignment align = Qt::AlignCenter);

// ---- arrows (pictogram box units unless noted) ---------------------------------------

// Arrow outline along a centre line: the line is stroked shaft wide with square ends and a
// triangular head of headLength x headWidth is set on its end, pointing along its last tangent.
QPainterPath arrowAlong(const QPainterPath &centreLine, qreal shaft, qreal headWidth,
                        qreal headLength);
struct ArrowStyle {
    qreal shaft = 22, headWidth = 58, headLength = 36;
};
QPainterPath arrowStraight(const ArrowStyle &s = {});
QPainterPath arrowTurn(int side, const ArrowStyle &s = {});          // side -1 left, +1 right
QPainterPath arrowStraightTurn(int side, const ArrowStyle &s = {});  // straight with a branch
QPainterPath arrowUTurn(const ArrowStyle &s = {});                   // up, then back down on the left
QPainterPath arrowRoundabout();                                      // three arrows, anticlockwise
// Moves path so that its bounding box is centred on c.
QPainterPath centredOn(const QPainterPath &path, QPointF c = {});
void fillPath(QPainter &p, const QPainterPath &path, const QColor &c);
QPainterPath poly(std::initializer_list<QPointF> pts);  // closed polygon

// Sign contents for the registration tables: a filled shape or a pictogram in one colour,
// placed with at().
Draw filled(const QPainterPath &shape, const QColor &c, qreal scale, QPointF centre = {}, qreal rotateDeg = 0);
using Pictogram = void (*)(QPainter &, const QColor &);
Draw pictogram(Pictogram g, const QColor &c, qreal scale, QPointF centre = {});

// ---- pictograms (box -50..50, facing left unless noted) ------------------------------

void carSide(QPainter &p, const QColor &c);
void carRear(QPainter &p, const QColor &c);
void truckSide(QPainter &p, const QColor &c);
void busSide(QPainter &p, const QColor &c);
void motorcycleSide(QPainter &p, const QColor &c);
void bicycleSide(QPainter &p, const QColor &c);
void walker(QPainter &p, const QColor &c);  // person walking to the left
void standingPerson(QPainter &p, const QColor &c);
void horn(QPainter &p, const QColor &c);     // trumpet horn, bell to the right

// Stick-and-ball human pictogram: joints in box units, limbs stroked `limb` wide.
struct Stick {
    QPointF head;
    qreal headR = 9;
    QPointF neck, hip;
    QPointF lElbow, lHand, rElbow, rHand;
    QPointF lKnee, lFoot, rKnee, rFoot;
    qreal limb = 10, torso = 15;
};
void stickFigure(QPainter &p, const Stick &s, const QColor &c);

}  // namespace picgen::sg

namespace picgen {
// Groups, each in its own file.
void registerWarningSigns(Registry &bank);
void registerProhibitionSigns(Registry &bank);
void registerMandatoryAndGuideSigns(Registry &bank);
void registerMarkings(Registry &bank);
void registerSignalLights(Registry &bank);
void registerPoliceGestures(Registry &bank);
}  // namespace picgen
