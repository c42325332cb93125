#include "ui/DialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "data/BankErrorText.h"
#include "core/bank/BankCheck.h"
#include "data/SqliteHelper.h"

namespace {
std::unique_ptr<DialogService> &current() {
    static std::unique_ptr<DialogService> service = std::make_unique<QtDialogService>();
    return service;
}

// Qt's file dialog separates the patterns of one filter entry by blanks only.
QString qtFilter(const QString &filter) {
    QStringList entries = filter.split(QStringLiteral(";;"));
    for (QString &e : entries) {
        const qsizetype open = e.lastIndexOf(QLatin1Char('('));
        if (open < 0 || !e.endsWith(QLatin1Char(')'))) continue;
        QString patterns = e.mid(open + 1, e.size() - open - 2);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        e = e.left(open + 1) + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

// Message boxes carry the program's own name (Qt's display name would be the executable's).
QString appTitle() { return QStringLiteral("明途驾考"); }
}  // namespace

DialogService &Dialogs() { return *current(); }

void SetDialogService(std::unique_ptr<DialogService> service) {
    current() = service ? std::move(service) : std::make_unique<QtDialogService>();
    // Statement errors of the bank are reported in plain words, the bank's own text as details,
    // over the window in front, else the main window, so that the box is centred on a window of
    // the program and not at a corner of the screen.
    SetStatementErrorHandler([](const QString &text) {
        QWidget *over = QApplication::activeWindow();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!over && w->isVisible() && w->inherits("QMainWindow")) over = w;
        const PlainError e = LearnerBankError(text);
        Dialogs().alert(over, Severity::Error, e.text, e.details);
    });
}

void QtDialogService::message(QWidget *parent, const QString &text) {
    QMessageBox::information(parent, appTitle(), text, QMessageBox::Ok);
}

void DialogService::alert(QWidget *parent, Severity, const QString &text, const QString &) {
    message(parent, text);
}

void QtDialogService::alert(QWidget *parent, Severity severity, const QString &text, const QString &details) {
    QMessageBox box(severity == Severity::Error     ? QMessageBox::Critical
                    : severity == Severity::Warning ? QMessageBox::Warning
                                                    : QMessageBox::Information,
                    appTitle(), text, QMessageBox::Ok, parent);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

bool QtDialogService::confirm(QWidget *parent, const QString &text) {
    return QMessageBox::question(parent, appTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtDialogService::confirmDeletion(QWidget *parent, const QString &text) {
    return QMessageBox::question(parent, appTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogService::input(QWidget *parent, const QString &title, const QString &prompt, QString &value) {
    bool ok = false;
    const QString v = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
    if (ok) value = v;
    return ok;
}

QString QtDialogService::openFile(QWidget *parent, const QString &title, const QString &filter,
                                  const QString &start) {
    return QFileDialog::getOpenFileName(parent, title, start, qtFilter(filter));
}

QString QtDialogService::chooseFolder(QWidget *parent, const QString &title) {
    return QFileDialog::getExistingDirectory(parent, title);
}

ScopedScriptedDialogs::ScopedScriptedDialogs() {
    auto s = std::make_unique<ScriptedDialogService>();
    service_ = s.get();
    SetDialogService(std::move(s));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { SetDialogService(nullptr); }
