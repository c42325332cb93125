#pragma once

#include "core/record/StudyLog.h"

// The wrong-question book in the bank as a sink of the study log: a wrong answer marks the
// question and counts one more wrong time; a right one takes it out of the book when the
// practice asks for that. Nothing is written where the book cannot be kept (a bank that takes
// no writes); errors of the statements are reported through the statement error handler.
class WrongBookSink : public StudySink {
public:
    void Answered(const AnswerEvent &event) override;

    // The learner's own "put it in the book".
    static void MarkWrong(const QString &table, const QString &id);
};
