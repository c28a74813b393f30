/*
 * Lists the tables that the data clearing can empty, with the captions of their boxes, and deletes
 * the rows of the ticked tables inside one transaction. The position of each item in items() is
 * the number that callers tick and pass to clear().
 */
#include "DataClearing.h"

#include "db/Database.h"

namespace {
// These are indexes into items(): 车辆档案资料 is the fifth item, and the eleven records from 车辆维修记录 to
// 车辆油耗记录 come right after it, at 5 through 15.
constexpr int VehiclesItem = 4;
constexpr int FirstRecordItem = 5;
constexpr int RecordItems = 11;
} // namespace

const QList<ClearItem> &DataClearing::items()
{
    // The list is built once, on the first call. Its order is the window's order and also the
    // order of the deletes.
    static const QList<ClearItem> all{
        {QStringLiteral("员工档案资料"), QStringLiteral("T_employee")},
        {QStringLiteral("修理工厂资料"), QStringLiteral("T_WXoffice")},
        {QStringLiteral("保险公司资料"), QStringLiteral("T_BXoffice")},
        {QStringLiteral("收费单位资料"), QStringLiteral("T_SFoffice")},
        {QStringLiteral("车辆档案资料"), QStringLiteral("T_cars")},
        {QStringLiteral("车辆维修记录"), QStringLiteral("T_WXrec")},
        {QStringLiteral("车辆投保记录"), QStringLiteral("T_TBrec")},
        {QStringLiteral("车辆缴费记录"), QStringLiteral("T_JFrec")},
        {QStringLiteral("车辆年审记录"), QStringLiteral("T_NSrec")},
        {QStringLiteral("车辆事故记录"), QStringLiteral("T_SGrec")},
        {QStringLiteral("车辆违章记录"), QStringLiteral("T_WZrec")},
        {QStringLiteral("车辆投诉记录"), QStringLiteral("T_TSrec")},
        {QStringLiteral("车辆出车记录"), QStringLiteral("T_CCrec")},
        {QStringLiteral("车辆费用支出"), QStringLiteral("T_ZCrec")},
        {QStringLiteral("车辆其他收入"), QStringLiteral("T_SRrec")},
        {QStringLiteral("车辆油耗记录"), QStringLiteral("T_YHrec")},
        {QStringLiteral("选项..."), QStringLiteral("T_code")},
        {QStringLiteral("事务日志"), QStringLiteral("LogRec")},
    };
    return all;
}

int DataClearing::vehiclesItem()
{
    return VehiclesItem;
}

QList<int> DataClearing::followers(int item)
{
    QList<int> records;
    // For any item other than the vehicles, the list stays empty.
    if (item == VehiclesItem)
        for (int i = FirstRecordItem; i < FirstRecordItem + RecordItems; ++i)
            records << i;
    return records;
}

bool DataClearing::clear(Db &db, const QList<int> &ticked, QString *error)
{
    // The transaction begins before any delete. When it cannot begin, nothing is touched and the
    // connection's last error is reported.
    Transaction transaction(db);
    if (!transaction.isActive()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    const QList<ClearItem> &all = items();
    // Walking items() rather than `ticked` deletes in the table's order, ignores indexes outside
    // the list, and deletes a ticked item once however often it is listed.
    for (int i = 0; i < all.size(); ++i) {
        if (!ticked.contains(i))
            continue;
        // The table names are the program's own, never typed by anyone.
        const DbResult r = db.exec(QStringLiteral("delete from ") + all.at(i).table);
        if (!r) {
            if (error)
                *error = r.error;
            // Returning here skips the commit, so the deletes already done are never committed.
            return false;
        }
    }
    // A failed commit is reported the same way as a failed delete.
    if (!transaction.commit()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    return true;
}
