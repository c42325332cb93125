// The navigation bar pages, the article window and the information window, on the small
// fixture's questions with generated articles (article 8 of tb_Guide_Km1 is missing).

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "settings/SettingsKeys.h"
#include "GuiTestSupport.h"
#include "settings/IniHelper.h"
#include "LoadedSet.h"
#include "practice/MainFrm.h"
#include "ui/NavBar.h"
#include "nav/NavPage.h"
#include "settings/Secrets.h"
#include "nav/ShowGuideFrm.h"

namespace {

const QList<QPair<QString, int>> kArticleCounts = {{"tb_Guide_SignUp", 11}, {"tb_Guide_Km1", 7}, {"tb_Guide_Km2", 6},
                                                   {"tb_Guide_Km3", 9},     {"tb_Guide_Km4", 2}, {"tb_Guide_End", 4},
                                                   {"tb_Guide_Law", 5}};

QString articleTitle(const QString &table, int id) { return QStringLiteral("%1 第%2篇").arg(table).arg(id); }
QString articleText(const QString &table, int id) { return QStringLiteral("%1 正文 %2\n第二段。").arg(table).arg(id); }

banksource::Sources sourcesWithArticles() {
    QStringList errors;
    banksource::Sources s =
        banksource::Read(SourceDir() + "/tests/fixtures/small", SourceDir() + "/bank", errors);
    s.articles.clear();
    for (const auto &[table, count] : kArticleCounts) {
        for (int id = 1; id <= count; ++id) {
            banksource::Article a;
            a.table = table;
            a.id = id;
            a.title = articleTitle(table, id);
            a.content = articleText(table, id);
            s.articles << a;
        }
    }
    return s;
}

TNavPage *openPage(TestApp &app, int index) { return OpenNavPage(app.main(), index); }

QTreeWidget *entryList(TNavPage *page) { return Control<QTreeWidget>(page, "tv"); }

QStringList entries(TNavPage *page) {
    QStringList e;
    QTreeWidget *tv = entryList(page);
    for (int i = 0; i < tv->topLevelItemCount(); ++i) e << tv->topLevelItem(i)->text(0);
    return e;
}

// A real double-click on the bar's own surface, below its items.
void doubleClickBar(TNavBar *bar) {
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 1));
}


const QStringList kSelectionWindows = {"FrmKm1Chapter", "FrmKm1Special", "FrmKm1Wrong", "FrmKm4Chapter",
                                       "FrmKm4Special", "FrmKm4Wrong",   "FrmShowGuide", "FrmMock0"};

// Esc pressed in a window that is the active one.
void escapeIn(QWidget *window) {
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
}

QStringList visibleWindows(const TestApp &app) {
    QStringList v;
    for (const QString &name : kSelectionWindows)
        if (FindWindow(*app.ctx, name)->isVisible()) v << name;
    return v;
}

}  // namespace

// Receives the addresses that QDesktopServices would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TstNav : public QObject {
    Q_OBJECT
private slots:
    // A real double-click on an entry starts its practice once (one resume offer), and Enter on
    // the selected entry acts like a click.
    void doubleClickActsOnce() {
        TestApp app(sourcesWithArticles(), "[RoadQuiz]\r\nCar=5\r\nLastTestIDcar5=2\r\n");
        app.start();
        app.dialogs->confirmations.clear();
        TNavPage *page = openPage(app, 5);
        QTreeWidget *tv = entryList(page);
        const QRect r = tv->visualItemRect(tv->topLevelItem(0));
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(app.dialogs->confirmations.size(), 1);
        // A double-click: the first click, then the second press that the system reports as a
        // double-click.
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(app.dialogs->confirmations.size(), 2);
        QVERIFY(!tv->hasFocus());  // a click leaves the keyboard with the practice
        // Moved into the list by keyboard, Enter on the selected entry acts like a click.
        tv->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tv, Qt::Key_Return);
        QCOMPARE(app.dialogs->confirmations.size(), 3);
    }

    void pagesListTheirEntriesInOrder_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sign-up") << 0 << "TFrameSignUpGuide"
                                 << QStringList{"01.报名流程", "02.报名材料", "03.年龄条件", "04.身体条件", "05.体检事项",
                                                "06.如何选驾校", "07.学车费用", "08.驾校退费", "09.学车流程",
                                                "10.作弊与处罚", "11.哪些情况不得申请机动车驾驶证"};
        QTest::newRow("subject 1")
            << 2 << "TFrameKm1"
            << QStringList{"01.顺序练习", "02.随机练习", "03.章节练习", "04.专项练习", "05.错题练习", "06.全真模拟",
                           "弱项模拟", "今日复习（0）", "我的收藏", "学习统计", "考试记录", "考试技巧---------------------------", "01.科目一考试内容及合格标准", "02.交规记忆技巧",
                           "03.八种交警手势信号口诀", "04.处罚相关题记忆技巧", "05.罚款金额题记忆技巧",
                           "06.安全距离题记忆技巧", "07.日期类题记忆技巧", "08.易混淆知识"};
        QTest::newRow("subject 2") << 3 << "TFrameKm2"
                                   << QStringList{"01.科目二考试内容及合格标准", "02.倒车入库", "03.坡道定点停车与起步",
                                                  "04.侧方停车", "05.直角转弯", "06.曲线行驶"};
        QTest::newRow("subject 3") << 4 << "TFrameKm3"
                                   << QStringList{"01.科目三考试内容及合格标准", "02.扣分标准", "03.路考口诀", "04.路考秘籍",
                                                  "05.掉头技巧", "06.如何通过交叉路口", "07.五招远离路考恐惧",
                                                  "08.做好7步，路考必过", "09.夜考注意事项"};
        QTest::newRow("subject 4") << 5 << "TFrameKm4"
                                   << QStringList{"01.顺序练习", "02.随机练习", "03.章节练习", "04.专项练习", "05.错题练习",
                                                  "06.全真模拟", "弱项模拟", "今日复习（0）", "我的收藏", "学习统计", "考试记录",
                                                  "考试说明------------------------------",
                                                  "01.科目四考试内容及合格标准", "02.2014年科目四考试有什么变化"};
        QTest::newRow("licence") << 6 << "TFrameEnd"
                                 << QStringList{"01.驾照年审年检", "02.驾照换证", "03.驾照遗失", "04.驾照挂失"};
        QTest::newRow("law") << 7 << "TFrameLaw"
                             << QStringList{"01.道路交通安全违法行为记分分值", "02.机动车驾驶证申领和使用规定",
                                            "03.中华人民共和国道路交通安全法", "04.道路交通安全法实施条例",
                                            "05.道路交通安全违法行为处理程序规定"};
    }
    void pagesListTheirEntriesInOrder() {
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        TestApp app;
        app.start();
        TNavPage *p = openPage(app, index);
        QVERIFY(p);
        QCOMPARE(p->objectName(), page);
        QTRY_COMPARE(entries(p), expected);  // the due count follows the first paint
    }

    void articleEntriesShowTheirArticle_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        QTest::newRow("sign-up first") << 0 << 0 << "tb_Guide_SignUp" << 1;
        QTest::newRow("sign-up last") << 0 << 10 << "tb_Guide_SignUp" << 11;
        QTest::newRow("subject 1 first article") << 2 << 12 << "tb_Guide_Km1" << 1;
        QTest::newRow("subject 1 seventh article") << 2 << 18 << "tb_Guide_Km1" << 7;
        QTest::newRow("subject 2") << 3 << 5 << "tb_Guide_Km2" << 6;
        QTest::newRow("subject 3") << 4 << 8 << "tb_Guide_Km3" << 9;
        QTest::newRow("subject 4 first article") << 5 << 12 << "tb_Guide_Km4" << 1;
        QTest::newRow("subject 4 second article") << 5 << 13 << "tb_Guide_Km4" << 2;
        QTest::newRow("licence") << 6 << 3 << "tb_Guide_End" << 4;
        QTest::newRow("law") << 7 << 4 << "tb_Guide_Law" << 5;
    }
    void articleEntriesShowTheirArticle() {
        QFETCH(int, index);
        QFETCH(int, position);
        QFETCH(QString, table);
        QFETCH(int, id);
        TestApp app(sourcesWithArticles());
        app.start();
        QVERIFY(ClickEntry(openPage(app, index), position));
        QWidget *guide = FindWindow(*app.ctx, "FrmShowGuide");
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->windowTitle(), QString("明途驾考"));
        QCOMPARE(app.find<QLabel>("FrmShowGuide", "lblTitle")->text(), articleTitle(table, id));
        QCOMPARE(app.find<QPlainTextEdit>("FrmShowGuide", "memContent")->toPlainText(), articleText(table, id));
        QVERIFY(app.find<QPlainTextEdit>("FrmShowGuide", "memContent")->isReadOnly());
        escapeIn(guide);
        QVERIFY(!guide->isVisible());
    }

    // Article 8 of subject 1 is missing: the title says so and the text is emptied.
    void missingArticleSaysSo() {
        TestApp app(sourcesWithArticles());
        app.start();
        TNavPage *km1 = openPage(app, 2);
        QVERIFY(ClickEntry(km1, 12));
        QVERIFY(ClickEntry(km1, 19));
        QCOMPARE(app.find<QLabel>("FrmShowGuide", "lblTitle")->text(), QString("没有该文章！"));
        QCOMPARE(app.find<QPlainTextEdit>("FrmShowGuide", "memContent")->toPlainText(), QString());
        QVERIFY(FindWindow(*app.ctx, "FrmShowGuide")->isVisible());
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    void headingAndBlankClicksDoNothing_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("subject 1") << 2;
        QTest::newRow("subject 4") << 5;
        QTest::newRow("article page") << 0;
    }
    void headingAndBlankClicksDoNothing() {
        QFETCH(int, index);
        TestApp app(sourcesWithArticles());
        app.start();
        const QString caption = app.main()->PracticeCaption();
        TNavPage *page = openPage(app, index);
        QTreeWidget *tv = entryList(page);
        // Enter with no entry selected, a click on the blank below the entries, and on a page
        // with a heading, a click on the heading and Enter on it.
        Key(tv, Qt::Key_Return);
        const int blank = tv->visualItemRect(tv->topLevelItem(tv->topLevelItemCount() - 1)).bottom() + 1;
        if (blank < tv->viewport()->height()) QVERIFY(Click(tv->viewport(), QPoint(10, blank)));
        if (index != 0) {
            QVERIFY(ClickEntry(page, 9));  // the heading
            Key(tv, Qt::Key_Return);
        }
        QCOMPARE(visibleWindows(app), QStringList());
        QCOMPARE(app.main()->PracticeCaption(), caption);
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    void subjectPagesOpenThePracticeWindows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("window");
        QTest::newRow("subject 1 chapters") << 2 << 2 << "FrmKm1Chapter";
        QTest::newRow("subject 1 categories") << 2 << 3 << "FrmKm1Special";
        QTest::newRow("subject 1 wrong book") << 2 << 4 << "FrmKm1Wrong";
        QTest::newRow("subject 1 mock exam") << 2 << 5 << "FrmMock0";
        QTest::newRow("subject 4 chapters") << 5 << 2 << "FrmKm4Chapter";
        QTest::newRow("subject 4 categories") << 5 << 3 << "FrmKm4Special";
        QTest::newRow("subject 4 wrong book") << 5 << 4 << "FrmKm4Wrong";
        QTest::newRow("subject 4 mock exam") << 5 << 5 << "FrmMock0";
    }
    void subjectPagesOpenThePracticeWindows() {
        QFETCH(int, index);
        QFETCH(int, position);
        QFETCH(QString, window);
        TestApp app;
        app.start();
        const QString caption = app.main()->PracticeCaption();
        QVERIFY(ClickEntry(openPage(app, index), position));
        QCOMPARE(visibleWindows(app), QStringList{window});
        QCOMPARE(app.main()->PracticeCaption(), caption);
        escapeIn(FindWindow(*app.ctx, window));  // closes it, as its close box does
        QCOMPARE(visibleWindows(app), QStringList());
    }

    void wholeBankPractice_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("car");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("subject 1 in order from subject 4")
            << 2 << 0 << "Car=5\r\nLastTestIDcar1=3\r\n" << "1" << "小车类（科目一）题库，共7题「01.顺序练习」"
            << "1,2,3,4,5,6,7"
            << QStringList{"当前题库：小车类（科目一）\r上次进度：顺序练习到第 3 题，是否继续上次的学习？"};
        QTest::newRow("subject 1 at random, truck")
            << 2 << 1 << "Car=3\r\nLastTestIDcar3=2\r\n" << "3" << "货车类（科目一）题库，共8题「02.随机练习」"
            << "1,2,3,4,5,6,7,9" << QStringList{};
        QTest::newRow("subject 1 in order, reinstatement")
            << 2 << 0 << "Car=4\r\n" << "4" << "恢复驾驶资格类（科目一）题库，共6题「01.顺序练习」" << "1,2,3,4,5,6"
            << QStringList{};
        QTest::newRow("subject 4 at random from bus")
            << 5 << 1 << "Car=2\r\n" << "5" << "安全文明驾驶常识类（科目四）题库，共3题「02.随机练习」" << "1,2,3"
            << QStringList{};
        QTest::newRow("subject 4 in order")
            << 5 << 0 << "Car=1\r\n" << "5" << "安全文明驾驶常识类（科目四）题库，共3题「01.顺序练习」" << "1,2,3"
            << QStringList{};
    }
    void wholeBankPractice() {
        QFETCH(int, index);
        QFETCH(int, position);
        QFETCH(QString, settings);
        QFETCH(QString, car);
        QFETCH(QString, caption);
        QFETCH(QString, ids);
        QFETCH(QStringList, asked);
        TestApp app(QStringLiteral("small"), SettingsWith(settings));
        app.start();
        app.dialogs->confirmations.clear();  // a resume offer of the start-up itself
        QVERIFY(ClickEntry(openPage(app, index), position));
        QCOMPARE(ReadText(SettingsKey::Section, SettingsKey::Car, QString()), car);
        QCOMPARE(app.main()->BankKind(), car.toInt());
        QCOMPARE(app.main()->PracticeCaption(), caption);
        QCOMPARE(LoadedIds(app.main(), position == 1), ids);
        QCOMPARE(app.dialogs->confirmations, asked);
        QCOMPARE(app.main()->CurrentNumber(), asked.isEmpty() ? 1 : 3);
    }

    void samePracticeEntryRestartsThePractice() {
        TestApp app(QStringLiteral("small"), SettingsWith("Car=5\r\n"));
        app.start();
        TNavPage *km4 = openPage(app, 5);
        QVERIFY(ClickEntry(km4, 0));
        QVERIFY(ClickSheetCell(app.main(), 3));
        QVERIFY(Click(app.main(), "btnA"));
        // The answer stored the position, so the restart offers to resume; decline.
        app.dialogs->confirmAnswers << false;
        QVERIFY(ClickEntry(km4, 0));
        QCOMPARE(app.dialogs->confirmations.size(), 1);
        QCOMPARE(app.main()->CurrentNumber(), 1);
        QVERIFY(!app.main()->Sheet().texts().join(QString()).contains(QStringLiteral("【1】")));
        QVERIFY(!app.main()->Sheet().texts().join(QString()).contains(QStringLiteral("【0】")));
    }

    void barDoubleClickTogglesItsWidth() {
        TestApp app;
        app.start();
        auto *bar = Control<TNavBar>(app.main(), "sFrameBar1");
        QCOMPARE(bar->width(), 185);
        QCOMPARE(bar->toolTip(), QString("双击最下方空白处改变宽度"));
        for (int width : {300, 185, 300, 185}) {
            doubleClickBar(bar);
            QCOMPARE(bar->width(), width);
        }
    }

    void articleWindowIsResizable() {
        TestApp app(sourcesWithArticles());
        app.start();
        QVERIFY(ClickEntry(openPage(app, 7), 0));
        QWidget *guide = FindWindow(*app.ctx, "FrmShowGuide");
        QVERIFY(guide->minimumSize() != guide->maximumSize());
        QVERIFY(app.find<QPlainTextEdit>("FrmShowGuide", "memContent")->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    }

    void aboutWindowShowsTheProduct() {
        TestApp app;
        app.start();
        QVERIFY(Click(app.main(), "btnAbout"));
        QWidget *about = FindWindow(*app.ctx, "FrmAbout");
        auto *logo = Control<QLabel>(about, "imgLogo");
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QString("软件信息"));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                          Qt::WindowStaysOnTopHint)));
        QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(logo->toolTip(), QString("点击进入【官方网站】"));
        QVERIFY(!logo->pixmap().isNull());
        QString texts;
        for (const QLabel *l : about->findChildren<QLabel *>()) texts += l->text() + '\n';
        QVERIFY(texts.contains("明途驾考 RoadQuiz"));
        QVERIFY(texts.contains("V21.9"));
        QVERIFY(texts.contains("作者"));
        QVERIFY(texts.contains("更新"));
        escapeIn(about);
        QVERIFY(!about->isVisible());
    }

    void aboutLogoOpensTheHomePage() {
        TestApp app;
        app.start();
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QVERIFY(Click(app.main(), "btnAbout"));
        auto *logo = Control<QLabel>(FindWindow(*app.ctx, "FrmAbout"), "imgLogo");
        qputenv("ROADQUIZ_HOME_URL", "https://roadquiz.example/home");
        QVERIFY(Click(logo));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://roadquiz.example/home")});

        qunsetenv("ROADQUIZ_HOME_URL");
        QDesktopServices::unsetUrlHandler("https");
        if (!HomePageUrl().isEmpty()) QSKIP("this build has a default home page");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QVERIFY(Click(logo));
        QCOMPARE(catcher.opened.size(), 1);
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QVERIFY(app.dialogs->messages.isEmpty());
    }
};

QTEST_MAIN(TstNav)
#include "tst_nav.moc"
