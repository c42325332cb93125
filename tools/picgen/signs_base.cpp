// Scenery, sign plates, text and arrows shared by all sign pictures.
#include "signs_draw.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

namespace picgen::sg {

// ---- scenery -------------------------------------------------------------------------

void skyBackground(QPainter &p, int w, int h) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(0xBC, 0xD7, 0xEE));
    g.setColorAt(0.65, QColor(0xDD, 0xE8, 0xF0));
    g.setColorAt(1.0, QColor(0xE9, 0xEC, 0xEA));
    p.fillRect(QRectF(0, 0, w, h), g);
    // A faint low haze so the picture does not look flat.
    QRadialGradient haze(QPointF(w * 0.5, h * 1.1), w * 0.7);
    haze.setColorAt(0, QColor(255, 255, 255, 90));
    haze.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), haze);
}

void post(QPainter &p, qreal x, qreal topY, qreal bottomY, qreal width) {
    QLinearGradient g(x - width / 2, 0, x + width / 2, 0);
    g.setColorAt(0.0, QColor(0x7C, 0x82, 0x88));
    g.setColorAt(0.35, QColor(0xD8, 0xDC, 0xE0));
    g.setColorAt(1.0, QColor(0x6A, 0x70, 0x76));
    p.fillRect(QRectF(x - width / 2, topY, width, bottomY - topY), g);
}

void signScene(QPainter &p, int w, int h, qreal halfWidth, const Draw &draw) {
    skyBackground(p, w, h);
    constexpr qreal unit = 1.15;  // pixels per sign unit
    const QPointF centre(w / 2.0, h / 2.0);
    if (halfWidth <= 110) {
        post(p, centre.x(), centre.y(), h);
    } else {
        const qreal dx = halfWidth * 0.55 * unit;
        post(p, centre.x() - dx, centre.y(), h, 13);
        post(p, centre.x() + dx, centre.y(), h, 13);
    }
    p.save();
    p.translate(centre);
    p.scale(unit, unit);
    draw(p);
    p.restore();
}

void at(QPainter &p, QPointF centre, qreal scale, const Draw &d, bool mirror, qreal rotateDeg) {
    p.save();
    p.translate(centre);
    if (rotateDeg != 0) p.rotate(rotateDeg);
    p.scale(mirror ? -scale : scale, scale);
    d(p);
    p.restore();
}

Draw filled(const QPainterPath &shape, const QColor &c, qreal scale, QPointF centre, qreal rotateDeg) {
    return [=](QPainter &p) { at(p, centre, scale, [&](QPainter &q) { fillPath(q, shape, c); }, false, rotateDeg); };
}

Draw pictogram(Pictogram g, const QColor &c, qreal scale, QPointF centre) {
    return [=](QPainter &p) { at(p, centre, scale, [&](QPainter &q) { g(q, c); }); };
}

// ---- plates --------------------------------------------------------------------------

namespace {

// Outline of a polygon grown by r, with round corners.
QPainterPath grown(const QPolygonF &poly, qreal r) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    if (r <= 0) return path;
    QPainterPathStroker st;
    st.setWidth(2 * r);
    st.setJoinStyle(Qt::RoundJoin);
    return st.createStroke(path).united(path).simplified();
}

// Equilateral triangle around its centroid c with the given inradius; apex up or down.
QPolygonF triangle(QPointF c, qreal inradius, bool apexUp) {
    QPolygonF t;
    for (int k = 0; k < 3; ++k) {
        const qreal a = qDegreesToRadians(120.0 * k);
        const qreal s = apexUp ? 1 : -1;
        t << c + QPointF(2 * inradius * std::sin(a), -s * 2 * inradius * std::cos(a));
    }
    return t;
}

constexpr qreal kTriInradius = 200.0 / 3.0;
constexpr qreal kTriCorner = 9;

// Rounded equilateral triangle, inset from the 200-unit tall plate outline by `inset`.
QPainterPath triangleLayer(bool apexUp, qreal inset) {
    const QPointF c(0, apexUp ? 100 - kTriInradius : -100 + kTriInradius);
    const qreal r = std::max(2.0, kTriCorner - inset * 0.35);
    return grown(triangle(c, kTriInradius - inset - r, apexUp), r);
}

// Triangle plate: rim, band and field (the field is inset by rim + band width).
void trianglePlate(QPainter &p, bool apexUp, const QColor &rim, const QColor &band,
                   const QColor &field, qreal bandWidth) {
    const QPainterPath outer = triangleLayer(apexUp, 0);
    plateShadow(p, outer);
    fillPath(p, outer, rim);
    fillPath(p, triangleLayer(apexUp, 2.5), band);
    fillPath(p, triangleLayer(apexUp, 2.5 + bandWidth), field);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outer);
    p.setPen(Qt::NoPen);
}

constexpr qreal kWarnBand = 13;

QPolygonF octagon(qreal apothem) {
    QPolygonF o;
    const qreal r = apothem / std::cos(qDegreesToRadians(22.5));
    for (int k = 0; k < 8; ++k) {
        const qreal a = qDegreesToRadians(22.5 + 45.0 * k);
        o << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return o;
}

QPainterPath disc(qreal r) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

}  // namespace

void plateShadow(QPainter &p, const QPainterPath &outline) {
    for (int i = 3; i >= 1; --i) fillPath(p, outline.translated(i * 1.2, i * 1.6), QColor(0, 0, 0, 22));
}

QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

void fillPath(QPainter &p, const QPainterPath &path, const QColor &c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void warningPlate(QPainter &p) {
    trianglePlate(p, true, colour::yellow, colour::black, colour::yellow, kWarnBand);
}

QPainterPath warningField() { return triangleLayer(true, 2.5 + kWarnBand); }

void yieldPlate(QPainter &p) {
    trianglePlate(p, false, colour::white, colour::red, colour::white, 22);
}

void stopPlate(QPainter &p) {
    const QPainterPath outer = grown(octagon(97), 3);
    plateShadow(p, outer);
    fillPath(p, outer, colour::white);
    fillPath(p, grown(octagon(92), 2), colour::red);
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outer);
}

void ringPlate(QPainter &p, const QColor &field, const QColor &ring) {
    plateShadow(p, disc(100));
    fillPath(p, disc(100), ring);
    fillPath(p, disc(kRingInner), field);
}

void prohibitionSlash(QPainter &p, const QColor &c) {
    p.save();
    p.setClipPath(disc(kRingInner + 1));
    p.rotate(45);
    p.fillRect(QRectF(-kRingInner - 2, -7.5, 2 * kRingInner + 4, 15), c);
    p.restore();
}

void endRestrictionBars(QPainter &p) {
    p.save();
    p.setClipPath(disc(kRingInner + 12));
    p.rotate(-45);
    for (int i = -2; i <= 2; ++i) p.fillRect(QRectF(-100, i * 5.2 - 1.3, 200, 2.6), colour::endGrey);
    p.restore();
}

void mandatoryDisc(QPainter &p) {
    plateShadow(p, disc(100));
    fillPath(p, disc(100), colour::white);
    fillPath(p, disc(96), colour::blue);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 100, 100);
}

void rectPlate(QPainter &p, const QRectF &r, const QColor &field, const QColor &rim) {
    QPainterPath outer;
    outer.addRoundedRect(r, 9, 9);
    plateShadow(p, outer);
    fillPath(p, outer, field);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 4));
    p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 6, 6);
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
    p.drawPath(outer);
    p.setPen(Qt::NoPen);
}

// ---- text ----------------------------------------------------------------------------

QFont cjkFont(int weight) {
    QFont f(cjkFamily());
    f.setPixelSize(100);
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont digitFont() {
    QFont f(QStringLiteral("Nimbus Sans Narrow"));
    f.setPixelSize(100);
    f.setWeight(QFont::Bold);
    return f;
}

void fitText(QPainter &p, const QString &text, const QRectF &box, const QColor &c, const QFont &f,
             Qt::Alignment align) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) return;
    const qreal sy = box.height() / ink.height();
    const qreal sx = std::min(sy, box.width() / ink.width());
    qreal x = box.center().x() - ink.center().x() * sx;
    if (align & Qt::AlignLeft) x = box.left() - ink.left() * sx;
    if (align & Qt::AlignRight) x = box.right() - ink.right() * sx;
    QTransform t;
    t.translate(x, box.center().y() - ink.center().y() * sy);
    t.scale(sx, sy);
    fillPath(p, t.map(path), c);
}

// ---- arrows --------------------------------------------------------------------------

QPainterPath arrowAlong(const QPainterPath &centreLine, qreal shaft, qreal headWidth,
                        qreal headLength) {
    QPainterPathStroker st;
    st.setWidth(shaft);
    st.setCapStyle(Qt::FlatCap);
    st.setJoinStyle(Qt::MiterJoin);
    QPainterPath body = st.createStroke(centreLine);
    body.setFillRule(Qt::WindingFill);

    const QPointF end = centreLine.pointAtPercent(1);
    const qreal a = qDegreesToRadians(centreLine.angleAtPercent(1));
    const QPointF d(std::cos(a), -std::sin(a));
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.addPolygon(QPolygonF{end - d * 0.5 + n * headWidth / 2, end + d * headLength,
                              end - d * 0.5 - n * headWidth / 2});
    head.closeSubpath();
    return body.united(head).simplified();
}

namespace {
constexpr qreal kappa = 0.5523;  // cubic approximation of a quarter circle

// Centre line going up from `from` to y = turnY, then a quarter turn of radius r to `side`.
QPainterPath upThenTurn(QPointF from, qreal turnY, qreal r, int side, qreal runOut) {
    QPainterPath c(from);
    c.lineTo(from.x(), turnY);
    const QPointF end(from.x() + side * r, turnY - r);
    c.cubicTo(from.x(), turnY - r * kappa, end.x() - side * r * kappa, end.y(), end.x(), end.y());
    c.lineTo(end.x() + side * runOut, end.y());
    return c;
}
}  // namespace

QPainterPath arrowStraight(const ArrowStyle &s) {
    QPainterPath c(QPointF(0, 50));
    c.lineTo(0, -50 + s.headLength);
    return arrowAlong(c, s.shaft, s.headWidth, s.headLength);
}

QPainterPath arrowTurn(int side, const ArrowStyle &s) {
    const QPainterPath c = upThenTurn(QPointF(-side * 16, 50), 2, 22, side, 8);
    return centredOn(arrowAlong(c, s.shaft, s.headWidth, s.headLength));
}

QPainterPath arrowStraightTurn(int side, const ArrowStyle &s) {
    const qreal x0 = -side * 12;
    QPainterPath main(QPointF(x0, 50));
    main.lineTo(x0, -50 + s.headLength);
    // The branch starts inside the shaft, slightly narrower and at a slight angle, so that
    // no outline edges coincide.
    QPainterPath branch(QPointF(x0, 40));
    branch.cubicTo(x0 + side * 2, 26, x0 + side * 10, 18, x0 + side * 26, 18);
    const ArrowStyle b{s.shaft * 0.92, s.headWidth * 0.85, s.headLength * 0.85};
    return arrowAlong(main, s.shaft, s.headWidth, s.headLength)
        .united(arrowAlong(branch, b.shaft, b.headWidth, b.headLength))
        .simplified();
}

QPainterPath arrowUTurn(const ArrowStyle &s) {
    const qreal r = 25;
    QPainterPath c(QPointF(r, 50));
    c.lineTo(r, -18);
    c.cubicTo(r, -18 - r * 1.33, -r, -18 - r * 1.33, -r, -18);
    c.lineTo(-r, 0);
    return centredOn(arrowAlong(c, s.shaft, s.headWidth, s.headLength));
}

QPainterPath arrowRoundabout() {
    QPainterPath all;
    const QRectF ring(-33, -33, 66, 66);
    for (int k = 0; k < 3; ++k) {
        const qreal start = 100 + 120 * k;
        QPainterPath c;
        c.arcMoveTo(ring, start);
        c.arcTo(ring, start, 62);
        all = all.united(arrowAlong(c, 15, 36, 22));
    }
    return all.simplified();
}

QPainterPath centredOn(const QPainterPath &path, QPointF c) {
    return path.translated(c - path.boundingRect().center());
}

}  // namespace picgen::sg
