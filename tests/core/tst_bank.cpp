#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <thread>
#include <vector>

#include "settings/SettingsKeys.h"
#include "settings/Secrets.h"
#include "data/SqliteBatch.h"
#include "data/SqliteDatabase.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"
#include "TestBank.h"

namespace {
QString raisedBy(const std::function<void()> &f) {
    try {
        f();
    } catch (const ESQLiteException &e) {
        return e.message();
    }
    return QStringLiteral("<nothing raised>");
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CapturedErrors {
    QStringList texts;
    CapturedErrors() { SetStatementErrorHandler([this](const QString &t) { texts << t; }); }
    ~CapturedErrors() { SetStatementErrorHandler(nullptr); }
};
}  // namespace

class TstBank : public QObject {
    Q_OBJECT
private slots:
    void statementTextJoinsFragmentsWithCrLf() {
        QCOMPARE(StatementText({" select * ", " from vb_CarCounter "}),
                 QString(" select * \r\n from vb_CarCounter \r\n"));
        QCOMPARE(QuoteText("it's"), QString("it''s"));
    }

    void selectionReadsRowsAndCursor() {
        BankDir bank;
        auto t = RunSelection(StatementText({" select * ", " from vb_CarCounter "}));
        QCOMPARE(t->RowCount(), 5);
        QCOMPARE(t->ColumnCount(), 3);
        QCOMPARE(t->ColumnNames(), QStringList({"ID", "TITLE", "COUNTER"}));
        QCOMPARE(t->GetFieldValByName("id"), QString("1"));
        QCOMPARE(t->GetFieldValByName("Counter"), QString("7"));
        int rows = 1;
        while (t->MoveNext() && !t->AtEnd()) ++rows;
        QCOMPARE(rows, 5);
        QVERIFY(t->AtEnd());
        QVERIFY(!t->MoveNext());
        QCOMPARE(raisedBy([&] { t->GetFields(0); }), QString("Table is at End of File"));
    }

    void fieldErrors() {
        BankDir bank;
        auto empty = RunSelection(" select * from vb_CarCounter where id = 99 ");
        QCOMPARE(empty->RowCount(), 0);
        QCOMPARE(empty->ColumnCount(), 0);
        QVERIFY(empty->AtEnd());
        QCOMPARE(raisedBy([&] { empty->GetFieldValByName("Title"); }),
                 QString("Field Title Not found. Empty dataset"));
        auto t = RunSelection(" select * from vb_CarCounter ");
        QCOMPARE(raisedBy([&] { t->GetFieldValByName("Nope"); }), QString("Field not found in dataset: Nope"));
        QCOMPARE(raisedBy([&] { t->FieldBlob(1); }), QString("Not a Blob field"));
    }

    void columnKindsAndNulls() {
        BankDir bank;
        QVERIFY(RunStatement("create table t (i INTEGER, b BOOLEAN, r REAL, n NUMERIC, x TEXT, v VARCHAR(5),"
                             " bl BLOB, d DATE, dt DATETIME)"));
        QVERIFY(RunStatement("insert into t values (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        QVERIFY(RunStatement("insert into t values (-5, 1, 0.1, 2.5, 'x', 'v', x'', '2024-01-02', '2024-01-02 10:00')"));
        auto t = RunSelection("select * from t order by rowid");
        const QStringList nullText = {"0", "0", "0", "0", "", "", "", "", ""};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(t->GetFields(i), nullText[i]);
            QCOMPARE(t->FieldTextOrEmpty(i), QString());
        }
        QVERIFY(!t->FieldBlob(6).has_value());
        t->MoveNext();
        const QStringList text = {"-5", "1", "0.1", "2.5", "x", "v", "", "", ""};
        for (int i = 0; i < 9; ++i) QCOMPARE(t->GetFields(i), text[i]);
        QVERIFY(!t->FieldBlob(6).has_value());  // zero-length blob reads as absent
        QCOMPARE(t->ColumnKind(0), TSQLiteTable::Kind::Integer);
        QCOMPARE(t->ColumnKind(3), TSQLiteTable::Kind::Real);
        QCOMPARE(t->ColumnKind(5), TSQLiteTable::Kind::Text);
        QCOMPARE(t->ColumnKind(8), TSQLiteTable::Kind::DateTime);

        // Expression columns take the kind of the first row's value.
        auto e = RunSelection("select 0.1 + 0.2 as f, 2 * 3 as n, NULL as z, 'a' || 'b' as s");
        QCOMPARE(e->GetFields(0), QString("0.3"));
        QCOMPARE(e->GetFields(1), QString("6"));
        QCOMPARE(e->ColumnKind(2), TSQLiteTable::Kind::None);
        QCOMPARE(e->GetFields(3), QString("ab"));
    }

    void firstOfDuplicateColumnNames() {
        BankDir bank;
        auto t = RunSelection(" select 1 as id, 2 as ID, 3 as Id ");
        QCOMPARE(t->GetFieldValByName("iD"), QString("1"));
        QCOMPARE(t->GetFieldIndex("ID"), 0);
    }

    void errorTextFormat() {
        BankDir bank;
        const QString sql = StatementText({" select * ", " from nosuch "});
        QCOMPARE(raisedBy([&] { RunSelection(sql); }),
                 QString("Error executing SQL.\rError [1]: SQL error or missing database.\r\"") + sql +
                     "\": no such table: nosuch");
    }

    void emptyStatement() {
        BankDir bank;
        QCOMPARE(raisedBy([] { RunSelection(""); }), QString("Could not prepare SQL statement"));
        CapturedErrors errors;
        QVERIFY(!RunStatement("\r\n"));
        QCOMPARE(errors.texts, QStringList{"Could not prepare SQL statement"});
    }

    void runStatementReportsAndReturnsFalse() {
        BankDir bank;
        CapturedErrors errors;
        QVERIFY(!RunStatement(" select * from vb_CarCounter "));
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY(errors.texts[0].startsWith("Error executing SQL statement"));
        QVERIFY(!RunStatement(" update nosuch set a = 1 "));
        QVERIFY(errors.texts[1].endsWith("no such table: nosuch"));
        QVERIFY(RunStatement(" update tb_Test_Km1 set isWrong = 1 where id = 1 "));
        QCOMPARE(errors.texts.size(), 2);
    }

    void boundValuesStayValues() {
        BankDir bank;
        const QString evil = "x' ; update tb_Test_Km1 set isWrong = 1 ; --";
        QVERIFY(RunStatement(" update tb_Test_Km1 set Analysis = ? where id = ? ", {evil, 1}));
        auto t = RunSelection(" select Analysis, (select sum(isWrong) from tb_Test_Km1) as w from tb_Test_Km1 where id = ? ", {1});
        QCOMPARE(t->GetFieldValByName("Analysis"), evil);
        QCOMPARE(t->GetFieldValByName("w"), QString("0"));
        auto none = RunSelection(" select id from tb_Test_Km1 where Question = ? ", {"' or 1=1 --"});
        QCOMPARE(none->RowCount(), 0);
    }

    void missingBankFailsWithoutCreatingIt() {
        BankDir bank;
        QFile::remove(bank.bankFile());
        const QString text = raisedBy([] { RunSelection(" select * from tb_Test_Km1 "); });
        QVERIFY2(text.startsWith("Failed to open database"), qPrintable(text));
        QVERIFY(raisedBy([] { RunStatement(" update tb_Test_Km1 set isWrong = 1 "); }).startsWith("Failed to open"));
        QVERIFY(!QFile::exists(bank.bankFile()));
    }

    // The statements of one call take effect together or not at all; the bank stays one file
    // with an ordinary journal once the connection is closed.
    void statementsRunInOneTransaction() {
        BankDir bank;
        CapturedErrors errors;
        QVERIFY(RunStatements({" update tb_Test_Km1 set isWrong = 1 where id = 1 ",
                               " update tb_Test_Km1 set WrongTimes = WrongTimes + 1 where id = 1 "}));
        QVERIFY(!RunStatements({" update tb_Test_Km1 set isWrong = 1 where id = 2 ",
                                " update tb_NoSuchTable set x = 1 "}));
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY2(errors.texts[0].contains("no such table: tb_NoSuchTable"), qPrintable(errors.texts[0]));
        auto t = RunSelection(" select id, isWrong, WrongTimes from tb_Test_Km1 where id in (1, 2) order by id ");
        QCOMPARE(t->GetFieldValByName("isWrong"), QString("1"));
        QCOMPARE(t->GetFieldValByName("WrongTimes"), QString("1"));
        t->MoveNext();
        QCOMPARE(t->GetFieldValByName("isWrong"), QString("0"));
        CloseBank();
        QVERIFY(!QFile::exists(bank.bankFile() + "-wal"));
        QCOMPARE(RunSelectionAt(bank.bankFile(), BankPassPhrase(), " PRAGMA journal_mode ")->GetFields(0),
                 QString("delete"));
    }

    // A program that wrote to the bank and ends without closing it (returning from main): the
    // kept connection is closed at exit without a crash, and the bank is one file again.
    void connectionClosedCleanlyAtExit() {
        BankDir bank;
        QProcess child;
        child.setWorkingDirectory(bank.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ROADQUIZ_TEST_WRITE_AND_EXIT", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!QFile::exists(bank.bankFile() + "-wal"));
        QCOMPARE(RunSelection(" select WrongTimes from tb_Test_Km1 where id = 1 ")->GetFields(0), QString("1"));
    }

    // A second connection in this program (an import) must not drop the locks of the kept one.
    // Otherwise another program that opened and closed the bank meanwhile merges and deletes the
    // kept connection's write-ahead log; this program's later writes go to the deleted log, and
    // its merge at exit undoes what a third program wrote in between.
    void secondConnectionKeepsLocksOfKeptOne() {
        BankDir bank;
        const auto wrongTimes = [](int id) {
            return RunSelection(QStringLiteral(" select WrongTimes from tb_Test_Km1 where id = %1 ").arg(id))
                ->GetFields(0);
        };
        const auto other = [&](const QString &what) {
            QProcess p;
            p.setWorkingDirectory(bank.path());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ROADQUIZ_TEST_WRITE_AND_EXIT", what);
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            p.start(QCoreApplication::applicationFilePath(), {});
            return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        const QString before2 = wrongTimes(2);
        QVERIFY(RunStatement(" update tb_Test_Km1 set WrongTimes = 7 where id = 1 "));
        {
            TSQLiteBatch batch;
            batch.Exec(QStringLiteral(" update tb_Test_Km1 set WrongTimes = 7 where id = 3 "));
            batch.Commit();
        }
        QVERIFY(other("read"));  // a second program starts and ends
        QVERIFY(RunStatement(" update tb_Test_Km1 set WrongTimes = 7 where id = 4 "));
        QVERIFY(other("2"));  // a third one writes
        CloseBank();

        QCOMPARE(RunSelection(" PRAGMA integrity_check ")->GetFields(0), QString("ok"));
        QCOMPARE(wrongTimes(1), QString("7"));
        QCOMPARE(wrongTimes(2), QString::number(before2.toInt() + 1));
        QCOMPARE(wrongTimes(3), QString("7"));
        QCOMPARE(wrongTimes(4), QString("7"));
        CloseBank();
        QVERIFY(!QFile::exists(bank.bankFile() + "-wal"));
    }

    void brokenBankFilesFailCleanly_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not a database") << QByteArray("hello, this is not a bank\n").repeated(100);
        QTest::newRow("plain sqlite header") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0');
    }
    void brokenBankFilesFailCleanly() {
        QFETCH(QByteArray, content);
        BankDir bank;
        {
            QFile f(bank.bankFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        const QString text = raisedBy([] { RunSelection(" select * from tb_Test_Km1 "); });
        QVERIFY2(text.startsWith("Error executing SQL"), qPrintable(text));
        QCOMPARE(fileBytes(bank.bankFile()), content);
    }

    void truncatedBankFailsWithoutDamage() {
        BankDir bank;
        const QByteArray whole = fileBytes(bank.bankFile());
        {
            QFile f(bank.bankFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole.left(3000));
        }
        const QString text = raisedBy([] { RunSelection(" select * from tb_Test_Km1 "); });
        QVERIFY2(text != "<nothing raised>", qPrintable(text));
        QCOMPARE(fileBytes(bank.bankFile()), whole.left(3000));
    }

    void wrongPassPhrase() {
        BankDir bank;
        const QByteArray before = fileBytes(bank.bankFile());
        qputenv("ROADQUIZ_BANK_PASSPHRASE", "another pass phrase of the same fifty characters!!");
        const QString text = raisedBy([] { RunSelection(" select * from tb_Test_Km1 "); });
        CapturedErrors errors;
        bool ok = true;
        const QString statementError = raisedBy([&] { ok = RunStatement(" update tb_Test_Km1 set isWrong = 1 "); });
        qunsetenv("ROADQUIZ_BANK_PASSPHRASE");
        QVERIFY2(text.endsWith("file is encrypted or is not a database"), qPrintable(text));
        QVERIFY(!ok);
        QVERIFY(errors.texts.value(0).endsWith("file is encrypted or is not a database"));
        QCOMPARE(statementError, QString("<nothing raised>"));
        QCOMPARE(fileBytes(bank.bankFile()), before);
        QCOMPARE(RunSelection(" select count(*) as n from tb_Test_Km1 ")->GetFields(0), QString("9"));
    }

    // PBKDF2-HMAC-SHA1: the test vectors of RFC 6070, a phrase longer than a digest block (hashed
    // first) and an empty one.
    void keyDerivation_data() {
        QTest::addColumn<QByteArray>("phrase");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("one iteration") << QByteArray("password") << QByteArray("salt") << 1
                                       << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("two") << QByteArray("password") << QByteArray("salt") << 2
                             << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("4096") << QByteArray("password") << QByteArray("salt") << 4096
                              << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        QTest::newRow("two blocks") << QByteArray("passwordPASSWORDpassword")
                                    << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
                                    << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        QTest::newRow("zero bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                    << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
        QTest::newRow("long phrase") << QByteArray("a pass phrase longer than one sixty-four byte block of the digest!!")
                                     << QByteArray("0123456789abcdef") << 1000
                                     << QByteArray("d6cc864d274c5eb4c72a670dca7ed39902263f44bf4f20093e9d67bdcc12df7e");
        QTest::newRow("empty phrase") << QByteArray() << QByteArray("salt") << 3
                                      << QByteArray("0cebfb1825d38ce91db4a69a0b9e776b2a2323eb");
    }
    void keyDerivation() {
        QFETCH(QByteArray, phrase);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);
        QCOMPARE(Pbkdf2HmacSha1(phrase, salt, iterations, key.size() / 2).toHex(), key);
    }

    // A key derived in the background is the one the file's salt gives, and callers on several
    // threads that ask for it while it is under way all get it.
    void keyDerivedInTheBackground() {
        BankDir dir;
        const QString file = dir.path() + "/salted.bin";
        const QByteArray salt = QByteArray::fromHex("8f1e22c4d93a7b05e6c1f0a4b2d83e97");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(salt + QByteArray(1024, '\x5a'));
        }
        const QByteArray phrase("a phrase of its own for this test");
        DeriveBankKeyInBackground(file, phrase);
        std::optional<QByteArray> keys[4];
        std::vector<std::thread> callers;
        for (auto &k : keys) callers.emplace_back([&k, &file, &phrase] { k = RawBankKey(file, phrase); });
        for (std::thread &t : callers) t.join();
        const QByteArray expected = "x'" + Pbkdf2HmacSha1(phrase, salt, 64000, 32).toHex() + "'";
        for (const auto &k : keys) QCOMPARE(k.value_or("none"), expected);
        QCOMPARE(RawBankKey(dir.path() + "/missing.bin", phrase), std::nullopt);
    }

    void writeBlob() {
        BankDir bank;
        TSQLiteDatabase db(BankFilePath(), BankPassPhrase());
        QByteArray bytes("\x00\x01\x02pic", 6);
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        buf.seek(3);  // the whole stream is written, from its start
        QVERIFY(RunStatement(" insert into tb_Pic_Km1 (PicName) values ('new.jpg') "));
        db.WriteBlob(" update tb_Pic_Km1 set Pic = ? where PicName = 'new.jpg' ", buf);
        auto t = RunSelection(" select Pic from tb_Pic_Km1 where PicName = 'new.jpg' ");
        QCOMPARE(t->FieldBlob(0).value(), bytes);
        QCOMPARE(raisedBy([&] { db.WriteBlob(" update tb_Pic_Km1 set Pic = x'00' ", buf); }),
                 QString("SQL must include a ? parameter"));
    }

    void codeTexts() {
        QCOMPARE(SQLiteCodeText(0), QString("Successful result"));
        QCOMPARE(SQLiteCodeText(19), QString("Abort due to contraint violation"));
        QCOMPARE(SQLiteCodeText(26), QString("File opened that is not a database file"));
        QCOMPARE(SQLiteCodeText(101), QString("sqlite3_step() has finished executing"));
        QCOMPARE(SQLiteCodeText(27), QString("Unknown SQLite Error Code \"27\""));
    }

    // Every kind of value keeps its storage class through a bound statement.
    void boundStatementKeepsValueKinds() {
        BankDir bank;
        const QByteArray blob("\x00pic", 4);
        const BoundStatement write{" update tb_Test_Km1 set Question = ?, Analysis = ?, PicName = ? where id = ? ",
                                   {QString("右转让行"), QVariant(), blob, 1}};
        QVERIFY(RunStatement(write));
        auto t = RunSelection(BoundStatement{
            " select typeof(?) as i, typeof(?) as r, typeof(?) as b, typeof(Analysis) as n, typeof(PicName) as p, "
            " Question, length(PicName) as l from tb_Test_Km1 where id = ? ",
            {qlonglong(1) << 40, 2.5, true, 1}});
        QCOMPARE(t->GetFieldValByName("i"), QString("integer"));
        QCOMPARE(t->GetFieldValByName("r"), QString("real"));
        QCOMPARE(t->GetFieldValByName("b"), QString("integer"));
        QCOMPARE(t->GetFieldValByName("n"), QString("null"));
        QCOMPARE(t->GetFieldValByName("p"), QString("blob"));
        QCOMPARE(t->GetFieldValByName("l"), QString("4"));
        QCOMPARE(t->GetFieldValByName("Question"), QString("右转让行"));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariable("ROADQUIZ_TEST_WRITE_AND_EXIT") == "read")
        return RunSelection(" select count(*) from tb_Test_Km1 ")->RowCount() == 1 ? 0 : 3;
    if (qEnvironmentVariableIsSet("ROADQUIZ_TEST_WRITE_AND_EXIT"))
        return RunStatements({QStringLiteral(" update tb_Test_Km1 set WrongTimes = WrongTimes + 1 where id = %1 ")
                                  .arg(qEnvironmentVariableIntValue("ROADQUIZ_TEST_WRITE_AND_EXIT"))})
                   ? 0
                   : 3;
    TstBank test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_bank.moc"
