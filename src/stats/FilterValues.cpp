/*
 * Turns the texts typed into filter boxes into SQL conditions: each filter whose trimmed text is
 * not blank appends one "and <column>" like-condition, in the filters' order.
 */
#include "FilterValues.h"

void appendFilter(SqlStatement &statement, const StatFilter &filter, const FilterValues &values)
{
    const QString text = values.value(filter.option).trimmed();
    if (text.isEmpty())
        return;
    QString name = filter.option;
    // The option name is handed to appendLike with every '-' turned into '_', e.g. "car-no"
    // becomes car_no.
    name.replace(u'-', u'_');
    statement.appendLike(QStringLiteral("and ") + filter.column, name, text, filter.match);
}

void appendFilters(SqlStatement &statement, const QList<StatFilter> &filters,
                   const FilterValues &values)
{
    for (const StatFilter &filter : filters)
        appendFilter(statement, filter, values);
}
