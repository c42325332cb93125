// A child process answers questions and toggles options as fast as it can and is killed (SIGKILL)
// at a random moment, twenty times over: Config.ini must always be whole (the old or the new
// version, never empty or cut off), the bank must pass its integrity check, and the learner's
// record must pass its own and hold every answer whose record write had completed.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>

#include "app/AppContext.h"
#include "core/record/StudyLog.h"
#include "ui/DialogService.h"
#include "ProgramUnderTest.h"
#include "settings/Secrets.h"
#include "data/SqliteHelper.h"
#include "TestBank.h"

namespace {

const QStringList kOptionBoxes{"ckbAutoNext", "ckbAutoAnswer", "ckbAutoAnalysis"};
const QStringList kAnswerButtons{"btnA", "btnB", "btnC", "btnD", "btnRight", "btnWrong", "sbtnSelectedOK"};
const QString kSettings = "[RoadQuiz]\r\nSound=0\r\nAutoNext=1\r\nAutoAnswer=1\r\nAutoAnalysis=1\r\n";

// Told of each graded answer after the record (added before it) has written it: prints the
// number of answers graded so far, so the parent knows how many the record must hold.
class GradedCounter : public StudySink {
public:
    void Answered(const AnswerEvent &) override {
        std::printf("graded %d\n", ++count_);
        std::fflush(stdout);
    }

private:
    int count_ = 0;
};

// The number of the last "graded n" line of a child's output; 0 without one.
int lastGraded(const QByteArray &output) {
    int n = 0;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("graded ")) n = line.mid(7).toInt();
    return n;
}

// Clicks visible, enabled controls of the main window until killed.
int runChild(const QString &dir, quint32 seed) {
    QDir::setCurrent(dir);
    ScopedScriptedDialogs dialogs;
    ProgramUnderTest program;
    GradedCounter counter;
    program.context().Log().Add(&counter);
    program.showMain();
    QWidget *main = program.mainWindow();
    QTest::qWaitForWindowExposed(main);
    std::printf("ready\n");
    std::fflush(stdout);
    QRandomGenerator rng(seed);
    for (;;) {
        const int pick = static_cast<int>(rng.bounded(10));
        const QStringList &names = pick < 6 ? kAnswerButtons : pick < 8 ? kOptionBoxes : QStringList{"btnNext"};
        auto *b = main->findChild<QAbstractButton *>(names[static_cast<int>(rng.bounded(names.size()))]);
        if (b && b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

}  // namespace

class TstKillRounds : public QObject {
    Q_OBJECT
private slots:
    void killedDuringWritesLosesNothing() {
        BankDir bank;
        bank.writeSettings(kSettings);
        CloseBank();
        QRandomGenerator rng(14);
        int rounds = 0;
        int graded = 0;  // answers graded and written by the record, over all rounds
        for (int round = 0; round < 20; ++round) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {"--child", bank.path(), QString::number(rng.generate())});
            QVERIFY(child.waitForStarted());
            QElapsedTimer ready;
            ready.start();
            while (!child.canReadLine() && ready.elapsed() < 60000) child.waitForReadyRead(1000);
            QVERIFY2(child.readLine().startsWith("ready"), "the child did not start");
            QTest::qSleep(20 + static_cast<int>(rng.bounded(600)));
            QVERIFY2(child.state() == QProcess::Running, "the child ended before it was killed");
            child.kill();  // SIGKILL
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            graded += lastGraded(child.readAllStandardOutput());

            const QString settingsProblem = SettingsFileProblem(
                bank.path() + "/Config.ini", {"Sound", "AutoNext", "AutoAnswer", "AutoAnalysis"});
            QVERIFY2(settingsProblem.isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(settingsProblem)));
            const QString bankProblem = BankIntegrityProblem(bank.bankFile());
            QVERIFY2(bankProblem.isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(bankProblem)));
            const QString recordProblem = RecordProblem(bank.path() + "/Record.db", graded);
            QVERIFY2(recordProblem.isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(recordProblem)));
            ++rounds;
        }
        QCOMPARE(rounds, 20);
        // The children did write: wrong answers are in the book and options or the reading
        // position changed in the settings.
        auto t = RunSelectionAt(bank.bankFile(), BankPassPhrase(),
                                " select sum(WrongTimes) as n from tb_Test_Km1 ");
        QVERIFY2(t->GetFields(0).toInt() > 0, "no wrong answer was stored");
        // The record held every answer graded before each kill (checked round by round).
        QVERIFY2(graded > 0, "no graded answer reached the record");
        qInfo("%d graded answers written to the record", graded);
        QFile ini(bank.path() + "/Config.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll() != kSettings.toUtf8());
    }
};

int main(int argc, char **argv) {
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toUInt());
    }
    QApplication app(argc, argv);
    TstKillRounds test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killrounds.moc"
