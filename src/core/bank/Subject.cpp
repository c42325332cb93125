#include "core/bank/Subject.h"

int SubjectNumber(Subject s) { return s == Subject::Km4 ? 4 : 1; }

QString SubjectTable(Subject s) {
    return s == Subject::Km4 ? QStringLiteral("tb_Test_Km4") : QStringLiteral("tb_Test_Km1");
}

std::optional<Subject> SubjectOfTable(const QString &table) {
    if (table.compare(QStringLiteral("tb_Test_Km1"), Qt::CaseInsensitive) == 0) return Subject::Km1;
    if (table.compare(QStringLiteral("tb_Test_Km4"), Qt::CaseInsensitive) == 0) return Subject::Km4;
    return std::nullopt;
}

std::optional<Subject> SubjectFromNumber(int number) {
    if (number == 1) return Subject::Km1;
    if (number == 4) return Subject::Km4;
    return std::nullopt;
}
