#include "ui/Skins.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include "settings/IniHelper.h"
#include "settings/SettingsKeys.h"

namespace Skins {
namespace {

struct Skin {
    const char *node;
    const char *name;
    const char *window;     // window background
    const char *panel;      // group boxes, pages
    const char *base;       // text areas, lists
    const char *text;       // text on window and panel
    const char *accent;     // titles, highlights, navigation headers
    const char *accentText; // text on accent
    const char *button;     // button face (top of gradient)
    const char *button2;    // button face (bottom)
    const char *buttonText;
    const char *baseText;   // text on base
};

// Ten distinct looks: a green meadow, garnet red, warm wood, deep sea, winter white, sapphire,
// a glassy silver-blue, a flat tile look, a dark phone look and a cold slate look.
const Skin kSkins[10] = {
    {"01.清新绿意", "TheFrog (internal)", "#e8f3e0", "#f4faef", "#ffffff", "#1f3a14", "#4e9a2a", "#ffffff", "#f7fcf2", "#cfe8bd", "#1f3a14", "#202020"},
    {"02.石榴红", "Garnet (internal)", "#f6e4e4", "#fbf1f1", "#ffffff", "#3d0d12", "#9b1b30", "#ffffff", "#fff5f5", "#e8bcc2", "#3d0d12", "#202020"},
    {"03.典雅木板", "Wood (internal)", "#d9c19b", "#ecdcc0", "#fbf5ea", "#3b2610", "#7a4a1e", "#fff4e0", "#f3e3c6", "#c9a36b", "#3b2610", "#202020"},
    {"04.水下世界", "UnderWater (internal)", "#0f4c5c", "#166176", "#e6f6f9", "#e9fbff", "#22a6b3", "#ffffff", "#2a8fa3", "#156476", "#ffffff", "#202020"},
    {"05.雪花飞舞", "Winter2003 (internal)", "#eef4fb", "#f8fbff", "#ffffff", "#1d3557", "#5b8cc8", "#ffffff", "#ffffff", "#dbe7f5", "#1d3557", "#202020"},
    {"06.蓝宝石", "Sapphire (internal)", "#0d2b5e", "#163b7a", "#eaf0fb", "#f0f5ff", "#2f6fdb", "#ffffff", "#2c5bb0", "#173f82", "#ffffff", "#202020"},
    {"07.Vista", "Vista (internal)", "#dfe8f1", "#eef3f8", "#ffffff", "#1b2b3a", "#3a78b5", "#ffffff", "#fdfefe", "#cddbea", "#1b2b3a", "#202020"},
    {"08.Windows8", "Windows8 (internal)", "#ffffff", "#f3f3f3", "#ffffff", "#202020", "#0078d7", "#ffffff", "#e6e6e6", "#e6e6e6", "#202020", "#202020"},
    {"09.AndroidOS", "AndroidOS (internal)", "#202124", "#2b2c30", "#3a3b40", "#e8eaed", "#3ddc84", "#102010", "#3a3b40", "#303134", "#e8eaed", "#e8eaed"},
    {"10.Cold", "Cold (internal)", "#2e3440", "#3b4252", "#eceff4", "#e5e9f0", "#88c0d0", "#1e2430", "#4c566a", "#434c5e", "#eceff4", "#202020"},
};

QString active = QStringLiteral("TheFrog (internal)");

// The frame of the control with keyboard focus: orange on light windows, a light yellow on
// dark ones, so it stands out from the skin's own borders.
QString focusColour(const Skin &s) {
    return QColor(s.window).lightness() > 128 ? QStringLiteral("#e67e00") : QStringLiteral("#ffd54f");
}

// Alert and right-answer texts: deep red and green on light skins, pale ones on dark skins, so
// each keeps a contrast of at least 3.7 to 1 against the window and the group boxes.
QString alertColour(const Skin &s) {
    return QColor(s.window).lightness() > 128 ? QStringLiteral("#b03020") : QStringLiteral("#ffb3a7");
}
// Letters chosen but not graded: a blue that reads as neither right nor wrong.
QString chosenColour(const Skin &s) {
    return QColor(s.window).lightness() > 128 ? QStringLiteral("#1f4fa8") : QStringLiteral("#a9c8ff");
}
QString rightColour(const Skin &s) {
    return QColor(s.window).lightness() > 128 ? QStringLiteral("#1a7a40") : QStringLiteral("#a5e8b8");
}

// Text of a disabled button: grey on light skins; on dark ones the button text faded towards the
// face, so that it still reads as a caption.
QString disabledColour(const Skin &s) {
    if (QColor(s.window).lightness() > 128) return QStringLiteral("gray");
    const QColor text(s.buttonText), face(s.button);
    auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(text.red(), face.red()), mix(text.green(), face.green()), mix(text.blue(), face.blue()))
        .name();
}

QString styleSheet(const Skin &s) {
    return QStringLiteral(R"(
QWidget { color: %4; }
QMainWindow, TFormBase, QDialog { background: %1; }
QGroupBox { background: %2; border: 1px solid %5; border-radius: 6px; margin-top: 14px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 1px 8px; color: %6; background: %5; border-radius: 4px; }
QPushButton, QToolButton { color: %9; border: 1px solid %5; border-radius: 5px; padding: 4px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %7, stop:1 %8); }
QPushButton:hover, QToolButton:hover { border: 2px solid %5; }
QPushButton:pressed, QToolButton:pressed { background: %5; color: %6; }
QPushButton:disabled { color: %15; }
QComboBox { background: %3; color: %10; border: 1px solid %5; border-radius: 4px; padding: 2px 6px; }
QComboBox QAbstractItemView { background: %3; color: %10; selection-background-color: %5; selection-color: %6; }
QTextEdit, QPlainTextEdit, QTreeWidget, QListWidget, QLineEdit, QTableView { background: %3; color: %10; border: 1px solid %5; }
QTreeWidget::item:selected { background: %5; color: %6; }
TSheetGrid { background: %3; gridline-color: %2; border: 1px solid %5; }
QCheckBox, QRadioButton { color: %4; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid %5; border-radius: 2px; background: %3; }
QCheckBox::indicator:checked { background: %5; image: url(:/pictures/%11.png); }
QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid %5; border-radius: 7px; background: %3; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
    stop:0 %5, stop:0.55 %5, stop:0.65 %3, stop:1 %3); }
QCheckBox:focus, QRadioButton:focus { border: 1px dashed %12; border-radius: 3px; }
QComboBox:focus, QTreeWidget:focus, QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border: 2px solid %12; }
QPushButton:focus, QToolButton:focus { border: 2px solid %12; }
QLabel { background: transparent; }
QToolTip { color: #202020; background: #fffbe0; border: 1px solid #a0a0a0; }
#sFrameBar1 { background: %2; }
QLabel[tone="alert"] { color: %13; }
QLabel[tone="right"] { color: %14; }
QLabel[tone="chosen"] { color: %16; }
QPushButton[tone="alert"] { color: white; background: #b03020; border: 1px solid #7a1e14; }
QPushButton[tone="alert"]:hover { border: 2px solid #7a1e14; }
QPushButton[tone="alert"]:pressed { background: #8a2418; }
QPushButton[tone="alert"]:focus { border: 2px solid %12; }
QPushButton[tone="alert"]:disabled { color: %15; background: %8; border: 1px solid %5; }
QToolButton[navHeader="true"] { color: %6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %5, stop:1 %5); text-align: left; font-weight: bold; padding: 6px; border-radius: 3px; }
)")
        .arg(s.window, s.panel, s.base, s.text, s.accent, s.accentText, s.button, s.button2, s.buttonText)
        .arg(s.baseText, QColor(s.accentText).lightness() > 128 ? QStringLiteral("tick_light") : QStringLiteral("tick_dark"),
             focusColour(s), alertColour(s), rightColour(s), disabledColour(s))
        .arg(chosenColour(s));
}

}  // namespace

const QStringList &NodeTexts() {
    static const QStringList texts = [] {
        QStringList t;
        for (const Skin &s : kSkins) t << QString::fromUtf8(s.node);
        return t;
    }();
    return texts;
}

QString NameOf(int number) {
    return number >= 1 && number <= 10 ? QString::fromUtf8(kSkins[number - 1].name) : QString();
}

QString ActiveName() { return active; }

bool Activate(const QString &name) {
    for (const Skin &s : kSkins) {
        if (name != QLatin1String(s.name)) continue;
        if (qApp) {
            // Each of the three settings below repolishes every widget of the program, so each is
            // made only when it changes: the skin in force costs nothing to activate again.
            // (With a style sheet set, the application's style wraps the Fusion style.)
            static QPointer<QStyle> fusion;
            if (!fusion || (qApp->style() != fusion && fusion->parent() != qApp->style())) {
                fusion = QStyleFactory::create(QStringLiteral("Fusion"));
                qApp->setStyle(fusion);
            }
            QPalette p;
            p.setColor(QPalette::Window, QColor(s.window));
            p.setColor(QPalette::WindowText, QColor(s.text));
            p.setColor(QPalette::Base, QColor(s.base));
            p.setColor(QPalette::Text, QColor(s.baseText));
            p.setColor(QPalette::Button, QColor(s.button2));
            p.setColor(QPalette::ButtonText, QColor(s.buttonText));
            p.setColor(QPalette::Highlight, QColor(s.accent));
            p.setColor(QPalette::HighlightedText, QColor(s.accentText));
            if (QApplication::palette() != p) qApp->setPalette(p);
            const QString sheet = styleSheet(s);
            if (qApp->styleSheet() != sheet) qApp->setStyleSheet(sheet);
        }
        active = name;
        return true;
    }
    return false;
}

}  // namespace Skins

void ApplySkin() {
    const int n = ReadInteger(SettingsKey::Section, SettingsKey::Skin, 1);
    const QString name = Skins::NameOf(n);
    if (!name.isEmpty()) Skins::Activate(name);
}
