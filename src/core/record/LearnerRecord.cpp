#include "core/record/LearnerRecord.h"

#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/record/Clock.h"
#include "data/Sqlite3.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"

namespace {

const QString kFileName = QStringLiteral("Record.db");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// An error of the record file, with SQLite's result code.
struct RecordError {
    int code;
    QString text;
};

const char *const kSchema[] = {
    "CREATE TABLE question ("
    "  qid    INTEGER PRIMARY KEY,"
    "  tbl    TEXT NOT NULL,"    // tb_Test_Km1 / tb_Test_Km4
    "  digest TEXT NOT NULL,"    // the question's identity (LearnerRecord::Digest)
    "  UNIQUE (tbl, digest))",
    // Every graded answer. bank_id: the question's id in the bank when it was answered.
    "CREATE TABLE answer ("
    "  id        INTEGER PRIMARY KEY,"
    "  time      TEXT NOT NULL,"  // local time yyyy-MM-dd HH:mm:ss.zzz
    "  bank_kind INTEGER NOT NULL,"
    "  qid       INTEGER NOT NULL REFERENCES question (qid),"
    "  bank_id   INTEGER,"
    "  mode      TEXT NOT NULL,"
    "  given     TEXT NOT NULL,"
    "  right     INTEGER NOT NULL,"
    "  exam      INTEGER NOT NULL)",
    // Covers the tallies per question and the sheet marks per mode without reading the rows.
    "CREATE INDEX answer_question ON answer (qid, mode, right)",
    "CREATE TABLE paper ("
    "  id         INTEGER PRIMARY KEY,"
    "  time       TEXT NOT NULL,"
    "  subject    INTEGER NOT NULL,"  // 1 or 4
    "  bank_kind  INTEGER NOT NULL,"
    "  tbl        TEXT NOT NULL,"
    "  score      INTEGER NOT NULL,"
    "  seconds    INTEGER NOT NULL,"
    "  weak       INTEGER NOT NULL,"
    "  questions  INTEGER NOT NULL,"
    "  wrong      INTEGER NOT NULL,"
    "  unanswered INTEGER NOT NULL)",
    // The questions of a paper in sheet order; an unanswered one has an empty answer.
    "CREATE TABLE paper_answer ("
    "  paper   INTEGER NOT NULL REFERENCES paper (id),"
    "  seq     INTEGER NOT NULL,"
    "  qid     INTEGER NOT NULL REFERENCES question (qid),"
    "  bank_id INTEGER,"
    "  given   TEXT NOT NULL,"
    "  right   INTEGER NOT NULL,"
    "  PRIMARY KEY (paper, seq))",
    "CREATE TABLE favourite ("
    "  qid   INTEGER PRIMARY KEY REFERENCES question (qid),"
    "  since TEXT NOT NULL)",
};

QString timeText(const QDateTime &t) { return (t.isValid() ? t : Clock::Now()).toString(kTimeFormat); }

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A name beside the record for a damaged file that is not taken yet.
QString asideName(const QString &path) {
    const QFileInfo info(path);
    const QString base = info.dir().filePath(QStringLiteral("Record-damaged-") +
                                             Clock::Now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString name = base + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")); ++n)
        name = base + QStringLiteral("-%1.db").arg(n);
    return name;
}

}  // namespace

// A prepared statement of the record; errors are raised as RecordError.
class LearnerRecord::Statement {
public:
    Statement(sqlite3 *db, const char *sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) raise();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement &bind(const QString &v) {
        const QByteArray u = v.toUtf8();
        check(sqlite3_bind_text(stmt_, ++index_, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement &bind(const QByteArray &v) { return bind(QString::fromLatin1(v)); }
    Statement &bind(qint64 v) {
        check(sqlite3_bind_int64(stmt_, ++index_, v));
        return *this;
    }
    Statement &bind(int v) { return bind(static_cast<qint64>(v)); }
    Statement &bind(bool v) { return bind(static_cast<qint64>(v ? 1 : 0)); }
    // One step: true while a row is ready.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) raise();
        return false;
    }
    void run() {
        step();
        reset();
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        index_ = 0;
    }
    qint64 integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    QString text(int col) const {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col)),
                                 sqlite3_column_bytes(stmt_, col));
    }
    // The column's text as SQLite holds it, valid until the next step.
    QByteArrayView raw(int col) const {
        return QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col)),
                              sqlite3_column_bytes(stmt_, col));
    }
    QByteArray bytes(int col) const {
        return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col)),
                          sqlite3_column_bytes(stmt_, col));
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) raise();
    }
    [[noreturn]] void raise() const {
        throw RecordError{sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_))};
    }
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    int index_ = 0;
};

LearnerRecord::LearnerRecord(const QString &fileName) : fileName_(fileName) {}

LearnerRecord::~LearnerRecord() { Close(); }

QString LearnerRecord::FilePath() const {
    if (!openedPath_.isEmpty()) return openedPath_;
    return fileName_.isEmpty() ? QDir::current().filePath(kFileName) : fileName_;
}

void LearnerRecord::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    openedPath_.clear();
    questionIds_.clear();
}

bool LearnerRecord::Available() {
    if (givenUp_) return false;
    if (db_) return true;
    try {
        return open();
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return false;
    }
}

std::unique_ptr<LearnerRecord::Statement> LearnerRecord::prepare(const char *sql) {
    return std::make_unique<Statement>(db_, sql);
}

void LearnerRecord::exec(const char *sql) {
    char *error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        throw RecordError{sqlite3_extended_errcode(db_), text};
    }
}

bool LearnerRecord::open() {
    openedPath_ = FilePath();
    const QByteArray path = QFile::encodeName(openedPath_);
    // The record is used by the main thread only: no locking around each call.
    const int rc = sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const RecordError e{db_ ? sqlite3_extended_errcode(db_) : rc,
                            QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc))};
        throw e;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Reading the version reads the file's header: a file that is not a database fails here.
    int version = 0;
    {
        auto s = prepare("PRAGMA user_version");
        if (s->step()) version = static_cast<int>(s->integer(0));
    }
    if (version > kSchemaVersion) {
        // Written by a newer program: not ours to change.
        throw RecordError{SQLITE_READONLY, QStringLiteral("schema version %1").arg(version)};
    }
    if (version > 0) {
        auto s = prepare("PRAGMA quick_check");
        if (!s->step() || s->text(0) != QStringLiteral("ok")) throw RecordError{SQLITE_CORRUPT, s->text(0)};
    }
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = NORMAL");
    // The statistics read the whole record: mapped and cached, not copied page by page.
    exec("PRAGMA mmap_size = 67108864");
    exec("PRAGMA cache_size = -8000");
    if (version == 0) createSchema();
    return true;
}

void LearnerRecord::createSchema() {
    exec("BEGIN IMMEDIATE");
    try {
        for (const char *sql : kSchema) exec(sql);
        exec(QByteArray("PRAGMA user_version = " + QByteArray::number(kSchemaVersion)).constData());
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void LearnerRecord::fail(int code, const QString &detail) {
    const QString path = openedPath_.isEmpty() ? FilePath() : openedPath_;
    const QString name = QFileInfo(path).fileName();
    Close();
    givenUp_ = true;
    QString message;
    if (isDamage(code)) {
        const QString aside = asideName(path);
        bool moved = QFile::rename(path, aside);
        if (moved && QFile::exists(path + QStringLiteral("-wal")))
            QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        message = moved ? QStringLiteral("学习记录文件 %1 已损坏，已改名保存为 %2。\n本次练习照常进行，但不再记录答题；"
                                         "下次启动时将新建学习记录。")
                              .arg(name, QFileInfo(aside).fileName())
                        : QStringLiteral("学习记录文件 %1 已损坏，且无法改名保存（%2）。\n本次练习照常进行，但不再记录答题；"
                                         "请把该文件移走后重新启动。")
                              .arg(name, QDir::toNativeSeparators(path));
    } else {
        message = QStringLiteral("学习记录文件 %1 无法打开或写入（%2）。\n本次练习照常进行，但不再记录答题。")
                      .arg(QDir::toNativeSeparators(path), detail);
    }
    if (problem_) problem_(message);
}

bool LearnerRecord::write(const std::function<void()> &fn) {
    if (!Available()) return false;
    try {
        exec("BEGIN IMMEDIATE");
        try {
            fn();
            exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return true;
    } catch (const RecordError &e) {
        questionIds_.clear();
        fail(e.code, e.text);
        return false;
    }
}

qint64 LearnerRecord::questionId(const QString &table, const QByteArray &digest) {
    const QString key = table + QLatin1Char('/') + QString::fromLatin1(digest);
    if (auto it = questionIds_.constFind(key); it != questionIds_.constEnd()) return *it;
    prepare("INSERT OR IGNORE INTO question (tbl, digest) VALUES (?, ?)")->bind(table).bind(digest).run();
    auto s = prepare("SELECT qid FROM question WHERE tbl = ? AND digest = ?");
    s->bind(table).bind(digest);
    if (!s->step()) throw RecordError{SQLITE_CORRUPT, QStringLiteral("question row missing")};
    const qint64 qid = s->integer(0);
    questionIds_.insert(key, qid);
    return qid;
}

QByteArray LearnerRecord::Digest(const QString &table, const QString &question, const QString &a, const QString &b,
                                 const QString &c, const QString &d, const QString &picture) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString *f : {&table, &question, &a, &b, &c, &d, &picture}) {
        h.addData(f->toUtf8());
        h.addData(QByteArrayView("\x1f", 1));
    }
    return h.result().toHex();
}

namespace {

const QString kDigestColumns = QStringLiteral(
    " ifnull(Question, ''), ifnull(OptionA, ''), ifnull(OptionB, ''), ifnull(OptionC, ''), ifnull(OptionD, ''),"
    " ifnull(PicName, '') ");

bool validTable(const QString &table) {
    return table == QStringLiteral("tb_Test_Km1") || table == QStringLiteral("tb_Test_Km4");
}

// The identity when the bank cannot be read: by id, so that the answer is not lost.
QByteArray fallbackDigest(const QString &table, int id) {
    return QCryptographicHash::hash((QStringLiteral("id\x1f") + table + QLatin1Char('\x1f') + QString::number(id))
                                        .toUtf8(),
                                    QCryptographicHash::Sha1)
        .toHex();
}

}  // namespace

QByteArray LearnerRecord::DigestOf(const QString &table, int id) {
    if (!validTable(table)) return {};
    auto t = RunSelection(QStringLiteral(" select") + kDigestColumns + QStringLiteral(" from ") + table +
                              QStringLiteral(" where id = ? "),
                          {id});
    if (t->RowCount() == 0) return {};
    return Digest(table, t->GetFields(0), t->GetFields(1), t->GetFields(2), t->GetFields(3), t->GetFields(4),
                  t->GetFields(5));
}

QHash<QByteArray, int> LearnerRecord::CurrentIds(const QString &table) {
    QHash<QByteArray, int> ids;
    if (!validTable(table)) return ids;
    auto t = RunSelection(QStringLiteral(" select id,") + kDigestColumns + QStringLiteral(" from ") + table +
                          QStringLiteral(" order by id desc "));
    // Descending, so that the lowest id of equal questions is the one kept.
    while (!t->AtEnd()) {
        ids.insert(Digest(table, t->GetFields(1), t->GetFields(2), t->GetFields(3), t->GetFields(4), t->GetFields(5),
                          t->GetFields(6)),
                   t->GetFields(0).toInt());
        t->MoveNext();
    }
    return ids;
}

namespace {

// The identity of an answered question: from the bank, or by id when the bank cannot say.
QByteArray identity(const QString &table, int id) {
    try {
        const QByteArray d = LearnerRecord::DigestOf(table, id);
        if (!d.isEmpty()) return d;
    } catch (const ESQLiteException &) {
    }
    return fallbackDigest(table, id);
}

}  // namespace

void LearnerRecord::Answered(const AnswerEvent &event) {
    if (givenUp_ || !validTable(event.table)) return;
    const int bankId = event.id.toInt();
    const QByteArray digest = identity(event.table, bankId);
    write([&] {
        const qint64 qid = questionId(event.table, digest);
        prepare("INSERT INTO answer (time, bank_kind, qid, bank_id, mode, given, right, exam)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            ->bind(timeText(event.time))
            .bind(event.bankKind)
            .bind(qid)
            .bind(bankId)
            .bind(event.mode)
            .bind(event.given)
            .bind(event.right)
            .bind(event.exam)
            .run();
    });
}

void LearnerRecord::HandedIn(const PaperResult &paper) {
    if (givenUp_ || !validTable(paper.table)) return;
    QList<PaperAnswer> answers;  // the sheet's questions (cells without one left out)
    for (const PaperAnswer &a : paper.answers)
        if (!a.id.isEmpty()) answers << a;
    QList<QByteArray> digests;
    int wrong = 0, unanswered = 0;
    for (const PaperAnswer &a : answers) {
        digests << identity(paper.table, a.id.toInt());
        if (a.given.isEmpty())
            ++unanswered;
        else if (!a.right)
            ++wrong;
    }
    write([&] {
        prepare("INSERT INTO paper (time, subject, bank_kind, tbl, score, seconds, weak, questions, wrong, unanswered)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            ->bind(timeText(paper.time))
            .bind(SubjectNumber(paper.subject))
            .bind(paper.bankKind)
            .bind(paper.table)
            .bind(paper.score)
            .bind(paper.secondsUsed)
            .bind(paper.weakPoints)
            .bind(static_cast<int>(answers.size()))
            .bind(wrong)
            .bind(unanswered)
            .run();
        const qint64 paperId = sqlite3_last_insert_rowid(db_);
        auto insert = prepare("INSERT INTO paper_answer (paper, seq, qid, bank_id, given, right) VALUES (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < answers.size(); ++i) {
            const PaperAnswer &a = answers[i];
            insert->bind(paperId).bind(i + 1).bind(questionId(paper.table, digests[i])).bind(a.id.toInt()).bind(a.given)
                .bind(a.right)
                .run();
        }
    });
}

bool LearnerRecord::IsFavourite(const QString &table, int id) {
    if (!validTable(table) || !Available()) return false;
    const QByteArray digest = DigestOf(table, id);
    if (digest.isEmpty()) return false;
    try {
        auto s = prepare("SELECT 1 FROM favourite f JOIN question q ON q.qid = f.qid WHERE q.tbl = ? AND q.digest = ?");
        s->bind(table).bind(digest);
        return s->step();
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return false;
    }
}

void LearnerRecord::SetFavourite(const QString &table, int id, bool favourite) {
    if (!validTable(table) || givenUp_) return;
    const QByteArray digest = DigestOf(table, id);
    if (digest.isEmpty()) return;
    write([&] {
        const qint64 qid = questionId(table, digest);
        if (favourite)
            prepare("INSERT OR IGNORE INTO favourite (qid, since) VALUES (?, ?)")->bind(qid).bind(timeText({})).run();
        else
            prepare("DELETE FROM favourite WHERE qid = ?")->bind(qid).run();
    });
}

QList<int> LearnerRecord::FavouriteIds(const QString &table) {
    QList<int> ids;
    if (!validTable(table) || !Available()) return ids;
    const QHash<QByteArray, int> current = CurrentIds(table);
    try {
        auto s = prepare("SELECT q.digest FROM favourite f JOIN question q ON q.qid = f.qid WHERE q.tbl = ?");
        s->bind(table);
        while (s->step())
            if (auto it = current.constFind(s->bytes(0)); it != current.constEnd()) ids << *it;
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return {};
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

QHash<int, bool> LearnerRecord::SheetMarks(const QString &table, const QString &mode) {
    QHash<int, bool> marks;
    if (!validTable(table) || !Available()) return marks;
    const QHash<QByteArray, int> current = CurrentIds(table);
    try {
        // SQLite takes the bare columns of a max() group from the row holding the maximum.
        auto s = prepare("SELECT q.digest, a.right, max(a.id) FROM answer a JOIN question q ON q.qid = a.qid"
                         " WHERE q.tbl = ? AND a.mode = ? GROUP BY a.qid");
        s->bind(table).bind(mode);
        while (s->step())
            if (auto it = current.constFind(s->bytes(0)); it != current.constEnd()) marks.insert(*it, s->integer(1) != 0);
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return {};
    }
    return marks;
}

ReviewSchedule::Histories LearnerRecord::Histories(const QString &table) {
    ReviewSchedule::Histories histories;
    if (!validTable(table) || !Available()) return histories;
    const QHash<QByteArray, int> current = CurrentIds(table);
    try {
        // The record's question numbers of the table, as the bank's ids now.
        QHash<qint64, int> ids;
        auto q = prepare("SELECT qid, digest FROM question WHERE tbl = ?");
        q->bind(table);
        while (q->step())
            if (auto it = current.constFind(q->bytes(1)); it != current.constEnd()) ids.insert(q->integer(0), *it);
        // Rows in the order they were written; the local time "yyyy-MM-dd HH:mm:ss.zzz" read
        // digit by digit, which is many times faster than parsing 50,000 date texts.
        // Every answer is read; those of other tables are not among the ids (cheaper than
        // having SQLite look each row's question up).
        auto s = prepare("SELECT qid, time, right FROM answer NOT INDEXED ORDER BY id");
        // Read into one flat list first and then grouped with each question's list sized once:
        // growing tens of thousands of small lists one answer at a time costs more than the query.
        std::vector<std::pair<int, ReviewSchedule::Answer>> rows;
        QHash<int, qsizetype> counts;
        while (s->step()) {
            const auto id = ids.constFind(s->integer(0));
            if (id == ids.constEnd()) continue;
            const QByteArrayView time = s->raw(1);
            if (time.size() < 19) continue;
            const auto number = [&time](int at, int digits) {
                int v = 0;
                for (int i = at; i < at + digits; ++i) v = v * 10 + (time[i] - '0');
                return v;
            };
            rows.push_back({*id,
                            {QDate(number(0, 4), number(5, 2), number(8, 2)),
                             QTime(number(11, 2), number(14, 2), number(17, 2)), s->integer(2) != 0}});
            ++counts[*id];
        }
        histories.reserve(counts.size());
        for (auto c = counts.cbegin(); c != counts.cend(); ++c) histories[c.key()].reserve(c.value());
        for (const auto &[id, answer] : rows) histories[id].append(answer);
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return {};
    }
    return histories;
}

QHash<QByteArray, LearnerRecord::Tally> LearnerRecord::Tallies(const QString &table) {
    QHash<QByteArray, Tally> tallies;
    if (!validTable(table) || !Available()) return tallies;
    try {
        auto s = prepare("SELECT q.digest, t.n, t.r FROM question q JOIN"
                         " (SELECT qid, count(*) AS n, sum(right) AS r FROM answer GROUP BY qid) t ON t.qid = q.qid"
                         " WHERE q.tbl = ?");
        s->bind(table);
        while (s->step()) tallies.insert(s->bytes(0), Tally{static_cast<int>(s->integer(1)), static_cast<int>(s->integer(2))});
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return {};
    }
    return tallies;
}

QList<LearnerRecord::Paper> LearnerRecord::Papers(int limit) {
    QList<Paper> papers;
    if (!Available()) return papers;
    try {
        auto s = prepare("SELECT id, time, subject, bank_kind, tbl, score, seconds, weak, questions, wrong, unanswered"
                         " FROM paper ORDER BY time DESC, id DESC LIMIT ?");
        s->bind(static_cast<qint64>(limit));
        while (s->step()) {
            Paper p;
            p.id = s->integer(0);
            p.time = QDateTime::fromString(s->text(1), kTimeFormat);
            p.subject = SubjectFromNumber(static_cast<int>(s->integer(2))).value_or(Subject::Km1);
            p.bankKind = static_cast<int>(s->integer(3));
            p.table = s->text(4);
            p.score = static_cast<int>(s->integer(5));
            p.secondsUsed = static_cast<int>(s->integer(6));
            p.weakPoints = s->integer(7) != 0;
            p.questions = static_cast<int>(s->integer(8));
            p.wrong = static_cast<int>(s->integer(9));
            p.unanswered = static_cast<int>(s->integer(10));
            papers << p;
        }
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return {};
    }
    return papers;
}

QList<int> LearnerRecord::RetryIds(qint64 paperId) {
    QList<int> ids;
    if (!Available()) return ids;
    try {
        auto s = prepare("SELECT p.tbl, q.digest FROM paper_answer a JOIN paper p ON p.id = a.paper"
                         " JOIN question q ON q.qid = a.qid WHERE a.paper = ? AND a.right = 0 ORDER BY a.seq");
        s->bind(paperId);
        QHash<QByteArray, int> current;
        QString table;
        while (s->step()) {
            if (table.isEmpty()) {
                table = s->text(0);
                current = CurrentIds(table);
            }
            if (auto it = current.constFind(s->bytes(1)); it != current.constEnd() && !ids.contains(*it)) ids << *it;
        }
    } catch (const RecordError &e) {
        fail(e.code, e.text);
        return {};
    }
    return ids;
}

QString IdSelection(const QString &table, const QList<int> &ids, const QString &chapterList, IdOrder order) {
    if (ids.isEmpty() || !validTable(table)) return {};
    QStringList numbers;
    for (int id : ids) numbers << QString::number(id);
    QStringList checkedChapters;
    for (const QString &c : chapterList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = c.trimmed().toInt(&ok);
        if (ok) checkedChapters << QString::number(n);
    }
    QStringList f{QStringLiteral(" select id, Answer "), QStringLiteral(" from ") + table + QStringLiteral(" "),
                  QStringLiteral(" where id in ( ") + numbers.join(QLatin1Char(',')) + QStringLiteral(" ) ")};
    if (!checkedChapters.isEmpty())
        f << QStringLiteral(" and ChapterID in ( ") + checkedChapters.join(QLatin1Char(',')) + QStringLiteral(" ) ");
    // In the given order: by where ",id," stands in the list ",3,1,2,".
    f << (order == IdOrder::Ascending ? QStringLiteral(" order by id asc ")
                                      : QStringLiteral(" order by instr(',") + numbers.join(QLatin1Char(',')) +
                                            QStringLiteral(",', ',' || id || ',') "));
    return StatementText(f);
}
