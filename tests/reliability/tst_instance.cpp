// One trainer per data folder: a second program on the same folder finds the first one, asks it
// to show its window and does not open the bank; a lock left by a killed program is taken over.
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <csignal>

#include "TestBank.h"
#include "app/InstanceLock.h"
#include "app/QuitOnSignal.h"
#include "data/SqliteHelper.h"

namespace {
// Runs this executable as a second program on the folder; it reports what it found as its exit
// code (see main below).
QProcess *startSecond(const QString &folder, const QString &mode) {
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ROADQUIZ_TEST_INSTANCE", mode);
    env.insert("ROADQUIZ_TEST_FOLDER", folder);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}
}  // namespace

class TstInstance : public QObject {
    Q_OBJECT
private slots:
    void secondProgramOnFolderAsksFirstToShow() {
        QTemporaryDir dir;
        InstanceLock first(dir.path());
        QCOMPARE(first.state(), InstanceLock::State::Owner);
        QSignalSpy shown(&first, &InstanceLock::showRequested);

        std::unique_ptr<QProcess> second(startSecond(dir.path(), "second"));
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 20000);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(shown.count(), 1);

        // Another folder is another trainer.
        QTemporaryDir other;
        InstanceLock elsewhere(other.path());
        QCOMPARE(elsewhere.state(), InstanceLock::State::Owner);
    }

    // Ended by the session (log-out, a closed terminal, Ctrl+C) after a write, the program exits
    // as by its close box: the bank is closed and back in its ordinary journal, with no
    // write-ahead log left beside it (a copy of it opens in a read-only folder).
    void terminationSignalEndsCleanly_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationSignalEndsCleanly() {
        QFETCH(int, signal);
        BankDir bank;
        std::unique_ptr<QProcess> program(startSecond(bank.path(), "write"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bank.path() + "/written"), 20000);
        QVERIFY(QFile::exists(bank.bankFile() + "-wal"));  // the write went through the log
        ::kill(pid_t(program->processId()), signal);
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(!QFile::exists(bank.bankFile() + "-wal"));
        QDir::setCurrent(bank.path());
        QCOMPARE(RunSelection("PRAGMA journal_mode")->GetFields(0), QString("delete"));
        QCOMPARE(RunSelection("select WrongTimes from tb_Test_Km1 where id = 1")->GetFields(0), QString("1"));
        CloseBank();
    }

    void lockOfKilledProgramIsTakenOver() {
        QTemporaryDir dir;
        std::unique_ptr<QProcess> holder(startSecond(dir.path(), "hold"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("RoadQuiz.lock")), 20000);
        {
            InstanceLock meanwhile(dir.path());
            QCOMPARE(meanwhile.state(), InstanceLock::State::OtherRunning);
        }
        holder->kill();
        QVERIFY(holder->waitForFinished(10000));
        QVERIFY(QFile::exists(dir.filePath("RoadQuiz.lock")));
        InstanceLock after(dir.path());
        QCOMPARE(after.state(), InstanceLock::State::Owner);
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString mode = qEnvironmentVariable("ROADQUIZ_TEST_INSTANCE");
    if (mode == "second") {
        InstanceLock lock(qEnvironmentVariable("ROADQUIZ_TEST_FOLDER"));
        if (lock.state() != InstanceLock::State::OtherRunning) return 2;
        return lock.askOwnerToShow() ? 0 : 3;
    }
    if (mode == "write") {  // one write to the bank, then waits for a signal
        QDir::setCurrent(qEnvironmentVariable("ROADQUIZ_TEST_FOLDER"));
        QuitOnTerminationSignals();
        if (!RunStatement("update tb_Test_Km1 set WrongTimes = 1 where id = 1")) return 2;
        QFile("written").open(QIODevice::WriteOnly);
        return app.exec();
    }
    if (mode == "hold") {
        InstanceLock lock(qEnvironmentVariable("ROADQUIZ_TEST_FOLDER"));
        if (lock.state() != InstanceLock::State::Owner) return 2;
        return app.exec();  // until killed
    }
    TstInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_instance.moc"
