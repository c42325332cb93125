#include "data/SqliteDatabase.h"

// The one-block digest functions are the fast way to run the key derivation's 128,000 hashes;
// OpenSSL 3 marks them deprecated but keeps them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

// The salt: the first bytes of the file, read through SQLite's own file handle. Opening the file
// a second time would not do: on POSIX, closing any descriptor of a file drops every lock the
// process holds on it, and a connection that lost its locks lets another program merge and
// delete the write-ahead log under it. SQLite keeps the locks of one file per process together
// and closes its own descriptor only when none is held.
std::optional<QByteArray> salt(sqlite3 *db) {
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    QByteArray bytes(kSaltSize, '\0');
    if (file->pMethods->xRead(file, bytes.data(), kSaltSize, 0) != SQLITE_OK)
        return std::nullopt;  // an empty file: no salt yet
    return bytes;
}

std::optional<QByteArray> salt(const QString &fileName) {
    sqlite3 *db = nullptr;
    std::optional<QByteArray> result;
    if (sqlite3_open_v2(fileName.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        result = salt(db);
    sqlite3_close(db);
    return result;
}

// The digest of one 64-byte block after a state, written big-endian into `out`. The state is not
// changed.
void compress(const SHA_CTX &state, const unsigned char *block, unsigned char *out) {
    SHA_CTX c = state;
    SHA1_Transform(&c, block);
    const SHA_LONG h[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<unsigned char>(h[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(h[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(h[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(h[i]);
    }
}

}  // namespace

QByteArray Pbkdf2HmacSha1(const QByteArray &passPhrase, const QByteArray &salt, int iterations, int length) {
    // HMAC's key: the phrase, or its digest when longer than a block, padded with zeros.
    unsigned char key[SHA_CBLOCK] = {};
    if (passPhrase.size() > SHA_CBLOCK)
        SHA1(reinterpret_cast<const unsigned char *>(passPhrase.constData()), passPhrase.size(), key);
    else
        std::memcpy(key, passPhrase.constData(), passPhrase.size());
    unsigned char pad[SHA_CBLOCK];
    SHA_CTX inner, outer;
    for (int i = 0; i < SHA_CBLOCK; ++i) pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, SHA_CBLOCK);
    for (int i = 0; i < SHA_CBLOCK; ++i) pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, SHA_CBLOCK);

    // Every hash after the first of a block is of a digest that follows a padded key: one block
    // of its own, the 20 bytes and SHA-1's padding for 84 bytes (672 bits). Each is one
    // compression of the prepared block, without the general functions' buffering.
    unsigned char message[SHA_CBLOCK] = {};
    message[SHA_DIGEST_LENGTH] = 0x80;
    message[SHA_CBLOCK - 2] = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8 >> 8;
    message[SHA_CBLOCK - 1] = static_cast<unsigned char>((SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8);
    unsigned char middle[SHA_CBLOCK];
    std::memcpy(middle, message, sizeof middle);

    QByteArray derived;
    for (quint32 block = 1; derived.size() < length; ++block) {
        const unsigned char index[4] = {static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
                                        static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
        unsigned char t[SHA_DIGEST_LENGTH];
        SHA_CTX c = inner;
        SHA1_Update(&c, salt.constData(), salt.size());
        SHA1_Update(&c, index, sizeof index);
        SHA1_Final(middle, &c);
        compress(outer, middle, message);  // U1
        std::memcpy(t, message, sizeof t);
        for (int i = 1; i < iterations; ++i) {
            compress(inner, message, middle);
            compress(outer, middle, message);
            for (int j = 0; j < SHA_DIGEST_LENGTH; ++j) t[j] ^= message[j];
        }
        derived.append(reinterpret_cast<const char *>(t), qMin<int>(sizeof t, length - derived.size()));
        OPENSSL_cleanse(t, sizeof t);
    }
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(message, sizeof message);
    OPENSSL_cleanse(middle, sizeof middle);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    return derived;
}

namespace {

std::optional<QByteArray> derive(const QByteArray &passPhrase, const QByteArray &salt) {
    QByteArray key = Pbkdf2HmacSha1(passPhrase, salt, kKdfIterations, kKeySize);
    const QByteArray raw = "x'" + key.toHex() + "'";
    OPENSSL_cleanse(key.data(), key.size());
    return raw;
}

// The derived keys, done or under way, by the file's salt and a digest of the phrase (the phrase
// itself is not kept). A key asked for while its derivation runs in the background is waited
// for, never derived twice. Safe to use from any thread.
class KeyCache {
public:
    using Key = std::shared_future<std::optional<QByteArray>>;
    enum class Run { Here, InBackground };

    ~KeyCache() {
        // A derivation still under way at exit is waited for, so it never outlives the cache.
        for (std::thread &t : workers_) t.join();
    }

    Key get(const QByteArray &passPhrase, const QByteArray &salt, Run run) {
        const QByteArray id = salt + QCryptographicHash::hash(passPhrase, QCryptographicHash::Sha256);
        std::promise<std::optional<QByteArray>> promise;
        Key key;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (auto it = keys_.constFind(id); it != keys_.constEnd()) return *it;
            key = promise.get_future().share();
            keys_.insert(id, key);
            if (run == Run::InBackground) {
                workers_.emplace_back([passPhrase, salt, p = std::move(promise)]() mutable {
                    p.set_value(derive(passPhrase, salt));
                });
                return key;
            }
        }
        promise.set_value(derive(passPhrase, salt));
        return key;
    }

private:
    std::mutex mutex_;
    QHash<QByteArray, Key> keys_;
    std::vector<std::thread> workers_;
};

KeyCache &keyCache() {
    // The cache waits for a background derivation before the crypto library is torn down.
    InitCryptoLibrary();
    static KeyCache cache;
    return cache;
}

}  // namespace

void InitCryptoLibrary() {
    // (Options must be named: a call with none returns without doing anything.)
    static const bool ready =
        OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr) == 1;
    Q_UNUSED(ready);
}

std::optional<QByteArray> RawBankKey(const QString &fileName, const QByteArray &passPhrase) {
    const std::optional<QByteArray> s = salt(fileName);
    if (!s) return std::nullopt;
    return keyCache().get(passPhrase, *s, KeyCache::Run::Here).get();
}

std::optional<QByteArray> RawBankKey(sqlite3 *db, const QByteArray &passPhrase) {
    const std::optional<QByteArray> s = salt(db);
    if (!s) return std::nullopt;
    return keyCache().get(passPhrase, *s, KeyCache::Run::Here).get();
}

void DeriveBankKeyInBackground(const QString &fileName, const QByteArray &passPhrase) {
    if (const std::optional<QByteArray> s = salt(fileName))
        keyCache().get(passPhrase, *s, KeyCache::Run::InBackground);
}

TSQLiteDatabase::TSQLiteDatabase(const QString &fileName, const std::optional<QByteArray> &passPhrase,
                                 Open open)
    : fileName_(fileName) {
    int flags = SQLITE_OPEN_READWRITE | (open == Open::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    QByteArray name = fileName.toUtf8();
    if (open == Open::LogReadOnly || open == Open::FileOnly) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = "file:" + QUrl::toPercentEncoding(QFileInfo(fileName).absoluteFilePath(), "/") +
               (open == Open::LogReadOnly ? "?readonly_shm=1" : "?immutable=1");
    }
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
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
