#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "core/record/ReviewSchedule.h"
#include "core/record/StudyLog.h"

struct sqlite3;
struct sqlite3_stmt;

// The learner's own record: every graded answer and every handed-in paper, and the favourite
// questions, kept in an ordinary SQLite file "Record.db" beside the settings file (the current
// directory). The bank is never written; a new bank or an edited question leaves the record.
//
// A question is known in the record by its identity: a digest of its table, text, the four
// options and the picture name (the same fields the launcher matches when it carries the wrong
// book over to a new bank). Its record therefore follows it when a new bank shifts the ids, and
// a question whose text was changed starts a fresh record.
//
// The file is opened at its first use. A missing file is created. A file that is not a record,
// is damaged or cannot be written is reported once through the problem handler; a damaged file
// is renamed to "Record-damaged-<date>-<time>.db" (never overwritten), and the program goes on
// without a record for the rest of the run.
//
// Writes: one transaction per answer or paper in a write-ahead log with synchronous = NORMAL. A
// commit writes to the log without waiting for the disk and survives the program being killed;
// the log is synced only when it is merged into the file (every thousand pages or so).
class LearnerRecord : public StudySink {
public:
    // The schema's number, kept in PRAGMA user_version. A file with a higher number was written
    // by a newer program and is left alone.
    static constexpr int kSchemaVersion = 1;

    // fileName: the record file; empty for "Record.db" in the current directory at first use.
    explicit LearnerRecord(const QString &fileName = QString());
    ~LearnerRecord() override;
    LearnerRecord(const LearnerRecord &) = delete;
    LearnerRecord &operator=(const LearnerRecord &) = delete;

    // Where problems with the file are told (once): a Chinese text for the learner.
    using ProblemHandler = std::function<void(const QString &message)>;
    void SetProblemHandler(ProblemHandler handler) { problem_ = std::move(handler); }

    void Answered(const AnswerEvent &event) override;
    void HandedIn(const PaperResult &paper) override;

    // The record's file as it is (or will be) opened.
    QString FilePath() const;
    // Opens the file when it is not open yet; false once the record has been given up.
    bool Available();
    // Closes the file (the next use opens it again).
    void Close();

    // Favourites, by the question's id in its table now. These and the queries below read the
    // bank (raising the data layer's error when it cannot be read); the record's own errors are
    // reported through the problem handler and give an empty answer.
    bool IsFavourite(const QString &table, int id);
    void SetFavourite(const QString &table, int id, bool favourite);
    // The ids of the table's favourite questions now, ascending; favourites whose question is no
    // longer in the bank are left out.
    QList<int> FavouriteIds(const QString &table);

    // Kept sheet marks: for each question of the table (by its id now) answered in that mode,
    // whether its last answer in that mode was right.
    QHash<int, bool> SheetMarks(const QString &table, const QString &mode);

    // Every recorded answer (practice and papers) to the table's questions, by their ids now,
    // each question's answers in the order they were given; questions no longer in the bank are
    // left out.
    ReviewSchedule::Histories Histories(const QString &table);

    // What the record holds about one question.
    struct Tally {
        int answers = 0;
        int right = 0;
    };
    // Every question of the table that has answers, by identity.
    QHash<QByteArray, Tally> Tallies(const QString &table);

    // A handed-in paper as the history lists it.
    struct Paper {
        qint64 id = 0;
        QDateTime time;
        Subject subject = Subject::Km1;
        int bankKind = 0;
        QString table;
        int score = 0;
        int secondsUsed = 0;
        bool weakPoints = false;
        int questions = 0;
        int wrong = 0;
        int unanswered = 0;
    };
    // Papers newest first; at most `limit` of them (all for a negative limit).
    QList<Paper> Papers(int limit = -1);
    // The ids now of the questions of a paper answered wrong or not at all, in sheet order;
    // questions no longer in the bank are left out.
    QList<int> RetryIds(qint64 paperId);

    // The identity of a question from its fields.
    static QByteArray Digest(const QString &table, const QString &question, const QString &a, const QString &b,
                             const QString &c, const QString &d, const QString &picture);
    // The identity of the question with that id in the bank now; empty when the bank has none.
    static QByteArray DigestOf(const QString &table, int id);
    // Every question of the table in the bank now: identity -> id (the lowest id of equal
    // questions).
    static QHash<QByteArray, int> CurrentIds(const QString &table);

    // The connection, for tests and the statistics (null when not available).
    sqlite3 *handle() { return Available() ? db_ : nullptr; }

private:
    class Statement;
    bool open();
    void createSchema();
    // Runs fn in one transaction; a failure gives the record up. False when it failed.
    bool write(const std::function<void()> &fn);
    // Gives the record up after an error: reports it once and moves a damaged file aside.
    void fail(int code, const QString &detail);
    qint64 questionId(const QString &table, const QByteArray &digest);
    std::unique_ptr<Statement> prepare(const char *sql);
    void exec(const char *sql);

    QString fileName_;
    QString openedPath_;
    sqlite3 *db_ = nullptr;
    bool givenUp_ = false;
    ProblemHandler problem_;
    QHash<QString, qint64> questionIds_;  // table + digest -> qid
};

// A practice selection of the given ids of a question table, optionally within a chapter list
// ("1,2,3,4"); only integers reach the text. Empty when no id is given. The questions come by
// ascending id, or in the order the ids are given.
enum class IdOrder { Ascending, AsGiven };
QString IdSelection(const QString &table, const QList<int> &ids, const QString &chapterList = QString(),
                    IdOrder order = IdOrder::Ascending);
