#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/bank/Subject.h"

// The mock exam without its windows: which questions a paper draws, how the entry window places
// its start button, and how a handed-in sheet is scored.
namespace Exam {

inline constexpr Subject Km1 = Subject::Km1;
inline constexpr Subject Km4 = Subject::Km4;

// The exam answer sheet has ten cells to a row.
constexpr int kColumns = 10;

inline const QString kFullTime = QStringLiteral("45:00");
inline const QString kTimeUp = QStringLiteral("00:00");
inline const QString kTimeUpMessage = QStringLiteral("考试时间结束，已自动交卷");

struct ChapterDraw {
    int chapter = 0;
    int count = 0;
};

// One kind of paper: the exam window's caption, the question table, the chapters drawn with
// their counts in drawing order, and the composition statement's fragments, one per chapter.
struct ExamQuota {
    QString caption;
    QString table;
    QList<ChapterDraw> draws;
    QStringList fragments;

    // The paper's size when every chapter holds at least its count.
    int questions() const;
    // The composition statement: every fragment followed by CR LF.
    QString statement() const;
};

// The row for a subject and the current bank kind: subject 1 with kind 1 or 5 draws the small-car
// paper, 2, 3 and 4 the bus, truck and licence-reinstatement papers; subject 4 ignores the kind.
// No row for a subject-1 exam with any other kind.
std::optional<ExamQuota> QuotaFor(Subject subject, int bankKind);

// The state a right answer stores in a cell of this table: its points ("1" subject 1, "2" subject
// 4).
QString RightState(const QString &table);

// Where the entry window puts its start button for an outer window size: half the width plus 70,
// half the height plus 35, halves rounded to the even integer.
QPoint StartButtonPosition(QSize outer);

// The sum of the points on a sheet: every cell whose state reads 1 or 2 counts that much; wrong and
// unanswered questions and cells without a question count nothing.
int Score(const QStringList &cellTexts);
// "得分：" + score + "分".
QString ScoreLine(int score);
// The pass mark of every paper.
constexpr int kPassMark = 90;
// "合格" at the pass mark or more, else "不合格".
QString Verdict(int score);
// Minutes and seconds of a time used: "12分05秒".
QString TimeUsedText(int seconds);
// The lines a hand-in adds under its message: the score with its verdict, the time used.
QString HandInSummary(int score, int secondsUsed);

}  // namespace Exam
