#pragma once
#include <QString>
#include <optional>

class Db;

// The numbers (F_code) of the rows that carry one: employees and the partner units. Runs on the
// connection it is given, so that a save asks inside its own transaction.
namespace NumberSeries {

// Whether a row of `table` has `code` (compared as the engine and the unique index compare).
// nullopt when the database fails.
std::optional<bool> isTaken(Db &db, const QString &table, const QString &code);

struct Free {
    QString code;    // the first number no row has; empty when none was found
    QString message; // why not, for the operator; empty when the database failed
};

// `code` itself when no row has it, else the first free number after it, counting as
// nextCodeAfter does.
Free firstFree(Db &db, const QString &table, const QString &code, int digits);

} // namespace NumberSeries
