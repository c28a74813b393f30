/*
 * Builds the due board. Board gathers items from the next-date records of DatedKinds, from the
 * vehicles' named date fields F_RQ1 to F_RQ3 and from repair schedules. Each item is settled into
 * a level and dropped when it falls outside the days asked. compute runs the board and sorts the
 * items by level, day, vehicle and name. rows lays them out as a ResultSet for the table, and
 * digest with digestText counts the overdue and soon items for the login line. scheduleDue works
 * out a schedule's day and remaining kilometres from its base day and the odometer.
 */
#include "DueItems.h"

#include "OdometerReadings.h"
#include "StatResult.h"

#include "app/UnitFilter.h"
#include "db/NoDate.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using OdometerReadings::day;

// The next-date records: which reminder tab, the type each vehicle's date is kept per, and the
// item's caption.
struct DatedKind {
    const char *word;
    // With no type field, dated selects the literal '' as the type and groups by vehicle alone.
    const char *typeField; // nullptr: one date per vehicle
    const char16_t *caption;
};
const DatedKind DatedKinds[] = {
    {"tb", "F_BXtype", u"投保"},
    {"jf", "F_JFtype", u"缴费"},
    {"ns", nullptr, u"年审"},
};

// The tab is found by the name "reminders-" plus the kind's word. A word without a matching tab
// reaches Q_UNREACHABLE, so every entry of DatedKinds needs one.
const ReminderTab &tabOf(const DatedKind &kind)
{
    const QString name = QStringLiteral("reminders-") + QLatin1String(kind.word);
    for (const ReminderTab &tab : StatisticMembers::reminderTabs())
        if (tab.name == name)
            return tab;
    Q_UNREACHABLE();
}

// Binds :noDate. Every date condition here keeps only dates at or after NoDate::limit.
const SqlParams NoDateLimit{{QStringLiteral("noDate"), NoDate::limit}};

// A schedule applies to its vehicle, or to every vehicle of its type.
const QString ScheduledVehicles = QStringLiteral(
    "from T_WXplan p join T_cars c on (c.F_ID = p.F_mainID or (coalesce(p.F_mainID, 0) = 0 and "
    "c.F_type = p.F_CLtype)) where c.F_useFlag = 0 ");

// One board computation. run calls loadVehicles first because next(qint64) reads m_vehicles, then
// the dated kinds, the named dates and the schedules. It stops at the first failing query with
// error set. items collects every settled item in the order the queries return them.
class Board {
public:
    Board(Db &db, const QDate &today, const DueThresholds &t, std::optional<int> within,
          const SqlStatement &units)
        : m_db(db), m_today(today), m_t(t), m_within(within), m_units(units)
    {
    }

    bool run()
    {
        if (!loadVehicles())
            return false;
        for (const DatedKind &kind : DatedKinds)
            if (!dated(kind))
                return false;
        return namedDates() && schedules();
    }

    QList<DueItem> items;
    QString error;

private:
    bool failed(const QString &text)
    {
        error = text;
        return false;
    }

    // Records the error on failure but returns the result either way, so each caller tests it and
    // returns false.
    QueryResult query(const SqlStatement &s)
    {
        QueryResult r = m_db.query(s.sql, s.params);
        if (!r)
            error = r.error;
        return r;
    }

    // The item filled in at the end of the list, kept when it is due within the days asked
    // (settle). The named dates' and the schedules' statements give the vehicle, its plate and
    // its driver first.
    DueItem &next(const ResultSet &rows, int row)
    {
        // The rows come vehicle by vehicle: its items share one plate and one driver text.
        const qint64 vehicle = rows.integer(row, 0);
        // When the vehicle and both texts repeat, the previous strings are reused, so a vehicle's
        // consecutive items share one QString's data instead of holding copies.
        if (vehicle != m_vehicle || m_plate != rows.textView(row, 1) ||
            m_driver != rows.textView(row, 2)) {
            m_vehicle = vehicle;
            m_plate = rows.text(row, 1);
            m_driver = rows.text(row, 2);
        }
        DueItem &item = items.emplaceBack();
        item.vehicleId = vehicle;
        item.plate = m_plate;
        item.driver = m_driver;
        return item;
    }
    // The dated kinds' rows carry only the vehicle: grouped by the vehicle and type alone, the
    // engine reads them straight from the kinds' indexes.
    DueItem &next(qint64 vehicle)
    {
        // A vehicle missing from m_vehicles gets an empty plate and driver.
        const Vehicle texts = m_vehicles.value(vehicle);
        DueItem &item = items.emplaceBack();
        item.vehicleId = vehicle;
        item.plate = texts.plate;
        item.driver = texts.driver;
        return item;
    }
    bool loadVehicles()
    {
        SqlStatement s(QStringLiteral(
            "select c.F_ID, c.F_code, c.F_JSempName from T_cars c where c.F_useFlag = 0 "));
        s.append(m_units);
        const QueryResult r = query(s);
        if (!r)
            return false;
        m_vehicles.reserve(r.rows.rowCount());
        for (int row = 0; row < r.rows.rowCount(); ++row)
            m_vehicles.insert(r.rows.integer(row, 0), {r.rows.text(row, 1), r.rows.text(row, 2)});
        return true;
    }

    void settle()
    {
        // settle works on the last item, so it must be called right after that item is filled in.
        DueItem &item = items.last();
        // daysLeft is set only with a due day. For example, a day 9 days ahead gives 9 and
        // yesterday gives -1, which levelOf makes Overdue.
        if (item.dueDate)
            item.daysLeft = int(m_today.daysTo(*item.dueDate));
        item.level = DueItems::levelOf(item.daysLeft, item.kmLeft, m_t);
        // A schedule near its kilometres is kept even when its forecast day is further off.
        if (m_within && !(item.daysLeft && *item.daysLeft <= *m_within) &&
            !(item.kmLeft && *item.kmLeft <= m_t.nearKm))
            items.removeLast();
    }

    bool dated(const DatedKind &kind)
    {
        const ReminderTab &tab = tabOf(kind);
        // The type is either the record's type column or the literal '', so the select always has
        // a type in column 1.
        const QString type = kind.typeField ? QStringLiteral("r.") + QLatin1String(kind.typeField)
                                            : QStringLiteral("''");
        // Gives the latest next date per vehicle, and per type where the kind has one, ignoring
        // dates before noDate.
        SqlStatement s(QStringLiteral("select r.F_mainID, %1, max(r.%2) from %3 r join T_cars c on "
                                      "c.F_ID = r.F_mainID where c.F_useFlag = 0 and r.%2 >= "
                                      ":noDate ")
                           .arg(type, tab.dueField, tab.table),
                       NoDateLimit);
        s.append(m_units);
        // The type joins the group by only when the kind has a type field.
        s.append(QStringLiteral("group by r.F_mainID") +
                 (kind.typeField ? QStringLiteral(", ") + type : QString()) + u' ');
        // With a limit, the having clause keeps only groups whose latest date is at most today
        // plus the limit, so later items never leave the engine.
        if (m_within)
            s.append(QStringLiteral("having max(r.%1) <= :until ").arg(tab.dueField),
                     {{QStringLiteral("until"),
                       m_today.addDays(*m_within).toString(QStringLiteral("yyyy-MM-dd"))}});
        const QueryResult r = query(s);
        if (!r)
            return false;
        const QString caption = QString::fromUtf16(kind.caption);
        const QString word = QLatin1String(kind.word);
        // One shared type and caption text per type: a kind has a handful of types.
        struct Type {
            QString type;
            QString caption;
        };
        std::vector<Type> types;
        // Room grows by halves: reserving just enough for each kind would move every item
        // gathered so far once for each.
        if (const qsizetype needed = items.size() + r.rows.rowCount(); needed > items.capacity())
            items.reserve(std::max(needed, items.capacity() * 3 / 2));
        for (int row = 0; row < r.rows.rowCount(); ++row) {
            // A row whose date does not parse to a valid day makes no item.
            const QDate due = day(r.rows.textView(row, 2));
            if (!due.isValid())
                continue;
            DueItem &item = next(r.rows.integer(row, 0));
            // A type stored as a number is read through text() as its number text. A text value is
            // read through textView directly.
            const QString number = r.rows.kind(row, 1) == ResultSet::Kind::Text
                                       ? QString()
                                       : r.rows.text(row, 1); // a type typed as a number
            const QStringView typed =
                (number.isEmpty() ? r.rows.textView(row, 1) : QStringView(number)).trimmed();
            // types caches one entry per distinct trimmed type, so items of one type share the
            // same strings. An empty type takes the bare caption; any other type takes the
            // caption, a space and the type.
            auto known = std::find_if(types.begin(), types.end(),
                                      [typed](const Type &t) { return t.type == typed; });
            if (known == types.end()) {
                const QString text = typed.toString();
                known = types.insert(types.end(),
                                     {text, text.isEmpty() ? caption : caption + u' ' + text});
            }
            item.type = known->type;
            item.item = known->caption;
            item.kindWord = word;
            item.dueDate = due;
            settle();
        }
        return true;
    }

    // F_RQ1..F_RQ3 where the company gave them a caption of its own (KeyValue rows 9-11).
    bool namedDates()
    {
        // KeyValue rows in F_ID order. The rows at indexes 8 to 10 hold the captions of F_RQ1 to
        // F_RQ3.
        const QueryResult captions =
            query(QStringLiteral("select F_Value from KeyValue order by F_ID"));
        if (!captions)
            return false;
        static const QStringList seeded = {QStringLiteral("日期项一"), QStringLiteral("日期项二"),
                                           QStringLiteral("日期项三")};
        QStringList fields;
        QStringList names;
        // The loop stops early when KeyValue has fewer rows. A field whose caption is blank or
        // still the seeded default is left out.
        for (int n = 0; n < 3 && 8 + n < captions.rows.rowCount(); ++n) {
            const QString name = captions.rows.text(8 + n, 0).trimmed();
            if (name.isEmpty() || name == seeded.at(n))
                continue;
            fields << QStringLiteral("F_RQ%1").arg(n + 1);
            names << name;
        }
        // With no named field there is nothing to query, and the board carries on.
        if (fields.isEmpty())
            return true;
        // A vehicle is selected when any of its named dates reaches noDate. Each field is checked
        // again per row because its other dates may still be invalid.
        QStringList any;
        for (const QString &f : std::as_const(fields))
            any << QStringLiteral("c.%1 >= :noDate").arg(f);
        SqlStatement s(QStringLiteral("select c.F_ID, c.F_code, c.F_JSempName, c.") +
                           fields.join(QStringLiteral(", c.")) +
                           QStringLiteral(" from T_cars c where c.F_useFlag = 0 and (") +
                           any.join(QStringLiteral(" or ")) + QStringLiteral(") "),
                       NoDateLimit);
        s.append(m_units);
        const QueryResult r = query(s);
        if (!r)
            return false;
        for (int row = 0; row < r.rows.rowCount(); ++row) {
            for (int f = 0; f < fields.size(); ++f) {
                // Columns from 3 onward follow the order of fields, so index f matches fields and
                // names.
                const QDate due = day(r.rows.textView(row, 3 + f));
                if (!due.isValid())
                    continue;
                DueItem &item = next(r.rows, row);
                item.item = names.at(f);
                item.field = fields.at(f);
                item.dueDate = due;
                settle();
            }
        }
        return true;
    }

    // The schedules' repair types, matched without regard to case, by their index: a fleet has a
    // handful of them and many thousand rows name them.
    int typeIndex(const ResultSet &rows, int row, int column)
    {
        // Types are compared case-insensitively in a linear search, and the first spelling seen is
        // the one stored. "Oil" and "oil", for example, share one index, so the keys built from
        // repairs and from plans match.
        const QStringView text = rows.textView(row, column).trimmed();
        for (int i = 0; i < int(m_types.size()); ++i)
            if (text.compare(m_types.at(i), Qt::CaseInsensitive) == 0)
                return i;
        m_types.push_back(text.toString());
        return int(m_types.size()) - 1;
    }

    bool schedules()
    {
        // Gives each in-service vehicle with every schedule that applies to it. Column 7 is the
        // schedule's own F_mainID, which tells a vehicle's own schedule from a type-wide one when
        // choosing below.
        SqlStatement plans(QStringLiteral("select c.F_ID, c.F_code, c.F_JSempName, c.F_buyDate, "
                                          "p.F_WXtype, p.F_everyKm, p.F_everyMonths, p.F_mainID ") +
                           ScheduledVehicles +
                           QStringLiteral("and (p.F_everyKm > 0 or p.F_everyMonths > 0) "));
        plans.append(m_units);
        const QueryResult planned = query(plans);
        if (!planned)
            return false;
        // With no schedules, the repair and odometer queries are skipped.
        if (planned.rows.isEmpty())
            return true;

        // Gives the latest repair per vehicle and type, only for types named in some schedule,
        // keyed through typeIndex so a difference in case still matches.
        const QueryResult repairs = query(SqlStatement(
            QStringLiteral("select r.F_mainID, r.F_WXtype, max(r.F_WXdate) from T_WXrec r where "
                           "r.F_WXdate >= :noDate and r.F_WXtype in (select F_WXtype from "
                           "T_WXplan) group by r.F_mainID, r.F_WXtype"),
            NoDateLimit));
        if (!repairs)
            return false;
        QHash<std::pair<qint64, int>, QDate> lastRepair;
        for (int row = 0; row < repairs.rows.rowCount(); ++row)
            lastRepair.insert({repairs.rows.integer(row, 0), typeIndex(repairs.rows, row, 1)},
                              day(repairs.rows.textView(row, 2)));

        // Odometer readings are loaded only for vehicles with a distance-based schedule. A load
        // failure becomes the board's error.
        SqlStatement measured(QStringLiteral("select c.F_ID ") + ScheduledVehicles +
                              QStringLiteral("and p.F_everyKm > 0 "));
        measured.append(m_units);
        QHash<qint64, Odometer> odometers;
        QString failure;
        if (!OdometerReadings::load(m_db, measured, &odometers, &failure))
            return failed(failure);

        // A vehicle's own schedule for a repair type takes the place of its type's.
        QHash<std::pair<qint64, int>, int> chosen;
        // The first row for a vehicle and type is kept, unless a later row is the vehicle's own
        // schedule and the kept one is type-wide. For example, a type-wide row 2 followed by an
        // own row 5 leaves row 5.
        for (int row = 0; row < planned.rows.rowCount(); ++row) {
            const std::pair<qint64, int> key{planned.rows.integer(row, 0),
                                             typeIndex(planned.rows, row, 4)};
            const auto found = chosen.constFind(key);
            if (found == chosen.cend() ||
                (planned.rows.integer(*found, 7) == 0 && planned.rows.integer(row, 7) != 0))
                chosen.insert(key, row);
        }
        // Sorting the chosen row numbers makes the items follow the plan query's row order rather
        // than the hash's order.
        QList<int> rows = chosen.values();
        std::sort(rows.begin(), rows.end());
        for (int row : std::as_const(rows)) {
            const qint64 vehicle = planned.rows.integer(row, 0);
            const int typeKey = typeIndex(planned.rows, row, 4);
            const QStringView typed = planned.rows.textView(row, 4).trimmed();
            // The item shows the row's own spelling. The stored string is reused only when that
            // spelling is identical.
            const QString type =
                typed == m_types.at(typeKey) ? m_types.at(typeKey) : typed.toString();
            const Odometer odometer = odometers.value(vehicle);
            // The base day is the last repair of that type, else the purchase date in column 3,
            // else the first odometer reading. A schedule with none of these is skipped.
            QDate base = lastRepair.value({vehicle, typeKey});
            if (!base.isValid())
                base = day(planned.rows.textView(row, 3));
            if (!base.isValid() && !odometer.isEmpty())
                base = odometer.readings().constFirst().date;
            if (!base.isValid())
                continue;
            const ScheduleDue due =
                scheduleDue(base, planned.rows.number(row, 5), int(planned.rows.integer(row, 6)),
                            odometer, m_today);
            // A schedule with neither a day nor remaining kilometres makes no item.
            if (!due.dueDate && !due.kmLeft)
                continue;
            DueItem &item = next(planned.rows, row);
            item.item = type;
            // Schedules carry the word "wx", which uid() uses in place of a field.
            item.kindWord = QStringLiteral("wx");
            item.type = type;
            item.dueDate = due.dueDate;
            item.kmLeft = due.kmLeft;
            settle();
        }
        return true;
    }

    Db &m_db;
    QDate m_today;
    DueThresholds m_t;
    std::optional<int> m_within;
    // A reference, so the statement passed to the Board must outlive it.
    const SqlStatement &m_units;
    // Starts at -1 so that the first item takes its row's texts.
    qint64 m_vehicle = -1; // of the last item, with its texts
    QString m_plate;
    QString m_driver;
    std::vector<QString> m_types; // typeIndex
    struct Vehicle {
        QString plate;
        QString driver;
    };
    QHash<qint64, Vehicle> m_vehicles; // in service, of the operator's units
};

// "yyyy-MM-dd" into `text`, without QDate::toString's locale machinery or a string of its own:
// the board has many rows.
QStringView dayText(const QDate &date, char16_t (&text)[10])
{
    // Each position takes one digit, and -1 marks a hyphen. Year 987, for example, is written
    // 0987, and a year above 9999 loses its high digits.
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    const int digits[] = {y / 1000 % 10, y / 100 % 10, y / 10 % 10, y % 10, -1,
                          m / 10,        m % 10,       -1,          d / 10, d % 10};
    for (int i = 0; i < 10; ++i)
        text[i] = digits[i] < 0 ? u'-' : char16_t(u'0' + digits[i]);
    return QStringView(text, 10);
}

} // namespace

QString DueItem::uid() const
{
    // A named-date item has no kind word and uses its field instead. The type is lowercased and
    // hex-encoded, so type text of any characters fits and a change of case keeps the same UID.
    // For example, kind wx, vehicle 12 and type "A" give "due-wx-12-61@orvcars".
    const QString what = kindWord.isEmpty() ? field : kindWord;
    return QStringLiteral("due-%1-%2-%3@orvcars")
        .arg(what)
        .arg(vehicleId)
        .arg(QString::fromLatin1(type.toLower().toUtf8().toHex()));
}

ScheduleDue scheduleDue(const QDate &base, double everyKm, int everyMonths,
                        const Odometer &odometer, const QDate &today)
{
    ScheduleDue due;
    // A month interval alone fixes the day as the base day plus everyMonths.
    if (everyMonths > 0)
        due.dueDate = base.addMonths(everyMonths);
    if (everyKm > 0 && !odometer.isEmpty()) {
        // The target is the odometer at the base day plus the interval. For example, 12000 at
        // base, every 5000 and 15800 today give kmLeft 1200, rounded.
        const double target = *odometer.at(base) + everyKm;
        due.kmLeft = std::round(target - *odometer.at(today));
        const std::optional<QDate> reached = odometer.dateReaching(target);
        // The forecast day of reaching the target replaces the month day only when it comes
        // earlier.
        if (reached && (!due.dueDate || *reached < *due.dueDate))
            due.dueDate = reached;
    }
    return due;
}

DueLevel DueItems::levelOf(std::optional<int> daysLeft, std::optional<double> kmLeft,
                           const DueThresholds &t)
{
    // A missing value counts as Later. Negative is Overdue, up to soonDays is Soon, up to nearDays
    // is Near, and anything above is Later. byKm follows the same steps with soonKm and nearKm.
    const auto byDays = [&]() {
        if (!daysLeft)
            return DueLevel::Later;
        if (*daysLeft < 0)
            return DueLevel::Overdue;
        if (*daysLeft <= t.soonDays)
            return DueLevel::Soon;
        return *daysLeft <= t.nearDays ? DueLevel::Near : DueLevel::Later;
    }();
    const auto byKm = [&]() {
        if (!kmLeft)
            return DueLevel::Later;
        if (*kmLeft < 0)
            return DueLevel::Overdue;
        if (*kmLeft <= t.soonKm)
            return DueLevel::Soon;
        return *kmLeft <= t.nearKm ? DueLevel::Near : DueLevel::Later;
    }();
    // The smaller level is the more urgent one, so either measure can raise urgency. For example,
    // daysLeft 40 (Later) and kmLeft 100 with soonKm 300 give Soon.
    return std::min(byDays, byKm);
}

QString DueItems::levelText(DueLevel level, const DueThresholds &t)
{
    switch (level) {
    case DueLevel::Overdue:
        return QStringLiteral("已过期");
    case DueLevel::Soon:
        // The Soon and Near texts carry their day threshold, so soonDays 7 gives "7 天内".
        return QStringLiteral("%1 天内").arg(t.soonDays);
    case DueLevel::Near:
        return QStringLiteral("%1 天内").arg(t.nearDays);
    case DueLevel::Later:
        break;
    }
    return QStringLiteral("以后");
}

DueItems::Result DueItems::compute(Db &db, const QDate &today, const DueThresholds &thresholds,
                                   std::optional<int> withinDays)
{
    // Without units given, the current session's joined-car unit filter is used.
    return compute(db, today, thresholds, withinDays, unitFilter(UnitFilter::JoinedCar));
}

DueItems::Result DueItems::compute(Db &db, const QDate &today, const DueThresholds &thresholds,
                                   std::optional<int> withinDays, const SqlStatement &units)
{
    Board board(db, today, thresholds, withinDays, units);
    Result result;
    // On failure the result carries only the message and ok stays unset.
    if (!board.run()) {
        result.message = StatResult::failed(board.error).message;
        return result;
    }
    // Sorted as keys, the items moved once: an item is large.
    struct Key {
        int level;
        // Undated items take the largest value, so they sort after every dated item of their
        // level.
        qint64 day; // items without a date after those with one
        qint64 vehicle;
        int index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(board.items.size()));
    for (int i = 0; i < int(board.items.size()); ++i) {
        const DueItem &item = board.items.at(i);
        keys.push_back(
            {int(item.level),
             item.dueDate ? item.dueDate->toJulianDay() : std::numeric_limits<qint64>::max(),
             item.vehicleId, i});
    }
    // A vehicle's items of one day in the order of their names, as the engine returned them in
    // no particular order.
    std::sort(keys.begin(), keys.end(), [&board](const Key &a, const Key &b) {
        // Sorts by level, then day, then vehicle. Ties go by item name, then by the original
        // index, so the order is the same on every run.
        if (std::tie(a.level, a.day, a.vehicle) != std::tie(b.level, b.day, b.vehicle))
            return std::tie(a.level, a.day, a.vehicle) < std::tie(b.level, b.day, b.vehicle);
        const int byName =
            QString::compare(board.items.at(a.index).item, board.items.at(b.index).item);
        return byName != 0 ? byName < 0 : a.index < b.index;
    });
    result.items.reserve(board.items.size());
    for (const Key &key : keys)
        result.items.append(std::move(board.items[key.index]));
    result.ok = true;
    return result;
}

const QList<StatColumn> &DueItems::columns()
{
    static const QList<StatColumn> list = {
        {QStringLiteral("F_item"), QStringLiteral("项目"), 120, false, {}},
        {QStringLiteral("F_CPcode"), QStringLiteral("车牌"), 90, false, {}},
        {QStringLiteral("F_JSempName"), QStringLiteral("驾驶员"), 80, false, {}},
        {QStringLiteral("F_dueDate"), QStringLiteral("到期日期"), 90, false, {}},
        {QStringLiteral("F_kmLeft"), QStringLiteral("剩余公里"), 80, false, {}},
        {QStringLiteral("F_daysLeft"), QStringLiteral("剩余天数"), 70, false, {}},
        {QStringLiteral("F_urgency"), QStringLiteral("紧急程度"), 80, false, {}},
    };
    return list;
}

ResultSet DueItems::rows(const QList<DueItem> &items, const DueThresholds &t)
{
    QStringList names;
    for (const StatColumn &c : columns())
        names << c.field;
    names << QStringLiteral("F_mainID") << QStringLiteral("F_kind") << QStringLiteral("F_type")
          << QStringLiteral("F_field") << QStringLiteral("F_level");
    // Twelve columns: the seven shown from columns() and five hidden ones. The type list follows
    // the same order.
    ResultSet rows(names,
                   {QStringLiteral("TEXT"), QStringLiteral("TEXT"), QStringLiteral("TEXT"),
                    QStringLiteral("TEXT"), QStringLiteral("REAL"), QStringLiteral("INTEGER"),
                    QStringLiteral("TEXT"), QStringLiteral("INTEGER"), QStringLiteral("TEXT"),
                    QStringLiteral("TEXT"), QStringLiteral("TEXT"), QStringLiteral("INTEGER")});
    // Indexed by int(level), which relies on the order Overdue, Soon, Near, Later being 0 to 3.
    const QString levels[] = {levelText(DueLevel::Overdue, t), levelText(DueLevel::Soon, t),
                              levelText(DueLevel::Near, t), levelText(DueLevel::Later, t)};
    // All rows at once and their texts' room measured first: the board has many thousand rows.
    std::size_t units = 0;
    for (const DueItem &item : items)
        units += std::size_t(item.item.size() + item.plate.size() + item.driver.size() + 10 +
                             levels[int(item.level)].size() + item.kindWord.size() +
                             item.type.size() + item.field.size());
    rows.reserveText(units);
    // appendRows returns the index of the first new row, and row then steps through the new rows
    // one item at a time.
    int row = rows.appendRows(int(items.size()));
    // The items come by date: one day's text serves the run of items due that day.
    char16_t day[10];
    qint64 dayWritten = std::numeric_limits<qint64>::min();
    for (const DueItem &item : items) {
        rows.setText(row, 0, item.item);
        rows.setText(row, 1, item.plate);
        rows.setText(row, 2, item.driver);
        if (item.dueDate) {
            // The date text is rebuilt only when the Julian day changes, so a run of items due the
            // same day reuses one buffer.
            if (const qint64 julian = item.dueDate->toJulianDay(); julian != dayWritten) {
                dayText(*item.dueDate, day);
                dayWritten = julian;
            }
            rows.setText(row, 3, QStringView(day, 10));
        }
        if (item.kmLeft)
            rows.setReal(row, 4, *item.kmLeft);
        if (item.daysLeft)
            rows.setInteger(row, 5, *item.daysLeft);
        rows.setText(row, 6, levels[int(item.level)]);
        rows.setInteger(row, 7, item.vehicleId);
        rows.setText(row, 8, item.kindWord);
        rows.setText(row, 9, item.type);
        rows.setText(row, 10, item.field);
        rows.setInteger(row, 11, int(item.level));
        ++row;
    }
    return rows;
}

DueItems::Digest DueItems::digest(const QList<DueItem> &items)
{
    Digest d;
    for (const DueItem &item : items) {
        // Near and Later items are not counted.
        if (item.level == DueLevel::Overdue)
            ++d.overdue;
        else if (item.level == DueLevel::Soon)
            ++d.soon;
    }
    return d;
}

QString DueItems::digestText(const Digest &d, const DueThresholds &t)
{
    QStringList parts;
    if (d.overdue > 0)
        parts << QStringLiteral("%1 项已过期").arg(d.overdue);
    if (d.soon > 0)
        parts << QStringLiteral("%1 项 %2 天内到期").arg(d.soon).arg(t.soonDays);
    // The parts are joined with a full-width comma. When both counts are zero the text is empty,
    // which DueDigest passes on as nothing to show.
    return parts.join(QStringLiteral("，"));
}
