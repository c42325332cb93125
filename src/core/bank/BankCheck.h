#pragma once

#include <QString>

#include "data/BankErrorText.h"

// The one check of the bank file at start-up, before anything else reads it.
enum class BankProblem {
    None,
    Missing,      // no file (nothing is created)
    NotABank,     // not a question bank, damaged, or kept under another key
    LogUnread,    // changes in a write-ahead log beside it that a folder taking no new files keeps unread
    NotWritable,  // readable, but the file or its folder takes no writes: the book cannot be kept
};

BankProblem CheckBank();

// False after a check that found the bank missing, unreadable or not writable: answers are then
// not written to the wrong-question book (the learner was told once).
bool BookCanBeKept();

// A bank error as the learner is told it: after a check that found the bank missing or
// unreadable, the plain message of that problem in place of the library's own text.
QString BankErrorText(const QString &raw);
// The same as a plain error to show: that message with the library's text as details, or else
// the plain sentence for the kind of error.
PlainError LearnerBankError(const QString &raw);

// The plain message for a problem: what is wrong, the file and its folder, and what to do.
QString BankProblemText(BankProblem problem);
