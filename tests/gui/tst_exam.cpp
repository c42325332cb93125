#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QScrollArea>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "settings/SettingsKeys.h"
#include "ui/BigPicFrm.h"
#include "core/exam/Exam.h"
#include "GuiTestSupport.h"
#include "ui/ScreenFit.h"
#include "settings/IniHelper.h"
#include "practice/MainFrm.h"
#include "exam/MockFrms.h"
#include "ui/PictureArea.h"
#include "ui/SheetGrid.h"
#include "data/SqliteHelper.h"

namespace {

const QString &S = SettingsKey::Section;
const QColor kGreen(0, 128, 0), kRed(255, 0, 0);

// Chapters large enough for a full paper of every kind.
banksource::Sources fullBank() {
    return SyntheticSources({50, 40, 40, 20, 20, 20}, {10, 15, 8, 8, 12, 9, 3});
}

QString settings(int kind, bool autoNext) {
    return QStringLiteral("[RoadQuiz]\nCar=%1\nAutoNext=%2\n").arg(kind).arg(autoNext ? 1 : 0);
}

template <typename T>
T *ctl(QWidget *w, const char *name) {
    return Control<T>(w, QString::fromLatin1(name));
}

void click(QWidget *w) { QVERIFY2(Click(w), qPrintable(w ? w->objectName() : QString("no control"))); }

QWidget *mock0Window(const TestApp &app) { return FindWindow(*app.ctx, "FrmMock0"); }
TFrmMock1 *mock1Window(const TestApp &app) { return qobject_cast<TFrmMock1 *>(FindWindow(*app.ctx, "FrmMock1")); }
QWidget *submitWindow(const TestApp &app) { return FindWindow(*app.ctx, "FrmSubmit"); }
TFrmMock2 *examWindow(const TestApp &app) { return qobject_cast<TFrmMock2 *>(FindWindow(*app.ctx, "FrmMock2")); }

// The subject page's entry "06.全真模拟": opens the description window of the subject.
// Subjects in the data tables below are written 0 (subject 1) and 1 (subject 4).
Subject examSubject(int subject) { return subject == 0 ? Subject::Km1 : Subject::Km4; }

void openDescription(TestApp &app, Subject subject) {
    const int item = subject == Subject::Km1 ? 2 : 5;  // 【科目一】理论考试, 【科目四】理论考试
    if (!ClickEntry(OpenNavPage(app.main(), item), 5)) qFatal("subject page entry not clicked");
}

// From the subject page's entry "06.全真模拟" to the exam window, as a learner goes.
TFrmMock2 *sit(TestApp &app, Subject subject) {
    openDescription(app, subject);
    QWidget *mock0 = mock0Window(app);
    QWidget *mock1 = mock1Window(app);
    if (!mock0->isVisible()) qFatal("description window not shown");
    if (!Click(mock0, "sSpeedButton1")) qFatal("start button of the description not clicked");
    if (mock0->isVisible() || !mock1->isVisible()) qFatal("entry window not shown");
    if (!Click(mock1, "btnStart")) qFatal("start button of the entry window not clicked");
    return examWindow(app);
}

SheetCell::Fields cell(TFrmMock2 *exam, int n) {
    return SheetCell::Decode(
        exam->Sheet().text(AnswerSheet::ColumnOf(n, 10), AnswerSheet::RowOf(n, 10)));
}

QColor colour(TFrmMock2 *exam, int n) {
    return ctl<TSheetGrid>(exam, "sgUp")->colourFunction()(AnswerSheet::ColumnOf(n, 10), AnswerSheet::RowOf(n, 10));
}

void clickCell(TFrmMock2 *exam, int column, int row) {
    auto *grid = ctl<TSheetGrid>(exam, "sgUp");
    QVERIFY(Click(grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center()));
}

// Goes to question n by clicking its sheet cell.
void goTo(TFrmMock2 *exam, int n) { clickCell(exam, AnswerSheet::ColumnOf(n, 10), AnswerSheet::RowOf(n, 10)); }

// One second of the exam clock, through its timer's signal.
void tick(TFrmMock2 *exam) { QMetaObject::invokeMethod(ctl<QTimer>(exam, "tmTimeout"), "timeout"); }

// Hands the paper in: "交卷", then "确认提交".
void handInPaper(TestApp &app) {
    click(ctl<QPushButton>(examWindow(app), "btnSubmit"));
    click(ctl<QPushButton>(submitWindow(app), "btnSubmit"));
}

QString field(const QString &table, const QString &id, const QString &name) {
    auto t = RunSelection(" select " + name + " from " + table + " where id = " + id);
    return t->GetFieldValByName(name);
}

int totalWrongTimes() {
    auto a = RunSelection(" select sum(WrongTimes) as n from tb_Test_Km1 ");
    auto b = RunSelection(" select sum(WrongTimes) as n from tb_Test_Km4 ");
    return a->GetFieldValByName("n").toInt() + b->GetFieldValByName("n").toInt();
}

enum class Kind { Single, Multiple, TrueFalse };

Kind kindShown(TFrmMock2 *exam) {
    if (ctl<QPushButton>(exam, "btnSelectedOK")->isVisible()) return Kind::Multiple;
    if (ctl<QPushButton>(exam, "btnRight")->isVisible()) return Kind::TrueFalse;
    return Kind::Single;
}

// The first question of the paper of the given kind.
int firstOfKind(TFrmMock2 *exam, Kind k) {
    for (int n = 1; n <= exam->PaperSize(); ++n) {
        goTo(exam, n);
        if (kindShown(exam) == k) return n;
    }
    return 0;
}

QPushButton *letterButton(TFrmMock2 *exam, QChar c) {
    return QList<QPushButton *>{ctl<QPushButton>(exam, "btnA"), ctl<QPushButton>(exam, "btnB"), ctl<QPushButton>(exam, "btnC"), ctl<QPushButton>(exam, "btnD")}.value(c.unicode() -
                                                                                      'A');
}

// Answers the question on screen through its buttons; returns the answer given.
QString answer(TFrmMock2 *exam, bool right) {
    const QString correct = ctl<QLabel>(exam, "lblAnswer")->text();
    switch (kindShown(exam)) {
        case Kind::TrueFalse: {
            const bool yes = (correct == QStringLiteral("对")) == right;
            click(yes ? ctl<QPushButton>(exam, "btnRight") : ctl<QPushButton>(exam, "btnWrong"));
            return yes ? QStringLiteral("对") : QStringLiteral("错");
        }
        case Kind::Single: {
            const QChar c = right ? correct[0] : QChar(correct == "A" ? 'B' : 'A');
            click(letterButton(exam, c));
            return QString(c);
        }
        case Kind::Multiple: {
            const QString given = right ? correct : (correct == "A" ? "B" : "A");
            for (QChar c : given) click(letterButton(exam, c));
            click(ctl<QPushButton>(exam, "btnSelectedOK"));
            return given;
        }
    }
    return QString();
}

}  // namespace

class TstExam : public QObject {
    Q_OBJECT
private slots:
    // The way into the exam by keyboard: Enter starts from the description and the entry
    // window, F12 asks to hand in, Esc goes back to the exam and Enter hands in.
    void examByKeyboard() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 2), 5));
        QWidget *mock0 = mock0Window(app);
        QVERIFY(mock0->isVisible());
        QApplication::setActiveWindow(mock0);
        QTest::keyClick(mock0, Qt::Key_Return);
        QVERIFY(!mock0->isVisible());
        QWidget *mock1 = mock1Window(app);
        QVERIFY(mock1->isVisible());
        QApplication::setActiveWindow(mock1);
        QTest::keyClick(mock1, Qt::Key_Enter);
        QWidget *exam = examWindow(app);
        QVERIFY(exam->isVisible());
        auto *submitButton = ctl<QPushButton>(exam, "btnSubmit");
        QVERIFY(submitButton->toolTip().contains("F12"));
        auto *timeout = ctl<QTimer>(exam, "tmTimeout");

        QApplication::setActiveWindow(exam);
        QTest::keyClick(exam, Qt::Key_F12);
        QWidget *submit = submitWindow(app);
        QVERIFY(submit->isVisible());
        QApplication::setActiveWindow(submit);
        QTest::keyClick(submit, Qt::Key_Escape);
        QVERIFY(!submit->isVisible());
        QVERIFY(timeout->isActive());  // the exam goes on

        QApplication::setActiveWindow(exam);
        QTest::keyClick(exam, Qt::Key_F12);
        QVERIFY(submit->isVisible());
        QApplication::setActiveWindow(submit);
        QTest::keyClick(submit, Qt::Key_Return);
        QVERIFY(!submit->isVisible());
        QVERIFY(!timeout->isActive());  // handed in
        QVERIFY(!submitButton->isEnabled());
    }

    // On a screen smaller than the exam window (a large scale), the window fits the screen and
    // "交卷" can be scrolled into view.
    void examWindowFitsTheScreen() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, Subject::Km1);
        const QRect area = exam->screen()->availableGeometry();
        QVERIFY(exam->frameGeometry().width() <= area.width() && exam->frameGeometry().height() <= area.height());
        auto *scroll = exam->findChild<QScrollArea *>("scrExam");
        QVERIFY(scroll);
        auto *submitButton = ctl<QPushButton>(exam, "btnSubmit");
        scroll->ensureWidgetVisible(submitButton);
        QCOMPARE(submitButton->visibleRegion().boundingRect().size(), submitButton->size());
    }

    // The windows as designed: captions, sizes, the controls by name.
    void windows() {
        TestApp app(fullBank());
        auto *mock0 = mock0Window(app);
        QCOMPARE(mock0->windowTitle(), QString("全真模拟"));
        QCOMPARE(mock0->size(), QSize(349, 240));
        QCOMPARE(ctl<QGroupBox>(mock0, "sGroupBox1")->title(), QString("考试说明"));
        QCOMPARE(ctl<QLabel>(mock0, "sLabel1")->text(),
                 QString("100%"
                         "完全仿真车管所考试比例抽题。\r\n\r\n在练习中尽快适应考试环境，消除考试时"
                         "的怯考心理。\r\n\r\n"
                         "组题方式：按公安部规定的比例关系随机抽取、组合。\r\n\r\n合格标准：满分为 "
                         " 100 分，成绩达到  90 分的为合格。"));
        QCOMPARE(ctl<QPushButton>(mock0, "sSpeedButton1")->text(), QString("开始考试"));
        QCOMPARE(mock1Window(app)->windowTitle(), QString("驾驶理论考试系统"));
        QCOMPARE(ctl<QPushButton>(mock1Window(app), "btnStart")->size(), QSize(90, 35));
        QCOMPARE(ctl<QPushButton>(mock1Window(app), "btnStart")->font().pixelSize(), 16);
        QCOMPARE(ctl<QLabel>(mock1Window(app), "Image1")->size(), QSize(801, 609));

        auto *exam = examWindow(app);
        // The design size, or the screen's work area when that is smaller; the controls stand
        // on a page of the design size.
        auto *examPage = exam->findChild<QWidget *>("FrmMock2Page");
        QVERIFY(examPage);
        QCOMPARE(examPage->size(), QSize(994, 700));
        // The frame counts: the window's frame must fit the work area too.
        QCOMPARE(exam->size(), QSize(994, 700).boundedTo(ScreenFit::ClientRoom(exam)));
        QVERIFY(!(exam->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QList<std::pair<QString, QString>> groups = {
            {"sGroupBox4", "明途考场"},    {"sGroupBox7", "考生信息"}, {"gbQuestion", "考试题目"},
            {"sGroupBox6", "答题信息"},    {"sGroupBox2", "剩余时间"}, {"sGroupBox3", "提示信息"},
            {"sGroupBox1", "考试图片信息"}};
        for (const auto &[name, title] : groups) {
            auto *g = Control<QGroupBox>(exam, name);
            QVERIFY2(g, qPrintable(name));
            QCOMPARE(g->title(), title);
            QVERIFY2(examPage->rect().contains(g->geometry()), qPrintable(name));
        }
        QCOMPARE(ctl<QLabel>(exam, "sLabel2")->text(), QString("第01考台"));
        QCOMPARE(ctl<QLabel>(exam, "Image1")->size(), QSize(98, 120));
        QCOMPARE(ctl<QLabel>(exam, "sLabel5")->text(),
                 QString("考生姓名：考必过\r\n性      别：× ×\r\n考试科目：× × ×\r\n考试车型：× "
                         "×\r\n考试原因：× × ×"));
        QCOMPARE(ctl<QLabel>(exam, "lblQuestion")->font().pixelSize(), 19);
        QVERIFY(ctl<QLabel>(exam, "lblQuestion")->wordWrap());
        QCOMPARE(ctl<QLabel>(exam, "lblUserScore")->font().pixelSize(), 21);
        QCOMPARE(ctl<TPictureArea>(exam, "imgTest")->size(), QSize(459, 284));
        QCOMPARE(ctl<QPushButton>(exam, "btnRight")->geometry(), ctl<QPushButton>(exam, "btnA")->geometry());
        QCOMPARE(ctl<QPushButton>(exam, "btnWrong")->geometry(), ctl<QPushButton>(exam, "btnB")->geometry());
        QCOMPARE(ctl<QPushButton>(exam, "btnRight")->text(), QString("√"));
        QCOMPARE(ctl<QPushButton>(exam, "btnWrong")->text(), QString("X"));
        QCOMPARE(ctl<QCheckBox>(exam, "ckbAutoNext")->text(), QString("自动转到下一题"));
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->columnCount(), 10);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->columnWidth(0), 23);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->rowHeight(0), 29);
        QVERIFY(ctl<TSheetGrid>(exam, "sgUp")->showGrid());
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!ctl<QTimer>(exam, "tmTimeout")->isActive());
        QCOMPARE(ctl<QTimer>(exam, "tmTimeout")->interval(), 1000);

        auto *submit = submitWindow(app);
        QCOMPARE(submit->windowTitle(), QString("考试确认"));
        QCOMPARE(submit->size(), QSize(461, 444));
        QVERIFY(!(submit->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(submit->windowModality(), Qt::WindowModal);  // modal for the exam window it belongs to
        QCOMPARE(ctl<QPushButton>(submit, "btnSubmit")->text(), QString("确认提交"));
        QCOMPARE(ctl<QPushButton>(submit, "btnGOON")->text(), QString("继续考试"));
        QCOMPARE(ctl<QPushButton>(submit, "btnSubmit")->size(), QSize(120, 48));
        QCOMPARE(ctl<QPushButton>(submit, "btnGOON")->font().pixelSize(), 16);
        QVERIFY(ctl<QPushButton>(submit, "btnGOON")->font().bold());
    }

    // Every kind of paper: its caption and table, the quotas per chapter, ascending ids, the
    // sheet laid out ten to a row, and a fresh session.
    void composition_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        for (int kind = 1; kind <= 5; ++kind)
            QTest::addRow("subject 1, kind %d", kind)
                << 0 << kind << Exam::QuotaFor(Subject::Km1, kind)->caption;
        QTest::newRow("subject 4, kind 3") << 1 << 3 << Exam::QuotaFor(Subject::Km4, 3)->caption;
    }
    void composition() {
        QFETCH(int, subject);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        TestApp app(fullBank(), settings(kind, true));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(subject));
        const Exam::ExamQuota quota = *Exam::QuotaFor(examSubject(subject), kind);

        QVERIFY(!mock0Window(app)->isVisible());
        QVERIFY(!mock1Window(app)->isVisible());
        QCOMPARE(mock1Window(app)->ExamSubject, Subject::Km1);
        QVERIFY(exam->isVisible());
        QCOMPARE(exam->windowTitle(), caption);
        QCOMPARE(exam->PaperSize(), quota.questions());
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->rowCount(), quota.questions() / 10);

        QStringList ids;
        int previous = 0;
        for (int n = 1; n <= exam->PaperSize(); ++n) {
            const SheetCell::Fields f = cell(exam, n);
            QCOMPARE(f.number, n);
            QCOMPARE(f.table, quota.table);
            QCOMPARE(f.state, QString("-1"));
            QVERIFY2(f.id.toInt() > previous, "paper not in ascending id order");
            previous = f.id.toInt();
            ids << f.id;
            QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->cellText(AnswerSheet::ColumnOf(n, 10), AnswerSheet::RowOf(n, 10)),
                     QString::number(n));
        }
        auto t =
            RunSelection(" select ChapterID, count(*) as n from " + quota.table + " where id in (" +
                         ids.join(',') + ") group by ChapterID order by ChapterID ");
        QStringList drawn, expected;
        for (; !t->AtEnd(); t->MoveNext())
            drawn << t->GetFieldValByName("ChapterID") + ":" + t->GetFieldValByName("n");
        for (const auto &d : quota.draws)
            expected << QStringLiteral("%1:%2").arg(d.chapter).arg(d.count);
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(drawn, expected);

        // The fresh cell of question 1, and question 1 on screen.
        QCOMPARE(exam->Sheet().text(0, 0),
                 "1" + QString(28, ' ') + "{" + ids[0] + "}[]【-1】《" + quota.table + "》");
        QCOMPARE(exam->CurrentNumber(), 1);
        QVERIFY(ctl<QLabel>(exam, "lblQuestion")->text().startsWith("1. "));
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->currentRow(), 0);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->currentColumn(), 0);
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("45:00"));
        QVERIFY(ctl<QTimer>(exam, "tmTimeout")->isActive());
        QVERIFY(ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(ctl<QLabel>(exam, "lblUserScore")->text().isEmpty());
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    void questionPlacement() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        goTo(exam, 37);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->currentRow(), 3);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->currentColumn(), 6);
        QCOMPARE(exam->CurrentNumber(), 37);
        QVERIFY(ctl<QLabel>(exam, "lblQuestion")->text().startsWith("37. "));
        clickCell(exam, 4, 9);
        QCOMPARE(exam->CurrentNumber(), 95);
    }

    void twoStartsDrawDifferentPapers() {
        TestApp app(fullBank(), settings(1, true));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        const QStringList first = exam->Sheet().texts();
        sit(app, examSubject(0));
        QVERIFY(exam->Sheet().texts() != first);
    }

    // A chapter holding fewer questions than its count gives a shorter paper; its cells without a
    // question show nothing, take no answer and score nothing.
    void shortPaper() {
        TestApp app(SyntheticSources({50, 40, 20, 20}, {}), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        QCOMPARE(exam->PaperSize(), 98);
        QCOMPARE(ctl<TSheetGrid>(exam, "sgUp")->rowCount(), 10);
        QVERIFY(ctl<TSheetGrid>(exam, "sgUp")->cellText(8, 9).isEmpty());
        QVERIFY(exam->Sheet().text(9, 9).isEmpty());

        goTo(exam, 98);
        const QString shown = ctl<QLabel>(exam, "lblQuestion")->text();
        clickCell(exam, 8, 9);
        QCOMPARE(ctl<QLabel>(exam, "lblQuestion")->text(), shown);
        const QStringList before = exam->Sheet().texts();
        const int wrongTimes = totalWrongTimes();
        for (QPushButton *b :
             {ctl<QPushButton>(exam, "btnA"), ctl<QPushButton>(exam, "btnB"), ctl<QPushButton>(exam, "btnC"), ctl<QPushButton>(exam, "btnD"), ctl<QPushButton>(exam, "btnRight"), ctl<QPushButton>(exam, "btnWrong")})
            Click(b);  // only those shown and open
        QCOMPARE(exam->Sheet().texts(), before);
        QCOMPARE(totalWrongTimes(), wrongTimes);
        QVERIFY(app.dialogs->messages.isEmpty());

        click(ctl<QPushButton>(exam, "btnNext"));
        QCOMPARE(exam->CurrentNumber(), 1);
        answer(exam, true);
        handInPaper(app);
        QCOMPARE(ctl<QLabel>(exam, "lblUserScore")->text(), QString("得分：1分"));
    }

    // Each question type answered right and wrong: the sheet cell, its colour, the wrong-question
    // book, and the locked buttons when the question is shown again.
    void answering_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("right");
        const QList<std::pair<const char *, int>> kinds = {{"single", int(Kind::Single)},
                                                           {"multiple", int(Kind::Multiple)},
                                                           {"true/false", int(Kind::TrueFalse)}};
        for (int subject : {0, 1})
            for (const auto &[name, k] : kinds) {
                if (subject == 0 && k == int(Kind::Multiple)) continue;  // subject 1 has none
                for (bool right : {true, false})
                    QTest::addRow("subject %d, %s, %s", subject == 0 ? 1 : 4, name,
                                  right ? "right" : "wrong")
                        << subject << k << right;
            }
    }
    void answering() {
        QFETCH(int, subject);
        QFETCH(int, kind);
        QFETCH(bool, right);
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(subject));
        QVERIFY(!ctl<QCheckBox>(exam, "ckbAutoNext")->isChecked());
        const int n = firstOfKind(exam, Kind(kind));
        QVERIFY(n > 0);
        goTo(exam, n == 1 ? 2 : 1);
        clickCell(exam, AnswerSheet::ColumnOf(n, 10), AnswerSheet::RowOf(n, 10));
        QCOMPARE(exam->CurrentNumber(), n);
        const QString prompt =
            Kind(kind) == Kind::Single ? "单选题，请在备选答案中选择您认为正确的答案！"
            : Kind(kind) == Kind::Multiple ? "多选题，请在备选答案中选择您认为正确的答案！"
                                           : "判断题，请判断对错！";
        QCOMPARE(ctl<QLabel>(exam, "lblMsg")->text(), prompt);
        QVERIFY(ctl<QLabel>(exam, "lblMsg")->isVisible());
        QVERIFY(!ctl<QLabel>(exam, "lblAnswer")->isVisible());
        if (Kind(kind) == Kind::TrueFalse)
            QVERIFY(!ctl<QLabel>(exam, "lblQuestion")->text().contains("A. "));
        else
            QVERIFY(ctl<QLabel>(exam, "lblQuestion")->text().contains("\nD. "));

        const QString table = cell(exam, n).table;
        const QString id = cell(exam, n).id;
        const QString correct = ctl<QLabel>(exam, "lblAnswer")->text();
        const QString given = answer(exam, right);
        if (right) QCOMPARE(given, correct);

        // Judged, recorded, coloured; the question stays on screen with its buttons open.
        const QString state = right ? Exam::RightState(table) : "0";
        QCOMPARE(cell(exam, n).state, state);
        QCOMPARE(cell(exam, n).answer, given);
        QCOMPARE(colour(exam, n), right ? kGreen : kRed);
        QCOMPARE(field(table, id, "isWrong"), QString(right ? "0" : "1"));
        QCOMPARE(field(table, id, "WrongTimes"), QString(right ? "0" : "1"));
        QCOMPARE(exam->CurrentNumber(), n);
        QCOMPARE(ctl<QLabel>(exam, "lblUserAnswer")->text(), given);
        QVERIFY(ctl<QLabel>(exam, "lblMsg")->isVisible());
        QVERIFY(!ctl<QLabel>(exam, "lblAnswerCaption")->isVisible());

        // Shown again: the correct answer, the recorded one, the answer buttons locked.
        click(ctl<QPushButton>(exam, "btnNext"));
        click(ctl<QPushButton>(exam, "btnPre"));
        QCOMPARE(exam->CurrentNumber(), n);
        QVERIFY(!ctl<QLabel>(exam, "lblMsg")->isVisible());
        QVERIFY(ctl<QLabel>(exam, "lblAnswerCaption")->isVisible());
        QCOMPARE(ctl<QLabel>(exam, "lblAnswerCaption")->text(), QString("正确答案："));
        QVERIFY(ctl<QLabel>(exam, "lblAnswer")->isVisible());
        QCOMPARE(ctl<QLabel>(exam, "lblAnswer")->text(), correct);
        QCOMPARE(ctl<QLabel>(exam, "lblUserAnswer")->text(), given);
        for (QPushButton *b :
             {ctl<QPushButton>(exam, "btnA"), ctl<QPushButton>(exam, "btnB"), ctl<QPushButton>(exam, "btnC"), ctl<QPushButton>(exam, "btnD"), ctl<QPushButton>(exam, "btnRight"), ctl<QPushButton>(exam, "btnWrong")})
            if (b->isVisible()) QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        if (Kind(kind) == Kind::Multiple) QVERIFY(ctl<QPushButton>(exam, "btnSelectedOK")->isEnabled());
        // An unanswered question still opens its buttons.
        goTo(exam, n == 1 ? 2 : 1);
        for (QPushButton *b : {ctl<QPushButton>(exam, "btnA"), ctl<QPushButton>(exam, "btnRight")})
            if (b->isVisible()) QVERIFY(b->isEnabled());
    }

    // Letters only toggle, in A-D order, until "选好了" judges them; on return "选好了" judges the
    // recorded choice again.
    void multipleChoice() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        const int n = firstOfKind(exam, Kind::Multiple);
        QCOMPARE(ctl<QLabel>(exam, "lblAnswer")->text(), QString("ABD"));
        const QString id = cell(exam, n).id;
        QStringList seen;
        for (QPushButton *b : {ctl<QPushButton>(exam, "btnD"), ctl<QPushButton>(exam, "btnA"), ctl<QPushButton>(exam, "btnC"), ctl<QPushButton>(exam, "btnA")}) {
            click(b);
            seen << ctl<QLabel>(exam, "lblUserAnswer")->text();
        }
        QCOMPARE(seen, (QStringList{"D", "AD", "ACD", "CD"}));
        QCOMPARE(cell(exam, n).state, QString("-1"));
        QCOMPARE(field("tb_Test_Km4", id, "WrongTimes"), QString("0"));

        click(ctl<QPushButton>(exam, "btnSelectedOK"));
        QCOMPARE(cell(exam, n).answer, QString("CD"));
        QCOMPARE(cell(exam, n).state, QString("0"));
        QCOMPARE(field("tb_Test_Km4", id, "WrongTimes"), QString("1"));

        click(ctl<QPushButton>(exam, "btnNext"));
        click(ctl<QPushButton>(exam, "btnPre"));
        QCOMPARE(ctl<QLabel>(exam, "lblUserAnswer")->text(), QString("CD"));
        click(ctl<QPushButton>(exam, "btnSelectedOK"));
        QCOMPARE(cell(exam, n).answer, QString("CD"));
        QCOMPARE(field("tb_Test_Km4", id, "WrongTimes"), QString("2"));
    }

    // With "自动转到下一题", the second click of a double click (or a held key) lands on the next
    // question just after the step: it answers nothing there, and costs no points.
    void fastHandsAnswerOnlyTheQuestionShown_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("double click") << false;
        QTest::newRow("key held down") << true;
    }
    void fastHandsAnswerOnlyTheQuestionShown() {
        QFETCH(bool, byKey);
        TestApp app(fullBank(), settings(1, true));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        QVERIFY(ctl<QCheckBox>(exam, "ckbAutoNext")->isChecked());
        int n = firstOfKind(exam, Kind::TrueFalse);
        QVERIFY(n > 0 && n < exam->PaperSize());
        goTo(exam, n);
        const bool yes = ctl<QLabel>(exam, "lblAnswer")->text() == QStringLiteral("对");
        if (byKey) {
            QApplication::setActiveWindow(exam);
            QVERIFY(QTest::qWaitForWindowActive(exam));
            HoldKey(exam, yes ? Qt::Key_Y : Qt::Key_N, 3);
        } else {
            QVERIFY(DoubleClick(ctl<QPushButton>(exam, yes ? "btnRight" : "btnWrong")));
        }
        QCOMPARE(cell(exam, n).state, QString("1"));
        QCOMPARE(exam->Sheet().text(AnswerSheet::ColumnOf(n + 1, 10), AnswerSheet::RowOf(n + 1, 10)).isEmpty(), false);
        QCOMPARE(cell(exam, n + 1).state, QString("-1"));
        QVERIFY(ctl<QPushButton>(exam, "btnRight")->isEnabled());
        QCOMPARE(totalWrongTimes(), 0);
    }

    // "选好了" is off until a letter is chosen; the chosen letters are in a neutral colour, not
    // the skin's text colour.
    void handInNeedsALetterAndChosenLettersAreNeutral() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        const int n = firstOfKind(exam, Kind::Multiple);
        auto *ok = ctl<QPushButton>(exam, "btnSelectedOK");
        QVERIFY(ok->isVisible());
        QVERIFY(!Click(ok));
        QCOMPARE(cell(exam, n).state, QString("-1"));
        click(ctl<QPushButton>(exam, "btnC"));
        QVERIFY(ok->isEnabled());
        auto colour = [](QLabel *l) { return l->palette().color(l->foregroundRole()); };
        QVERIFY(colour(ctl<QLabel>(exam, "lblUserAnswer")) != colour(ctl<QLabel>(exam, "sLabel6")));
        click(ctl<QPushButton>(exam, "btnC"));
        QVERIFY(!ok->isEnabled());
        QCOMPARE(totalWrongTimes(), 0);
    }

    // A double click on a letter of a multiple-choice question chooses it once; its second
    // click does not take it back.
    void doubleClickChoosesALetterOnce() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        QVERIFY(firstOfKind(exam, Kind::Multiple) > 0);
        QVERIFY(DoubleClick(ctl<QPushButton>(exam, "btnC")));
        QCOMPARE(ctl<QLabel>(exam, "lblUserAnswer")->text(), QString("C"));
        QVERIFY(ctl<QPushButton>(exam, "btnSelectedOK")->isEnabled());
    }

    // The hand-in confirmation is a window of the exam window, modal for it. Minimised on its
    // own it goes back to the exam: the exam takes clicks again, and Enter hands nothing in.
    void minimisedConfirmationGoesBackToTheExam() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        auto *submit = submitWindow(app);
        click(ctl<QPushButton>(exam, "btnSubmit"));
        QVERIFY(submit->isVisible());
        QCOMPARE(submit->parentWidget(), exam);
        QCOMPARE(submit->windowModality(), Qt::WindowModal);
        // The window system keeps a window over the one it belongs to only for a dialog.
        QCOMPARE(submit->windowHandle()->transientParent(), exam->windowHandle());
        QCOMPARE(submit->windowHandle()->type(), Qt::Dialog);
        // The exam made the active window by a click on it: the question takes the keys back.
        QApplication::setActiveWindow(exam);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(submit));
        submit->setWindowState(Qt::WindowMinimized);  // as the window manager's button does
        QTRY_VERIFY(!submit->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QApplication::setActiveWindow(exam);
        QTest::keyClick(exam, Qt::Key_Return);
        QVERIFY(ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(ctl<QLabel>(exam, "lblUserScore")->text().isEmpty());
        const int n = firstOfKind(exam, Kind::Single);
        QVERIFY(n > 0);
        QCOMPARE(exam->CurrentNumber(), n);
    }

    // Without the option, a second answer before leaving replaces the first.
    void answerAgainBeforeLeaving() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        const int n = firstOfKind(exam, Kind::Single);
        const QString id = cell(exam, n).id;
        answer(exam, false);
        QCOMPARE(colour(exam, n), kRed);
        const QString correct = answer(exam, true);
        QCOMPARE(cell(exam, n).answer, correct);
        QCOMPARE(cell(exam, n).state, QString("1"));
        QCOMPARE(colour(exam, n), kGreen);
        QCOMPARE(field("tb_Test_Km1", id, "isWrong"), QString("1"));
        QCOMPARE(field("tb_Test_Km1", id, "WrongTimes"), QString("1"));
    }

    // With the option every judged answer moves on, the last question to the first; the moves
    // wrap forward and stop at question 1 backward.
    void moving() {
        TestApp app(fullBank(), settings(4, true));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        QVERIFY(ctl<QCheckBox>(exam, "ckbAutoNext")->isChecked());
        answer(exam, false);
        QCOMPARE(exam->CurrentNumber(), 2);
        answer(exam, true);
        QCOMPARE(exam->CurrentNumber(), 3);
        QVERIFY(ctl<QLabel>(exam, "lblMsg")->isVisible());  // the next question is shown fresh
        goTo(exam, 50);
        answer(exam, true);
        QCOMPARE(exam->CurrentNumber(), 1);
        // Question 1 was answered: it comes back locked.
        QVERIFY(ctl<QLabel>(exam, "lblAnswer")->isVisible());
        click(ctl<QPushButton>(exam, "btnPre"));
        QCOMPARE(exam->CurrentNumber(), 1);
        goTo(exam, 50);
        click(ctl<QPushButton>(exam, "btnNext"));
        QCOMPARE(exam->CurrentNumber(), 1);
        // From a cell without a question the moves go to question 1.
        TestApp shortApp(SyntheticSources({50, 40, 20, 20}, {}), settings(1, true));
        shortApp.start();
        TFrmMock2 *shortExam = sit(shortApp, Subject::Km1);
        goTo(shortExam, 40);
        clickCell(shortExam, 9, 9);
        click(ctl<QPushButton>(shortExam, "btnPre"));
        QCOMPARE(shortExam->CurrentNumber(), 1);
    }

    // The option is read on showing and written at every click, under the main window's key.
    void autoNextOption() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        QVERIFY(!ctl<QCheckBox>(exam, "ckbAutoNext")->isChecked());
        click(ctl<QCheckBox>(exam, "ckbAutoNext"));
        QCOMPARE(ReadText(S, "AutoNext", ""), QString("1"));
        click(ctl<QCheckBox>(exam, "ckbAutoNext"));
        QCOMPARE(ReadText(S, "AutoNext", ""), QString("0"));

        // The main window's "答对自转" writes the same key; the exam reads it when shown.
        exam->close();
        auto *mainAutoNext = Control<QCheckBox>(app.main(), "ckbAutoNext");
        if (mainAutoNext->isChecked()) click(mainAutoNext);
        click(mainAutoNext);
        QCOMPARE(ReadText(S, "AutoNext", ""), QString("1"));
        sit(app, examSubject(0));
        QVERIFY(ctl<QCheckBox>(exam, "ckbAutoNext")->isChecked());
    }

    void keyboard() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        QTRY_COMPARE(QApplication::activeWindow(), exam);  // the exam takes the keys once started

        firstOfKind(exam, Kind::Single);
        Key(exam, Qt::Key_B);
        QCOMPARE(ctl<QLabel>(exam, "lblUserAnswer")->text(), QString("B"));
        Key(exam, Qt::Key_3);
        QCOMPARE(ctl<QLabel>(exam, "lblUserAnswer")->text(), QString("C"));

        const int tf = firstOfKind(exam, Kind::TrueFalse);
        Key(exam, Qt::Key_Y);
        QCOMPARE(cell(exam, tf).answer, QString("对"));
        Key(exam, Qt::Key_2);
        QCOMPARE(cell(exam, tf).answer, QString("错"));
        Key(exam, Qt::Key_N);
        Key(exam, Qt::Key_1);
        QCOMPARE(cell(exam, tf).answer, QString("对"));

        const int multi = firstOfKind(exam, Kind::Multiple);
        Key(exam, Qt::Key_Return);  // nothing chosen: Enter hands in nothing
        QCOMPARE(cell(exam, multi).state, QString("-1"));
        for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_4}) Key(exam, k);
        QCOMPARE(cell(exam, multi).state, QString("-1"));
        Key(exam, Qt::Key_Return);
        QCOMPARE(cell(exam, multi).answer, QString("ABD"));
        QCOMPARE(cell(exam, multi).state, QString("2"));

        goTo(exam, 5);
        Key(exam, Qt::Key_Right);
        QCOMPARE(exam->CurrentNumber(), 6);
        Key(exam, Qt::Key_Left);
        Key(exam, Qt::Key_Left);
        QCOMPARE(exam->CurrentNumber(), 4);

        // The hints name the keys.
        const QList<std::pair<QPushButton *, QString>> hints = {
            {ctl<QPushButton>(exam, "btnA"), "A 或 1"},     {ctl<QPushButton>(exam, "btnD"), "D 或 4"},         {ctl<QPushButton>(exam, "btnRight"), "Y 或 1"},
            {ctl<QPushButton>(exam, "btnWrong"), "N 或 2"}, {ctl<QPushButton>(exam, "btnSelectedOK"), "Enter"}, {ctl<QPushButton>(exam, "btnPre"), "←"},
            {ctl<QPushButton>(exam, "btnNext"), "→"}};
        for (const auto &[b, key] : hints)
            QVERIFY2(b->toolTip().contains(key), qPrintable(b->objectName()));
    }

    // The 2700th second hands the paper in, once, with the message once; whether the window is
    // shown or was closed.
    void countdown_data() {
        QTest::addColumn<bool>("closed");
        QTest::newRow("window shown") << false;
        QTest::newRow("window closed") << true;
    }
    void countdown() {
        QFETCH(bool, closed);
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        answer(exam, true);
        if (closed) exam->close();
        QVERIFY(ctl<QTimer>(exam, "tmTimeout")->isActive());
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("45:00"));
        tick(exam);
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("44:59"));
        for (int i = 1; i < 2699; ++i) tick(exam);
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("00:01"));
        QVERIFY(ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(ctl<QLabel>(exam, "lblUserScore")->text().isEmpty());
        QVERIFY(app.dialogs->messages.isEmpty());

        tick(exam);
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("00:00"));
        QCOMPARE(ctl<QLabel>(exam, "lblUserScore")->text(), QString("得分：2分"));
        QVERIFY(!ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(!ctl<QTimer>(exam, "tmTimeout")->isActive());
        // The message says so first, then the score with its verdict and the time used.
        QCOMPARE(app.dialogs->messages,
                 QStringList{"考试时间结束，已自动交卷\n得分：2分，不合格（90分合格）\n用时：45分00秒"});
        QCOMPARE(exam->isVisible(), !closed);
    }

    // "继续考试" changes nothing; "确认提交" scores, locks the hand-in and stops the clock.
    void handIn() {
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        auto *submit = submitWindow(app);
        answer(exam, true);
        for (int i = 0; i < 5; ++i) tick(exam);
        const QStringList sheet = exam->Sheet().texts();

        click(ctl<QPushButton>(exam, "btnSubmit"));
        QVERIFY(submit->isVisible());
        QVERIFY(submit->isModal());
        click(ctl<QPushButton>(submit, "btnGOON"));
        QVERIFY(!submit->isVisible());
        QVERIFY(ctl<QTimer>(exam, "tmTimeout")->isActive());
        QVERIFY(ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(ctl<QLabel>(exam, "lblUserScore")->text().isEmpty());
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("44:55"));
        QCOMPARE(exam->Sheet().texts(), sheet);

        click(ctl<QPushButton>(exam, "btnSubmit"));
        tick(exam);  // the clock runs on while the confirmation is up
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("44:54"));
        click(ctl<QPushButton>(submit, "btnSubmit"));
        QVERIFY(!submit->isVisible());
        QCOMPARE(ctl<QLabel>(exam, "lblUserScore")->text(), QString("得分：1分"));
        QVERIFY(!ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(!ctl<QTimer>(exam, "tmTimeout")->isActive());
        QVERIFY(exam->isVisible());
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    // The score of a handed-in paper; answers given afterwards colour the sheet but leave it.
    void score_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("line");
        QTest::newRow("subject 1, all right") << 0 << 100 << 0 << "得分：100分";
        QTest::newRow("subject 4, all right") << 1 << 50 << 0 << "得分：100分";
        QTest::newRow("45 right, 5 unanswered") << 1 << 45 << 0 << "得分：90分";
        QTest::newRow("44 right, 3 wrong, 3 unanswered") << 1 << 44 << 3 << "得分：88分";
        QTest::newRow("nothing answered") << 0 << 0 << 0 << "得分：0分";
    }
    void score() {
        QFETCH(int, subject);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, line);
        TestApp app(fullBank(), settings(2, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(subject));
        int n = 1;
        for (int i = 0; i < wrong; ++i, ++n) {
            goTo(exam, n);
            answer(exam, false);
        }
        for (int i = 0; i < right; ++i, ++n) {
            goTo(exam, n);
            answer(exam, true);
        }
        click(ctl<QPushButton>(exam, "btnSubmit"));
        click(ctl<QPushButton>(submitWindow(app), "btnSubmit"));
        QCOMPARE(ctl<QLabel>(exam, "lblUserScore")->text(), line);

        // After the hand-in: an unanswered question still takes an answer, judged and recorded.
        if (n <= exam->PaperSize()) {
            goTo(exam, n);
            const QString id = cell(exam, n).id;
            answer(exam, false);
            QCOMPARE(colour(exam, n), kRed);
            QCOMPARE(field(cell(exam, n).table, id, "WrongTimes"), QString("1"));
            goTo(exam, n + 1 <= exam->PaperSize() ? n + 1 : 1);
            if (cell(exam, exam->CurrentNumber()).state == "-1") answer(exam, true);
            QCOMPARE(ctl<QLabel>(exam, "lblUserScore")->text(), line);
        }
    }

    // A new exam begins a fresh session, whether the exam window was closed or is still open.
    void newExamStartsAfresh_data() {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("after closing") << true;
        QTest::newRow("window still open") << false;
    }
    void newExamStartsAfresh() {
        QFETCH(bool, closeFirst);
        TestApp app(fullBank(), settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(0));
        answer(exam, true);
        tick(exam);
        handInPaper(app);
        if (closeFirst) exam->close();
        sit(app, examSubject(1));
        QVERIFY(exam->isVisible());
        QCOMPARE(exam->PaperSize(), 50);
        QCOMPARE(exam->windowTitle(), Exam::QuotaFor(Subject::Km4, 1)->caption);
        QCOMPARE(cell(exam, 1).state, QString("-1"));
        QCOMPARE(ctl<QLabel>(exam, "lblTimeout")->text(), QString("45:00"));
        QVERIFY(ctl<QTimer>(exam, "tmTimeout")->isActive());
        QVERIFY(ctl<QPushButton>(exam, "btnSubmit")->isEnabled());
        QVERIFY(ctl<QLabel>(exam, "lblUserScore")->text().isEmpty());
    }

    // The entry window: the start button beside the notice, the subject reset on closing.
    void entryWindow() {
        TestApp app(fullBank(), settings(1, true));
        app.start();
        auto *mock1 = mock1Window(app);
        openDescription(app, Subject::Km4);
        click(ctl<QPushButton>(mock0Window(app), "sSpeedButton1"));
        QCOMPARE(mock1->ExamSubject, Subject::Km4);
        QVERIFY(mock1->isVisible());
        const QRect notice = ctl<QLabel>(mock1, "Image1")->geometry();
        QVERIFY(qAbs(notice.left() - (mock1->width() - notice.right() - 1)) <= 1);
        QVERIFY(qAbs(notice.top() - (mock1->height() - notice.bottom() - 1)) <= 1);
        // A work area smaller than the notice shows it whole, smaller in proportion, with the
        // button on it beside the hint.
        QVERIFY(mock1->rect().contains(notice));
        if (notice.size() == QSize(801, 609)) {
            QCOMPARE(ctl<QPushButton>(mock1, "btnStart")->pos(), Exam::StartButtonPosition(mock1->frameGeometry().size()));
        } else {
            QVERIFY(qAbs(notice.width() * 609 - notice.height() * 801) <= 801);
            QVERIFY(notice.contains(ctl<QPushButton>(mock1, "btnStart")->geometry()));
        }
        mock1->showNormal();
        for (auto [size, pos] : {std::pair{QSize(1296, 776), QPoint(718, 423)},
                                 {QSize(1297, 777), QPoint(718, 423)}}) {
            mock1->resize(size - (mock1->frameGeometry().size() - mock1->size()));
            QCOMPARE(mock1->frameGeometry().size(), size);
            QCOMPARE(ctl<QPushButton>(mock1, "btnStart")->pos(), pos);
        }
        mock1->close();
        QCOMPARE(mock1->ExamSubject, Subject::Km1);
        QVERIFY(!examWindow(app)->isVisible());
    }

    // A subject-1 exam with a bank kind that has no paper: the start fails with the bank's
    // message, and the entry window stays open.
    void unknownKindStopsTheStart() {
        TestApp app(fullBank(), settings(4, true));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));  // a subject-4 paper first
        exam->close();
        const QStringList paper = exam->Sheet().texts();
        openDescription(app, Subject::Km1);
        click(ctl<QPushButton>(mock0Window(app), "sSpeedButton1"));
        auto *mock1 = mock1Window(app);
        WriteText(S, "Car", "7");
        try {
            app.main()->ApplyBankKind();  // the counter view has no row for it
        } catch (...) {
        }
        QCOMPARE(app.main()->BankKind(), 7);
        click(ctl<QPushButton>(mock1, "btnStart"));
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY2(app.dialogs->details[0].contains("Could not prepare SQL statement"),
                 qPrintable(app.dialogs->details[0]));
        QVERIFY(mock1->isVisible());
        QCOMPARE(mock1->ExamSubject, Subject::Km1);
        QVERIFY(!exam->isVisible());
        QCOMPARE(exam->Sheet().texts(), paper);
        QCOMPARE(exam->windowTitle(), Exam::QuotaFor(Subject::Km4, 1)->caption);
    }

    // Questions whose options wrap line after line are still shown whole.
    void longQuestionsFit() {
        banksource::Sources s = fullBank();
        const QString option = QStringLiteral(
            "车速不超过每小时100公里，与同车道前车保持200米以上的距离，并开启雾灯和危险报警闪光灯");
        for (banksource::Question &q : s.questions) {
            if (q.subject != 4) continue;
            q.question = QStringLiteral(
                "在高速公路上行驶，遇有雾、雨、雪、沙尘、冰雹等低能见度气象条件，能见度小于100米时"
                "，以下哪项符合规定？");
            q.optionA = q.optionB = q.optionC = q.optionD = option;
        }
        TestApp app(s, settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        firstOfKind(exam, Kind::Single);
        QVERIFY(ctl<QLabel>(exam, "lblQuestion")->text().contains("\nD. " + option));
        QVERIFY(ctl<QLabel>(exam, "lblQuestion")->heightForWidth(ctl<QLabel>(exam, "lblQuestion")->width()) <=
                ctl<QLabel>(exam, "lblQuestion")->height());
        // A short one goes back to the full size.
        goTo(exam, firstOfKind(exam, Kind::TrueFalse));
        QCOMPARE(ctl<QLabel>(exam, "lblQuestion")->font().pixelSize(), 19);
    }

    // A question picture opens the full-size window, 40 pixels higher than the picture.
    void picture() {
        banksource::Sources s = fullBank();
        for (banksource::Question &q : s.questions)
            if (q.subject == 4) q.picName = q.chapter % 2 ? "red_disc.jpg" : "moving_box.gif";
        s.pictureDirs << SourceDir() + "/tests/fixtures/small/pictures";
        TestApp app(s, settings(1, false));
        app.start();
        TFrmMock2 *exam = sit(app, examSubject(1));
        QVERIFY(ctl<TPictureArea>(exam, "imgTest")->hasPicture());
        click(ctl<TPictureArea>(exam, "imgTest"));
        auto *big = qobject_cast<TFrmBigPic *>(FindWindow(*app.ctx, "FrmBigPic"));
        QVERIFY(big->isVisible());
        QCOMPARE(big->outerSize(), ctl<TPictureArea>(exam, "imgTest")->pictureSize() + QSize(0, 40));
        big->close();

        // A subject-1 question has no picture: the click opens nothing.
        sit(app, examSubject(0));
        QVERIFY(!ctl<TPictureArea>(exam, "imgTest")->hasPicture());
        click(ctl<TPictureArea>(exam, "imgTest"));
        QVERIFY(!big->isVisible());
    }
};

QTEST_MAIN(TstExam)
#include "tst_exam.moc"
