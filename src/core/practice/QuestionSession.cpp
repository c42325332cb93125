#include "core/practice/QuestionSession.h"

void QuestionSession::Load(const QStringList &ids, const QString &table) {
    const int n = static_cast<int>(ids.size());
    sheet_.reset(n);
    for (int i = 1; i <= n; ++i) sheet_.encode(i, ids[i - 1], table);
    table_ = table;
    cellText_.clear();
    // No question is shown until a cell is selected.
    number_ = 0;
    id_.clear();
    recordedAnswer_.clear();
    recordedState_.clear();
    type_ = Grading::Type::None;
    kinds_ = {};
    correct_.clear();
    answer_.clear();
}

void QuestionSession::LoadSelection(const QString &selection, const QString &table) {
    Load(source_->Ids(selection), table);
}

void QuestionSession::KeepMarks(const QHash<int, bool> &marks) {
    if (marks.isEmpty()) return;
    for (int n = 1; n <= sheet_.size(); ++n) {
        const int c = AnswerSheet::ColumnOf(n, sheet_.columns()), r = AnswerSheet::RowOf(n, sheet_.columns());
        const SheetCell::Fields f = SheetCell::Decode(sheet_.text(c, r));
        const auto it = marks.constFind(f.id.toInt());
        if (it != marks.constEnd())
            sheet_.setText(c, r, SheetCell::Text(n, f.id, QString(), *it ? QStringLiteral("1") : QStringLiteral("0"), f.table));
    }
}

bool QuestionSession::ReadQuestion(Statements::DetailStyle style) {
    if (!HasQuestion()) return false;
    std::optional<QuestionDetail> d = source_->Detail(table_, id_, style);
    if (!d) return false;
    detail_ = std::move(*d);
    ShowQuestion(detail_.categories, detail_.answer);
    return true;
}

bool QuestionSession::CellOf(int n, int *column, int *row) const {
    if (n < 1) return false;
    *column = AnswerSheet::ColumnOf(n, sheet_.columns());
    *row = AnswerSheet::RowOf(n, sheet_.columns());
    return sheet_.contains(*column, *row);
}

void QuestionSession::Select(int column, int row) {
    column_ = column;
    row_ = row;
    cellText_ = sheet_.text(column, row);
    if (cellText_.isEmpty()) return;
    const SheetCell::Fields f = SheetCell::Decode(cellText_);
    number_ = f.number;
    id_ = f.id;
    recordedAnswer_ = f.answer;
    recordedState_ = f.state;
    table_ = f.table;
}

int QuestionSession::StepTarget(Direction d) const {
    if (cellText_.isEmpty()) return 1;
    if (d == Direction::Forward) return number_ < sheet_.size() ? number_ + 1 : 1;
    return number_ >= 2 ? number_ - 1 : 1;
}

void QuestionSession::ShowQuestion(const QString &categoryLetters, const QString &correctAnswer) {
    type_ = Grading::TypeOf(categoryLetters);
    kinds_ = Grading::KindsOf(categoryLetters);
    correct_ = correctAnswer;
    answer_ = recordedAnswer_;
}

QuestionSession::Outcome QuestionSession::Answer(const QString &input, const QString &rightState) {
    if (type_ == Grading::Type::Multiple && input == QStringLiteral("OK") && answer_.isEmpty()) return {};
    answer_ = Grading::AnswerAfter(type_, answer_, input);
    if (!Grading::IsGraded(type_, input)) return {};
    const bool right = answer_ == correct_;
    if (!cellText_.isEmpty()) {
        sheet_.setText(column_, row_,
                       SheetCell::Graded(cellText_, recordedAnswer_, answer_, recordedState_,
                                         right ? rightState : QStringLiteral("0")));
        Reread();
    }
    return {true, right};
}

QString QuestionSession::CellNumberText() const {
    const QString text = sheet_.text(column_, row_);
    const int blank = static_cast<int>(text.indexOf(QLatin1Char(' ')));
    return blank < 0 ? text : text.left(blank);
}
