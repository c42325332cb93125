#include <QTest>

#include "core/bank/BankKind.h"
#include "data/SqliteHelper.h"
#include "core/statements/Statements.h"
#include "TestBank.h"

using namespace Statements;

namespace {
// The statement text of the fragments, each followed by CR LF.
QString text(const QStringList &fragments) {
    QString s;
    for (const QString &f : fragments) s += f + QStringLiteral("\r\n");
    return s;
}

int rowCount(const QString &selection) { return RunSelection(selection)->RowCount(); }
}  // namespace

class TstModeStatements : public QObject {
    Q_OBJECT
private slots:
    void chapterListNamesTheTickedChapters_data() {
        QTest::addColumn<QList<bool>>("ticked");
        QTest::addColumn<QString>("list");
        QTest::newRow("none of six") << QList<bool>(6, false) << QString();
        QTest::newRow("1 and 3") << QList<bool>{true, false, true, false, false, false} << QString("1,3");
        QTest::newRow("bus chapter only") << QList<bool>{false, false, false, false, true, false} << QString("5");
        QTest::newRow("all seven") << QList<bool>(7, true) << QString("1,2,3,4,5,6,7");
    }
    void chapterListNamesTheTickedChapters() {
        QFETCH(QList<bool>, ticked);
        QFETCH(QString, list);
        QCOMPARE(ChapterList(ticked), list);
    }

    void specialConditionListsLettersInTheGivenOrder_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("condition");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("B before A") << QString("BA") << QString(" SpecialID like '%B%' or SpecialID like '%A%' ");
        QTest::newRow("K before J") << QString("KJ") << QString(" SpecialID like '%K%' or SpecialID like '%J%' ");
        QTest::newRow("one") << QString("R") << QString(" SpecialID like '%R%' ");
        // Only category letters reach the statement.
        QTest::newRow("quote and lower case dropped") << QString("O'xS") << QString(" SpecialID like '%O%' ");
    }
    void specialConditionListsLettersInTheGivenOrder() {
        QFETCH(QString, letters);
        QFETCH(QString, condition);
        QCOMPARE(SpecialCondition(letters), condition);
    }

    void groupOrderHoldsEachCategoryOnce() {
        QCOMPARE(GroupOrder, QString("OQMNPLKJIHBGFEDCAR"));
        QString sorted = GroupOrder;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, QString("ABCDEFGHIJKLMNOPQR"));
    }

    void categoryLetterComesFromTheCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("box");
        QTest::addColumn<QChar>("letter");
        QTest::newRow("counter caption") << QString("J.罚款题(12题)") << QChar('J') << QChar('J');
        QTest::newRow("design caption") << QString("R.时间题") << QChar('R') << QChar('R');
        QTest::newRow("title without letter") << QString("罚款题(3题)") << QChar('J') << QChar('J');
        QTest::newRow("quote first") << QString("'; drop") << QChar('K') << QChar('K');
        QTest::newRow("empty") << QString() << QChar('A') << QChar('A');
    }
    void categoryLetterComesFromTheCaption() {
        QFETCH(QString, caption);
        QFETCH(QChar, box);
        QFETCH(QChar, letter);
        QCOMPARE(CategoryLetter(caption, box), letter);
    }

    void selectionsAreTheGivenFragments_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("fragments");
        const QString kj = " SpecialID like '%K%' or SpecialID like '%J%' ";
        QTest::newRow("chapters km1 sequential")
            << ChapterSelection("tb_Test_Km1", "1,3", Order::Sequential)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,3 ) ", " order by id asc "};
        QTest::newRow("chapters km4 random")
            << ChapterSelection("tb_Test_Km4", "2,7", Order::Random)
            << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " where ChapterID in ( 2,7 ) ", " order by random() "};
        QTest::newRow("no chapter ticked")
            << ChapterSelection("tb_Test_Km1", "", Order::Sequential)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in (  ) ", " order by id asc "};
        QTest::newRow("special km1 truck J K")
            << SpecialSelectionKm1("1,2,3,4,6", kj, Order::Sequential)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4,6 ) ",
                           " and ( " + kj + " )", " order by id asc "};
        QTest::newRow("special km1 nothing ticked")
            << SpecialSelectionKm1("1,2,3,4", "", Order::Random)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4 ) ", " order by random() "};
        QTest::newRow("special km4 J K")
            << SpecialSelectionKm4(kj, Order::Random)
            << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " where " + kj, " order by random() "};
        QTest::newRow("special km4 nothing ticked")
            << SpecialSelectionKm4("", Order::Sequential)
            << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " order by id asc "};
        QTest::newRow("wrong km1 bus sequential")
            << WrongSelectionKm1("1,2,3,4,5", Order::Sequential)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4,5 ) ",
                           " and isWrong = 1 ", " order by WrongTimes desc "};
        QTest::newRow("wrong km1 random")
            << WrongSelectionKm1("1,2,3", Order::Random)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3 ) ",
                           " and isWrong = 1 ", " order by random() "};
        QTest::newRow("wrong km4 sequential")
            << WrongSelectionKm4(Order::Sequential)
            << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " where isWrong = 1 ", " order by WrongTimes desc "};
        QTest::newRow("wrong km4 random")
            << WrongSelectionKm4(Order::Random)
            << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " where isWrong = 1 ", " order by random() "};
        const QStringList kinds = {"", "1,2,3,4", "1,2,3,4,5", "1,2,3,4,6", "1,2,3"};
        for (int k = 1; k <= 4; ++k) {
            QTest::addRow("whole km1 kind %d sequential", k)
                << WholeBankKm1(k, Order::Sequential)
                << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( " + kinds[k] + " ) ",
                               " order by id  asc  "};
        }
        QTest::newRow("whole km1 random")
            << WholeBankKm1(2, Order::Random)
            << QStringList{" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4,5 ) ",
                           " order by Random() "};
        QTest::newRow("whole km4 sequential") << WholeBankKm4(Order::Sequential)
                                              << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " order by id asc "};
        QTest::newRow("whole km4 random") << WholeBankKm4(Order::Random)
                                          << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " order by Random() "};
        QTest::newRow("chapter counters km1") << ChapterCounters(Subject::Km1) << QStringList{" select * ", " from vb_Chapter_Km1 "};
        QTest::newRow("chapter counters km4") << ChapterCounters(Subject::Km4) << QStringList{" select * ", " from vb_Chapter_Km4 "};
        QTest::newRow("special counters kind 0") << SpecialCounters(0) << QStringList{" select * ", " from vb_Special_Km1 "};
        QTest::newRow("special counters kind 4") << SpecialCounters(4) << QStringList{" select * ", " from vb_Special_Km1 "};
        QTest::newRow("special counters kind 5") << SpecialCounters(5) << QStringList{" select * ", " from vb_Special_Km4 "};
        QTest::newRow("wrong counter bus") << WrongCounterKm1(2)
                                           << QStringList{" select * ", " from vb_WrongCounter ", " where id = 2"};
        QTest::newRow("wrong counter km1 while km4 current")
            << WrongCounterKm1(5) << QStringList{" select * ", " from vb_WrongCounter ", " where id = 1 "};
        QTest::newRow("wrong counter km4") << WrongCounterKm4()
                                           << QStringList{" select * ", " from vb_WrongCounter ", " where id = 5 "};
        QTest::newRow("guide article") << GuideArticle("tb_Guide_SignUp", 11)
                                       << QStringList{" select * ", " from tb_Guide_SignUp", " where id = 11"};
    }
    void selectionsAreTheGivenFragments() {
        QFETCH(QString, statement);
        QFETCH(QStringList, fragments);
        QCOMPARE(statement, text(fragments));
    }

    void specialCounterColumnByKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("column");
        for (int k = 0; k <= 4; ++k) QTest::addRow("kind %d", k) << k << QString("Counter_Car%1").arg(k);
        QTest::newRow("subject 4") << 5 << QString("Counter");
        QTest::newRow("unknown") << 6 << QString();
        QTest::newRow("failed read") << -1 << QString();
    }
    void specialCounterColumnByKind() {
        QFETCH(int, kind);
        QFETCH(QString, column);
        QCOMPARE(SpecialCounterColumn(kind), column);
    }

    // The captions come from the view rows in order, as many as asked for.
    void counterCaptionsFromTheViews() {
        BankDir bank;
        QCOMPARE(CounterCaptions(ChapterCounters(Subject::Km1), "Counter", 6),
                 (QStringList{"一.道路交通安全法律、法规和规章(3题)", "二.交通信号(2题)", "三.安全行车、文明驾驶基础知识(1题)",
                              "四.机动车驾驶操作相关基础知识(1题)", "五.客车专用试题(1题)", "五.货车专用试题(1题)"}));
        QCOMPARE(CounterCaptions(ChapterCounters(Subject::Km4), "Counter", 3).size(), 3);
        const QStringList special = CounterCaptions(SpecialCounters(0), SpecialCounterColumn(0), 18);
        QCOMPARE(special.size(), 18);
        QCOMPARE(special.first(), QString("A.文字题(7题)"));
        QCOMPARE(CounterCaptions(SpecialCounters(1), SpecialCounterColumn(1), 1), QStringList{"A.文字题(5题)"});
        QCOMPARE(CounterCaptions(SpecialCounters(5), SpecialCounterColumn(5), 18).last(), QString("R.灯光题(1题)"));
    }

    // What a special-category selection returns is what its check box counts, for every bank
    // kind and category; an empty condition gives the whole bank kind.
    void specialSelectionsMatchTheirCounters() {
        BankDir bank(SyntheticSources({3, 2, 2, 2, 2, 2}, {2, 2, 2}));
        RunStatement("update tb_Test_Km1 set SpecialID = SpecialID || 'KJ' where id % 3 = 0");
        RunStatement("update tb_Test_Km4 set SpecialID = SpecialID || 'R' where id % 2 = 0");
        for (int kind = 1; kind <= 4; ++kind) {
            const QString chapters = BankKind::KindChapterList(kind);
            auto view = RunSelection(SpecialCounters(kind));
            QCOMPARE(view->RowCount(), 18);
            for (; !view->AtEnd(); view->MoveNext()) {
                const QString letter = view->GetFieldValByName("Title").left(1);
                const int n = rowCount(SpecialSelectionKm1(chapters, SpecialCondition(letter), Order::Sequential));
                QCOMPARE(view->GetFieldValByName(SpecialCounterColumn(kind)).toInt(), n);
            }
            const int all = RunSelection(Statements::CarCounter(kind))->GetFieldValByName("Counter").toInt();
            QCOMPARE(rowCount(SpecialSelectionKm1(chapters, SpecialCondition(""), Order::Random)), all);
        }
        QCOMPARE(rowCount(SpecialSelectionKm4(SpecialCondition("R"), Order::Sequential)), 3);
        QCOMPARE(rowCount(SpecialSelectionKm4(SpecialCondition(""), Order::Sequential)), 6);
        // Questions 3, 6, 9 and 12 are in both ticked categories and are selected once each.
        QCOMPARE(rowCount(SpecialSelectionKm1("1,2,3,4,5,6", SpecialCondition("KJ"), Order::Sequential)), 4);
    }
};

QTEST_MAIN(TstModeStatements)
#include "tst_modestatements.moc"
