#pragma once

#include <QByteArray>
#include <QString>

// Build-time settings that must not be shown, logged or written to the settings file.
// Each has a default chosen when the program is built; an environment variable of the same
// name overrides it at run time.

// The pass phrase of the question bank (ROADQUIZ_BANK_PASSPHRASE).
QByteArray BankPassPhrase();

// The access code that shows the maintenance button when the settings key "Who" holds it
// (ROADQUIZ_ACCESS_CODE).
QString MaintenanceAccessCode();

// The web address opened by the logo of the about window; empty opens nothing
// (ROADQUIZ_HOME_URL).
QString HomePageUrl();
