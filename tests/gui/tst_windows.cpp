// The program's windows as the application context keeps them: only the main window is built at
// start, every other one the first time it is asked for, once, under its own name, as a child
// window of the main window, and wearing the skin in force when it is built.
#include <QAbstractItemView>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "GuiTestSupport.h"
#include "exam/MockFrms.h"
#include "maintenance/DataGuideModifyFrm.h"
#include "maintenance/DataManagerFrm.h"
#include "maintenance/DataModifyFrm.h"
#include "maintenance/DataUpdateFrm.h"
#include "modes/ChapterFrm.h"
#include "modes/SpecialFrm.h"
#include "modes/WrongFrm.h"
#include "nav/AboutFrm.h"
#include "nav/NavPage.h"
#include "nav/ShowGuideFrm.h"
#include "practice/MainFrm.h"
#include "record/ExamHistoryFrm.h"
#include "record/StatisticsFrm.h"
#include "ui/BigPicFrm.h"
#include "ui/FormBase.h"
#include "ui/Skins.h"

class TstWindows : public QObject {
    Q_OBJECT
private slots:
    void onlyTheMainWindowIsBuiltAtStart() {
        TestApp app;
        app.start();
        QCOMPARE(app.ctx->BuiltWindows(), QList<QWidget *>{app.main()});
        QVERIFY(app.main()->findChildren<TFormBase *>().isEmpty());
        QVERIFY(!app.ctx->FrmBigPic.built());
        QVERIFY(app.dialogs->messages.isEmpty());
    }

    // Each window, asked for by name or by its member, is the same one object of its class,
    // built once, hidden until shown, and kept in the fixed order among the windows built.
    void everyWindowIsBuiltOnceUnderItsName() {
        TestApp app;
        app.start();
        AppContext &c = *app.ctx;
        const QList<QWidget *> members = {
            c.FrmMain,        c.FrmDataUpdate, c.FrmAbout,      c.FrmBigPic,     c.FrmDataManager,
            c.FrmDataModify,  c.FrmDataGuideModify, c.FrmShowGuide, c.FrmKm1Chapter, c.FrmKm1Special,
            c.FrmKm1Wrong,    c.FrmKm4Chapter, c.FrmKm4Special, c.FrmKm4Wrong,   c.FrmMock0,
            c.FrmMock1,       c.FrmMock2,      c.FrmSubmit,     c.FrmStatistics, c.FrmExamHistory};
        const QStringList names = AppContext::WindowNames();
        QCOMPARE(members.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QWidget *w = members[i];
            QVERIFY2(w, qPrintable(names[i]));
            QCOMPARE(w->objectName(), names[i]);
            QCOMPARE(c.Window(names[i]), w);
            QCOMPARE(c.Built(names[i]), w);
            if (i > 0) {
                QCOMPARE(w->parentWidget(), static_cast<QWidget *>(app.main()));
                QVERIFY(w->isWindow());
                QVERIFY2(!w->isVisible(), qPrintable(names[i]));
            }
        }
        QCOMPARE(c.BuiltWindows(), members);
        // Every window but the main and picture windows is a form of the program.
        QCOMPARE(app.main()->findChildren<TFormBase *>().size(), names.size() - 2);
        QVERIFY(!c.Window("FrmNoSuchWindow"));
        QVERIFY(!c.Built("FrmNoSuchWindow"));
    }

    // The windows built so far keep the order of the program's windows, whatever the order in
    // which the learner opened them.
    void builtWindowsKeepTheFixedOrder() {
        TestApp app;
        app.start();
        QVERIFY(Click(app.main(), "btnAbout"));
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 2), 2));  // 【科目一】 03.章节练习
        QWidget *chapters = app.ctx->Built("FrmKm1Chapter");
        QVERIFY(chapters && chapters->isVisible());
        QCOMPARE(app.ctx->BuiltWindows(), (QList<QWidget *>{app.main(), app.ctx->Built("FrmAbout"), chapters}));
    }

    // A window built after the learner chose another skin shows that skin, as the windows built
    // before it do.
    void aWindowBuiltLaterWearsTheSkinInForce() {
        TestApp app;
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 8), 8));  // 09.AndroidOS, a dark skin
        QCOMPARE(Skins::ActiveName(), QString("AndroidOS (internal)"));
        QVERIFY(!app.ctx->FrmAbout.built());
        QVERIFY(Click(app.main(), "btnAbout"));
        QWidget *about = FindWindow(*app.ctx, "FrmAbout");
        QVERIFY(about && QTest::qWaitForWindowExposed(about));
        QCOMPARE(DominantColour(about->grab().toImage()), QColor("#202124"));
        QVERIFY(ContrastRatio(Control<QLabel>(about, "lblDetails")->palette().color(QPalette::WindowText),
                              QColor("#202124")) > 4.5);
    }

    // Tables and answer sheets draw their text on the skin's base colour: in every skin the text
    // colour reads on it (the statistics tables and the exam sheet's unanswered cells had the
    // window's light text on a light base in the dark skins).
    void tableTextReadableInEverySkin() {
        TestApp app;
        app.start();
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(ClickEntry(OpenNavPage(app.main(), 8), n - 1));
            QTRY_COMPARE(Skins::ActiveName(), Skins::NameOf(n));
            for (auto [window, control] : {std::pair{"FrmStatistics", "tblChapters"}, {"FrmExamHistory", "tblPapers"},
                                           {"FrmMock2", "sgUp"}, {"FrmMain", "sgUp"}}) {
                auto *view = Control<QAbstractItemView>(FindWindow(*app.ctx, window), control);
                QVERIFY(view);
                view->ensurePolished();
                const double ratio = ContrastRatio(view->palette().color(QPalette::Text), view->palette().color(QPalette::Base));
                QVERIFY2(ratio >= 4.5, qPrintable(QString("skin %1, %2: %3").arg(n).arg(control).arg(ratio)));
            }
        }
    }
};

QTEST_MAIN(TstWindows)
#include "tst_windows.moc"
