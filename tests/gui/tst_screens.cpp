// Every window of the program on small and scaled screens. CTest runs this executable once per
// screen (1366 x 768, 1920 x 1080 device pixels) and scale (1, 1.5, 2): each window's frame lies
// within the screen's work area, the window asks for no more room than the screen has, and its
// chief controls can be seen whole (scrolled to, where the window scrolls). At scale 2 the
// small screen holds only 683 x 384 pixels of the program.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QMap>
#include <functional>

#include "GuiTestSupport.h"
#include "exam/MockFrms.h"
#include "practice/MainFrm.h"
#include "ui/BigPicFrm.h"
#include "ui/PictureArea.h"
#include "ui/SheetGrid.h"

namespace {

QString describe(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Scrolls each scroll area that holds the control until the control shows, as a learner would.
void scrollTo(QWidget *control) {
    QApplication::processEvents();  // layouts still to be done after a change
    for (QWidget *p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(p))
            if (scroll->widget() && scroll->widget()->isAncestorOf(control)) {
                // The whole control (a list would otherwise bring only its current row into view).
                const QRect r(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
                scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
            }
}

// The program's main window as the program shows it: maximized in the work area.
void startMaximized(TestApp &app) {
    app.ctx->FrmMain->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(app.ctx->FrmMain));
}

// The frame of the window lies in the work area, and the window's least size fits there too
// (a window manager never makes a window smaller than that).
void checkWindow(QWidget *window) {
    QVERIFY(window);
    QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(window->objectName()));
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    const QString name = window->objectName();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(name + " frame " + describe(window->frameGeometry()) + " work area " + describe(area)));
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint()) + frame;
    QVERIFY2(least.width() <= area.width() && least.height() <= area.height(),
             qPrintable(name + QStringLiteral(" asks for at least %1x%2").arg(least.width()).arg(least.height())));
}

// A control is seen whole, inside its window and the work area, once scrolled to.
void checkWhole(QWidget *window, const QString &controlName) {
    auto *c = Control<QWidget>(window, controlName);
    QVERIFY(c);
    scrollTo(c);
    const QString what = window->objectName() + "." + controlName;
    QVERIFY2(c->isVisible(), qPrintable(what + " hidden"));
    QVERIFY2(c->visibleRegion().boundingRect() == c->rect(),
             qPrintable(what + " shows " + describe(c->visibleRegion().boundingRect()) + " of " + describe(c->rect()) +
                        " at " + describe(QRect(c->mapTo(window, QPoint(0, 0)), c->size())) + " in a window of " +
                        describe(window->rect())));
    QVERIFY2(globalRect(window).contains(globalRect(c)), qPrintable(what + " outside its window"));
    QVERIFY2(window->screen()->availableGeometry().contains(globalRect(c)), qPrintable(what + " off the screen"));
}

// A large control (a list, a text) shows at least this height, once scrolled to.
void checkShowsHeight(QWidget *window, const QString &controlName, int height) {
    auto *c = Control<QWidget>(window, controlName);
    QVERIFY(c);
    scrollTo(c);
    const QRect shown = c->visibleRegion().boundingRect();
    QVERIFY2(c->isVisible() && shown.height() >= height,
             qPrintable(window->objectName() + "." + controlName + " shows " + describe(shown)));
    QVERIFY2(window->screen()->availableGeometry().contains(QRect(c->mapToGlobal(shown.topLeft()), shown.size())),
             qPrintable(window->objectName() + "." + controlName + " off the screen"));
}

using Opener = std::function<QWidget *(TestApp &)>;

QWidget *byName(TestApp &app, const QString &name) {
    app.ctx->ShowWindow(name);
    return FindWindow(*app.ctx, name);
}

// From the subject-1 page through the description and the notice to the exam window.
QWidget *sitExam(TestApp &app) {
    if (!ClickEntry(OpenNavPage(app.main(), 2), 5)) return nullptr;  // 06.全真模拟
    QWidget *mock0 = FindWindow(*app.ctx, "FrmMock0");
    if (!Click(mock0, "sSpeedButton1")) return nullptr;
    QWidget *mock1 = FindWindow(*app.ctx, "FrmMock1");
    if (!QTest::qWaitForWindowExposed(mock1) || !Click(mock1, "btnStart")) return nullptr;
    return FindWindow(*app.ctx, "FrmMock2");
}

// The places on the screen of the controls a learner points at in the practice window.
const char *const kSteadyControls[] = {"cbAutoNext", "ckbAutoNext", "ckbAutoAnswer", "ckbAutoAnalysis", "cbSound",
                                       "cbFontSize", "Label8", "lblUserAnswer", "lblAnswer", "btnPre", "btnNext",
                                       "btnSetWrong", "btnShowAnswer", "btnFavourite", "gbAnswerArea", "sgUp"};

QMap<QString, QRect> steadyPlaces(QWidget *m) {
    QMap<QString, QRect> places;
    for (const char *name : kSteadyControls) places[name] = globalRect(Control<QWidget>(m, name));
    if (auto *scroll = m->findChild<QScrollArea *>("scrMain"))
        places["scrolled"] = QRect(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value(), 1, 1);
    // The answer buttons shown: where the row starts and how high it is.
    for (const char *name : {"btnA", "btnRight"}) {
        auto *b = Control<QWidget>(m, name);
        if (b->isVisible()) places["answer row"] = globalRect(b);
    }
    return places;
}

void compareSteady(const QMap<QString, QRect> &now, const QMap<QString, QRect> &before, const QString &when) {
    QStringList moved;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (now.value(it.key()) != it.value())
            moved << it.key() + " " + describe(it.value()) + " -> " + describe(now.value(it.key()));
    QVERIFY2(moved.isEmpty(), qPrintable(when + ": " + moved.join("; ")));
}

}  // namespace

Q_DECLARE_METATYPE(Opener)

class TstScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qInfo("work area %s at scale %s", qPrintable(describe(QGuiApplication::primaryScreen()->availableGeometry())),
              qgetenv("QT_SCALE_FACTOR").constData());
    }

    // Each window, opened the way the program opens it, with the controls that must be seen.
    void windowsFitTheScreen_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("whole");
        const Opener main = [](TestApp &app) -> QWidget * { return app.main(); };
        QTest::newRow("main window") << main
            << QStringList{"cbAutoNext", "ckbAutoNext", "ckbAutoAnswer", "ckbAutoAnalysis", "cbSound", "cbFontSize",
                           "Label8", "lblUserAnswer", "btnA", "btnB", "btnC", "btnD", "btnPre", "btnNext",
                           "btnSetWrong", "btnShowAnswer", "btnFavourite", "sFrameBar1Item0", "sFrameBar1Item8",
                           "btnAbout"};
        QTest::newRow("exam description") << Opener([](TestApp &app) -> QWidget * {
            return ClickEntry(OpenNavPage(app.main(), 2), 5) ? FindWindow(*app.ctx, "FrmMock0") : nullptr;
        }) << QStringList{"sSpeedButton1", "sLabel1"};
        QTest::newRow("exam notice") << Opener([](TestApp &app) -> QWidget * {
            if (!ClickEntry(OpenNavPage(app.main(), 2), 5)) return nullptr;
            return Click(FindWindow(*app.ctx, "FrmMock0"), "sSpeedButton1") ? FindWindow(*app.ctx, "FrmMock1") : nullptr;
        }) << QStringList{"btnStart", "Image1"};
        QTest::newRow("exam") << Opener(sitExam)
            << QStringList{"lblTimeout", "btnPre", "btnNext", "btnSubmit", "ckbAutoNext", "lblUserAnswer"};
        QTest::newRow("hand-in confirmation") << Opener([](TestApp &app) -> QWidget * {
            QWidget *exam = sitExam(app);
            return exam && Click(exam, "btnSubmit") ? FindWindow(*app.ctx, "FrmSubmit") : nullptr;
        }) << QStringList{"btnSubmit", "btnGOON", "Image1"};
        for (const char *name : {"FrmKm1Chapter", "FrmKm1Special", "FrmKm4Chapter", "FrmKm4Special"})
            QTest::newRow(name) << Opener([n = QString(name)](TestApp &app) { return byName(app, n); })
                                << QStringList{"sbtnOrder", "sbtnRandom"};
        for (const char *name : {"FrmKm1Wrong", "FrmKm4Wrong"})
            QTest::newRow(name) << Opener([n = QString(name)](TestApp &app) { return byName(app, n); })
                                << QStringList{"sbtnOrder", "sbtnRandom", "sbtnClear", "cbAutoSetIsWrongFalse"};
        QTest::newRow("statistics") << Opener([](TestApp &app) -> QWidget * {
            app.ctx->ShowStatistics(1);
            return FindWindow(*app.ctx, "FrmStatistics");
        }) << QStringList{"cbBankKind", "lblOverall", "btnClose"};
        QTest::newRow("exam history") << Opener([](TestApp &app) { return byName(app, "FrmExamHistory"); })
                                      << QStringList{"lblSummary", "btnRetry", "btnClose"};
        QTest::newRow("guide article") << Opener([](TestApp &app) { return byName(app, "FrmShowGuide"); })
                                       << QStringList{"lblTitle"};
        QTest::newRow("about") << Opener([](TestApp &app) { return byName(app, "FrmAbout"); })
                               << QStringList{"imgLogo", "lblDetails"};
        QTest::newRow("data manager") << Opener([](TestApp &app) { return byName(app, "FrmDataManager"); })
                                      << QStringList{};
        QTest::newRow("question editor") << Opener([](TestApp &app) { return byName(app, "FrmDataModify"); })
                                         << QStringList{"btnModify", "btnPrev", "btnNext", "edTestID"};
        QTest::newRow("guide editor") << Opener([](TestApp &app) { return byName(app, "FrmDataGuideModify"); })
                                      << QStringList{"edTitle", "btnAdd", "btnModify", "btnClose"};
        QTest::newRow("bulk import") << Opener([](TestApp &app) { return byName(app, "FrmDataUpdate"); })
                                     << QStringList{"btnAnalysis"};
        QTest::newRow("picture") << Opener([](TestApp &app) -> QWidget * {
            if (!ClickSheetCell(app.main(), 3)) return nullptr;  // the subject-4 question with a picture
            auto *picture = app.main()->findChild<TPictureArea *>("imgTest");
            return picture && picture->hasPicture() && Click(picture) ? FindWindow(*app.ctx, "FrmBigPic") : nullptr;
        }) << QStringList{"imgTest"};
    }
    void windowsFitTheScreen() {
        QFETCH(Opener, open);
        QFETCH(QStringList, whole);
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        startMaximized(app);
        QWidget *window = open(app);
        checkWindow(window);
        if (QTest::currentTestFailed()) return;
        for (const QString &name : whole) {
            checkWhole(window, name);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The question text keeps a few lines and a usable scroll bar at the window's least size,
    // whatever the font size; the answer sheet keeps rows to click.
    void practiceAreaAtTheLeastSize_data() {
        QTest::addColumn<int>("fontIndex");
        QTest::newRow("16 px") << 7;
        QTest::newRow("30 px") << 21;
    }
    void practiceAreaAtTheLeastSize() {
        QFETCH(int, fontIndex);
        TestApp app(QStringLiteral("small"), QStringLiteral("[RoadQuiz]\r\nCar=5\r\nFontSize=%1\r\n").arg(fontIndex));
        app.start();
        TFrmMain *m = app.main();
        QVERIFY(ClickSheetCell(m, 3));  // a question with its options and a picture
        m->showNormal();
        m->resize(m->minimumSizeHint().expandedTo(m->minimumSize()));
        QApplication::processEvents();
        auto *question = Control<QLabel>(m, "lblQuestion");
        const int line = question->fontMetrics().lineSpacing();
        checkShowsHeight(m, "scrQuestion", 3 * line);
        auto *scroll = Control<QScrollArea>(m, "scrQuestion");
        if (question->height() > scroll->viewport()->height()) {
            QScrollBar *bar = scroll->verticalScrollBar();
            QVERIFY(bar->isVisible());
            QVERIFY2(bar->height() >= 3 * bar->width(), qPrintable(QString::number(bar->height())));
        }
        checkShowsHeight(m, "sgUp", 2 * 24);
        checkWhole(m, "btnA");
    }

    // Nothing the learner points at moves when the next question is of another kind (multiple
    // choice, true/false, single choice) or when an answer is graded and shown.
    void nothingMovesUnderThePointer_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("multiple choice, right") << 1 << QStringList{"btnA", "btnB", "sbtnSelectedOK"};
        QTest::newRow("multiple choice, wrong") << 1 << QStringList{"btnC", "sbtnSelectedOK"};
        QTest::newRow("true/false, right") << 2 << QStringList{"btnRight"};
        QTest::newRow("true/false, wrong") << 2 << QStringList{"btnWrong"};
        QTest::newRow("single choice, right") << 3 << QStringList{"btnA"};
        QTest::newRow("single choice, wrong") << 3 << QStringList{"btnD"};
    }
    void nothingMovesUnderThePointer() {
        QFETCH(int, question);
        QFETCH(QStringList, clicks);
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\nAutoNext=0\r\n");
        startMaximized(app);
        TFrmMain *m = app.main();
        // The window settled after its start-up.
        QMap<QString, QRect> first;
        QTRY_VERIFY((first = steadyPlaces(m), QTest::qWait(20), first == steadyPlaces(m)));
        for (int n : {2, 3, 1, question}) {
            QVERIFY(ClickSheetCell(m, n));
            QApplication::processEvents();
            compareSteady(steadyPlaces(m), first, QStringLiteral("question %1").arg(n));
        }
        for (const QString &name : clicks) QVERIFY2(Click(m, name), qPrintable(name));
        QApplication::processEvents();
        QVERIFY(Control<QLabel>(m, "imgRight")->isVisible() || Control<QLabel>(m, "imgWrong")->isVisible());
        compareSteady(steadyPlaces(m), first, "graded");
        QVERIFY(Click(m, "btnShowAnswer"));
        QApplication::processEvents();
        compareSteady(steadyPlaces(m), first, "answer shown");
    }

    // A window shown again comes back where it was: the selection windows (centred each time)
    // and the picture window, which keeps its size for the same picture.
    void windowsComeBackInPlace_data() {
        QTest::addColumn<QString>("window");
        for (const char *name : {"FrmKm1Chapter", "FrmKm1Special", "FrmKm1Wrong", "FrmKm4Chapter", "FrmAbout",
                                 "FrmShowGuide", "FrmBigPic"})
            QTest::newRow(name) << QString(name);
    }
    void windowsComeBackInPlace() {
        QFETCH(QString, window);
        // Subject 4: the picture is on one of its questions, and the subject-1 selection windows
        // show their note about the current bank.
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        startMaximized(app);
        QWidget *w = FindWindow(*app.ctx, window);
        auto open = [&] {
            if (window != "FrmBigPic") return app.ctx->ShowWindow(window);
            auto *picture = app.main()->findChild<TPictureArea *>("imgTest");
            QVERIFY(picture->hasPicture());
            QVERIFY(Click(picture));
        };
        QVERIFY(ClickSheetCell(app.main(), 3));  // the question with a picture
        QList<QRect> frames, clients;
        for (int i = 0; i < 3; ++i) {
            open();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QApplication::processEvents();
            frames << w->frameGeometry();
            clients << w->geometry();
            w->close();
            QApplication::processEvents();
        }
        // The picture window opens centred the first time and at the screen's right edge later.
        const int from = window == "FrmBigPic" ? 1 : 0;
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(clients[i].size(), clients[0].size());
            QVERIFY2(frames[i] == frames[from], qPrintable(describe(frames[from]) + " then " + describe(frames[i])));
            QCOMPARE(clients[i], clients[from]);
        }
        QVERIFY(w->screen()->availableGeometry().contains(frames[0]));
    }
};

QTEST_MAIN(TstScreens)
#include "tst_screens.moc"
