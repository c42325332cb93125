#include "core/exam/ExamSession.h"

#include "core/practice/AnswerSheet.h"
#include "core/record/Clock.h"
#include "core/record/StudyLog.h"

void ExamSession::Attach(QuestionSource *source, const StudyLog *log) {
    questions_.Attach(source);
    log_ = log;
}

std::optional<Exam::ExamQuota> ExamSession::Compose(Subject subject, int bankKind) {
    const std::optional<Exam::ExamQuota> quota = Exam::QuotaFor(subject, bankKind);
    if (quota) questions_.setTable(quota->table);
    LoadPaper(quota ? quota->statement() : QString());
    subject_ = subject;
    bankKind_ = bankKind;
    weakPoints_ = false;
    return quota;
}

std::optional<Exam::ExamQuota> ExamSession::ComposeWeak(Subject subject, int bankKind, const QList<int> &ids) {
    const std::optional<Exam::ExamQuota> quota = Exam::QuotaFor(subject, bankKind);
    if (!quota) return quota;
    QStringList texts;
    texts.reserve(ids.size());
    for (int id : ids) texts << QString::number(id);
    questions_.Load(texts, quota->table);
    subject_ = subject;
    bankKind_ = bankKind;
    weakPoints_ = true;
    return quota;
}

void ExamSession::LoadPaper(const QString &statement) {
    questions_.LoadSelection(statement, questions_.table());
    weakPoints_ = false;
    if (const auto s = SubjectOfTable(questions_.table())) subject_ = *s;
}

void ExamSession::Start() {
    seconds_ = kFullSeconds;
    handedIn_ = false;
}

QString ExamSession::Clock() const {
    return QStringLiteral("%1:%2")
        .arg(seconds_ / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds_ % 60, 2, 10, QLatin1Char('0'));
}

bool ExamSession::Tick() {
    if (seconds_ > 0) --seconds_;
    return seconds_ == 0;
}

QuestionSession::Outcome ExamSession::Answer(const QString &input) {
    if (!questions_.ReadShown()) return {};
    const QString id = questions_.id(), table = questions_.table();
    const QuestionSession::Outcome outcome = questions_.Answer(input, RightState());
    if (outcome.graded && log_) {
        AnswerEvent e;
        e.time = Clock::Now();
        e.bankKind = bankKind_;
        e.table = table;
        e.id = id;
        e.mode = weakPoints_ ? kWeakModeLabel : kModeLabel;
        e.given = questions_.answer();
        e.right = outcome.right;
        e.exam = true;
        log_->Answered(e);
    }
    return outcome;
}

int ExamSession::HandIn() {
    handedIn_ = true;
    const int score = score_ = Exam::Score(questions_.sheet().texts());
    if (log_) {
        PaperResult paper;
        paper.time = Clock::Now();
        paper.subject = subject_;
        paper.bankKind = bankKind_;
        paper.table = questions_.table();
        paper.score = score;
        paper.secondsUsed = secondsUsed();
        paper.weakPoints = weakPoints_;
        const AnswerSheet &sheet = questions_.sheet();
        for (int n = 1; n <= sheet.size(); ++n) {
            const SheetCell::Fields f = SheetCell::Decode(
                sheet.text(AnswerSheet::ColumnOf(n, sheet.columns()), AnswerSheet::RowOf(n, sheet.columns())));
            const bool answered = f.state != QStringLiteral("-1");
            paper.answers.append({f.id, answered ? f.answer : QString(),
                                  answered && f.state != QStringLiteral("0")});
        }
        log_->HandedIn(paper);
    }
    return score;
}
