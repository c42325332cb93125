// Text from the bank is shown as it is written: a tag in a question, an answer or an article
// title is neither interpreted nor allowed to load a local file.
#include <QImage>
#include <QLabel>
#include <QTest>

#include "GuiTestSupport.h"
#include "practice/MainFrm.h"

namespace {

// A small picture of an odd colour beside the bank: shown only if a tag is interpreted.
const QColor kMarker(0x12, 0xEB, 0x34);
QString markerPicture(const QString &dir) {
    QImage marker(8, 8, QImage::Format_RGB32);
    marker.fill(kMarker);
    const QString path = dir + "/local.png";
    marker.save(path);
    return path;
}

QString tagged(const QString &picture) {
    return QStringLiteral("<img src=\"%1\"><b>甲</b><br>").arg(picture);
}

// Every question and article title of a bank large enough for mock exams carries tags; the
// first subject-1 question's answer is a tag too.
banksource::Sources taggedSources(const QString &picture) {
    banksource::Sources s = SyntheticSources({50, 40, 40, 20, 20, 20}, {10, 15, 8, 8, 12, 9, 3});
    for (auto &q : s.questions) q.question = tagged(picture) + q.question;
    s.questions[0].answer = tagged(picture);
    s.articles.erase(std::remove_if(s.articles.begin(), s.articles.end(),
                                    [](const auto &a) { return a.table == "tb_Guide_Km1" && a.id == 1; }),
                     s.articles.end());
    banksource::Article a;
    a.table = "tb_Guide_Km1";
    a.id = 1;
    a.title = tagged(picture) + "标题";
    a.content = "正文";
    s.articles << a;
    return s;
}

bool showsMarker(QWidget *w) {
    const QImage shot = w->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == kMarker) return true;
    return false;
}

// The label shows the text as written: tags literally, nothing loaded, every line kept.
void checkPlain(QLabel *label, int lines) {
    QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
    QVERIFY2(!showsMarker(label), qPrintable(label->objectName() + " shows the local picture"));
    const int needed = lines * label->fontMetrics().lineSpacing();
    QVERIFY2(label->heightForWidth(label->width()) >= needed || label->sizeHint().height() >= needed,
             qPrintable(label->objectName() + " runs its lines together"));
}

}  // namespace

class TstBankText : public QObject {
    Q_OBJECT
private slots:
    void practiceShowsBankTextAsWritten() {
        QTemporaryDir pictures;
        TestApp app(taggedSources(markerPicture(pictures.path())));
        app.start();
        TFrmMain *m = app.main();
        auto *question = Control<QLabel>(m, "lblQuestion");
        QVERIFY(question->text().contains("<b>甲</b>"));
        checkPlain(question, 6);  // question, blank line, A to D
        QVERIFY(Click(m, "btnShowAnswer"));
        auto *answer = Control<QLabel>(m, "lblAnswer");
        QVERIFY(answer->text().startsWith("<img"));
        checkPlain(answer, 1);
    }

    void examShowsBankTextAsWritten() {
        QTemporaryDir pictures;
        TestApp app(taggedSources(markerPicture(pictures.path())));
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 2), 5));  // 【科目一】理论考试: 06.全真模拟
        QVERIFY(Click(FindWindow(*app.ctx, "FrmMock0"), "sSpeedButton1"));
        QVERIFY(Click(FindWindow(*app.ctx, "FrmMock1"), "btnStart"));
        QWidget *exam = FindWindow(*app.ctx, "FrmMock2");
        QVERIFY(exam->isVisible());
        auto *question = Control<QLabel>(exam, "lblQuestion");
        QVERIFY(question->text().contains("<b>甲</b>"));
        checkPlain(question, 1);
    }

    void articleTitleShownAsWritten() {
        QTemporaryDir pictures;
        TestApp app(taggedSources(markerPicture(pictures.path())));
        app.start();
        QVERIFY(ClickEntry(OpenNavPage(app.main(), 2), 12));  // the first subject-1 article
        auto *title = app.find<QLabel>("FrmShowGuide", "lblTitle");
        QVERIFY(title->text().endsWith("标题"));
        QVERIFY(!showsMarker(title));
        QVERIFY(title->text().contains("<br>"));
        QVERIFY(title->sizeHint().width() > title->fontMetrics().horizontalAdvance("<img src=\""));
    }
};

QTEST_MAIN(TstBankText)
#include "tst_banktext.moc"
