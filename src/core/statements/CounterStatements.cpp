#include "core/statements/CounterStatements.h"

#include "data/SqliteHelper.h"

namespace Statements {

QString CarCounter(int bankKind) {
    return StatementText({QStringLiteral(" select * "), QStringLiteral(" from vb_CarCounter "),
                          QStringLiteral(" where id =") + QString::number(bankKind)});
}

QString ChapterCounters(Subject subject) {
    return StatementText({QStringLiteral(" select * "), subject == Subject::Km4 ? QStringLiteral(" from vb_Chapter_Km4 ")
                                                                     : QStringLiteral(" from vb_Chapter_Km1 ")});
}

QString SpecialCounters(int kind) {
    return StatementText({QStringLiteral(" select * "), kind == 5 ? QStringLiteral(" from vb_Special_Km4 ")
                                                                  : QStringLiteral(" from vb_Special_Km1 ")});
}

QString WrongCounterKm1(int bankKind) {
    return StatementText({QStringLiteral(" select * "), QStringLiteral(" from vb_WrongCounter "),
                          bankKind == 5 ? QStringLiteral(" where id = 1 ")
                                        : QStringLiteral(" where id = ") + QString::number(bankKind)});
}

QString WrongCounterKm4() {
    return StatementText({QStringLiteral(" select * "), QStringLiteral(" from vb_WrongCounter "),
                          QStringLiteral(" where id = 5 ")});
}

QString SpecialCounterColumn(int kind) {
    if (kind >= 0 && kind <= 4) return QStringLiteral("Counter_Car") + QString::number(kind);
    if (kind == 5) return QStringLiteral("Counter");
    return QString();
}

QString CounterCaption(const QString &title, const QString &count) {
    return title + QLatin1Char('(') + count + QStringLiteral("题)");
}

QStringList CounterCaptions(const QString &selection, const QString &column, int max) {
    QStringList captions;
    auto t = RunSelection(selection);
    for (; !t->AtEnd() && captions.size() < max; t->MoveNext())
        captions << CounterCaption(t->GetFieldValByName(QStringLiteral("Title")), t->GetFieldValByName(column));
    return captions;
}

}  // namespace Statements
