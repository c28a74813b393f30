/*
 * Helpers shared by the admin report commands. say writes one UTF-8 line to stderr and hands back
 * the status, so callers can return it in one statement; open opens the database with the default
 * key and, for a named operator, reads their F_clFlag and F_carS and installs the office filters
 * built from them; write sends bytes to stdout or a truncated file; formatProblem checks a format
 * name against a list. Results are the Exit values Ok, Failed and Wrong.
 */
#include "CommandRun.h"

#include "app/OfficeFilters.h"

#include <QFile>
#include <cstdio>

int CommandRun::say(const QString &text, int status)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return status;
}

int CommandRun::open(Db &db, const QString &path, const std::optional<QString> &operatorName)
{
    QString error;
    // A database that will not open is a failure (1), with the database's own error text.
    if (!db.open(path, QString::fromLatin1(Db::DefaultKey), &error))
        return say(error, Failed);
    if (!operatorName)
        return Ok;
    const QueryResult found =
        db.query(QStringLiteral("select F_clFlag, F_carS from OperList where F_name = :name"),
                 {{QStringLiteral("name"), *operatorName}});
    if (!found)
        return say(found.error, Failed);
    // An operator name with no row is a wrong request (2), not a failure.
    if (found.rows.isEmpty())
        return say(QStringLiteral("unknown operator %1").arg(*operatorName), Wrong);
    // Only the first matching row is used: column 0 as the integer flag, column 1 as the text.
    OfficeFilters::forOperator(int(found.rows.integer(0, 0)), found.rows.text(0, 1)).install();
    return Ok;
}

int CommandRun::write(const QByteArray &bytes, const QString &out)
{
    if (out.isEmpty()) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return Ok;
    }
    QFile file(out);
    // A write shorter than the data fails just as a file that will not open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return say(QStringLiteral("cannot write %1: %2").arg(out, file.errorString()), Failed);
    return Ok;
}

QString CommandRun::formatProblem(const QString &value, const QStringList &formats)
{
    // The match is exact and case-sensitive.
    if (formats.contains(value))
        return {};
    return QStringLiteral("unknown format %1 (%2)").arg(value, formats.join(QStringLiteral(", ")));
}
