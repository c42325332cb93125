#include "data/SqliteHelper.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "settings/Secrets.h"
#include "data/ParameterBinder.h"
#include "data/Sqlite3.h"
#include "data/SqliteDatabase.h"
#include "data/SqliteException.h"

namespace {

StatementErrorHandler &errorHandler() {
    static StatementErrorHandler handler = [](const QString &text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    };
    return handler;
}

// The bank connection, kept open between calls so that reading a question does not pay for
// opening and keying the file, and so that a write can use the write-ahead log: a commit then
// costs one sync instead of four. It is opened anew when the bank path, the pass phrase or the
// file itself (another file put in its place) changes. Opening never creates a missing bank.
// On closing, the log is merged back and the file returned to its ordinary journal, so that the
// bank is one self-contained file whenever the program is not running.
class BankConnection {
public:
    ~BankConnection() { close(); }

    TSQLiteDatabase &get() {
        const QString path = BankFilePath();
        const std::optional<QByteArray> phrase = BankPassPhrase();
        struct stat st {};
        const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
        if (db_ && (path != path_ || phrase != phrase_ || !exists || st.st_dev != dev_ || st.st_ino != ino_))
            close();
        if (!db_) {
            db_ = std::make_unique<TSQLiteDatabase>(path, phrase, TSQLiteDatabase::Open::ExistingOnly);
            if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable()) openReadOnlyIfNeeded(path, phrase);
            path_ = path;
            phrase_ = phrase;
            dev_ = st.st_dev;
            ino_ = st.st_ino;
            walTried_ = wal_ = false;
        }
        return *db_;
    }

    // Before the first write of this connection: the write-ahead log with a sync at every commit
    // (a commit survives a crash of the program and of the system alike). Where the log cannot
    // be made (a read-only bank or folder, a wrong key), the ordinary journal stays.
    void prepareWrite() {
        if (!db_ || walTried_) return;
        walTried_ = true;
        wal_ = pragmaResult("PRAGMA journal_mode = WAL") == "wal";
        if (wal_) sqlite3_exec(db_->handle(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }

    // A bank left in write-ahead-log mode (a program killed while it wrote, or a copy of such a
    // file) cannot be read in a folder that takes no new files: its index file cannot be made
    // there. It is opened read-only instead: through the index file already beside it when its
    // log holds changes, or as the file alone when there is no log to read. Anything else (a log
    // without its index, a file that reads no better) keeps the connection that failed, whose
    // errors tell the rest.
    void openReadOnlyIfNeeded(const QString &path, const std::optional<QByteArray> &phrase) {
        if (readable(*db_)) return;
        const QFileInfo log(path + QStringLiteral("-wal"));
        const bool logHoldsChanges = log.exists() && log.size() > 0;
        if (logHoldsChanges && !QFileInfo::exists(path + QStringLiteral("-shm"))) return;
        const auto open = logHoldsChanges ? TSQLiteDatabase::Open::LogReadOnly : TSQLiteDatabase::Open::FileOnly;
        try {
            auto readOnly = std::make_unique<TSQLiteDatabase>(path, phrase, open);
            if (readable(*readOnly)) db_ = std::move(readOnly);
        } catch (const ESQLiteException &) {
        }
    }

    static bool readable(const TSQLiteDatabase &db) {
        return sqlite3_exec(db.handle(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    void close() {
        if (!db_) return;
        if (wal_) pragmaResult("PRAGMA journal_mode = DELETE");
        db_.reset();
    }

private:
    QByteArray pragmaResult(const char *sql) {
        sqlite3_stmt *stmt = nullptr;
        QByteArray result;
        if (sqlite3_prepare_v2(db_->handle(), sql, -1, &stmt, nullptr) == SQLITE_OK && stmt &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return result.toLower();
    }

    std::unique_ptr<TSQLiteDatabase> db_;
    QString path_;
    std::optional<QByteArray> phrase_;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    bool walTried_ = false, wal_ = false;
};

BankConnection &bank() {
    // Closing a connection that wrote encrypts pages again, so the cipher library must outlive
    // it: initialised first, it is cleaned up after the connection's close.
    InitCryptoLibrary();
    static BankConnection connection;
    return connection;
}

struct Statement {
    sqlite3_stmt *stmt = nullptr;
    ~Statement() {
        if (stmt) sqlite3_finalize(stmt);
    }
};

// Prepares the statement, binding the parameters; raises the bank errors of preparing.
void prepare(const TSQLiteDatabase &db, const QString &sql, const QVariantList &params,
             Statement &out) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), text.constData(), static_cast<int>(text.size()), &out.stmt,
                           nullptr) != SQLITE_OK)
        db.raise(QStringLiteral("Error executing SQL"), sql);
    if (!out.stmt) db.raise(QStringLiteral("Could not prepare SQL statement"), sql);
    if (BindParameters(out.stmt, params) != SQLITE_OK)
        db.raise(QStringLiteral("Error binding parameter"), sql);
}

QVariant columnValue(sqlite3_stmt *stmt, int col, TSQLiteTable::Kind kind) {
    if (sqlite3_column_type(stmt, col) == SQLITE_NULL) return QVariant();
    using Kind = TSQLiteTable::Kind;
    switch (kind) {
        case Kind::Integer: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, col)));
        case Kind::Real: return QVariant(sqlite3_column_double(stmt, col));
        case Kind::Blob: {
            const int n = sqlite3_column_bytes(stmt, col);
            if (n == 0) return QVariant();  // a zero-length blob counts as absent
            return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, col)), n));
        }
        default: {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
            return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(stmt, col)));
        }
    }
}

TableRef select(const TSQLiteDatabase &db, const QString &sql, const QVariantList &params) {
    Statement st;
    prepare(db, sql, params, st);
    auto table = std::make_unique<TSQLiteTable>();
    int columns = -1;
    std::vector<TSQLiteTable::Kind> kinds;
    for (;;) {
        const int rc = sqlite3_step(st.stmt);
        if (rc == SQLITE_DONE) break;
        if (rc == SQLITE_BUSY) db.raise(QStringLiteral("Could not prepare SQL statement"), sql);
        if (rc != SQLITE_ROW) {
            sqlite3_reset(st.stmt);
            db.raise(QStringLiteral("Could not retrieve data"), sql);
        }
        if (columns < 0) {
            columns = sqlite3_column_count(st.stmt);
            QStringList names;
            for (int c = 0; c < columns; ++c) {
                names << QString::fromUtf8(sqlite3_column_name(st.stmt, c)).toUpper();
                kinds.push_back(TSQLiteTable::kindOfDeclaredType(
                    sqlite3_column_decltype(st.stmt, c), sqlite3_column_type(st.stmt, c)));
            }
            table->setColumns(names, kinds);
        }
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(columnValue(st.stmt, c, kinds[static_cast<size_t>(c)]));
        table->appendRow(std::move(row));
    }
    return table;
}

void step(const TSQLiteDatabase &db, const QString &sql, const QVariantList &params) {
    Statement st;
    prepare(db, sql, params, st);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) {
        sqlite3_reset(st.stmt);
        db.raise(QStringLiteral("Error executing SQL statement"), sql);
    }
}

bool execute(const QString &sql, const QVariantList &params) {
    TSQLiteDatabase &db = bank().get();  // open errors go to the caller
    bank().prepareWrite();
    try {
        step(db, sql, params);
        return true;
    } catch (const ESQLiteException &e) {
        errorHandler()(e.message());
        return false;
    }
}

bool executeAll(const QStringList &sqls) {
    TSQLiteDatabase &db = bank().get();  // open errors go to the caller
    bank().prepareWrite();
    try {
        step(db, QStringLiteral("BEGIN"), {});
        try {
            for (const QString &sql : sqls) step(db, sql, {});
            step(db, QStringLiteral("COMMIT"), {});
        } catch (const ESQLiteException &) {
            if (!sqlite3_get_autocommit(db.handle()))
                sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return true;
    } catch (const ESQLiteException &e) {
        errorHandler()(e.message());
        return false;
    }
}

}  // namespace

QString BankFilePath() { return QDir::currentPath() + QStringLiteral("/Driver.dll"); }

void PrepareBankKey() {
    DeriveBankKeyInBackground(BankFilePath(), BankPassPhrase());
}

TableRef RunSelection(const QString &sql) { return select(bank().get(), sql, {}); }
TableRef RunSelection(const QString &sql, const QVariantList &params) {
    return select(bank().get(), sql, params);
}
TableRef RunSelectionAt(const QString &fileName, const std::optional<QByteArray> &passPhrase,
                        const QString &sql, const QVariantList &params) {
    const TSQLiteDatabase db(fileName, passPhrase);
    return select(db, sql, params);
}
bool RunStatement(const QString &sql) { return execute(sql, {}); }
bool RunStatement(const QString &sql, const QVariantList &params) { return execute(sql, params); }
bool RunStatements(const QStringList &sqls) { return executeAll(sqls); }
void CloseBank() { bank().close(); }

void SetStatementErrorHandler(StatementErrorHandler handler) {
    errorHandler() = handler ? std::move(handler) : StatementErrorHandler([](const QString &) {});
}

QString StatementText(std::initializer_list<QString> fragments) {
    QString text;
    for (const QString &f : fragments) text += f + QStringLiteral("\r\n");
    return text;
}

QString StatementText(const QStringList &fragments) {
    QString text;
    for (const QString &f : fragments) text += f + QStringLiteral("\r\n");
    return text;
}

QString QuoteText(const QString &value) {
    QString v = value;
    return v.replace(QLatin1Char('\''), QStringLiteral("''"));
}

TableRef RunSelection(const BoundStatement &s) { return RunSelection(s.sql, s.params); }
bool RunStatement(const BoundStatement &s) { return RunStatement(s.sql, s.params); }
