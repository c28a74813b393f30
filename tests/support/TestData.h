#pragma once
#include "db/SqlParams.h"

#include <QString>
#include <QStringList>
#include <vector>

class Db;

// Rows for tests, written straight into the connected database with bound values.
namespace orvtest {

struct Vehicle {
    QString plate;
    QString unit; // F_GSoffice
    bool outOfService = false;
    QString brand; // F_pinPai
    QString type;
    QString driver;
};
// The new vehicle's F_ID, 0 on failure.
qint64 addVehicle(const Vehicle &vehicle);
qint64 addVehicle(const QString &plate, const QString &unit = {}, bool outOfService = false);

qint64 addEmployee(const QString &name, bool outOfService = false, const QString &dept = {});

// Any row of any table: the fields by column name. The new row's F_ID, 0 on failure.
qint64 addRow(const QString &table, const SqlParams &fields);

// A repair record: the rows most grid, print and export tests look at.
struct Repair {
    QString plate;
    QString date;
    double price = 0;
    QString memo;
    QString days = QStringLiteral("1");
    QString type;
    QString note; // F_WXmemo1
};
bool addRepairs(const std::vector<Repair> &rows);

// Makes the database refuse every insert, update and delete on the table (a trigger raising an
// error), as a full disk or a lost share would; allowWrites takes it back.
bool refuseWrites(const QString &table);
bool allowWrites(const QString &table);

// One refusal of the engine: before `event` (insert, update, delete) on `table`, when the
// condition over the row (new.F_x / old.F_x; empty: always) holds, the statement fails with
// `message`. Each engine writes its triggers its own way; this is the one place that knows both.
struct Refusal {
    QString name;
    QString event;
    QString table;
    QString condition;
    QString message = QStringLiteral("writes refused");
};
bool refuse(Db &db, const Refusal &refusal);
bool dropRefusal(Db &db, const Refusal &refusal);

// The first column of a query's rows joined by the separator (group_concat is the file's own).
QString joined(Db &db, const QString &sql, const QString &separator = QStringLiteral(","));

// The owning units of the restricted operator: a plain name, and one holding a quote, which
// only bound values match.
inline const QString PlainUnit = QStringLiteral("一车队");
inline const QString QuotedUnit = QStringLiteral("O'Neil车队");
// As OperList.F_carS stores them.
QString restrictedUnitsStored();

// The plates of every vehicle in the file, in order.
QStringList plates(Db &db);

} // namespace orvtest
