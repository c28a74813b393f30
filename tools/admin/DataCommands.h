#pragma once
#include <QStringList>

// The commands of orvcars-admin that work on an office's data: backup, restore and workbook
// import. Each returns the tool's exit status: 0 done, 1 refused rows or a failure, 2 bad
// arguments.
namespace DataCommands {
int backup(const QStringList &args);  // DATABASE FOLDER
int restore(const QStringList &args); // DATABASE BACKUPFILE --yes
int import(const QStringList &args);  // employees|vehicles DATABASE WORKBOOK [--dry-run]
} // namespace DataCommands
