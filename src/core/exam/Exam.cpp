#include "core/exam/Exam.h"

#include <cmath>

#include "core/bank/BankKind.h"
#include "data/SqliteHelper.h"
#include "core/practice/StringHelper.h"

namespace Exam {

namespace {

// What follows a chapter's count in its fragment. The blanks differ from paper to paper and are
// kept exactly as the papers have always been drawn.
const QString kUnion = QStringLiteral(" )union ");
const QString kUnionWide = QStringLiteral("  )union ");
const QString kLastKm1 = QStringLiteral(")       ");
const QString kLastKm4 = QStringLiteral(")        ");

struct Draw {
    int chapter;
    int count;
    QString close;
};

ExamQuota makeQuota(const QString &caption, const QString &table,
                    std::initializer_list<Draw> draws) {
    ExamQuota q{caption, table, {}, {}};
    for (const Draw &d : draws) {
        q.draws << ChapterDraw{d.chapter, d.count};
        q.fragments << QStringLiteral(" select * from (select id,Answer from ") + table +
                           QStringLiteral(" where ChapterID= ") + QString::number(d.chapter) +
                           QStringLiteral(" order by random() limit ") + QString::number(d.count) +
                           d.close;
    }
    return q;
}

ExamQuota smallCar() {
    return makeQuota(QStringLiteral("驾驶理论考试系统【小车类（科目一）】"), BankKind::TableKm1,
                     {{1, 34, kUnion}, {2, 32, kUnion}, {3, 22, kUnion}, {4, 12, kLastKm1}});
}

ExamQuota bus() {
    return makeQuota(
        QStringLiteral("驾驶理论考试系统【客车类（科目一）】"), BankKind::TableKm1,
        {{1, 34, kUnion}, {2, 17, kUnion}, {3, 22, kUnion}, {4, 12, kUnion}, {5, 15, kLastKm1}});
}

ExamQuota truck() {
    return makeQuota(
        QStringLiteral("驾驶理论考试系统【货车类（科目一）】"), BankKind::TableKm1,
        {{1, 34, kUnion}, {2, 17, kUnion}, {3, 22, kUnion}, {4, 12, kUnion}, {6, 15, kLastKm1}});
}

ExamQuota reinstatement() {
    return makeQuota(QStringLiteral("驾驶理论考试系统【恢复驾驶资格类】"), BankKind::TableKm1,
                     {{1, 44, kUnion}, {2, 23, kUnion}, {3, 33, kLastKm1}});
}

ExamQuota km4() {
    return makeQuota(QStringLiteral("驾驶理论考试系统【安全文明驾驶常识类（科目三，俗称科目四）】"),
                     BankKind::TableKm4,
                     {{1, 6, kUnion},
                      {2, 13, kUnion},
                      {3, 5, kUnionWide},
                      {4, 6, kUnionWide},
                      {5, 11, kUnion},
                      {6, 7, kUnionWide},
                      {7, 2, kLastKm4}});
}

}  // namespace

int ExamQuota::questions() const {
    int n = 0;
    for (const ChapterDraw &d : draws) n += d.count;
    return n;
}

QString ExamQuota::statement() const {
    return StatementText(fragments);
}

std::optional<ExamQuota> QuotaFor(Subject subject, int bankKind) {
    if (subject == Subject::Km4) return km4();
    switch (bankKind) {
        case 1:
        case 5:
            return smallCar();
        case 2:
            return bus();
        case 3:
            return truck();
        case 4:
            return reinstatement();
        default:
            return std::nullopt;
    }
}

QString RightState(const QString &table) {
    return table == BankKind::TableKm4 ? QStringLiteral("2") : QStringLiteral("1");
}

QPoint StartButtonPosition(QSize outer) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int left = static_cast<int>(std::nearbyint(outer.width() / 2.0)) + 70;
    const int top = static_cast<int>(std::nearbyint(outer.height() / 2.0)) + 35;
    return {left, top};
}

int Score(const QStringList &cellTexts) {
    int score = 0;
    for (const QString &text : cellTexts) {
        const int points = TextBetween(text, QStringLiteral("【"), QStringLiteral("】")).toInt();
        if (points == 1 || points == 2) score += points;
    }
    return score;
}

QString ScoreLine(int score) {
    return QStringLiteral("得分：") + QString::number(score) + QStringLiteral("分");
}

QString Verdict(int score) {
    return score >= kPassMark ? QStringLiteral("合格") : QStringLiteral("不合格");
}

QString TimeUsedText(int seconds) {
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString HandInSummary(int score, int secondsUsed) {
    return ScoreLine(score) + QStringLiteral("，") + Verdict(score) +
           QStringLiteral("（%1分合格）\n用时：").arg(kPassMark) + TimeUsedText(secondsUsed);
}

}  // namespace Exam
