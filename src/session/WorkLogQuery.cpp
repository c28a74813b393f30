/*
 * Builds the work log statements and deletes entries they found. select adds date bounds, optional
 * operator and action patterns, the unit restriction from visibleEntries, and an order by date and
 * time. operatorNames and actionTexts reuse that restriction for the pick lists. deleteEntries
 * needs a select result's F_LogRowID column and removes all of its rows in one transaction,
 * matching each row on all five read values.
 */
#include "WorkLogQuery.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/UnitFilter.h"
#include "db/DataSet.h"

namespace {

// Both date bounds are bound as text in this form.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// T_cars.F_code as a like pattern that matches only itself (escape '\').
const QString LiteralPlate =
    QStringLiteral("replace(replace(replace(F_code, '\\', '\\\\'), '%', '\\%'), '_', '\\_')");

// An entry names a plate after the colon of its text and ends it with a blank or with "！":
// "删除车辆维修记录：<plate> <date>！", "删除车辆信息档案资料：<plate>！". The cheap colon test
// keeps the vehicle scan to the entries that can name one.
QString namesPlate()
{
    // Each alternative is '%：' followed by the escaped plate, then ' %' or '！%'. So plate AB1
    // matches "…：AB1 x" and "…：AB1！" but not "…：AB12 x".
    const QString entry = QStringLiteral("LogRec.F_OperType like '%：' || ") + LiteralPlate;
    return QStringLiteral("(LogRec.F_OperType like '%：%' and exists (select 1 from T_cars "
                          "where (") +
           entry + QStringLiteral(" || ' %' escape '\\' or ") + entry +
           QStringLiteral(" || '！%' escape '\\') ");
}

} // namespace

SqlStatement WorkLogQuery::visibleEntries()
{
    // When the car unit condition is empty, no fragment is returned and every entry stays visible.
    const SqlStatement units = unitFilter(UnitFilter::Car);
    if (units.sql.isEmpty())
        return {};
    SqlStatement s(QStringLiteral("And (F_EmpName = :self or ") + namesPlate(),
                   {{QStringLiteral("self"), Globals::CurrentOperator}});
    // The unit condition lands inside the T_cars subquery's where clause, so only vehicles of the
    // operator's units can match. The three closing parentheses end the subquery, the plate
    // alternative and the group opened by "And (".
    s.append(units);
    s.append(QStringLiteral("))) "));
    return s;
}

SqlStatement WorkLogQuery::operatorNames()
{
    // The where clause already holds a condition, so the fragment can be appended as "And …".
    SqlStatement s(QStringLiteral("select distinct F_empName from LogRec where F_EmpName <> '' "));
    return s.append(visibleEntries());
}

SqlStatement WorkLogQuery::actionTexts()
{
    SqlStatement s(
        QStringLiteral("select distinct F_operType from LogRec where F_operType <> '' "));
    return s.append(visibleEntries());
}

SqlStatement WorkLogQuery::select(const Filter &filter)
{
    // rowid is exposed as F_LogRowID for deleteEntries. An unset bound falls back to EarliestDate
    // or LatestDate, so both parameters are always bound.
    SqlStatement s(
        QStringLiteral("select rowid as F_LogRowID, * from LogREC Where (F_operDate >= "
                       ":fromDate And F_operDate <= :toDate) "),
        {{QStringLiteral("fromDate"), filter.from.value_or(EarliestDate).toString(DateFormat)},
         {QStringLiteral("toDate"), filter.to.value_or(LatestDate).toString(DateFormat)}});
    // Text that is blank after trimming adds no condition.
    const QString who = filter.operatorText.trimmed();
    if (!who.isEmpty())
        s.appendLike(QStringLiteral("And F_empName"), QStringLiteral("empName"), who,
                     SqlStatement::Like::Contains);
    const QString what = filter.actionText.trimmed();
    if (!what.isEmpty())
        s.appendLike(QStringLiteral("And F_operType"), QStringLiteral("operType"), what,
                     SqlStatement::Like::BeginsWith);
    s.append(visibleEntries());
    s.append(QStringLiteral("Order By F_operDate,F_operTime "));
    return s;
}

bool WorkLogQuery::deleteEntries(const DataSet &rows, QString *error)
{
    Db &db = dm().db();
    const int id = rows.fieldIndex(u"F_LogRowID");
    const int fields[] = {rows.fieldIndex(u"F_EmpName"), rows.fieldIndex(u"F_OperType"),
                          rows.fieldIndex(u"F_OperDate"), rows.fieldIndex(u"F_OperTime")};
    // Every one of the five columns must be present. Rows from another query are refused before
    // any transaction starts.
    if (id < 0 || std::find(std::begin(fields), std::end(fields), -1) != std::end(fields)) {
        if (error)
            *error = QStringLiteral("the rows do not come from the work log query");
        return false;
    }
    Transaction transaction(db);
    if (!transaction.isActive()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    ::Statement remove = db.prepare(
        QStringLiteral("delete from LogRec where rowid = :id and F_EmpName is :emp and "
                       "F_OperType is :type and F_OperDate is :day and F_OperTime is :time"),
        error);
    if (!remove.isValid())
        return false;
    SqlParams params;
    // The same five names are set for each row before its run.
    for (int row = 0; row < rows.rowCount(); ++row) {
        params.insert(QStringLiteral("id"), rows.value(row, id));
        params.insert(QStringLiteral("emp"), rows.value(row, fields[0]));
        params.insert(QStringLiteral("type"), rows.value(row, fields[1]));
        params.insert(QStringLiteral("day"), rows.value(row, fields[2]));
        params.insert(QStringLiteral("time"), rows.value(row, fields[3]));
        const DbResult done = remove.run(params);
        // The first failing row stops the loop and returns before commit is reached.
        if (!done.ok) {
            if (error)
                *error = done.error;
            return false;
        }
    }
    if (!transaction.commit()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    return true;
}
