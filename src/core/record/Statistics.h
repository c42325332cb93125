#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class LearnerRecord;

// What the learner's record says about a bank kind: queries over the record and the bank's
// chapters and special categories, nothing counted by hand.
namespace Statistics {

// A chapter or a special category of the current bank kind.
struct Group {
    int id = 0;          // chapter number; for a category its place 1-18
    QString title;       // as the bank names it
    int questions = 0;   // questions of the group in the bank kind
    int answered = 0;    // of them, answered at least once
    int answers = 0;     // answers given to them
    int right = 0;       // of those, right
    int wrongBook = 0;   // questions of the group now in the wrong-question book
    // The mean, over the group's questions, of each question's share of right answers; a
    // question never answered counts 0. The chance of knowing a question drawn from the group.
    double mastery = 0;

    // right / answers; none without answers.
    std::optional<double> rightRate() const;
};

struct Report {
    int bankKind = 0;
    QString table;
    QList<Group> chapters;
    QList<Group> categories;
    int questions = 0;  // questions of the bank kind
    int answered = 0;   // of them, answered at least once
    // The estimated exam score (none for a kind without a mock paper) and the full score.
    std::optional<int> estimate;
    int fullScore = 100;
    // The chapters to practise next: the weakest chapters of the paper, weakest first.
    QList<Group> weakest;
};

// The report for a bank kind (1-5). Reads the bank; raises the data layer's error.
Report Compute(LearnerRecord &record, int bankKind);

// The papers the readiness line looks back on.
inline constexpr int kReadinessPapers = 5;
// The scores of the bank kind's last handed-in papers (mock and weak-point), newest first, at most
// `count` of them.
QList<int> RecentScores(LearnerRecord &record, int bankKind, int count = kReadinessPapers);
// How ready the learner is, in one line: "最近 5 次模拟平均 92 分，最低 86 分；预计得分 90 分左右。"
// The expected score is the mean of the recent papers' scores with the estimate from practice
// standing in for each of the five papers not sat yet (so five papers speak for themselves and
// none leaves the estimate); with no paper yet the line says so.
QString ReadinessText(const QList<int> &recentScores, std::optional<int> estimate);
// "今日到期 N 题，未来 7 天 M 题".
QString DueText(int today, int nextWeek);

// "已练 N / 共 M 题".
QString OverallLine(const Report &report);
// How the estimate was made and what to practise next, in plain words.
QString EstimateText(const Report &report);
// A rate as the windows show it: "83%", "—" for none.
QString RateText(std::optional<double> rate);

}  // namespace Statistics
