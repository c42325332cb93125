#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "core/bank/Subject.h"
#include "data/BoundStatement.h"

// Statements of the maintenance windows (data manager, question editor, guide article editor).
// Table and view names come only from the fixed lists below; everything typed by the maintainer
// (keywords, ids, texts) travels as a bound parameter, never inside the statement text.
namespace Maintenance {

using BoundStatement = ::BoundStatement;

using Subject = ::Subject;

QString QuestionTable(Subject s);  // tb_Test_Km1 / tb_Test_Km4
QString ChapterView(Subject s);    // vb_Chapter_Km1 / vb_Chapter_Km4
QString PictureTable(Subject s);   // tb_Pic_Km1 / tb_Pic_Km4
// The kind handed to the special counters: 0 (all of subject 1) or 5.
int CounterKind(Subject s);
// The number of chapter boxes of a subject: 6 or 7.
int ChapterCount(Subject s);

// The guide tables in the order of the data manager's list, with their list captions.
const QStringList &GuideTables();
const QStringList &GuideCaptions();
// The guide table of a list index; empty for an index outside the list.
QString GuideTable(int index);
bool IsGuideTable(const QString &table);

// The chapter counter view of a subject ("select *").
QString ChapterCounters(Subject s);
// A chapter box caption: title + "(" + count + ")".
QString ChapterCaption(const QString &title, const QString &counter);

// Listings of the data manager: id, chapter title, categories, question, picture name, answer
// of the subject's questions.
// Keyword: the question text contains the keyword; "%" and "_" in it act as wildcards.
BoundStatement KeywordListing(Subject s, const QString &keyword);
// Chapters: the ticked boxes (box n stands for chapter n); none ticked lists nothing.
QString ChapterListing(Subject s, const QList<bool> &ticked);
// Categories: the ticked letters in group order; none: no statement at all.
std::optional<QString> SpecialListing(Subject s, const QString &lettersInGroupOrder);

// Guide articles.
QString GuideList(const QString &table);
BoundStatement LoadGuide(const QString &table, qlonglong id);
BoundStatement GuideExists(const QString &table, qlonglong id);
BoundStatement AddGuide(const QString &table, const QString &title, const QString &content);
BoundStatement ModifyGuide(const QString &table, qlonglong id, const QString &title, const QString &content);

// Question editor.
// One question with its chapter title (column Title), its own id as TestID and its stored
// picture (column Pic, NULL when none is stored).
BoundStatement LoadQuestion(Subject s, qlonglong id);
BoundStatement QuestionExists(Subject s, qlonglong id);

struct QuestionFields {
    QString special, question, optionA, optionB, optionC, optionD, answer, analysis;
};
// Writes the fields as given (callers trim them first).
BoundStatement ModifyQuestion(Subject s, qlonglong id, const QuestionFields &f);

}  // namespace Maintenance
