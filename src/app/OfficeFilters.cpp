/*
 * Turns an operator's stored unit list into three statement fragments that share one set of named
 * parameters, and installs them as the session's globals. forOperator decides from F_clFlag
 * whether any restriction applies.
 */
#include "OfficeFilters.h"

#include "Globals.h"
#include "UnitList.h"

OfficeFilters OfficeFilters::fromStoredList(const QString &stored)
{
    OfficeFilters filters;
    if (stored.trimmed().isEmpty())
        return filters;
    const QStringList names = parseUnitList(stored);
    QStringList placeholders;
    // Each name gets its own parameter in list order: two names give ":office0,:office1", with
    // office0 and office1 holding the first and second name.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = QStringLiteral("office%1").arg(i);
        placeholders << QLatin1Char(':') + name;
        filters.params.insert(name, names.at(i));
    }
    // Reached when the list was not blank but parsing gave no name.
    if (names.isEmpty()) {
        // "in (null)" matches no row.
        placeholders << QStringLiteral(":office0");
        filters.params.insert(QStringLiteral("office0"), QVariant());
    }
    const QString list = placeholders.join(QLatin1Char(','));
    filters.car = QStringLiteral("and (F_GSoffice in (") + list + QStringLiteral(")) ");
    filters.joined = QStringLiteral("and (c.F_GSoffice in (") + list + QStringLiteral(")) ");
    // Matches rows whose F_CPcode is the code of a car with F_useFlag 0 in one of the units.
    filters.plate =
        QStringLiteral("and (F_CPcode in (select F_code from T_cars where F_useFlag = 0 "
                       "and (F_GSoffice in (") +
        list + QStringLiteral("))))");
    return filters;
}

void OfficeFilters::install() const
{
    // These replace the filters installed before, empty ones included.
    Globals::CarOfficeFilter = car;
    Globals::JoinedCarOfficeFilter = joined;
    Globals::PlateOfficeFilter = plate;
    Globals::OfficeParams = params;
}

QString OfficeFilters::effectiveList(int clFlag, const QString &stored)
{
    return clFlag == 1 ? stored : QString();
}

OfficeFilters OfficeFilters::forOperator(int clFlag, const QString &stored)
{
    // Unrestricted operators get every filter empty and no parameters.
    if (clFlag != 1)
        return {};
    // A list that names no unit restricts to none (see fromStoredList).
    return fromStoredList(stored.trimmed().isEmpty() ? QStringLiteral(",") : stored);
}
