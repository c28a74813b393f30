/*
 * Copies a whole database into a new target. It opens the source, creates the target with the same
 * key, and fills the target in one transaction. The fill runs the schema and then, table by table,
 * inserts the source rows in rowid order, renumbers them, and compares counts and money sums. Each
 * early return rolls back through the Transaction's destructor. If the copy does not complete, a
 * target file is deleted along with its journal.
 */
#include "DatabaseCopy.h"

#include "Connection.h"
#include "NumberIndexes.h"

#include <QFile>
#include <cmath>

namespace {

DatabaseCopy::Outcome failure(const QString &message)
{
    DatabaseCopy::Outcome outcome;
    outcome.error = message;
    return outcome;
}

// The columns both tables have, as the source names them; the server's row numbers stay its own.
QStringList sharedColumns(const ResultSet &source, const ResultSet &target)
{
    QStringList columns;
    // Columns present on only one side are dropped, and rowid is left out on purpose.
    for (const QString &name : source.columnNames())
        if (target.columnIndex(name) >= 0 && name.compare(u"rowid", Qt::CaseInsensitive) != 0)
            columns << name;
    return columns;
}

bool isMoney(const QString &declaredType)
{
    const QString type = declaredType.toUpper();
    // Case-insensitive through toUpper: "double precision" counts as money, while "NUMERIC" or
    // "INTEGER" does not.
    return type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("DOUBLE"));
}

// Row count and money sums of one table, compared between the two databases.
QString difference(Db &from, Db &to, const QString &table, const ResultSet &shape)
{
    // For a table T with one REAL column Amount this builds "select count(*),
    // coalesce(sum(Amount), 0) from T". coalesce makes an empty table give 0 on both sides instead
    // of null.
    QStringList figures{QStringLiteral("count(*)")};
    for (int c = 0; c < shape.columnCount(); ++c)
        if (isMoney(shape.declaredType(c)))
            figures << QStringLiteral("coalesce(sum(%1), 0)").arg(shape.columnName(c));
    const QString sql =
        QStringLiteral("select %1 from %2").arg(figures.join(QStringLiteral(", ")), table);
    const QueryResult a = from.query(sql);
    const QueryResult b = to.query(sql);
    // Returns the failing side's message; when both fail, the source's.
    if (!a || !b)
        return a ? b.error : a.error;
    for (int c = 0; c < figures.size(); ++c)
        if (std::abs(a.rows.number(0, c) - b.rows.number(0, c)) > 0.005)
            return QStringLiteral("%1: %2 is %3 in the source, %4 in the copy")
                .arg(table, figures.at(c), a.rows.text(0, c), b.rows.text(0, c));
    return {};
}

DatabaseCopy::Outcome fill(Db &from, Db &to)
{
    QString error;
    DatabaseCopy::Outcome outcome;
    {
        // Scoped to the inner braces, so it is destroyed, and rolled back unless committed, before
        // outcome.ok is set.
        Transaction transaction(to);
        if (!transaction.isActive())
            return failure(to.lastError());
        if (!to.execScript(DatabaseCreator::schemaSql(), &error))
            return failure(error);
        for (const QString &table : from.tables()) {
            // Skips the engine's own tables, which the schema does not create.
            if (table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
                continue;
            const QueryResult rows =
                from.query(QStringLiteral("select * from %1 order by rowid").arg(table));
            const QueryResult shape =
                to.query(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            if (!rows || !shape)
                return failure(rows ? shape.error : rows.error);
            const QStringList columns = sharedColumns(rows.rows, shape.rows);
            QStringList values;
            for (int c = 0; c < columns.size(); ++c)
                values << QStringLiteral(":c%1").arg(c);
            Statement insert = to.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                                              .arg(table, columns.join(u','), values.join(u',')),
                                          &error);
            if (!insert.isValid())
                return failure(error);
            // at[c] is the source column index that feeds parameter c.
            QList<int> at;
            for (const QString &column : columns)
                at << rows.rows.columnIndex(column);
            for (int r = 0; r < rows.rows.rowCount(); ++r) {
                SqlParams params;
                for (int c = 0; c < columns.size(); ++c)
                    params.insert(QStringLiteral("c%1").arg(c), rows.rows.value(r, at.at(c)));
                const DbResult done = insert.run(params);
                if (!done)
                    return failure(QStringLiteral("%1: %2").arg(table, done.error));
            }
            if (!to.connection()->renumberAfterCopy(table, &error))
                return failure(error);
            // Money columns are chosen by the declared types in the source rows.
            if (const QString found = difference(from, to, table, rows.rows); !found.isEmpty())
                return failure(found);
            outcome.rows.append({table, rows.rows.rowCount()});
        }
        QStringList notes;
        if (!NumberIndexes::add(to, &notes, &error))
            return failure(error);
        // Any note from adding the number indexes counts as a failure, so the whole copy is rolled
        // back.
        if (!notes.isEmpty())
            return failure(notes.join(u'\n'));
        // A failed commit has already been rolled back by Transaction::commit.
        if (!transaction.commit())
            return failure(to.lastError());
    }
    outcome.ok = true;
    return outcome;
}

} // namespace

DatabaseCopy::Outcome DatabaseCopy::copy(const QString &source, const QString &target,
                                         const QString &key)
{
    Db from;
    QString error;
    if (!from.open(source, key, &error))
        return failure(error);
    Outcome outcome;
    {
        // Scoped so the target connection is closed before its files are removed below.
        Db to;
        if (!to.create(target, key, &error))
            return failure(error);
        outcome = fill(from, to);
    }
    // A new file that did not become a whole copy is not left behind.
    if (!outcome.ok && !DbEngines::isServerAddress(target)) {
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
    }
    return outcome;
}
