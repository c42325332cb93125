#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "BankSource.h"

// A temporary working directory holding a freshly built bank; it is the current directory
// while the object lives.
class BankDir {
public:
    // Builds the fixture tests/fixtures/<fixture> (missing files from bank/).
    explicit BankDir(const QString &fixture = QStringLiteral("small"));
    // Builds the given sources.
    explicit BankDir(const banksource::Sources &sources);
    ~BankDir();
    BankDir(const BankDir &) = delete;
    BankDir &operator=(const BankDir &) = delete;

    QString path() const { return dir_.path(); }
    QString bankFile() const { return dir_.filePath(QStringLiteral("Driver.dll")); }
    // Writes Config.ini with the given content.
    void writeSettings(const QString &content) const;

private:
    void enter();
    QTemporaryDir dir_;
    QString previous_;
};

QString SourceDir();

// Sources with the real schema and titles and generated questions: km1[i] questions in
// subject-1 chapter i + 1, km4[i] in subject-4 chapter i + 1. Types cycle single choice,
// true/false (and multiple choice in subject 4); answers cycle too.
banksource::Sources SyntheticSources(const QList<int> &km1, const QList<int> &km4);

// Full-size chapters for mock exams of every kind.
banksource::Sources ExamSources();
