// Checks on the default question bank's sources: what the builder rejects (type letter against
// answer form, empty options, duplicate texts, pictures) and what the bank must hold to be
// worth studying (chapter sizes, every category in every bank, full mock papers), and the content
// lint (category letters the stem asks for, pictures that fit the stem, questions told twice).
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include "core/bank/BankKind.h"
#include "BankLint.h"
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

// A question of the lint fixtures, placed in km<subject>/ch1-x.txt at the given line.
banksource::Question question(int subject, const QString &stem, const QString &special, const QString &pic = {},
                              int line = 1) {
    banksource::Question q;
    q.subject = subject;
    q.chapter = 1;
    q.question = stem;
    q.special = special;
    q.picName = pic;
    if (banksource::TypeLetter(special) != 'E') {
        q.optionA = "甲";
        q.optionB = "乙";
        q.optionC = "丙";
        q.optionD = "丁";
    }
    q.answer = banksource::TypeLetter(special) == 'E' ? "对" : "A";
    q.analysis = "依据。";
    q.file = QString("/src/bank/questions/km%1/ch1-x.txt").arg(subject);
    q.line = line;
    return q;
}

const QSet<QString> kSigns{"warn_tunnel.jpg", "mark_zebra.jpg"};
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
        const int km1[] = {380, 370, 270, 150, 75, 75};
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

    // The whole bank, new question files included, passes the lint; findings name file:line and
    // the rule, and reviewed exceptions stand in bank/lint-allow.txt with their reasons.
    void bankPassesTheLint() {
        const QStringList findings = banklint::LintDirectory(SourceDir() + "/bank");
        QVERIFY2(findings.isEmpty(), qPrintable(QString("%1 finding(s):\n").arg(findings.size()) + findings.join('\n')));
    }

    // The O rule reads the sign and marking sections of the catalogue; a renamed section header
    // would silence it.
    void signPicturesComeFromTheSignSections() {
        QFile f(SourceDir() + "/bank/pictures/catalogue.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QSet<QString> signs = banklint::SignPictures(QString::fromUtf8(f.readAll()));
        for (const char *name : {"warn_tunnel.jpg", "proh_stop.jpg", "mand_walk.jpg", "ind_parking.jpg", "mark_zebra.jpg"})
            QVERIFY2(signs.contains(name), name);
        for (const char *name : {"light_red.jpg", "gesture_stop.jpg", "dash_abs.jpg", "scene_fog.jpg", "anim_skid.gif"})
            QVERIFY2(!signs.contains(name), name);
    }

    // One question, the rule it must trip (or none).
    void lintSingleQuestionRules_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("pic");
        QTest::addColumn<QString>("rule");
        QTest::newRow("right, no F") << "以下做法正确的是？" << "CA" << "" << "needs-F";
        QTest::newRow("right, F") << "以下做法正确的是？" << "CAF" << "" << "";
        QTest::newRow("practice that may") << "给电动汽车充电时，以下哪些做法可以减少安全风险？" << "DA" << "" << "needs-F";
        QTest::newRow("practice allowed") << "在隧道内，以下哪种做法是允许的？" << "CA" << "" << "needs-F";
        QTest::newRow("bare may asks a fact") << "当事人可以自事故认定书送达之日起几日内提出复核申请？" << "CAN" << "" << "";
        QTest::newRow("true/false statement") << "驾驶人离开车辆前可以不挂入P挡，这种做法正确。" << "AE" << "" << "";
        QTest::newRow("wrong, no G") << "以下做法错误的是？" << "CA" << "" << "needs-G";
        QTest::newRow("not right, no G") << "以下说法不正确的是？" << "DA" << "" << "needs-G";
        QTest::newRow("must not, picks") << "以下哪些车辆不得进入高速公路？" << "DA" << "" << "needs-G";
        QTest::newRow("must not, picks, G") << "以下哪些车辆不得进入高速公路？" << "DAG" << "" << "";
        QTest::newRow("must not, a figure") << "在高速公路上，最低车速不得低于每小时多少公里？" << "CAL" << "" << "";
        QTest::newRow("must not, asks right") << "关于不得驾驶机动车的情形，以下说法正确的是？" << "CAF" << "" << "";
        QTest::newRow("sign without O") << "如图所示，驶入隧道前，以下做法正确的是？" << "DBF" << "warn_tunnel.jpg" << "needs-O";
        QTest::newRow("marking with O") << "如图所示，这是什么标线？" << "CBO" << "mark_zebra.jpg" << "";
        QTest::newRow("animation, still") << "如动画所示，蓝色车辆一次记几分？" << "BCM" << "scene_fog.jpg" << "animation";
        QTest::newRow("animation, none") << "如动画所示，蓝色车辆一次记几分？" << "ACM" << "" << "animation";
        QTest::newRow("gif, picture") << "如图所示，蓝色车辆一次记几分？" << "BCMQ" << "anim_skid.gif" << "animation";
        QTest::newRow("gif, animation") << "如动画所示，蓝色车辆一次记几分？" << "BCMQ" << "anim_skid.gif" << "";
    }
    void lintSingleQuestionRules() {
        QFETCH(QString, stem);
        QFETCH(QString, special);
        QFETCH(QString, pic);
        QFETCH(QString, rule);
        const QStringList findings = banklint::Lint({question(4, stem, special, pic, 7)}, kSigns, {}, "allow.txt");
        if (rule.isEmpty()) QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
        else {
            QCOMPARE(findings.size(), 1);
            QVERIFY2(findings[0].startsWith("km4/ch1-x.txt:7: [" + rule + "] "), qPrintable(findings[0]));
            // A reviewed exception is allow-listed by rule and question, with a reason.
            const QString entry = rule + "\tkm4 " + stem + "\t图中的标志只是场景，题目问的不是它的含义";
            QCOMPARE(banklint::Lint({question(4, stem, special, pic, 7)}, kSigns, entry, "allow.txt"), QStringList());
        }
    }

    // Pairs of questions: the same stem with other pictures, and twins across the subjects.
    void lintPairRules() {
        const auto km1 = question(1, "如图所示，遇到这个标志，以下做法正确的是？", "CBFO", "warn_tunnel.jpg", 3);
        const auto km4 = question(4, "如图所示，遇到这个标志，以下做法正确的是？", "CBFO", "warn_tunnel.jpg", 9);
        const auto other = question(4, "如图所示，遇到这个标志,以下做法正确的是?", "CBFO", "mark_zebra.jpg", 20);
        const auto unlike = question(4, "驾驶机动车在隧道内行驶，以下做法正确的是？", "CAF", "", 30);

        QStringList found = banklint::Lint({km1, unlike}, kSigns, {}, "allow.txt");
        QCOMPARE(found, QStringList());

        found = banklint::Lint({km1, km4}, kSigns, {}, "allow.txt");
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith("km4/ch1-x.txt:9: [twin] the stem is 100% alike to km1/ch1-x.txt:3"), qPrintable(found[0]));
        const QString fp = banklint::TwinFingerprint(km1, km4);
        QVERIFY2(found[0].endsWith("(fingerprint " + fp + ")"), qPrintable(found[0]));
        const QString twinEntry = "twin\tkm1 " + km1.question + "\tkm4 " + km4.question + "\t" + fp + "\t两题问法不同，已核对";
        QCOMPARE(banklint::Lint({km1, km4}, kSigns, twinEntry, "allow.txt"), QStringList());

        // A correction made on one side only brings the reviewed pair back.
        auto corrected = km1;
        corrected.analysis = "更正后的依据。";
        found = banklint::Lint({corrected, km4}, kSigns, twinEntry, "allow.txt");
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith("km4/ch1-x.txt:9: [twin] the pair allow-listed at allow.txt:1 has changed"), qPrintable(found[0]));
        QVERIFY2(found[0].contains("twin km1/ch1-x.txt:3"), qPrintable(found[0]));

        // The same stem (punctuation aside) with another picture.
        found = banklint::Lint({km4, other}, kSigns, {}, "allow.txt");
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith("km4/ch1-x.txt:20: [same-stem] the same stem as km4/ch1-x.txt:9 with another picture"),
                 qPrintable(found[0]));
        const QString sameEntry = "same-stem\tkm4 " + km4.question + "\tkm4 " + other.question + "\t两个标志不同";
        QCOMPARE(banklint::Lint({km4, other}, kSigns, sameEntry, "allow.txt"), QStringList());

        // Entries that no longer match, and malformed ones, are findings of their own.
        found = banklint::Lint({unlike}, kSigns, "# reviewed\n" + sameEntry + "\nneeds-F\tkm4 题\nsame-stem\tkm4 题\t原因\n",
                               "allow.txt");
        QCOMPARE(found, QStringList({"allow.txt:3: [allow-list] expected rule, 1 question(s) (\"km1 stem\") and a reason, separated by tabs",
                                     "allow.txt:4: [allow-list] expected rule, 2 question(s) (\"km1 stem\") and a reason, separated by tabs",
                                     "allow.txt:2: [allow-list] the entry matches no finding any more; remove it"}));
    }
};

QTEST_APPLESS_MAIN(TstContent)
#include "tst_content.moc"
