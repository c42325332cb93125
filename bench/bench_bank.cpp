// One bank call (open, key, one-row selection, close) on the encrypted bank, against the same
// call on an unencrypted copy of it, measured side by side in one run.
//
//   bench_bank [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "settings/IniHelper.h"
#include "settings/Secrets.h"
#include "data/Sqlite3.h"
#include "data/SqliteDatabase.h"
#include "data/SqliteHelper.h"
#include "TestBank.h"

namespace {

const QString kCall = StatementText({" select id, Answer ", " from tb_Test_Km1 ", " where id = 1 "});

BankDir *bank = nullptr;
QString plainCopy;

// The unencrypted copy of the bank, made with SQLCipher's export.
QString makePlainCopy() {
    const QString plain = bank->path() + "/plain.db";
    QFile::remove(plain);
    sqlite3 *db = nullptr;
    sqlite3_open(bank->bankFile().toUtf8().constData(), &db);
    const QByteArray phrase = BankPassPhrase();
    sqlite3_key(db, phrase.constData(), int(phrase.size()));
    const QByteArray sql = "ATTACH DATABASE '" + plain.toUtf8() +
                           "' AS plain KEY ''; SELECT sqlcipher_export('plain'); DETACH DATABASE plain;";
    char *err = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK)
        qFatal("export failed: %s", err);
    sqlite3_close(db);
    return plain;
}

void EncryptedBankCall(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(RunSelection(kCall)->RowCount());
}
BENCHMARK(EncryptedBankCall)->Unit(benchmark::kMillisecond);

void UnencryptedCopyCall(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSelectionAt(plainCopy, std::nullopt, kCall)->RowCount());
}
BENCHMARK(UnencryptedCopyCall)->Unit(benchmark::kMillisecond);

// A changing statement: one wrong-book mark (open, key, update, commit, close).
void MarkWrongStatement(benchmark::State &state) {
    const QString sql = StatementText({" update tb_Test_Km1", " set isWrong = 1 ", " where id = 1"});
    for (auto _ : state) benchmark::DoNotOptimize(RunStatement(sql));
}
BENCHMARK(MarkWrongStatement)->Unit(benchmark::kMillisecond);

// One settings write (the progress saved at every answer in sequential practice).
void SettingsWrite(benchmark::State &state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(WriteText("RoadQuiz", "LastTestIDcar1", QString::number(++i)));
}
BENCHMARK(SettingsWrite)->Unit(benchmark::kMillisecond);

// For reference: keying every open with the pass phrase itself (the key derivation each time).
void PassPhraseKeyedCall(benchmark::State &state) {
    const QByteArray phrase = BankPassPhrase();
    const QByteArray file = bank->bankFile().toUtf8();
    const QByteArray sql = kCall.toUtf8();
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open(file.constData(), &db);
        sqlite3_key(db, phrase.constData(), int(phrase.size()));
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {}
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}
BENCHMARK(PassPhraseKeyedCall)->Unit(benchmark::kMillisecond);

// The bank key from the pass phrase and the file's salt (64,000 rounds of HMAC-SHA1), as the
// program derives it once per run on a thread of its own.
void KeyDerivation(benchmark::State &state) {
    const QByteArray phrase = BankPassPhrase();
    const QByteArray salt = QByteArray::fromHex("8f1e22c4d93a7b05e6c1f0a4b2d83e97");
    for (auto _ : state) benchmark::DoNotOptimize(Pbkdf2HmacSha1(phrase, salt, 64000, 32));
}
BENCHMARK(KeyDerivation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The default bank when it has been built, else the small test fixture.
    const QString builtBank = QCoreApplication::applicationDirPath() + "/../run/Driver.dll";
    bank = new BankDir();
    if (QFile::exists(builtBank)) {
        QFile::remove(bank->bankFile());
        QFile::copy(builtBank, bank->bankFile());
    }
    plainCopy = makePlainCopy();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete bank;
    return 0;
}
