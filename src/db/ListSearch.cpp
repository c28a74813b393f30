/*
 * Checks the search type index against the list before using it: an index outside the list, like
 * text that is blank after trimming, yields an empty statement.
 */
#include "ListSearch.h"

SqlStatement searchCondition(const QList<ListSearch> &searches, int type, const QString &text)
{
    const QString typed = text.trimmed();
    if (type < 0 || type >= searches.size() || typed.isEmpty())
        return {};
    const ListSearch &search = searches.at(type);
    SqlStatement condition;
    condition.appendLike(QStringLiteral("and ") + search.field, QStringLiteral("searchText"), typed,
                         search.match);
    return condition;
}
