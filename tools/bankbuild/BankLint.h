#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "BankSource.h"

// A content lint over the question sources: faults the builder cannot call errors because a
// person has to judge them (a category letter the stem asks for, a picture that does not fit
// the stem, the same question told twice). Every finding reads "file:line: [rule] what is
// wrong"; a finding a person has reviewed and kept is listed in the allow-list
// (bank/lint-allow.txt), one line per entry with its reason, and is then not reported.
namespace banklint {

// The rules, as they are named in findings and in the allow-list.
inline constexpr char kNeedsF[] = "needs-F";       // the stem asks which is right, F is missing
inline constexpr char kNeedsG[] = "needs-G";       // the stem asks which is wrong, G is missing
inline constexpr char kNeedsO[] = "needs-O";       // a sign or marking picture without O
inline constexpr char kAnimation[] = "animation";  // "动画" in the stem and a still picture, or the reverse
inline constexpr char kSameStem[] = "same-stem";   // one stem, different pictures or options
inline constexpr char kTwin[] = "twin";            // near-identical stems in subject 1 and subject 4

// Picture names of the sign and marking sections of a picture catalogue: the entries below a
// "# --- ... ---" header that names signs or markings (warning, prohibition, mandatory and
// indication signs, road markings).
QSet<QString> SignPictures(const QString &catalogueText);

// Stems from this similarity up, with the same picture (or none), make a subject-1/subject-4 twin.
// Similarity is the Dice coefficient of the stems' character pairs, spaces and punctuation left out.
inline constexpr double kTwinSimilarity = 0.8;

// The fingerprint of a reviewed twin pair: a short hash over both questions' stems, options,
// answers, pictures and analyses. It changes when either question is edited, so a correction
// made on one side brings the pair back for review.
QString TwinFingerprint(const banksource::Question &km1, const banksource::Question &km4);

// Runs every rule over the questions and returns the findings that the allow-list does not
// cover, followed by allow-list lines that are malformed or match no finding any more.
// allowPath only names the allow-list in findings.
QStringList Lint(const QList<banksource::Question> &questions, const QSet<QString> &signPictures,
                 const QString &allowText, const QString &allowPath);

// Lints the bank sources below dir: questions/, pictures/catalogue.txt and lint-allow.txt.
// Problems reading the sources are returned as findings too.
QStringList LintDirectory(const QString &dir);

}  // namespace banklint
