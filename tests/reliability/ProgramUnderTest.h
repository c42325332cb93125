#pragma once

#include <QList>
#include <QString>
#include <memory>

class AppContext;
class QWidget;

// The whole program as main() builds it (the windows of one application context), for
// the tests that drive it from outside. Dialogs are not set here: the caller installs the
// scripted service first.
class ProgramUnderTest {
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    // Shows the main window at the given size, which runs its start-up.
    void showMain(int width = 1366, int height = 768);
    QWidget *mainWindow() const;
    QList<QWidget *> windows() const;  // every window, built now where it was not yet, in the fixed order
    AppContext &context() const { return *ctx_; }

private:
    std::unique_ptr<AppContext> ctx_;
};

// Checks of the stored state after a run; an empty text means the check passed.
// Config.ini: readable in its encoding, every line a section, a key=value pair, a comment or
// blank, and the keys given present.
QString SettingsFileProblem(const QString &path, const QStringList &requiredKeys);
// The bank: "PRAGMA integrity_check" with the bank key.
QString BankIntegrityProblem(const QString &path);
// The learner's record (Record.db): "PRAGMA integrity_check", and at least `answers` answers
// kept. A missing record passes when no answer is expected.
QString RecordProblem(const QString &path, int answers);
