#include "core/record/WrongBookSink.h"

#include "core/bank/BankCheck.h"
#include "core/statements/WrongBookStatements.h"
#include "data/SqliteHelper.h"

void WrongBookSink::Answered(const AnswerEvent &e) {
    if (!BookCanBeKept()) return;
    if (!e.right)
        RunStatements({Statements::MarkWrong(e.id, e.table), Statements::AddWrongTime(e.id, e.table)});
    else if (e.unmarkIfRight)
        RunStatement(Statements::UnmarkWrong(e.id, e.table));
}

void WrongBookSink::MarkWrong(const QString &table, const QString &id) {
    RunStatement(Statements::MarkWrong(id, table));
}
