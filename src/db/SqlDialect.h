#pragma once
#include <QString>

class Db;

// Rewrites the Jet forms that statement texts use into the engine's own:
//   #yyyy-mm-dd#   -> 'yyyy-mm-dd'   (month and day padded to two digits)
//   true / false   -> 1 / 0
// and marks a column tested against the vehicles' sub-select as no index key:
//   F_CPcode in (select F_code from T_cars ...   -> +F_CPcode in (select F_code from T_cars ...
// The engine guesses that a sub-select gives a few dozen rows, so it would walk the plate index
// once per vehicle in service (thousands) and read every record of each; the record lists and
// statistics want their period's date index instead. The unary plus keeps value and collation.
// String literals, quoted and bracketed identifiers, parameter names and comments are copied
// untouched, so a value quoted into a statement is never rewritten.
namespace SqlDialect {
QString normalize(const QString &sql);

// The statement as the database server runs it: as normalize, but without the file's planner
// hint, and with named parameters numbered ($1, $2, ...; their names in `parameters`, in order),
// the case-blind `like` of the file as `ilike`, ifnull as coalesce, "is :value" as "is not
// distinct from", "collate nocase" dropped (text columns are case-blind by their kind, citext),
// the file's schema names main and temp as public and pg_temp, quoted names in lower case, as
// the server folds bare ones, and no unary plus (the file's hint of notIndexKey).
QString serverForm(const QString &sql, QStringList *parameters);
// A script of the file's tables (schema.sql, seed.sql) in the server's SQL: case-blind text as
// citext, whole numbers as bigint, reals as double precision, pictures as bytea, row numbers as
// bigserial keys, and every table with a `rowid` column that numbers its rows in the order they
// were added, as the file's tables have.
QString serverScript(const QString &sql);

// The one place where a value must become statement text: a literal with single quotes doubled.
QString quoted(const QString &value);

// A column as a term the engine picks no index for. The statistics read their record tables
// whole through the covering plate-first indexes, in plate order, so that grouping needs no sort;
// a date range would otherwise draw the engine to the date index, its table reads and a sort.
// The server plans by its own statistics: there the column stays plain.
QString notIndexKey(const QString &column);

// Gives the connection a table of its own with the name and columns of a shared table (work
// tables), unless it has one already. An unqualified name finds the connection's table before
// the shared one, so statements written for the shared table, the stored ones included, work on
// it unchanged while other connections never see its rows. False with the engine's message.
bool makePrivateTable(Db &db, const QString &table, QString *error);
} // namespace SqlDialect
