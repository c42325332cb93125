// screenshots: shows the windows on a bank in the current directory and saves what a learner
// sees (practice window, picture viewer, exam window) as PNG files, for looking at layout, CJK text, pictures and colours.
//
//   screenshots OUT-DIR WIDTHxHEIGHT [question-number] [skin] [exam] [record]
//
//   screenshots OUT-DIR WIDTHxHEIGHT 1 SKIN maint SPREADSHEET
//
// With "maint" it shows the data manager instead, imports the subject-1 sheet of SPREADSHEET
// and saves the import tab (maint_import.png), then exports subject 1 and saves the export tab
// (maint_export.png) and the whole screen (maint_screen.png); the messages go to the output.
//
// With "maintwin" (and optionally a saved question-list page as the sixth argument) it shows the
// data manager with a listing, the question editor opened from a listing row and the bulk import
// window with the page analysed, and saves the whole screen with each (maintwin_*.png): run it
// under a window manager to see the windows as a maintainer does.
//
// With "exam" it also goes into a subject-1 mock exam first and saves that window (exam_fit.png)
// and the whole screen (exam_screen.png), to see that the window fits the screen.
// With "record" it writes a sample learning record (answers and papers of the last weeks) into
// Record.db of the current directory and saves the statistics and exam-history windows
// (statistics.png, history.png, and the whole screen with each: *_screen.png), then the
// subject-1 page with its review entries and the weak-point paper's description (review_screen.png).
#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QEventLoop>
#include <QTimer>

#include "app/AppContext.h"
#include "core/record/LearnerRecord.h"
#include "record/ExamHistoryFrm.h"
#include "record/StatisticsFrm.h"
#include "maintenance/DataManagerFrm.h"
#include "maintenance/SGridHelper.h"
#include <QLineEdit>
#include <QTabWidget>
#include <cstdio>
#include "exam/MockFrms.h"
#include "maintenance/DataManagerFrm.h"
#include "maintenance/DataModifyFrm.h"
#include "maintenance/DataUpdateFrm.h"
#include "maintenance/SGridHelper.h"
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include "ui/BigPicFrm.h"
#include "ui/NavBar.h"
#include "ui/DialogService.h"
#include "settings/IniHelper.h"
#include "practice/MainFrm.h"
#include "ui/PictureArea.h"
#include "ui/Skins.h"

namespace {

// A learner of a few weeks: about two thirds of the subject-1 small-car questions answered (the
// later chapters less often and less well) and a dozen papers with rising scores.
void writeSampleRecord(LearnerRecord &record) {
    const QDateTime start = QDateTime::currentDateTime().addDays(-21);
    const QHash<QByteArray, int> current = LearnerRecord::CurrentIds(QStringLiteral("tb_Test_Km1"));
    QList<int> ids = current.values();
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < ids.size() * 2 / 3; ++i) {
        AnswerEvent e;
        e.time = start.addSecs(i * 600);
        e.bankKind = 1;
        e.table = QStringLiteral("tb_Test_Km1");
        e.id = QString::number(ids[i]);
        e.mode = QStringLiteral("「01.顺序练习」");
        e.right = (i * 7) % 10 < (i < ids.size() / 3 ? 8 : 5);
        e.given = e.right ? QStringLiteral("A") : QStringLiteral("B");
        record.Answered(e);
    }
    const int scores[] = {62, 71, 68, 79, 84, 81, 88, 93, 86, 91, 95, 92};
    for (int p = 0; p < 12; ++p) {
        PaperResult paper;
        paper.time = start.addDays(p + 8).addSecs(3600 * 20);
        paper.bankKind = 1;
        paper.table = QStringLiteral("tb_Test_Km1");
        paper.score = scores[p];
        paper.secondsUsed = 1500 + p * 37;
        for (int q = 0; q < 100 && q < ids.size(); ++q)
            paper.answers << PaperAnswer{QString::number(ids[(q * 13 + p) % ids.size()]), q == 99 && p % 3 == 0 ? QString() : QStringLiteral("A"), q < scores[p]};
        record.HandedIn(paper);
    }
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QStringList size = QString::fromLocal8Bit(argv[2]).split('x');
    const int question = argc > 3 ? atoi(argv[3]) : 1;
    QDir().mkpath(out);
    ScopedScriptedDialogs dialogs;
    dialogs->confirmAnswers << false;
    if (argc > 4) WriteText("RoadQuiz", "Skin", QString::fromLocal8Bit(argv[4]));
    AppContext ctx;
    TFrmMain *m = ctx.FrmMain;
    m->setGeometry(0, 0, size[0].toInt(), size[1].toInt());
    m->show();
    auto wait = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    auto screen = [&](const QString &name) {
        wait(600);
        QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/" + name);
    };
    if (argc > 5 && QString::fromLocal8Bit(argv[5]) == QLatin1String("maintwin")) {
        QTimer::singleShot(500, [&] {
            TFrmDataManager *dm = ctx.FrmDataManager;
            ctx.ShowWindow("FrmDataManager");
            dm->sPageControl1->setCurrentWidget(dm->sTabSheet1);
            dm->btnSearch->click();
            screen("maintwin_manager.png");
            dm->sPageControl1->setCurrentWidget(dm->sTabSheet2);
            screen("maintwin_import.png");
            dm->sPageControl1->setCurrentWidget(dm->sTabSheet1);
            emit dm->sg->rowActivated(2);  // as a double-click on the second listed question
            screen("maintwin_editor.png");
            ctx.FrmDataModify->close();
            dm->close();
            ctx.ShowWindow("FrmDataUpdate");
            if (argc > 6) {
                QFile page(QString::fromLocal8Bit(argv[6]));
                if (page.open(QIODevice::ReadOnly)) ctx.FrmDataUpdate->memHtml->setPlainText(QString::fromUtf8(page.readAll()));
                ctx.FrmDataUpdate->btnAnalysis->click();
            }
            ctx.FrmDataUpdate->edBeginKm4->setText("1");
            ctx.FrmDataUpdate->edEndKm4->setText("200");
            screen("maintwin_update.png");
            ctx.FrmDataUpdate->btnSaveKm4->click();  // into this bank: the result line after a cut range
            screen("maintwin_update_saved.png");
            app.quit();
        });
        return app.exec();
    }
    if (argc > 6 && QString::fromLocal8Bit(argv[5]) == QLatin1String("maint")) {
        QTimer::singleShot(500, [&] {
            SetDocumentOpener([](const QString &) { return true; });
            ctx.ShowWindow(QStringLiteral("FrmDataManager"));
            TFrmDataManager *dm = ctx.FrmDataManager;
            auto settle = [] {
                QEventLoop loop;
                QTimer::singleShot(300, &loop, &QEventLoop::quit);
                loop.exec();
            };
            dm->edExcel->setText(QString::fromLocal8Bit(argv[6]));
            dm->btnImport1->click();
            settle();
            dm->grab().save(out + "/maint_import.png");
            dm->sPageControl1->setCurrentWidget(dm->sTabSheet3);
            dm->btnExportKm1->click();
            settle();
            dm->grab().save(out + "/maint_export.png");
            QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/maint_screen.png");
            for (const QString &text : dialogs->messages) std::printf("%s\n\n", qPrintable(text));
            app.quit();
        });
        return app.exec();
    }
    QTimer::singleShot(500, [&] {
        m->GoToQuestion(question);
        QApplication::processEvents();
        m->grab().save(out + "/main.png");
        // A wrong answer with answer and analysis shown.
        for (QPushButton *b : {m->btnD, m->btnWrong})
            if (b->isVisible()) { b->click(); break; }
        if (m->CurrentNumber() != question) m->GoToQuestion(question);
        QApplication::processEvents();
        m->grab().save(out + "/main_answered.png");
        if (argc > 5 && QString::fromLocal8Bit(argv[5]) == QLatin1String("exam")) {
            ctx.OpenMockExam(Subject::Km1, false);
            ctx.FrmMock0->sSpeedButton1->click();
            ctx.FrmMock1->btnStart->click();
            QApplication::processEvents();
            QEventLoop settle;
            QTimer::singleShot(300, &settle, &QEventLoop::quit);
            settle.exec();
            ctx.FrmMock2->grab().save(out + "/exam_fit.png");
            QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/exam_screen.png");
        }
        if (m->imgTest->hasPicture()) {
            m->imgTestClick();
            QApplication::processEvents();
            ctx.FrmBigPic->grab().save(out + "/bigpic.png");
        }
        // The exam window on a subject-1 paper, a question answered.
        ctx.FrmMock1->btnStartClick();
        QApplication::processEvents();
        for (QPushButton *b : {ctx.FrmMock2->btnB, ctx.FrmMock2->btnRight})
            if (b->isVisible()) { b->click(); break; }
        QApplication::processEvents();
        ctx.FrmMock2->grab().save(out + "/exam.png");
        ctx.FrmMock2->hide();
        bool record = false;
        for (int i = 3; i < argc; ++i) record = record || QString::fromLocal8Bit(argv[i]) == QLatin1String("record");
        if (record) {
            writeSampleRecord(ctx.Record());
            ctx.Review().Forget();  // read again with the sample
            ctx.ShowStatistics(1);
            settle(500);
            ctx.FrmStatistics->grab().save(out + "/statistics.png");
            QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/statistics_screen.png");
            ctx.FrmStatistics->close();
            ctx.ShowWindow(QStringLiteral("FrmExamHistory"));
            settle(500);
            ctx.FrmExamHistory->grab().save(out + "/history.png");
            QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/history_screen.png");
            ctx.FrmExamHistory->close();
            // The subject-1 page with its review entries, and the way into a weak-point paper.
            m->sFrameBar1->setItemOpen(2, true);
            ctx.OpenMockExam(Subject::Km1, true);
            settle(500);
            QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/review_screen.png");
        }
        app.quit();
    });
    return app.exec();
}
