#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/statements/QuestionStatements.h"

// One question as the practice and exam windows show it.
struct QuestionDetail {
    QString table, id;
    QString chapterTitle;
    QString question;
    QString options[4];  // A to D; empty for a true/false question
    QString answer;      // "A", "ABD", "对", "错"
    QString categories;  // the category letters (SpecialID)
    QString analysis;
    QString picName;
    QByteArray picture;  // the picture's bytes; empty when it has none
    int wrongTimes = 0;
    bool inWrongBook = false;
};

// The title and question count of a bank kind, as the practice caption shows them.
struct BankTitle {
    QString title, counter;
};

// Where the sessions read their questions: the bank in the program, a fake in the tests.
class QuestionSource {
public:
    virtual ~QuestionSource() = default;
    // The question ids a selection statement gives, in its order.
    virtual QStringList Ids(const QString &selection) = 0;
    // One question; none when the table holds no question of that id.
    virtual std::optional<QuestionDetail> Detail(const QString &table, const QString &id,
                                                 Statements::DetailStyle style) = 0;
    // The title and count of a bank kind.
    virtual BankTitle Title(int bankKind) = 0;
};

// The questions of the bank file. Bank errors are raised (ESQLiteException).
class BankQuestionSource : public QuestionSource {
public:
    QStringList Ids(const QString &selection) override;
    std::optional<QuestionDetail> Detail(const QString &table, const QString &id,
                                         Statements::DetailStyle style) override;
    BankTitle Title(int bankKind) override;
};
