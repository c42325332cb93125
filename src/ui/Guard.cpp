#include "ui/Guard.h"

#include <QWidget>
#include <algorithm>
#include <exception>

#include "core/bank/BankCheck.h"
#include "ui/DialogService.h"
#include "data/BankErrorText.h"
#include "data/SqliteException.h"

void Guarded(QWidget *parent, const std::function<void()> &action) {
    try {
        action();
    } catch (const ESQLiteException &e) {
        const PlainError plain = LearnerBankError(e.message());
        Dialogs().alert(parent ? parent->window() : nullptr, Severity::Error, plain.text, plain.details);
    } catch (const std::exception &e) {
        // Errors of the program's own checks carry Chinese texts; others are kept as details.
        const QString what = QString::fromUtf8(e.what());
        const bool plain = std::any_of(what.begin(), what.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        Dialogs().alert(parent, Severity::Error, plain ? what : QStringLiteral("操作没有完成：程序内部出错。"),
                        plain ? QString() : what);
    }
}

std::function<void()> GuardedSlot(QWidget *parent, std::function<void()> action) {
    return [parent, action = std::move(action)] { Guarded(parent, action); };
}
