#include "Period.h"

namespace {
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
}

Period Period::yearOf(const QDate &today)
{
    return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
}

Period Period::monthTo(const QDate &today)
{
    return {QDate(today.year(), today.month(), 1), today};
}

Period Period::monthAhead(const QDate &today)
{
    // QDate::addMonths keeps the day where the next month has it and takes its last day where
    // it does not (31 January -> 28 or 29 February).
    return {today, today.addMonths(1)};
}

void Period::appendTo(SqlStatement &statement, const QString &column) const
{
    if (from)
        statement.append(QStringLiteral("and ") + column + QStringLiteral(" >= :fromDate "),
                         {{QStringLiteral("fromDate"), from->toString(DateFormat)}});
    if (to)
        statement.append(QStringLiteral("and ") + column + QStringLiteral(" <= :toDate "),
                         {{QStringLiteral("toDate"), to->toString(DateFormat)}});
}
