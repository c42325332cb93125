// The program's fixed pictures: the exam-hall notice, the candidate photo placeholder,
// the hand-in hint and the product logo. PNG, so that the text stays crisp.
#include "picgen.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace picgen {

namespace {

const QColor kNavy(22, 74, 150);
const QColor kBlue(38, 112, 200);
const QColor kInk(40, 44, 52);
const QColor kRed(200, 36, 36);

QFont font(int px, bool bold = false) {
    QFont f(cjkFamily());
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Head-and-shoulders placeholder portrait filling r.
void portrait(QPainter &p, const QRectF &r) {
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(206, 228, 248));
    bg.setColorAt(1, QColor(176, 208, 238));
    p.fillRect(r, bg);
    p.save();
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    const qreal w = r.width(), h = r.height();
    QPainterPath body;
    body.moveTo(r.left() + w * 0.02, r.bottom() + 1);
    body.cubicTo(r.left() + w * 0.04, r.top() + h * 0.78, r.left() + w * 0.2, r.top() + h * 0.7, r.left() + w * 0.38, r.top() + h * 0.68);
    body.lineTo(r.left() + w * 0.62, r.top() + h * 0.68);
    body.cubicTo(r.left() + w * 0.8, r.top() + h * 0.7, r.left() + w * 0.96, r.top() + h * 0.78, r.left() + w * 0.98, r.bottom() + 1);
    body.closeSubpath();
    p.setBrush(QColor(132, 140, 152));
    p.drawPath(body);
    p.setBrush(QColor(148, 156, 168));
    p.drawRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.56, w * 0.16, h * 0.14));
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.4), w * 0.2, h * 0.2);
    p.restore();
    p.setPen(QPen(QColor(150, 160, 175), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// A white panel with a coloured title strip; returns the content rectangle.
QRectF panel(QPainter &p, const QRectF &r, const QString &title, QColor strip = kBlue) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(r.translated(2, 3), 8, 8);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(190, 204, 222), 1));
    p.drawRoundedRect(r, 8, 8);
    QPainterPath top, bottom;
    top.addRoundedRect(QRectF(r.left(), r.top(), r.width(), 34), 8, 8);
    bottom.addRect(QRectF(r.left(), r.top() + 20, r.width(), 14));
    const QPainterPath head = top.united(bottom);
    p.setPen(Qt::NoPen);
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + 34));
    g.setColorAt(0, strip.lighter(115));
    g.setColorAt(1, strip);
    p.setBrush(g);
    p.drawPath(head);
    p.setPen(Qt::white);
    p.setFont(font(17, true));
    p.drawText(QRectF(r.left() + 14, r.top(), r.width() - 28, 34), Qt::AlignVCenter | Qt::AlignLeft, title);
    return QRectF(r.left() + 14, r.top() + 44, r.width() - 28, r.height() - 54);
}

// Steering wheel emblem centred on c with radius r.
void wheelEmblem(QPainter &p, QPointF c, qreal r, QColor col) {
    p.save();
    p.setPen(QPen(col, r * 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.88, r * 0.88);
    p.setPen(QPen(col, r * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.8, r * 0.05), c + QPointF(-r * 0.2, r * 0.05));
    p.drawLine(c + QPointF(r * 0.8, r * 0.05), c + QPointF(r * 0.2, r * 0.05));
    p.drawLine(c + QPointF(0, r * 0.3), c + QPointF(0, r * 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c + QPointF(0, r * 0.08), r * 0.26, r * 0.26);
    p.restore();
}

void examNotice(QPainter &p, int w, int h) {
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(236, 243, 250));
    bg.setColorAt(1, QColor(214, 226, 240));
    p.fillRect(QRectF(0, 0, w, h), bg);

    // banner
    QLinearGradient bn(0, 0, w, 0);
    bn.setColorAt(0, kNavy);
    bn.setColorAt(1, kBlue);
    p.fillRect(QRectF(0, 0, w, 86), bn);
    p.fillRect(QRectF(0, 86, w, 4), QColor(240, 190, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(62, 43), 30, 30);
    wheelEmblem(p, QPointF(62, 43), 24, kNavy);
    p.setPen(Qt::white);
    p.setFont(font(36, true));
    p.drawText(QRectF(108, 8, 500, 48), Qt::AlignVCenter | Qt::AlignLeft, "驾驶理论考试系统");
    p.setFont(font(15));
    p.setPen(QColor(210, 226, 248));
    p.drawText(QRectF(110, 54, 500, 24), Qt::AlignVCenter | Qt::AlignLeft, "机动车驾驶人科目一、科目四理论考试");

    // rules of the hall, left column
    const QRectF rules = panel(p, QRectF(16, 104, 236, 488), "考场纪律", kNavy);
    const QStringList lines = {
        "考生须凭身份证明进入考场，对号入座。",
        "保持考场安静，不得大声喧哗。",
        "不得交头接耳、左顾右盼。",
        "不得携带手机等通讯工具进入考场。",
        "服从考试员管理，遵守考场秩序。",
        "考试中不得离开座位，如有问题请举手示意。",
        "违反考场纪律者，取消本次考试资格。",
    };
    qreal y = rules.top() + 2;
    p.setFont(font(15));
    for (int i = 0; i < lines.size(); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        p.drawEllipse(QPointF(rules.left() + 9, y + 11), 9, 9);
        p.setPen(Qt::white);
        p.setFont(font(12, true));
        p.drawText(QRectF(rules.left(), y + 2, 18, 18), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(kInk);
        p.setFont(font(15));
        const QRectF box(rules.left() + 26, y, rules.width() - 26, 200);
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, lines[i]);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, lines[i]);
        y += used.height() + 18;
    }

    // exam seat
    const QRectF seat(266, 104, 518, 56);
    p.setPen(QPen(QColor(190, 204, 222), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(seat, 8, 8);
    p.setPen(kInk);
    p.setFont(font(18, true));
    p.drawText(seat.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "明途考场");
    p.setPen(kRed);
    p.setFont(font(28, true));
    p.drawText(seat.adjusted(0, 0, -22, 0), Qt::AlignVCenter | Qt::AlignRight, "第01考台");

    // candidate card; the start button is placed by the program at about (470..560, 340..375)
    const QRectF card = panel(p, QRectF(266, 172, 518, 224), "考生信息");
    const QRectF photo(card.left() + 4, card.top() - 2, 84, 103);
    portrait(p, photo);
    const QStringList info = {"考生姓名：考必过", "性　　别：× ×", "考试科目：× × ×", "考试车型：× ×", "考试原因：× × ×"};
    p.setPen(kInk);
    p.setFont(font(16));
    for (int i = 0; i < info.size(); ++i)
        p.drawText(QRectF(photo.right() + 28, photo.top() - 4 + i * 22, 300, 22), Qt::AlignVCenter | Qt::AlignLeft, info[i]);
    p.setPen(kNavy);
    p.setFont(font(14, true));
    p.drawText(QRectF(260, 338, 200, 20), Qt::AlignVCenter | Qt::AlignRight, "请核对考生信息，确认无误后");
    p.drawText(QRectF(260, 358, 200, 20), Qt::AlignVCenter | Qt::AlignRight, "点击“确定”按钮开始考试");

    // how answers are judged
    const QRectF note = panel(p, QRectF(266, 410, 518, 182), "答题说明");
    const QStringList notes = {
        "单选题、判断题选择后即判定对错；多选题选好后点击“选好了”提交。",
        "考试时间结束时，系统自动交卷并显示成绩。",
        "满分100分，成绩达到90分为合格。",
    };
    y = note.top() + 2;
    for (const QString &n : notes) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(note.left() + 2, y + 8, 6, 6));
        p.setPen(kInk);
        p.setFont(font(15));
        const QRectF box(note.left() + 18, y, note.width() - 18, 100);
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, n);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, n);
        y += used.height() + 12;
    }
}

void submitHint(QPainter &p, int w, int h) {
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(246, 249, 253));
    bg.setColorAt(1, QColor(230, 237, 246));
    p.fillRect(QRectF(0, 0, w, h), bg);
    QLinearGradient bn(0, 0, w, 0);
    bn.setColorAt(0, kNavy);
    bn.setColorAt(1, kBlue);
    p.fillRect(QRectF(0, 0, w, 70), bn);
    p.fillRect(QRectF(0, 70, w, 3), QColor(240, 190, 40));
    p.setPen(Qt::white);
    p.setFont(font(28, true));
    p.drawText(QRectF(0, 0, w, 70), Qt::AlignCenter, "考试确认");
    // warning badge
    const QPointF c(w / 2.0, 124);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 166, 35));
    p.drawEllipse(c, 30, 30);
    p.setPen(Qt::white);
    p.setFont(font(40, true));
    p.drawText(QRectF(c.x() - 30, c.y() - 32, 60, 64), Qt::AlignCenter, "!");
    const QStringList hints = {"1. 点击【确认提交】，将提交成绩，结束考试！", "2. 点击【继续考试】，将关闭本窗口，继续考试！"};
    for (int i = 0; i < hints.size(); ++i) {
        const QRectF box(22, 176 + i * 64, w - 44, 50);
        p.setPen(QPen(QColor(196, 210, 230), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 8, 8);
        p.setPen(i == 0 ? kRed : kNavy);
        p.setFont(font(17, true));
        p.drawText(box.adjusted(14, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, hints[i]);
    }
    p.setPen(QPen(QColor(200, 212, 228), 1));
    p.drawLine(QPointF(22, 318), QPointF(w - 22, 318));
}

void logo(QPainter &p, int w, int h) {
    const QRectF r(4, 4, w - 8, h - 8);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(36, 180, 116));
    g.setColorAt(1, QColor(30, 104, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 26, 26);
    // a road running up to the horizon
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPolygon(QPolygonF({{38, qreal(h - 4)}, {90, qreal(h - 4)}, {68, 70}, {60, 70}}));
    wheelEmblem(p, QPointF(w / 2.0, 54), 36, Qt::white);
    // check mark badge
    const QPointF b(w - 32.0, h - 32.0);
    p.setBrush(QColor(255, 204, 40));
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(b, 20, 20);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({b + QPointF(-10, 0), b + QPointF(-3, 8), b + QPointF(10, -8)}));
}

}  // namespace

void registerFixed(Registry &fixed) {
    fixed.stills.push_back({"exam_notice.png", 801, 609, examNotice});
    fixed.stills.push_back({"candidate_photo.png", 98, 120, [](QPainter &p, int w, int h) { portrait(p, QRectF(0, 0, w, h)); }});
    fixed.stills.push_back({"submit_hint.png", 459, 442, submitHint});
    fixed.stills.push_back({"logo.png", 128, 128, logo});
}

}  // namespace picgen
