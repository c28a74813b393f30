/*
 * Runs the due command: parse fills Options, the database is opened as the named operator when one
 * is given, and DueItems computes today's items with default thresholds and the optional day
 * limit. The items are rendered as a calendar for ics or as a table in tsv, csv or json, then
 * written to stdout or the file. A wrong option or unknown operator returns 2; a database or
 * computation failure returns 1.
 */
#include "DueCommand.h"

#include "CommandRun.h"

#include "stats/DueCalendar.h"
#include "stats/DueItems.h"
#include "stats/ReportText.h"

namespace {

using namespace CommandRun;

// Defaults: no day limit, no operator, tsv, and an empty out meaning stdout.
struct Options {
    QString database;
    std::optional<int> days;
    std::optional<QString> operatorName;
    QString format = QStringLiteral("tsv");
    QString out;
};

// Empty on success, else the error line. The first argument is always the database; the rest are
// option and value pairs.
QString parse(const QStringList &args, Options &o)
{
    o.database = args.value(0);
    // Pairs are taken two at a time, so an option with no value after it is an error.
    for (int i = 1; i < args.size(); i += 2) {
        const QString &option = args.at(i);
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--days")) {
            bool ok = false;
            // A non-integer or negative count is refused; zero is accepted.
            o.days = value.toInt(&ok);
            if (!ok || *o.days < 0)
                return QStringLiteral("bad number of days %1").arg(value);
        } else if (option == QLatin1String("--operator")) {
            o.operatorName = value;
        } else if (option == QLatin1String("--format")) {
            const QString problem =
                CommandRun::formatProblem(value, {QStringLiteral("tsv"), QStringLiteral("csv"),
                                                  QStringLiteral("json"), QStringLiteral("ics")});
            if (!problem.isEmpty())
                return problem;
            // A repeated option is allowed; the last value wins.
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
    // The first argument is taken as the database whatever it looks like: "due --days 3" sets the
    // database to "--days" and then fails with "3 needs a value".
    if (arguments.isEmpty())
        return say(QStringLiteral("usage: orvcars-admin due DATABASE [--days N] [--operator NAME] "
                                  "[--format tsv|csv|json|ics] [--out FILE]"),
                   Wrong);
    const QString wrong = parse(arguments, o);
    if (!wrong.isEmpty())
        return say(wrong, Wrong);

    Db db;
    if (const int status = CommandRun::open(db, o.database, o.operatorName); status != Ok)
        return status;
    // One default set of thresholds serves both the computation and the rendering, so they agree.
    const DueThresholds thresholds;
    const DueItems::Result result = DueItems::compute(db, QDate::currentDate(), thresholds, o.days);
    if (!result)
        return say(result.message, Failed);

    QByteArray bytes;
    if (o.format == QLatin1String("ics")) {
        // The calendar gets the current time in UTC as well as the items.
        bytes =
            DueCalendar::ics(result.items, thresholds, QDateTime::currentDateTimeUtc()).toUtf8();
    } else {
        // The format was checked in parse, so anything not csv or json here is tsv.
        const ReportText::Format format = o.format == QLatin1String("csv") ? ReportText::Format::Csv
                                          : o.format == QLatin1String("json")
                                              ? ReportText::Format::Json
                                              : ReportText::Format::Tsv;
        bytes =
            ReportText::text(DueItems::columns(), DueItems::rows(result.items, thresholds), format)
                .toUtf8();
    }
    return write(bytes, o.out);
}
