#pragma once

#include <QString>
#include <QStringList>

#include "BankSource.h"

namespace banksource {

// Writes the sources into a new encrypted bank at outPath. The bank is written to a temporary
// file beside outPath and renamed over it only when complete, so a failed build leaves any
// previous bank in place. Problems are appended to errors; returns whether the bank was written.
bool Build(const Sources &sources, const QString &outPath, const QByteArray &passPhrase,
           QStringList &errors);

// Reads dir (falling back to base for missing files) and builds the bank; the usual entry.
bool BuildFromDirectory(const QString &dir, const QString &base, const QString &outPath,
                        const QByteArray &passPhrase, QStringList &errors);

}  // namespace banksource
