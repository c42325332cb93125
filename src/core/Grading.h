#pragma once

#include <QString>

// Question types and the learner's answer.
namespace Grading {

enum class Type { None, Single, Multiple, TrueFalse };

// The last of "C", "D", "E" present in the upper-cased category letters decides.
Type TypeOf(const QString &specialId);

// Multiple choice: removes the input from the current answer when present, else appends it; the
// result holds the letters A-D it contains, in that order ("OK" adds nothing).
QString ToggleMultiple(const QString &current, const QString &input);

// The learner's answer after an input, for the question type.
QString AnswerAfter(Type type, const QString &current, const QString &input);

// Whether the input hands the answer in for grading: every input but the letters of a
// multiple-choice question, which only toggle.
inline bool IsGraded(Type type, const QString &input) {
    return type != Type::Multiple || input == QStringLiteral("OK");
}

}  // namespace Grading
