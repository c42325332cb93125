#pragma once

// Helpers of the maintenance window tests.

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "GuiTestSupport.h"
#include "maintenance/SGridHelper.h"
#include "settings/Secrets.h"
#include "data/SqliteHelper.h"

// The settings that show the maintenance button.
inline QString MaintenanceSettings() {
    return QStringLiteral("[RoadQuiz]\r\nWho=") + MaintenanceAccessCode() + QStringLiteral("\r\n");
}

// Clicks a check box or radio button on its box, as a user would (the shared Click aims at the
// centre, which lies past the caption of a box stretched by its layout).
inline bool Tick(QAbstractButton *b) { return b && Click(b, QPoint(10, b->height() / 2)); }

// Shows a page of a tab control with a click on its tab.
inline bool ClickTab(QTabWidget *tabs, QWidget *page) {
    const int i = tabs && page ? tabs->indexOf(page) : -1;
    return i >= 0 && Click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center()) && tabs->currentIndex() == i;
}

// Types text into the focused control: Latin-1 characters as key presses, others (Chinese) as
// what an input method commits.
inline void TypeText(QWidget *w, const QString &text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(w, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClicks(w, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(w, &commit);
        }
    }
}

// Replaces the text of an edit box as a user does: a click into it, select all, erase, type.
inline bool TypeInto(QLineEdit *ed, const QString &text) {
    if (!Click(ed)) return false;
    QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_Backspace);
    TypeText(ed, text);
    return true;
}

// The texts of one grid column from row 1 on, sorted when asked.
inline QStringList GridColumn(const TStringGrid *g, int column, bool sorted = true) {
    QStringList texts;
    for (int r = 1; r < g->RowCount(); ++r) texts << g->Cell(column, r);
    if (sorted) std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
        return a.toInt() < b.toInt();
    });
    return texts;
}

// Double-clicks a grid row (fixed rows counted) at its first cell.
inline bool DoubleClickRow(TStringGrid *g, int row) {
    if (!g || !g->isVisible()) return false;
    const QModelIndex i = g->model()->index(row - g->FixedRows(), 0);
    const QPoint at = g->visualRect(i).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// Makes a window the active one, as a user's click on it does.
inline bool Activate(QWidget *window) {
    QApplication::setActiveWindow(window);  // the offscreen platform does not activate child windows itself
    return QTest::qWaitForWindowActive(window);
}

inline QString Scalar(const QString &sql) { return RunSelection(sql)->GetFields(0); }
