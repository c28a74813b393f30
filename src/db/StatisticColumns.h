#pragma once
// Shorthands for writing the statistics tables (StatisticMembers); not for use elsewhere.
#include "StatisticMembers.h"

#include <initializer_list>
#include <utility>

namespace statcolumns {

inline const QString Employees =
    QStringLiteral("select F_name from t_employee where f_useFlag = false");

// The pick list of one code type.
inline QString codes(const char *type)
{
    return QStringLiteral(
               "select distinct F_name from t_code where (F_name <> '') and F_type = '") +
           QLatin1String(type) + QStringLiteral("' ");
}

// Columns from (field, title) pairs; a field ending in '+' has its sum in the footer.
inline QList<StatColumn>
columns(std::initializer_list<std::pair<const char *, const char16_t *>> list)
{
    QList<StatColumn> result;
    for (const auto &[field, title] : list) {
        QString name = QString::fromLatin1(field);
        const bool summed = name.endsWith(u'+');
        if (summed)
            name.chop(1);
        result.append({name, QString::fromUtf16(title), 80, summed, QString()});
    }
    return result;
}

} // namespace statcolumns
