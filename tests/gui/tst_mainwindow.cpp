#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "settings/SettingsKeys.h"
#include "ui/BigPicFrm.h"
#include "GuiTestSupport.h"
#include "settings/IniHelper.h"
#include "practice/MainFrm.h"
#include "ui/NavBar.h"
#include "nav/NavPage.h"
#include "ui/PictureArea.h"
#include "ui/SheetGrid.h"
#include "ui/Skins.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"

namespace {
const QString S = SettingsKey::Section;

QString cell(int n, const QString &id, const QString &answer, const QString &state,
             const QString &table = "tb_Test_Km1") {
    return SheetCell::Text(n, id, answer, state, table);
}

QString field(const QString &table, int id, const QString &column) {
    return RunSelection(QString(" select %1 from %2 where id = %3 ").arg(column, table).arg(id))->GetFields(0);
}

template <typename T>
T *ctl(TFrmMain *m, const char *name) {
    return Control<T>(m, QString::fromLatin1(name));
}

QString questionText(TFrmMain *m) { return ctl<QLabel>(m, "lblQuestion")->text(); }

// Ticks or unticks a check box by clicking it when it is not as wanted.
void setTicked(TFrmMain *m, const char *name, bool on) {
    auto *box = ctl<QCheckBox>(m, name);
    if (box->isChecked() != on) QVERIFY(Click(box));
    QCOMPARE(box->isChecked(), on);
}

// A real double-click on the bar's own surface, below its items (only on a visible, enabled bar).
bool doubleClickBar(TNavBar *bar) {
    if (!bar->isVisible() || !bar->isEnabled()) return false;
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 1));
    return true;
}

// One tick of a timer, through its timeout signal.
void tick(TFrmMain *m, const char *timer) { QMetaObject::invokeMethod(ctl<QTimer>(m, timer), "timeout"); }
}  // namespace

class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstStartUsesDefaults() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        QCOMPARE(m->windowTitle(), QString("明途驾考（2014全国通用版）V21.9"));
        QCOMPARE(m->PracticeCaption(), QString("小车类（科目一）题库，共7题「01.顺序练习」"));
        QCOMPARE(m->SetSize(), 7);
        QVERIFY(ctl<QCheckBox>(m, "ckbAutoNext")->isChecked() && ctl<QCheckBox>(m, "ckbAutoAnswer")->isChecked() && ctl<QCheckBox>(m, "ckbAutoAnalysis")->isChecked());
        QCOMPARE(ctl<QComboBox>(m, "cbSound")->currentText(), QString("童声"));
        QCOMPARE(ctl<QComboBox>(m, "cbFontSize")->currentText(), QString("10 px"));
        QCOMPARE(ctl<QLabel>(m, "lblQuestion")->font().pointSize(), 10);
        QVERIFY(!ctl<QPushButton>(m, "btnOpenDataManager")->isVisible());
        QVERIFY(app.dialogs->confirmations.isEmpty());
        QVERIFY(questionText(m).startsWith("1. 机动车驾驶人初次申领驾驶证后的实习期是多长？\n\nA. 6个月\nB. 12个月"));
        QCOMPARE(ctl<QGroupBox>(m, "gbAnswerArea")->title(), QString("【章节: 一.道路交通安全法律、法规和规章】"));
        QCOMPARE(Skins::ActiveName(), QString("TheFrog (internal)"));
    }

    void optionsComeFromSettings() {
        TestApp app(QStringLiteral("small"),
                    "[RoadQuiz]\nAutoNext=yes\nAutoAnswer=0\nAutoAnalysis=1\nSound=3\nFontSize=0\nWho=kray\nSkin=11\n");
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(!ctl<QCheckBox>(m, "ckbAutoNext")->isChecked());  // only "1" counts as set
        QVERIFY(!ctl<QCheckBox>(m, "ckbAutoAnswer")->isChecked());
        QVERIFY(ctl<QCheckBox>(m, "ckbAutoAnalysis")->isChecked());
        QCOMPARE(ctl<QComboBox>(m, "cbSound")->currentText(), QString("粤语"));
        QCOMPARE(ctl<QComboBox>(m, "cbFontSize")->currentText(), QString("字体大小"));
        QVERIFY(ctl<QPushButton>(m, "btnOpenDataManager")->isVisible());  // the access code, whatever its case
        QCOMPARE(Skins::ActiveName(), QString("TheFrog (internal)"));  // 11 is no skin

        QVERIFY(Click(m, "ckbAutoNext"));
        QCOMPARE(ReadText(S, "AutoNext", ""), QString("1"));
        QVERIFY(Choose(m, "cbFontSize", 11));
        QCOMPARE(ReadInteger(S, "FontSize", -1), 11);
        QCOMPARE(ctl<QLabel>(m, "lblQuestion")->font().pointSize(), 20);
    }

    // A stored font size outside the list keeps the designed font and reports nothing.
    void unknownFontSizeIsIgnored() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\nFontSize=40\nSound=9\nWho=other\n");
        const int designed = ctl<QLabel>(app.main(), "lblQuestion")->font().pointSize();
        app.start();
        QCOMPARE(ctl<QComboBox>(app.main(), "cbFontSize")->currentIndex(), -1);
        QCOMPARE(ctl<QComboBox>(app.main(), "cbSound")->currentIndex(), -1);
        QCOMPARE(ctl<QLabel>(app.main(), "lblQuestion")->font().pointSize(), designed);
        QVERIFY(app.dialogs->messages.isEmpty());
        QVERIFY(!ctl<QPushButton>(app.main(), "btnOpenDataManager")->isVisible());
        QVERIFY(Click(app.main(), "btnA"));  // no voice selected: nothing is played
        QVERIFY(app.played.isEmpty());
    }

    void sheetCellsAndColours() {
        TestApp app(SyntheticSources({45}, {}));
        app.start();
        TFrmMain *m = app.main();
        const AnswerSheet &sheet = m->Sheet();
        QCOMPARE(sheet.rows(), 3);
        QCOMPARE(ctl<TSheetGrid>(m, "sgUp")->rowCount(), 3);
        QCOMPARE(sheet.text(4, 2), cell(45, "45", "", "-1"));
        QCOMPARE(ctl<TSheetGrid>(m, "sgUp")->cellText(4, 2), QString("45"));
        QCOMPARE(sheet.text(5, 2), QString());
        QCOMPARE(sheet.text(6, 0), QString("7") + QString(28, ' ') + "{7}[]【-1】《tb_Test_Km1》");
        const auto colour = ctl<TSheetGrid>(m, "sgUp")->colourFunction();
        QCOMPARE(colour(0, 0), QColor(0, 128, 128));
        QCOMPARE(colour(10, 2), QColor(0, 128, 128));  // empty cells too
    }

    void sheetColumnsShareTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("column");
        QTest::newRow("exact") << 440 << 20;
        QTest::newRow("half to even below") << 450 << 20;  // 20.5
        QTest::newRow("half to even above") << 470 << 22;  // 21.5
        QTest::newRow("rounds up") << 457 << 21;           // 20.85
    }
    void sheetColumnsShareTheWidth() {
        QFETCH(int, width);
        QFETCH(int, column);
        TestApp app;
        ctl<TSheetGrid>(app.main(), "sgUp")->setFixedWidth(width);
        app.main()->FitSheetColumns();
        for (int c = 0; c < 20; ++c) QCOMPARE(ctl<TSheetGrid>(app.main(), "sgUp")->columnWidth(c), column);
    }

    void answeringSingleChoice() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        setTicked(m, "ckbAutoNext", false);
        setTicked(m, "ckbAutoAnswer", true);
        setTicked(m, "ckbAutoAnalysis", false);
        QVERIFY(Click(m, "btnA"));  // answer is B
        QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "A", "0"));
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("A"));
        QVERIFY(ctl<QLabel>(m, "imgWrong")->isVisible() && !ctl<QLabel>(m, "imgRight")->isVisible());
        QVERIFY(ctl<QLabel>(m, "lblAnswer")->isVisible() && !ctl<QPlainTextEdit>(m, "memAnalysis")->isVisible());
        QCOMPARE(ctl<QPushButton>(m, "btnShowAnswer")->text(), QString("显答案分析"));  // the analysis choice decides
        QVERIFY(!ctl<QPushButton>(m, "btnSetWrong")->isEnabled());
        QCOMPARE(field("tb_Test_Km1", 1, "isWrong"), QString("1"));
        QCOMPARE(field("tb_Test_Km1", 1, "WrongTimes"), QString("1"));
        QCOMPARE(ctl<TSheetGrid>(m, "sgUp")->colourFunction()(0, 0), QColor(255, 0, 0));
        QCOMPARE(app.played, QStringList{"Child_Wrong"});

        QVERIFY(Click(m, "btnB"));
        QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "B", "1"));
        QVERIFY(ctl<QLabel>(m, "imgRight")->isVisible() && !ctl<QLabel>(m, "imgWrong")->isVisible());
        QVERIFY(!ctl<QLabel>(m, "lblAnswer")->isVisible());
        QCOMPARE(field("tb_Test_Km1", 1, "isWrong"), QString("1"));  // stays in the book
        QCOMPARE(field("tb_Test_Km1", 1, "WrongTimes"), QString("1"));
        QCOMPARE(ctl<TSheetGrid>(m, "sgUp")->colourFunction()(0, 0), QColor(0, 128, 0));
        QCOMPARE(app.played.last(), QString("Child_Right"));

        // Shown again, the question carries its record and error count.
        QVERIFY(ClickSheetCell(m, 2));
        QVERIFY(ClickSheetCell(m, 1));
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("B"));
        QVERIFY(ctl<QLabel>(m, "imgRight")->isVisible());
        QCOMPARE(ctl<QGroupBox>(m, "gbAnswerArea")->title(), QString("【章节: 一.道路交通安全法律、法规和规章】   【本题已做错 1 次】"));
        QVERIFY(!ctl<QPushButton>(m, "btnSetWrong")->isEnabled());
    }

    void wrongAnswerWithAnalysisShowsBoth() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(Choose(m, "cbSound", 0));
        QVERIFY(Click(m, "btnC"));
        QVERIFY(ctl<QLabel>(m, "lblAnswer")->isVisible() && ctl<QPlainTextEdit>(m, "memAnalysis")->isVisible());
        QCOMPARE(ctl<QPushButton>(m, "btnShowAnswer")->text(), QString("隐答案分析"));
        QCOMPARE(ctl<QPlainTextEdit>(m, "memAnalysis")->toPlainText(), QString("【考题分析】\n初次申领机动车驾驶证后的12个月为实习期。"));
        QVERIFY(app.played.isEmpty());  // "语音" is silent
        QVERIFY(Click(m, "btnNext"));
        QCOMPARE(ctl<QPushButton>(m, "btnShowAnswer")->text(), QString("显答案分析"));
        QVERIFY(!ctl<QPlainTextEdit>(m, "memAnalysis")->isVisible());
    }

    void trueFalseAndAutoRemove() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        setTicked(m, "ckbAutoNext", false);
        QVERIFY(ClickSheetCell(m, 3));  // 错, with a picture; carries both sets of letters? no: BEO
        QVERIFY(ctl<QPushButton>(m, "btnRight")->isVisible() && ctl<QPushButton>(m, "btnWrong")->isVisible() && !ctl<QPushButton>(m, "btnA")->isVisible());
        QVERIFY(!questionText(m).contains("A. "));
        QVERIFY(ctl<TPictureArea>(m, "imgTest")->hasPicture());
        QVERIFY(Click(m, "btnRight"));
        QCOMPARE(m->Sheet().text(2, 0), cell(3, "3", "对", "0"));
        QCOMPARE(field("tb_Test_Km1", 3, "isWrong"), QString("1"));
        QCOMPARE(field("tb_Test_Km1", 3, "WrongTimes"), QString("1"));
        QVERIFY(Click(m, "btnRight"));  // every wrong answer counts again
        QCOMPARE(field("tb_Test_Km1", 3, "WrongTimes"), QString("2"));
        m->SetAutoRemoveCorrect();
        QVERIFY(Click(m, "btnWrong"));
        QCOMPARE(m->Sheet().text(2, 0), cell(3, "3", "错", "1"));
        QCOMPARE(field("tb_Test_Km1", 3, "isWrong"), QString("0"));
        QVERIFY(m->AutoRemoveCorrect());
    }

    void multipleChoiceToggles() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        WriteText(S, "Car", "5");
        m->ApplyBankKind();
        m->LoadQuestionSet(QString());
        QCOMPARE(m->CurrentTable(), QString("tb_Test_Km4"));
        QVERIFY(ctl<QPushButton>(m, "sbtnSelectedOK")->isVisible() && ctl<QPushButton>(m, "btnD")->isVisible());
        QVERIFY(Click(m, "btnD"));
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("D"));
        QVERIFY(Click(m, "btnB"));
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("BD"));
        QVERIFY(Click(m, "btnD"));
        QVERIFY(Click(m, "btnA"));
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("AB"));
        QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "", "-1", "tb_Test_Km4"));  // letters only toggle
        QCOMPARE(field("tb_Test_Km4", 1, "WrongTimes"), QString("0"));
        setTicked(m, "ckbAutoNext", false);
        QVERIFY(Click(m, "sbtnSelectedOK"));
        QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "AB", "1", "tb_Test_Km4"));
        QVERIFY(ctl<QLabel>(m, "imgRight")->isVisible());
    }

    // Fast hands with "答对自转": the second click of a double click on 对, or a held Y, lands
    // on the next question a moment after the right answer stepped on; it answers nothing there.
    // A click after the double-click interval answers as usual.
    void fastHandsAnswerOnlyTheQuestionShown_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("double click") << false;
        QTest::newRow("key held down") << true;
    }
    void fastHandsAnswerOnlyTheQuestionShown() {
        QFETCH(bool, byKey);
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        setTicked(m, "ckbAutoNext", true);
        QVERIFY(ClickSheetCell(m, 2));  // 对; question 3 is 错
        if (byKey) {
            QApplication::setActiveWindow(m);
            QVERIFY(QTest::qWaitForWindowActive(m));
            HoldKey(m, Qt::Key_Y, 3);
        } else {
            QVERIFY(DoubleClick(ctl<QPushButton>(m, "btnRight")));
        }
        QCOMPARE(m->Sheet().text(1, 0), cell(2, "2", "对", "1"));
        QCOMPARE(m->CurrentNumber(), 3);
        QCOMPARE(m->Sheet().text(2, 0), cell(3, "3", "", "-1"));
        QCOMPARE(field("tb_Test_Km1", 3, "WrongTimes"), QString("0"));
        QCOMPARE(field("tb_Test_Km1", 3, "isWrong").toInt(), 0);
        QVERIFY(!ctl<QLabel>(m, "imgWrong")->isVisible());
        QVERIFY(Click(m, "btnWrong"));  // later: taken
        QCOMPARE(m->Sheet().text(2, 0), cell(3, "3", "错", "1"));
    }

    // A double click is one answer: on a wrong answer its second click adds no second wrong
    // time; on a multiple-choice letter it does not take the letter back. A click of its own
    // later grades again, as every answer given does.
    void doubleClickAnswersOnce() {
        {
            TestApp app;
            app.start();
            TFrmMain *m = app.main();
            QVERIFY(DoubleClick(ctl<QPushButton>(m, "btnA")));  // wrong: the answer is B
            QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "A", "0"));
            QCOMPARE(field("tb_Test_Km1", 1, "WrongTimes"), QString("1"));
            QVERIFY(Click(m, "btnA"));
            QCOMPARE(field("tb_Test_Km1", 1, "WrongTimes"), QString("2"));
        }
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(DoubleClick(ctl<QPushButton>(m, "btnA")));
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("A"));
        QVERIFY(ctl<QPushButton>(m, "sbtnSelectedOK")->isEnabled());
    }

    // "选好了" hands nothing in before a letter is chosen: it is disabled, and turns on and off
    // with the letters.
    void handInNeedsALetter() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        app.start();
        TFrmMain *m = app.main();
        auto *ok = ctl<QPushButton>(m, "sbtnSelectedOK");
        QVERIFY(ok->isVisible());
        QVERIFY(!ok->isEnabled());
        QVERIFY(!Click(ok));
        QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "", "-1", "tb_Test_Km4"));
        QVERIFY(Click(m, "btnA"));
        QVERIFY(ok->isEnabled());
        QVERIFY(Click(m, "btnA"));
        QVERIFY(!ok->isEnabled());
        QCOMPARE(field("tb_Test_Km4", 1, "WrongTimes"), QString("0"));
        QCOMPARE(field("tb_Test_Km4", 1, "isWrong").toInt(), 0);
    }

    void autoNextWrapsAndSteps() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(ClickSheetCell(m, 7));  // 对
        QVERIFY(Click(m, "btnRight"));
        QCOMPARE(m->CurrentNumber(), 1);  // right answer on the last question moves to the first
        QVERIFY(Click(m, "btnPre"));
        QCOMPARE(m->CurrentNumber(), 1);
        QVERIFY(ClickSheetCell(m, 7));
        QVERIFY(Click(m, "btnNext"));
        QCOMPARE(m->CurrentNumber(), 1);
        QVERIFY(Click(m, "btnNext"));
        QCOMPARE(m->CurrentNumber(), 2);
        QVERIFY(questionText(m).startsWith("2. "));
    }

    void resumeOffer_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << true << 5 << "5";
        QTest::newRow("no") << false << 1 << "0";
    }
    void resumeOffer() {
        QFETCH(bool, answer);
        QFETCH(int, expected);
        QFETCH(QString, stored);
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\nCar=2\nLastTestIDcar2=5\n");
        app.dialogs->confirmAnswers << answer;
        app.start();
        QCOMPARE(app.dialogs->confirmations,
                 QStringList{"当前题库：客车类（科目一）\r上次进度：顺序练习到第 5 题，是否继续上次的学习？"});
        QCOMPARE(app.main()->CurrentNumber(), expected);
        QCOMPARE(ReadText(S, "LastTestIDcar2", ""), stored);
        // Every answer in sequential practice stores the position under the stored bank kind.
        QVERIFY(ClickSheetCell(app.main(), 4));
        QVERIFY(Click(app.main(), "btnA"));
        QCOMPARE(ReadText(S, "LastTestIDcar2", ""), QString("4"));
    }

    // A position past the end of the set (the bank changed) is not offered.
    void resumePastTheEndStartsAtOne() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\nLastTestIDcar1=45\n");
        app.start();
        QVERIFY(app.dialogs->confirmations.isEmpty());
        QVERIFY(app.dialogs->messages.isEmpty());
        QCOMPARE(app.main()->CurrentNumber(), 1);
    }

    void progressOnlyInSequentialPractice() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\nCar=abc\n");
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(Click(m, "btnA"));
        QCOMPARE(ReadText(S, "LastTestIDcarabc", ""), QString("1"));  // the key follows the stored text
        m->SetModeLabel("「03.章节练习／顺序练习」");
        QVERIFY(ClickSheetCell(m, 2));
        QVERIFY(Click(m, "btnRight"));
        QCOMPARE(ReadText(S, "LastTestIDcarabc", ""), QString("1"));
    }

    void studyModeCountsDown() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(Choose(m, "cbAutoNext", 1));
        QCOMPARE(ctl<QComboBox>(m, "cbAutoNext")->currentText(), QString("3  秒跳转"));
        QVERIFY(ctl<QLabel>(m, "lblAutoNext")->isVisible());
        QCOMPARE(ctl<QLabel>(m, "lblAutoNext")->text(), QString("3"));
        QVERIFY(ctl<QTimer>(m, "tmAutoNext")->isActive());
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            tick(m, "tmAutoNext");
            seen << ctl<QLabel>(m, "lblAutoNext")->text();
        }
        QCOMPARE(seen, QStringList({"2", "1", "0"}));
        QCOMPARE(m->CurrentNumber(), 1);
        tick(m, "tmAutoNext");
        QCOMPARE(m->CurrentNumber(), 2);
        QCOMPARE(ctl<QLabel>(m, "lblAutoNext")->text(), QString("3"));
        QVERIFY(Choose(m, "cbAutoNext", 0));
        QVERIFY(!ctl<QTimer>(m, "tmAutoNext")->isActive() && !ctl<QLabel>(m, "lblAutoNext")->isVisible());
    }

    // Timer ticks and clicks that arrive while a set is laid out leave the new sheet intact.
    void eventsDuringLoadDoNotBreakTheSheet() {
        TestApp app(SyntheticSources({400, 300, 200, 100}, {}));
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(Choose(m, "cbAutoNext", 1));
        int fired = 0;
        QTimer poke;
        connect(&poke, &QTimer::timeout, m, [&] {
            ++fired;
            tick(m, "tmAutoNext");
            // Whichever of them is shown just now.
            Click(m, "btnA");
            Click(m, "btnRight");
            Click(m, "btnNext");
        });
        poke.start(0);
        m->LoadQuestionSet(" select id, Answer from tb_Test_Km1 order by id desc ");
        poke.stop();
        QVERIFY(fired > 0);
        QCOMPARE(m->SetSize(), 1000);
        for (int n = 1; n <= 1000; ++n) {
            const QString t = m->Sheet().text((n - 1) % 20, (n - 1) / 20);
            QVERIFY2(t.startsWith(QString::number(n) + QString(28, ' ') + "{" + QString::number(1001 - n) + "}"), qPrintable(t));
        }
    }

    void bankKindPageReloads() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\nLastTestIDcar3=2\n");
        app.start();
        TFrmMain *m = app.main();
        TNavPage *page = OpenNavPage(m, 1);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("TFrameSelectCar"));
        app.dialogs->confirmAnswers << true;
        QVERIFY(ClickEntry(page, 2));  // 03.货车类（科目一）
        QCOMPARE(ReadText(S, "Car", ""), QString("3"));
        QCOMPARE(m->PracticeCaption(), QString("货车类（科目一）题库，共8题「01.顺序练习」"));
        QCOMPARE(m->SetSize(), 8);  // chapters 1, 2, 3, 4 and 6
        QCOMPARE(m->Sheet().text(7, 0), cell(8, "9", "", "-1"));
        QCOMPARE(m->CurrentNumber(), 2);
        QCOMPARE(app.dialogs->confirmations.size(), 1);
    }

    void skinsSwitch() {
        TestApp app;
        app.start();
        TNavPage *page = OpenNavPage(app.main(), 8);
        QVERIFY(page);
        QCOMPARE(Control<QTreeWidget>(page, "tv")->topLevelItemCount(), 10);
        const QStringList names = {"TheFrog", "Garnet", "Wood", "UnderWater", "Winter2003",
                                   "Sapphire", "Vista", "Windows8", "AndroidOS", "Cold"};
        for (int i = 9; i >= 0; --i) {
            QVERIFY(ClickEntry(page, i));
            QCOMPARE(Skins::ActiveName(), names[i] + " (internal)");
            QCOMPARE(ReadInteger(S, "Skin", 0), i + 1);
        }
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    void navBarCreatesPagesOnOpening() {
        TestApp app;
        app.start();
        auto *bar = ctl<TNavBar>(app.main(), "sFrameBar1");
        QCOMPARE(bar->itemCount(), 9);
        for (int i = 0; i < 9; ++i) QVERIFY(!bar->page(i) && !bar->isItemOpen(i));
        QVERIFY(Click(bar, "sFrameBar1Item2"));
        QVERIFY(bar->page(2) && bar->page(2)->isVisible());
        QVERIFY(Click(bar, "sFrameBar1Item2"));
        QVERIFY(!bar->page(2)->isVisible());
        QCOMPARE(bar->width(), 185);
        QVERIFY(doubleClickBar(bar));
        QCOMPARE(bar->minimumWidth(), 300);
        QVERIFY(doubleClickBar(bar));
        QCOMPARE(bar->minimumWidth(), 185);
    }

    void keyboardAnswersAndMoves() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        setTicked(m, "ckbAutoNext", false);
        m->activateWindow();
        QTest::keyClick(m, Qt::Key_2);
        QCOMPARE(m->Sheet().text(0, 0), cell(1, "1", "B", "1"));
        QTest::keyClick(m, Qt::Key_Right);
        QCOMPARE(m->CurrentNumber(), 2);
        QTest::keyClick(m, Qt::Key_N);  // 错 on a question whose answer is 对
        QCOMPARE(m->Sheet().text(1, 0), cell(2, "2", "错", "0"));
        QTest::keyClick(m, Qt::Key_A);  // no letter buttons on a true/false question
        QCOMPARE(m->Sheet().text(1, 0), cell(2, "2", "错", "0"));
        QTest::keyClick(m, Qt::Key_Left);
        QCOMPARE(m->CurrentNumber(), 1);
    }

    void pictureZones_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top-left") << QPoint(2, 2) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(498, 1) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(497, 277) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(3, 278) << int(Qt::SizeBDiagCursor);
        QTest::newRow("top") << QPoint(200, 3) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(200, 277) << int(Qt::SizeVerCursor);
        QTest::newRow("right edge") << QPoint(497, 140) << int(Qt::SizeHorCursor);
        QTest::newRow("inside near right") << QPoint(496, 140) << int(Qt::SizeAllCursor);
        QTest::newRow("left edge") << QPoint(0, 140) << int(Qt::SizeHorCursor);
    }
    void pictureZones() {
        QFETCH(QPoint, pos);
        QFETCH(int, cursor);
        QCOMPARE(int(TFrmMain::PictureZoneCursor(pos, QSize(500, 280))), cursor);
    }

    void pictureMovesAndResizes() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        auto *pic = ctl<TPictureArea>(m, "imgTest");
        pic->setGeometry(100, 60, 500, 280);
        QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(2, 150));
        QTest::mouseMove(pic, QPoint(1, 150));
        QCOMPARE(pic->geometry(), QRect(100, 60, 10, 150));  // the corner follows the pointer
        QTest::mouseMove(pic, QPoint(5000, 5000));
        QCOMPARE(pic->width(), m->frameGeometry().width() - 100);
        QCOMPARE(pic->height(), m->frameGeometry().height() - 60);
        QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(2, 2));
        pic->setGeometry(100, 60, 500, 280);
        QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(250, 140));
        QTest::mouseMove(pic, QPoint(260, 100));
        QCOMPARE(pic->pos(), QPoint(110, 20));
        QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(260, 100));
        QTest::mouseMove(pic, QPoint(300, 100));  // released: no move
        QCOMPARE(pic->pos(), QPoint(110, 20));
    }

    void bigPictureWindow() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        auto *big = qobject_cast<TFrmBigPic *>(FindWindow(*app.ctx, "FrmBigPic"));
        QVERIFY(Click(m, "imgTest"));  // question 1 has no picture
        QVERIFY(!big->isVisible());
        QVERIFY(ClickSheetCell(m, 3));
        ctl<TPictureArea>(m, "imgTest")->setGeometry(100, 60, 500, 280);
        QTest::mouseClick(ctl<TPictureArea>(m, "imgTest"), Qt::RightButton, {}, QPoint(250, 140));
        QVERIFY(!big->isVisible());  // only the left button clicks
        QVERIFY(Click(ctl<TPictureArea>(m, "imgTest"), QPoint(250, 140)));
        QVERIFY(big->isVisible());
        QCOMPARE(big->outerSize(), QSize(60, 40 + 30));
        QVERIFY(Control<TPictureArea>(big, "imgTest")->hasPicture());
        QCOMPARE(TFrmBigPic::FittedGeometry(QSize(1000, 630), QSize(1280, 1024)), QRect(280, 197, 1000, 630));
        QCOMPARE(TFrmBigPic::FittedGeometry(QSize(2000, 1530), QSize(1280, 1024)), QRect(0, 0, 1280, 1024));
        QVERIFY(ClickSheetCell(m, 4));  // an animation
        QVERIFY(ctl<TPictureArea>(m, "imgTest")->isAnimated());
    }

    void bankErrorsAreReportedAndWindowStaysUsable() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(RunStatement(" drop view vb_Chapter_Km1 "));
        QVERIFY(Click(m, "btnNext"));
        QCOMPARE(app.dialogs->messages.size(), 1);
        QCOMPARE(app.dialogs->messages[0], QString("题库缺少程序需要的内容，可能不完整或版本不符。"));
        QCOMPARE(app.dialogs->severities[0], Severity::Error);
        QVERIFY(app.dialogs->details[0].endsWith("no such table: vb_Chapter_Km1"));
        const QString before = m->Sheet().text(0, 0);
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, m->LoadQuestionSet(" select nothing from nowhere "));
        QCOMPARE(m->Sheet().text(0, 0), before);  // the previous sheet stays
        QCOMPARE(app.dialogs->messages.size(), 1);
    }

    void unknownBankKindEndsOnSmallCarBank() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\nCar=7\n");
        app.start();
        QCOMPARE(app.dialogs->messages, QStringList{"题库缺少程序需要的内容，可能不完整或版本不符。"});
        QCOMPARE(app.dialogs->details, QStringList{"Field Title Not found. Empty dataset"});
        QCOMPARE(app.main()->PracticeCaption(), QString("小车类（科目一）题库，共7题「01.顺序练习」"));
    }

    void memoryTrimEveryTenTicks() {
        TestApp app;
        TFrmMain *m = app.main();
        for (int i = 0; i < 9; ++i) tick(m, "tmClearMemory");
        QCOMPARE(m->MemoryTrimCounter(), 1);
        tick(m, "tmClearMemory");
        QCOMPARE(m->MemoryTrimCounter(), 10);
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
