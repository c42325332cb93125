#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The human-editable sources of a question bank (see bank/README.md) and their checks.
namespace banksource {

struct Question {
    int subject = 1;  // 1 or 4
    int chapter = 0;
    QString question, optionA, optionB, optionC, optionD, answer, special, picName, analysis;
    QString file;
    int line = 0;
};

struct Article {
    QString table;
    int id = 0;
    QString title, content;
};

struct TitleRow {
    QString kind;
    int id = 0;
    QString code, title;
};

struct Sources {
    QString schemaSql;
    QList<Question> questions;          // subject 1 first, each subject chapter by chapter
    QList<Article> articles;
    QList<TitleRow> titles;
    QStringList pictureDirs;            // where picture files are looked up, in order
};

// Reads every source below dir; a file missing there is taken from base (when given).
// Every problem is appended to errors as "file:line: what is wrong".
Sources Read(const QString &dir, const QString &base, QStringList &errors);

// The question type letter of a category text: the last of C, D, E present (tested in that
// order), or a null character.
QChar TypeLetter(const QString &special);

// The file of a picture name, or empty when no picture directory holds it.
QString PictureFile(const Sources &s, const QString &name);

}  // namespace banksource
