// The practice window as a learner meets it: empty sets, stable answer buttons, the sheet's
// marks and columns, and the answer display of a new set. Small fixture bank: subject 1 question
// 1 has answer B.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "LoadedSet.h"
#include "data/SqliteHelper.h"
#include "settings/IniHelper.h"
#include "nav/NavPage.h"
#include "practice/MainFrm.h"
#include "app/Startup.h"
#include "ui/NavBar.h"
#include "ui/PictureArea.h"
#include "ui/SheetGrid.h"
#include "ui/Skins.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString field(const QString &table, int id, const QString &column) {
    return RunSelection(QString(" select %1 from %2 where id = %3 ").arg(column, table).arg(id))->GetFields(0);
}

// Opens the subject-1 chapter window from the navigation bar, ticks chapters and presses one of
// its start buttons.
void startFromChapters(TestApp &app, const QString &button, const QStringList &ticks = {}) {
    QVERIFY(ClickEntry(OpenNavPage(app.main(), 2), 2));  // 【科目一】理论考试: 03.章节练习
    QWidget *w = FindWindow(*app.ctx, "FrmKm1Chapter");
    QVERIFY(w && w->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();  // the layout after the counts were filled in
    for (const QString &t : ticks) {
        auto *cb = Control<QCheckBox>(w, t);
        QVERIFY2(Click(cb), qPrintable(t));
        QVERIFY2(cb->isChecked(), qPrintable(t));
    }
    QVERIFY2(Click(w, button), qPrintable(button));
}

template <typename T>
T *ctl(TFrmMain *m, const char *name) {
    return Control<T>(m, QString::fromLatin1(name));
}

const char *const kAnswerButtons[] = {"btnA", "btnB", "btnC", "btnD", "btnRight", "btnWrong", "sbtnSelectedOK"};

QList<QPushButton *> answerButtons(TFrmMain *m) {
    QList<QPushButton *> buttons;
    for (const char *name : kAnswerButtons) buttons << ctl<QPushButton>(m, name);
    for (const char *name : {"btnPre", "btnNext", "btnSetWrong", "btnShowAnswer"}) buttons << ctl<QPushButton>(m, name);
    return buttons;
}

QList<QRect> geometries(const QList<QPushButton *> &buttons) {
    QList<QRect> g;
    for (QPushButton *b : buttons) g << QRect(b->mapTo(b->window(), QPoint(0, 0)), b->size());
    return g;
}

// A key as the learner types it: to the widget with the keyboard focus, else to the window.
void typeKey(QWidget *window, Qt::Key key) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

void activate(QWidget *w) {
    QApplication::setActiveWindow(w);  // the offscreen platform does not activate windows itself
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Tabs through the window until the control of that name has the keyboard focus.
bool tabTo(TFrmMain *m, const char *name) {
    for (int i = 0; i < 60; ++i) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name)) return true;
        typeKey(m, Qt::Key_Tab);
    }
    return false;
}

// Unticks "答对自转" with a click, so that a right answer stays on its question.
void noAutoNext(TFrmMain *m) {
    auto *box = ctl<QCheckBox>(m, "ckbAutoNext");
    if (box->isChecked()) QVERIFY(Click(box));
    QVERIFY(!box->isChecked());
}

}  // namespace

class TstPracticeUi : public QObject {
    Q_OBJECT
private slots:
    // An empty selection leaves nothing to answer: no answer button, keys that do nothing, no
    // write to any table, and a line that says the selection is empty.
    void emptySetHasNothingToAnswer() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        app.start();
        TFrmMain *m = app.main();
        QCOMPARE(m->CurrentNumber(), 1);
        startFromChapters(app, "sbtnRandom");
        QCOMPARE(m->SetSize(), 0);
        QVERIFY(ctl<QLabel>(m, "lblQuestion")->text().contains("没有试题"));
        for (const char *name : kAnswerButtons) QVERIFY2(!ctl<QPushButton>(m, name)->isVisible(), name);
        QApplication::setActiveWindow(m);
        for (int key : {Qt::Key_A, Qt::Key_1, Qt::Key_Y, Qt::Key_N, Qt::Key_Return}) QTest::keyClick(m, Qt::Key(key));
        QCOMPARE(field("tb_Test_Km1", 1, "WrongTimes"), QString("0"));
        QCOMPARE(field("tb_Test_Km4", 1, "WrongTimes"), QString("0"));
        QCOMPARE(field("tb_Test_Km1", 1, "isWrong").toInt(), 0);
        QVERIFY(app.dialogs->messages.isEmpty());
        // No answer or analysis to show either.
        QVERIFY(!Click(m, "btnShowAnswer"));
        QVERIFY(!ctl<QPlainTextEdit>(m, "memAnalysis")->isVisible());

        // The next set shows its questions and buttons again.
        startFromChapters(app, "sbtnOrder", {"cbChapterKm1_1"});
        QCOMPARE(LoadedIds(m), QString("1,2,3"));
        QVERIFY(ctl<QPushButton>(m, "btnA")->isVisible());
        QVERIFY(ctl<QLabel>(m, "lblQuestion")->text().startsWith("1. "));
    }

    // Grading shows the marks and the correct answer without moving any button.
    void gradingMovesNoButton_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("wrong, answer shown") << "btnA";
        QTest::newRow("right") << "btnB";
    }
    void gradingMovesNoButton() {
        QFETCH(QString, answer);
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        noAutoNext(m);
        const QList<QRect> before = geometries(answerButtons(m));
        QVERIFY(Click(m, answer));
        QVERIFY(ctl<QLabel>(m, "imgRight")->isVisible() || ctl<QLabel>(m, "imgWrong")->isVisible());
        QCOMPARE(geometries(answerButtons(m)), before);
        QVERIFY(Click(m, "btnShowAnswer"));
        QCOMPARE(geometries(answerButtons(m)), before);
    }

    // Answered cells carry a sign as well as their colour.
    void answeredCellsCarryASign() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        noAutoNext(m);
        auto *sheet = ctl<TSheetGrid>(m, "sgUp");
        QCOMPARE(sheet->displayText(0, 0), QString("1"));
        QVERIFY(Click(m, "btnA"));
        QCOMPARE(sheet->displayText(0, 0), QString("1✗"));
        QVERIFY(Click(m, "btnB"));
        QCOMPARE(sheet->displayText(0, 0), QString("1✓"));
        QCOMPARE(sheet->displayText(1, 0), QString("2"));
    }

    // After a failed start the columns still share the sheet's width.
    void sheetColumnsFitAfterAFailedStart() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=9\r\n");
        app.start();
        TFrmMain *m = app.main();
        auto *sheet = ctl<TSheetGrid>(m, "sgUp");
        QTRY_VERIFY(sheet->width() > 400);
        QVERIFY2(sheet->columnWidth(0) >= (sheet->width() - 40) / 20 - 1, qPrintable(QString::number(sheet->columnWidth(0))));
    }

    // A new set starts with the answer and analysis hidden, whatever the last answer showed.
    void newSetStartsWithTheAnswerHidden() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        noAutoNext(m);
        QVERIFY(Click(m, "btnA"));  // wrong: answer and analysis shown
        auto *answer = ctl<QLabel>(m, "lblAnswer");
        auto *analysis = ctl<QPlainTextEdit>(m, "memAnalysis");
        QVERIFY(answer->isVisible() && analysis->isVisible());
        startFromChapters(app, "sbtnOrder", {"cbChapterKm1_2"});
        QCOMPARE(LoadedIds(m), QString("4,5"));
        QVERIFY(!answer->isVisible());
        QVERIFY(!ctl<QLabel>(m, "lblAnswerCaption")->isVisible());
        QVERIFY(!analysis->isVisible());
        QCOMPARE(ctl<QPushButton>(m, "btnShowAnswer")->text(), QString("显答案分析"));
    }

    // A click on a bar entry leaves the keyboard with the practice: Enter hands in the multiple
    // choice instead of loading the set again.
    void enterAfterANavigationClickHandsIn() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        app.start();
        TFrmMain *m = app.main();
        activate(m);
        noAutoNext(m);
        QVERIFY(ClickEntry(OpenNavPage(m, 5), 0));  // 【科目四】 01.顺序练习: question 1 is multiple choice, AB
        QVERIFY(!qobject_cast<QTreeWidget *>(QApplication::focusWidget()));
        const int offers = app.dialogs->confirmations.size();
        typeKey(m, Qt::Key_Return);  // nothing chosen yet: a stray Enter hands in nothing
        QVERIFY(!ctl<QLabel>(m, "imgWrong")->isVisible());
        QCOMPARE(SheetCell::Decode(m->Sheet().text(0, 0)).answer, QString());
        typeKey(m, Qt::Key_B);
        typeKey(m, Qt::Key_A);
        typeKey(m, Qt::Key_Return);
        QCOMPARE(app.dialogs->confirmations.size(), offers);
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("AB"));
        QVERIFY(ctl<QLabel>(m, "imgRight")->isVisible());
        QCOMPARE(SheetCell::Decode(m->Sheet().text(0, 0)).state, QString("1"));
    }

    // The lists and options are reached by Tab, and the answer keys work wherever the focus is.
    void optionsAreReachedByTabAndKeysStillAnswer() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        activate(m);
        QStringList walked;
        for (int i = 0; i < 30; ++i) {
            typeKey(m, Qt::Key_Tab);
            if (QApplication::focusWidget()) walked << QApplication::focusWidget()->objectName();
        }
        for (const char *name : {"cbAutoNext", "ckbAutoNext", "ckbAutoAnswer", "ckbAutoAnalysis", "cbSound", "cbFontSize"})
            QVERIFY2(walked.contains(name), qPrintable(walked.join(' ')));

        QVERIFY(tabTo(m, "ckbAutoNext"));
        typeKey(m, Qt::Key_Space);
        QVERIFY(!ctl<QCheckBox>(m, "ckbAutoNext")->isChecked());
        QVERIFY(tabTo(m, "cbFontSize"));
        // The keys a drop-down list uses itself stay with it: a digit picks the next item
        // beginning with it (from "10 px", "11 px"), Up and Down step, Enter answers nothing.
        auto *sizes = ctl<QComboBox>(m, "cbFontSize");
        QCOMPARE(sizes->currentText(), QString("10 px"));
        typeKey(m, Qt::Key_1);
        QCOMPARE(sizes->currentText(), QString("11 px"));
        typeKey(m, Qt::Key_Down);
        QCOMPARE(sizes->currentText(), QString("12 px"));
        typeKey(m, Qt::Key_Up);
        QCOMPARE(sizes->currentText(), QString("11 px"));
        typeKey(m, Qt::Key_Return);
        QVERIFY(ctl<QLabel>(m, "lblUserAnswer")->text().isEmpty());
        QCOMPARE(SheetCell::Decode(m->Sheet().text(0, 0)).answer, QString());
        typeKey(m, Qt::Key_B);  // letters still answer: question 1, B is right
        QCOMPARE(ctl<QLabel>(m, "lblUserAnswer")->text(), QString("B"));
        QVERIFY(ctl<QLabel>(m, "imgRight")->isVisible());
        typeKey(m, Qt::Key_Right);
        QCOMPARE(m->CurrentNumber(), 2);
        QCOMPARE(sizes->currentText(), QString("11 px"));
    }

    // Whatever the size, the whole question with its options can be read (the text scrolls),
    // and the analysis takes the same size.
    void largeFontsKeepTheOptionsReadable_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("10 px") << 1;
        QTest::newRow("19 px") << 10;
        QTest::newRow("22 px") << 13;
        QTest::newRow("30 px") << 21;
    }
    void largeFontsKeepTheOptionsReadable() {
        QFETCH(int, index);
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        app.start();
        TFrmMain *m = app.main();
        activate(m);
        QVERIFY(ClickSheetCell(m, 3));  // the question with a picture
        QVERIFY(Choose(m, "cbFontSize", index));
        auto *question = ctl<QLabel>(m, "lblQuestion");
        QCOMPARE(question->font().pointSize(), index + 9);
        QCOMPARE(ctl<QPlainTextEdit>(m, "memAnalysis")->font().pointSize(), index + 9);
        auto *scroll = m->findChild<QScrollArea *>("scrQuestion");
        QVERIFY(scroll && scroll->isVisible());
        QTRY_VERIFY(question->height() >= question->heightForWidth(question->width()));
        QVERIFY(question->text().contains("D. 标线"));
        // The text area does not reach under the picture.
        const QRect text(scroll->mapTo(m, QPoint(0, 0)), scroll->size());
        auto *img = ctl<TPictureArea>(m, "imgTest");
        const QRect picture(img->mapTo(m, QPoint(0, 0)), img->size());
        QVERIFY(!text.intersects(picture));
        // A question without a picture has the whole width for its text.
        QVERIFY(ClickSheetCell(m, 1));
        QVERIFY(!img->hasPicture());
        QCOMPARE(scroll->width(), scroll->parentWidget()->width());
        QVERIFY(ClickSheetCell(m, 3));
        QVERIFY(!QRect(scroll->mapTo(m, QPoint(0, 0)), scroll->size()).intersects(picture));
    }

    // A skin change keeps the chosen font size.
    void skinChangeKeepsTheFontSize() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        activate(m);
        QVERIFY(Choose(m, "cbFontSize", 11));
        auto *question = ctl<QLabel>(m, "lblQuestion");
        QCOMPARE(question->font().pointSize(), 20);
        QVERIFY(ClickEntry(OpenNavPage(m, 8), 3));  // 04.水下世界
        QCOMPARE(Skins::ActiveName(), QString("UnderWater (internal)"));
        QTRY_COMPARE(question->font().pointSize(), 20);
        QCOMPARE(ctl<QPlainTextEdit>(m, "memAnalysis")->font().pointSize(), 20);
        QCOMPARE(ctl<QComboBox>(m, "cbFontSize")->currentText(), QString("20 px"));
    }

    // With every page of the bar open, every item title stays in sight; long entries show
    // their full text as a hint.
    void navigationTitlesStayInSight() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        auto *bar = ctl<TNavBar>(m, "sFrameBar1");
        auto title = [bar](int i) { return Control<QToolButton>(bar, QStringLiteral("sFrameBar1Item%1").arg(i)); };
        for (int i = 0; i < bar->itemCount(); ++i) QVERIFY2(Click(title(i)), qPrintable(QString::number(i)));
        QTRY_VERIFY(bar->isItemOpen(8));
        for (int i = 0; i < bar->itemCount(); ++i) QTRY_COMPARE(title(i)->visibleRegion().boundingRect().size(), title(i)->size());
        auto *guide = qobject_cast<TNavPage *>(bar->page(0));
        QTreeWidgetItem *longEntry = Control<QTreeWidget>(guide, "tv")->topLevelItem(10);
        QCOMPARE(longEntry->toolTip(0), QString("11.哪些情况不得申请机动车驾驶证"));
    }

    // In every skin a ticked option looks clearly different from an unticked one.
    void ticksStandOutInEverySkin() {
        TestApp app;
        app.start();
        auto *cb = ctl<QCheckBox>(app.main(), "ckbAutoAnswer");
        auto indicatorLightness = [cb] {
            QStyleOptionButton option;
            option.initFrom(cb);
            const QRect r = cb->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, cb);
            const QImage image = cb->grab(r).toImage();
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightness();
            return image.isNull() ? 0.0 : double(sum) / (image.width() * image.height());
        };
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(Skins::Activate(Skins::NameOf(n)));
            QApplication::processEvents();
            const bool was = cb->isChecked();
            const double before = indicatorLightness();
            QVERIFY(Click(cb));
            QCOMPARE(cb->isChecked(), !was);
            const double after = indicatorLightness();
            QVERIFY2(qAbs(after - before) > 40, qPrintable(QString("skin %1: %2 / %3").arg(n).arg(before).arg(after)));
        }
    }

    // The learner's wrong letter (red) and the right letter (green) stay readable on every skin:
    // at least 3 to 1 against the answer area they are drawn on (large bold text).
    void answerLettersReadableInEverySkin() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        activate(m);
        QVERIFY(Click(m, "btnA"));  // wrong: the answer is B, so both letters show
        auto *area = Control<QGroupBox>(m, "gbAnswerArea");
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(ClickEntry(OpenNavPage(m, 8), n - 1));
            QTRY_COMPARE(Skins::ActiveName(), Skins::NameOf(n));
            for (const char *name : {"lblUserAnswer", "lblAnswer"}) {
                auto *label = Control<QLabel>(m, name);
                QVERIFY(label->isVisible() && !label->text().isEmpty());
                const double ratio = ContrastRatio(label->palette().color(label->foregroundRole()),
                                                   DominantColour(area->grab(label->geometry()).toImage()));
                QVERIFY2(ratio >= 3.0, qPrintable(QString("skin %1, %2: %3").arg(n).arg(name).arg(ratio)));
            }
        }
        // The learner's letter is red when wrong and green, like the right answer, when right.
        auto colour = [m](const char *name) {
            auto *l = Control<QLabel>(m, name);
            return l->palette().color(l->foregroundRole());
        };
        QVERIFY(colour("lblUserAnswer") != colour("lblAnswer"));
        noAutoNext(m);
        QVERIFY(ClickSheetCell(m, 2));
        QVERIFY(Click(m, "btnRight"));  // question 2: 对 is right
        QVERIFY(Control<QLabel>(m, "imgRight")->isVisible());
        QCOMPARE(colour("lblUserAnswer"), colour("lblAnswer"));
    }

    // Letters of a multiple choice chosen but not graded are in a neutral colour, neither the
    // red of a wrong answer nor the green of the right one, and readable, in every skin.
    void chosenLettersAreNeutralInEverySkin() {
        TestApp app(QStringLiteral("small"), "[RoadQuiz]\r\nCar=5\r\n");
        app.start();
        TFrmMain *m = app.main();
        noAutoNext(m);
        QVERIFY(ClickSheetCell(m, 1));  // multiple choice, AB
        auto *chosen = ctl<QLabel>(m, "lblUserAnswer");
        auto *area = Control<QGroupBox>(m, "gbAnswerArea");
        auto colour = [](QLabel *l) { return l->palette().color(l->foregroundRole()); };
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(ClickEntry(OpenNavPage(m, 8), n - 1));
            QTRY_COMPARE(Skins::ActiveName(), Skins::NameOf(n));
            QVERIFY(ClickSheetCell(m, 1));
            QVERIFY(Click(m, "btnD"));
            QCOMPARE(chosen->text(), QString("D"));
            const QColor neutral = colour(chosen);
            const double ratio = ContrastRatio(neutral, DominantColour(area->grab(chosen->geometry()).toImage()));
            QVERIFY2(ratio >= 3.0, qPrintable(QString("skin %1: %2").arg(n).arg(ratio)));
            QVERIFY(Click(m, "sbtnSelectedOK"));  // D: wrong
            QVERIFY(ctl<QLabel>(m, "imgWrong")->isVisible());
            const QColor wrong = colour(chosen);
            QVERIFY2(neutral != wrong, qPrintable(QString("skin %1").arg(n)));
            QVERIFY2(neutral != colour(ctl<QLabel>(m, "lblAnswer")), qPrintable(QString("skin %1").arg(n)));
            m->LoadQuestionSet(QString());  // a fresh sheet for the next skin
            if (!app.dialogs->confirmations.isEmpty()) app.dialogs->confirmations.clear();
        }
    }

    // While the offer to resume is asked, the previous question and its mark are gone.
    void resumeOfferIsAskedOverAnEmptyArea() {
        TestApp app;
        app.start();
        TFrmMain *m = app.main();
        noAutoNext(m);
        QVERIFY(ClickSheetCell(m, 2));
        QVERIFY(Click(m, "btnWrong"));  // 对 is right: a wrong answer with its mark
        QVERIFY(ctl<QLabel>(m, "imgWrong")->isVisible());
        struct Seen : ScriptedDialogService {
            TFrmMain *m;
            QStringList question;
            bool mark = true;
            bool confirm(QWidget *, const QString &text) override {
                question << m->findChild<QLabel *>("lblQuestion")->text();
                mark = m->findChild<QLabel *>("imgWrong")->isVisible();
                confirmations << text;
                return true;
            }
        };
        auto seen = std::make_unique<Seen>();
        seen->m = m;
        Seen *s = seen.get();
        SetDialogService(std::move(seen));
        QVERIFY(ClickEntry(OpenNavPage(m, 2), 0));  // 【科目一】理论考试: 01.顺序练习
        QCOMPARE(s->confirmations.size(), 1);
        QCOMPARE(s->question, QStringList{QString()});
        QVERIFY(!s->mark);
        QCOMPARE(m->CurrentNumber(), 2);  // resumed
    }

    // Qt's own texts are Chinese, every window has the logo as its icon, and a settings file
    // that cannot be written is reported once, naming the file.
    void startupConventions() {
        TestApp app;
        ConfigureApplication(*qApp);
        app.start();
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_zh_CN.qm"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("是(&Y)"));
        else
            QWARN("qt_zh_CN.qm is not installed");
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!app.main()->windowIcon().isNull());

        QDir here = QDir::current();
        QFile::remove(here.filePath("Config.ini"));
        QVERIFY(here.mkdir("Config.ini"));  // neither the file nor a new one beside it can be written
        TFrmMain *m = app.main();
        QVERIFY(Click(m, "ckbAutoNext"));
        QVERIFY(Click(m, "ckbAutoAnswer"));
        QCOMPARE(app.dialogs->messages.size(), 1);
        QVERIFY2(app.dialogs->messages[0].contains(here.filePath("Config.ini")), qPrintable(app.dialogs->messages[0]));
        QVERIFY(app.dialogs->messages[0].contains("无法保存设置"));
        SetSettingsWriteFailureHandler(nullptr);
    }
};

QTEST_MAIN(TstPracticeUi)
#include "tst_practice_ui.moc"
