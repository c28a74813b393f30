#pragma once
#include "Odometer.h"

#include "app/DueThresholds.h"
#include "db/Database.h"
#include "db/ResultSet.h"
#include "db/SqlStatement.h"
#include "db/StatisticMembers.h"

#include <QDate>
#include <optional>

// The due board: every coming date of the operator's vehicles in one list, with urgency. The
// items are the next insurance, fee and inspection dates (the latest of each vehicle and type),
// the vehicle's own date items the company has named, and the service schedules (T_WXplan),
// each due at whichever comes first of its months and its kilometres. Vehicles out of service
// and, for a restricted operator, vehicles of other units (app/UnitFilter) have no items.

enum class DueLevel { Overdue, Soon, Near, Later };

struct DueItem {
    QString item; // "投保 交强险", "年审", the caption of a named date, the repair type
    QString
        kindWord;  // the record kind 办理 adds ("tb", "jf", "ns", "wx"); empty for a vehicle date
    QString type;  // the record's type 办理 fills in
    QString field; // the vehicle's date field of a named date (F_RQ1..F_RQ3)
    qint64 vehicleId = 0;
    QString plate;
    QString driver;
    std::optional<QDate> dueDate; // forecast for a kilometre item
    std::optional<double> kmLeft; // items by distance
    std::optional<int> daysLeft;
    DueLevel level = DueLevel::Later;

    // Stable from one run to the next while the item stays the same item (calendar events).
    QString uid() const;
};
// Texts and plain values only: a list of items grows by moving its memory, not item by item.
Q_DECLARE_TYPEINFO(DueItem, Q_RELOCATABLE_TYPE);

// When a schedule falls due: the earlier of `everyMonths` months after `base` and the day the
// odometer reaches its reading at `base` plus `everyKm` (a forecast). A measure of 0 is not used.
struct ScheduleDue {
    std::optional<QDate> dueDate;
    std::optional<double> kmLeft; // at `today`
};
ScheduleDue scheduleDue(const QDate &base, double everyKm, int everyMonths,
                        const Odometer &odometer, const QDate &today);

namespace DueItems {
DueLevel levelOf(std::optional<int> daysLeft, std::optional<double> kmLeft,
                 const DueThresholds &thresholds);
// 已过期, "7 天内", "30 天内", 以后 (with the thresholds' days).
QString levelText(DueLevel level, const DueThresholds &thresholds);

struct Result {
    bool ok = false;
    QString message; // "打开操作失败，请检查数据连接... " and the engine's text
    QList<DueItem> items;
    explicit operator bool() const { return ok; }
};
// By urgency, then due date, then vehicle. With `withinDays`, only the items due within that many
// days of today and those over or near their distance.
Result compute(Db &db, const QDate &today, const DueThresholds &thresholds,
               std::optional<int> withinDays = std::nullopt);
// With the restriction given rather than read from the session (a worker thread must not read
// it): `units` as unitFilter(UnitFilter::JoinedCar) gives it.
Result compute(Db &db, const QDate &today, const DueThresholds &thresholds,
               std::optional<int> withinDays, const SqlStatement &units);

// The board's grid: its columns, and the items as rows of those columns followed by F_mainID,
// F_kind, F_type, F_field and F_level.
const QList<StatColumn> &columns();
inline const QString LayoutKey = QStringLiteral("dueboard");
ResultSet rows(const QList<DueItem> &items, const DueThresholds &thresholds);

struct Digest {
    int overdue = 0;
    int soon = 0;
};
Digest digest(const QList<DueItem> &items);
// "3 项已过期，5 项 7 天内到期"; empty when nothing is overdue or soon.
QString digestText(const Digest &digest, const DueThresholds &thresholds);
} // namespace DueItems
