#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The widget-free rules of the question editor and the data manager.
namespace Maintenance {

// A question or article id as typed: an optional minus sign and 1 to 18 digits, nothing else
// (no blanks). Anything else gives none, so it never reaches a statement.
std::optional<qlonglong> ParseId(const QString &text);
// True for a whole number with more digits than an id may have (an optional minus sign and 19
// or more digits): "too long" rather than "not a number".
bool IsLongNumber(const QString &text);

// The ticked answer controls of the editor.
struct AnswerTicks {
    bool a = false, b = false, c = false, d = false, right = false, wrong = false;
    bool operator==(const AnswerTicks &) const = default;
};
// The ticks an answer text shows: a letter box for each of "A" … "D" found in it, 对 and 错 for
// those characters found in it (case matters).
AnswerTicks TicksOfAnswer(const QString &answer);
// The answer text of ticked controls: the letters in order A … D, then 对, then 错.
QString AnswerOfTicks(const AnswerTicks &t);

// Why the ticked answer cannot be saved for a question of these categories, or nothing when it
// can. The question type comes from the category letters (C single choice, D multiple choice,
// E true/false; exactly one of them); a single choice takes one letter, a multiple choice two
// or more, a true/false question 对 or 错 alone; a ticked letter needs an option text.
// optionTexts are the texts of options A … D.
std::optional<QString> AnswerProblem(const QString &categories, const AnswerTicks &t,
                                     const QStringList &optionTexts);
// True when the stored answer text is exactly what its ticks write back (no other characters,
// no repeats, letters in order): otherwise showing and saving it would silently change it.
bool AnswerShownAsStored(const QString &answer);

// The category boxes ticked by a category text, in letter order A … R: box X is ticked when
// the upper-case letter X occurs in the text.
std::array<bool, 18> TicksOfCategories(const QString &special);

// One category box: its ticked state and its current caption.
struct CategoryBox {
    bool ticked = false;
    QString caption;
};
// The category text of the boxes given in group order: the first character of the caption of
// every ticked box.
QString CategoriesOfBoxes(const QList<CategoryBox> &boxesInGroupOrder);
// The letters of the ticked boxes for a listing, in group order: the first character of the
// caption when it is a category letter, else the box's own letter.
QString ListingLetters(const QList<CategoryBox> &boxesInGroupOrder);

// Text as written by the editor: leading and trailing characters of code 32 or less removed.
QString TrimControls(const QString &text);

// How the editor shows a question's picture, by its name: a name containing "jpg" (lower case)
// is a still picture, else one containing "gif" an animation, else there is none.
enum class PictureKind { None, Jpeg, Gif };
PictureKind PictureKindOf(const QString &picName);

}  // namespace Maintenance
