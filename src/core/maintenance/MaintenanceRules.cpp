#include "core/maintenance/MaintenanceRules.h"

#include "core/practice/Grading.h"
#include "core/statements/QuestionStatements.h"

namespace Maintenance {

std::optional<qlonglong> ParseId(const QString &text) {
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = text.size() - start;
    if (digits < 1 || digits > 18) return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return std::nullopt;
    return text.toLongLong();
}

bool IsLongNumber(const QString &text) {
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() - start <= 18) return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return false;
    return true;
}

AnswerTicks TicksOfAnswer(const QString &answer) {
    AnswerTicks t;
    t.a = answer.contains(QLatin1Char('A'));
    t.b = answer.contains(QLatin1Char('B'));
    t.c = answer.contains(QLatin1Char('C'));
    t.d = answer.contains(QLatin1Char('D'));
    t.right = answer.contains(QStringLiteral("对"));
    t.wrong = answer.contains(QStringLiteral("错"));
    return t;
}

QString AnswerOfTicks(const AnswerTicks &t) {
    QString a;
    if (t.a) a += QLatin1Char('A');
    if (t.b) a += QLatin1Char('B');
    if (t.c) a += QLatin1Char('C');
    if (t.d) a += QLatin1Char('D');
    if (t.right) a += QStringLiteral("对");
    if (t.wrong) a += QStringLiteral("错");
    return a;
}

std::optional<QString> AnswerProblem(const QString &categories, const AnswerTicks &t,
                                     const QStringList &optionTexts) {
    const Grading::Kinds kinds = Grading::KindsOf(categories);
    if (kinds.count() != 1)
        return QStringLiteral("题型不明确：请在专项分类中勾选“C.单选题”“D.多选题”“E.判断题”中的一项，且只勾选一项。");
    const bool letters[] = {t.a, t.b, t.c, t.d};
    const int letterCount = int(t.a) + int(t.b) + int(t.c) + int(t.d);
    if (kinds.trueFalse) {
        if (letterCount > 0) return QStringLiteral("判断题的答案只能是“对”或“错”，不能勾选选项字母。");
        if (t.right == t.wrong) return QStringLiteral("判断题请选择答案“对”或“错”中的一个。");
        return std::nullopt;
    }
    const QString kind = kinds.single ? QStringLiteral("单选题") : QStringLiteral("多选题");
    if (t.right || t.wrong) return kind + QStringLiteral("的答案是选项字母，不能选择“对”或“错”。");
    if (kinds.single && letterCount != 1)
        return QStringLiteral("单选题的答案要勾选一个选项（现在勾选了 %1 个）。").arg(letterCount);
    if (kinds.multiple && letterCount < 2)
        return QStringLiteral("多选题的答案至少要勾选两个选项（现在勾选了 %1 个）。").arg(letterCount);
    for (int i = 0; i < 4; ++i)
        if (letters[i] && optionTexts.value(i).trimmed().isEmpty())
            return QStringLiteral("选项%1没有内容，不能作为答案。").arg(QChar('A' + i));
    return std::nullopt;
}

bool AnswerShownAsStored(const QString &answer) { return AnswerOfTicks(TicksOfAnswer(answer)) == answer; }

std::array<bool, 18> TicksOfCategories(const QString &special) {
    std::array<bool, 18> ticks{};
    for (int i = 0; i < 18; ++i) ticks[static_cast<size_t>(i)] = special.contains(QChar('A' + i));
    return ticks;
}

QString CategoriesOfBoxes(const QList<CategoryBox> &boxesInGroupOrder) {
    QString text;
    for (const CategoryBox &b : boxesInGroupOrder)
        if (b.ticked && !b.caption.isEmpty()) text += b.caption.front();
    return text;
}

QString ListingLetters(const QList<CategoryBox> &boxesInGroupOrder) {
    QString letters;
    for (int i = 0; i < boxesInGroupOrder.size() && i < Statements::GroupOrder.size(); ++i) {
        const CategoryBox &b = boxesInGroupOrder[i];
        if (b.ticked) letters += Statements::CategoryLetter(b.caption, Statements::GroupOrder[i]);
    }
    return letters;
}

QString TrimControls(const QString &text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= 32) ++from;
    while (to > from && text[to - 1].unicode() <= 32) --to;
    return text.mid(from, to - from);
}

PictureKind PictureKindOf(const QString &picName) {
    if (picName.contains(QStringLiteral("jpg"))) return PictureKind::Jpeg;
    if (picName.contains(QStringLiteral("gif"))) return PictureKind::Gif;
    return PictureKind::None;
}

}  // namespace Maintenance
