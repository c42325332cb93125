#include "core/exam/WeakPaper.h"

#include <algorithm>

namespace WeakPaper {

namespace {

// The most recent wrong answer of a history, or none.
const ReviewSchedule::Answer *lastWrong(const QList<ReviewSchedule::Answer> &answers) {
    for (auto a = answers.crbegin(); a != answers.crend(); ++a)
        if (!a->right) return &*a;
    return nullptr;
}

bool later(const ReviewSchedule::Answer &a, const ReviewSchedule::Answer &b) {
    return a.day != b.day ? a.day > b.day : a.time > b.time;
}

void shuffle(QList<int> &ids, QRandomGenerator &random) {
    for (qsizetype i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[random.bounded(static_cast<quint32>(i + 1))]);
}

}  // namespace

ChapterIds ChapterIdsOf(QuestionSource &source, const Exam::ExamQuota &quota) {
    ChapterIds chapters;
    for (const Exam::ChapterDraw &draw : quota.draws) {
        QList<int> &ids = chapters[draw.chapter];
        const QStringList texts = source.Ids(QStringLiteral("select id from ") + quota.table +
                                             QStringLiteral(" where ChapterID=") +
                                             QString::number(draw.chapter));
        ids.reserve(texts.size());
        for (const QString &t : texts) ids << t.toInt();
    }
    return chapters;
}

QList<int> Compose(const Exam::ExamQuota &quota, const ChapterIds &chapters, const Histories &histories,
                   QRandomGenerator &random) {
    QList<int> paper;
    paper.reserve(quota.questions());
    for (const Exam::ChapterDraw &draw : quota.draws) {
        struct Wrong {
            int id;
            const ReviewSchedule::Answer *answer;
        };
        QList<Wrong> wrong;
        QList<int> never, rest;
        for (int id : chapters.value(draw.chapter)) {
            const auto h = histories.constFind(id);
            if (h == histories.cend() || h->isEmpty()) {
                never << id;
                continue;
            }
            if (const ReviewSchedule::Answer *w = lastWrong(*h))
                wrong.append({id, w});
            else
                rest << id;
        }
        std::sort(wrong.begin(), wrong.end(), [](const Wrong &a, const Wrong &b) {
            if (later(*a.answer, *b.answer)) return true;
            return !later(*b.answer, *a.answer) && a.id < b.id;
        });
        int left = draw.count;
        for (qsizetype i = 0; i < wrong.size() && left > 0; ++i, --left) paper << wrong[i].id;
        for (QList<int> *tier : {&never, &rest}) {
            if (left <= 0) break;
            shuffle(*tier, random);
            for (qsizetype i = 0; i < tier->size() && left > 0; ++i, --left) paper << (*tier)[i];
        }
    }
    std::sort(paper.begin(), paper.end());
    paper.erase(std::unique(paper.begin(), paper.end()), paper.end());
    return paper;
}

}  // namespace WeakPaper
