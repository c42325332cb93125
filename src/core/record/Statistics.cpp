#include "core/record/Statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QHash>
#include <algorithm>
#include <cmath>

#include "core/bank/BankKind.h"
#include "core/exam/Exam.h"
#include "core/record/LearnerRecord.h"
#include "data/SqliteHelper.h"

namespace Statistics {

std::optional<double> Group::rightRate() const {
    if (answers == 0) return std::nullopt;
    return static_cast<double>(right) / answers;
}

namespace {

// A question of the bank kind with what the record holds about it.
struct Question {
    int chapter;
    QString categories;  // the category letters
    bool wrongBook;
    LearnerRecord::Tally tally;
};

void add(Group &g, const Question &q) {
    ++g.questions;
    if (q.tally.answers > 0) {
        ++g.answered;
        g.answers += q.tally.answers;
        g.right += q.tally.right;
        g.mastery += static_cast<double>(q.tally.right) / q.tally.answers;  // a sum until finish()
    }
    if (q.wrongBook) ++g.wrongBook;
}

void finish(Group &g) { g.mastery = g.questions ? g.mastery / g.questions : 0; }

}  // namespace

Report Compute(LearnerRecord &record, int bankKind) {
    Report r;
    r.bankKind = bankKind;
    r.table = BankKind::Table(bankKind);
    if (r.table.isEmpty()) return r;
    const bool km4 = BankKind::IsSubject4(bankKind);
    const QString chapterList = BankKind::KindChapterList(bankKind);
    QList<int> kindChapters;
    for (const QString &c : chapterList.split(QLatin1Char(','), Qt::SkipEmptyParts)) kindChapters << c.toInt();
    auto inKind = [&](int chapter) { return km4 || kindChapters.contains(chapter); };

    // Chapters and categories with their titles, in the bank's order.
    auto chapters = RunSelection(km4 ? QStringLiteral(" select id, Title from vb_Chapter_Km4 ")
                                     : QStringLiteral(" select id, Title from vb_Chapter_Km1 "));
    QHash<int, int> chapterAt;
    for (; !chapters->AtEnd(); chapters->MoveNext()) {
        const int id = chapters->GetFields(0).toInt();
        if (!inKind(id)) continue;
        chapterAt.insert(id, static_cast<int>(r.chapters.size()));
        r.chapters << Group{id, chapters->GetFields(1)};
    }
    auto categories = RunSelection(QStringLiteral(" select id, Code, Title from tb_Title where Kind = ? order by id "),
                                   {km4 ? QStringLiteral("Km4Special") : QStringLiteral("Km1Special")});
    QString codes;
    for (; !categories->AtEnd(); categories->MoveNext()) {
        const QString code = categories->GetFields(1);
        codes += code.isEmpty() ? QChar() : code.at(0);
        r.categories << Group{categories->GetFields(0).toInt(), categories->GetFields(2)};
    }

    // Every question of the kind, with its identity looked up in the record.
    const QHash<QByteArray, LearnerRecord::Tally> tallies = record.Tallies(r.table);
    auto rows = RunSelection(QStringLiteral(" select ChapterID, ifnull(SpecialID, ''), isWrong, ifnull(Question, ''),"
                                            " ifnull(OptionA, ''), ifnull(OptionB, ''), ifnull(OptionC, ''),"
                                            " ifnull(OptionD, ''), ifnull(PicName, '') from ") +
                             r.table);
    for (; !rows->AtEnd(); rows->MoveNext()) {
        Question q{rows->GetFields(0).toInt(), rows->GetFields(1), rows->GetFields(2).toInt() == 1, {}};
        if (!inKind(q.chapter)) continue;
        q.tally = tallies.value(LearnerRecord::Digest(r.table, rows->GetFields(3), rows->GetFields(4),
                                                      rows->GetFields(5), rows->GetFields(6), rows->GetFields(7),
                                                      rows->GetFields(8)));
        ++r.questions;
        if (q.tally.answers > 0) ++r.answered;
        if (auto it = chapterAt.constFind(q.chapter); it != chapterAt.constEnd()) add(r.chapters[*it], q);
        for (int i = 0; i < codes.size(); ++i)
            if (!codes[i].isNull() && q.categories.contains(codes[i])) add(r.categories[i], q);
    }
    for (Group &g : r.chapters) finish(g);
    for (Group &g : r.categories) finish(g);

    // The estimate: each chapter's mastery times its count on the mock paper, in points.
    const auto quota = Exam::QuotaFor(km4 ? Exam::Km4 : Exam::Km1, bankKind);
    if (!quota) return r;
    const int points = km4 ? 2 : 1;
    r.fullScore = quota->questions() * points;
    double sum = 0;
    QList<Group> drawn;
    for (const Exam::ChapterDraw &d : quota->draws) {
        auto it = chapterAt.constFind(d.chapter);
        if (it == chapterAt.constEnd()) continue;
        const Group &g = r.chapters[*it];
        sum += d.count * g.mastery * points;
        drawn << g;
    }
    r.estimate = static_cast<int>(std::floor(sum + 0.5));
    std::stable_sort(drawn.begin(), drawn.end(), [](const Group &a, const Group &b) { return a.mastery < b.mastery; });
    for (const Group &g : drawn)
        if (g.mastery < 0.9 && r.weakest.size() < 2) r.weakest << g;
    return r;
}

QString OverallLine(const Report &report) {
    return QStringLiteral("已练 %1 / 共 %2 题").arg(report.answered).arg(report.questions);
}

QString RateText(std::optional<double> rate) {
    if (!rate) return QStringLiteral("—");
    return QString::number(static_cast<int>(std::floor(*rate * 100 + 0.5))) + QLatin1Char('%');
}

QList<int> RecentScores(LearnerRecord &record, int bankKind, int count) {
    QList<int> scores;
    const QString table = BankKind::Table(bankKind);
    for (const LearnerRecord::Paper &p : record.Papers()) {
        if (scores.size() >= count) break;
        if (p.bankKind == bankKind && p.table == table) scores << p.score;
    }
    return scores;
}

QString ReadinessText(const QList<int> &recentScores, std::optional<int> estimate) {
    const auto expected = [](int score) { return QStringLiteral("预计得分 %1 分左右。").arg(score); };
    if (recentScores.isEmpty())
        return QStringLiteral("还没有模拟考试记录") +
               (estimate ? QStringLiteral("；按练习情况") + expected(*estimate) : QStringLiteral("。"));
    const double sum = std::accumulate(recentScores.cbegin(), recentScores.cend(), 0.0);
    const double average = sum / recentScores.size();
    const int lowest = *std::min_element(recentScores.cbegin(), recentScores.cend());
    const qsizetype missing = std::max<qsizetype>(0, kReadinessPapers - recentScores.size());
    const int score = static_cast<int>(
        std::lround(estimate ? (sum + double(*estimate) * missing) / double(recentScores.size() + missing) : average));
    return QStringLiteral("最近 %1 次模拟平均 %2 分，最低 %3 分；")
               .arg(recentScores.size())
               .arg(static_cast<int>(std::lround(average)))
               .arg(lowest) +
           expected(score);
}

QString DueText(int today, int nextWeek) {
    return QStringLiteral("今日到期 %1 题，未来 7 天 %2 题").arg(today).arg(nextWeek);
}

QString EstimateText(const Report &report) {
    if (!report.estimate) return QStringLiteral("当前题库没有全真模拟试卷，无法估算考试得分。");
    QString text = QStringLiteral("预计考试得分：%1 分（满分 %2 分，90 分合格）。").arg(*report.estimate).arg(report.fullScore);
    text += QStringLiteral("估算方法：全真模拟试卷每章抽多少题，就按该章的掌握程度计分——掌握程度是该章每道题历次答对的比例的平均值，"
                           "没做过的题按不会计。");
    if (report.answered == 0) return text + QStringLiteral("还没有答题记录，建议从顺序练习开始。");
    if (report.weakest.isEmpty()) return text + QStringLiteral("各章掌握得都不错，可以多做几次全真模拟。");
    QStringList names;
    for (const Group &g : report.weakest)
        names << QStringLiteral("「%1」（掌握 %2）").arg(g.title, RateText(g.mastery));
    return text + QStringLiteral("建议接下来练习：") + names.join(QStringLiteral("、")) + QStringLiteral("。");
}

}  // namespace Statistics
