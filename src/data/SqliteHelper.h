#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "data/BoundStatement.h"
#include "data/SqliteTable.h"

// The bank file: "Driver.dll" in the current directory, formed anew at every call. The
// selections and statements below open it without creating it: a missing bank is an error.
QString BankFilePath();

// Runs a selection on the bank and returns every row. Raises ESQLiteException.
// The form with parameters binds each value to the matching "?" of the statement: use it
// for anything typed by the user or read from a file.
TableRef RunSelection(const QString &sql);
TableRef RunSelection(const QString &sql, const QVariantList &params);
TableRef RunSelection(const BoundStatement &statement);

// RunSelection on a given file with a given pass phrase (none: an unencrypted file).
TableRef RunSelectionAt(const QString &fileName, const std::optional<QByteArray> &passPhrase,
                        const QString &sql, const QVariantList &params = {});

// Runs a changing statement. Errors while opening the bank are raised; errors of the statement
// itself are reported through the statement error handler and give false.
bool RunStatement(const QString &sql);
bool RunStatement(const QString &sql, const QVariantList &params);
bool RunStatement(const BoundStatement &statement);

// Runs changing statements in one transaction: all of them take effect or none. Errors while
// opening the bank are raised; the first error of a statement is reported through the statement
// error handler and gives false.
bool RunStatements(const QStringList &sqls);

// Starts deriving the bank's key in the background (see DeriveBankKeyInBackground), so that the
// first call on the bank waits for less of it. Without a bank file, does nothing.
void PrepareBankKey();

// Closes the bank connection kept between calls (the next call opens it again), so that the
// file can be replaced, copied or checked as one self-contained file.
void CloseBank();

// Where RunStatement reports its errors (the windows show a message box). The default writes
// the text to the standard error stream.
using StatementErrorHandler = std::function<void(const QString &)>;
void SetStatementErrorHandler(StatementErrorHandler handler);

// Statement text: every fragment followed by CR LF.
QString StatementText(std::initializer_list<QString> fragments);
QString StatementText(const QStringList &fragments);

// A text value for writing inline between single quotes: every quote doubled.
QString QuoteText(const QString &value);
