#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>

#include "core/practice/AnswerSheet.h"
#include "core/practice/Grading.h"
#include "core/practice/QuestionSource.h"

// One question set on an answer sheet, as the practice and exam windows show it: the cursor on
// a sheet cell with the question it holds, stepping with wrap-around, and an answer input turned
// into an outcome by the question type. The windows render it; they keep no copy of its state.
class QuestionSession {
public:
    explicit QuestionSession(int columns) : sheet_(columns) {}

    const AnswerSheet &sheet() const { return sheet_; }
    int columns() const { return sheet_.columns(); }
    int size() const { return sheet_.size(); }

    // Where questions are read (not owned); set by the owning session before the first load.
    void Attach(QuestionSource *source) { source_ = source; }

    // Lays out a new set: one numbered cell per id, in the given order, all of one table. The
    // cursor then stands on no cell and no question is shown (id() is empty).
    void Load(const QStringList &ids, const QString &table);
    // Marks the cells of questions answered before (by id: whether the last answer was right) as
    // right or wrong, with no answer of this sheet recorded.
    void KeepMarks(const QHash<int, bool> &marks);
    // Lays out the set a selection statement gives, of the given table.
    void LoadSelection(const QString &selection, const QString &table);

    // The cell of question n (1-based), or false when the sheet has no such cell.
    bool CellOf(int n, int *column, int *row) const;
    // Puts the cursor on a cell and reads what it holds. An empty cell (after the last
    // question) empties the current cell text and keeps the other fields as they were.
    void Select(int column, int row);
    // Reads the cell under the cursor again (after it was graded).
    void Reread() { Select(column_, row_); }

    int column() const { return column_; }
    int row() const { return row_; }
    // Whether the cursor stands on a question's cell.
    bool HasQuestion() const { return !cellText_.trimmed().isEmpty(); }
    bool HasCellText() const { return !cellText_.isEmpty(); }
    const QString &cellText() const { return cellText_; }
    int number() const { return number_; }
    const QString &id() const { return id_; }
    const QString &table() const { return table_; }
    void setTable(const QString &table) { table_ = table; }
    const QString &recordedAnswer() const { return recordedAnswer_; }
    // Whether the question was answered on this sheet (its state is no longer "-1").
    bool Locked() const { return recordedState_ != QStringLiteral("-1"); }

    // The question number a step leads to: forward wraps from the last to the first, back stops
    // at the first; with no cell under the cursor both lead to question 1.
    enum class Direction { Forward, Back };
    int StepTarget(Direction d) const;

    // Reads the question under the cursor from the source and shows it (see ShowQuestion).
    // False, with nothing changed, when the cursor stands on no question or the source holds
    // none of that id.
    bool ReadQuestion(Statements::DetailStyle style);
    // The question read last.
    const QuestionDetail &detail() const { return detail_; }
    // Whether the question under the cursor is the one read last (an answer goes only to a
    // question the learner was shown).
    bool ReadShown() const { return !id_.isEmpty() && detail_.id == id_ && detail_.table == table_; }

    // The question shown at the cursor: its category letters and correct answer. The answer
    // being entered starts from the recorded one.
    void ShowQuestion(const QString &categoryLetters, const QString &correctAnswer);
    Grading::Type type() const { return type_; }
    // The type letters of the question shown.
    const Grading::Kinds &kinds() const { return kinds_; }
    const QString &correctAnswer() const { return correct_; }
    // The answer as entered so far (what "your answer" shows).
    const QString &answer() const { return answer_; }

    struct Outcome {
        bool graded = false;  // false: a multiple-choice letter, which only toggles
        bool right = false;
    };
    // One answer input: "A"-"D", "对", "错" or "OK" ("OK" with no letter chosen does nothing). A graded answer is recorded in the cell
    // under the cursor (when it holds one) with the state rightState or "0", and the cell is
    // read again.
    Outcome Answer(const QString &input, const QString &rightState);

    // The number text of the cell under the cursor as the sheet shows it (empty for an empty
    // cell).
    QString CellNumberText() const;

    // Fast hands: a right answer that steps on by itself is often given by a double click, whose
    // second click would answer the next question unseen. After an automatic step at nowMs (a
    // monotonic time in milliseconds) an answer input within quietMs (the system's double-click
    // interval) is not taken.
    void AutoStepped(qint64 nowMs, int quietMs) { quietUntil_ = nowMs + quietMs; }
    bool TakesInputAt(qint64 nowMs) const { return nowMs >= quietUntil_; }
    // Whether "选好了" hands anything in: a multiple-choice answer with a letter chosen.
    bool CanHandIn() const { return !answer_.isEmpty(); }

private:
    QuestionSource *source_ = nullptr;
    QuestionDetail detail_;
    AnswerSheet sheet_;
    int column_ = 0, row_ = 0;
    QString cellText_;
    int number_ = 0;
    QString id_, recordedAnswer_, recordedState_, table_;
    Grading::Type type_ = Grading::Type::None;
    Grading::Kinds kinds_;
    QString correct_, answer_;
    qint64 quietUntil_ = std::numeric_limits<qint64>::min() / 2;
};
