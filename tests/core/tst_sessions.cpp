#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "core/exam/ExamSession.h"
#include "core/practice/PracticeSession.h"
#include "core/practice/QuestionSession.h"
#include "core/record/Clock.h"
#include "core/record/StudyLog.h"
#include "data/SqliteException.h"

namespace {

// Questions without a bank: every selection gives the same ids; a question's type and answer
// come from a small table. An empty selection fails as the bank's does.
class FakeSource : public QuestionSource {
public:
    QStringList ids;
    QMap<QString, std::pair<QString, QString>> questions;  // id -> (category letters, answer)
    QStringList selections;

    QStringList Ids(const QString &selection) override {
        if (selection.trimmed().isEmpty()) throw ESQLiteException(QStringLiteral("Error executing SQL"));
        selections << selection;
        return ids;
    }
    std::optional<QuestionDetail> Detail(const QString &table, const QString &id,
                                         Statements::DetailStyle) override {
        if (!questions.contains(id)) return std::nullopt;
        QuestionDetail d;
        d.table = table;
        d.id = id;
        d.question = QStringLiteral("第%1题").arg(id);
        d.categories = questions[id].first;
        d.answer = questions[id].second;
        return d;
    }
    BankTitle Title(int bankKind) override { return {QStringLiteral("车型%1").arg(bankKind), "3"}; }
};

struct RecordingSink : StudySink {
    QList<AnswerEvent> answers;
    QList<PaperResult> papers;
    void Answered(const AnswerEvent &e) override { answers << e; }
    void HandedIn(const PaperResult &p) override { papers << p; }
};

// A working folder of its own (progress goes to Config.ini there) and a fixed clock.
struct Fixture {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(9, 30));
    FakeSource source;
    RecordingSink sink;
    StudyLog log;
    Fixture() {
        QDir::setCurrent(dir.path());
        Clock::Set([this] { return now; });
        log.Add(&sink);
        source.ids = {"11", "12", "13"};
        source.questions = {{"11", {"AC", "B"}}, {"12", {"AE", QStringLiteral("对")}}, {"13", {"AD", "AB"}}};
    }
    ~Fixture() {
        Clock::Set(nullptr);
        QDir::setCurrent(previous);
    }
};

// Puts the cursor on question n and reads it.
bool show(QuestionSession &q, int n) {
    int column = 0, row = 0;
    if (!q.CellOf(n, &column, &row)) return false;
    q.Select(column, row);
    return q.ReadQuestion(Statements::DetailStyle::Practice);
}

}  // namespace

// The question, practice and exam sessions without windows or bank.
class TstSessions : public QObject {
    Q_OBJECT
private slots:
    void modeLabels_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no label") << "T共1000题"
                                  << "「03.章节练习／顺序练习」"
                                  << "T共1000题「03.章节练习／顺序练习」";
        QTest::newRow("replace") << "T共1000题「03.章节练习／顺序练习」"
                                 << "「05.错题练习／随机练习」"
                                 << "T共1000题「05.错题练习／随机练习」";
        QTest::newRow("closing first") << "」T共1题「"
                                       << "「x」"
                                       << "」T共1题「「x」";
    }
    void modeLabels() {
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        PracticeSession session(caption);
        session.SetModeLabel(label);
        QCOMPARE(session.caption(), expected);
    }

    void sequentialFollowsTheModeLabel() {
        PracticeSession session(QStringLiteral("人生感悟"));
        session.SetBankCaption(QStringLiteral("小车类（科目一）题库，"), QStringLiteral("7"));
        QVERIFY(!session.Sequential());
        session.AddDefaultModeLabel();
        QCOMPARE(session.caption(), QString("小车类（科目一）题库，共7题「01.顺序练习」"));
        QVERIFY(session.Sequential());
        session.SetModeLabel(QStringLiteral("「03.章节练习／顺序练习」"));
        QVERIFY(!session.Sequential());
    }

    // Study mode: k counts down from k + 2 to 0, then the next question is due and it starts again.
    void studyCountdown() {
        PracticeSession session{QString()};
        session.ChooseDelay(1);
        QVERIFY(session.CountingDown());
        QCOMPARE(session.countdown(), 3);
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!session.Tick());
            seen << session.countdown();
        }
        QCOMPARE(seen, QList<int>({2, 1, 0}));
        QVERIFY(session.Tick());
        QCOMPARE(session.countdown(), 3);
        session.ChooseDelay(0);
        QVERIFY(!session.CountingDown());
    }

    void stepsWrapForwardAndStopBack() {
        QuestionSession q(20);
        QCOMPARE(q.StepTarget(QuestionSession::Direction::Forward), 1);  // no cell yet
        q.Load({"11", "12", "13"}, QStringLiteral("tb_Test_Km1"));
        q.Select(2, 0);
        QCOMPARE(q.number(), 3);
        QCOMPARE(q.id(), QString("13"));
        QCOMPARE(q.StepTarget(QuestionSession::Direction::Forward), 1);
        QCOMPARE(q.StepTarget(QuestionSession::Direction::Back), 2);
        q.Select(0, 0);
        QCOMPARE(q.StepTarget(QuestionSession::Direction::Back), 1);
        q.Select(5, 0);  // after the last question
        QVERIFY(!q.HasQuestion());
        QCOMPARE(q.id(), QString("11"));  // the last question read stays
        int column = 0, row = 0;
        QVERIFY(q.CellOf(3, &column, &row) && column == 2 && row == 0);
        QVERIFY(!q.CellOf(0, &column, &row));
    }

    // One grading path for practice and exam: the outcome by type, the cell recorded with the
    // caller's right state, letters of a multiple choice only toggling.
    void answersByType_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("graded");
        QTest::addColumn<bool>("right");
        QTest::newRow("single right") << "AC"
                                      << "B" << QStringList{"B"} << "B" << true << true;
        QTest::newRow("single wrong") << "c"
                                      << "B" << QStringList{"A"} << "A" << true << false;
        QTest::newRow("true/false") << "BEO"
                                    << "错" << QStringList{"错"} << "错" << true << true;
        QTest::newRow("multiple toggles")
            << "D"
            << "AB" << QStringList{"D", "B", "D", "A"} << "AB" << false << false;
        QTest::newRow("multiple handed in")
            << "D"
            << "AB" << QStringList{"B", "A", "OK"} << "AB" << true << true;
        QTest::newRow("multiple wrong") << "D"
                                        << "AB" << QStringList{"C", "OK"} << "C" << true << false;
        QTest::newRow("multiple handed in empty") << "D"
                                                  << "AB" << QStringList{"OK"} << "" << false << false;
        QTest::newRow("multiple emptied, handed in") << "D"
                                                     << "AB" << QStringList{"A", "A", "OK"} << "" << false << false;
        QTest::newRow("no type keeps the answer") << "A"
                                                  << "B" << QStringList{"B"} << "" << true << false;
    }
    void answersByType() {
        QFETCH(QString, letters);
        QFETCH(QString, correct);
        QFETCH(QStringList, inputs);
        QFETCH(QString, answer);
        QFETCH(bool, graded);
        QFETCH(bool, right);
        QuestionSession q(10);
        q.Load({"7"}, QStringLiteral("tb_Test_Km4"));
        q.Select(0, 0);
        q.ShowQuestion(letters, correct);
        QuestionSession::Outcome outcome;
        for (const QString &input : inputs) outcome = q.Answer(input, QStringLiteral("2"));
        QCOMPARE(q.answer(), answer);
        QCOMPARE(outcome.graded, graded);
        QCOMPARE(outcome.right, right);
        const QString state = !graded ? "-1" : right ? "2" : "0";
        QCOMPARE(q.sheet().text(0, 0),
                 SheetCell::Text(1, "7", graded ? answer : QString(), state, "tb_Test_Km4"));
        QCOMPARE(q.Locked(), graded);
    }

    // After an automatic step, input within the quiet time (the double-click interval) is not
    // taken; from its end on it is.
    void quietTimeAfterAnAutomaticStep_data() {
        QTest::addColumn<qint64>("steppedAt");
        QTest::addColumn<int>("quiet");
        QTest::addColumn<qint64>("inputAt");
        QTest::addColumn<bool>("taken");
        QTest::newRow("second click of a double click") << qint64(1000) << 400 << qint64(1120) << false;
        QTest::newRow("at once") << qint64(1000) << 400 << qint64(1000) << false;
        QTest::newRow("just before the end") << qint64(1000) << 400 << qint64(1399) << false;
        QTest::newRow("at the end") << qint64(1000) << 400 << qint64(1400) << true;
        QTest::newRow("later") << qint64(1000) << 400 << qint64(5000) << true;
    }
    void quietTimeAfterAnAutomaticStep() {
        QFETCH(qint64, steppedAt);
        QFETCH(int, quiet);
        QFETCH(qint64, inputAt);
        QFETCH(bool, taken);
        QuestionSession q(10);
        QVERIFY(q.TakesInputAt(0));  // no step yet: every input is taken
        q.AutoStepped(steppedAt, quiet);
        QCOMPARE(q.TakesInputAt(inputAt), taken);
    }

    // The practice round trip: the set read from the source, each graded answer reported once
    // with its question, mode, answer, outcome and time; letters of a multiple choice report
    // nothing until handed in.
    void practiceReportsEachGradedAnswer() {
        Fixture f;
        PracticeSession session(QStringLiteral("人生感悟"));
        session.Attach(&f.source, &f.log);
        session.ApplyBankKind(2);
        QCOMPARE(session.caption(), QStringLiteral("车型2共3题"));
        session.SetModeLabel(QStringLiteral("03.章节练习"));
        session.LoadSet(QStringLiteral(" select id from tb_Test_Km1 where ChapterID in (1) "));
        QCOMPARE(f.source.selections.size(), 1);
        QuestionSession &q = session.questions();
        QCOMPARE(q.size(), 3);

        QVERIFY(show(q, 1));
        QCOMPARE(q.detail().question, QStringLiteral("第11题"));
        QVERIFY(session.Answer("A").graded);
        f.now = f.now.addSecs(7);
        QVERIFY(show(q, 2));
        QVERIFY(session.Answer(QStringLiteral("对")).right);
        QVERIFY(show(q, 3));
        QVERIFY(!session.Answer("B").graded);
        session.setAutoRemoveCorrect();
        QVERIFY(!session.Answer("A").graded);
        QVERIFY(session.Answer("OK").right);

        QCOMPARE(f.sink.answers.size(), 3);
        const AnswerEvent &wrong = f.sink.answers[0];
        QCOMPARE(wrong.table, QString("tb_Test_Km1"));
        QCOMPARE(wrong.id, QString("11"));
        QCOMPARE(wrong.mode, QStringLiteral("03.章节练习"));
        QCOMPARE(wrong.given, QString("A"));
        QVERIFY(!wrong.right && !wrong.exam && !wrong.unmarkIfRight);
        QCOMPARE(wrong.bankKind, 2);
        QCOMPARE(wrong.time, QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
        QCOMPARE(f.sink.answers[1].time, QDateTime(QDate(2026, 12, 1), QTime(9, 30, 7)));
        QCOMPARE(f.sink.answers[2].given, QString("AB"));
        QVERIFY(f.sink.answers[2].right && f.sink.answers[2].unmarkIfRight);
        QVERIFY(f.sink.papers.isEmpty());
    }

    // The default set is sequential practice under its label; a question the source does not
    // hold is not shown and takes no answer.
    void practiceDefaultSetAndMissingQuestion() {
        Fixture f;
        PracticeSession session(QStringLiteral("人生感悟"));
        session.Attach(&f.source, &f.log);
        session.ApplyBankKind(1);
        session.LoadSet(QString());
        QVERIFY(session.Sequential());
        QCOMPARE(session.modeLabel(), PracticeSession::kSequentialLabel);
        f.source.questions.remove("12");
        QVERIFY(show(session.questions(), 1));
        QVERIFY(!show(session.questions(), 2));
        QVERIFY(!session.Answer(QStringLiteral("对")).graded);
        QCOMPARE(session.questions().sheet().text(1, 0), SheetCell::Text(2, "12", QString(), "-1", "tb_Test_Km1"));
        QVERIFY(show(session.questions(), 1));
        session.Answer("B");
        QCOMPARE(f.sink.answers.size(), 1);
        QCOMPARE(f.sink.answers[0].id, QString("11"));
        QCOMPARE(f.sink.answers[0].mode, PracticeSession::kSequentialLabel);
    }

    // The exam composes its paper from the quotas, reports each graded answer as an exam answer,
    // and at hand-in the whole paper: score, time used and every question in sheet order.
    void examComposesAndReportsThePaper() {
        Fixture f;
        ExamSession exam;
        exam.Attach(&f.source, &f.log);
        const auto quota = exam.Compose(Subject::Km4, 5);
        QVERIFY(quota);
        QCOMPARE(f.source.selections, QStringList{quota->statement()});
        QCOMPARE(exam.questions().table(), QString("tb_Test_Km4"));
        exam.Start();
        for (int i = 0; i < 125; ++i) exam.Tick();
        QVERIFY(show(exam.questions(), 1));
        exam.Answer("B");
        QVERIFY(show(exam.questions(), 2));
        exam.Answer(QStringLiteral("错"));
        f.now = f.now.addSecs(60);
        QCOMPARE(exam.HandIn(), 2);

        QCOMPARE(f.sink.answers.size(), 2);
        QVERIFY(f.sink.answers[0].exam && f.sink.answers[0].right);
        QCOMPARE(f.sink.answers[0].mode, ExamSession::kModeLabel);
        QCOMPARE(f.sink.papers.size(), 1);
        const PaperResult &paper = f.sink.papers[0];
        QCOMPARE(paper.subject, Subject::Km4);
        QCOMPARE(paper.bankKind, 5);
        QCOMPARE(paper.score, 2);
        QCOMPARE(paper.secondsUsed, 125);
        QCOMPARE(paper.time, QDateTime(QDate(2026, 12, 1), QTime(9, 31)));
        QCOMPARE(paper.answers.size(), 3);
        QCOMPARE(paper.answers[0].id, QString("11"));
        QVERIFY(paper.answers[0].right);
        QCOMPARE(paper.answers[1].given, QStringLiteral("错"));
        QVERIFY(!paper.answers[1].right);
        QVERIFY(paper.answers[2].given.isEmpty() && !paper.answers[2].right);

        // No paper for that subject and kind: the error is raised, the paper stays.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, exam.Compose(Subject::Km1, 6));
        QCOMPARE(exam.questions().size(), 3);
        QCOMPARE(exam.questions().table(), QString("tb_Test_Km4"));
    }

    // A weak-point paper lays out the given ids in the mock paper's table without a statement,
    // records its answers under its own mode and is handed in marked as a weak-point paper; the
    // next mock paper is not marked.
    void examWeakPointPaper() {
        Fixture f;
        ExamSession exam;
        exam.Attach(&f.source, &f.log);
        const auto quota = exam.ComposeWeak(Subject::Km1, 2, {13, 11});
        QVERIFY(quota);
        QCOMPARE(quota->caption, Exam::QuotaFor(Subject::Km1, 2)->caption);
        QVERIFY(f.source.selections.isEmpty());
        QCOMPARE(exam.questions().table(), QString("tb_Test_Km1"));
        QCOMPARE(exam.questions().size(), 2);
        exam.Start();
        QVERIFY(show(exam.questions(), 1));
        QCOMPARE(exam.questions().id(), QString("13"));
        exam.Answer("A");
        exam.Answer("B");
        exam.Answer("OK");
        QCOMPARE(exam.HandIn(), 1);
        QCOMPARE(f.sink.answers.size(), 1);
        QCOMPARE(f.sink.answers[0].mode, ExamSession::kWeakModeLabel);
        QVERIFY(f.sink.answers[0].exam && f.sink.answers[0].right);
        QCOMPARE(f.sink.papers.size(), 1);
        QVERIFY(f.sink.papers[0].weakPoints);
        QCOMPARE(f.sink.papers[0].bankKind, 2);
        QCOMPARE(f.sink.papers[0].answers.size(), 2);
        QCOMPARE(f.sink.papers[0].answers[1].id, QString("11"));

        // No paper for that kind: nothing changes.
        QVERIFY(!exam.ComposeWeak(Subject::Km1, 6, {11}));
        QCOMPARE(exam.questions().size(), 2);
        QVERIFY(exam.weakPoints());

        exam.Compose(Subject::Km1, 2);
        exam.Start();
        exam.HandIn();
        QVERIFY(!f.sink.papers.last().weakPoints);
    }

    void examClockAndScore() {
        ExamSession exam;
        exam.Start();
        QCOMPARE(exam.Clock(), QString("45:00"));
        QVERIFY(!exam.Tick());
        QCOMPARE(exam.Clock(), QString("44:59"));
        for (int i = 1; i < 2699; ++i) QVERIFY(!exam.Tick());
        QCOMPARE(exam.Clock(), QString("00:01"));
        QVERIFY(exam.Tick());
        QCOMPARE(exam.Clock(), QString("00:00"));
        QVERIFY(exam.Tick());  // it stays at zero
        QCOMPARE(exam.Clock(), QString("00:00"));

        exam.questions().Load({"1", "2", "3"}, QStringLiteral("tb_Test_Km4"));
        exam.questions().Select(0, 0);
        exam.questions().ShowQuestion("E", QStringLiteral("对"));
        exam.questions().Answer(QStringLiteral("对"), exam.RightState());
        exam.questions().Select(1, 0);
        exam.questions().ShowQuestion("E", QStringLiteral("对"));
        exam.questions().Answer(QStringLiteral("错"), exam.RightState());
        QCOMPARE(exam.HandIn(), 2);
        QVERIFY(exam.handedIn());
        exam.Start();
        QVERIFY(!exam.handedIn());
        QCOMPARE(exam.secondsLeft(), 2700);
    }
};

QTEST_MAIN(TstSessions)
#include "tst_sessions.moc"
