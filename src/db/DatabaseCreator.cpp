#include "DatabaseCreator.h"

#include "EmployeeTable.h"
#include "NumberIndexes.h"
#include "PartnerKinds.h"
#include "RecordKinds.h"
#include "RecordVehicle.h"
#include "SeededLayouts.h"
#include "StatisticLayouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// How the seed rows of one configuration table join an existing database: the columns copied and
// the condition under which a seed row `s` is missing from the real table.
struct MergeRule {
    const char *table;
    const char *columns;
    const char *missing;
};

const MergeRule mergeRules[] = {
    // A permission is present when its code or its name is: names must stay unique.
    {"Limits", "F_code, F_name, F_flag",
     "NOT EXISTS (SELECT 1 FROM main.Limits m WHERE m.F_code = s.F_code OR m.F_name = s.F_name)"},
    // The settings are addressed by position; only the rows past the last one are added.
    {"KeyValue", "F_Value", "s.rowid > (SELECT count(*) FROM main.KeyValue)"},
    {"cfg_grid",
     "F_name, F_fieldname, F_caption, F_width, F_readonly, F_visible, F_order, F_alignMent, "
     "F_displayFormat, F_footerValue, F_footerType",
     "NOT EXISTS (SELECT 1 FROM main.cfg_grid m WHERE m.F_name = s.F_name AND "
     "m.F_fieldname = s.F_fieldname)"},
    {"cfg_import", "F_tablename, F_iFlag, F_fieldName, F_Field, S_Field",
     "NOT EXISTS (SELECT 1 FROM main.cfg_import m WHERE m.F_tablename = s.F_tablename AND "
     "m.S_Field = s.S_Field)"},
    {"cfg_stat", "F_name, F_flag, F_SQLtext",
     "NOT EXISTS (SELECT 1 FROM main.cfg_stat m WHERE m.F_name = s.F_name)"},
    // A code type the office already keeps is its own; only types it has never had get codes.
    {"t_code", "F_type, F_name",
     "NOT EXISTS (SELECT 1 FROM main.t_code m WHERE m.F_type = s.F_type)"},
};

QString readResource(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The CREATE statement of one table in schema.sql, turned into a temporary table of the same
// name. Unqualified names resolve to the temporary schema first, so seed.sql runs into these
// shadow copies unchanged.
QString shadowTableSql(const QString &schema, const QString &table)
{
    const QRegularExpression re(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 \\((.*?)\\);")
                                    .arg(QRegularExpression::escape(table)),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = re.match(schema);
    if (!match.hasMatch())
        return {};
    // Without AUTOINCREMENT, which would leave a temporary sequence table behind.
    QString columns = match.captured(1);
    columns.replace(QStringLiteral(" AUTOINCREMENT"), QString());
    return QStringLiteral("CREATE TEMP TABLE %1 (%2);").arg(table, columns);
}

const QString GridColumns = QStringLiteral(
    "F_name, F_fieldname, F_caption, F_width, F_readonly, F_visible, F_order, F_alignMent, "
    "F_displayFormat, F_footerValue, F_footerType");

void dropShadowTables(Db &db)
{
    for (const MergeRule &rule : mergeRules)
        db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(QLatin1String(rule.table)));
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.cfg_grid_before"));
}

bool failWith(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

// The layouts of the record lists ("cl..infoman") and of the vehicle archive's record pages
// ("cardetail1".."cardetail11") come from the kinds' design-time columns. They are staged as they
// were first seeded (80 wide, every money and quantity column summed); seedContentWidths then
// gives them, and the layouts of seed.sql, the widths and footers they are seeded with now.
bool stageRecordLayouts(Db &db, QString *error)
{
    Statement insert = db.prepare(
        QStringLiteral("INSERT INTO cfg_grid (F_name, F_fieldname, F_caption, F_width, "
                       "F_readonly, F_visible, F_order, F_alignMent, F_displayFormat, "
                       "F_footerValue, F_footerType) VALUES (:name, :field, :caption, 80, 1, 1, "
                       ":order, 0, '', '', :footer)"),
        error);
    if (!insert.isValid())
        return false;
    for (const RecordKind &kind : RecordKinds::all()) {
        for (int i = 0; i < kind.columns.size(); ++i) {
            const RecordColumn &column = kind.columns.at(i);
            const QString lower = column.field.toLower();
            const bool summed =
                std::any_of(kind.columnFormats.cbegin(), kind.columnFormats.cend(),
                            [&lower](const ColumnFormatRule &rule) { return rule.matches(lower); });
            for (const QString &key : {kind.layoutKey(), kind.archiveLayoutKey()}) {
                const DbResult done = insert.run({{QStringLiteral("name"), key},
                                                  {QStringLiteral("field"), column.field},
                                                  {QStringLiteral("caption"), column.title},
                                                  {QStringLiteral("order"), i},
                                                  {QStringLiteral("footer"), summed ? 2 : 0}});
                if (!done)
                    return failWith(done.error, error);
            }
        }
    }
    // The partner and employee lists: one layout per list from its columns.
    const auto stageList = [&](const QString &key, const QList<RecordColumn> &columns) {
        for (int i = 0; i < columns.size(); ++i) {
            const DbResult done = insert.run({{QStringLiteral("name"), key},
                                              {QStringLiteral("field"), columns.at(i).field},
                                              {QStringLiteral("caption"), columns.at(i).title},
                                              {QStringLiteral("order"), i},
                                              {QStringLiteral("footer"), 0}});
            if (!done)
                return failWith(done.error, error);
        }
        return true;
    };
    for (const PartnerKind &kind : PartnerKinds::all())
        if (!stageList(kind.layoutKey(), PartnerKinds::columns()))
            return false;
    return stageList(EmployeeTable::LayoutKey, EmployeeTable::columns());
}

// Keeps the staged layouts as first seeded (temp.cfg_grid_before), then gives the staged rows
// their widths and footers of today (SeededLayouts).
bool seedContentWidths(Db &db, QString *error)
{
    const QString keep = QStringLiteral("CREATE TEMP TABLE cfg_grid_before AS SELECT %1 FROM "
                                        "temp.cfg_grid WHERE F_width = %2")
                             .arg(GridColumns)
                             .arg(SeededLayouts::PlainWidth);
    if (!db.execScript(keep, error))
        return false;
    QStringList recordLayouts;
    for (const RecordKind &kind : RecordKinds::all())
        recordLayouts << kind.layoutKey().toLower() << kind.archiveLayoutKey().toLower();
    QStringList partnerLayouts;
    for (const PartnerKind &kind : PartnerKinds::all())
        partnerLayouts << kind.layoutKey().toLower();

    const QueryResult rows =
        db.query(QStringLiteral("SELECT rowid, F_name, F_fieldname, F_caption, F_footerType FROM "
                                "temp.cfg_grid WHERE F_width = :width"),
                 {{QStringLiteral("width"), SeededLayouts::PlainWidth}});
    if (!rows)
        return failWith(rows.error, error);
    Statement update = db.prepare(QStringLiteral("UPDATE temp.cfg_grid SET F_width = :width, "
                                                 "F_footerType = :footer WHERE rowid = :row"),
                                  error);
    if (!update.isValid())
        return false;
    for (int row = 0; row < rows.rows.rowCount(); ++row) {
        const QString layout = rows.rows.text(row, 1).toLower();
        const QString field = rows.rows.text(row, 2);
        const qint64 footer = recordLayouts.contains(layout) ? (SeededLayouts::sums(field) ? 2 : 0)
                                                             : rows.rows.integer(row, 4);
        const DbResult done = update.run(
            {{QStringLiteral("width"),
              SeededLayouts::width(field, rows.rows.text(row, 3), partnerLayouts.contains(layout))},
             {QStringLiteral("footer"), footer},
             {QStringLiteral("row"), rows.rows.integer(row, 0)}});
        if (!done)
            return failWith(done.error, error);
    }
    return true;
}

const QString SeededBackupFolder = QStringLiteral("backup");

// Earlier versions seeded the absolute folder "backup" beside the database file on the machine
// that made it, so a moved installation asked to create a folder of another machine. That value,
// and only that one, becomes the relative "backup": the same folder while the file stays, the
// folder beside it once it moves. A folder of that form that exists elsewhere was chosen by the
// office and stays.
bool isOldSeededBackupFolder(const QString &value, const QString &databasePath)
{
    const QString folder = QDir::cleanPath(value.trimmed());
    if (!QDir::isAbsolutePath(folder) || QFileInfo(folder).fileName() != SeededBackupFolder)
        return false;
    const QFileInfo database(databasePath);
    if (folder == QDir::cleanPath(database.absoluteDir().filePath(SeededBackupFolder)))
        return true;
    return QFileInfo(QFileInfo(folder).absolutePath()).fileName() ==
               database.absoluteDir().dirName() &&
           !QFileInfo::exists(folder);
}

bool relativeSeededBackupFolder(Db &db, QString *error)
{
    const QueryResult rows = db.query(QStringLiteral("SELECT F_ID, F_BakPath FROM SysInfo"));
    if (!rows)
        return failWith(rows.error, error);
    for (int row = 0; row < rows.rows.rowCount(); ++row) {
        if (!isOldSeededBackupFolder(rows.rows.text(row, 1), db.path()))
            continue;
        const DbResult r =
            db.exec(QStringLiteral("UPDATE SysInfo SET F_BakPath = :bak WHERE F_ID = :id"),
                    {{QStringLiteral("bak"), SeededBackupFolder},
                     {QStringLiteral("id"), rows.rows.integer(row, 0)}});
        if (!r)
            return failWith(r.error, error);
    }
    return true;
}

// A layout the office never changed (its rows are exactly those first seeded) takes the rows
// seeded now; any change of the office's (a width, a column hidden, moved or saved otherwise)
// keeps the whole layout as it is.
bool renewUnchangedLayouts(Db &db, SeedReport &report, QString *error)
{
    const QString same = QStringLiteral(
        "SELECT DISTINCT b.F_name FROM temp.cfg_grid_before b WHERE "
        "EXISTS (SELECT 1 FROM main.cfg_grid m WHERE m.F_name = b.F_name) AND NOT EXISTS "
        "(SELECT %1 FROM main.cfg_grid WHERE F_name = b.F_name EXCEPT "
        "SELECT %1 FROM temp.cfg_grid_before WHERE F_name = b.F_name) AND NOT EXISTS "
        "(SELECT %1 FROM temp.cfg_grid_before WHERE F_name = b.F_name EXCEPT "
        "SELECT %1 FROM main.cfg_grid WHERE F_name = b.F_name)");
    const QueryResult unchanged = db.query(same.arg(GridColumns));
    if (!unchanged)
        return failWith(unchanged.error, error);
    qint64 renewed = 0;
    for (int row = 0; row < unchanged.rows.rowCount(); ++row) {
        const SqlParams name{{QStringLiteral("name"), unchanged.rows.text(row, 0)}};
        const DbResult removed =
            db.exec(QStringLiteral("DELETE FROM main.cfg_grid WHERE F_name = :name"), name);
        const DbResult added =
            removed ? db.exec(QStringLiteral("INSERT INTO main.cfg_grid (%1) SELECT %1 FROM "
                                             "temp.cfg_grid WHERE F_name = :name ORDER BY rowid")
                                  .arg(GridColumns),
                              name)
                    : removed;
        if (!added)
            return failWith(added.error, error);
        renewed += added.changes;
    }
    report.append({QStringLiteral("cfg_grid (seeded layouts renewed)"), renewed});
    return true;
}

} // namespace

DatabaseCreator::DatabaseCreator(QString adminPasswordCode)
    : m_adminPasswordCode(std::move(adminPasswordCode))
{
}

QString DatabaseCreator::schemaSql()
{
    Q_INIT_RESOURCE(db);
    return readResource(QStringLiteral(":/db/schema.sql"));
}

QString DatabaseCreator::seedSql()
{
    Q_INIT_RESOURCE(db);
    return readResource(QStringLiteral(":/db/seed.sql"));
}

QString DatabaseCreator::placeholderCompanyName()
{
    return QStringLiteral("我的公司");
}

bool DatabaseCreator::create(const QString &path, QString *error, SeedReport *report,
                             const QString &key) const
{
    if (QFileInfo::exists(path))
        return failWith(QStringLiteral("file already exists: %1").arg(path), error);
    bool ok = false;
    {
        Db db;
        if (!db.create(path, key, error))
            return false;
        ok = upgrade(db, error, report);
    }
    if (!ok) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    return ok;
}

bool DatabaseCreator::upgrade(Db &db, QString *error, SeedReport *report, QStringList *notes) const
{
    if (!db.isOpen())
        return failWith(QStringLiteral("database is not open"), error);
    const QString schema = schemaSql();
    if (schema.isEmpty())
        return failWith(QStringLiteral("the schema resource is missing"), error);

    Transaction transaction(db);
    if (!transaction.isActive())
        return failWith(db.lastError(), error);
    if (!db.execScript(schema, error))
        return false;
    SeedReport added;
    const bool ok = addMissingRows(db, added, error);
    dropShadowTables(db);
    if (!ok)
        return false;
    QStringList found;
    if (!RecordVehicle::repair(db, &found, error) || !NumberIndexes::add(db, &found, error))
        return false;
    if (!transaction.commit())
        return failWith(db.lastError(), error);
    if (report)
        *report = added;
    if (notes)
        *notes = found;
    return true;
}

bool DatabaseCreator::addMissingRows(Db &db, SeedReport &report, QString *error) const
{
    const QString schema = schemaSql();
    dropShadowTables(db);
    for (const MergeRule &rule : mergeRules) {
        const QString sql = shadowTableSql(schema, QLatin1String(rule.table));
        if (sql.isEmpty() || !db.execScript(sql, error))
            return failWith(QStringLiteral("cannot stage the rows of %1: %2")
                                .arg(QLatin1String(rule.table), db.lastError()),
                            error);
    }
    if (!db.execScript(seedSql(), error) || !stageRecordLayouts(db, error) ||
        !stageStatisticLayouts(db, error) || !seedContentWidths(db, error) ||
        !renewUnchangedLayouts(db, report, error))
        return false;

    for (const MergeRule &rule : mergeRules) {
        const QString table = QLatin1String(rule.table);
        const QString columns = QLatin1String(rule.columns);
        const DbResult r = db.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM "
                                                  "temp.%1 AS s WHERE %3 ORDER BY s.rowid")
                                       .arg(table, columns, QLatin1String(rule.missing)));
        if (!r)
            return failWith(r.error, error);
        report.append({table, r.changes});
    }

    const QueryResult companies = db.query(QStringLiteral("SELECT count(*) FROM SysInfo"));
    if (!companies)
        return failWith(companies.error, error);
    qint64 addedCompanies = 0;
    if (companies.rows.integer(0, 0) == 0) {
        // Relative, so taken beside the database file wherever the installation moves.
        const QString backupFolder = SeededBackupFolder;
        const DbResult r =
            db.exec(QStringLiteral("INSERT INTO SysInfo (F_Code, F_Name, F_Manager, F_Phone, "
                                   "F_HandPhone, F_Homepage, F_Email, F_Enroler, F_Mem, F_BakPath) "
                                   "VALUES (:code, '', '', '', '', '', '', '', '', :bak)"),
                    {{QStringLiteral("code"), placeholderCompanyName()},
                     {QStringLiteral("bak"), backupFolder}});
        if (!r)
            return failWith(r.error, error);
        addedCompanies = r.changes;
    }
    report.append({QStringLiteral("SysInfo"), addedCompanies});
    if (!relativeSeededBackupFolder(db, error))
        return false;

    // The administrator is recognised by the trimmed name in any case (NOCASE column).
    const QueryResult admins =
        db.query(QStringLiteral("SELECT count(*) FROM OperList WHERE trim(F_Name) = 'admin'"));
    if (!admins)
        return failWith(admins.error, error);
    qint64 addedOperators = 0;
    if (admins.rows.integer(0, 0) == 0) {
        const DbResult r = db.exec(
            QStringLiteral("INSERT INTO OperList (F_Name, F_PassWord, F_Mem, F_flag, F_clFlag, "
                           "F_carS) VALUES ('admin', :pass, :mem, 0, 0, '')"),
            {{QStringLiteral("pass"), m_adminPasswordCode},
             {QStringLiteral("mem"), QStringLiteral("系统管理员")}});
        if (!r)
            return failWith(r.error, error);
        addedOperators = r.changes;
    }
    report.append({QStringLiteral("OperList"), addedOperators});
    return true;
}
