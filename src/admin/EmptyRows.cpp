/*
 * Describes the two kinds of empty rows, builds the messages about them, and counts or deletes
 * those rows. count() and remove() both build their statements through the same where(), so the
 * rows counted for the question are the rows that the delete takes, as long as nothing changes in
 * between.
 */
#include "EmptyRows.h"

#include "app/UnitFilter.h"
#include "db/Database.h"

namespace {

// A text field that holds nothing but blanks counts as empty, as the editors trim what is typed.
QString blank(const QString &field)
{
    // Both %1 take the field, so blank("F_code") gives (F_code is null or trim(F_code) = '').
    return QStringLiteral("(%1 is null or trim(%1) = '')").arg(field);
}

SqlStatement where(const EmptyRowKind &kind)
{
    // The trailing space separates the condition from whatever the unit filter appends.
    SqlStatement s(QStringLiteral(" where ") + kind.condition + u' ');
    // Only the vehicles kind sets byUnit, so employees are counted and deleted across all units.
    if (kind.byUnit)
        s.append(unitFilter(UnitFilter::Car));
    return s;
}

} // namespace

const EmptyRowKind &EmptyRows::employees()
{
    static const EmptyRowKind kind{
        QStringLiteral("T_employee"),
        blank(QStringLiteral("F_code")) + QStringLiteral(" and ") + blank(QStringLiteral("F_name")),
        QStringLiteral("既无编号也无姓名的员工资料"), QStringLiteral("清除员工空行")};
    return kind;
}

const EmptyRowKind &EmptyRows::vehicles()
{
    static const EmptyRowKind kind{QStringLiteral("T_cars"), blank(QStringLiteral("F_code")),
                                   QStringLiteral("没有车牌号码的车辆资料"),
                                   QStringLiteral("清除车辆空行"), true};
    return kind;
}

QString EmptyRows::question(const EmptyRowKind &kind, int count)
{
    return QStringLiteral("共有 %1 条%2，将被删除，\r真的要删除吗？")
        .arg(count)
        .arg(kind.description);
}

QString EmptyRows::nothingToClear(const EmptyRowKind &kind)
{
    return QStringLiteral("没有%1，不需要清除！").arg(kind.description);
}

QString EmptyRows::cleared(const EmptyRowKind &kind, int removed)
{
    return QStringLiteral("已删除 %1 条%2！").arg(removed).arg(kind.description);
}

QString EmptyRows::logEntry(const EmptyRowKind &kind, int removed)
{
    return QStringLiteral("%1：%2 条！").arg(kind.itemText).arg(removed);
}

int EmptyRows::count(Db &db, const EmptyRowKind &kind, QString *error)
{
    SqlStatement s(QStringLiteral("select count(*) from ") + kind.table);
    s.append(where(kind));
    const QueryResult r = db.query(s.sql, s.params);
    // Any result other than exactly one row counts as failure and passes on the query's error
    // text, which may be empty.
    if (!r.ok || r.rows.rowCount() != 1) {
        if (error)
            *error = r.error;
        return -1;
    }
    return int(r.rows.integer(0, 0));
}

int EmptyRows::remove(Db &db, const EmptyRowKind &kind, QString *error)
{
    SqlStatement s(QStringLiteral("delete from ") + kind.table);
    s.append(where(kind));
    const DbResult r = db.exec(s.sql, s.params);
    if (!r) {
        if (error)
            *error = r.error;
        return -1;
    }
    // This is the number of rows the delete changed, as the engine reports it.
    return int(r.changes);
}
