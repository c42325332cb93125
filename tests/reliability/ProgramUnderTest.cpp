#include "ProgramUnderTest.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QWidget>

#include "app/AppContext.h"
#include "practice/MainFrm.h"
#include "settings/Secrets.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"

ProgramUnderTest::ProgramUnderTest() : ctx_(std::make_unique<AppContext>()) {}

ProgramUnderTest::~ProgramUnderTest() {
    ctx_.reset();
    CloseBank();
}

void ProgramUnderTest::showMain(int width, int height) {
    ctx_->FrmMain->resize(width, height);
    ctx_->FrmMain->show();
}

QWidget *ProgramUnderTest::mainWindow() const { return ctx_->FrmMain; }

QList<QWidget *> ProgramUnderTest::windows() const {
    QList<QWidget *> list;
    for (const QString &name : AppContext::WindowNames()) list << ctx_->Window(name);
    return list;
}

QString SettingsFileProblem(const QString &path, const QStringList &requiredKeys) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read ") + path;
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) return QStringLiteral("empty settings file");
    auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    const QString text = decode(bytes);
    if (decode.hasError()) return QStringLiteral("settings file not readable text");
    static const QRegularExpression line(QStringLiteral("^\\s*(|;.*|\\[[^\\]]+\\]|[^=\\[;]+=.*)\\s*$"));
    QStringList keys;
    for (const QString &l : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        if (!line.match(l).hasMatch()) return QStringLiteral("settings line not understood: ") + l;
        if (l.contains(QLatin1Char('='))) keys << l.section(QLatin1Char('='), 0, 0).trimmed().toLower();
    }
    for (const QString &k : requiredKeys)
        if (!keys.contains(k.toLower())) return QStringLiteral("settings key lost: ") + k;
    return QString();
}

QString BankIntegrityProblem(const QString &path) {
    if (!QFile::exists(path)) return QStringLiteral("bank missing");
    try {
        auto t = RunSelectionAt(path, BankPassPhrase(), QStringLiteral("PRAGMA integrity_check"));
        const QString result = t->RowCount() ? t->GetFields(0) : QStringLiteral("no result");
        return result == QStringLiteral("ok") ? QString() : result;
    } catch (const ESQLiteException &e) {
        return e.message();
    }
}

QString RecordProblem(const QString &path, int answers) {
    if (!QFile::exists(path)) return answers > 0 ? QStringLiteral("record missing") : QString();
    try {
        auto t = RunSelectionAt(path, std::nullopt, QStringLiteral("PRAGMA integrity_check"));
        const QString result = t->RowCount() ? t->GetFields(0) : QStringLiteral("no result");
        if (result != QStringLiteral("ok")) return result;
        const int kept = RunSelectionAt(path, std::nullopt, QStringLiteral("select count(*) from answer"))->GetFields(0).toInt();
        if (kept < answers)
            return QStringLiteral("record holds %1 answers, %2 were graded and written").arg(kept).arg(answers);
        return QString();
    } catch (const ESQLiteException &e) {
        return e.message();
    }
}
