#pragma once
#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the commands that write a report share: their exit statuses, the one line on stderr,
// the database opened as an operator sees it, and the output to stdout or a file.
namespace CommandRun {
enum Exit { Ok = 0, Failed = 1, Wrong = 2 };

// Writes the line to stderr and returns the status.
int say(const QString &text, int status);
// Opens the database and, for a named operator, installs their owning-unit restriction as a
// login does (F_clFlag and F_carS). Ok, or the status after saying why not.
int open(Db &db, const QString &path, const std::optional<QString> &operatorName);
// Empty when `value` is one of `formats`, else the line that says which formats there are.
QString formatProblem(const QString &value, const QStringList &formats);
// The bytes to stdout when `out` is empty, else to that file.
int write(const QByteArray &bytes, const QString &out);
} // namespace CommandRun
