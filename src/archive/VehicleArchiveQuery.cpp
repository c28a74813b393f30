/*
 * Lists the archive's search choices and builds its vehicle list statement from the filter, the
 * operator's units and the group panel, without a window.
 */
#include "VehicleArchiveQuery.h"

#include "app/UnitFilter.h"

const QList<VehicleArchiveQuery::Search> &VehicleArchiveQuery::searches()
{
    // This order is the order of the search-type box; Filter::searchType indexes it.
    static const QList<Search> list{
        {QStringLiteral("车牌"), QStringLiteral("f_code")},
        {QStringLiteral("型号"), QStringLiteral("f_xingHao")},
        {QStringLiteral("发动机"), QStringLiteral("f_FDJcode")},
        {QStringLiteral("底盘"), QStringLiteral("f_dipan")},
        {QStringLiteral("载重"), QStringLiteral("f_zaiZhong")},
        {QStringLiteral("座位"), QStringLiteral("f_zuoWei")},
        {QStringLiteral("备注"), QStringLiteral("f_Memo1")},
    };
    return list;
}

SqlStatement VehicleArchiveQuery::vehicles(const Filter &filter, const SqlStatement &group)
{
    // (1=1) lets each later fragment begin with "and" whether or not an earlier one added
    // anything.
    SqlStatement s(QStringLiteral("select * from T_cars where (1=1) "));
    s.append(unitFilter(UnitFilter::Car));
    s.append(searchCondition(searches(), filter.searchType, filter.searchText));
    // Example: search type 0, text "A1" and the box unticked give the unit filter, a plate
    // condition, F_Useflag = false, the group value, then the plate order.
    if (!filter.outOfService)
        s.append(QStringLiteral("and F_Useflag = false "));
    s.append(group);
    s.append(QStringLiteral("order by f_code"));
    return s;
}
