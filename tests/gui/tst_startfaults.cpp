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

// The folder takes no new files for as long as the object lives (for root too); with
// Files::ReadOnly, the files in it take no writes either (as on a read-only disc or share).
class ReadOnlyFolder {
public:
    enum class Files { Writable, ReadOnly };
    explicit ReadOnlyFolder(const QString &dir, Files files = Files::Writable) : dir_(dir) {
        paths_ << dir_;
        if (files == Files::ReadOnly)
            for (const QString &name : QDir(dir_).entryList(QDir::Files)) paths_ << dir_ + "/" + name;
        if (geteuid() == 0) {
            immutable_ = QProcess::execute("chattr", QStringList{"+i"} + paths_) == 0;
            ok_ = immutable_;
        } else {
            ok_ = true;
            for (const QString &p : std::as_const(paths_))
                ok_ = QFile::setPermissions(p, QFile::ReadOwner | (p == dir_ ? QFile::ExeOwner : QFile::Permissions())) && ok_;
        }
    }
    ~ReadOnlyFolder() {
        if (immutable_) {
            QProcess::execute("chattr", QStringList{"-i"} + paths_);
            return;
        }
        for (const QString &p : std::as_const(paths_))
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | (p == dir_ ? QFile::ExeOwner : QFile::Permissions()));
    }
    bool ok() const { return ok_; }

private:
    QString dir_;
    QStringList paths_;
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
        struct KeyBack {
            ~KeyBack() { qunsetenv("ROADQUIZ_BANK_PASSPHRASE"); }
        } keyBack;
        const QByteArray before = fileBytes(bank);
        app.start();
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
        QCOMPARE(app.dialogs->over[0].data(), m);
        // Each later action that needs the bank says the same plain words once, over the main
        // window; a selection window that cannot read its counts does not open empty, nor does the
        // way into a mock or weak-point paper; 今日复习 has nothing to count.
        const struct {
            int page, entry;
            const char *window;
        } actions[] = {{2, 2, "FrmKm1Chapter"}, {2, 3, "FrmKm1Special"}, {2, 4, "FrmKm1Wrong"},
                       {5, 2, "FrmKm4Chapter"}, {5, 3, "FrmKm4Special"}, {5, 4, "FrmKm4Wrong"},
                       {2, 5, "FrmMock0"},      {2, 6, "FrmMock0"},      {5, 5, "FrmMock0"},
                       {5, 6, "FrmMock0"},      {2, 7, "FrmKm1Chapter"}, {5, 7, "FrmKm4Chapter"}};
        for (const auto &action : actions) {
            const qsizetype told = app.dialogs->messages.size();
            QVERIFY(ClickEntry(OpenNavPage(m, action.page), action.entry));
            QCOMPARE(app.dialogs->messages.size(), told + 1);
            QCOMPARE(app.dialogs->messages.last(), text);
            QVERIFY2(app.dialogs->over.last() == m, action.window);
            QVERIFY2(!FindWindow(*app.ctx, action.window)->isVisible(), action.window);
        }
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

    // A bank left in write-ahead-log mode (the program was killed while it held the bank; its
    // last changes wait in the log beside it), in a folder that takes no new files: what can be
    // read is opened read-only and practised on as any read-only bank; a log that cannot be read
    // there is told in plain words. The folder is left as it was.
    void bankLeftInLogModeInAReadOnlyFolder_data() {
        QTest::addColumn<QStringList>("beside");  // what the copy holds beside Driver.dll
        QTest::addColumn<bool>("filesReadOnly");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("logRead");
        QTest::newRow("bank alone") << QStringList{} << false << true << false;
        QTest::newRow("bank alone, read-only") << QStringList{} << true << true << false;
        QTest::newRow("with its log and index, read-only") << QStringList{"-wal", "-shm"} << true << true << true;
        QTest::newRow("with its log alone") << QStringList{"-wal"} << false << false << false;
    }
    void bankLeftInLogModeInAReadOnlyFolder() {
        QFETCH(QStringList, beside);
        QFETCH(bool, filesReadOnly);
        QFETCH(bool, opened);
        QFETCH(bool, logRead);
        TestApp app;
        const QString bank = app.bank.bankFile();
        {
            // The program's own connection, as it writes: the log mode, a change still in the
            // log, and the files copied as they are at that moment (a kill).
            TSQLiteDatabase db(bank, BankPassPhrase());
            QCOMPARE(sqlite3_exec(db.handle(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db.handle(), "update tb_Test_Km1 set Question = '（新）' || Question", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
            QVERIFY(QFileInfo(bank + "-wal").size() > 0);
            QVERIFY(QDir().mkdir("copy"));
            for (const QString &suffix : QStringList{"", "-wal", "-shm"})
                QVERIFY(QFile::copy(bank + suffix, "copy/Driver.dll" + suffix));
        }
        QVERIFY(QFile::remove(bank));
        for (const QString &suffix : QStringList{""} + beside) QVERIFY(QFile::rename("copy/Driver.dll" + suffix, bank + suffix));
        QVERIFY(QDir("copy").removeRecursively());
        const QStringList files = QDir().entryList(QDir::Files, QDir::Name);
        const QByteArray before = fileBytes(bank);
        ReadOnlyFolder readOnly(app.bank.path(),
                                filesReadOnly ? ReadOnlyFolder::Files::ReadOnly : ReadOnlyFolder::Files::Writable);
        if (!readOnly.ok()) QSKIP("this system cannot make a folder read-only for this user");
        app.start();
        TFrmMain *m = app.main();
        QCOMPARE(app.dialogs->messages.size(), 1);
        const QString &told = app.dialogs->messages[0];
        auto *question = Control<QLabel>(m, "lblQuestion");
        if (opened) {
            QVERIFY2(told.startsWith("题库文件或它所在的文件夹不能写入。练习可以照常进行"), qPrintable(told));
            QCOMPARE(m->PracticeCaption(), kSmallCarCaption);
            QVERIFY2(question->text().startsWith(logRead ? "1. （新）" : "1. ") &&
                         question->text().contains("（新）") == logRead,
                     qPrintable(question->text()));
            QVERIFY(Click(m, "btnA"));  // wrong
            QVERIFY(Control<QLabel>(m, "imgWrong")->isVisible());
            QVERIFY(!Control<QPushButton>(m, "btnSetWrong")->isEnabled());
        } else {
            QVERIFY2(told.startsWith("题库文件无法读取：它旁边的日志文件 Driver.dll-wal 里有尚未合并") &&
                         told.contains(QDir::toNativeSeparators(app.bank.path())),
                     qPrintable(told));
            QVERIFY(question->text().contains("没有可用的题库"));
            QVERIFY(!Click(m, "btnA"));
            // Later actions that need the bank say the same.
            QVERIFY(ClickEntry(OpenNavPage(m, 2), 4));  // 05.错题练习
            for (const QString &t : app.dialogs->messages) QCOMPARE(t, told);
        }
        CloseBank();
        QCOMPARE(QDir().entryList(QDir::Files, QDir::Name), files);
        QCOMPARE(fileBytes(bank), before);
    }
};

QTEST_MAIN(TstStartFaults)
#include "tst_startfaults.moc"
