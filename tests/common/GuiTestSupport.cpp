#include "GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "core/practice/PracticeSession.h"
#include "nav/NavPage.h"
#include "practice/MainFrm.h"
#include "ui/NavBar.h"
#include "ui/SheetGrid.h"

TestApp::TestApp(const QString &fixture, const QString &settings) : bank(fixture) { create(settings); }

TestApp::TestApp(const banksource::Sources &sources, const QString &settings) : bank(sources) { create(settings); }

void TestApp::create(const QString &settings) {
    if (!settings.isEmpty()) bank.writeSettings(settings);
    ctx = std::make_unique<AppContext>();
    ctx->FrmMain->SetFeedbackPlayer(std::make_unique<RecordingPlayer>(&played));
}

TestApp::~TestApp() { ctx.reset(); }

TFrmMain *TestApp::main() const { return ctx->FrmMain; }

void TestApp::start() {
    ctx->FrmMain->resize(1366, 768);
    ctx->FrmMain->show();
    if (!QTest::qWaitForWindowExposed(ctx->FrmMain)) qWarning("main window not exposed");
}

bool Click(QWidget *control, QPoint at) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    if (at.isNull()) {
        at = control->rect().center();
        // A check box is clicked on its box: the blank beyond a short caption takes no click.
        if (auto *box = qobject_cast<QCheckBox *>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
    }
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    return true;
}

bool DoubleClick(QWidget *control, int gapMs) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    const QPointF at = control->rect().center();
    const QPointF global = control->mapToGlobal(at);
    ulong t = QTest::lastMouseTimestamp + 1;
    auto send = [&](QEvent::Type type, Qt::MouseButtons held, ulong stamp) {
        QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        e.setTimestamp(stamp);
        QApplication::sendEvent(control, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, t);
    send(QEvent::MouseButtonRelease, Qt::NoButton, t + 40);
    send(QEvent::MouseButtonPress, Qt::LeftButton, t + gapMs);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, t + gapMs);
    send(QEvent::MouseButtonRelease, Qt::NoButton, t + gapMs + 40);
    QTest::lastMouseTimestamp = int(t + gapMs + 40 + QTest::mouseDoubleClickInterval);
    return true;
}

void HoldKey(QWidget *window, Qt::Key key, int repeats) {
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower() : QString();
    QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
    for (int i = 0; i < repeats; ++i) QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
    QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
}

bool Click(QWidget *window, const QString &name) { return Click(Control<QWidget>(window, name)); }

void Key(QWidget *window, Qt::Key key) { QTest::keyClick(window, key); }

bool Choose(QWidget *window, const QString &comboName, int index) {
    auto *combo = Control<QComboBox>(window, comboName);
    if (!combo || !combo->isVisible() || !combo->isEnabled() || index < 0 || index >= combo->count()) return false;
    // Real keys on the list: Home to the first entry, then Down to the chosen one; each step is
    // a choice, as with the keyboard.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentIndex() == index;
}

TNavPage *OpenNavPage(QWidget *mainWindow, int index) {
    auto *bar = Control<TNavBar>(mainWindow, QStringLiteral("sFrameBar1"));
    if (!bar) return nullptr;
    auto *header = Control<QToolButton>(bar, QStringLiteral("sFrameBar1Item%1").arg(index));
    if (!header || (!header->isChecked() && !Click(header))) return nullptr;
    return qobject_cast<TNavPage *>(bar->page(index));
}

bool ClickEntry(TNavPage *page, int position) {
    auto *tv = page ? Control<QTreeWidget>(page, QStringLiteral("tv")) : nullptr;
    QTreeWidgetItem *item = tv ? tv->topLevelItem(position) : nullptr;
    if (!item) return false;
    tv->scrollToItem(item);
    return Click(tv->viewport(), tv->visualItemRect(item).center());
}

bool ClickSheetCell(QWidget *mainWindow, int n) {
    auto *grid = Control<TSheetGrid>(mainWindow, QStringLiteral("sgUp"));
    if (!grid || n < 1) return false;
    const int columns = PracticeSession::kColumns;
    const QModelIndex cell = grid->model()->index(AnswerSheet::RowOf(n, columns), AnswerSheet::ColumnOf(n, columns));
    if (!cell.isValid()) return false;
    grid->scrollTo(cell);
    return Click(grid->viewport(), grid->visualRect(cell).center());
}

QWidget *FindWindow(const AppContext &ctx, const QString &objectName) {
    QWidget *w = ctx.Window(objectName);
    return w && w->objectName() == objectName ? w : nullptr;
}

namespace {
double relativeLuminance(const QColor &c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DominantColour(const QImage &image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), best = it.key();
    return QColor::fromRgb(best);
}
