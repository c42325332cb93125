// bankbuild: builds the encrypted question bank from its text sources.
//
//   bankbuild [--base DIR] SOURCE-DIR OUTPUT-FILE
//   bankbuild --lint SOURCE-DIR
//
// SOURCE-DIR holds schema.sql, titles.txt, questions/, articles/ and pictures/ as described in
// bank/README.md; files missing there are taken from the --base directory. --lint prints the
// content lint's findings ("file:line: [rule] ...") and fails when there are any.
#include <QCoreApplication>
#include <QTextStream>

#include "BankBuilder.h"
#include "BankLint.h"
#include "settings/Secrets.h"

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString base;
    if (args.size() >= 2 && args[0] == "--base") {
        base = args[1];
        args = args.mid(2);
    }
    QTextStream err(stderr);
    if (args.size() == 2 && args[0] == "--lint") {
        const QStringList findings = banklint::LintDirectory(args[1]);
        for (const QString &f : findings) err << f << '\n';
        return findings.isEmpty() ? 0 : 1;
    }
    if (args.size() != 2) {
        err << "usage: bankbuild [--base DIR] SOURCE-DIR OUTPUT-FILE\n       bankbuild --lint SOURCE-DIR\n";
        return 2;
    }
    QStringList errors;
    const bool ok = banksource::BuildFromDirectory(args[0], base, args[1], BankPassPhrase(), errors);
    for (const QString &e : errors) err << e << '\n';
    if (!ok) {
        err << "bankbuild: the bank was not written (" << errors.size() << " problem(s))\n";
        return 1;
    }
    return 0;
}
