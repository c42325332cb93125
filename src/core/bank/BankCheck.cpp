#include "core/bank/BankCheck.h"

#include <QDir>
#include <QFileInfo>

#include "data/SqliteException.h"
#include "data/SqliteHelper.h"

namespace {
BankProblem lastFound = BankProblem::None;

bool folderWritable(const QFileInfo &file) { return QFileInfo(file.absolutePath()).isWritable(); }

BankProblem check() {
    const QFileInfo file(BankFilePath());
    if (!file.exists()) return BankProblem::Missing;
    try {
        auto t = RunSelection(QStringLiteral(" select count(*) as n from sqlite_master "
                                             " where type in ('table', 'view') and name in "
                                             " ('tb_Test_Km1', 'tb_Test_Km4', 'vb_CarCounter') "));
        if (t->GetFields(0) != QStringLiteral("3")) return BankProblem::NotABank;
    } catch (const ESQLiteException &) {
        const QFileInfo log(file.absoluteFilePath() + QStringLiteral("-wal"));
        const bool logHoldsChanges = log.exists() && log.size() > 0;
        return logHoldsChanges && !folderWritable(file) ? BankProblem::LogUnread : BankProblem::NotABank;
    }
    // The journal of a write is made beside the bank, so the folder must take new files too.
    if (!file.isWritable() || !folderWritable(file)) return BankProblem::NotWritable;
    return BankProblem::None;
}
}  // namespace

BankProblem CheckBank() { return lastFound = check(); }

bool BookCanBeKept() { return lastFound == BankProblem::None; }

QString BankErrorText(const QString &raw) {
    const bool unreadable = lastFound == BankProblem::Missing || lastFound == BankProblem::NotABank ||
                            lastFound == BankProblem::LogUnread;
    return unreadable ? BankProblemText(lastFound) : raw;
}

PlainError LearnerBankError(const QString &raw) {
    const QString known = BankErrorText(raw);
    return known != raw ? PlainError{known, raw} : PlainBankError(raw);
}

QString BankProblemText(BankProblem problem) {
    const QFileInfo file(BankFilePath());
    const QString where = QStringLiteral("\r\r文件：") + file.fileName() + QStringLiteral("\r文件夹：") +
                          QDir::toNativeSeparators(file.absolutePath()) + QStringLiteral("\r\r");
    switch (problem) {
        case BankProblem::Missing:
            return QStringLiteral("找不到题库文件，无法练习。") + where +
                   QStringLiteral("请把本软件自带的题库文件 Driver.dll 放回这个文件夹（或重新安装本软件），再启动本软件。");
        case BankProblem::NotABank:
            return QStringLiteral("题库文件无法读取：它不是本软件的题库、已经损坏，或用另一个密钥加密。") + where +
                   QStringLiteral("请用本软件自带的题库文件 Driver.dll 替换它（或重新安装本软件），再启动本软件。");
        case BankProblem::LogUnread:
            return QStringLiteral("题库文件无法读取：它旁边的日志文件 ") + file.fileName() +
                   QStringLiteral("-wal 里有尚未合并进题库的更改（上次本软件没有正常退出），而所在的文件夹不能写入，"
                                  "合并这些更改所需的文件无法建立。") +
                   where +
                   QStringLiteral("请把这个文件夹里以 ") + file.fileName() +
                   QStringLiteral(" 开头的文件一起复制到可以写入的文件夹，用本软件在那里打开一次；"
                                  "或者取消这个文件夹的只读设置，再启动本软件。");
        case BankProblem::NotWritable:
            return QStringLiteral("题库文件或它所在的文件夹不能写入。练习可以照常进行，但错题本和做错次数无法保存。") +
                   where +
                   QStringLiteral("若要保存错题，请取消这个文件和文件夹的只读设置，或把本软件放到可以写入的文件夹，再启动本软件。");
        case BankProblem::None: break;
    }
    return QString();
}
