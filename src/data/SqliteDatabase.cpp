#include "data/SqliteDatabase.h"

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QHash>

#include "data/Sqlite3.h"
#include "data/SqliteException.h"

namespace {

// SQLCipher 3 file format: 16-byte salt at the start of the file, PBKDF2-HMAC-SHA1 with
// 64000 iterations, 256-bit key.
constexpr int kSaltSize = 16;
constexpr int kKdfIterations = 64000;
constexpr int kKeySize = 32;

}  // namespace

QString SQLiteCodeText(int code) {
    switch (code) {
        case 0: return QStringLiteral("Successful result");
        case 1: return QStringLiteral("SQL error or missing database");
        case 2: return QStringLiteral("An internal logic error in SQLite");
        case 3: return QStringLiteral("Access permission denied");
        case 4: return QStringLiteral("Callback routine requested an abort");
        case 5: return QStringLiteral("The database file is locked");
        case 6: return QStringLiteral("A table in the database is locked");
        case 7: return QStringLiteral("A malloc() failed");
        case 8: return QStringLiteral("Attempt to write a readonly database");
        case 9: return QStringLiteral("Operation terminated by sqlite3_interrupt()");
        case 10: return QStringLiteral("Some kind of disk I/O error occurred");
        case 11: return QStringLiteral("The database disk image is malformed");
        case 12: return QStringLiteral("(Internal Only) Table or record not found");
        case 13: return QStringLiteral("Insertion failed because database is full");
        case 14: return QStringLiteral("Unable to open the database file");
        case 15: return QStringLiteral("Database lock protocol error");
        case 16: return QStringLiteral("Database is empty");
        case 17: return QStringLiteral("The database schema changed");
        case 18: return QStringLiteral("Too much data for one row of a table");
        case 19: return QStringLiteral("Abort due to contraint violation");
        case 20: return QStringLiteral("Data type mismatch");
        case 21: return QStringLiteral("Library used incorrectly");
        case 22: return QStringLiteral("Uses OS features not supported on host");
        case 23: return QStringLiteral("Authorization denied");
        case 24: return QStringLiteral("Auxiliary database format error");
        case 25: return QStringLiteral("2nd parameter to sqlite3_bind out of range");
        case 26: return QStringLiteral("File opened that is not a database file");
        case 100: return QStringLiteral("sqlite3_step() has another row ready");
        case 101: return QStringLiteral("sqlite3_step() has finished executing");
        default: return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(code);
    }
}

std::optional<QByteArray> RawBankKey(sqlite3 *db, const QByteArray &passPhrase) {
    // The salt is read through the connection's own file handle. Opening the file a second time
    // would not do: on POSIX, closing any descriptor of a file drops every lock the process
    // holds on it, and a connection that lost its locks lets another program merge and delete
    // the write-ahead log under it.
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    QByteArray salt(kSaltSize, '\0');
    if (file->pMethods->xRead(file, salt.data(), kSaltSize, 0) != SQLITE_OK)
        return std::nullopt;  // a missing or empty file: no salt yet

    // The cache is keyed by the salt and a digest of the phrase; the phrase itself is not kept.
    static QHash<QByteArray, QByteArray> cache;
    const QByteArray cacheKey =
        salt + QCryptographicHash::hash(passPhrase, QCryptographicHash::Sha256);
    if (auto it = cache.constFind(cacheKey); it != cache.constEnd()) return *it;

    unsigned char key[kKeySize];
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.constData(), static_cast<int>(passPhrase.size()),
                               reinterpret_cast<const unsigned char *>(salt.constData()),
                               kSaltSize, kKdfIterations, kKeySize, key) != 1)
        return std::nullopt;
    const QByteArray raw = "x'" + QByteArray(reinterpret_cast<const char *>(key), kKeySize).toHex() + "'";
    cache.insert(cacheKey, raw);
    return raw;
}

TSQLiteDatabase::TSQLiteDatabase(const QString &fileName, const std::optional<QByteArray> &passPhrase,
                                 Open open)
    : fileName_(fileName) {
    const int flags = SQLITE_OPEN_READWRITE | (open == Open::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString message;
        if (db_) {
            message = QStringLiteral("Failed to open database \"%1\" : %2")
                          .arg(fileName, QString::fromUtf8(sqlite3_errmsg(db_)));
            sqlite3_close(db_);
            db_ = nullptr;
        } else {
            message = QStringLiteral("Failed to open database \"%1\" : unknown error").arg(fileName);
        }
        throw ESQLiteException(message);
    }
    if (passPhrase) {
        const std::optional<QByteArray> raw = RawBankKey(db_, *passPhrase);
        const QByteArray &key = raw ? *raw : *passPhrase;
        if (sqlite3_key(db_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) {
            const QString text = errorText(QStringLiteral("Cannot encrypt database"), QString());
            sqlite3_close(db_);
            db_ = nullptr;
            throw ESQLiteException(text);
        }
    }
}

TSQLiteDatabase::~TSQLiteDatabase() {
    if (db_) sqlite3_close_v2(db_);
}

QString TSQLiteDatabase::errorText(const QString &base, const QString &sql) const {
    if (!db_) return base;
    const int code = sqlite3_errcode(db_);
    const char *msg = sqlite3_errmsg(db_);
    if (code == SQLITE_OK || !msg || !*msg) return base;
    return base + QStringLiteral(".\rError [%1]: %2.\r\"%3\": %4")
                      .arg(code)
                      .arg(SQLiteCodeText(code), sql, QString::fromUtf8(msg));
}

void TSQLiteDatabase::raise(const QString &base, const QString &sql) const {
    throw ESQLiteException(errorText(base, sql));
}

void TSQLiteDatabase::WriteBlob(const QString &sql, QIODevice &stream) {
    if (!sql.contains(QLatin1Char('?')))
        raise(QStringLiteral("SQL must include a ? parameter"), sql);
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), -1, &stmt, nullptr) != SQLITE_OK || !stmt)
        raise(QStringLiteral("Could not prepare SQL statement"), sql);
    struct Finalizer {
        sqlite3_stmt *s;
        ~Finalizer() { sqlite3_finalize(s); }
    } guard{stmt};

    if (stream.isSequential() == false) stream.seek(0);
    QByteArray bytes;
    try {
        bytes = stream.readAll();
    } catch (const std::bad_alloc &) {
        raise(QStringLiteral("Error getting memory to save blob"), sql);
    }
    if (sqlite3_bind_blob(stmt, 1, bytes.constData(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        raise(QStringLiteral("Error binding blob to database"), sql);
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        sqlite3_reset(stmt);
        raise(QStringLiteral("Error executing SQL statement"), sql);
    }
}
