#pragma once
#include <QString>
#include <QStringList>

// orvcars-admin, built beside the test programs, run as a script runs it.
namespace orvtest {
struct AdminRun {
    int exitCode = -1; // -1: did not end normally within two minutes
    QString out;
    QString err;
};
QString adminToolPath();
AdminRun runAdmin(const QStringList &arguments);
} // namespace orvtest
