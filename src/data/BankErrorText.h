#pragma once

#include <QString>

// What the user reads about a failed bank operation: one plain Chinese sentence, with the
// bank layer's own text (its English error, the statement) kept apart as details.
struct PlainError {
    QString text;
    QString details;
};

// Translates the text of a bank error (an ESQLiteException message or a statement error) into
// a plain sentence by its kind: busy, read-only, disk full, disk fault, damaged or foreign file,
// missing table or column, refused change, text too long, incomplete data. The whole original
// text becomes the details.
PlainError PlainBankError(const QString &raw);
