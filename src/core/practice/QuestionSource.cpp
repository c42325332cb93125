#include "core/practice/QuestionSource.h"

#include "core/statements/CounterStatements.h"
#include "data/SqliteHelper.h"

QStringList BankQuestionSource::Ids(const QString &selection) {
    auto rows = RunSelection(selection);
    QStringList ids;
    ids.reserve(rows->RowCount());
    for (; !rows->AtEnd(); rows->MoveNext()) ids << rows->GetFieldValByName(QStringLiteral("id"));
    return ids;
}

std::optional<QuestionDetail> BankQuestionSource::Detail(const QString &table, const QString &id,
                                                         Statements::DetailStyle style) {
    auto t = RunSelection(Statements::Detail(table, id, style));
    if (t->RowCount() == 0) return std::nullopt;
    auto field = [&](const char *name) { return t->GetFieldValByName(QLatin1String(name)); };
    QuestionDetail d;
    d.table = table;
    d.id = id;
    d.chapterTitle = field("Title");
    d.question = field("Question");
    d.options[0] = field("OptionA");
    d.options[1] = field("OptionB");
    d.options[2] = field("OptionC");
    d.options[3] = field("OptionD");
    d.answer = field("Answer");
    d.categories = field("SpecialID");
    d.analysis = field("Analysis");
    d.picName = field("PicName");
    d.picture = t->FieldBlob(t->GetFieldIndex(QStringLiteral("Pic"))).value_or(QByteArray());
    d.wrongTimes = field("WrongTimes").trimmed().toInt();
    const QString isWrong = field("isWrong").trimmed();
    d.inWrongBook = !isWrong.isEmpty() && isWrong != QStringLiteral("0");
    return d;
}

BankTitle BankQuestionSource::Title(int bankKind) {
    auto t = RunSelection(Statements::CarCounter(bankKind));
    return {t->GetFieldValByName(QStringLiteral("Title")), t->GetFieldValByName(QStringLiteral("Counter"))};
}
