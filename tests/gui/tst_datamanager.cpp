// The data manager and the guide article editor on the small fixture bank. Subject 1 there:
// chapter 1 holds ids 1-3, chapter 2 ids 4-5, chapter 3 id 6, chapter 4 id 7, chapter 5 (bus)
// id 8, chapter 6 (truck) id 9. Subject 4: chapter 1 ids 1-2, chapter 2 id 3. Guide articles:
// two in tb_Guide_Km1, none elsewhere.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "maintenance/DataGuideModifyFrm.h"
#include "maintenance/DataManagerFrm.h"
#include "GuiTestSupport.h"
#include "practice/MainFrm.h"
#include "MaintTestSupport.h"

namespace {

// The running program with the data manager opened from the main window.
struct Opened {
    TestApp app{QStringLiteral("small"), MaintenanceSettings()};
    TFrmDataManager *dm = nullptr;
    Opened() {
        app.start();
        if (!Click(app.main(), "btnOpenDataManager")) QTest::qFail("data manager button not clicked", __FILE__, __LINE__);
        dm = qobject_cast<TFrmDataManager *>(FindWindow(*app.ctx, "FrmDataManager"));
        if (!Activate(dm)) qWarning("data manager not active");
    }
    template <typename T>
    T *find(const QString &name) const { return app.find<T>("FrmDataManager", name); }
    void tab(const QString &name) { QVERIFY2(ClickTab(find<QTabWidget>("sPageControl1"), find<QWidget>(name)), qPrintable(name)); }
    TStringGrid *sg() const { return find<TStringGrid>("sg"); }
    QString total() const { return find<QLabel>("lblTotalTest")->text(); }
    bool search(const QString &keyword) {
        return TypeInto(find<QLineEdit>("edKeyword"), keyword) && Click(find<QPushButton>("btnSearch"));
    }
    QStringList ids() const { return GridColumn(sg(), 0); }
};

// The bank is moved away while the object lives: any statement fails.
struct BankAway {
    BankAway() { QFile::rename("Driver.dll", "Driver.away"); }
    ~BankAway() { QFile::rename("Driver.away", "Driver.dll"); }
};

QStringList range(int from, int to) {
    QStringList l;
    for (int i = from; i <= to; ++i) l << QString::number(i);
    return l;
}

}  // namespace

class TstDataManager : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheImportTabWithCountedChapters() {
        Opened o;
        QVERIFY(o.dm->isVisible());
        QCOMPARE(o.find<QTabWidget>("sPageControl1")->currentWidget(), o.find<QWidget>("sTabSheet2"));
        QVERIFY(o.find<QPushButton>("btnUpdateTest")->isVisible());
        QCOMPARE(o.find<QCheckBox>("cbChapterKm1_1")->text(), QString("一.道路交通安全法律、法规和规章(3)"));
        QCOMPARE(o.find<QCheckBox>("cbChapterKm1_6")->text(), QString("五.货车专用试题(1)"));
        QCOMPARE(o.find<QCheckBox>("cbChapterKm4_2")->text(), QString("二.安全行车常识(1)"));
        QCOMPARE(o.find<QCheckBox>("cbChapterKm4_7")->text(), QString("七.交通事故救护及常见危险化学品处置常识(0)"));
        // Special boxes keep their design captions until a subject is chosen, even the one ticked.
        QCOMPARE(o.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题"));
        o.tab("sTabSheet1");
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm1")));
        QCOMPARE(o.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(7题)"));
        // The listing grid: header and widths.
        TStringGrid *sg = o.sg();
        QCOMPARE(GridColumn(sg, 0).size(), 1);
        const QStringList headers = {"id", "ChapterID", "SpecialID", "Question", "PicName", "Answer"};
        const int widths[] = {40, 120, 80, 240, 80, 60};
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(sg->Cell(c, 0), headers[c]);
            QCOMPARE(sg->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
            QCOMPARE(sg->columnWidth(c), widths[c]);
        }
        // The special boxes stand in group order.
        QStringList order;
        for (QCheckBox *cb : o.find<QGroupBox>("gbSpecial")->findChildren<QCheckBox *>()) order << cb->objectName().right(1);
        QCOMPARE(order.join(""), QString("OQMNPLKJIHBGFEDCAR"));
        // The export grid's header row and the guide list of the first table (empty).
        QCOMPARE(o.find<TStringGrid>("sgExport")->Cell(10, 0), QString("Analysis"));
        QCOMPARE(o.find<TStringGrid>("sgGuide")->RowCount(), 2);
        QCOMPARE(o.find<TStringGrid>("sgGuide")->columnWidth(1), 600);
    }

    void keywordSearch_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("empty: every question with a text") << "" << (range(1, 9).mid(0, 7) << "9");
        QTest::newRow("Latin, other case") << "abs" << QStringList{"6"};
        QTest::newRow("Chinese") << "实习期" << QStringList{"1"};
        QTest::newRow("underscore is any one character") << "记12_" << QStringList{"2"};
        QTest::newRow("percent is any text") << "机动车%分" << QStringList{"2"};
        QTest::newRow("a quote is searched for") << "it's" << QStringList{"5"};
        QTest::newRow("statement text finds nothing") << "' or '1'='1" << QStringList{""};
    }
    void keywordSearch() {
        QFETCH(QString, keyword);
        QFETCH(QStringList, ids);
        Opened o;
        RunStatement("update tb_Test_Km1 set Question = 'Night ABS check' where id = 6");
        RunStatement("update tb_Test_Km1 set Question = 'it''s yellow' where id = 5");
        RunStatement("update tb_Test_Km1 set Question = null where id = 8");
        o.tab("sTabSheet1");
        QVERIFY(o.search(keyword));
        QCOMPARE(o.ids(), ids);
        QCOMPARE(o.total(), QString::number(ids == QStringList{""} ? 0 : ids.size()));
        QVERIFY(o.app.dialogs->messages.isEmpty());
        if (ids.size() == 1 && !ids[0].isEmpty()) {
            const int row = 1;
            QCOMPARE(o.sg()->Cell(1, row), Scalar("select Title from vb_Chapter_Km1 where id = (select ChapterID from "
                                                  "tb_Test_Km1 where id = " + ids[0] + ")"));
        }
    }

    void keywordOfSubject4AndEnterKey() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm4")));
        QVERIFY(TypeInto(o.find<QLineEdit>("edKeyword"), "雾"));
        QTest::keyClick(o.find<QLineEdit>("edKeyword"), Qt::Key_Return);
        QCOMPARE(o.ids(), QStringList{"2"});
        QCOMPARE(o.sg()->Cell(5, 1), QString("对"));
    }

    void chapterListings() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm1_2")));
        QCOMPARE(o.ids(), (QStringList{"4", "5"}));
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm1_5")));
        QCOMPARE(o.ids(), (QStringList{"4", "5", "8"}));
        QCOMPARE(o.total(), QString("3"));
        // A subject-4 box while subject 1 is chosen lists the ticked subject-1 chapters.
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm4_1")));
        QCOMPARE(o.ids(), (QStringList{"4", "5", "8"}));
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm1_2")));
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm1_5")));
        QCOMPARE(o.total(), QString("0"));
        QCOMPARE(o.sg()->RowCount(), 2);  // header and one empty row
        for (int c = 0; c < 6; ++c) QVERIFY(o.sg()->Cell(c, 1).isEmpty());
        QCOMPARE(o.sg()->Cell(0, 0), QString("id"));
        // Subject 4: its own boxes, the subject-1 boxes ignored.
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm1_1")));
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm4")));
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm4_2")));
        QCOMPARE(o.ids(), (QStringList{"1", "2", "3"}));
    }

    void specialListingsAndCounters() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(ClickTab(o.find<QTabWidget>("tabFilter"), o.find<QWidget>("tabSpecial")));
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm4")));
        QCOMPARE(o.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(2题)"));
        QCOMPARE(o.find<QCheckBox>("cbSpecialR")->text(), QString("R.灯光题(1题)"));
        QVERIFY(Tick(o.find<QCheckBox>("cbSpecialA")));
        QCOMPARE(o.ids(), (QStringList{"1", "2"}));
        QVERIFY(Tick(o.find<QCheckBox>("cbSpecialB")));
        QCOMPARE(o.ids(), (QStringList{"1", "2", "3"}));
        // Subject 1 again: the counts change, the listing does not.
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm1")));
        QCOMPARE(o.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(7题)"));
        QCOMPARE(o.ids(), (QStringList{"1", "2", "3"}));
        QVERIFY(Tick(o.find<QCheckBox>("cbSpecialA")));  // B alone, subject 1
        QCOMPARE(o.ids(), (QStringList{"3", "4"}));
        QVERIFY(Tick(o.find<QCheckBox>("cbSpecialE")));  // a question in both is listed once
        QCOMPARE(o.ids(), (QStringList{"2", "3", "4", "5", "7", "9"}));
        // The last box unticked empties the grid without a statement: with no bank, no error.
        QVERIFY(Tick(o.find<QCheckBox>("cbSpecialB")));
        {
            BankAway away;
            QVERIFY(Tick(o.find<QCheckBox>("cbSpecialE")));
        }
        QCOMPARE(o.sg()->RowCount(), 1);
        QCOMPARE(o.total(), QString("0"));
        QVERIFY(o.app.dialogs->messages.isEmpty());
    }

    void failedListingKeepsTheLastOne() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(o.search("机动车"));
        const QStringList before = o.ids();
        const QString total = o.total();
        {
            BankAway away;
            QVERIFY(o.search("x"));
        }
        QCOMPARE(o.app.dialogs->messages.size(), 1);
        QCOMPARE(o.ids(), before);
        QCOMPARE(o.total(), total);
    }

    void closingBringsSubject1Back() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm4")));
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm4_1")));
        QVERIFY(o.dm->close());
        QVERIFY(o.find<QRadioButton>("rbtnKm1")->isChecked());
        QCOMPARE(o.find<QCheckBox>("cbSpecialA")->text(), QString("A.文字题(7题)"));
        QVERIFY(Click(o.app.main(), "btnOpenDataManager"));
        QVERIFY(o.dm->isVisible());
        QVERIFY(o.find<QCheckBox>("cbChapterKm4_1")->isChecked());  // ticks and listing survive
        QCOMPARE(o.ids(), (QStringList{"1", "2"}));
    }

    // A row of the listing opens the editor on its question, of the subject it was listed for,
    // with a double-click or with Enter.
    void aRowOpensTheEditor() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm4")));
        QVERIFY(Tick(o.find<QCheckBox>("cbChapterKm4_1")));
        QCOMPARE(o.ids(), (QStringList{"1", "2"}));
        QVERIFY(Tick(o.find<QRadioButton>("rbtnKm1")));  // the listing stays subject 4's
        auto *editor = FindWindow(*o.app.ctx, "FrmDataModify");
        QVERIFY(DoubleClickRow(o.sg(), 2));
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(Control<QRadioButton>(editor, "rbtnKm4")->isChecked());
        QCOMPARE(Control<QLineEdit>(editor, "edTestID")->text(), o.sg()->Cell(0, 2));
        QCOMPARE(Control<QPlainTextEdit>(editor, "memQuestion")->toPlainText(),
                 Scalar("select Question from tb_Test_Km4 where id = " + o.sg()->Cell(0, 2)));
        // Enter on the other row, from the keyboard.
        QVERIFY(Activate(o.dm));
        QVERIFY(Click(o.sg()->viewport(), o.sg()->visualRect(o.sg()->model()->index(0, 1)).center()));
        QTest::keyClick(o.sg(), Qt::Key_Return);
        QCOMPARE(Control<QLineEdit>(editor, "edTestID")->text(), o.sg()->Cell(0, 1));
        QVERIFY(o.app.dialogs->messages.isEmpty());
    }

    // At its default size the window leaves the listing room for at least ten rows.
    void theListingHasRoom() {
        Opened o;
        o.tab("sTabSheet1");
        QVERIFY(o.search(""));
        QCOMPARE(o.dm->size(), QSize(684, 562));
        const int rowHeight = o.sg()->rowHeight(0);
        QVERIFY2(o.sg()->viewport()->height() >= 10 * rowHeight,
                 qPrintable(QString("%1 px for rows of %2 px").arg(o.sg()->viewport()->height()).arg(rowHeight)));
    }

    void buttonsOpenTheOtherWindows() {
        Opened o;
        QVERIFY(Click(o.find<QPushButton>("btnUpdateTest")));
        QVERIFY(FindWindow(*o.app.ctx, "FrmDataUpdate")->isVisible());
        o.tab("sTabSheet1");
        QVERIFY(Click(o.find<QPushButton>("btnShowModifyFrm")));
        QVERIFY(FindWindow(*o.app.ctx, "FrmDataModify")->isVisible());
    }

    void guideArticlesAreChangedWhereTheyWereLoaded() {
        Opened o;
        o.tab("sTabSheet4");
        auto *cb = o.find<QComboBox>("cbGuide");
        QCOMPARE(cb->count(), 7);
        QCOMPARE(cb->currentText(), QString("报名须知"));
        // No article loaded: "修改" writes nothing.
        QVERIFY(Click(o.find<QPushButton>("btnOpenDataGuideModify")));
        auto *ed = qobject_cast<TFrmDataGuideModify *>(FindWindow(*o.app.ctx, "FrmDataGuideModify"));
        QVERIFY(ed->isVisible());
        QCOMPARE(ed->findChild<QLabel *>("lblMsg")->text(), QString());  // no placeholder text
        QCOMPARE(ed->findChild<QLabel *>("lblTarget")->text(),
                 QString("“增加”保存到：报名须知　　“修改”：没有载入文章（在文章列表中双击一篇）"));
        QVERIFY(Click(ed->findChild<QPushButton *>("btnModify")));
        QVERIFY(ed->isVisible());
        QVERIFY(ed->findChild<QLabel *>("lblMsg")->text().startsWith("修改失败！"));
        QVERIFY(o.app.dialogs->messages.isEmpty());
        QVERIFY(Click(ed->findChild<QPushButton *>("btnClose")));

        // Article 2 of tb_Guide_Km1 by a double-click.
        QVERIFY(Choose(o.dm, "cbGuide", 1));
        auto *sgGuide = o.find<TStringGrid>("sgGuide");
        QCOMPARE(GridColumn(sgGuide, 0), (QStringList{"1", "2"}));
        QVERIFY(DoubleClickRow(sgGuide, 2));
        QVERIFY(ed->isVisible());
        QCOMPARE(ed->findChild<QLabel *>("lblMsg")->text(), QString());  // the failure above is not carried over
        auto *title = ed->findChild<QLineEdit *>("edTitle");
        QCOMPARE(title->text(), Scalar("select Title from tb_Guide_Km1 where id = 2"));
        // Another table chosen and the editor opened for adding: "修改" still changes article 2
        // of tb_Guide_Km1 only.
        RunStatement("insert into tb_Guide_Km2 (id, Title, Content) values (2, '二', '原文')");
        QVERIFY(Choose(o.dm, "cbGuide", 2));
        QVERIFY(Click(o.find<QPushButton>("btnOpenDataGuideModify")));
        QCOMPARE(ed->findChild<QLabel *>("lblTarget")->text(),
                 QString("“增加”保存到：科目二　　“修改”改写：科目一 的第 2 篇"));
        QVERIFY(TypeInto(title, "新标题'引号"));
        QVERIFY(Click(ed->findChild<QPushButton *>("btnModify")));
        QVERIFY(!ed->isVisible());
        QCOMPARE(Scalar("select Title from tb_Guide_Km1 where id = 2"), QString("新标题'引号"));
        QCOMPARE(Scalar("select Title from tb_Guide_Km2 where id = 2"), QString("二"));
        QCOMPARE(GridColumn(sgGuide, 1, false), QStringList{"二"});  // the list of the chosen table
    }

    void addingArticlesRefreshesTheList() {
        Opened o;
        o.tab("sTabSheet4");
        auto *cb = o.find<QComboBox>("cbGuide");
        QVERIFY(Choose(o.dm, "cbGuide", 5));
        auto *sgGuide = o.find<TStringGrid>("sgGuide");
        // An empty list: a double-click does nothing.
        QVERIFY(DoubleClickRow(sgGuide, 1));
        auto *ed = FindWindow(*o.app.ctx, "FrmDataGuideModify");
        QVERIFY(!ed->isVisible());
        QVERIFY(o.app.dialogs->messages.isEmpty());

        QVERIFY(Click(o.find<QPushButton>("btnOpenDataGuideModify")));
        QVERIFY(TypeInto(ed->findChild<QLineEdit *>("edTitle"), "领证'须知"));
        auto *content = ed->findChild<QPlainTextEdit *>("memContent");
        QVERIFY(Click(content->viewport()));  // into the empty text
        TypeText(content, "第一段");
        QVERIFY(Click(ed->findChild<QPushButton *>("btnAdd")));
        QCOMPARE(ed->findChild<QLabel *>("lblMsg")->text(), QString("增加成功！"));
        QVERIFY(ed->findChild<QLineEdit *>("edTitle")->text().isEmpty());
        QVERIFY(ed->findChild<QPlainTextEdit *>("memContent")->toPlainText().isEmpty());
        QCOMPARE(GridColumn(sgGuide, 1, false), QStringList{"领证'须知"});
        QVERIFY(TypeInto(ed->findChild<QLineEdit *>("edTitle"), "第二篇"));
        QVERIFY(Click(ed->findChild<QPushButton *>("btnAdd")));
        QCOMPARE(GridColumn(sgGuide, 1, false), (QStringList{"领证'须知", "第二篇"}));
        QCOMPARE(Scalar("select Content from tb_Guide_End where Title = '领证''须知'"), QString("第一段"));
        // The fields no longer show a loaded article: "修改" writes nothing.
        QVERIFY(Click(ed->findChild<QPushButton *>("btnModify")));
        QVERIFY(ed->isVisible());
        QCOMPARE(Scalar("select count(*) from tb_Guide_End"), QString("2"));

        // A double-click replaces the fields of an open editor; Enter on a row does the same.
        QVERIFY(DoubleClickRow(sgGuide, 1));
        QCOMPARE(ed->findChild<QLineEdit *>("edTitle")->text(), QString("领证'须知"));
        QCOMPARE(ed->findChild<QLabel *>("lblMsg")->text(), QString());  // "增加成功！" went with the fields
        QVERIFY(Activate(o.dm));
        const QModelIndex secondRow = sgGuide->model()->index(2 - sgGuide->FixedRows(), 0);
        QVERIFY(Click(sgGuide->viewport(), sgGuide->visualRect(secondRow).center()));
        QTest::keyClick(sgGuide, Qt::Key_Return);
        QCOMPARE(ed->findChild<QLineEdit *>("edTitle")->text(), QString("第二篇"));
    }
};

QTEST_MAIN(TstDataManager)
#include "tst_datamanager.moc"
