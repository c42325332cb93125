#include "BankLint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace banklint {
namespace {

using banksource::Question;

// "km4/ch5-roads.txt:55": the question's place, counted from the questions folder.
QString where(const Question &q) {
    const int at = q.file.lastIndexOf(QStringLiteral("/questions/"));
    const QString file = at < 0 ? q.file : q.file.mid(at + 11);
    return QStringLiteral("%1:%2").arg(file).arg(q.line);
}

// How the allow-list names a question: subject and stem ("km4 如图所示，…"). A stem is unique
// within its subject (the builder rejects a repeated one), and unlike a line number it stays
// true when questions are added or moved.
QString ref(const Question &q) { return QStringLiteral("km%1 %2").arg(q.subject).arg(q.question); }

bool isChoice(const Question &q) {
    const QChar type = banksource::TypeLetter(q.special);
    return type == 'C' || type == 'D';
}

// F: a choice question whose stem asks for the right option: "正确" (not "不正确"), or a
// practice that "可以"/"允许" ("以下哪些做法可以减少安全风险", "以下哪种做法是允许的").
// A bare "可以" asks a fact ("可以自…几日内提出复核") and is left alone. True/false
// questions carry neither F nor G: their stem is a statement, not a question about options.
bool asksWhichIsRight(const QString &stem) {
    static const QRegularExpression right(QStringLiteral("(?<!不)正确|(做法|行为|操作|措施)[^，。？]*(可以|允许)"));
    return right.match(stem).hasMatch();
}

// G: a choice question whose stem asks for the wrong option: "错误", "不正确", or "不得" when
// the stem picks among options ("以下哪些车辆不得进入高速公路") rather than asking a figure
// ("最高速度不得超过多少") and does not ask for the right one ("关于不得驾驶的情形，以下说法正确的是").
bool asksWhichIsWrong(const QString &stem) {
    static const QRegularExpression wrong(QStringLiteral("错误|不正确"));
    static const QRegularExpression picks(QStringLiteral("哪|以下|下列"));
    static const QRegularExpression figure(QStringLiteral("多少|多长|多久|多远|多大|几"));
    if (wrong.match(stem).hasMatch()) return true;
    return stem.contains(QStringLiteral("不得")) && picks.match(stem).hasMatch() && !figure.match(stem).hasMatch() &&
           !asksWhichIsRight(stem);
}

bool sameOptions(const Question &a, const Question &b) {
    QStringList x{a.optionA, a.optionB, a.optionC, a.optionD}, y{b.optionA, b.optionB, b.optionC, b.optionD};
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

// The stem without spaces and punctuation: two stems are "the same" when these are.
QString StemKey(const QString &stem) {
    static const QRegularExpression noise(QStringLiteral("[\\s\\p{P}\\p{S}]"));
    return QString(stem).remove(noise);
}

QSet<quint32> pairsOf(const QString &stem) {
    const QString k = StemKey(stem);
    QSet<quint32> pairs;
    for (int i = 0; i + 1 < k.size(); ++i) pairs.insert(quint32(k[i].unicode()) << 16 | k[i + 1].unicode());
    return pairs;
}

double dice(const QSet<quint32> &a, const QSet<quint32> &b) {
    if (a.isEmpty() || b.isEmpty()) return 0;
    const QSet<quint32> &small = a.size() < b.size() ? a : b, &large = a.size() < b.size() ? b : a;
    int common = 0;
    for (quint32 p : small) common += large.contains(p);
    return 2.0 * common / (a.size() + b.size());
}

struct Finding {
    const Question *at;
    QString rule, key, message;  // key: what the allow-list entry holds after the rule name
    const Question *twin = nullptr;  // twin pairs only: the subject-1 question and the fingerprint
    QString fingerprint;
};

struct AllowEntry {
    int line;
    QString fingerprint;
    bool used = false;
};

}  // namespace

QSet<QString> SignPictures(const QString &catalogueText) {
    static const QRegularExpression header(QStringLiteral("^#\\s*---(.*)---"));
    static const QRegularExpression signs(QStringLiteral("\\b(signs|markings)\\b"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    bool inSigns = false;
    for (const QString &line : catalogueText.split('\n')) {
        const auto m = header.match(line);
        if (m.hasMatch()) inSigns = signs.match(m.captured(1)).hasMatch();
        if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
        if (inSigns) names.insert(line.section('\t', 0, 0).trimmed());
    }
    return names;
}

QString TwinFingerprint(const Question &km1, const Question &km4) {
    QStringList parts;
    for (const Question *q : {&km1, &km4})
        parts << q->question << q->optionA << q->optionB << q->optionC << q->optionD << q->answer << q->picName
              << q->analysis;
    return QString::fromLatin1(QCryptographicHash::hash(parts.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

QStringList Lint(const QList<Question> &questions, const QSet<QString> &signPictures, const QString &allowText,
                 const QString &allowPath) {
    QList<Finding> findings;
    auto report = [&](const Question &q, const QString &rule, const QString &key, const QString &message) {
        findings << Finding{&q, rule, key, message, nullptr, QString()};
    };

    for (const Question &q : questions) {
        const bool hasGif = q.picName.endsWith(QStringLiteral(".gif"));
        if (isChoice(q) && asksWhichIsRight(q.question) && !q.special.contains('F'))
            report(q, kNeedsF, ref(q), "the stem asks which option is right; add category F");
        if (isChoice(q) && asksWhichIsWrong(q.question) && !q.special.contains('G'))
            report(q, kNeedsG, ref(q), "the stem asks which option is wrong; add category G");
        if (signPictures.contains(q.picName) && !q.special.contains('O'))
            report(q, kNeedsO, ref(q), q.picName + " is a sign or marking of the catalogue; add category O");
        if (q.question.contains(QStringLiteral("动画")) && !hasGif)
            report(q, kAnimation, ref(q), "the stem speaks of an animation (动画) but the picture is "
                                              + (q.picName.isEmpty() ? QStringLiteral("missing") : q.picName));
        if (hasGif && !q.question.contains(QStringLiteral("动画")))
            report(q, kAnimation, ref(q), q.picName + " is an animation; the stem should say \"如动画所示\"");
    }

    // Twins: a subject-1 and a subject-4 question with the same picture (or none) and stems this
    // alike tell the same thing twice; a correction made to one of them must reach the other.
    QHash<QString, QList<const Question *>> km4ByPicture;
    QHash<const Question *, QSet<quint32>> pairs;
    for (const Question &q : questions) {
        pairs.insert(&q, pairsOf(q.question));
        if (q.subject == 4) km4ByPicture[q.picName] << &q;
    }
    for (const Question &a : questions) {
        if (a.subject != 1) continue;
        for (const Question *b : km4ByPicture.value(a.picName)) {
            const double similarity = dice(pairs[&a], pairs[b]);
            if (similarity < kTwinSimilarity) continue;
            findings << Finding{b, kTwin, ref(a) + '\t' + ref(*b),
                                QStringLiteral("the stem is %1% alike to %2, %3: rewrite the subject-4 question into one of "
                                               "its own, or check that both agree and allow-list the pair")
                                    .arg(qRound(similarity * 100))
                                    .arg(where(a), a.picName.isEmpty() ? "neither has a picture" : "same picture"),
                                &a, TwinFingerprint(a, *b)};
        }
    }

    // The same stem (up to spaces and punctuation) with different pictures or options: either
    // a generic picture stem or a question told twice with different answers to choose from.
    QHash<QString, QList<const Question *>> byStem;
    for (const Question &q : questions) byStem[StemKey(q.question)] << &q;
    for (const Question &q : questions) {
        for (const Question *first : byStem.value(StemKey(q.question))) {
            if (first == &q) break;  // each pair once, reported at the later question
            if (first->picName == q.picName && sameOptions(*first, q)) continue;
            report(q, kSameStem, ref(*first) + '\t' + ref(q),
                   QStringLiteral("the same stem as %1 with %2: rewrite one of them, or allow-list the pair")
                       .arg(where(*first), first->picName == q.picName ? "other options" : "another picture"));
        }
    }

    // The allow-list: "rule<TAB>question<TAB>[question<TAB>][fingerprint<TAB>]reason".
    QStringList out;
    QHash<QString, AllowEntry> allowed;
    const QStringList lines = allowText.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList f = line.split('\t');
        const QString rule = f.value(0);
        const int questionsNamed = rule == kSameStem || rule == kTwin ? 2 : 1;
        const int fields = 1 + questionsNamed + (rule == kTwin ? 1 : 0) + 1;
        const bool known = QStringList{kNeedsF, kNeedsG, kNeedsO, kAnimation, kSameStem, kTwin}.contains(rule);
        if (!known || f.size() != fields || f.last().trimmed().isEmpty()) {
            out << QStringLiteral("%1:%2: [allow-list] expected rule, %3 question(s) (\"km1 stem\")%4 and a reason, "
                                  "separated by tabs")
                       .arg(allowPath).arg(i + 1).arg(questionsNamed).arg(rule == kTwin ? ", fingerprint" : "");
            continue;
        }
        const QString key = QStringList(f.mid(0, 1 + questionsNamed)).join('\t');
        allowed.insert(key, AllowEntry{i + 1, rule == kTwin ? f[3] : QString()});
    }

    for (const Finding &f : findings) {
        const auto entry = allowed.find(f.rule + '\t' + f.key);
        if (entry == allowed.end()) {
            out << QStringLiteral("%1: [%2] %3").arg(where(*f.at), f.rule, f.message)
                       + (f.rule == kTwin ? QStringLiteral(" (fingerprint %1)").arg(f.fingerprint) : QString());
            continue;
        }
        entry->used = true;
        if (entry->fingerprint != f.fingerprint)
            out << QStringLiteral("%1: [%2] the pair allow-listed at %3:%4 has changed since it was reviewed (fingerprint "
                                  "%5, now %6): a correction on one side must reach its twin %7; check both, then "
                                  "update the fingerprint")
                       .arg(where(*f.at), f.rule, allowPath)
                       .arg(entry->line)
                       .arg(entry->fingerprint, f.fingerprint, where(*f.twin));
    }
    QList<AllowEntry> unused;
    for (const AllowEntry &e : allowed)
        if (!e.used) unused << e;
    std::sort(unused.begin(), unused.end(), [](const AllowEntry &a, const AllowEntry &b) { return a.line < b.line; });
    for (const AllowEntry &e : unused)
        out << QStringLiteral("%1:%2: [allow-list] the entry matches no finding any more; remove it").arg(allowPath).arg(e.line);
    return out;
}

QStringList LintDirectory(const QString &dir) {
    QStringList errors;
    const banksource::Sources s = banksource::Read(dir, QString(), errors);
    auto text = [&](const QString &name) {
        QFile f(dir + '/' + name);
        if (!f.open(QIODevice::ReadOnly)) {
            errors << f.fileName() + ": cannot read the file";
            return QString();
        }
        return QString::fromUtf8(f.readAll());
    };
    const QSet<QString> signs = SignPictures(text(QStringLiteral("pictures/catalogue.txt")));
    return errors + Lint(s.questions, signs, text(QStringLiteral("lint-allow.txt")), QDir(dir).dirName() + "/lint-allow.txt");
}

}  // namespace banklint
