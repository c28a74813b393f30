#pragma once
// Known data for the statistics tests and the independent figures they are checked against:
// every expected figure here is computed by plain statements of the test, never by the
// statistics' own.
#include "db/Database.h"
#include "db/ResultSet.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <memory>
#include <optional>

namespace stattest {

inline const QDate From{2024, 3, 1};
inline const QDate To{2024, 3, 31};

// A fleet of four vehicles: two of the restricted operator's units (one with a quote in its
// name), one of another unit, one of the first unit out of service.
inline const QString Plain = QStringLiteral("浙A00001");   // orvtest::PlainUnit
inline const QString Quoted = QStringLiteral("浙A00002");  // orvtest::QuotedUnit
inline const QString Other = QStringLiteral("浙B00003");   // another unit
inline const QString Stopped = QStringLiteral("浙A00004"); // out of service, PlainUnit
inline const QString OtherUnit = QStringLiteral("其他公司");
bool addFleet();

// A test class whose every test function starts on a fresh database holding the fleet:
//   private slots:
//     void init() { QVERIFY(startFleet()); ...the class's own rows... }
// The database goes after each test function.
class FleetTestCase : public QObject {
    Q_OBJECT
protected:
    bool startFleet();
    Db &db();

private slots:
    void cleanup() { m_env.reset(); }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

// A record of `table` for the vehicle (F_mainID looked up by plate), dated in its date field.
bool addRecord(const QString &table, const QString &plate, const QString &date,
               const SqlParams &fields = {});
// One record of every kind for every vehicle on 2024-03-10 with the driver "司机" + plate's last
// digit, due dates on 2024-03-20.
bool addRecordsOfEveryKind();

// The summary's seventeen figures per plate (the window's column order after the plate).
using Figures = QMap<QString, QList<double>>;
Figures expectedSummary(Db &db, const std::optional<QDate> &from, const std::optional<QDate> &to,
                        const QString &driverPrefix = {});
Figures figuresOf(const ResultSet &rows);
// The first difference, or empty.
QString difference(const Figures &expected, const Figures &actual);

} // namespace stattest
