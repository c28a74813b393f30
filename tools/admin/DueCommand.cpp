#include "DueCommand.h"
#include <QElapsedTimer>

#include "app/OfficeFilters.h"
#include "stats/DueCalendar.h"
#include "stats/DueItems.h"
#include "stats/ReportText.h"

#include <QFile>
#include <cstdio>

namespace {

enum Exit { Ok = 0, Failed = 1, Wrong = 2 };

int say(const QString &text, int status)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return status;
}

struct Options {
    QString database;
    std::optional<int> days;
    std::optional<QString> operatorName;
    QString format = QStringLiteral("tsv");
    QString out;
};

QString parse(const QStringList &args, Options &o)
{
    o.database = args.value(0);
    for (int i = 1; i < args.size(); i += 2) {
        const QString &option = args.at(i);
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--days")) {
            bool ok = false;
            o.days = value.toInt(&ok);
            if (!ok || *o.days < 0)
                return QStringLiteral("bad number of days %1").arg(value);
        } else if (option == QLatin1String("--operator")) {
            o.operatorName = value;
        } else if (option == QLatin1String("--format")) {
            if (!QStringList{QStringLiteral("tsv"), QStringLiteral("csv"), QStringLiteral("json"),
                             QStringLiteral("ics")}
                     .contains(value))
                return QStringLiteral("unknown format %1 (tsv, csv, json, ics)").arg(value);
            o.format = value;
        } else if (option == QLatin1String("--out")) {
            o.out = value;
        } else {
            return QStringLiteral("unknown option %1").arg(option);
        }
    }
    return {};
}

} // namespace

int dueCommand(const QStringList &arguments)
{
    Options o;
    if (arguments.isEmpty())
        return say(QStringLiteral("usage: orvcars-admin due DATABASE [--days N] [--operator NAME] "
                                  "[--format tsv|csv|json|ics] [--out FILE]"),
                   Wrong);
    const QString wrong = parse(arguments, o);
    if (!wrong.isEmpty())
        return say(wrong, Wrong);

    Db db;
    QString error;
    if (!db.open(o.database, QString::fromLatin1(Db::DefaultKey), &error))
        return say(error, Failed);
    if (o.operatorName) {
        const QueryResult found =
            db.query(QStringLiteral("select F_clFlag, F_carS from OperList where F_name = :name"),
                     {{QStringLiteral("name"), *o.operatorName}});
        if (!found)
            return say(found.error, Failed);
        if (found.rows.isEmpty())
            return say(QStringLiteral("unknown operator %1").arg(*o.operatorName), Wrong);
        OfficeFilters::forOperator(int(found.rows.integer(0, 0)), found.rows.text(0, 1)).install();
    }
    const DueThresholds thresholds;
    QElapsedTimer tm;
    tm.start();
    const DueItems::Result result = DueItems::compute(db, QDate::currentDate(), thresholds, o.days);
    if (!result)
        return say(result.message, Failed);

    qInfo("compute %lld", tm.restart());
    QByteArray bytes;
    if (o.format == QLatin1String("ics")) {
        bytes =
            DueCalendar::ics(result.items, thresholds, QDateTime::currentDateTimeUtc()).toUtf8();
    } else {
        const ReportText::Format format = o.format == QLatin1String("csv") ? ReportText::Format::Csv
                                          : o.format == QLatin1String("json")
                                              ? ReportText::Format::Json
                                              : ReportText::Format::Tsv;
        bytes =
            ReportText::text(DueItems::columns(), DueItems::rows(result.items, thresholds), format)
                .toUtf8();
    }
    qInfo("format %lld", tm.restart());
    if (o.out.isEmpty()) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return Ok;
    }
    QFile file(o.out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return say(QStringLiteral("cannot write %1: %2").arg(o.out, file.errorString()), Failed);
    return Ok;
}
