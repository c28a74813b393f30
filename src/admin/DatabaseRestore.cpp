/*
 * Decides whether a chosen file may replace the live database, and when it may, keeps a copy of
 * the live database before bringing the file in. restore() runs refusal() first. It calls
 * restoreFrom only when refusal() answers empty and the kept copy has been written.
 */
#include "DatabaseRestore.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QStringList DatabaseRestore::programTables()
{
    // The schema is parsed once, on first use: each CREATE TABLE IF NOT EXISTS statement in it
    // contributes its table name.
    static const QStringList tables = [] {
        QStringList names;
        static const QRegularExpression create(
            QStringLiteral("CREATE TABLE IF NOT EXISTS ([A-Za-z_][A-Za-z0-9_]*)"));
        auto it = create.globalMatch(DatabaseCreator::schemaSql());
        while (it.hasNext())
            names << it.next().captured(1);
        return names;
    }();
    return tables;
}

QString DatabaseRestore::refusal(const QString &file, const QString &key, const QString &livePath)
{
    const QFileInfo chosen(file);
    if (!chosen.isFile())
        return NoSuchFile;
    // Canonical paths compare the files themselves, so a relative path or a link to the live
    // database is caught too.
    if (chosen.canonicalFilePath() == QFileInfo(livePath).canonicalFilePath())
        return SameFile;
    // This is a connection of its own, opened with the given key; a file it cannot open is
    // reported as the wrong key.
    Db db;
    if (!db.open(file, key))
        return WrongKey;
    if (db.integrityCheck() != QLatin1String("ok"))
        return Damaged;
    QStringList missing;
    for (const QString &table : programTables())
        if (!db.tableExists(table))
            missing << table;
    // Every missing table is named, joined with 、, not just the first one found.
    return missing.isEmpty() ? QString() : MissingTables.arg(missing.join(QStringLiteral("、")));
}

QString DatabaseRestore::keptCopyName(const QDateTime &now)
{
    // The seconds in the name keep two restores made on the same day from overwriting each other's
    // kept copy.
    return QStringLiteral("dp%1-before-restore.back")
        .arg(now.toString(QStringLiteral("yyyyMMdd-hhmmss")));
}

RestoreOutcome DatabaseRestore::restore(Db &live, const QString &file, const QString &keepFolder,
                                        const QDateTime &now)
{
    RestoreOutcome outcome;
    outcome.message = refusal(file, live.key(), live.path());
    if (!outcome.message.isEmpty())
        return outcome;

    QString error;
    const QString kept = QDir(keepFolder).filePath(keptCopyName(now));
    if (!QDir().mkpath(keepFolder))
        error = QStringLiteral("cannot make %1").arg(keepFolder);
    else if (!live.copyFileTo(kept, &error))
        error = error.isEmpty() ? QStringLiteral("cannot write %1").arg(kept) : error;
    if (!error.isEmpty()) {
        outcome.message = NotKept.arg(error);
        return outcome;
    }
    // This is set only once the copy exists, so after a failure below the outcome still tells
    // where the earlier database is.
    outcome.keptCopy = kept;

    if (!live.restoreFrom(file, &error)) {
        // The engine's error text chooses the message: a text naming a lock or a busy database
        // asks for the other programs to be closed.
        outcome.message =
            error.contains(QLatin1String("locked")) || error.contains(QLatin1String("busy"))
                ? InUse
                : Failed + u' ' + error;
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}
