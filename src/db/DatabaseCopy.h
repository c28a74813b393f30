#pragma once
#include "DatabaseCreator.h"

// Moves a whole database to a new one, the file to a server or back: the target is made with the
// schema, then every row of every table is copied in the order it was added, in one transaction
// on the target. Before the transaction commits, each table's row count and the sum of each of
// its money columns are compared with the source's; a difference rolls everything back.
namespace DatabaseCopy {
struct Outcome {
    bool ok = false;
    QString error;
    SeedReport rows; // rows copied per table
};

// `target` is a new file or an empty database on a server.
Outcome copy(const QString &source, const QString &target,
             const QString &key = QString::fromLatin1(Db::DefaultKey));
} // namespace DatabaseCopy
