/*
 * Fills a database with a generated demo fleet: employees, partner units and vehicles, and then
 * each vehicle's repairs, policies, fees, inspections, accidents, violations, complaints, trips,
 * expenses, incomes and fillings, plus service plans, two restricted operators and a work log.
 * DemoData::create makes the file through DatabaseCreator, opens it and calls fill(). fill() runs
 * one Generator inside a single transaction. Generator::run calls its steps in a fixed order,
 * because later steps read lists that earlier steps fill: the code dictionary, the drivers and
 * staff, the units in service and the written vehicles with their row ids. Every value is drawn
 * from one DemoRandom seeded from the options. When any step fails, create removes the file and
 * its journal.
 */
#include "DemoData.h"

#include "DemoRandom.h"
#include "DemoTableWriter.h"
#include "DemoText.h"
#include "NoDate.h"
#include "RecordKinds.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTime>

namespace {

// A record kind's table, as the kinds' table names it.
QString tableOf(QStringView word)
{
    // The word must name a kind that RecordKinds::byWord knows, because the returned pointer is
    // used without a check.
    return RecordKinds::byWord(word.toString())->table;
}

using namespace DemoText;

// Rounds to cents. For example, 3.14159 becomes 314.159, rounds to 314 and comes back as 3.14.
double money(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// Writes the date as four-digit year, two-digit month and two-digit day joined by hyphens, which
// is the text form every date column here receives.
QString day(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// One catalogue entry. Seats and load stay text because they go into text columns as they are, and
// load is empty for passenger types. price is a base figure that vehicles() scatters by ±10%, and
// diesel picks the fuel and the per-kilometre consumption used later.
struct Model {
    const char16_t *brand;
    const char16_t *model;
    const char16_t *type;
    const char16_t *seats;
    const char16_t *load;
    double price; // yuan
    bool diesel;
};

// Brands and types as the seeded code dictionary has them.
const Model Models[] = {
    {u"大众", u"帕萨特", u"轿车", u"5", u"", 220000, false},
    {u"大众", u"朗逸", u"轿车", u"5", u"", 130000, false},
    {u"大众", u"途观", u"越野车", u"5", u"", 260000, false},
    {u"丰田", u"凯美瑞", u"轿车", u"5", u"", 230000, false},
    {u"丰田", u"汉兰达", u"越野车", u"7", u"", 300000, false},
    {u"丰田", u"考斯特", u"客车", u"23", u"", 550000, true},
    {u"本田", u"雅阁", u"轿车", u"5", u"", 210000, false},
    {u"本田", u"奥德赛", u"商务车", u"7", u"", 260000, false},
    {u"别克", u"GL8", u"商务车", u"7", u"", 280000, false},
    {u"别克", u"君威", u"轿车", u"5", u"", 190000, false},
    {u"奥迪", u"A6L", u"轿车", u"5", u"", 450000, false},
    {u"东风", u"多利卡", u"货车", u"3", u"5吨", 160000, true},
    {u"东风", u"天锦", u"货车", u"3", u"8吨", 230000, true},
    {u"解放", u"J6P", u"货车", u"2", u"20吨", 380000, true},
    {u"金杯", u"海狮", u"面包车", u"11", u"", 110000, false},
    {u"东风", u"锐骐", u"皮卡", u"5", u"1吨", 120000, true},
};

// What the record generators need to know about each written vehicle. id is the row id TableWriter
// reports, and it goes into every record's F_mainID. truck is set only for the type 货车 and raises
// fees, premiums and inspection prices and enables trip income.
struct Vehicle {
    qint64 id = 0;
    QString plate;
    QString driver;
    QString type;
    bool diesel = false;
    bool truck = false;
};

// The example service schedules: the regular service of three vehicle types by distance or
// months, and a shorter one of its own for the first vehicle in service of those types. Each
// vehicle of the types had its last regular service within the demo's months (repairs()), so
// that the due board shows each one due at a time of its own.
const char16_t *const RegularService = u"常规保养";
// One service plan written by schedules(). When firstVehicle is set, the plan belongs to a single
// vehicle that schedules() looks up, and its type stays empty. km and months go into F_everyKm and
// F_everyMonths.
struct DemoPlan {
    const char16_t *vehicleType; // empty: the first vehicle's own
    bool firstVehicle;
    double km;
    int months;
};
// Three plans are type-wide, and one belongs to a single vehicle and has the shorter intervals.
const DemoPlan DemoPlans[] = {{u"轿车", false, 5000, 6},
                              {u"越野车", false, 7500, 6},
                              {u"货车", false, 10000, 6},
                              {u"", true, 3000, 3}};

// Returns the types of the type-wide plans in table order and leaves out the single-vehicle entry.
// lastServices() uses it to choose which vehicles get a last service, and schedules() uses it to
// find the vehicle that gets its own plan.
QStringList plannedTypes()
{
    QStringList types;
    for (const DemoPlan &p : DemoPlans)
        if (!p.firstVehicle)
            types << QString::fromUtf16(p.vehicleType);
    return types;
}

// Writes one demo data set. It is built once per fill() and run once, and its members fill up step
// by step as run() proceeds.
class Generator {
public:
    // The seed is mixed with a multiplier and an offset before it reaches DemoRandom, and the
    // unsigned product wraps modulo 2^64. Seed 0 therefore starts the generator at 17, not 0.
    Generator(Db &db, const DemoOptions &options)
        : m_db(db), m_options(options), m_rng(options.seed * 0x2545F4914F6CDD1Dull + 17)
    {
        // An invalid or absent options.today means the system date, so only an explicit day gives
        // the same dates on every run.
        m_today = options.today.isValid() ? options.today : QDate::currentDate();
        // months is clamped to at least 1 here, although fill() already rejects smaller values.
        m_start = m_today.addMonths(-qMax(1, options.months));
        // m_days is the calendar length of the span. Twelve months give 365 or 366 days, depending
        // on leap days.
        m_days = int(m_start.daysTo(m_today));
        // m_years scales every per-year rate. Twelve months give about 1.0, and six months give
        // about 0.5, so repairs() draws with about 3 instead of 6.
        m_years = double(m_days) / 365.0;
    }

    // Returns false with the failing step's message. The && chain stops at the first failing step,
    // so no later step runs.
    bool run(QString *error)
    {
        // Every later step picks from the code dictionary, so it is loaded first. Its failure
        // writes error directly, because m_error is not yet used.
        if (!loadCodes(error))
            return false;
        // The order matters. employees() fills the driver and staff lists that vehicles() and the
        // records use, partners() fills the shops, insurers and collectors, and vehicles() fills
        // m_vehicles. inDateOrder() runs only after every record table is written, and operators()
        // needs the password code from loadCodes().
        const bool ok = employees() && partners() && vehicles() && repairs() && insurance() &&
                        fees() && inspections() && accidents() && violations() && complaints() &&
                        trips() && expenses() && incomes() && refuelling() && inDateOrder() &&
                        schedules() && operators() && workLog();
        if (!ok && error)
            *error = m_error;
        return ok;
    }

private:
    bool loadCodes(QString *error)
    {
        // Codes are grouped by F_type in lower case and kept in F_ID order, with blank names
        // skipped. The hash's operator[] creates each group when it first appears.
        const QueryResult r = m_db.query(
            QStringLiteral("SELECT F_type, F_name FROM t_code WHERE F_name <> '' ORDER BY F_ID"));
        if (!r) {
            if (error)
                *error = r.error;
            return false;
        }
        for (int i = 0; i < r.rows.rowCount(); ++i)
            m_codes[r.rows.text(i, 0).toLower()] << r.rows.text(i, 1);
        // Reads admin's stored password, which DatabaseCreator makes from the empty password.
        // operators() reuses it so that its operators also log in with an empty password. If admin
        // is missing or the query fails, the code stays empty and no error is reported.
        const QueryResult admin = m_db.query(
            QStringLiteral("SELECT F_PassWord FROM OperList WHERE trim(F_Name) = 'admin'"));
        if (admin && !admin.rows.isEmpty())
            m_emptyPasswordCode = admin.rows.text(0, 0);
        return true;
    }

    // Looks up a code group by its lower-case type name. An unknown type returns a shared empty
    // list and inserts nothing into m_codes.
    const QStringList &codes(const char *type) const
    {
        static const QStringList none;
        const auto it = m_codes.constFind(QLatin1String(type));
        return it == m_codes.constEnd() ? none : *it;
    }

    // Adds to m_start an offset drawn under m_days + 1, so the result lies between the start and
    // today.
    QDate someDay() { return m_start.addDays(m_rng.below(m_days + 1)); }

    // A day of the current month up to today, derived from a day drawn with someDay(): the
    // statistics open on this month or this year, and rare kinds must show there too.
    QDate thisMonth(const QDate &drawn) const
    {
        // Maps a drawn day into the current month without drawing again. If today is the 10th, the
        // modulus is 10, so a drawn 25th gives 24 % 10 = 4 and lands on the 5th. On the 1st, the
        // modulus is 1 and the result is always the 1st. The result is never later than today.
        const QDate first(m_today.year(), m_today.month(), 1);
        return first.addDays(qAbs(drawn.day() - 1) % (first.daysTo(m_today) + 1));
    }

    // TableWriter keeps its error. Copying it into m_error and returning false lets the caller
    // stop at once and lets run() report it.
    bool check(const TableWriter &writer)
    {
        if (writer.error().isEmpty())
            return true;
        m_error = writer.error();
        return false;
    }

    // Drivers first (each vehicle gets one), then office staff.
    bool employees()
    {
        TableWriter w(
            m_db, QStringLiteral("T_employee"),
            {QStringLiteral("F_code"), QStringLiteral("F_name"), QStringLiteral("F_sex"),
             QStringLiteral("F_SFZcode"), QStringLiteral("F_xueLI"), QStringLiteral("F_SRdate"),
             QStringLiteral("F_jiguan"), QStringLiteral("F_phone"), QStringLiteral("F_handPhone"),
             QStringLiteral("F_dept"), QStringLiteral("F_RZdate"), QStringLiteral("F_address"),
             QStringLiteral("F_JSZcode"), QStringLiteral("F_LZdate"), QStringLiteral("F_ZJcltype"),
             QStringLiteral("F_JSnl"), QStringLiteral("F_useFlag"), QStringLiteral("F_memo1"),
             QStringLiteral("F_imagePath")});
        static const QStringList places = {QStringLiteral("浙江杭州"), QStringLiteral("浙江宁波"),
                                           QStringLiteral("浙江温州"), QStringLiteral("浙江绍兴"),
                                           QStringLiteral("安徽合肥"), QStringLiteral("江西上饶"),
                                           QStringLiteral("河南信阳"), QStringLiteral("江苏苏州")};
        // Drivers outnumber vehicles so that each vehicle can get one even after some drivers have
        // left. Fifty vehicles give 57 drivers and 13 staff. Zero vehicles still give 2 drivers
        // and 3 staff.
        const int drivers = m_options.vehicles + m_options.vehicles / 10 + 2;
        const int staff = m_options.vehicles / 5 + 3;
        // Names are not drawn. They are taken from the name list at index (i * 7919 + offset)
        // modulo its size, and the seed shifts the offset so that other seeds start elsewhere in
        // the list.
        const qint64 nameSpace = nameCount();
        const qint64 nameOffset = qint64(m_options.seed % quint64(nameSpace));
        // The drivers' department 车队 is given to drivers explicitly, so it is removed from the
        // choices for office staff.
        QStringList depts = codes("dept");
        depts.removeAll(QStringLiteral("车队"));
        for (int i = 0; i < drivers + staff; ++i) {
            const bool driver = i < drivers;
            const QString name = personName((i * 7919 + nameOffset) % nameSpace);
            // 8% of drivers and half of the staff are women.
            const bool woman = m_rng.chance(driver ? 0.08 : 0.5);
            // Days stop at 28 so that every month gives a valid date.
            const QDate birth(m_rng.between(1962, 2000), m_rng.between(1, 12),
                              m_rng.between(1, 28));
            // Joining dates lie between 60 days and 15 years ago.
            const QDate joined = m_today.addDays(-m_rng.between(60, 365 * 15));
            const QDate licensed = birth.addYears(m_rng.between(19, 30));
            // About one in twenty has left the company; in a small staff the last one.
            const bool left = i % 20 == 9 || (drivers + staff < 10 && i == drivers + staff - 1);
            // Counts whole years since the licence, or 0 for a licence in the future.
            const int years = qMax(0, int(licensed.daysTo(m_today) / 365));
            // Sorts the driving age into text buckets. For example, 4 years falls in 3-5年 and 12
            // years in 10年以上.
            const QString drivingAge = years < 1    ? QStringLiteral("1年以下")
                                       : years < 3  ? QStringLiteral("1-3年")
                                       : years < 5  ? QStringLiteral("3-5年")
                                       : years < 10 ? QStringLiteral("5-10年")
                                                    : QStringLiteral("10年以上");
            // The same identity number is used for drivers' licence numbers (F_JSZcode).
            const QString id = identityNumber(m_rng, birth);
            // Values follow the column list. Codes are YG with a four-digit zero-padded index, so
            // i = 0 gives YG0001. Staff get empty licence fields and NoDate::stored as licence
            // date.
            w.add({QStringLiteral("YG%1").arg(i + 1, 4, 10, QChar(u'0')), name,
                   woman ? QStringLiteral("女") : QStringLiteral("男"), id,
                   m_rng.pick(codes("xueli")), day(birth), m_rng.pick(places), officePhone(m_rng),
                   handPhone(m_rng), driver ? QStringLiteral("车队") : m_rng.pick(depts),
                   day(joined), streetAddress(m_rng), driver ? id : QString(),
                   driver ? day(licensed.isValid() && licensed < m_today ? licensed
                                                                         : m_today.addYears(-1))
                          : NoDate::stored,
                   driver ? m_rng.pick(codes("zjcltype")) : QString(),
                   driver ? drivingAge : QString(), left ? 1 : 0,
                   left ? QStringLiteral("已离职") : QString(), QString()});
            if (!check(w))
                return false;
            // People who left are written but not listed, so no vehicle and no record is given to
            // them.
            if (!left)
                (driver ? m_drivers : m_staff) << name;
        }
        return true;
    }

    // Writes the three kinds of outside units (repair shops, insurers, fee collectors) into their
    // own tables with the same columns, and keeps the units still in service for later records.
    bool partners()
    {
        const QStringList columns = {
            QStringLiteral("F_code"),      QStringLiteral("F_name"),  QStringLiteral("F_empName"),
            QStringLiteral("F_ZWname"),    QStringLiteral("F_sex"),   QStringLiteral("F_phone"),
            QStringLiteral("F_handPhone"), QStringLiteral("F_fax"),   QStringLiteral("F_postcode"),
            QStringLiteral("F_QQ"),        QStringLiteral("F_MSN"),   QStringLiteral("F_address"),
            QStringLiteral("F_email"),     QStringLiteral("F_memo1"), QStringLiteral("F_useFlag")};
        static const QStringList districts = {QStringLiteral("西湖"), QStringLiteral("滨江"),
                                              QStringLiteral("拱墅"), QStringLiteral("萧山"),
                                              QStringLiteral("余杭"), QStringLiteral("下沙"),
                                              QStringLiteral("城东"), QStringLiteral("城北")};
        QStringList shops;
        // The number of shops grows with the fleet: 1200 vehicles give 5 + 2 = 7 shops.
        const int shopCount = 5 + m_options.vehicles / 500;
        // Shops cycle through the districts. After eight shops a second round starts with a
        // numbered name, so i = 8 is the first district again with number 2.
        for (int i = 0; i < shopCount; ++i) {
            const QString place = districts.at(i % districts.size());
            const int round = i / int(districts.size());
            shops << (round == 0
                          ? QStringLiteral("杭州%1汽车修理厂").arg(place)
                          : QStringLiteral("杭州%1第%2汽车维修服务站").arg(place).arg(round + 1));
        }
        const QStringList insurers = {QStringLiteral("中国人民财产保险杭州分公司"),
                                      QStringLiteral("平安财产保险杭州分公司"),
                                      QStringLiteral("太平洋财产保险杭州分公司"),
                                      QStringLiteral("中华联合财产保险杭州分公司"),
                                      QStringLiteral("大地财产保险杭州分公司"),
                                      QStringLiteral("天安财产保险杭州分公司")};
        const QStringList collectors = {
            QStringLiteral("杭州市交通运输局规费征稽处"), QStringLiteral("浙江省高速公路管理局"),
            QStringLiteral("杭州市城市停车管理公司"), QStringLiteral("杭州市地方税务局"),
            QStringLiteral("杭州绕城高速公路管理处")};

        // Binds each table to its code prefix, its unit names and the member list that receives
        // the units in service. names refers to the local lists above, which live until the loop
        // ends.
        struct Kind {
            const char *table;
            const char *prefix;
            const QStringList &names;
            QStringList *inService;
        } kinds[] = {{"T_WXoffice", "WX", shops, &m_repairShops},
                     {"T_BXoffice", "BX", insurers, &m_insurers},
                     {"T_SFoffice", "SF", collectors, &m_collectors}};
        for (const Kind &kind : kinds) {
            TableWriter w(m_db, QLatin1String(kind.table), columns);
            for (int i = 0; i < kind.names.size(); ++i) {
                // The last unit of each kind is no longer dealt with.
                const bool stopped = i == kind.names.size() - 1;
                const QString contact = anyName(m_rng);
                // One drawn number serves as the QQ value and as the local part of both mail
                // fields, so a unit's three contact fields match.
                const QString qq = QString::number(m_rng.between(10000000, 999999999));
                // The code is the kind's prefix plus a four-digit index, for example WX0001 for
                // the first shop.
                w.add({QStringLiteral("%1%2")
                           .arg(QLatin1String(kind.prefix))
                           .arg(i + 1, 4, 10, QChar(u'0')),
                       kind.names.at(i), contact, m_rng.pick(codes("zwname")),
                       m_rng.chance(0.3) ? QStringLiteral("女") : QStringLiteral("男"),
                       officePhone(m_rng), handPhone(m_rng), officePhone(m_rng),
                       QStringLiteral("3100") + m_rng.digits(2), qq,
                       QStringLiteral("fw%1@hotmail.com").arg(qq), streetAddress(m_rng),
                       QStringLiteral("service%1@example.cn").arg(qq),
                       stopped ? QStringLiteral("合同已到期") : QString(), stopped ? 1 : 0});
                if (!check(w))
                    return false;
                if (!stopped)
                    *kind.inService << kind.names.at(i);
            }
        }
        return true;
    }

    // Writes the fleet and records each written vehicle in m_vehicles with its row id, which every
    // record step depends on.
    bool vehicles()
    {
        TableWriter w(m_db, QStringLiteral("T_cars"),
                      {QStringLiteral("F_code"),       QStringLiteral("F_name"),
                       QStringLiteral("F_type"),       QStringLiteral("F_pinPai"),
                       QStringLiteral("F_xingHao"),    QStringLiteral("F_FDJcode"),
                       QStringLiteral("F_diPan"),      QStringLiteral("F_yanSE"),
                       QStringLiteral("F_zaiZhong"),   QStringLiteral("F_zuoWei"),
                       QStringLiteral("F_buyPrice"),   QStringLiteral("F_SCdate"),
                       QStringLiteral("F_buyDate"),    QStringLiteral("F_JSempName"),
                       QStringLiteral("F_GSoffice"),   QStringLiteral("F_useFlag"),
                       QStringLiteral("F_memo1"),      QStringLiteral("F_imagePath1"),
                       QStringLiteral("F_imagePath2"), QStringLiteral("F_imagePath3"),
                       QStringLiteral("F_ZF1"),        QStringLiteral("F_ZF2"),
                       QStringLiteral("F_ZF3"),        QStringLiteral("F_ZF4"),
                       QStringLiteral("F_ZF5"),        QStringLiteral("F_RQ1"),
                       QStringLiteral("F_RQ2"),        QStringLiteral("F_RQ3")});
        // Offices are given out in turn by index. Without gsoffice codes, the office stays empty
        // and the plate letter is A.
        const QStringList offices = codes("gsoffice");
        static const QString vinChars = QStringLiteral("ABCDEFGHJKLMNPRSTUVWXYZ0123456789");
        const int modelCount = int(std::size(Models));
        m_vehicles.reserve(m_options.vehicles);
        for (int i = 0; i < m_options.vehicles; ++i) {
            const Model &model = Models[m_rng.below(modelCount)];
            const QString office = offices.isEmpty() ? QString() : offices.at(i % offices.size());
            // Vehicles of the branch offices carry their city's letter.
            const QChar city = office.contains(QStringLiteral("宁波"))   ? u'B'
                               : office.contains(QStringLiteral("温州")) ? u'C'
                                                                         : u'A';
            Vehicle v;
            // The number part comes from plateNumber with the index and the seed and does not use
            // the generator. With the province character and the city letter, it forms the plate
            // that also goes into F_code.
            v.plate = QStringLiteral("浙") + city + plateNumber(i, m_options.seed);
            // Drivers are given out in turn over those still employed. Vehicles share a driver
            // only when the fleet has more vehicles than drivers in service.
            v.driver = m_drivers.isEmpty() ? QString() : m_drivers.at(i % m_drivers.size());
            v.type = QString::fromUtf16(model.type);
            v.diesel = model.diesel;
            v.truck = v.type == QStringLiteral("货车");
            // Purchases lie between 200 days and 8 years ago, and the production date (F_SCdate)
            // lies 20 to 180 days before the purchase.
            const QDate bought = m_today.addDays(-m_rng.between(200, 365 * 8));
            // An L followed by 16 characters from an alphabet without I, O and Q makes a
            // 17-character chassis number.
            QString vin = QStringLiteral("L");
            for (int c = 0; c < 16; ++c)
                vin += vinChars.at(m_rng.below(int(vinChars.size())));
            // A few vehicles are out of service, in a small fleet the last one.
            const bool stopped = i % 20 == 7 || (m_options.vehicles < 8 && m_options.vehicles > 1 &&
                                                 i == m_options.vehicles - 1);
            // F_name stays empty. The engine number is a letter from A to H followed by seven
            // digits.
            w.add({v.plate,
                   QString(),
                   v.type,
                   QString::fromUtf16(model.brand),
                   QString::fromUtf16(model.model),
                   QString(QChar(u'A' + m_rng.below(8))) + m_rng.digits(7),
                   vin,
                   m_rng.pick(codes("yanse")),
                   QString::fromUtf16(model.load),
                   QString::fromUtf16(model.seats),
                   money(model.price * m_rng.real(0.9, 1.1)),
                   day(bought.addDays(-m_rng.between(20, 180))),
                   day(bought),
                   v.driver,
                   office,
                   stopped ? 1 : 0,
                   stopped ? QStringLiteral("已报废停用") : QString(),
                   QString(),
                   QString(),
                   QString(),
                   QString(),
                   QString(),
                   QString(),
                   QString(),
                   QString(),
                   NoDate::stored,
                   NoDate::stored,
                   NoDate::stored});
            // The id is read after the check, so a failed write stops the step before a vehicle
            // without an id is kept. Stopped vehicles are kept too and receive records like the
            // others.
            if (!check(w))
                return false;
            v.id = w.lastId();
            m_vehicles.push_back(v);
        }
        return true;
    }

    // Mostly the vehicle's own driver, now and then a colleague.
    QString driverOf(const Vehicle &v)
    {
        if (m_drivers.isEmpty())
            return v.driver;
        return m_rng.chance(0.85) ? v.driver : m_rng.pick(m_drivers);
    }

    // Ten per cent of records carry the note 已核实, and the rest stay empty.
    QString memo() { return m_rng.chance(0.1) ? QStringLiteral("已核实") : QString(); }

    // Dates of a recurring event (insurance, fee, inspection) for one vehicle: every `months`
    // months back from an anchor day within the last period. The latest one is kept even when it
    // lies before the first month, as every vehicle is insured and inspected. Some vehicles have
    // their anchor so that the next date falls in the coming month, some missed their latest
    // renewal and are overdue.
    QList<QDate> recurring(int index, int months)
    {
        // The period in days depends on the calendar: 12 months give 365 or 366 days.
        const int periodDays = int(m_today.addMonths(-months).daysTo(m_today));
        int back = m_rng.below(periodDays);
        // Vehicles with index % 6 == 1 are due soon. Their anchor lies almost a full period back,
        // within the last 28 days of it, so the next date falls in the coming four weeks. Because
        // this test comes first, index 13 (also 13 % 10 == 3) is due soon, not overdue.
        if (index % 6 == 1)
            back = periodDays - 1 - m_rng.below(qMin(28, periodDays));
        else if (index % 10 == 3)
            back = periodDays + m_rng.between(3, 40);
        QList<QDate> dates;
        // The first date is always kept because of the isEmpty() test. Later ones are kept while
        // they are not before m_start, and prepend keeps the list ascending. With months = 3, a
        // 12-month span and an anchor 20 days back, the anchor and the dates 3, 6 and 9 months
        // before it are kept; the one 12 months before it lies before the start, so the list holds
        // four dates.
        for (QDate d = m_today.addDays(-back); dates.isEmpty() || d >= m_start;
             d = d.addMonths(-months))
            dates.prepend(d);
        return dates;
    }

    // Writes random repairs for each vehicle and then the planned types' last regular services
    // through the same writer.
    bool repairs()
    {
        TableWriter w(m_db, tableOf(u"wx"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_WXtype"), QStringLiteral("F_WXdate"),
                       QStringLiteral("F_WXdayNum"), QStringLiteral("F_WXmemo1"),
                       QStringLiteral("F_WXoffice"), QStringLiteral("F_WXprice"),
                       QStringLiteral("F_JSempName"), QStringLiteral("F_memo1")});
        static const QStringList notes = {
            QStringLiteral("更换机油、机滤"),   QStringLiteral("更换刹车片"),
            QStringLiteral("检修空调系统"),     QStringLiteral("更换前大灯总成"),
            QStringLiteral("发动机异响检修"),   QStringLiteral("更换蓄电池"),
            QStringLiteral("四轮定位及动平衡"), QStringLiteral("前保险杠修复喷漆")};
        for (const Vehicle &v : m_vehicles) {
            // The number of repairs comes from count() with 6 × m_years, so longer spans give more
            // repairs.
            const int n = m_rng.count(6 * m_years);
            for (int k = 0; k < n; ++k) {
                const QString type = m_rng.pick(codes("wxtype"));
                // The cost scale follows the repair type's name: 8000 for 大修, 2500 for 中修, 4000
                // for 事故 and 600 otherwise. It is then multiplied by 0.4 to 1.6.
                const double scale = type.contains(QStringLiteral("大修"))   ? 8000
                                     : type.contains(QStringLiteral("中修")) ? 2500
                                     : type.contains(QStringLiteral("事故")) ? 4000
                                                                             : 600;
                w.add({v.id, v.plate, type, day(someDay()), QString::number(m_rng.between(1, 5)),
                       m_rng.pick(notes), m_rng.pick(m_repairShops),
                       money(scale * m_rng.real(0.4, 1.6)), driverOf(v), memo()});
                if (!check(w))
                    return false;
            }
        }
        // Runs after the random repairs so that these rows draw nothing and the random figures
        // stay as they were.
        return lastServices(w);
    }

    // The last regular service of each vehicle of a planned type, spread over the demo's days
    // without drawing from the generator, so that every other figure stays as it was.
    bool lastServices(TableWriter &w)
    {
        const QStringList types = plannedTypes();
        // The offset is 10 + (i * 37) % span days back. With m_days = 365, span is 355, so vehicle
        // 0 is serviced 10 days ago, vehicle 1 47 days ago and vehicle 10 (370 % 355 = 15) 25 days
        // ago. Each vehicle thus gets its own due day.
        const int span = qMax(1, m_days - 10);
        for (int i = 0; i < int(m_vehicles.size()); ++i) {
            const Vehicle &v = m_vehicles[std::size_t(i)];
            if (!types.contains(v.type))
                continue;
            const QDate d = m_today.addDays(-(10 + (i * 37) % span));
            // Shops are used in turn by index, and the price steps through 380, 420, 460, 500 and
            // 540.
            const QString shop =
                m_repairShops.isEmpty() ? QString() : m_repairShops.at(i % m_repairShops.size());
            w.add({v.id, v.plate, QString::fromUtf16(RegularService), day(d), QStringLiteral("1"),
                   QStringLiteral("更换机油、机滤"), shop, money(380 + (i % 5) * 40), v.driver,
                   QString()});
            if (!check(w))
                return false;
        }
        return true;
    }

    // Writes two policies for each yearly date of each vehicle, both with the same insurer.
    bool insurance()
    {
        TableWriter w(m_db, tableOf(u"tb"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_BXtype"), QStringLiteral("F_BXoffice"),
                       QStringLiteral("F_BDcode"), QStringLiteral("F_TBdate"),
                       QStringLiteral("F_TBprice"), QStringLiteral("F_TBrate"),
                       QStringLiteral("F_NextTBdate"), QStringLiteral("F_memo1")});
        // The first bxtype code is taken as the compulsory policy, and the remaining codes are the
        // commercial choices.
        QStringList commercial = codes("bxtype");
        const QString compulsory = commercial.isEmpty() ? QString() : commercial.takeFirst();
        for (int i = 0; i < int(m_vehicles.size()); ++i) {
            const Vehicle &v = m_vehicles[i];
            const QString insurer = m_rng.pick(m_insurers);
            // Insurance uses the vehicle index as it is, so vehicle 1 is due soon and vehicle 3 is
            // overdue.
            for (const QDate &d : recurring(i, 12)) {
                // The compulsory policy and one commercial policy, renewed together each year.
                w.add({v.id, v.plate, compulsory, insurer,
                       QStringLiteral("PDZA%1%2").arg(d.year()).arg(m_rng.digits(10)), day(d),
                       v.truck ? 1100.0 : 950.0, 122000.0, day(d.addYears(1)), memo()});
                w.add({v.id, v.plate, m_rng.pick(commercial), insurer,
                       QStringLiteral("PDAA%1%2").arg(d.year()).arg(m_rng.digits(10)), day(d),
                       money(m_rng.real(1800, 6500)), double(m_rng.between(2, 10) * 100000),
                       day(d.addYears(1)), memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes quarterly fees, with one fee type and one collector fixed per vehicle.
    bool fees()
    {
        TableWriter w(m_db, tableOf(u"jf"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_JFtype"), QStringLiteral("F_SFoffice"),
                       QStringLiteral("F_JFcode"), QStringLiteral("F_JFdate"),
                       QStringLiteral("F_JFprice"), QStringLiteral("F_JSempname"),
                       QStringLiteral("F_NextJFdate"), QStringLiteral("F_memo1")});
        for (int i = 0; i < int(m_vehicles.size()); ++i) {
            const Vehicle &v = m_vehicles[i];
            const QString type = m_rng.pick(codes("jftype"));
            const QString collector = m_rng.pick(m_collectors);
            for (const QDate &d : recurring(i, 3)) {
                // The amount is 900 for trucks and 380 otherwise, varied by ±20%, and the next
                // date is three months on.
                w.add({v.id, v.plate, type, collector, QStringLiteral("JF") + m_rng.digits(8),
                       day(d), money((v.truck ? 900 : 380) * m_rng.real(0.8, 1.2)), driverOf(v),
                       day(d.addMonths(3)), memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes yearly inspections of each vehicle.
    bool inspections()
    {
        TableWriter w(m_db, tableOf(u"ns"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_NStype"), QStringLiteral("F_NSdate"),
                       QStringLiteral("F_NSprice"), QStringLiteral("F_NextNSdate"),
                       QStringLiteral("F_memo1")});
        for (int i = 0; i < int(m_vehicles.size()); ++i) {
            const Vehicle &v = m_vehicles[i];
            // The index is shifted by 2 so that a vehicle's inspection falls in another case than
            // its insurance. Vehicle 1 is due soon for insurance, while its inspection index 3
            // makes it overdue. Vehicle 11 is neither for insurance, but its inspection index 13
            // makes it due soon.
            for (const QDate &d : recurring(i + 2, 12)) {
                w.add({v.id, v.plate, m_rng.pick(codes("nstype")), day(d),
                       double(v.truck ? m_rng.between(300, 450) : m_rng.between(150, 280)),
                       day(d.addYears(1)), memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes accidents with the other party's details and the split of the cost.
    bool accidents()
    {
        TableWriter w(m_db, tableOf(u"sg"),
                      {QStringLiteral("F_mainID"),      QStringLiteral("F_CPcode"),
                       QStringLiteral("F_SGtype"),      QStringLiteral("F_JSempname"),
                       QStringLiteral("F_SGdate"),      QStringLiteral("F_FSaddress"),
                       QStringLiteral("F_QRoffice"),    QStringLiteral("F_DFCPcode"),
                       QStringLiteral("F_DFcltype"),    QStringLiteral("F_DFempname"),
                       QStringLiteral("F_DFoffice"),    QStringLiteral("F_DFphone"),
                       QStringLiteral("F_DFhandphone"), QStringLiteral("F_officePrice"),
                       QStringLiteral("F_gerenPrice"),  QStringLiteral("F_DFprice"),
                       QStringLiteral("F_BXprice"),     QStringLiteral("F_GYmem"),
                       QStringLiteral("F_SHmem"),       QStringLiteral("F_DFSHmem"),
                       QStringLiteral("F_HJmem"),       QStringLiteral("F_ZRmem"),
                       QStringLiteral("F_imagePath1"),  QStringLiteral("F_imagePath2"),
                       QStringLiteral("F_imagePath3"),  QStringLiteral("F_memo1")});
        static const QStringList police = {
            QStringLiteral("西湖交警大队"), QStringLiteral("滨江交警大队"),
            QStringLiteral("高速交警支队"), QStringLiteral("保险公司查勘员")};
        static const QStringList duties = {QStringLiteral("我方全责"), QStringLiteral("对方全责"),
                                           QStringLiteral("双方同等责任"),
                                           QStringLiteral("我方主责")};
        static const QStringList damages = {
            QStringLiteral("前保险杠刮伤"), QStringLiteral("左后门凹陷"),
            QStringLiteral("右侧后视镜损坏"), QStringLiteral("车尾灯破裂"),
            QStringLiteral("轻微擦痕")};
        static const QStringList provinces = {QStringLiteral("浙"), QStringLiteral("苏"),
                                              QStringLiteral("沪"), QStringLiteral("皖")};
        // Even a small fleet shows accidents: the first vehicles always have one, this month.
        for (int i = 0; i < int(m_vehicles.size()); ++i) {
            const Vehicle &v = m_vehicles[i];
            // Vehicles 0 to 2 get exactly one accident, and the others get a count from count()
            // with 0.5 × m_years.
            const int n = i < 3 ? 1 : m_rng.count(0.5 * m_years);
            for (int k = 0; k < n; ++k) {
                const QString duty = m_rng.pick(duties);
                const double total = money(m_rng.real(500, 12000));
                // Our side pays when the duty starts with 我方 or 双方.
                const bool ours = duty.startsWith(QStringLiteral("我方")) ||
                                  duty.startsWith(QStringLiteral("双方"));
                // The insurer covers 80%, the company 70% of the rest and the driver the
                // remainder. A total of 1000 gives 800, 140 and 60. When the other side is at
                // fault, our three shares are 0 and the whole total is entered as the other side's
                // payment.
                const double insured = ours ? money(total * 0.8) : 0.0;
                const double company = ours ? money((total - insured) * 0.7) : 0.0;
                const double personal = ours ? money(total - insured - company) : 0.0;
                w.add(
                    {v.id,
                     v.plate,
                     m_rng.pick(codes("sgtype")),
                     driverOf(v),
                     day(i < 3 ? thisMonth(someDay()) : someDay()),
                     streetAddress(m_rng),
                     m_rng.pick(police),
                     m_rng.pick(provinces) + plateLetter(m_rng.below(8)) + m_rng.digits(5),
                     m_rng.pick(codes("cltype")),
                     anyName(m_rng),
                     m_rng.chance(0.4) ? QStringLiteral("个人") : QStringLiteral("某物流有限公司"),
                     officePhone(m_rng),
                     handPhone(m_rng),
                     company,
                     personal,
                     ours ? 0.0 : total,
                     insured,
                     QStringLiteral("行驶中与对方车辆发生碰撞"),
                     m_rng.pick(damages),
                     m_rng.pick(damages),
                     QStringLiteral("双方协商，由保险公司定损理赔"),
                     duty,
                     QString(),
                     QString(),
                     QString(),
                     memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes traffic violations with fines set by the item's name.
    bool violations()
    {
        TableWriter w(m_db, tableOf(u"wz"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_WZitem"), QStringLiteral("F_WZaddress"),
                       QStringLiteral("F_JSempname"), QStringLiteral("F_WZdate"),
                       QStringLiteral("F_FKprice"), QStringLiteral("F_memo1")});
        for (const Vehicle &v : m_vehicles) {
            const int n = m_rng.count(1.5 * m_years);
            for (int k = 0; k < n; ++k) {
                const QString item = m_rng.pick(codes("wzitem"));
                // Items naming 超速 or 红灯 are fined 200, items naming 停车 150, and others 100.
                const double fine =
                    item.contains(QStringLiteral("超速")) || item.contains(QStringLiteral("红灯"))
                        ? 200
                    : item.contains(QStringLiteral("停车")) ? 150
                                                            : 100;
                w.add({v.id, v.plate, item, streetAddress(m_rng), driverOf(v), day(someDay()), fine,
                       memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes complaints for every fourth vehicle only.
    bool complaints()
    {
        TableWriter w(m_db, tableOf(u"ts"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_TStype"), QStringLiteral("F_TSname"),
                       QStringLiteral("F_TSempname"), QStringLiteral("F_TSdate"),
                       QStringLiteral("F_TSreason"), QStringLiteral("F_memo1")});
        static const QStringList reasons = {
            QStringLiteral("接送迟到二十分钟"), QStringLiteral("行车途中接打电话"),
            QStringLiteral("车内有烟味"), QStringLiteral("对乘客态度生硬")};
        for (int i = 0; i < int(m_vehicles.size()); ++i) {
            const Vehicle &v = m_vehicles[i];
            // Only indexes 2, 6, 10 and so on get complaints, and each of them gets at least one,
            // whatever m_years gives. The complaint comes from an office staff member, or from a
            // generated name when there is no staff.
            const int n = i % 4 == 2 ? qMax(1, m_rng.count(1.2 * m_years)) : 0;
            for (int k = 0; k < n; ++k) {
                // The first complained vehicle's first complaint falls in this month.
                w.add({v.id, v.plate, m_rng.pick(codes("tstype")),
                       m_staff.isEmpty() ? anyName(m_rng) : m_rng.pick(m_staff), driverOf(v),
                       day(i == 2 && k == 0 ? thisMonth(someDay()) : someDay()),
                       m_rng.pick(reasons), memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes trips with distance, costs, fuel and, for trucks, income.
    bool trips()
    {
        TableWriter w(
            m_db, tableOf(u"cc"),
            {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"), QStringLiteral("F_CCtype"),
             QStringLiteral("F_JSempname"), QStringLiteral("F_CCdept"),
             QStringLiteral("F_YCempname"), QStringLiteral("F_reason"), QStringLiteral("F_CCdate"),
             QStringLiteral("F_FHdate"), QStringLiteral("F_GLnum"), QStringLiteral("F_ZCprice"),
             QStringLiteral("F_YLnum"), QStringLiteral("F_SRprice"), QStringLiteral("F_memo1")});
        static const QStringList reasons = {
            QStringLiteral("送客户去机场"), QStringLiteral("到宁波分公司开会"),
            QStringLiteral("送货到仓库"),   QStringLiteral("市内办事"),
            QStringLiteral("接待来访客户"), QStringLiteral("上海出差")};
        for (const Vehicle &v : m_vehicles) {
            const int n = m_rng.count(15 * m_years);
            for (int k = 0; k < n; ++k) {
                const QDate out = someDay();
                // Distances run from 10 to 600 km, rounded to whole kilometres.
                const double km = std::round(m_rng.real(10, 600));
                // A trip that started today may not be back yet.
                const QDate back = out.addDays(km > 300 ? m_rng.between(1, 3) : 0);
                // A trip counts as returned if its return day has come, but half of the trips that
                // started today are still out. Those store NoDate::stored as return date.
                const bool returned = back <= m_today && !(out == m_today && m_rng.chance(0.5));
                // Costs run from 0 to 0.6 per km. Fuel is 0.12 litres per km for diesel and 0.09
                // for petrol. Trucks earn 1.5 to 3 per km, and other vehicles earn nothing.
                w.add({v.id, v.plate, m_rng.pick(codes("cctype")), driverOf(v),
                       m_rng.pick(codes("dept")),
                       m_staff.isEmpty() ? QString() : m_rng.pick(m_staff), m_rng.pick(reasons),
                       day(out), returned ? day(back) : NoDate::stored, km,
                       money(km * m_rng.real(0, 0.6)), money(km * (v.diesel ? 0.12 : 0.09)),
                       v.truck ? money(km * m_rng.real(1.5, 3)) : 0.0, memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes expenses at count() with 6 × m_years per vehicle, each from 20 to 800.
    bool expenses()
    {
        TableWriter w(m_db, tableOf(u"fyzc"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_ZCtype"), QStringLiteral("F_ZCdate"),
                       QStringLiteral("F_ZCprice"), QStringLiteral("F_JSempname"),
                       QStringLiteral("F_memo1")});
        for (const Vehicle &v : m_vehicles) {
            const int n = m_rng.count(6 * m_years);
            for (int k = 0; k < n; ++k) {
                w.add({v.id, v.plate, m_rng.pick(codes("zctype")), day(someDay()),
                       money(m_rng.real(20, 800)), driverOf(v), memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Writes incomes at count() with 2 × m_years per vehicle, each from 100 to 3000.
    bool incomes()
    {
        TableWriter w(m_db, tableOf(u"fysr"),
                      {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"),
                       QStringLiteral("F_SRtype"), QStringLiteral("F_SRdate"),
                       QStringLiteral("F_SRprice"), QStringLiteral("F_JSempname"),
                       QStringLiteral("F_memo1")});
        for (const Vehicle &v : m_vehicles) {
            const int n = m_rng.count(2 * m_years);
            for (int k = 0; k < n; ++k) {
                w.add({v.id, v.plate, m_rng.pick(codes("srtype")), day(someDay()),
                       money(m_rng.real(100, 3000)), driverOf(v), memo()});
                if (!check(w))
                    return false;
            }
        }
        return true;
    }

    // Fillings in date order, so that each one starts where the odometer stood at the last.
    bool refuelling()
    {
        TableWriter w(
            m_db, tableOf(u"yh"),
            {QStringLiteral("F_mainID"), QStringLiteral("F_CPcode"), QStringLiteral("F_YHtype"),
             QStringLiteral("F_JYdate"), QStringLiteral("F_JSempname"), QStringLiteral("F_beginLC"),
             QStringLiteral("F_endLC"), QStringLiteral("F_shijiLC"), QStringLiteral("F_YLnum"),
             QStringLiteral("F_DJprice"), QStringLiteral("F_totalPrice"),
             QStringLiteral("F_BGLyouhao"), QStringLiteral("F_MGLprice"),
             QStringLiteral("F_JYoffice"), QStringLiteral("F_memo1")});
        // The last yhtype code is taken as diesel, and the others are petrol grades.
        QStringList petrol = codes("yhtype");
        const QString diesel = petrol.isEmpty() ? QString() : petrol.takeLast();
        for (const Vehicle &v : m_vehicles) {
            const int n = m_rng.count(15 * m_years);
            QList<QDate> dates;
            for (int k = 0; k < n; ++k)
                dates << someDay();
            // All dates are drawn first and then sorted, so that the odometer grows with the date.
            std::sort(dates.begin(), dates.end());
            double odometer = std::round(m_rng.real(5000, 150000));
            // Diesel vehicles always get the diesel code. Other vehicles get one petrol grade,
            // fixed for all their fillings.
            const QString fuel = v.diesel ? diesel : m_rng.pick(petrol);
            for (const QDate &d : dates) {
                // Take a distance of 400 km at 8.5 litres per 100 km: that gives 34.00 litres, and
                // at 7.80 the total is 265.20. The stored consumption is 34 / 400 × 100 = 8.5, and
                // the cost per km is 265.2 / 400 = 0.663, rounded to 0.66.
                const double distance = std::round(m_rng.real(200, 650));
                const double per100 = (v.diesel ? 14.0 : 8.5) * m_rng.real(0.85, 1.2);
                const double litres = money(distance * per100 / 100.0);
                const double price = money((v.diesel ? 7.2 : 7.8) * m_rng.real(0.95, 1.05));
                const double total = money(litres * price);
                w.add({v.id, v.plate, fuel, day(d), driverOf(v), odometer, odometer + distance,
                       distance, litres, price, total, money(litres / distance * 100.0),
                       money(total / distance), m_rng.pick(codes("jyoffice")), memo()});
                if (!check(w))
                    return false;
                // The next filling's starting reading is this filling's end reading.
                odometer += distance;
            }
        }
        return true;
    }

    // An office's file receives its records as the days pass, so its record tables lie in date
    // order; the generator writes vehicle after vehicle. Renumbered in date order, the records
    // lie on disk as they would in a file grown over the months, which is what measurements
    // over a demo fleet need.
    bool inDateOrder()
    {
        // The table and date column names are written out here instead of coming from tableOf(),
        // so they must match the tables the steps above write.
        static const char *const tables[][2] = {
            {"T_WXrec", "F_WXdate"}, {"T_TBrec", "F_TBdate"}, {"T_JFrec", "F_JFdate"},
            {"T_NSrec", "F_NSdate"}, {"T_SGrec", "F_SGdate"}, {"T_WZrec", "F_WZdate"},
            {"T_TSrec", "F_TSdate"}, {"T_CCrec", "F_CCdate"}, {"T_ZCrec", "F_ZCdate"},
            {"T_SRrec", "F_SRdate"}, {"T_YHrec", "F_JYdate"}};
        for (const auto &[table, date] : tables) {
            // The copy is sorted by date and then by old F_ID, so records of the same day keep the
            // order they were written in. Its rowids follow that insertion order and become the
            // new F_ID values, running from 1 upwards. The temporary table is dropped each time,
            // so that the next table can use the name again.
            const QString script =
                QStringLiteral("CREATE TEMP TABLE demo_order AS SELECT * FROM %1 ORDER BY %2, F_ID;"
                               "UPDATE demo_order SET F_ID = rowid;"
                               "DELETE FROM %1;"
                               "INSERT INTO %1 SELECT * FROM demo_order ORDER BY F_ID;"
                               "DROP TABLE demo_order;")
                    .arg(QLatin1String(table), QLatin1String(date));
            if (!m_db.execScript(script, &m_error))
                return false;
        }
        return true;
    }

    // Writes the service plans, and links the single-vehicle plan to the first vehicle in service
    // of a planned type.
    bool schedules()
    {
        // The vehicle with a schedule of its own: the first in service of a planned type.
        QStringList names;
        // Builds one named parameter per planned type (:t0, :t1, :t2). mid(1) strips the colon to
        // form the key.
        SqlParams types;
        for (const QString &type : plannedTypes()) {
            names << QStringLiteral(":t%1").arg(types.size());
            types.insert(names.last().mid(1), type);
        }
        // The lowest F_ID among vehicles in service of those types is the first such vehicle
        // written, because inDateOrder() renumbers only record tables and leaves T_cars as it is.
        const QueryResult first =
            m_db.query(QStringLiteral("SELECT F_ID, F_code FROM T_cars WHERE F_useFlag = 0 AND "
                                      "F_type IN (%1) ORDER BY F_ID LIMIT 1")
                           .arg(names.join(u',')),
                       types);
        if (!first) {
            m_error = first.error;
            return false;
        }
        for (const DemoPlan &p : DemoPlans) {
            // Without such a vehicle, the single-vehicle plan is skipped, and only the type-wide
            // plans are written.
            if (p.firstVehicle && first.rows.isEmpty())
                continue;
            const DbResult r = m_db.exec(
                QStringLiteral("INSERT INTO T_WXplan (F_WXtype, F_CLtype, F_mainID, F_CPcode, "
                               "F_everyKm, F_everyMonths, F_memo1) VALUES (:type, :cltype, "
                               ":vehicle, :plate, :km, :months, '')"),
                {{QStringLiteral("type"), QString::fromUtf16(RegularService)},
                 {QStringLiteral("cltype"), QString::fromUtf16(p.vehicleType)},
                 {QStringLiteral("vehicle"), p.firstVehicle ? first.rows.integer(0, 0) : 0},
                 {QStringLiteral("plate"),
                  p.firstVehicle ? first.rows.text(0, 1) : QStringLiteral("")},
                 {QStringLiteral("km"), p.km},
                 {QStringLiteral("months"), p.months}});
            if (!r) {
                m_error = r.error;
                return false;
            }
        }
        return true;
    }

    // A dispatcher limited to two branch offices and a bookkeeper for the reports, both with the
    // empty password, so that the demo shows restricted operators.
    bool operators()
    {
        TableWriter ops(m_db, QStringLiteral("OperList"),
                        {QStringLiteral("F_Name"), QStringLiteral("F_PassWord"),
                         QStringLiteral("F_Mem"), QStringLiteral("F_flag"),
                         QStringLiteral("F_clFlag"), QStringLiteral("F_carS")});
        const QStringList offices = codes("gsoffice");
        // Takes the second and third office codes. With fewer codes, fewer branches are taken, and
        // with none, F_clFlag is 0 and F_carS is empty.
        const QStringList branches = offices.mid(1, 2);
        QStringList quoted;
        // F_carS holds the branch names single-quoted and comma-separated.
        for (const QString &b : branches)
            quoted << u'\'' + b + u'\'';
        ops.add({QStringLiteral("调度员"), m_emptyPasswordCode, QStringLiteral("分公司车辆调度"), 0,
                 quoted.isEmpty() ? 0 : 1, quoted.join(u',')});
        ops.add({QStringLiteral("财务员"), m_emptyPasswordCode, QStringLiteral("费用统计"), 0, 0,
                 QString()});
        if (!check(ops))
            return false;
        // Rights are copied by name from Limits. The dispatcher gets codes 201, 202 and 401 and
        // any code starting with 3. The bookkeeper gets codes starting with 4 and code 102.
        const DbResult grants = m_db.exec(QStringLiteral(
            "INSERT INTO OperLimit (F_OperName, F_lmtName) "
            "SELECT '调度员', F_name FROM Limits WHERE F_code IN ('201', '202', '401') OR "
            "F_code LIKE '3%' UNION ALL "
            "SELECT '财务员', F_name FROM Limits WHERE F_code LIKE '4%' OR F_code = '102'"));
        if (!grants) {
            m_error = grants.error;
            return false;
        }
        return true;
    }

    // Logins on working days and some of the saves that the editors log.
    bool workLog()
    {
        TableWriter w(m_db, QStringLiteral("LogRec"),
                      {QStringLiteral("F_EmpName"), QStringLiteral("F_OperType"),
                       QStringLiteral("F_OperDate"), QStringLiteral("F_OperTime")});
        static const QStringList saves = {
            QStringLiteral("增加车辆维修记录！"), QStringLiteral("增加车辆出车记录！"),
            QStringLiteral("增加车辆油耗记录！"), QStringLiteral("修改车辆信息档案资料！"),
            QStringLiteral("增加车辆投保记录！"), QStringLiteral("增加车辆费用支出记录！")};
        const QStringList people = {QStringLiteral("admin"), QStringLiteral("调度员"),
                                    QStringLiteral("财务员")};
        for (QDate d = m_start; d <= m_today; d = d.addDays(1)) {
            // Saturdays and Sundays (day of week 6 and 7) get no entries.
            if (d.dayOfWeek() > 5)
                continue;
            // Logins fall between 08:00 and 08:40:59, and one of the three operators is drawn for
            // the whole day.
            QTime t(8, m_rng.between(0, 40), m_rng.between(0, 59));
            const QString who = people.at(m_rng.below(int(people.size())));
            w.add({who, QStringLiteral("操作员登录成功！"), day(d),
                   t.toString(QStringLiteral("hh:mm:ss"))});
            // Each day adds 0 to 2 saves, each 5 minutes to 2 hours after the one before.
            for (int k = m_rng.below(3); k > 0; --k) {
                t = t.addSecs(m_rng.between(300, 7200));
                w.add({who, m_rng.pick(saves), day(d), t.toString(QStringLiteral("hh:mm:ss"))});
            }
            // On the first of a month that is a working day, admin compacts the database 10
            // minutes after the day's last entry.
            if (d.day() == 1) {
                w.add({QStringLiteral("admin"), QStringLiteral("压缩数据库！"), day(d),
                       t.addSecs(600).toString(QStringLiteral("hh:mm:ss"))});
            }
            if (!check(w))
                return false;
        }
        return true;
    }

    Db &m_db;
    // A reference to the options of the calling DemoData, which outlives the generator inside
    // fill().
    const DemoOptions &m_options;
    DemoRandom m_rng;
    QDate m_today;
    QDate m_start;
    int m_days = 0;
    double m_years = 1;
    // Code names grouped by lower-case F_type, in F_ID order.
    QHash<QString, QStringList> m_codes;
    QString m_emptyPasswordCode;
    // Only people still employed, so records never name someone who has left.
    QStringList m_drivers;
    QStringList m_staff;
    // Units in service only; the last unit of each kind is left out.
    QStringList m_repairShops;
    QStringList m_insurers;
    QStringList m_collectors;
    // Vehicles in write order. Their index decides the due-soon and overdue cases, the complaints
    // and the fixed first-month accidents.
    std::vector<Vehicle> m_vehicles;
    QString m_error;
};

} // namespace

DemoData::DemoData(DemoOptions options) : m_options(std::move(options)) {}

// Writes the whole demo set in one transaction, so it is committed only when every step succeeded.
bool DemoData::fill(Db &db, QString *error) const
{
    // Zero vehicles are accepted and still give staff, operators and the log. A span under one
    // month is refused before anything is written.
    if (m_options.vehicles < 0 || m_options.months < 1) {
        if (error)
            *error = QStringLiteral("the fleet needs zero or more vehicles and at least one month");
        return false;
    }
    // A bigger page cache for this connection keeps the index inserts of a large fleet in memory.
    if (!db.isServer())
        db.exec(QStringLiteral("PRAGMA cache_size = -262144"));
    Transaction transaction(db);
    if (!transaction.isActive()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    Generator generator(db, m_options);
    // run() has already filled error, so it is passed through as it is.
    if (!generator.run(error))
        return false;
    if (!transaction.commit()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    return true;
}

// Makes a demo file from nothing: a new seeded database, then the demo data. It deletes the file
// again when any stage after creation fails.
bool DemoData::create(const DatabaseCreator &creator, const QString &path,
                      const DemoOptions &options, SeedReport *counts, QString *error)
{
    // creator.create refuses an existing path, so a failure here leaves any file at that path
    // untouched and the cleanup below never runs for it.
    if (!creator.create(path, error))
        return false;
    bool ok = false;
    {
        // The block ends the Db object's life before the file is removed. It opens with the same
        // default key that create() used by default.
        Db db;
        ok = db.open(path, QString::fromLatin1(Db::DefaultKey), error) &&
             DemoData(options).fill(db, error);
        if (ok && counts)
            *counts = tableCounts(db);
    }
    if (!ok) {
        // The file and its rollback journal are removed, so a failed fill leaves neither behind.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    return ok;
}

// Counts the rows of every table the database lists, in that order. A failed count gives -1
// instead of stopping.
SeedReport DemoData::tableCounts(Db &db)
{
    SeedReport counts;
    for (const QString &table : db.tables()) {
        const QueryResult n = db.query(QStringLiteral("SELECT count(*) FROM %1").arg(table));
        counts.append({table, n ? n.rows.integer(0, 0) : -1});
    }
    return counts;
}
