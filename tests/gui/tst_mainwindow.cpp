#include <QTest>

#include "GuiTestSupport.h"
#include "MainFrm.h"

class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsOnDefaultBank() {
        TestApp app;
        app.start();
        QCOMPARE(app.main()->PracticeCaption(), QString("小车类（科目一）题库，共7题「01.顺序练习」"));
        QCOMPARE(app.main()->SetSize(), 7);
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
