#include "core/practice/QuestionText.h"

#include "core/practice/QuestionSource.h"

QString QuestionText(int number, const QuestionDetail &q) {
    QString text = QString::number(number) + QStringLiteral(". ") + q.question + QStringLiteral("\n\n");
    if (!q.categories.toUpper().contains(QLatin1Char('E')))
        text += QStringLiteral("A. ") + q.options[0] + QStringLiteral("\nB. ") + q.options[1] +
                QStringLiteral("\nC. ") + q.options[2] + QStringLiteral("\nD. ") + q.options[3];
    return text;
}
