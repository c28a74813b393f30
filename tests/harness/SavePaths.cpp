#include "SavePaths.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "codes/CodeBatch.h"
#include "db/DataSet.h"
#include "db/PartnerKinds.h"
#include "db/RecordKinds.h"
#include "forms/PictureSlot.h"
#include "partners/EmployeeEditor.h"
#include "partners/PartnerEditor.h"
#include "records/RecordEditor.h"
#include "reports/ServiceScheduleEditor.h"
#include "session/OperatorAccounts.h"
#include "session/WorkLogQuery.h"
#include "vehicles/VehicleEditor.h"
#include "widgets/NumberEdit.h"
#include "support/TestServer.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace harness {
namespace {

qint64 count(Db &db, const QString &sql, const SqlParams &params)
{
    const QueryResult r = db.query(sql, params);
    return r.ok && r.rows.rowCount() == 1 ? r.rows.integer(0, 0) : -1;
}

// A save that writes `parts` rows: all of them, none, or a torn save.
Presence parts(qint64 found, qint64 parts)
{
    return found == parts ? Presence::Whole : found == 0 ? Presence::Absent : Presence::Torn;
}

// The code dictionary's 保存: three new codes in one batch.
QString codeName(const SaveContext &c, int n, int part)
{
    return QStringLiteral("%1-%2-%3").arg(c.tag).arg(n).arg(part);
}

bool saveCodes(SaveContext &c, int n, QString *error)
{
    std::vector<CodeBatch::Change> changes;
    for (int part = 0; part < 3; ++part)
        changes.push_back({CodeBatch::Change::Kind::Insert, 0, c.tag, codeName(c, n, part)});
    const DbResult result = CodeBatch::write(c.dm->db(), changes);
    *error = result.error;
    return result.ok;
}

Presence codesPresent(Db &db, const SaveContext &c, int n)
{
    return parts(count(db,
                       QStringLiteral("select count(*) from t_code where F_Name in (:a, :b, :c)"),
                       {{QStringLiteral("a"), codeName(c, n, 0)},
                        {QStringLiteral("b"), codeName(c, n, 1)},
                        {QStringLiteral("c"), codeName(c, n, 2)}}),
                 3);
}

// A work log entry, as every window writes one.
QString logText(const SaveContext &c, int n)
{
    return QStringLiteral("%1 日志 %2").arg(c.tag).arg(n);
}

qint64 logEntries(Db &db, const QString &action)
{
    return count(db, QStringLiteral("select count(*) from LogRec where F_OperType = :type"),
                 {{QStringLiteral("type"), action}});
}

bool saveLogEntry(SaveContext &c, int n, QString *error)
{
    if (c.dm->WriteLog(logText(c, n)))
        return true;
    *error = c.dm->db().lastError();
    return false;
}

Presence logEntryPresent(Db &db, const SaveContext &c, int n)
{
    return parts(logEntries(db, logText(c, n)), 1);
}

// The work log's 清除: three entries of their own, found by the log query and removed. The
// entries are put in beforehand in one transaction, so that what a file holds of them tells a
// torn clearing from one not begun.
QString clearedPrefix(const SaveContext &c, int n)
{
    return QStringLiteral("%1 清除 %2-").arg(c.tag).arg(n);
}

bool clearLogEntries(SaveContext &c, int n, QString *error)
{
    Db &db = c.dm->db();
    {
        Transaction transaction(db);
        for (int part = 0; part < 3; ++part)
            db.exec(QStringLiteral("insert into LogRec(F_EmpName,F_OperType,F_OperDate,"
                                   "F_OperTime) values('harness',:type,'2026-01-01','08:00:00')"),
                    {{QStringLiteral("type"), clearedPrefix(c, n) + QString::number(part)}});
        if (!transaction.commit()) {
            *error = QStringLiteral("putting the entries in: ") + db.lastError();
            return false;
        }
    }
    WorkLogQuery::Filter filter;
    filter.actionText = clearedPrefix(c, n);
    const SqlStatement statement = WorkLogQuery::select(filter);
    DataSet found;
    const QueryResult rows = db.query(statement.sql, statement.params);
    if (!rows.ok) {
        *error = rows.error;
        return false;
    }
    found.setRows(rows.rows);
    if (found.rowCount() != 3) {
        *error = QStringLiteral("the log query found %1 of 3 entries").arg(found.rowCount());
        return false;
    }
    return WorkLogQuery::deleteEntries(found, error);
}

// Cleared is whole; all three left is a clearing not made; one or two left is torn (the
// entries went in together, so none left may also be a clearing whose entries never did).
Presence logEntriesCleared(Db &db, const SaveContext &c, int n)
{
    const qint64 left =
        count(db, QStringLiteral("select count(*) from LogRec where F_OperType like :prefix"),
              {{QStringLiteral("prefix"), clearedPrefix(c, n) + u'%'}});
    return left == 0 ? Presence::Whole : left == 3 ? Presence::Absent : Presence::Torn;
}

// The automatic backup: a copy of the file taken under the write lock. Two names in turn, so
// that a backup also replaces an older one.
QString backupPath(const SaveContext &c, int n)
{
    return QDir(c.folder).filePath(QStringLiteral("%1-backup-%2.back").arg(c.tag).arg(n % 2));
}

bool saveBackup(SaveContext &c, int n, QString *error)
{
    return c.dm->db().copyFileTo(backupPath(c, n), error);
}

// The backup of that name opens with the key and passes the integrity check (it may already be
// the next backup of the name, which is as good).
Presence backupPresent(Db &, const SaveContext &c, int n)
{
    const QString path = backupPath(c, n);
    if (!QFileInfo::exists(path))
        return Presence::Absent;
    Db copy;
    return copy.open(path) && copy.integrityCheck() == QLatin1String("ok") ? Presence::Whole
                                                                           : Presence::Torn;
}

// A refuelling record saved through its editor, as 确定 saves it: the plate names the save.
QString recordPlate(const SaveContext &c, int n)
{
    return QStringLiteral("%1-rec-%2").arg(c.tag).arg(n);
}

bool saveRecord(SaveContext &c, int n, QString *error)
{
    RecordEditor editor(*RecordKinds::byWord(QStringLiteral("yh")));
    editor.LoadFields(false);
    static_cast<QLineEdit *>(editor.input(RecordKinds::PlateControl))->setText(recordPlate(c, n));
    static_cast<QComboBox *>(editor.input(QStringLiteral("cbbJSempname")))
        ->setEditText(QStringLiteral("司机"));
    static_cast<NumberEdit *>(editor.input(QStringLiteral("rceYLnum")))->setValue(n);
    static_cast<QPlainTextEdit *>(editor.input(QStringLiteral("Memo1")))
        ->setPlainText(recordPlate(c, n));
    if (editor.save())
        return true;
    *error = QStringLiteral("the record editor did not save");
    return false;
}

Presence recordPresent(Db &db, const SaveContext &c, int n)
{
    const SqlParams plate{{QStringLiteral("p"), recordPlate(c, n)}};
    const qint64 rows =
        count(db, QStringLiteral("select count(*) from T_YHrec where F_CPcode = :p"), plate);
    const qint64 whole =
        count(db,
              QStringLiteral("select count(*) from T_YHrec where F_CPcode = :p "
                             "and F_memo1 = :p and F_YLnum = :n"),
              {{QStringLiteral("p"), recordPlate(c, n)}, {QStringLiteral("n"), n}});
    return rows == 0                 ? Presence::Absent
           : rows == 1 && whole == 1 ? Presence::Whole
                                     : Presence::Torn;
}

// A vehicle with a picture saved through the vehicle editor.
QString vehiclePlate(const SaveContext &c, int n)
{
    return QStringLiteral("%1-car-%2").arg(c.tag).arg(n);
}

QByteArray pictureOf(int n)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(n % 256, (n / 256) % 256, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool saveVehicle(SaveContext &c, int n, QString *error)
{
    VehicleEditor editor;
    editor.LoadFields(false);
    static_cast<QLineEdit *>(editor.input(QStringLiteral("edtCode")))->setText(vehiclePlate(c, n));
    editor.picture(2)->setStored(pictureOf(n), QStringLiteral("side.png"));
    if (editor.save())
        return true;
    *error = QStringLiteral("the vehicle editor did not save");
    return false;
}

Presence vehiclePresent(Db &db, const SaveContext &c, int n)
{
    const QueryResult r =
        db.query(QStringLiteral("select F_carImage2, F_imagePath2 from T_cars where F_code = :p"),
                 {{QStringLiteral("p"), vehiclePlate(c, n)}});
    if (!r.ok || r.rows.rowCount() == 0)
        return Presence::Absent;
    const bool whole = r.rows.rowCount() == 1 && r.rows.blob(0, 0) == pictureOf(n) &&
                       r.rows.text(0, 1) == QLatin1String("side.png");
    return whole ? Presence::Whole : Presence::Torn;
}

// A service schedule of sedans through the schedule editor, every n km, its repair type a code
// of its own (written first: a schedule names a code, and one per repair type and vehicles).
QString scheduleType(const SaveContext &c, int n)
{
    return QStringLiteral("%1-wx-%2").arg(c.tag).arg(n);
}

bool saveSchedule(SaveContext &c, int n, QString *error)
{
    const QString type = scheduleType(c, n);
    if (!c.dm->ExecSql(QStringLiteral("insert into t_code (F_type, F_name) values ('wxtype', :n)"),
                       {{QStringLiteral("n"), type}})) {
        *error = QStringLiteral("the repair type's code was not written");
        return false;
    }
    ServiceScheduleEditor editor;
    editor.LoadFields(false);
    auto *types = static_cast<QComboBox *>(editor.input(QStringLiteral("cbbWXtype")));
    types->addItem(type);
    types->setCurrentText(type);
    auto *vehicles = static_cast<QComboBox *>(editor.input(QStringLiteral("cbbCLtype")));
    vehicles->addItem(QStringLiteral("轿车"));
    vehicles->setCurrentText(QStringLiteral("轿车"));
    static_cast<NumberEdit *>(editor.input(QStringLiteral("edtEveryKm")))->setValue(n);
    static_cast<QPlainTextEdit *>(editor.input(QStringLiteral("memMemo1")))->setPlainText(type);
    if (editor.save())
        return true;
    *error = QStringLiteral("the schedule editor did not save");
    return false;
}

Presence schedulePresent(Db &db, const SaveContext &c, int n)
{
    const QString type = scheduleType(c, n);
    const qint64 rows =
        count(db, QStringLiteral("select count(*) from T_WXplan where F_WXtype = :t"),
              {{QStringLiteral("t"), type}});
    const qint64 whole = count(db,
                               QStringLiteral("select count(*) from T_WXplan where F_WXtype = :t "
                                              "and F_CLtype = '轿车' and F_everyKm = :n and "
                                              "F_memo1 = :t"),
                               {{QStringLiteral("t"), type}, {QStringLiteral("n"), n}});
    return rows == 0                 ? Presence::Absent
           : rows == 1 && whole == 1 ? Presence::Whole
                                     : Presence::Torn;
}

// An employee added through the editor with 自动生成编号: the name tells the save, the number is
// the editor's (the next free one when the other copy took it meanwhile).
QString employeeName(const SaveContext &c, int n)
{
    return QStringLiteral("%1-emp-%2").arg(c.tag).arg(n);
}

// A row of a numbered table added through its editor with 自动生成编号 (employees, repair
// shops): the name tells the save, the number is the editor's.
bool saveThroughNumberedEditor(NumberedEditor &editor, const QString &name, QString *error)
{
    Globals::AutoCode = true;
    editor.LoadFields(false);
    static_cast<QLineEdit *>(editor.input(QStringLiteral("edtName")))->setText(name);
    if (editor.save())
        return true;
    *error = editor.windowTitle() + QStringLiteral(" did not save number ") +
             editor.codeBox()->text();
    return false;
}

Presence numberedRowPresent(Db &db, const QString &table, const QString &name)
{
    const QueryResult r =
        db.query(QStringLiteral("select F_code from ") + table +
                     QStringLiteral(" where F_name = :name"),
                 {{QStringLiteral("name"), name}});
    if (!r.ok || r.rows.rowCount() == 0)
        return Presence::Absent;
    return r.rows.rowCount() == 1 && !r.rows.text(0, 0).isEmpty() ? Presence::Whole
                                                                  : Presence::Torn;
}

bool saveNumbered(SaveContext &c, int n, QString *error)
{
    EmployeeEditor editor;
    return saveThroughNumberedEditor(editor, employeeName(c, n), error);
}

Presence numberedPresent(Db &db, const SaveContext &c, int n)
{
    return numberedRowPresent(db, QStringLiteral("T_employee"), employeeName(c, n));
}

// A repair shop, numbered as the employees are.
QString unitName(const SaveContext &c, int n)
{
    return QStringLiteral("%1-unit-%2").arg(c.tag).arg(n);
}

bool saveNumberedUnit(SaveContext &c, int n, QString *error)
{
    PartnerEditor editor(*PartnerKinds::byWord(QStringLiteral("WX")));
    return saveThroughNumberedEditor(editor, unitName(c, n), error);
}

Presence numberedUnitPresent(Db &db, const SaveContext &c, int n)
{
    return numberedRowPresent(db, QStringLiteral("T_WXoffice"), unitName(c, n));
}

// 压缩数据库: rewrites the whole file; what must hold afterwards is every other save.
bool compact(SaveContext &c, int, QString *error)
{
    return c.dm->db().compact(error);
}

Presence nothingToSee(Db &, const SaveContext &, int)
{
    return Presence::Whole;
}

// The operator editor's 保存: a new operator and two permission rows in one transaction.
QString operatorName(const SaveContext &c, int n)
{
    return QStringLiteral("%1 操作员 %2").arg(c.tag).arg(n);
}

bool saveOperator(SaveContext &c, int n, QString *error)
{
    OperatorForm form;
    form.name = operatorName(c, n);
    form.permissions = {QStringLiteral("员工档案管理"), QStringLiteral("车辆档案管理")};
    const OperatorOutcome outcome = OperatorAccounts::save(c.dm->db(), form);
    if (!outcome.ok)
        *error = outcome.message + u' ' + c.dm->db().lastError();
    return outcome.ok;
}

Presence operatorPresent(Db &db, const SaveContext &c, int n)
{
    const SqlParams name{{QStringLiteral("n"), operatorName(c, n)}};
    const qint64 rows =
        count(db, QStringLiteral("select count(*) from OperList where F_Name = :n"), name);
    const qint64 grants =
        count(db, QStringLiteral("select count(*) from OperLimit where F_OperName = :n"), name);
    return rows < 0 || grants < 0 ? Presence::Torn : parts(rows + grants, 3);
}

} // namespace

const std::vector<SavePath> &savePaths()
{
    static const std::vector<SavePath> all = [] {
        const std::vector<SavePath> paths = {
            {"code batch", saveCodes, codesPresent},
            {"work log entry", saveLogEntry, logEntryPresent},
            {"work log clearing", clearLogEntries, logEntriesCleared},
            {"automatic backup", saveBackup, backupPresent, 2, false, true},
            {"compaction", compact, nothingToSee, 0, true},
            {"record save", saveRecord, recordPresent},
            {"vehicle save", saveVehicle, vehiclePresent},
            {"numbered save", saveNumbered, numberedPresent},
            {"numbered unit save", saveNumberedUnit, numberedUnitPresent},
            {"operator save", saveOperator, operatorPresent},
            {"schedule save", saveSchedule, schedulePresent},
        };
        std::vector<SavePath> ran;
        for (const SavePath &path : paths)
            if (!path.fileOnly || !TestServer::inUse())
                ran.push_back(path);
        return ran;
    }();
    return all;
}

QString firstLost(Db &db, const SaveContext &context, const QMap<int, QString> &saves,
                  qint64 *checks)
{
    QMap<QString, int> seen;
    const QList<int> numbers = saves.keys();
    for (auto n = numbers.crbegin(); n != numbers.crend(); ++n) {
        const QString name = saves.value(*n);
        const SavePath *path = savePath(name);
        if (!path)
            return QStringLiteral("no save path %1").arg(name);
        if (path->latestSeen > 0 && seen[name]++ >= path->latestSeen)
            continue;
        ++*checks;
        if (path->presence(db, context, *n) != Presence::Whole)
            return QStringLiteral("save %1 (%2) of %3 is lost").arg(*n).arg(name, context.tag);
    }
    return {};
}

bool indexForChecks(Db &db)
{
    return db.execScript(
        QStringLiteral("create index if not exists harness_code_name on t_code (F_Name);"
                       "create index if not exists harness_log_action on LogRec (F_OperType);"));
}

const SavePath *savePath(const QString &name)
{
    for (const SavePath &path : savePaths())
        if (name == QLatin1String(path.name))
            return &path;
    return nullptr;
}

} // namespace harness
