#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

struct sqlite3;

// One connection to a bank file, open from construction until destruction.
class TSQLiteDatabase {
public:
    // Whether opening a missing file creates an empty one, or how an existing file is only read.
    // A file in write-ahead-log mode needs its index file (-shm) beside it, which a folder that
    // takes no new files cannot give; two read-only ways open it there all the same:
    // LogReadOnly reads the log through an index file that is already there, without writing
    // it; FileOnly reads the file alone and takes it as unchanging (any log is not read).
    enum class Open { CreateIfMissing, ExistingOnly, LogReadOnly, FileOnly };

    // Opens the file and, with a pass phrase, keys the connection.
    // Raises ESQLiteException when the file cannot be opened or keyed.
    TSQLiteDatabase(const QString &fileName, const std::optional<QByteArray> &passPhrase,
                    Open open = Open::CreateIfMissing);
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase &) = delete;
    TSQLiteDatabase &operator=(const TSQLiteDatabase &) = delete;

    const QString &Filename() const { return fileName_; }
    sqlite3 *handle() const { return db_; }

    // Runs a statement holding one "?" parameter with the whole stream bound to it as a blob.
    void WriteBlob(const QString &sql, QIODevice &stream);

    // The bank error text for a base message and the statement it concerns: the base alone,
    // or, when the connection reports an error, the base with code, code text, statement and
    // SQLite's own message.
    QString errorText(const QString &base, const QString &sql) const;
    [[noreturn]] void raise(const QString &base, const QString &sql) const;

private:
    QString fileName_;
    sqlite3 *db_ = nullptr;
};

// The fixed English text of an SQLite result code, as used in bank error texts.
QString SQLiteCodeText(int code);

// Derives (once per pass phrase and file salt) the raw key of a SQLCipher file, so that opening
// the bank does not pay for the key derivation on every call. Returns the key in SQLCipher's
// raw-key notation x'...', or nothing when the file has no salt yet (missing or empty file). The
// salt is read through SQLite, never by opening the file alongside a connection that holds locks.
// Safe to call from any thread; a derivation already under way is waited for.
std::optional<QByteArray> RawBankKey(const QString &fileName, const QByteArray &passPhrase);
// The same for the file of an open connection.
std::optional<QByteArray> RawBankKey(sqlite3 *db, const QByteArray &passPhrase);

// Initialises the crypto library once. Functions registered to run at exit run in reverse order:
// an object made after this call (a connection, the key cache) is cleaned up at exit before the
// library's own clean-up runs.
void InitCryptoLibrary();

// PBKDF2 with HMAC-SHA1 (RFC 8018): `length` bytes from a pass phrase and a salt. The pads' digest
// states are computed once rather than at every one of the iterations: the same key in about half
// the time of the crypto library's general routine.
QByteArray Pbkdf2HmacSha1(const QByteArray &passPhrase, const QByteArray &salt, int iterations, int length);

// Starts deriving that key on a thread of its own and returns at once, so that the derivation runs
// while the caller does other work; the next RawBankKey for the same file and phrase waits for
// it. Does nothing when the file has no salt yet, or the key is already derived or under way.
void DeriveBankKeyInBackground(const QString &fileName, const QByteArray &passPhrase);
