/*
 * Turns a VehicleCriteria into the vehicle query statement. A fixed table of twelve text
 * conditions, in append order, maps each input's objectName to a column head, a parameter name and
 * a match kind. build walks that table, inserts the purchase minimum right after the 座位 entry,
 * then adds the status and the two date ranges. textConditions exposes the same table, so the
 * dialog reads exactly the inputs that build consumes.
 */
#include "VehicleQuery.h"

#include "app/UnitFilter.h"

#include <array>

namespace {

using Like = SqlStatement::Like;

// The purchase amount's condition stands between these two text conditions.
const QString AmountFollows = QStringLiteral("edtZuoWei");

// Entries here set the order of conditions in the statement. Each input name must equal the
// dialog's objectName, because criteria texts are keyed by it.
const std::array<VehicleQuery::TextCondition, 12> TextConditions{{
    {QStringLiteral("edtCode"), QStringLiteral("and F_code"), QStringLiteral("code"),
     Like::BeginsWith},
    {QStringLiteral("cbbPinPai"), QStringLiteral("and F_pinPai"), QStringLiteral("pinPai"),
     Like::BeginsWith},
    {QStringLiteral("edtXingHao"), QStringLiteral("and F_xingHao"), QStringLiteral("xingHao"),
     Like::Contains},
    {QStringLiteral("cbbType"), QStringLiteral("and F_type"), QStringLiteral("type"),
     Like::BeginsWith},
    {QStringLiteral("edtFDJcode"), QStringLiteral("and F_FDJcode"), QStringLiteral("FDJcode"),
     Like::BeginsWith},
    {QStringLiteral("edtDipan"), QStringLiteral("and F_Dipan"), QStringLiteral("dipan"),
     Like::Contains},
    {QStringLiteral("cbbYanSE"), QStringLiteral("and F_YanSE"), QStringLiteral("yanSE"),
     Like::BeginsWith},
    {QStringLiteral("edtZaizhong"), QStringLiteral("and F_ZaiZhong"), QStringLiteral("zaiZhong"),
     Like::Contains},
    {QStringLiteral("edtZuoWei"), QStringLiteral("and F_ZuoWei"), QStringLiteral("zuoWei"),
     Like::Contains},
    {QStringLiteral("cbbJSempname"), QStringLiteral("and F_JSempname"), QStringLiteral("JSempname"),
     Like::BeginsWith},
    {QStringLiteral("cbbGSoffice"), QStringLiteral("and F_GSoffice"), QStringLiteral("GSoffice"),
     Like::BeginsWith},
    {QStringLiteral("edtMemo1"), QStringLiteral("and F_memo1"), QStringLiteral("memo1"),
     Like::Contains},
}};

// Each bound that is set adds an inclusive comparison against its date, bound as yyyy-MM-dd text.
// Parameter names are param plus From or To, so "SCdate" gives :SCdateFrom and :SCdateTo. An unset
// bound adds nothing, which leaves that side open.
void appendRange(SqlStatement &s, const VehicleCriteria::DateRange &range, const QString &column,
                 const QString &param)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    if (range.from)
        s.append(QStringLiteral("and %1 >= :%2From ").arg(column, param),
                 {{param + QStringLiteral("From"), range.from->toString(format)}});
    if (range.to)
        s.append(QStringLiteral("and %1 <= :%2To ").arg(column, param),
                 {{param + QStringLiteral("To"), range.to->toString(format)}});
}

} // namespace

namespace VehicleQuery {

std::span<const TextCondition> textConditions()
{
    return TextConditions;
}

SqlStatement build(const VehicleCriteria &criteria)
{
    SqlStatement s(StartText);
    s.append(unitFilter(UnitFilter::Car));
    for (const TextCondition &c : TextConditions) {
        // An input missing from the criteria yields an empty text and adds no condition.
        const QString text = criteria.texts.value(c.input).trimmed();
        if (!text.isEmpty())
            s.appendLike(c.column, c.param, text, c.match);
        // This test runs after 座位's own text condition, so the amount condition follows it even
        // when 座位 is blank. A minimum of 0 adds nothing.
        if (c.input == AmountFollows && criteria.minBuyPrice != 0)
            s.append(QStringLiteral("and F_buyPrice >= :buyPrice "),
                     {{QStringLiteral("buyPrice"), criteria.minBuyPrice}});
    }
    switch (criteria.status) {
    case VehicleCriteria::Status::InService:
        s.append(QStringLiteral("and F_useFlag = false "));
        break;
    case VehicleCriteria::Status::OutOfService:
        s.append(QStringLiteral("and F_useFlag = true "));
        break;
    // All puts no condition on F_useFlag.
    case VehicleCriteria::Status::All:
        break;
    }
    // The production date range comes before the purchase date range.
    appendRange(s, criteria.made, QStringLiteral("F_SCdate"), QStringLiteral("SCdate"));
    appendRange(s, criteria.bought, QStringLiteral("F_buyDate"), QStringLiteral("buyDate"));
    return s;
}

} // namespace VehicleQuery
