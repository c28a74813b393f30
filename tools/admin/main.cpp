// orvcars-admin: maintenance of database files from the command line.
//
//   init PATH                 a new encrypted database with schema and configuration rows
//   upgrade PATH              adds missing tables, indexes and configuration rows, gives
//                             records the vehicle of their plate; reports duplicate numbers
//   demo PATH [--vehicles N] [--months M] [--seed S]
//                             a new database filled with a demo fleet
//   sql PATH STATEMENT        runs one statement; prints rows or the number of rows changed
//   plan PATH STATEMENT       prints the engine's plan for the statement (after the dialect)
//   copy SOURCE TARGET        moves a whole database to a new file or an empty database on a
//                             server, in one transaction, checking row counts and money sums
//   compact PATH              compacts the file in place
//   check PATH                runs the engine's integrity check and reports records whose
//                             vehicle disagrees with their plate, duplicate numbers and
//                             odometer readings lower than, or too far from, the one before
//   report NAME PATH [--from yyyy-MM-dd] [--to yyyy-MM-dd] [--operator NAME]
//          [--format tsv|csv|json|xlsx] [--out FILE] [--grouping NAME] [--FILTER TEXT ...]
//                             a statistic as its window computes it (ReportCommand.h)
//   due PATH [--days N] [--operator NAME] [--format tsv|csv|json|ics] [--out FILE]
//                             the due board's items; ics gives a calendar file (DueCommand.h)
//   backup PATH FOLDER        the day's backup (dpYYYYMMDD.back) in FOLDER, checked
//   restore PATH BACKUPFILE --yes
//                             brings a checked backup's contents in, keeping the database as
//                             it was in its backup folder
//   import employees|vehicles PATH WORKBOOK [--dry-run]
//                             imports the first worksheet through the stored field map; rows
//                             that cannot be imported are printed and nothing is written
//
// PATH, SOURCE and TARGET are files, or databases on a server given as a postgresql:// address
// or a key=value connection string.
//
// Errors go to stderr with the engine's message, and the exit status is not zero: 1 when the
// work failed or rows were refused, 2 for arguments the tool does not understand.
#include "DataCommands.h"
#include "DueCommand.h"
#include "ReportCommand.h"
#include "app/DueThresholds.h"
#include "app/Passwords.h"
#include "db/DatabaseCopy.h"
#include "db/DatabaseCreator.h"
#include "db/DemoData.h"
#include "db/NumberIndexes.h"
#include "db/QueryPlan.h"
#include "db/RecordVehicle.h"
#include "stats/OdometerChecks.h"
#include "stats/ReportText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

void out(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int fail(const QString &text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return Failed;
}

int usage()
{
    std::fputs("usage: orvcars-admin init PATH\n"
               "       orvcars-admin upgrade PATH\n"
               "       orvcars-admin demo PATH [--vehicles N] [--months M] [--seed S]\n"
               "       orvcars-admin sql PATH STATEMENT\n"
               "       orvcars-admin plan PATH STATEMENT\n"
               "       orvcars-admin copy SOURCE TARGET\n"
               "       orvcars-admin compact PATH\n"
               "       orvcars-admin check PATH\n"
               "       orvcars-admin report NAME PATH [--from yyyy-MM-dd] [--to yyyy-MM-dd]\n"
               "                     [--operator NAME] [--format tsv|csv|json|xlsx] [--out FILE]\n"
               "                     [--grouping NAME] [--FILTER TEXT ...]\n"
               "       orvcars-admin due PATH [--days N] [--operator NAME]\n"
               "                     [--format tsv|csv|json|ics] [--out FILE]\n"
               "       orvcars-admin backup PATH FOLDER\n"
               "       orvcars-admin restore PATH BACKUPFILE --yes\n"
               "       orvcars-admin import employees|vehicles PATH WORKBOOK [--dry-run]\n",
               stderr);
    return Usage;
}

void printReport(const SeedReport &report)
{
    for (const auto &[table, rows] : report)
        out(QStringLiteral("%1\t%2\n").arg(table).arg(rows));
}

DatabaseCreator creator()
{
    return DatabaseCreator(SavePass(QString()));
}

bool openDb(Db &db, const QString &path, QString *error)
{
    return db.open(path, QString::fromLatin1(Db::DefaultKey), error);
}

int init(const QString &path)
{
    QString error;
    SeedReport report;
    if (!creator().create(path, &error, &report))
        return fail(error);
    printReport(report);
    return Ok;
}

int upgrade(const QString &path)
{
    Db db;
    QString error;
    SeedReport report;
    QStringList notes;
    if (!openDb(db, path, &error) || !creator().upgrade(db, &error, &report, &notes))
        return fail(error);
    printReport(report);
    for (const QString &note : std::as_const(notes))
        out(note + u'\n');
    return Ok;
}

int demo(const QString &path, const QStringList &args)
{
    DemoOptions options;
    for (int i = 0; i < args.size(); i += 2) {
        bool ok = i + 1 < args.size();
        const qlonglong value = ok ? args.at(i + 1).toLongLong(&ok) : 0;
        if (!ok || value < 0)
            return usage();
        if (args.at(i) == QLatin1String("--vehicles"))
            options.vehicles = int(value);
        else if (args.at(i) == QLatin1String("--months") && value > 0)
            options.months = int(value);
        else if (args.at(i) == QLatin1String("--seed"))
            options.seed = quint64(value);
        else
            return usage();
    }
    QElapsedTimer timer;
    timer.start();
    QString error;
    SeedReport counts;
    if (!DemoData::create(creator(), path, options, &counts, &error))
        return fail(error);
    printReport(counts);
    out(QStringLiteral("seconds\t%1\n").arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    return Ok;
}

// Tabs and line breaks inside a value would break the row layout; they are written escaped.
QString cell(const QString &text)
{
    return ReportText::tsvEscaped(text);
}

int sql(const QString &path, const QString &statement)
{
    Db db;
    QString error;
    if (!openDb(db, path, &error))
        return fail(error);
    const QueryResult r = db.query(statement);
    if (!r)
        return fail(r.error);
    const ResultSet &rows = r.rows;
    if (rows.columnCount() == 0) {
        out(QStringLiteral("%1\n").arg(r.changes));
        return Ok;
    }
    QStringList header;
    for (const QString &name : rows.columnNames())
        header << cell(name);
    QString text = header.join(u'\t') + u'\n';
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            if (c > 0)
                text += u'\t';
            text += rows.kind(row, c) == ResultSet::Kind::Blob
                        ? QStringLiteral("<%1 bytes>").arg(rows.blob(row, c).size())
                        : cell(rows.text(row, c));
        }
        text += u'\n';
        if (text.size() > 1 << 20) {
            out(text);
            text.clear();
        }
    }
    out(text);
    return Ok;
}

int plan(const QString &path, const QString &statement)
{
    Db db;
    QString error;
    if (!openDb(db, path, &error))
        return fail(error);
    const QueryPlan plan = QueryPlan::of(db, statement);
    if (!plan.ok)
        return fail(plan.error);
    out(plan.text() + u'\n');
    return Ok;
}

int copy(const QString &source, const QString &target)
{
    const DatabaseCopy::Outcome outcome = DatabaseCopy::copy(source, target);
    if (!outcome.ok)
        return fail(outcome.error);
    printReport(outcome.rows);
    return Ok;
}

int compact(const QString &path)
{
    Db db;
    QString error;
    const qint64 before = QFileInfo(path).size();
    if (!openDb(db, path, &error) || !db.compact(&error))
        return fail(error);
    db.close();
    out(QStringLiteral("%1 -> %2 bytes\n").arg(before).arg(QFileInfo(path).size()));
    return Ok;
}

int check(const QString &path)
{
    Db db;
    QString error;
    if (!openDb(db, path, &error))
        return fail(error);
    const QString result = db.integrityCheck();
    if (result != QLatin1String("ok"))
        return fail(result);
    QList<RecordVehicle::Mismatch> mismatches;
    if (!RecordVehicle::mismatches(db, &mismatches, &error))
        return fail(error);
    QList<NumberIndexes::Duplicate> duplicates;
    for (const QString &table : NumberIndexes::tables())
        if (!NumberIndexes::duplicates(db, table, &duplicates, &error))
            return fail(error);
    for (const RecordVehicle::Mismatch &m : std::as_const(mismatches))
        out(QStringLiteral("%1 F_ID %2 plate \"%3\": F_mainID %4, the plate's vehicle %5\n")
                .arg(m.table)
                .arg(m.id)
                .arg(m.plate)
                .arg(m.mainId)
                .arg(m.vehicleId));
    for (const NumberIndexes::Duplicate &d : std::as_const(duplicates))
        out(QStringLiteral("%1: number \"%2\" is held by %3 rows\n")
                .arg(d.table, d.code)
                .arg(d.rows));
    QList<OdometerChecks::Anomaly> odometers;
    if (!OdometerChecks::anomalies(db, DueThresholds().maxKmPerDay, &odometers, &error))
        return fail(error);
    for (const OdometerChecks::Anomaly &a : std::as_const(odometers))
        out(QStringLiteral("odometer \"%1\" %2: reading %3, previous reading %4 on %5\n")
                .arg(a.plate, a.date.toString(Qt::ISODate))
                .arg(a.reading, 0, 'f', 0)
                .arg(a.previous, 0, 'f', 0)
                .arg(a.previousDate.toString(Qt::ISODate)));
    if (!mismatches.isEmpty() || !duplicates.isEmpty())
        return fail(
            QStringLiteral("%1 records disagree with their plate, %2 numbers are held twice; "
                           "upgrade repairs the records")
                .arg(mismatches.size())
                .arg(duplicates.size()));
    if (!odometers.isEmpty())
        return fail(QStringLiteral("%1 odometer readings are lower than, or too far from, the "
                                   "one before")
                        .arg(odometers.size()));
    out(result + u'\n');
    return Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("report"))
        return reportCommand(args.mid(1));
    if (args.value(0) == QLatin1String("due"))
        return dueCommand(args.mid(1));
    if (args.size() < 2)
        return usage();
    const QString &command = args.at(0);
    const QString &path = args.at(1);
    if (command == QLatin1String("init") && args.size() == 2)
        return init(path);
    if (command == QLatin1String("upgrade") && args.size() == 2)
        return upgrade(path);
    if (command == QLatin1String("demo"))
        return demo(path, args.mid(2));
    if (command == QLatin1String("sql") && args.size() == 3)
        return sql(path, args.at(2));
    if (command == QLatin1String("plan") && args.size() == 3)
        return plan(path, args.at(2));
    if (command == QLatin1String("copy") && args.size() == 3)
        return copy(path, args.at(2));
    if (command == QLatin1String("compact") && args.size() == 2)
        return compact(path);
    if (command == QLatin1String("check") && args.size() == 2)
        return check(path);
    if (command == QLatin1String("backup"))
        return DataCommands::backup(args.mid(1));
    if (command == QLatin1String("restore"))
        return DataCommands::restore(args.mid(1));
    if (command == QLatin1String("import"))
        return DataCommands::import(args.mid(1));
    return usage();
}
