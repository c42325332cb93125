#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

struct sqlite3;

// One connection to a bank file, open from construction until destruction.
class TSQLiteDatabase {
public:
    // Whether opening a missing file creates an empty one.
    enum class Open { CreateIfMissing, ExistingOnly };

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
// the bank does not pay for the key derivation on every call. The salt is read from the open
// connection's file. Returns the key in SQLCipher's raw-key notation x'...', or nothing when the
// file has no salt yet (an empty file).
std::optional<QByteArray> RawBankKey(sqlite3 *db, const QByteArray &passPhrase);
