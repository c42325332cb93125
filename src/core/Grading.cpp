#include "Grading.h"

namespace Grading {

Type TypeOf(const QString &specialId) {
    const QString up = specialId.toUpper();
    Type t = Type::None;
    if (up.contains(QLatin1Char('C'))) t = Type::Single;
    if (up.contains(QLatin1Char('D'))) t = Type::Multiple;
    if (up.contains(QLatin1Char('E'))) t = Type::TrueFalse;
    return t;
}

QString ToggleMultiple(const QString &current, const QString &input) {
    QString s = current;
    const int i = static_cast<int>(s.indexOf(input));
    if (i >= 0 && !input.isEmpty()) s.remove(i, input.size());
    else s += input;
    QString ordered;
    for (QChar c : {QChar('A'), QChar('B'), QChar('C'), QChar('D')})
        if (s.contains(c)) ordered += c;
    return ordered;
}

QString AnswerAfter(Type type, const QString &current, const QString &input) {
    switch (type) {
        case Type::Single:
        case Type::TrueFalse: return input;
        case Type::Multiple: return ToggleMultiple(current, input);
        case Type::None: return current;
    }
    return current;
}

}  // namespace Grading
