// Bank errors as the user reads them: one plain Chinese sentence by the kind of fault, the bank
// layer's own text (English, the statement) kept for the details.

#include <QTest>

#include "data/BankErrorText.h"

class TstBankErrors : public QObject {
    Q_OBJECT
private slots:
    void plainSentences_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("detailed");  // the raw text kept as details
        const QString insert = QStringLiteral("\r\"insert into tb_Test_Km1 (Question) values (?)\r\n\": ");
        QTest::newRow("busy") << "Error executing SQL statement.\rError [5]: The database file is locked." + insert + "database is locked"
                              << "题库正被另一个程序使用，请稍后再试。" << true;
        QTest::newRow("read-only") << "Error executing SQL statement.\rError [8]: Attempt to write a readonly database." + insert + "attempt to write a readonly database"
                                   << "题库文件不能写入（只读或没有写入权限），修改未保存。" << true;
        QTest::newRow("disk full") << "Error [13]: Insertion failed because database is full." + insert + "database or disk is full"
                                   << "磁盘空间已满，题库无法写入，修改未保存。" << true;
        QTest::newRow("disk I/O") << "Error [10]: Some kind of disk I/O error occurred." + insert + "disk I/O error"
                                  << "读写题库文件时发生磁盘错误，请检查磁盘后重试。" << true;
        QTest::newRow("extended code") << "Error [266]: x" << "读写题库文件时发生磁盘错误，请检查磁盘后重试。" << true;
        QTest::newRow("foreign file") << "Could not prepare SQL statement.\rError [26]: x.\r\"select 1\": file is encrypted or is not a database"
                                      << "题库文件不是本程序的题库，或者已经损坏。" << true;
        QTest::newRow("damaged") << "Error [11]: The database disk image is malformed." << "题库文件已经损坏。" << true;
        QTest::newRow("cannot open") << "Failed to open database \"/x/Driver.dll\" : unable to open database file"
                                     << "无法打开题库文件。" << true;
        QTest::newRow("refused by a trigger") << "Error [19]: Abort due to constraint violation." + insert + "refused"
                                              << "题库拒绝了这项修改，内容未保存。" << true;
        QTest::newRow("missing table") << "Could not prepare SQL statement.\rError [1]: SQL error.\r\"select * from vb_Chapter_Km1\": no such table: vb_Chapter_Km1"
                                       << "题库缺少程序需要的内容，可能不完整或版本不符。" << true;
        QTest::newRow("missing field") << "Field Title Not found. Empty dataset" << "题库缺少程序需要的内容，可能不完整或版本不符。" << true;
        QTest::newRow("syntax error") << "Could not prepare SQL statement.\rError [1]: SQL error.\r\"select '\": unrecognized token: \"'\""
                                      << "题库操作没有完成。" << true;
        QTest::newRow("already plain") << "第 3 行：章节不存在" << "第 3 行：章节不存在" << false;
    }
    void plainSentences() {
        QFETCH(QString, raw);
        QFETCH(QString, text);
        QFETCH(bool, detailed);
        const PlainError e = PlainBankError(raw);
        QCOMPARE(e.text, text);
        QCOMPARE(e.details, detailed ? raw : QString());
        for (QChar c : e.text) QVERIFY2(c.unicode() >= 0x80 || c.isDigit() || c == ' ', qPrintable(e.text));  // no English
    }
};

QTEST_MAIN(TstBankErrors)
#include "tst_bankerrors.moc"
