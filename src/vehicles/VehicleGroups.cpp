/*
 * Builds the vehicle group types for the group panel. Each type pairs a caption with a statement,
 * built only when called, of the distinct non-blank values of one T_cars column over vehicles in
 * service, narrowed by unitFilter.
 */
#include "VehicleGroups.h"

#include "app/UnitFilter.h"

SqlStatement VehicleGroups::values(const QString &field)
{
    SqlStatement s(QStringLiteral("select distinct ") + field +
                   QStringLiteral(" as F_name from T_cars where (F_useFlag = false) "));
    s.append(unitFilter(UnitFilter::Car));
    // Blank values are left out, so the panel never offers an empty group.
    s.append(QStringLiteral("and(") + field + QStringLiteral(" <> '') group by ") + field);
    return s;
}

QList<GroupType> VehicleGroups::all()
{
    QList<GroupType> groups;
    const std::pair<QString, QString> types[] = {
        {QStringLiteral("车辆品牌"), QStringLiteral("F_pinPai")},
        {QStringLiteral("车辆类型"), QStringLiteral("F_type")},
        {QStringLiteral("颜    色"), QStringLiteral("F_yanSE")},
        {QStringLiteral("驾 驶 员"), QStringLiteral("F_JSempname")},
        {QStringLiteral("归属单位"), QStringLiteral("F_GSoffice")},
    };
    for (const auto &[item, field] : types)
        groups.append(GroupType{item, item, [f = field] { return values(f); }, field});
    return groups;
}
