/*
 * Builds the select statement of a partner-style list from a table, the search choice and the
 * include-out-of-use check. Rows come back in code order.
 */
#include "PartnerStatements.h"

SqlStatement PartnerStatements::rows(const QString &table, const QList<ListSearch> &searches,
                                     const Filter &filter)
{
    // The (1=1) lets every condition appended after it begin with "and".
    SqlStatement s(QStringLiteral("select * from ") + table + QStringLiteral(" where (1=1) "));
    s.append(searchCondition(searches, filter.searchType, filter.searchText));
    if (!filter.includeOutOfUse)
        s.append(QStringLiteral("and F_Useflag = false "));
    s.append(QStringLiteral("order by f_code"));
    return s;
}
