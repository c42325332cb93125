// Faults around start-up and failed writes: an answer stays with its question while a failed
// write's message waits; a failed start still ends in a whole window on the small-car bank; a
// bank problem is told once, in plain words, at start-up.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <unistd.h>

#include "GuiTestSupport.h"
#include "core/practice/AnswerSheet.h"
#include "data/Sqlite3.h"
#include "data/SqliteDatabase.h"
#include "data/SqliteHelper.h"
#include "practice/MainFrm.h"
#include "settings/Secrets.h"

namespace {

const QString kSmallCarCaption = "小车类（科目一）题库，共7题「01.顺序练习」";

// Message boxes that wait, as a real one does, letting timers run meanwhile.
class WaitingDialogs : public ScriptedDialogService {
public:
    explicit WaitingDialogs(int ms) : ms_(ms) {}
    void message(QWidget *parent, const QString &text) override {
        ScriptedDialogService::message(parent, text);
        QTest::qWait(ms_);
    }
    void alert(QWidget *parent, Severity severity, const QString &text, const QString &details) override {
        ScriptedDialogService::alert(parent, severity, text, details);
        QTest::qWait(ms_);
    }

private:
    int ms_;
};

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder takes no new files for as long as the object lives (for root too).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &dir) : dir_(dir) {
        if (geteuid() == 0) {
            immutable_ = QProcess::execute("chattr", {"+i", dir_}) == 0;
            ok_ = immutable_;
        } else {
            ok_ = QFile::setPermissions(dir_, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~ReadOnlyFolder() {
        if (immutable_) QProcess::execute("chattr", {"-i", dir_});
        else QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return ok_; }

private:
    QString dir_;
    bool immutable_ = false, ok_ = false;
};

QString answerOf(TFrmMain *m, int n) {
    return SheetCell::Decode(m->Sheet().text((n - 1) % 20, (n - 1) / 20)).answer;
}

}  // namespace

class TstStartFaults : public QObject {
    Q_OBJECT
private slots:
    // A wrong answer whose write fails: while its message waits, the study-mode countdown does
    // not move on, and the answer is recorded on the question it was given to.
    void answerStaysWithItsQuestion() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        auto *waiting = new WaitingDialogs(4500);
        SetDialogService(std::unique_ptr<DialogService>(waiting));
        QVERIFY(Choose(m, "cbAutoNext", 1));  // "3  秒跳转"
        QVERIFY(Control<QLabel>(m, "lblAutoNext")->isVisible());
        // Another program holds the bank's write lock: the answer's write fails at once.
        TSQLiteDatabase other(BankFilePath(), BankPassPhrase());
        QCOMPARE(sqlite3_exec(other.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        auto *question = Control<QLabel>(m, "lblQuestion");
        QVERIFY(question->text().startsWith("1. "));
        QVERIFY(Click(m, "btnA"));  // wrong: the answer is B
        sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        QCOMPARE(waiting->messages.size(), 1);
        QCOMPARE(waiting->messages[0], QString("题库正被另一个程序使用，请稍后再试。"));
        QVERIFY2(waiting->details[0].contains("database is locked"), qPrintable(waiting->details[0]));
        QVERIFY2(question->text().startsWith("1. "), qPrintable(question->text()));
        QCOMPARE(answerOf(m, 1), QString("A"));
        for (int n = 2; n <= m->SetSize(); ++n) QCOMPARE(answerOf(m, n), QString());
        QVERIFY(Control<QLabel>(m, "imgWrong")->isVisible());
        SetDialogService(nullptr);
    }

    // A start that fails on the bank kind or on the settings file keeps its message and ends
    // on the small-car bank with every option as on a first start; the stored file is kept.
    void failedStartEndsInAWholeWindow_data() {
        QTest::addColumn<QString>("settings");  // "dir": a folder named Config.ini; "big": over 64 MB
        QTest::newRow("Car -1") << "[RoadQuiz]\nCar=-1\n";
        QTest::newRow("Car 0") << "[RoadQuiz]\nCar=0\n";
        QTest::newRow("Car 6") << "[RoadQuiz]\nCar=6\n";
        QTest::newRow("folder") << "dir";
        QTest::newRow("over 64 MB") << "big";
    }
    void failedStartEndsInAWholeWindow() {
        QFETCH(QString, settings);
        TestApp app;
        const QString ini = app.bank.path() + "/Config.ini";
        if (settings == "dir") {
            QVERIFY(QDir(app.bank.path()).mkdir("Config.ini"));
        } else if (settings == "big") {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[RoadQuiz]\nCar=2\nAutoNext=0\n");
            QVERIFY(f.resize(65 * 1024 * 1024));
        } else {
            app.bank.writeSettings(settings);
        }
        const QByteArray before = fileBytes(ini);
        app.start();
        TFrmMain *m = app.main();
        QCOMPARE(app.dialogs->messages, QStringList{"题库缺少程序需要的内容，可能不完整或版本不符。"});
        QCOMPARE(app.dialogs->details, QStringList{"Field Title Not found. Empty dataset"});
        QCOMPARE(m->PracticeCaption(), kSmallCarCaption);
        QCOMPARE(m->SetSize(), 7);
        QVERIFY(Control<QLabel>(m, "lblQuestion")->text().startsWith("1. "));
        QVERIFY(Control<QCheckBox>(m, "ckbAutoNext")->isChecked() && Control<QCheckBox>(m, "ckbAutoAnswer")->isChecked() &&
                Control<QCheckBox>(m, "ckbAutoAnalysis")->isChecked());
        QCOMPARE(Control<QComboBox>(m, "cbSound")->currentIndex(), 1);
        QCOMPARE(fileBytes(ini), before);
        QCOMPARE(QFileInfo(ini).isDir(), settings == "dir");
        QVERIFY(Click(m, "btnA"));  // wrong: the answer is B
        QVERIFY(Control<QLabel>(m, "imgWrong")->isVisible() && !Control<QLabel>(m, "imgRight")->isVisible());
        QCOMPARE(answerOf(m, 1), QString("A"));
    }

    // One plain message at start-up naming the file and its folder; nothing else is asked or
    // shown, and a missing bank is not created.
    void bankProblemsToldOnceInPlainWords_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("opening");
        QTest::newRow("missing") << "missing" << "找不到题库文件";
        QTest::newRow("not a bank") << "junk" << "题库文件无法读取";
        QTest::newRow("another key") << "key" << "题库文件无法读取";
    }
    void bankProblemsToldOnceInPlainWords() {
        QFETCH(QString, problem);
        QFETCH(QString, opening);
        TestApp app;
        const QString bank = app.bank.bankFile();
        if (problem == "missing") QFile::remove(bank);
        if (problem == "junk") {
            QFile f(bank);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("not a question bank\n").repeated(200));
        }
        if (problem == "key") qputenv("ROADQUIZ_BANK_PASSPHRASE", "another pass phrase of the same fifty characters!!");
        const QByteArray before = fileBytes(bank);
        app.start();
        qunsetenv("ROADQUIZ_BANK_PASSPHRASE");
        QCOMPARE(app.dialogs->messages.size(), 1);
        const QString text = app.dialogs->messages[0];
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        QVERIFY2(text.contains("Driver.dll") && text.contains(QDir::toNativeSeparators(app.bank.path())), qPrintable(text));
        QVERIFY(app.dialogs->confirmations.isEmpty());
        QCOMPARE(QFile::exists(bank), problem != "missing");
        QCOMPARE(fileBytes(bank), before);
        QVERIFY(app.main()->isVisible());
        // An empty practice area: no sample answer, nothing to answer or step to.
        TFrmMain *m = app.main();
        for (const char *name : {"lblUserAnswer", "lblAnswer"})
            QVERIFY2(Control<QLabel>(m, name)->text().isEmpty(), name);
        for (const char *name : {"btnA", "btnB", "btnRight", "btnNext", "btnPre", "btnShowAnswer"})
            QVERIFY2(!Click(m, name), name);
        QVERIFY(Control<QLabel>(m, "lblQuestion")->text().contains("没有可用的题库"));
        // A later action that needs the bank says the same plain words, not the library's.
        QVERIFY(ClickEntry(OpenNavPage(m, 2), 4));  // 05.错题练习
        for (const QString &m : app.dialogs->messages) QVERIFY2(m.startsWith(opening), qPrintable(m));
    }

    // A bank in a folder that takes no new files: told once; practice goes on without a box per
    // answer, and the bank is left as it was.
    void readOnlyBankPractisedWithoutItsBook() {
        TestApp app;
        const QByteArray before = fileBytes(app.bank.bankFile());
        ReadOnlyFolder readOnly(app.bank.path());
        if (!readOnly.ok()) QSKIP("this system cannot make a folder read-only for this user");
        app.start();
        TFrmMain *m = app.main();
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY2(app.dialogs->messages[0].startsWith("题库文件或它所在的文件夹不能写入。练习可以照常进行"),
                 qPrintable(app.dialogs->messages[0]));
        QCOMPARE(m->PracticeCaption(), kSmallCarCaption);
        QVERIFY(Click(m, "btnA"));  // wrong
        QVERIFY(Control<QLabel>(m, "imgWrong")->isVisible());
        QVERIFY(Click(m, "btnNext"));
        QVERIFY(Control<QLabel>(m, "lblQuestion")->text().startsWith("2. "));
        // What would write the book is off, with a hint saying why.
        auto *setWrong = Control<QPushButton>(m, "btnSetWrong");
        QVERIFY(!Click(setWrong));
        QVERIFY2(setWrong->toolTip().contains("不能写入"), qPrintable(setWrong->toolTip()));
        QVERIFY(ClickEntry(OpenNavPage(m, 2), 4));  // 05.错题练习
        QWidget *book = FindWindow(*app.ctx, "FrmKm1Wrong");
        QVERIFY(book && book->isVisible());
        for (const char *name : {"sbtnClear", "sbtnClearWrongTimesZero"}) {
            auto *b = Control<QPushButton>(book, name);
            QVERIFY2(!Click(b), name);
            QVERIFY2(b->toolTip().contains("不能写入"), qPrintable(b->toolTip()));
        }
        QCOMPARE(app.dialogs->messages.size(), 1);
        CloseBank();
        QCOMPARE(fileBytes(app.bank.bankFile()), before);
    }
};

QTEST_MAIN(TstStartFaults)
#include "tst_startfaults.moc"
