/*
 * Runs the report command: parse checks the report name against StatReports and fills a request
 * from dates, operator, format, output file, the chart's grouping and the report's own filters.
 * After the database is opened as the operator, the chart report also needs a grouping the
 * database offers. StatReports runs the request for today; the rows become an xlsx workbook
 * written to the file, or tsv, csv or json text written to stdout or the file. Request errors
 * return 2, failures 1.
 */
#include "ReportCommand.h"

#include "CommandRun.h"
#include "db/DataSet.h"
#include "output/WorkbookWriter.h"
#include "stats/Charts.h"
#include "stats/ReportText.h"
#include "stats/StatReports.h"

namespace {

using namespace CommandRun;

// request carries the report name, the date range, the filters and the grouping to
// StatReports::run.
struct Options {
    StatReports::Request request;
    QString database;
    std::optional<QString> operatorName;
    QString format = QStringLiteral("tsv");
    QString out;
};

// The options after NAME and DATABASE; an error text when they are wrong.
QString parse(const QStringList &args, Options &o)
{
    o.request.name = args.value(0);
    o.database = args.value(1);
    // The name is checked before any option, so an unknown report lists every report name.
    if (!StatReports::exists(o.request.name))
        return QStringLiteral("unknown report %1; reports: %2")
            .arg(o.request.name, StatReports::names().join(QStringLiteral(", ")));
    // The filter names this report accepts, each given as --name VALUE.
    const QStringList filters = StatReports::options(o.request.name);
    for (int i = 2; i < args.size(); i += 2) {
        const QString &option = args.at(i);
        // Every option needs the "--" prefix and a following value; "--operator" as the last
        // argument fails as needing a value.
        if (!option.startsWith(QLatin1String("--")) || i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString name = option.mid(2);
        const QString value = args.at(i + 1);
        if (name == QLatin1String("from") || name == QLatin1String("to")) {
            // Only the exact yyyy-MM-dd form with a real calendar date is accepted; nothing here
            // checks that from comes before to.
            const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            if (!date.isValid())
                return QStringLiteral("bad date %1 (yyyy-MM-dd)").arg(value);
            (name == QLatin1String("from") ? o.request.from : o.request.to) = date;
        } else if (name == QLatin1String("operator")) {
            o.operatorName = value;
        } else if (name == QLatin1String("format")) {
            const QString problem =
                CommandRun::formatProblem(value, {QStringLiteral("tsv"), QStringLiteral("csv"),
                                                  QStringLiteral("json"), QStringLiteral("xlsx")});
            if (!problem.isEmpty())
                return problem;
            o.format = value;
        } else if (name == QLatin1String("out")) {
            o.out = value;
        } else if (name == QLatin1String("grouping") &&
                   o.request.name == StatisticMembers::ChartName) {
            o.request.grouping = value;
        } else if (filters.contains(name)) {
            o.request.filters.insert(name, value);
        } else {
            // The error lists the report's filters with their "--" prefix, or nothing when the
            // report has none.
            QStringList known;
            for (const QString &f : filters)
                known << QStringLiteral("--") + f;
            return QStringLiteral("unknown option %1 for %2%3")
                .arg(option, o.request.name,
                     known.isEmpty()
                         ? QString()
                         : QStringLiteral("; filters: ") + known.join(QStringLiteral(", ")));
        }
    }
    // Checked after the loop, since --out may come after --format.
    if (o.format == QLatin1String("xlsx") && o.out.isEmpty())
        return QStringLiteral("xlsx needs --out FILE");
    return {};
}

// Builds one workbook column per report column, titled with its field name, with a cell format
// chosen from the data, and writes them to the output file.
bool writeWorkbook(const Options &o, const ResultSet &rows, QString *error)
{
    DataSet data;
    data.setRows(rows);
    std::vector<GridColumn> columns;
    for (const StatColumn &c : StatReports::columns(o.request.name)) {
        GridColumn column;
        column.fieldName = c.field;
        column.title = c.field;
        // The kind is judged from the rows' data in that column: dates get a year-month-day
        // format, numbers show up to six decimals, text gets none.
        switch (ReportText::kindOf(rows, rows.columnIndex(c.field), c.field)) {
        case ReportText::ColumnKind::Date:
            column.displayFormat = QStringLiteral("yyyy-mm-dd");
            break;
        case ReportText::ColumnKind::Number:
            column.displayFormat = QStringLiteral("0.######");
            break;
        case ReportText::ColumnKind::Text:
            break;
        }
        columns.push_back(column);
    }
    return WorkbookWriter::write(o.out,
                                 WorkbookWriter::sheetName(StatReports::sheetName(o.request.name)),
                                 columns, data, error);
}

} // namespace

int reportCommand(const QStringList &arguments)
{
    Options o;
    if (arguments.size() < 2)
        return say(QStringLiteral("usage: orvcars-admin report NAME DATABASE [--from yyyy-MM-dd] "
                                  "[--to yyyy-MM-dd] [--operator NAME] "
                                  "[--format tsv|csv|json|xlsx] [--out FILE]"),
                   Wrong);
    const QString wrong = parse(arguments, o);
    if (!wrong.isEmpty())
        return say(wrong, Wrong);

    Db db;
    if (const int status = CommandRun::open(db, o.database, o.operatorName); status != Ok)
        return status;
    // The grouping is checked only after opening, since the valid groupings come from the
    // database; a missing grouping is empty and fails unless the list holds an empty name.
    if (o.request.name == StatisticMembers::ChartName) {
        const QStringList groupings = Charts::groupings(db);
        if (!groupings.contains(o.request.grouping))
            return say(QStringLiteral("chart needs --grouping NAME, one of: %1")
                           .arg(groupings.join(QStringLiteral(", "))),
                       Wrong);
    }

    // The request is run relative to today's date.
    const StatResult result = StatReports::run(db, o.request, QDate::currentDate());
    if (!result)
        return say(result.message, Failed);

    // The workbook goes straight to the file parse required; nothing is written to stdout.
    if (o.format == QLatin1String("xlsx")) {
        QString error;
        if (!writeWorkbook(o, result.rows, &error))
            return say(error, Failed);
        return Ok;
    }
    // The format was checked in parse, so anything not csv or json here is tsv.
    const ReportText::Format format = o.format == QLatin1String("csv")    ? ReportText::Format::Csv
                                      : o.format == QLatin1String("json") ? ReportText::Format::Json
                                                                          : ReportText::Format::Tsv;
    const QByteArray bytes =
        ReportText::text(StatReports::columns(o.request.name), result.rows, format).toUtf8();
    return write(bytes, o.out);
}
