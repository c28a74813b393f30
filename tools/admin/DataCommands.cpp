/*
 * Runs the backup, restore and import subcommands. Each first checks its arguments and returns 2
 * with a usage text, then opens the database through openProgramDatabase, which also requires the
 * program's tables, and passes the work to DatabaseBackup, DatabaseRestore or WorkbookImport.
 * Failures write one line to stderr and return 1; results go to stdout as tab-separated lines. The
 * exit values and printing helpers here are separate from CommandRun's.
 */
#include "DataCommands.h"

#include "admin/DatabaseBackup.h"
#include "admin/DatabaseRestore.h"
#include "admin/WorkbookImport.h"
#include "admin/WorkbookReader.h"
#include "db/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// The same numbers as CommandRun's statuses, with Usage in the place of Wrong.
enum Exit { Ok = 0, Failed = 1, Usage = 2 };

void print(std::FILE *to, const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

int fail(const QString &text)
{
    print(stderr, text);
    return Failed;
}

// The text is written as it stands, so each usage string carries its own trailing newline.
int usage(const char *text)
{
    std::fputs(text, stderr);
    return Usage;
}

// The flag, taken out of the arguments: true when it was there.
bool takeFlag(QStringList &args, const QString &flag)
{
    // removeAll drops every copy, so a repeated flag counts once and none is left among the
    // positional arguments.
    return args.removeAll(flag) > 0;
}

// A database of this program: the key opens it and its tables are there.
bool openProgramDatabase(Db &db, const QString &path, QString *error)
{
    // A wrong key, or a file that is not a database, fails here with the database's error text.
    if (!db.open(path, QString::fromLatin1(Db::DefaultKey), error))
        return false;
    // A database that opens but lacks SysInfo or OperList is refused.
    if (db.tableExists(QStringLiteral("SysInfo")) && db.tableExists(QStringLiteral("OperList")))
        return true;
    *error = QStringLiteral("not a database of this program: %1").arg(path);
    return false;
}

} // namespace

int DataCommands::backup(const QStringList &args)
{
    // Exactly two positional arguments; a first one starting with "--" is taken as a misplaced
    // option rather than a path.
    if (args.size() != 2 || args.at(0).startsWith(QLatin1String("--")))
        return usage("usage: orvcars-admin backup DATABASE FOLDER\n");
    Db db;
    QString error;
    if (!openProgramDatabase(db, args.at(0), &error))
        return fail(error);
    const QString folder = args.at(1);
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return fail(DatabaseBackup::Failed + QStringLiteral(" cannot make %1").arg(folder));
    const BackupOutcome outcome =
        DatabaseBackup::backup(db, folder, QDateTime::currentDateTime().date());
    if (!outcome.ok)
        return fail(DatabaseBackup::Failed + u' ' + outcome.error);
    // On success only the path of the written backup goes to stdout.
    print(stdout, outcome.path);
    return Ok;
}

int DataCommands::restore(const QStringList &arguments)
{
    QStringList args = arguments;
    // --yes may stand anywhere; it is taken out before the positional arguments are counted.
    const bool confirmed = takeFlag(args, QStringLiteral("--yes"));
    if (args.size() != 2)
        return usage("usage: orvcars-admin restore DATABASE BACKUPFILE --yes\n");
    // Without --yes nothing is opened and the status is 2.
    if (!confirmed)
        return usage("orvcars-admin restore replaces every row of the database with the backup's;"
                     " add --yes to do so\n");
    Db db;
    QString error;
    if (!openProgramDatabase(db, args.at(0), &error))
        return fail(error);
    QString folder = DatabaseBackup::storedFolder(db);
    // With no folder stored in the database, a folder named "backup" beside the database file is
    // used.
    if (folder.isEmpty())
        folder = QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral("backup"));
    const RestoreOutcome outcome =
        DatabaseRestore::restore(db, args.at(1), folder, QDateTime::currentDateTime());
    if (!outcome.ok)
        return fail(outcome.message);
    // Two tab-separated lines: the path in keptCopy, then the absolute path of the backup file
    // that was restored.
    print(stdout, QStringLiteral("kept\t%1").arg(outcome.keptCopy));
    print(stdout, QStringLiteral("restored\t%1").arg(QFileInfo(args.at(1)).absoluteFilePath()));
    return Ok;
}

int DataCommands::import(const QStringList &arguments)
{
    QStringList args = arguments;
    const bool dryRun = takeFlag(args, QStringLiteral("--dry-run"));
    // find is only asked when there are exactly three positional arguments; otherwise target stays
    // null and usage is printed.
    const ImportTarget *target = args.size() == 3 ? ImportTargets::find(args.at(0)) : nullptr;
    // The target found must match the word in full, ignoring case, so a looser match from find is
    // refused.
    if (!target || target->word.compare(args.at(0), Qt::CaseInsensitive) != 0)
        return usage("usage: orvcars-admin import employees|vehicles DATABASE WORKBOOK "
                     "[--dry-run]\n");
    Db db;
    QString error;
    if (!openProgramDatabase(db, args.at(1), &error))
        return fail(error);
    const Workbook book = WorkbookReader::read(args.at(2));
    if (!book.ok())
        return fail(book.error);
    // The first worksheet, as the wizard offers it first.
    const WorkbookSheet &sheet = book.sheets.constFirst();
    if (!sheet.problem.isEmpty())
        return fail(sheet.problem);
    WorkbookImport import(db, *target);
    QList<ImportRow> rows;
    // rowsOf runs only after loadMap has succeeded, and either failure leaves its text in error.
    if (!import.loadMap(&error) || !import.rowsOf(sheet, &rows, &error))
        return fail(error);
    // check returns the rows' problems and, separately, sets error when the check itself could not
    // run.
    const QList<ImportProblem> problems = import.check(rows, &error);
    if (!error.isEmpty())
        return fail(error);
    // Every problem is listed on stdout before the one-line refusal on stderr.
    for (const ImportProblem &problem : problems)
        print(stdout, WorkbookImport::describe(rows, problem));
    // Any problem refuses the whole workbook: nothing is written and the status is 1.
    if (!problems.isEmpty())
        return fail(WorkbookImport::HasProblems.arg(WorkbookImport::refusedRows(problems)));
    // A dry run stops after a clean check and reports only the row count.
    if (dryRun) {
        print(stdout, QStringLiteral("rows\t%1\t(dry run, nothing written)").arg(rows.size()));
        return Ok;
    }
    QList<ImportProblem> late;
    // Problems found only while writing are collected in late and printed before the failure line.
    if (!import.write(rows, {}, &late, &error)) {
        for (const ImportProblem &problem : late)
            print(stdout, WorkbookImport::describe(rows, problem));
        return fail(WorkbookImport::Failed + u' ' + error);
    }
    print(stdout, QStringLiteral("rows\t%1").arg(rows.size()));
    return Ok;
}
