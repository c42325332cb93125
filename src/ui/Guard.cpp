#include "ui/Guard.h"

#include <QWidget>
#include <exception>

#include "core/bank/BankCheck.h"
#include "ui/DialogService.h"
#include "data/SqliteException.h"

void Guarded(QWidget *parent, const std::function<void()> &action) {
    try {
        action();
    } catch (const ESQLiteException &e) {
        Dialogs().message(parent ? parent->window() : nullptr, BankErrorText(e.message()));
    } catch (const std::exception &e) {
        Dialogs().message(parent, QString::fromLocal8Bit(e.what()));
    }
}

std::function<void()> GuardedSlot(QWidget *parent, std::function<void()> action) {
    return [parent, action = std::move(action)] { Guarded(parent, action); };
}
