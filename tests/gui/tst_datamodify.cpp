// The question editor on the small fixture bank (see tst_datamanager for its questions).
// Subject 1: id 1 answer B, categories ACN; id 2 对, AEMP; id 3 错 with the still picture
// red_disc.jpg; id 4 with the animation moving_box.gif. Subject 4: id 1 AB, ADG; id 3 a picture.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "maintenance/DataModifyFrm.h"
#include "GuiTestSupport.h"
#include "practice/MainFrm.h"
#include "MaintTestSupport.h"
#include "core/maintenance/MaintenanceRules.h"

using Maintenance::AnswerShownAsStored;
#include "ui/PictureArea.h"

namespace {

// The editor opened from the data manager, which is opened from the main window.
struct Editor {
    TestApp app{QStringLiteral("small"), MaintenanceSettings()};
    TFrmDataModify *w = nullptr;
    Editor() {
        app.start();
        if (!Click(app.main(), "btnOpenDataManager")) QTest::qFail("data manager button not clicked", __FILE__, __LINE__);
        auto *dm = FindWindow(*app.ctx, "FrmDataManager");
        if (!ClickTab(Control<QTabWidget>(dm, "sPageControl1"), Control<QWidget>(dm, "sTabSheet1")))
            QTest::qFail("question tab not shown", __FILE__, __LINE__);
        if (!Click(dm, "btnShowModifyFrm")) QTest::qFail("editor button not clicked", __FILE__, __LINE__);
        w = qobject_cast<TFrmDataModify *>(FindWindow(*app.ctx, "FrmDataModify"));
        if (!Activate(w)) qWarning("editor not active");
    }
    template <typename T>
    T *find(const QString &name) const { return w->findChild<T *>(name); }
    QLineEdit *id() const { return find<QLineEdit>("edTestID"); }
    bool HasUnsavedEdits() const { return w->HasUnsavedEdits(); }
    QString msg() const { return find<QLabel>("lblMsg")->text(); }
    QString question() const { return find<QPlainTextEdit>("memQuestion")->toPlainText(); }
    bool press(const QString &button) { return Click(find<QPushButton>(button)); }
    bool type(const QString &text) { return TypeInto(id(), text); }
    // The letters of the ticked answer controls, e.g. "AB" or "对".
    QString ticked() const {
        QString t;
        for (const char *l : {"A", "B", "C", "D"})
            if (find<QCheckBox>(QStringLiteral("cbOption") + l)->isChecked()) t += l;
        if (find<QRadioButton>("rbtnRight")->isChecked()) t += "对";
        if (find<QRadioButton>("rbtnWrong")->isChecked()) t += "错";
        return t;
    }
    QString categories() const {
        QString t;
        for (char l = 'A'; l <= 'R'; ++l)
            if (find<QCheckBox>(QStringLiteral("cbSpecial") + QChar(l))->isChecked()) t += QChar(l);
        return t;
    }
};

QString stored(const QString &column, int id, const QString &table = "tb_Test_Km1") {
    return Scalar("select " + column + " from " + table + " where id = " + QString::number(id));
}

}  // namespace

class TstDataModify : public QObject {
    Q_OBJECT
private slots:
    void showsQuestion1WithItsControls() {
        Editor e;
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.id()->text(), QString("1"));
        QCOMPARE(e.find<QLabel>("lblChapterTitle")->text(), QString("一.道路交通安全法律、法规和规章"));
        QCOMPARE(e.question(), stored("Question", 1));
        QCOMPARE(e.find<QLineEdit>("edOptionB")->text(), stored("OptionB", 1));
        QCOMPARE(e.ticked(), QString("B"));
        QCOMPARE(e.categories(), QString("ACN"));
        QCOMPARE(e.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(7题)"));
        QVERIFY(!e.find<QCheckBox>("cbSpecialQ")->isEnabled());
        QCOMPARE(e.msg(), QString("..."));
        QStringList order;
        for (QCheckBox *cb : e.find<QGroupBox>("gbSpecial")->findChildren<QCheckBox *>()) order << cb->objectName().right(1);
        QCOMPARE(order.join(""), QString("OQMNPLKJIHBGFEDCAR"));
    }

    // Only a whole number reaches a statement; anything else leaves the shown question.
    void typedIds() {
        Editor e;
        QVERIFY(e.type(""));
        QCOMPARE(e.msg(), QString("请输入题号"));
        QCOMPARE(e.question(), stored("Question", 1));
        TypeText(e.id(), "1");
        QCOMPARE(e.question(), stored("Question", 1));
        TypeText(e.id(), "2");
        QCOMPARE(e.msg(), QString("不存在该题：12"));
        QCOMPARE(e.question(), stored("Question", 1));
        QVERIFY(e.type("1 or 1=1"));
        QCOMPARE(e.msg(), QString("题号应为整数：1 or 1=1"));
        QVERIFY(e.type("12345678901234567890"));
        QCOMPARE(e.msg(), QString("题号太长：12345678901234567890"));
        QVERIFY(e.type("1 or 1=1"));
        QVERIFY(e.press("btnModify"));  // nothing is written for it
        QCOMPARE(stored("Question", 1), e.question());
        QVERIFY(e.press("btnNext"));
        QCOMPARE(e.id()->text(), QString("1 or 1=1"));
        QVERIFY(e.type("007"));
        QCOMPARE(e.id()->text(), QString("7"));
        QCOMPARE(e.question(), stored("Question", 7));
        QCOMPARE(e.msg(), QString("不存在该题：00"));
        QVERIFY(e.type("x"));
        QVERIFY(e.type("3"));
        QCOMPARE(e.msg(), QString());  // a note on the typed id goes with the next question shown
        QVERIFY(e.app.dialogs->messages.isEmpty());
    }

    void previousAndNext() {
        Editor e;
        QVERIFY(e.press("btnPrev"));
        QCOMPARE(e.msg(), QString("已经是第一题"));
        QCOMPARE(e.id()->text(), QString("1"));
        for (int i = 0; i < 8; ++i) QVERIFY(e.press("btnNext"));
        QCOMPARE(e.id()->text(), QString("9"));
        QCOMPARE(e.question(), stored("Question", 9));
        QVERIFY(e.press("btnNext"));
        QCOMPARE(e.msg(), QString("不存在该题：10"));
        QCOMPARE(e.question(), stored("Question", 9));
        QVERIFY(e.press("btnPrev"));
        QCOMPARE(e.id()->text(), QString("9"));
        QCOMPARE(e.msg(), QString());
    }

    // Only an answer a learner can give for the question's type is saved; anything else is
    // refused with the reason and nothing is written. Question 1 has four options, question 2
    // none; the stored answer and categories are set first, then the boxes are clicked.
    void answersByQuestionType_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("saved");    // the answer stored afterwards
        QTest::addColumn<QString>("refusal");  // the warning shown, or empty
        const QString unchanged;
        QTest::newRow("single choice unchanged") << 1 << "B" << "ACN" << QStringList{} << "B" << "";
        QTest::newRow("categories in group order") << 1 << "B" << "ACKR" << QStringList{} << "B" << "";
        QTest::newRow("a stray 对 ticked and unticked") << 1 << "B" << "ACN" << QStringList{"rbtnRight", "rbtnRight"} << "B" << "";
        QTest::newRow("a stray 对 kept") << 1 << "B" << "ACN" << QStringList{"rbtnRight"} << "B"
                                          << "没有保存：单选题的答案是选项字母，不能选择“对”或“错”。";
        QTest::newRow("two letters for a single choice") << 1 << "B" << "ACN" << QStringList{"cbOptionC"} << "B"
                                                         << "没有保存：单选题的答案要勾选一个选项（现在勾选了 2 个）。";
        QTest::newRow("multiple choice") << 1 << "B" << "AD" << QStringList{"cbOptionD"} << "BD" << "";
        QTest::newRow("one letter for a multiple choice") << 1 << "B" << "AD" << QStringList{} << "B"
                                                          << "没有保存：多选题的答案至少要勾选两个选项（现在勾选了 1 个）。";
        QTest::newRow("a letter without an option text") << 1 << "AB" << "AD" << QStringList{"cbOptionB", "cbOptionC"} << "AB"
                                                         << "没有保存：选项C没有内容，不能作为答案。";
        QTest::newRow("no type") << 1 << "B" << "A" << QStringList{} << "B"
                                 << "没有保存：题型不明确：请在专项分类中勾选“C.单选题”“D.多选题”“E.判断题”中的一项，且只勾选一项。";
        QTest::newRow("two types") << 1 << "B" << "ACE" << QStringList{} << "B"
                                   << "没有保存：题型不明确：请在专项分类中勾选“C.单选题”“D.多选题”“E.判断题”中的一项，且只勾选一项。";
        QTest::newRow("对 to 错") << 2 << "对" << "AEMP" << QStringList{"rbtnWrong"} << "错" << "";
        QTest::newRow("对 unticked") << 2 << "对" << "AEMP" << QStringList{"rbtnRight"} << "对"
                                      << "没有保存：判断题请选择答案“对”或“错”中的一个。";
        QTest::newRow("a letter on a judgement") << 2 << "对" << "AEMP" << QStringList{"cbOptionB"} << "对"
                                                 << "没有保存：判断题的答案只能是“对”或“错”，不能勾选选项字母。";
        QTest::newRow("stored ACE is not rewritten AC") << 1 << "ACE" << "AD" << QStringList{} << "ACE"
                                                        << "没有保存：题库中的答案“ACE”不是有效的答案，请先勾选正确的答案。";
        QTest::newRow("stored ac is not rewritten empty") << 1 << "ac" << "AC" << QStringList{} << "ac"
                                                          << "没有保存：题库中的答案“ac”不是有效的答案，请先勾选正确的答案。";
        QTest::newRow("stored ac ticked anew") << 1 << "ac" << "AC" << QStringList{"cbOptionD"} << "D" << "";
    }
    void answersByQuestionType() {
        QFETCH(int, id);
        QFETCH(QString, answer);
        QFETCH(QString, special);
        QFETCH(QStringList, clicks);
        QFETCH(QString, saved);
        QFETCH(QString, refusal);
        Editor e;
        RunStatement("update tb_Test_Km1 set Answer = ?, SpecialID = ?, OptionC = '' where id = ?", {answer, special, id});
        QVERIFY(e.type(QString::number(id)));
        if (!AnswerShownAsStored(answer)) QCOMPARE(e.msg(), QString("题库中的答案“%1”不是有效的答案，请重新勾选").arg(answer));
        for (const QString &name : clicks) QVERIFY2(Tick(e.find<QAbstractButton>(name)), qPrintable(name));
        QVERIFY(!(e.find<QRadioButton>("rbtnRight")->isChecked() && e.find<QRadioButton>("rbtnWrong")->isChecked()));
        QVERIFY(e.press("btnModify"));
        QCOMPARE(stored("Answer", id), saved);
        if (refusal.isEmpty()) {
            QCOMPARE(e.msg(), QString("修改成功!"));
            QVERIFY(e.app.dialogs->messages.isEmpty());
            if (special == "ACKR") QCOMPARE(stored("SpecialID", id), QString("KCAR"));
        } else {
            QCOMPARE(e.app.dialogs->messages, QStringList{refusal});
            QCOMPARE(e.app.dialogs->severities, QList<Severity>{Severity::Warning});
            QCOMPARE(stored("SpecialID", id), special);
        }
    }

    void trimmedTexts() {
        Editor e;
        QVERIFY(e.type("2"));
        auto *q = e.find<QPlainTextEdit>("memQuestion");
        QVERIFY(Click(q->viewport()));
        QTest::keyClick(q, Qt::Key_End, Qt::ControlModifier);
        TypeText(q, "  它's\n");
        QVERIFY(Tick(e.find<QCheckBox>("cbSpecialJ")));
        const QString before = e.find<QCheckBox>("cbSpecialJ")->text();
        QVERIFY(e.press("btnModify"));
        QVERIFY(stored("Question", 2).endsWith("  它's"));
        QCOMPARE(stored("SpecialID", 2), QString("MPJEA"));
        QCOMPARE(before, QString("J.罚款题(0题)"));
        QCOMPARE(e.find<QCheckBox>("cbSpecialJ")->text(), QString("J.罚款题(1题)"));
    }

    // Going to another question or subject with unsaved edits asks first; "no" keeps the edits
    // and the question, "yes" drops them. Retyping the shown id keeps them without asking.
    void unsavedEditsAreNotDroppedSilently_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("drop");
        for (const char *how : {"type", "next", "previous", "subject", "reopen"}) {
            QTest::newRow(qPrintable(QString(how) + " kept")) << how << false;
            QTest::newRow(qPrintable(QString(how) + " dropped")) << how << true;
        }
    }
    void unsavedEditsAreNotDroppedSilently() {
        QFETCH(QString, how);
        QFETCH(bool, drop);
        Editor e;
        QVERIFY(e.type("2"));
        QVERIFY(e.type("2"));  // retyping the shown id: nothing to ask yet
        auto *a = e.find<QPlainTextEdit>("memAnalysis");
        QVERIFY(Click(a->viewport()));
        TypeText(a, "补充");
        QVERIFY(e.type("2"));  // the shown id again: edits kept, nothing asked
        QVERIFY(e.find<QPlainTextEdit>("memAnalysis")->toPlainText().contains("补充"));
        QVERIFY(e.app.dialogs->confirmations.isEmpty());
        e.app.dialogs->confirmAnswers = {drop};
        if (how == "type") QVERIFY(e.type("3"));
        else if (how == "next") QVERIFY(e.press("btnNext"));
        else if (how == "previous") QVERIFY(e.press("btnPrev"));
        else if (how == "subject") QVERIFY(Tick(e.find<QRadioButton>("rbtnKm4")));
        else {
            QVERIFY(e.w->close());  // closing asks nothing: the edits wait in the hidden window
            QVERIFY(e.app.dialogs->confirmations.isEmpty());
            QVERIFY(Click(FindWindow(*e.app.ctx, "FrmDataManager"), "btnShowModifyFrm"));
        }
        QCOMPARE(e.app.dialogs->confirmations, QStringList{"科目一第 2 题的修改还没有保存。放弃这些修改吗？"});
        QCOMPARE(e.find<QPlainTextEdit>("memAnalysis")->toPlainText().contains("补充"), !drop);
        if (drop && how == "reopen") QCOMPARE(e.id()->text(), QString("1"));
        if (!drop) {
            QCOMPARE(e.id()->text(), QString("2"));
            QVERIFY(e.find<QRadioButton>("rbtnKm1")->isChecked());
            QVERIFY(e.HasUnsavedEdits());
            QVERIFY(e.w->isVisible());
        }
    }

    void modifyOnAMissingIdChangesNothing() {
        Editor e;
        const QString table = Scalar("select group_concat(Question || Answer || SpecialID, '|') from tb_Test_Km1");
        QVERIFY(Tick(e.find<QCheckBox>("cbAutoNext")));
        QVERIFY(e.type("12"));
        QVERIFY(e.press("btnModify"));
        QCOMPARE(e.msg(), QString("不存在该题：12"));
        QCOMPARE(e.id()->text(), QString("12"));
        QCOMPARE(Scalar("select group_concat(Question || Answer || SpecialID, '|') from tb_Test_Km1"), table);
        // With a question shown, "修改成功显示下一题" steps on.
        QVERIFY(e.type("3"));
        QVERIFY(e.press("btnModify"));
        QCOMPARE(e.msg(), QString("修改成功!"));
        QCOMPARE(e.id()->text(), QString("4"));
    }

    void pictures() {
        Editor e;
        auto *img = e.find<TPictureArea>("imgTest");
        QVERIFY(!img->hasPicture());
        QVERIFY(e.type("4"));  // an animation before any still picture: not stretched
        QVERIFY(img->isAnimated());
        QVERIFY(!img->stretch());
        QVERIFY(e.type("3"));
        QVERIFY(img->hasPicture() && !img->isAnimated());
        QVERIFY(img->stretch());
        QVERIFY(Click(img));
        QWidget *big = FindWindow(*e.app.ctx, "FrmBigPic");
        QVERIFY(big->isVisible());
        big->close();
        // A picture name with no stored picture, and one in upper case.
        RunStatement("update tb_Test_Km1 set PicName = 'missing.jpg' where id = 5");
        RunStatement("update tb_Test_Km1 set PicName = 'red_disc.JPG' where id = 6");
        QVERIFY(e.type("5"));
        QVERIFY(!img->hasPicture());
        QCOMPARE(e.msg(), QString("图片缺失：missing.jpg"));
        QVERIFY(Click(img));
        QVERIFY(!big->isVisible());
        QVERIFY(e.type("6"));
        QVERIFY(!img->hasPicture());
        QVERIFY(e.app.dialogs->messages.isEmpty());
    }

    void anEditIsSeenInPractice() {
        Editor e;
        auto *q = e.find<QPlainTextEdit>("memQuestion");
        QVERIFY(Click(q->viewport()));
        QTest::keyClick(q, Qt::Key_A, Qt::ControlModifier);  // select all
        TypeText(q, "改过的题干");
        TFrmMain *m = e.app.main();
        QCOMPARE(m->CurrentNumber(), 1);  // the learner is on question 1
        QVERIFY(e.press("btnModify"));
        // Shown at once, on the same question, without a word.
        QCOMPARE(m->CurrentNumber(), 1);
        QVERIFY(Control<QLabel>(m, "lblQuestion")->text().contains("改过的题干"));
        QVERIFY(e.app.dialogs->confirmations.isEmpty());
    }

    void subjectSwitchKeepsTheIdAndClosingReturnsToSubject1() {
        Editor e;
        QVERIFY(e.type("3"));
        QVERIFY(Tick(e.find<QRadioButton>("rbtnKm4")));
        QCOMPARE(e.id()->text(), QString("3"));
        QCOMPARE(e.question(), stored("Question", 3, "tb_Test_Km4"));
        QCOMPARE(e.find<QLabel>("lblChapterTitle")->text(), QString("二.安全行车常识"));
        QCOMPARE(e.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(2题)"));
        QVERIFY(e.type("1"));
        QCOMPARE(e.ticked(), QString("AB"));
        QVERIFY(e.press("btnModify"));
        QCOMPARE(stored("Answer", 1, "tb_Test_Km4"), QString("AB"));
        QCOMPARE(stored("SpecialID", 1, "tb_Test_Km4"), QString("GDA"));
        QVERIFY(e.w->close());
        QVERIFY(Click(FindWindow(*e.app.ctx, "FrmDataManager"), "btnShowModifyFrm"));
        QVERIFY(e.find<QRadioButton>("rbtnKm1")->isChecked());
        QCOMPARE(e.id()->text(), QString("1"));
        QCOMPARE(e.question(), stored("Question", 1));
        QCOMPARE(e.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(7题)"));
    }
};

QTEST_MAIN(TstDataModify)
#include "tst_datamodify.moc"
