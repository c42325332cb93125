// Checks on the default question bank's sources: what the builder rejects (type letter against
// answer form, empty options, duplicate texts, pictures) and what the bank must hold to be
// worth studying (chapter sizes, every category in every bank, full mock papers).
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include "core/bank/BankKind.h"
#include "BankSource.h"
#include "settings/Secrets.h"
#include "data/SqliteHelper.h"
#include "TestBank.h"

namespace {
const banksource::Sources &bank() {
    static QStringList errors;
    static const banksource::Sources s = banksource::Read(SourceDir() + "/bank", QString(), errors);
    if (!errors.isEmpty()) qWarning("%s", qPrintable(errors.join('\n')));
    return s;
}
}  // namespace

class TstContent : public QObject {
    Q_OBJECT
private slots:
    void sourcesAreClean() {
        QStringList errors;
        banksource::Read(SourceDir() + "/bank", QString(), errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 20).join('\n')));
    }

    void chaptersHoldTheirMinimum_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("minimum");
        const int km1[] = {300, 280, 220, 120, 60, 60};
        const int km4[] = {120, 180, 200, 95, 160, 115, 85};
        for (int c = 0; c < 6; ++c) QTest::addRow("km1 ch%d", c + 1) << 1 << c + 1 << km1[c];
        for (int c = 0; c < 7; ++c) QTest::addRow("km4 ch%d", c + 1) << 4 << c + 1 << km4[c];
    }
    void chaptersHoldTheirMinimum() {
        QFETCH(int, subject);
        QFETCH(int, chapter);
        QFETCH(int, minimum);
        int n = 0;
        for (const auto &q : bank().questions) n += q.subject == subject && q.chapter == chapter;
        QVERIFY2(n >= minimum, qPrintable(QString("%1 questions").arg(n)));
    }

    // Every category box of every bank kind offers practice. Subject 1 has no multiple-choice
    // questions, as in the real test, so its D box stays empty.
    void everyCategoryHasQuestions_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("chapters");
        QTest::addColumn<QChar>("letter");
        for (QChar l = 'A'; l <= 'R'; l = QChar(l.unicode() + 1)) {
            for (int kind = 1; kind <= 4 && l != 'D'; ++kind)
                QTest::addRow("km1 kind %d %c", kind, l.toLatin1()) << 1 << BankKind::KindChapterList(kind) << l;
            if (l != 'D') QTest::addRow("km1 %c", l.toLatin1()) << 1 << QString("1,2,3,4,5,6") << l;
            QTest::addRow("km4 %c", l.toLatin1()) << 4 << QString("1,2,3,4,5,6,7") << l;
        }
    }
    void everyCategoryHasQuestions() {
        QFETCH(int, subject);
        QFETCH(QString, chapters);
        QFETCH(QChar, letter);
        const QStringList in = chapters.split(',');
        int n = 0;
        for (const auto &q : bank().questions)
            n += q.subject == subject && in.contains(QString::number(q.chapter)) && q.special.contains(letter);
        QVERIFY2(n >= 5, qPrintable(QString("%1 questions").arg(n)));
    }

    // Subject 4 asks all three question types of the real test, a quarter of them multiple choice.
    void subjectFourSizeAndTypes() {
        int all = 0, multiple = 0;
        for (const auto &q : bank().questions)
            if (q.subject == 4) {
                ++all;
                multiple += banksource::TypeLetter(q.special) == 'D';
            }
        QVERIFY2(all >= 1000, qPrintable(QString("%1 questions").arg(all)));
        QVERIFY2(multiple * 4 >= all, qPrintable(QString("%1 of %2 multiple choice").arg(multiple).arg(all)));
    }

    void answersAreBalanced() {
        QHash<QString, int> letters;
        int single = 0;
        for (const auto &q : bank().questions)
            if (banksource::TypeLetter(q.special) == 'C') {
                ++letters[q.answer];
                ++single;
            }
        for (const QString &l : {"A", "B", "C", "D"})
            QVERIFY2(letters[l] * 100 / single >= 15 && letters[l] * 100 / single <= 35,
                     qPrintable(QString("%1: %2 of %3").arg(l).arg(letters[l]).arg(single)));
    }

    // The bank built for the run directory holds every guide article the navigation pages list.
    void defaultBankHoldsEveryArticle_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("sign-up") << "tb_Guide_SignUp"
            << QStringList{"报名流程", "报名材料", "年龄条件", "身体条件", "体检事项", "如何选驾校", "学车费用",
                           "驾校退费", "学车流程", "作弊与处罚", "哪些情况不得申请机动车驾驶证"};
        QTest::newRow("subject 1") << "tb_Guide_Km1"
            << QStringList{"科目一考试内容及合格标准", "交规记忆技巧", "八种交警手势信号口诀", "处罚相关题记忆技巧",
                           "罚款金额题记忆技巧", "安全距离题记忆技巧", "日期类题记忆技巧", "易混淆知识"};
        QTest::newRow("subject 2") << "tb_Guide_Km2"
            << QStringList{"科目二考试内容及合格标准", "倒车入库", "坡道定点停车与起步", "侧方停车", "直角转弯", "曲线行驶"};
        QTest::newRow("subject 3") << "tb_Guide_Km3"
            << QStringList{"科目三考试内容及合格标准", "扣分标准", "路考口诀", "路考秘籍", "掉头技巧",
                           "如何通过交叉路口", "五招远离路考恐惧", "做好7步，路考必过", "夜考注意事项"};
        QTest::newRow("subject 4") << "tb_Guide_Km4" << QStringList{"科目四考试内容及合格标准", "2014年科目四考试有什么变化"};
        QTest::newRow("licence") << "tb_Guide_End" << QStringList{"驾照年审年检", "驾照换证", "驾照遗失", "驾照挂失"};
        QTest::newRow("law") << "tb_Guide_Law"
            << QStringList{"道路交通安全违法行为记分分值", "机动车驾驶证申领和使用规定", "中华人民共和国道路交通安全法",
                           "道路交通安全法实施条例", "道路交通安全违法行为处理程序规定"};
    }
    void defaultBankHoldsEveryArticle() {
        QFETCH(QString, table);
        QFETCH(QStringList, titles);
        const QString bankFile = QStringLiteral(ROADQUIZ_DEFAULT_BANK);
        if (!QFile::exists(bankFile)) QSKIP("the default bank has not been built");
        auto t = RunSelectionAt(bankFile, BankPassPhrase(), " select id, Title, Content from " + table + " order by id ");
        QCOMPARE(t->RowCount(), titles.size());
        for (int id = 1; !t->AtEnd(); t->MoveNext(), ++id) {
            QCOMPARE(t->GetFieldValByName("id").toInt(), id);
            QCOMPARE(t->GetFieldValByName("Title"), titles[id - 1]);
            static const QRegularExpression cjk(QStringLiteral(R"([\x{4e00}-\x{9fff}])"));
            QVERIFY2(t->GetFieldValByName("Content").count(cjk) >= 400, qPrintable(titles[id - 1]));
        }
    }

    void picturesAreCatalogued() {
        QFile f(SourceDir() + "/bank/pictures/catalogue.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList catalogue;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith('#')) catalogue << QString::fromUtf8(line.split('\t').first());
        for (const auto &q : bank().questions)
            if (!q.picName.isEmpty()) QVERIFY2(catalogue.contains(q.picName), qPrintable(q.file + ": " + q.picName));
        for (const QString &name : catalogue)
            QVERIFY2(QFile::exists(SourceDir() + "/bank/pictures/" + name), qPrintable(name));
    }
};

QTEST_APPLESS_MAIN(TstContent)
#include "tst_content.moc"
