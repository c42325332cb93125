// The practice selection windows on the small fixture bank. Subject 1 there: chapter 1 holds
// ids 1-3, chapter 2 ids 4-5, chapter 3 id 6, chapter 4 id 7, chapter 5 (bus) id 8, chapter 6
// (truck) id 9. Subject 4: chapter 1 ids 1-2, chapter 2 id 3.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "settings/SettingsKeys.h"
#include "core/bank/BankKind.h"
#include "modes/ChapterFrm.h"
#include "GuiTestSupport.h"
#include "settings/IniHelper.h"
#include "LoadedSet.h"
#include "practice/MainFrm.h"
#include "modes/SpecialFrm.h"
#include "ui/CounterBoxes.h"
#include "data/SqliteHelper.h"
#include "modes/WrongFrm.h"

using Statements::Order;

namespace {

QString settingsWithCar(int kind) { return SettingsWith(QStringLiteral("Car=%1\r\n").arg(kind)); }

QString storedCar() { return ReadText(SettingsKey::Section, SettingsKey::Car, QString()); }

QString statement(const QStringList &fragments) {
    QString s;
    for (const QString &f : fragments) s += f + QStringLiteral("\r\n");
    return s;
}


int scalar(const QString &sql) { return RunSelection(sql)->GetFields(0).toInt(); }

// Opens a selection window as the learner does: its entry on the subject page of the
// navigation bar ("03.章节练习", "04.专项练习", "05.错题练习").
template <typename W>
W *shown(TestApp &app, const QString &name) {
    static const QStringList entries = {"Chapter", "Special", "Wrong"};
    const int page = name.startsWith("FrmKm4") ? 5 : 2;
    const int entry = 2 + static_cast<int>(entries.indexOf(name.mid(6)));
    if (!ClickEntry(OpenNavPage(app.main(), page), entry)) QTest::qFail("entry not clicked", __FILE__, __LINE__);
    return qobject_cast<W *>(FindWindow(*app.ctx, name));
}

// Ticks every box shown under a window by clicking it, closes the window and opens it again.
template <typename W>
W *tickedAndShownAgain(TestApp &app, const QString &name) {
    W *w = shown<W>(app, name);
    for (QCheckBox *cb : w->template findChildren<QCheckBox *>())
        if (cb->isVisible() && !(Click(cb) && cb->isChecked())) QTest::qFail("box not ticked", __FILE__, __LINE__);
    w->close();
    return shown<W>(app, name);
}

Order orderOf(const QString &buttonName) {
    return buttonName == QLatin1String("sbtnOrder") ? Order::Sequential : Order::Random;
}

QString labelOf(const QString &mode, const QString &buttonName) {
    return QStringLiteral("「") + mode +
           (buttonName == QLatin1String("sbtnOrder") ? QStringLiteral("／顺序练习」") : QStringLiteral("／随机练习」"));
}

// The checks of every start: the window closed, built the expected statement, and the main
// window loaded the expected questions on the expected bank, with the mode label.
void verifyStarted(const TestApp &app, const TModeForm *w, const QString &button, const QStringList &fragments,
                   const QString &ids, const QString &car, const QString &mode) {
    QVERIFY(!w->isVisible());
    QCOMPARE(w->Selection(orderOf(button)), statement(fragments));
    QCOMPARE(LoadedIds(app.main(), button == "sbtnRandom"), ids);
    QCOMPARE(storedCar(), car);
    QCOMPARE(app.main()->BankKind(), car.toInt());
    QCOMPARE(app.main()->CurrentTable(), BankKind::Table(car.toInt()));
    QVERIFY(app.main()->PracticeCaption().endsWith(labelOf(mode, button)));
}

bool isFixedSize(const QWidget *w) { return w->minimumSize() == w->maximumSize() && w->minimumWidth() > 0; }

// Questions in the wrong-question books: subject 1 ids 1 (once), 3 (3 times), 8 (bus, twice),
// 9 (truck, 5 times); subject 4 id 2 (once).
void fillWrongBooks() {
    RunStatement("update tb_Test_Km1 set isWrong = 1, WrongTimes = 1 where id = 1");
    RunStatement("update tb_Test_Km1 set isWrong = 1, WrongTimes = 3 where id = 3");
    RunStatement("update tb_Test_Km1 set isWrong = 1, WrongTimes = 2 where id = 8");
    RunStatement("update tb_Test_Km1 set isWrong = 1, WrongTimes = 5 where id = 9");
    RunStatement("update tb_Test_Km4 set isWrong = 1, WrongTimes = 1 where id = 2");
}

}  // namespace

class TstModes : public QObject {
    Q_OBJECT
private slots:
    // --- Chapter practice ---

    void chapterWindowOffersTheChaptersOfTheBankKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("note");
        QTest::newRow("small car") << 1 << "1,2,3,4" << "【小车（科目一）】章节练习" << false;
        QTest::newRow("bus") << 2 << "1,2,3,4,5" << "【客车（科目一）】章节练习" << false;
        QTest::newRow("truck") << 3 << "1,2,3,4,6" << "【货车（科目一）】章节练习" << false;
        QTest::newRow("reinstatement") << 4 << "1,2,3" << "【恢复驾驶资格类（科目一）】章节练习" << false;
        QTest::newRow("subject 4 current") << 5 << "1,2,3,4" << "【小车（科目一）】章节练习" << true;
    }
    void chapterWindowOffersTheChaptersOfTheBankKind() {
        QFETCH(int, kind);
        QFETCH(QString, visible);
        QFETCH(QString, caption);
        QFETCH(bool, note);
        TestApp app(QStringLiteral("small"), settingsWithCar(kind));
        app.start();
        // Boxes ticked at an earlier showing come back unticked.
        auto *w = tickedAndShownAgain<TFrmChapterBase>(app, "FrmKm1Chapter");

        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->NotedKind(), kind);
        QStringList shownBoxes;
        QList<int> tops;
        for (int n = 1; n <= 6; ++n) {
            auto *cb = app.find<QCheckBox>("FrmKm1Chapter", QString("cbChapterKm1_%1").arg(n));
            QVERIFY(!cb->isChecked());
            QCOMPARE(cb->parentWidget()->objectName(), QString("gbChapter1"));
            QCOMPARE(cb->toolTip(), QString("注意：根据“当前操作”的选择来显示的"));
            if (!cb->isVisible()) continue;
            shownBoxes << QString::number(n);
            tops << cb->geometry().top();
        }
        QCOMPARE(shownBoxes.join(','), visible);
        // The shown chapters stand one under the other at even steps (no gap for a hidden one).
        for (int i = 2; i < tops.size(); ++i) QCOMPARE(tops[i] - tops[i - 1], tops[1] - tops[0]);
        QCOMPARE(app.find<QCheckBox>("FrmKm1Chapter", "cbChapterKm1_1")->text(), QString("一.道路交通安全法律、法规和规章(3题)"));
        QCOMPARE(app.find<QCheckBox>("FrmKm1Chapter", "cbChapterKm1_6")->text(), QString("五.货车专用试题(1题)"));
        auto *msg = app.find<QLabel>("FrmKm1Chapter", "lblMsg");
        QCOMPARE(msg->isVisible(), note);
        QCOMPARE(msg->text(), QString("当前题库是【科目四】，\r\n当点击【顺序练习】或【随机练习】将默认切换到【小车（科目一）】\r\n"
                                      "如需学习【客车、货车、恢复驾驶资格（科目一）】，请先通过【选择车型】切换车型。"));
        QVERIFY(isFixedSize(w));
        QCOMPARE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
    }

    void subject4ChapterWindowShowsAllSevenChapters() {
        TestApp app(QStringLiteral("small"), settingsWithCar(2));
        app.start();
        auto *w = tickedAndShownAgain<TFrmChapterBase>(app, "FrmKm4Chapter");
        QCOMPARE(w->windowTitle(), QString("【科目四】章节练习"));
        QCOMPARE(w->findChild<QLabel *>("lblMsg"), nullptr);
        for (int n = 1; n <= 7; ++n) {
            auto *cb = app.find<QCheckBox>("FrmKm4Chapter", QString("cbChapterKm4_%1").arg(n));
            QVERIFY(cb->isVisible());
            QVERIFY(!cb->isChecked());
            QCOMPARE(cb->parentWidget()->objectName(), QString("gbChapter4"));
        }
        QCOMPARE(app.find<QCheckBox>("FrmKm4Chapter", "cbChapterKm4_1")->text(), QString("一.违法行为综合判断与案例分析(2题)"));
        QCOMPARE(app.find<QCheckBox>("FrmKm4Chapter", "cbChapterKm4_7")->text(),
                 QString("七.交通事故救护及常见危险化学品处置常识(0题)"));
    }

    void chapterStartLoadsTheTickedChapters_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("car");
        QTest::addColumn<QString>("bank");  // the caption without the mode label
        const QString km1 = " from tb_Test_Km1 ", km4 = " from tb_Test_Km4 ";
        const QString seq = " order by id asc ", rnd = " order by random() ";
        QTest::newRow("bus chapter only")
            << "FrmKm1Chapter" << 2 << QList<int>{5} << "sbtnOrder"
            << QStringList{" select id, Answer ", km1, " where ChapterID in ( 5 ) ", seq} << "8" << "2"
            << "客车类（科目一）题库，共8题";
        QTest::newRow("small car 1 and 3 at random")
            << "FrmKm1Chapter" << 1 << QList<int>{1, 3} << "sbtnRandom"
            << QStringList{" select id, Answer ", km1, " where ChapterID in ( 1,3 ) ", rnd} << "1,2,3,6" << "1"
            << "小车类（科目一）题库，共7题";
        QTest::newRow("subject 4 current switches to small car")
            << "FrmKm1Chapter" << 5 << QList<int>{1, 4} << "sbtnOrder"
            << QStringList{" select id, Answer ", km1, " where ChapterID in ( 1,4 ) ", seq} << "1,2,3,7" << "1"
            << "小车类（科目一）题库，共7题";
        QTest::newRow("nothing ticked gives an empty set")
            << "FrmKm1Chapter" << 4 << QList<int>{} << "sbtnOrder"
            << QStringList{" select id, Answer ", km1, " where ChapterID in (  ) ", seq} << "" << "4"
            << "恢复驾驶资格类（科目一）题库，共6题";
        QTest::newRow("subject 4 from the bus bank")
            << "FrmKm4Chapter" << 2 << QList<int>{2} << "sbtnRandom"
            << QStringList{" select id, Answer ", km4, " where ChapterID in ( 2 ) ", rnd} << "3" << "5"
            << "安全文明驾驶常识类（科目四）题库，共3题";
        QTest::newRow("subject 4 all chapters")
            << "FrmKm4Chapter" << 5 << QList<int>{1, 2, 3, 4, 5, 6, 7} << "sbtnOrder"
            << QStringList{" select id, Answer ", km4, " where ChapterID in ( 1,2,3,4,5,6,7 ) ", seq} << "1,2,3" << "5"
            << "安全文明驾驶常识类（科目四）题库，共3题";
    }
    void chapterStartLoadsTheTickedChapters() {
        QFETCH(QString, window);
        QFETCH(int, kind);
        QFETCH(QList<int>, ticks);
        QFETCH(QString, button);
        QFETCH(QStringList, fragments);
        QFETCH(QString, ids);
        QFETCH(QString, car);
        QFETCH(QString, bank);
        TestApp app(QStringLiteral("small"), settingsWithCar(kind));
        app.start();
        auto *w = shown<TFrmChapterBase>(app, window);
        const QString km = window.mid(3, 3);
        for (int n : ticks) QVERIFY(Click(w, QString("cbChapter%1_%2").arg(km).arg(n)));
        QVERIFY(Click(w, button));

        verifyStarted(app, w, button, fragments, ids, car, "03.章节练习");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(app.main()->PracticeCaption(), bank + labelOf("03.章节练习", button));
        QVERIFY(app.dialogs->confirmations.isEmpty());  // chapter practice offers no resume
    }

    void keyboardTicksChaptersAndStartsPractice() {
        TestApp app(QStringLiteral("small"), settingsWithCar(5));
        app.start();
        auto *w = shown<TFrmChapterBase>(app, "FrmKm4Chapter");
        QApplication::setActiveWindow(w);  // the offscreen platform does not activate child windows itself
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *cb = app.find<QCheckBox>("FrmKm4Chapter", "cbChapterKm4_2");
        cb->setFocus();
        Key(cb, Qt::Key_Space);
        QVERIFY(cb->isChecked());
        // Tab walks on to the buttons; Enter presses the focused one.
        QStringList walked;
        for (int i = 0; i < 12 && QApplication::focusWidget()->objectName() != "sbtnRandom"; ++i) {
            Key(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(walked.contains("sbtnOrder") && walked.last() == "sbtnRandom", qPrintable(walked.join(' ')));
        Key(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QCOMPARE(LoadedIds(app.main()), QString("3"));
        QVERIFY(app.main()->PracticeCaption().endsWith("「03.章节练习／随机练习」"));

        // Enter elsewhere presses the default button: sequential practice.
        w = shown<TFrmChapterBase>(app, "FrmKm4Chapter");
        QApplication::setActiveWindow(w);
        cb = app.find<QCheckBox>("FrmKm4Chapter", "cbChapterKm4_1");
        cb->setFocus();
        Key(cb, Qt::Key_Space);
        Key(cb, Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QCOMPARE(LoadedIds(app.main()), QString("1,2"));
        QVERIFY(app.main()->PracticeCaption().endsWith("「03.章节练习／顺序练习」"));

        // Esc closes the window and loads nothing.
        w = shown<TFrmChapterBase>(app, "FrmKm4Chapter");
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        Key(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(LoadedIds(app.main()), QString("1,2"));
    }

    // A subject-1 window left open while the learner switches to subject 4 starts on the
    // subject-1 table its selection is built for.
    void windowLeftOpenAcrossSubjectSwitch_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("ids");
        QTest::newRow("chapter") << "FrmKm1Chapter" << "cbChapterKm1_1" << "1,2,3";
        QTest::newRow("special") << "FrmKm1Special" << "" << "1,2,3,4,5,6,7";
        QTest::newRow("wrong") << "FrmKm1Wrong" << "" << "3,1";
    }
    void windowLeftOpenAcrossSubjectSwitch() {
        QFETCH(QString, window);
        QFETCH(QString, tick);
        QFETCH(QString, ids);
        TestApp app(QStringLiteral("small"), settingsWithCar(1));
        fillWrongBooks();
        app.start();
        auto *w = shown<TModeForm>(app, window);
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 5), 0));  // 【科目四】 01.顺序练习
        QCOMPARE(app.main()->BankKind(), 5);
        QVERIFY(w->isVisible());
        if (!tick.isEmpty()) QVERIFY(Click(Control<QCheckBox>(w, tick)));
        QVERIFY(Click(w, "sbtnOrder"));
        QCOMPARE(app.main()->BankKind(), 1);
        QCOMPARE(storedCar(), QString("1"));
        QCOMPARE(app.main()->CurrentTable(), QString("tb_Test_Km1"));
        QCOMPARE(LoadedIds(app.main()), ids);
    }

    // A subject-1 window left open while the learner chooses another subject-1 kind (bus to
    // truck) does not start on the kind it was opened for: it says so and lists the new kind.
    void windowLeftOpenAcrossKindSwitchSaysSo_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("chapter") << "FrmKm1Chapter";
        QTest::newRow("special") << "FrmKm1Special";
        QTest::newRow("wrong") << "FrmKm1Wrong";
    }
    void windowLeftOpenAcrossKindSwitchSaysSo() {
        QFETCH(QString, window);
        TestApp app(QStringLiteral("small"), settingsWithCar(2));
        fillWrongBooks();
        app.start();
        auto *w = shown<TModeForm>(app, window);
        QVERIFY(w->windowTitle().startsWith("【客车（科目一）】"));
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 1), 2));  // 选择车型: 03.货车类（科目一）
        QCOMPARE(app.main()->BankKind(), 3);
        const QString caption = app.main()->PracticeCaption();
        QVERIFY(Click(w, "sbtnOrder"));
        QCOMPARE(app.main()->BankKind(), 3);
        QCOMPARE(app.main()->PracticeCaption(), caption);
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY2(app.dialogs->messages[0].contains("【货车（科目一）】"), qPrintable(app.dialogs->messages[0]));
        QVERIFY(w->isVisible());
        QVERIFY2(w->windowTitle().startsWith("【货车（科目一）】"), qPrintable(w->windowTitle()));
    }

    // --- Special-category practice ---

    void specialWindowCountsForTheBankKind_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("captionA");
        QTest::addColumn<QString>("captionR");
        QTest::newRow("small car") << "FrmKm1Special" << 1 << "【小车（科目一）】专项练习" << false << "A.文字题(5题)"
                                   << "R.灯光题(1题)";
        QTest::newRow("bus") << "FrmKm1Special" << 2 << "【客车（科目一）】专项练习" << false << "A.文字题(6题)"
                             << "R.灯光题(1题)";
        QTest::newRow("truck") << "FrmKm1Special" << 3 << "【货车（科目一）】专项练习" << false << "A.文字题(6题)"
                               << "R.灯光题(1题)";
        QTest::newRow("reinstatement") << "FrmKm1Special" << 4 << "【恢复驾驶资格类（科目一）】专项练习" << false
                                       << "A.文字题(4题)" << "R.灯光题(1题)";
        QTest::newRow("subject 4 current") << "FrmKm1Special" << 5 << "【小车（科目一）】专项练习" << true
                                           << "A.文字题(5题)" << "R.灯光题(1题)";
        QTest::newRow("subject 4") << "FrmKm4Special" << 1 << "【科目四】专项练习" << false << "A.文字题(2题)"
                                   << "R.灯光题(1题)";
    }
    void specialWindowCountsForTheBankKind() {
        QFETCH(QString, window);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(bool, note);
        QFETCH(QString, captionA);
        QFETCH(QString, captionR);
        TestApp app(QStringLiteral("small"), settingsWithCar(kind));
        app.start();
        auto *w = tickedAndShownAgain<TFrmSpecialBase>(app, window);

        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(app.find<QCheckBox>(window, "cbSpecialA")->text(), captionA);
        QCOMPARE(app.find<QCheckBox>(window, "cbSpecialR")->text(), captionR);
        auto *msg = w->findChild<QLabel *>("lblMsg");
        QCOMPARE(msg && msg->isVisible(), note);
        // All eighteen boxes, unticked, in group order inside gbSpecial.
        QString order;
        for (QCheckBox *cb : Control<QGroupBox>(w, "gbSpecial")->findChildren<QCheckBox *>()) {
            QVERIFY(cb->isVisible());
            QVERIFY(!cb->isChecked());
            order += cb->objectName().right(1);
        }
        QCOMPARE(order, QString("OQMNPLKJIHBGFEDCAR"));
        QVERIFY(isFixedSize(w));
    }

    void specialStartLoadsTheTickedCategories_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("car");
        const QString sel = " select id, Answer ", km1 = " from tb_Test_Km1 ", km4 = " from tb_Test_Km4 ";
        const QString seq = " order by id asc ", rnd = " order by random() ";
        QTest::newRow("truck J and K, K first")
            << "FrmKm1Special" << 3 << "JK" << "sbtnOrder"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4,6 ) ",
                           " and (  SpecialID like '%K%' or SpecialID like '%J%'  )", seq}
            << "6" << "3";
        QTest::newRow("subject 4 current: small-car chapters")
            << "FrmKm1Special" << 5 << "E" << "sbtnRandom"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4 ) ", " and (  SpecialID like '%E%'  )", rnd}
            << "2,3,5,7" << "1";
        QTest::newRow("A and C: each question once")
            << "FrmKm1Special" << 1 << "AC" << "sbtnOrder"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4 ) ",
                           " and (  SpecialID like '%C%' or SpecialID like '%A%'  )", seq}
            << "1,2,4,5,6,7" << "1";
        QTest::newRow("nothing ticked: whole bus bank")
            << "FrmKm1Special" << 2 << "" << "sbtnOrder"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4,5 ) ", seq} << "1,2,3,4,5,6,7,8" << "2";
        QTest::newRow("subject 4 R from the bus bank")
            << "FrmKm4Special" << 2 << "R" << "sbtnOrder"
            << QStringList{sel, km4, " where  SpecialID like '%R%' ", seq} << "2" << "5";
        QTest::newRow("subject 4 nothing ticked")
            << "FrmKm4Special" << 5 << "" << "sbtnRandom" << QStringList{sel, km4, rnd} << "1,2,3" << "5";
    }
    void specialStartLoadsTheTickedCategories() {
        QFETCH(QString, window);
        QFETCH(int, kind);
        QFETCH(QString, letters);
        QFETCH(QString, button);
        QFETCH(QStringList, fragments);
        QFETCH(QString, ids);
        QFETCH(QString, car);
        TestApp app(QStringLiteral("small"), settingsWithCar(kind));
        app.start();
        auto *w = shown<TFrmSpecialBase>(app, window);
        for (QChar c : letters) QVERIFY(Click(w, QString("cbSpecial") + c));
        QVERIFY(Click(w, button));

        verifyStarted(app, w, button, fragments, ids, car, "04.专项练习");
    }

    // The counter routine serves any eighteen boxes (the maintenance windows use kind 0).
    void refreshSpecialCountersSetsAnyBoxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("captionA");
        QTest::addColumn<QString>("captionE");
        QTest::newRow("all of subject 1") << 0 << "A.文字题(7题)" << "E.判断题(5题)";
        QTest::newRow("bus") << 2 << "A.文字题(6题)" << "E.判断题(4题)";
        QTest::newRow("reinstatement") << 4 << "A.文字题(4题)" << "E.判断题(3题)";
        QTest::newRow("subject 4") << 5 << "A.文字题(2题)" << "E.判断题(1题)";
        QTest::newRow("unknown kind keeps captions") << 9 << "A" << "E";
    }
    void refreshSpecialCountersSetsAnyBoxes() {
        QFETCH(int, kind);
        QFETCH(QString, captionA);
        QFETCH(QString, captionE);
        BankDir bank;
        QWidget host;
        QList<QCheckBox *> boxes;
        for (int i = 0; i < 18; ++i) boxes << new QCheckBox(QString(QChar('A' + i)), &host);
        RefreshSpecialCounters(kind, boxes);
        QCOMPARE(boxes[0]->text(), captionA);
        QCOMPARE(boxes[4]->text(), captionE);
    }

    // --- Wrong-question book ---

    void wrongWindowShowsTheBookOfTheBankKind_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("count");
        QTest::newRow("small car") << "FrmKm1Wrong" << 1 << "【小车（科目一）】错题练习" << "当前题库错题数量有：2 题";
        QTest::newRow("bus") << "FrmKm1Wrong" << 2 << "【客车（科目一）】错题练习" << "当前题库错题数量有：3 题";
        QTest::newRow("truck") << "FrmKm1Wrong" << 3 << "【货车（科目一）】错题练习" << "当前题库错题数量有：3 题";
        QTest::newRow("subject 4 current") << "FrmKm1Wrong" << 5 << "【小车（科目一）】错题练习"
                                           << "当前题库错题数量有：2 题";
        QTest::newRow("subject 4") << "FrmKm4Wrong" << 1 << "【科目四】错题练习" << "当前题库错题数量有：1 题";
    }
    void wrongWindowShowsTheBookOfTheBankKind() {
        QFETCH(QString, window);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, count);
        TestApp app(QStringLiteral("small"), settingsWithCar(kind));
        fillWrongBooks();
        app.start();
        auto *w = shown<TFrmWrongBase>(app, window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(app.find<QLabel>(window, "lblMsg")->text(), count);
        QCOMPARE(app.find<QLabel>(window, "sLabel1")->text(),
                 QString("错题练习试题组成：\r\n\r\n1、练习中手工设置为错题的试题。\r\n\r\n2、软件自动记录练习中答错的试题。"
                         "\r\n\r\n3、软件自动记录模拟考试中答错的试题。"));
        QCOMPARE(Control<QPushButton>(w, "sbtnOrder")->toolTip(), QString("按做错累计次数从多到少顺序！"));
        QVERIFY(isFixedSize(w));
    }

    void wrongStartPractisesTheBook_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("car");
        const QString sel = " select id, Answer ", km1 = " from tb_Test_Km1 ", km4 = " from tb_Test_Km4 ";
        const QString most = " order by WrongTimes desc ", rnd = " order by random() ";
        QTest::newRow("bus, most often wrong first")
            << "FrmKm1Wrong" << 2 << "sbtnOrder"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4,5 ) ", " and isWrong = 1 ", most} << "3,8,1" << "2";
        QTest::newRow("truck at random")
            << "FrmKm1Wrong" << 3 << "sbtnRandom"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4,6 ) ", " and isWrong = 1 ", rnd} << "1,3,9" << "3";
        QTest::newRow("subject 4 current switches to small car")
            << "FrmKm1Wrong" << 5 << "sbtnOrder"
            << QStringList{sel, km1, " where ChapterID in ( 1,2,3,4 ) ", " and isWrong = 1 ", most} << "3,1" << "1";
        QTest::newRow("subject 4") << "FrmKm4Wrong" << 1 << "sbtnOrder"
                                   << QStringList{sel, km4, " where isWrong = 1 ", most} << "2" << "5";
    }
    void wrongStartPractisesTheBook() {
        QFETCH(QString, window);
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(QStringList, fragments);
        QFETCH(QString, ids);
        QFETCH(QString, car);
        TestApp app(QStringLiteral("small"), settingsWithCar(kind));
        fillWrongBooks();
        app.start();
        auto *w = shown<TFrmWrongBase>(app, window);
        QVERIFY(Click(w, button));

        verifyStarted(app, w, button, fragments, ids, car, "05.错题练习");
        QVERIFY(!app.main()->AutoRemoveCorrect());
    }

    // "清空错题" empties the book and the wrong counts of every bank kind of the subject;
    // "清空累错" only the counts, and the shown count stays. The other subject is not touched.
    void clearActionsActOnTheWholeSubjectTable_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("message");
        QTest::newRow("book, subject 1") << "FrmKm1Wrong" << "sbtnClear" << "tb_Test_Km1" << "tb_Test_Km4"
                                         << "清空科目一错题成功！";
        QTest::newRow("book, subject 4") << "FrmKm4Wrong" << "sbtnClear" << "tb_Test_Km4" << "tb_Test_Km1"
                                         << "清空科目四错题成功！";
        QTest::newRow("counts, subject 1") << "FrmKm1Wrong" << "sbtnClearWrongTimesZero" << "tb_Test_Km1"
                                           << "tb_Test_Km4" << "清空科目一累计错误次数成功！";
        QTest::newRow("counts, subject 4") << "FrmKm4Wrong" << "sbtnClearWrongTimesZero" << "tb_Test_Km4"
                                           << "tb_Test_Km1" << "清空科目四累计错误次数成功！";
    }
    void clearActionsActOnTheWholeSubjectTable() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, table);
        QFETCH(QString, other);
        QFETCH(QString, message);
        TestApp app(QStringLiteral("small"), settingsWithCar(2));
        fillWrongBooks();
        app.start();
        const QString otherState = "select count(*) * 100 + sum(WrongTimes) from " + other + " where isWrong = 1";
        const int otherBefore = scalar(otherState);
        const int wrongBefore = scalar("select count(*) from " + table + " where isWrong = 1");
        auto *w = shown<TFrmWrongBase>(app, window);
        const QString countBefore = app.find<QLabel>(window, "lblMsg")->text();
        QVERIFY(Click(w, button));

        const bool book = button == "sbtnClear";
        QCOMPARE(app.dialogs->messages, QStringList{message});
        QCOMPARE(scalar("select sum(WrongTimes) from " + table), 0);
        QCOMPARE(scalar("select count(*) from " + table + " where isWrong = 1"), book ? 0 : wrongBefore);
        QCOMPARE(app.find<QLabel>(window, "lblMsg")->text(), book ? QString("当前题库错题数量有：0 题") : countBefore);
        QCOMPARE(scalar(otherState), otherBefore);
        QVERIFY(w->isVisible());
        if (!book) return;

        // Practising the empty book loads an empty set, without a message.
        QVERIFY(Click(w, "sbtnOrder"));
        QCOMPARE(app.main()->SetSize(), 0);
        QCOMPARE(app.dialogs->messages.size(), 1);
    }

    // Each clear asks first, naming how many questions it touches; No clears nothing.
    void clearAsksFirst_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("book, subject 1") << "FrmKm1Wrong" << "sbtnClear" << "确定清空科目一全部车型的错题（共 4 题）吗？";
        QTest::newRow("counts, subject 1") << "FrmKm1Wrong" << "sbtnClearWrongTimesZero"
                                           << "确定清空科目一全部车型的累计错误次数（共 4 题）吗？";
        QTest::newRow("book, subject 4") << "FrmKm4Wrong" << "sbtnClear" << "确定清空科目四的错题（共 1 题）吗？";
    }
    void clearAsksFirst() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, question);
        TestApp app(QStringLiteral("small"), settingsWithCar(1));
        fillWrongBooks();
        app.start();
        auto *w = shown<TFrmWrongBase>(app, window);
        const QString state = "select count(*) * 100 + sum(WrongTimes) from tb_Test_Km1 where isWrong = 1";
        const int before = scalar(state) + scalar("select sum(WrongTimes) from tb_Test_Km4");
        app.dialogs->confirmations.clear();
        app.dialogs->confirmAnswers = {false};
        QVERIFY(Click(w, button));
        QCOMPARE(app.dialogs->confirmations, QStringList{question});
        QVERIFY(app.dialogs->messages.isEmpty());
        QCOMPARE(scalar(state) + scalar("select sum(WrongTimes) from tb_Test_Km4"), before);
        // The clear buttons stand in a row of their own, above the start buttons.
        QVERIFY(Control<QWidget>(w, button)->geometry().bottom() < Control<QWidget>(w, "sbtnOrder")->geometry().top());
    }

    // A clear asks with 否 as the default; after 否 the keyboard focus is where it was (on 顺序练习,
    // the button Enter means), so Enter then starts practice and clears nothing. Nothing to clear
    // is said without asking.
    void clearDefaultsToNoAndKeepsTheFocus_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("nothing");
        QTest::newRow("book") << "sbtnClear" << "没有可清空的科目一全部车型的错题（共 0 题）。";
        QTest::newRow("counts") << "sbtnClearWrongTimesZero" << "没有可清空的科目一全部车型的累计错误次数（共 0 题）。";
    }
    void clearDefaultsToNoAndKeepsTheFocus() {
        QFETCH(QString, button);
        QFETCH(QString, nothing);
        TestApp app(QStringLiteral("small"), settingsWithCar(1));
        app.start();
        auto *w = shown<TFrmWrongBase>(app, "FrmKm1Wrong");
        QVERIFY(Click(w, button));
        QCOMPARE(app.dialogs->messages, QStringList{nothing});
        QVERIFY(app.dialogs->confirmations.isEmpty());
        app.dialogs->messages.clear();

        fillWrongBooks();
        const QString state = "select count(*) * 100 + sum(WrongTimes) from tb_Test_Km1 where isWrong = 1";
        const int before = scalar(state);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(w, "sbtnOrder"));
        app.dialogs->confirmAnswers = {false};
        QVERIFY(Click(w, button));
        QCOMPARE(app.dialogs->deletions, app.dialogs->confirmations);
        QCOMPARE(app.dialogs->confirmations.size(), 1);
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(w, "sbtnOrder"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w->isVisible());  // practice started
        QCOMPARE(app.dialogs->confirmations.size(), 1);
        QCOMPARE(scalar(state), before);
    }

    // A clear that the bank refuses reports only the bank's error, not a success.
    void refusedClearReportsNoSuccess_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("book") << "sbtnClear";
        QTest::newRow("counts") << "sbtnClearWrongTimesZero";
    }
    void refusedClearReportsNoSuccess() {
        QFETCH(QString, button);
        TestApp app(QStringLiteral("small"), settingsWithCar(1));
        fillWrongBooks();
        RunStatement("create trigger no_clear before update on tb_Test_Km1 begin select raise(abort, 'read only'); end");
        app.start();
        auto *w = shown<TFrmWrongBase>(app, "FrmKm1Wrong");
        QVERIFY(Click(w, button));
        QVERIFY(!app.dialogs->messages.isEmpty());
        for (int i = 0; i < app.dialogs->messages.size(); ++i) {
            QCOMPARE(app.dialogs->messages[i], QString("题库拒绝了这项修改，内容未保存。"));
            QVERIFY2(app.dialogs->details[i].contains("read only"), qPrintable(app.dialogs->details[i]));
        }
        QCOMPARE(scalar("select count(*) from tb_Test_Km1 where isWrong = 1"), 4);
        QCOMPARE(app.find<QLabel>("FrmKm1Wrong", "lblMsg")->text(), QString("当前题库错题数量有：2 题"));
    }

    // Once turned on, automatic removal stays on for the rest of the run, and a right answer
    // then takes the question out of the book.
    void autoRemoveCorrectStaysOn() {
        TestApp app(QStringLiteral("small"), settingsWithCar(1));
        fillWrongBooks();
        app.start();
        auto *w1 = shown<TFrmWrongBase>(app, "FrmKm1Wrong");
        auto *tick = app.find<QCheckBox>("FrmKm1Wrong", "cbAutoSetIsWrongFalse");
        QVERIFY(!tick->isChecked());
        QVERIFY(Click(w1, "sbtnOrder"));
        QVERIFY(!app.main()->AutoRemoveCorrect());

        shown<TFrmWrongBase>(app, "FrmKm1Wrong");
        QVERIFY(Click(tick));
        QVERIFY(Click(w1, "sbtnOrder"));
        QVERIFY(app.main()->AutoRemoveCorrect());
        // Question id 3 comes first (answer 错); answering it right removes it from the book.
        QCOMPARE(app.main()->CurrentId(), QString("3"));
        QVERIFY(Click(app.main(), "btnWrong"));
        QCOMPARE(scalar("select isWrong from tb_Test_Km1 where id = 3"), 0);

        shown<TFrmWrongBase>(app, "FrmKm1Wrong");
        QVERIFY(tick->isChecked());  // the box keeps its state between showings
        QVERIFY(Click(tick));
        QVERIFY(Click(w1, "sbtnRandom"));
        auto *w4 = shown<TFrmWrongBase>(app, "FrmKm4Wrong");
        QVERIFY(Click(w4, "sbtnOrder"));
        QVERIFY(app.main()->AutoRemoveCorrect());
    }
};

QTEST_MAIN(TstModes)
#include "tst_modes.moc"
