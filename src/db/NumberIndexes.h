#pragma once
#include "Database.h"

#include <QList>
#include <QString>
#include <QStringList>

// The numbers (F_code) of employees and of the three partner unit kinds are unique where they
// are not empty: a unique index on each table says so to every copy of the program at once.
namespace NumberIndexes {

// The tables whose rows carry a number of their own.
QStringList tables();
QString indexName(const QString &table);

struct Duplicate {
    QString table;
    QString code;
    qint64 rows = 0;
};

// Numbers that more than one row of the table has; false when the database fails.
bool duplicates(Db &db, const QString &table, QList<Duplicate> *found, QString *error = nullptr);

// Adds the unique index to every table without duplicate numbers. A table with duplicates keeps
// going without it; each duplicate becomes a line of `notes`, for the office to renumber.
bool add(Db &db, QStringList *notes, QString *error = nullptr);

} // namespace NumberIndexes
