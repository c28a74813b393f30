#pragma once
#include "StatResult.h"
#include "db/Database.h"
#include "db/SqlStatement.h"

#include <QList>
#include <QStringList>

// One computation over work tables as a unit no other copy of the program can interleave with:
// the connection's own copies of the work tables (emptied first), the statements that fill
// them and the reading of the result, in one transaction over one state of the file. A failing
// statement rolls everything back and gives the engine's text. Without a `read` statement the
// result has no rows (the tables stay filled for statements read later on this connection).
StatResult runPrivately(Db &db, const QStringList &workTables, const QList<SqlStatement> &fill,
                        const SqlStatement &read = {});
