#include "core/practice/PracticeSession.h"

#include "core/bank/BankKind.h"
#include "core/practice/PracticeCaptionText.h"
#include "core/record/Clock.h"
#include "core/record/StudyLog.h"
#include "core/record/WrongBookSink.h"
#include "core/statements/QuestionStatements.h"
#include "settings/IniHelper.h"
#include "settings/SettingsKeys.h"

namespace {
const QString &S = SettingsKey::Section;
}

void PracticeSession::Attach(QuestionSource *source, const StudyLog *log) {
    source_ = source;
    log_ = log;
    questions_.Attach(source);
}

void PracticeSession::ApplyBankKind(int kind) {
    if (kind > 0) UseBankKind(kind);
    else ReadBankKind();
    const BankTitle t = source_->Title(bankKind_);
    SetBankCaption(t.title, t.counter);
}

void PracticeSession::LoadSet(const QString &selection) {
    QString sql = selection;
    if (sql.trimmed().isEmpty()) {
        sql = Statements::DefaultSelection(bankKind_, table());
        AddDefaultModeLabel();
    }
    questions_.LoadSelection(sql, table());
}

QuestionSession::Outcome PracticeSession::Answer(const QString &input) {
    if (!questions_.ReadShown()) return {};
    SaveProgress();
    // The question answered is the one shown: an empty cell (after the last question) leaves the
    // last question shown, and the answer goes to it.
    const QString id = questions_.id(), table = questions_.table();
    const QuestionSession::Outcome outcome = questions_.Answer(input, QStringLiteral("1"));
    if (outcome.graded && log_) {
        AnswerEvent e;
        e.time = Clock::Now();
        e.bankKind = bankKind_;
        e.table = table;
        e.id = id;
        e.mode = modeLabel_;
        e.given = questions_.answer();
        e.right = outcome.right;
        e.unmarkIfRight = autoRemoveCorrect_;
        log_->Answered(e);
    }
    return outcome;
}

void PracticeSession::MarkShownWrong() {
    if (!questions_.id().isEmpty()) WrongBookSink::MarkWrong(questions_.table(), questions_.id());
}

void PracticeSession::ReadBankKind() { UseBankKind(ReadInteger(S, SettingsKey::Car, 1)); }

void PracticeSession::UseBankKind(int kind) {
    bankKind_ = kind;
    const QString table = BankKind::Table(bankKind_);
    if (!table.isEmpty()) questions_.setTable(table);
}

void PracticeSession::SetBankCaption(const QString &title, const QString &counter) {
    caption_ = PracticeCaptionText::Compose(title, counter);
    modeLabel_.clear();
}

void PracticeSession::SetModeLabel(const QString &label) {
    caption_ = PracticeCaptionText::WithModeLabel(caption_, label);
    modeLabel_ = label;
}

void PracticeSession::AddDefaultModeLabel() {
    caption_ += QStringLiteral("「") + kSequentialLabel + QStringLiteral("」");
    modeLabel_ = kSequentialLabel;
}

QString PracticeSession::progressKey() const {
    return SettingsKey::LastTestId(QString::number(bankKind_));
}

int PracticeSession::ResumeOffer(int size) const {
    const int p = ReadInteger(S, progressKey(), 0);
    // A stored position past the end of the set (the bank changed since) is not offered.
    return Sequential() && p > 0 && p <= size ? p : 0;
}

QString PracticeSession::ResumeQuestion(int p) const {
    return BankKind::BankLabel(bankKind_) + QStringLiteral("\r上次进度：顺序练习到第 ") +
           QString::number(p) + QStringLiteral(" 题，是否继续上次的学习？");
}

void PracticeSession::DeclineResume() {
    WriteText(S, progressKey(), QStringLiteral("0"));
}

void PracticeSession::SaveProgress() {
    if (!Sequential()) return;
    const QString car = ReadText(S, SettingsKey::Car, QStringLiteral("1"));
    const QString key = SettingsKey::LastTestId(car), position = questions_.CellNumberText();
    if (ReadText(S, key, QString()) != position) WriteText(S, key, position);  // a write costs a sync
}

void PracticeSession::ChooseDelay(int choice) {
    delayChoice_ = choice > 0 ? choice : 0;
    countdown_ = delayChoice_ > 0 ? delayChoice_ + 2 : countdown_;
}

bool PracticeSession::Tick() {
    const int t = countdown_;
    countdown_ = t - 1;
    if (t != 0) return false;
    countdown_ = delayChoice_ + 2;
    return true;
}
