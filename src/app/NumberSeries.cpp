/*
 * Finds a free code by asking the given connection about each candidate in turn. Each step uses
 * nextCodeAfter, and the walk stops at a free code, a database failure, or a code that cannot be
 * stepped.
 */
#include "NumberSeries.h"

#include "NextCodeAfter.h"

#include "db/Database.h"

namespace NumberSeries {

std::optional<bool> isTaken(Db &db, const QString &table, const QString &code)
{
    const QueryResult r = db.query(QStringLiteral("select count(*) from ") + table +
                                       QStringLiteral(" where F_code = :code"),
                                   {{QStringLiteral("code"), code}});
    // Anything but exactly one row from a successful query counts as a database failure.
    if (!r.ok || r.rows.rowCount() != 1)
        return std::nullopt;
    return r.rows.integer(0, 0) > 0;
}

Free firstFree(Db &db, const QString &table, const QString &code, int digits)
{
    // Every step is a new, longer-or-larger number, so the walk ends past the table's rows.
    QString candidate = code;
    for (;;) {
        const std::optional<bool> taken = isTaken(db, table, candidate);
        // A database failure gives an empty code and an empty message.
        if (!taken)
            return {};
        if (!*taken)
            return {candidate, {}};
        QString message;
        // For example, with E0012 and E0013 taken, the candidates are E0012, E0013 and then E0014,
        // which is returned.
        const std::optional<QString> next = nextCodeAfter(candidate, digits, &message);
        if (!next)
            return {{}, message};
        candidate = *next;
    }
}

} // namespace NumberSeries
