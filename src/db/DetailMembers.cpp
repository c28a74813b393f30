// The five detail tabs and the six per-kind lists: each a table joined to its vehicle, with the
// record's columns after the vehicle's and its own filters after plate, vehicle type and brand.
#include "StatisticColumns.h"

#include <functional>

using statcolumns::codes;
using statcolumns::columns;
using statcolumns::Employees;

namespace {

using L = SqlStatement::Like;

// Names of the insurers whose f_useFlag is false, used below as the pick list of the insurer
// filter. Like the two queries after it, the text is handed to the filter unchanged, trailing
// space included.
const QString Insurers = QStringLiteral("select F_name from T_BXoffice where f_useFlag = false ");
// The same query against the fee-unit table. It feeds the collector filter of the fee tab.
const QString FeeUnits = QStringLiteral("select F_name from T_SFoffice where f_useFlag = false ");
// The same query against the shop table. It feeds the shop filter of the repair list.
const QString Shops = QStringLiteral("select F_name from T_WXoffice where f_useFlag = false ");

// The vehicle's columns; the repair and expense lists title its dates "…时间".
QList<StatColumn> vehicleColumns(bool timeTitles)
{
    // Builds the vehicle's thirteen columns in a fixed order. member appends the record's own
    // columns after them, so these always come first. Only the production and purchase date titles
    // depend on timeTitles. The repair and expense lists pass true and every other member passes
    // false.
    return columns({{"F_CPcode", u"车牌"},
                    {"F_type", u"车辆类型"},
                    {"F_pinPai", u"品牌"},
                    {"F_xingHao", u"型号"},
                    {"F_FDJcode", u"发动机"},
                    {"F_diPan", u"底盘"},
                    {"F_yanSE", u"颜色"},
                    {"F_zaiZhong", u"载重"},
                    {"F_zuoWei", u"座位"},
                    {"F_buyPrice", u"购买金额"},
                    {"F_SCdate", timeTitles ? u"生产时间" : u"生产日期"},
                    {"F_buyDate", timeTitles ? u"购买时间" : u"购买日期"},
                    {"F_GSoffice", u"归属单位"}});
}

// A filter on the record's field (alias added) or, with "c." in front, on the vehicle's.
StatFilter filter(const char *option, const char16_t *label, const QString &alias,
                  const char *field, L match, const QString &pickList = {})
{
    // Decides which table a filter reads. A field starting with "c." is kept as is and so reads
    // the vehicle. Any other field is prefixed with the member's alias: with alias "tb",
    // "F_BDcode" becomes "tb.F_BDcode", while "c.F_type" stays "c.F_type". Field and option names
    // go through fromLatin1, so they must be plain single-byte text.
    const QString column = QString::fromLatin1(field);
    return {QString::fromLatin1(option), QString::fromUtf16(label),
            column.startsWith(QLatin1String("c.")) ? column : alias + u'.' + column, match,
            pickList};
}

// The plate filter reads the record's own F_CPcode through the alias, not the vehicle's. It
// matches anywhere in the value and offers no pick list.
StatFilter plate(const QString &alias)
{
    return filter("plate", u"车    牌：", alias, "F_CPcode", L::Contains);
}
// Vehicle type reads the vehicle's column and matches from the start. Its pick list is the
// "cltype" code list.
StatFilter vehicleType(const QString &alias)
{
    return filter("type", u"车辆类型：", alias, "c.F_type", L::BeginsWith, codes("cltype"));
}
// Brand also reads the vehicle's column and matches from the start. Its pick list is the "pinpai"
// code list.
StatFilter brand(const QString &alias)
{
    return filter("brand", u"品    牌：", alias, "c.F_pinPai", L::BeginsWith, codes("pinpai"));
}
// The memo filter is shared by every member. It matches text anywhere in the record's F_memo1.
StatFilter memo(const QString &alias)
{
    return filter("memo", u"备    注：", alias, "F_memo1", L::Contains);
}

// Plain literals for one member, listed positionally in the tables below. The braces there must
// follow this field order exactly, because a swap of two same-typed strings would still compile.
struct Names {
    const char *name;
    const char *windowClass;
    int command;
    const char16_t *caption;
    const char *table;
    const char *alias;
    const char *dateField;
    const char16_t *dateWord; // "投保": the period label and the report caption
    const char *layout;
    const char *templateName;
    const char16_t *sheet;
};

// Turns the literals into QStrings and adds the derived fields. The column list is the vehicle's
// columns followed by own, in the order given.
DetailMember member(const Names &n, bool timeTitles,
                    std::initializer_list<std::pair<const char *, const char16_t *>> own,
                    const std::function<QList<StatFilter>(const QString &alias)> &filters)
{
    DetailMember m;
    m.name = QString::fromLatin1(n.name);
    m.windowClass = QString::fromLatin1(n.windowClass);
    m.command = n.command;
    m.caption = QString::fromUtf16(n.caption);
    m.table = QString::fromLatin1(n.table);
    m.alias = QString::fromLatin1(n.alias);
    m.dateField = QString::fromLatin1(n.dateField);
    // Builds the period label from the date word. For example, "投保" gives "投保日期：自", and the
    // caption head on the next line is that label with one space added.
    m.dateLabel = QString::fromUtf16(n.dateWord) + QStringLiteral("日期：自");
    m.captionHead = m.dateLabel + u' ';
    m.layoutKey = QString::fromLatin1(n.layout);
    m.templateName = QString::fromLatin1(n.templateName);
    m.sheetName = QString::fromUtf16(n.sheet);
    m.columns = vehicleColumns(timeTitles) + columns(own);
    // The filter builder runs only after m.alias is set. Every non-"c." field is prefixed with
    // that alias, so moving this line above the alias assignment would prefix fields with an empty
    // alias.
    m.filters = filters(m.alias);
    return m;
}

// A detail tab: plate, vehicle type and brand come before the tab's own filters.
DetailMember tab(const Names &n,
                 std::initializer_list<std::pair<const char *, const char16_t *>> own,
                 const std::function<QList<StatFilter>(const QString &alias)> &ownFilters)
{
    // Every detail tab uses the date titles rather than the time titles. The lambda holds
    // ownFilters by reference, and member calls it once, before tab returns.
    return member(n, false, own, [&](const QString &a) {
        return QList<StatFilter>{plate(a), vehicleType(a), brand(a)} + ownFilters(a);
    });
}

} // namespace

// Built on the first call as a function-local static and returned by reference afterwards. All
// five tabs share one window class and command 404, and they differ in name, table, alias, layout
// key and template.
const QList<DetailMember> &StatisticMembers::detailTabs()
{
    static const QList<DetailMember> all = {
        tab({"detail-tb", "TfrmCLinfoDetailTJ", 404, u" 车辆投保列表 ", "T_TBrec", "tb", "F_TBdate",
             u"投保", "clinfodetailtj1", "frCLinfoDetailTJ1", u"车辆投保记录统计列表"},
            {{"F_BXtype", u"保险类型"},
             {"F_BXoffice", u"保险公司"},
             {"F_BDcode", u"保单号"},
             {"F_TBdate", u"投保日期"},
             {"F_TBprice+", u"投保金额"},
             {"F_TBrate", u"投保额度"},
             {"F_NextTBdate", u"下次投保日期"},
             {"F_memo1", u"备注"}},
            [](const QString &a) {
                // The insurance tab adds insurance type (from the "bxtype" code list), a
                // policy-number substring, the insurer picked from the Insurers query, and the
                // memo filter.
                return QList<StatFilter>{
                    filter("insurance-type", u"保险类型：", a, "F_BXtype", L::BeginsWith,
                           codes("bxtype")),
                    filter("policy", u"保 单 号：", a, "F_BDcode", L::Contains),
                    filter("insurer", u"保险公司：", a, "F_BXoffice", L::BeginsWith, Insurers),
                    memo(a)};
            }),
        tab({"detail-jf", "TfrmCLinfoDetailTJ", 404, u" 车辆缴费列表 ", "T_JFrec", "jf", "F_JFdate",
             u"缴费", "clinfodetailtj2", "frCLinfoDetailTJ2", u"车辆缴费记录统计列表"},
            {{"F_JFtype", u"缴费类型"},
             {"F_SFoffice", u"收费单位"},
             {"F_JFcode", u"缴费单号"},
             {"F_JFdate", u"缴费日期"},
             {"F_JFprice+", u"缴费金额"},
             {"F_JSempname", u"驾驶员"},
             {"F_NextJFdate", u"下次缴费日期"},
             {"F_memo1", u"备注"}},
            [](const QString &a) {
                // The fee tab's driver filter matches from the start against the Employees list.
                // Its collector filter draws on the FeeUnits query.
                return QList<StatFilter>{
                    filter("fee-type", u"缴费类型：", a, "F_JFtype", L::BeginsWith,
                           codes("jftype")),
                    filter("fee-number", u"缴费单号：", a, "F_JFcode", L::Contains),
                    filter("collector", u"收费单位：", a, "F_SFoffice", L::BeginsWith, FeeUnits),
                    filter("driver", u"驾 驶 员：", a, "F_JSempname", L::BeginsWith, Employees),
                    memo(a)};
            }),
        tab({"detail-ns", "TfrmCLinfoDetailTJ", 404, u" 车辆年审列表 ", "T_NSrec", "ns", "F_NSdate",
             u"年审", "clinfodetailtj3", "frCLinfoDetailTJ3", u"车辆年审记录统计列表"},
            {{"F_NStype", u"年审等级"},
             {"F_NSdate", u"年审日期"},
             {"F_NSprice+", u"年审金额"},
             {"F_NextNSdate", u"下次年审日期"},
             {"F_memo1", u"备注"}},
            [](const QString &a) {
                // The annual-inspection tab adds only a grade filter (from the "nstype" code list)
                // and the memo filter.
                return QList<StatFilter>{
                    filter("grade", u"年审等级：", a, "F_NStype", L::BeginsWith, codes("nstype")),
                    memo(a)};
            }),
        tab({"detail-ts", "TfrmCLinfoDetailTJ", 404, u"驾驶员被投诉列表", "T_TSrec", "ts",
             "F_TSdate", u"投诉", "clinfodetailtj4", "frCLinfoDetailTJ4",
             u"驾驶员被投诉记录统计列表"},
            {{"F_TStype", u"投诉类型"},
             {"F_TSname", u"投诉人"},
             {"F_TSempname", u"被投诉驾驶员"},
             {"F_TSdate", u"投诉日期"},
             {"F_TSreason", u"投诉理由"},
             {"F_memo1", u"备注"}},
            [](const QString &a) {
                // In this tab both the complainant and the complained driver match anywhere in the
                // value. The complained driver still offers the Employees list, while the driver
                // filters of the fee tab and the per-kind lists match from the start.
                return QList<StatFilter>{
                    filter("complaint-type", u"投诉类型：", a, "F_TStype", L::BeginsWith,
                           codes("tstype")),
                    filter("complainant", u"投 诉 人：", a, "F_TSname", L::Contains),
                    filter("complained-driver", u"被投诉驾驶员：", a, "F_TSempname", L::Contains,
                           Employees),
                    filter("reason", u"投诉理由：", a, "F_TSreason", L::Contains), memo(a)};
            }),
        tab({"detail-sr", "TfrmCLinfoDetailTJ", 404, u" 其他收入列表 ", "T_SRrec", "sr", "F_SRdate",
             u"收入", "clinfodetailtj5", "frCLinfoDetailTJ5", u"车辆其他收入统计列表"},
            {{"F_SRtype", u"收入类型"},
             {"F_SRdate", u"收入日期"},
             {"F_SRprice+", u"收入金额"},
             {"F_JSempname", u"驾驶员"},
             {"F_memo1", u"备注"}},
            [](const QString &a) {
                // The income tab's driver filter matches anywhere in the value, although it also
                // offers the Employees list.
                return QList<StatFilter>{
                    filter("income-type", u"收入类型：", a, "F_SRtype", L::BeginsWith,
                           codes("srtype")),
                    filter("driver", u"驾 驶 员：", a, "F_JSempname", L::Contains, Employees),
                    memo(a)};
            }),
    };
    // Later calls return this same list. Its contents are never rebuilt.
    return all;
}

// Each per-kind list has its own window class and a command from 405 to 410. These lists are built
// with member directly rather than tab, so each one spells out plate, vehicle type and brand and
// may reorder them. The expense list puts its expense type second, and the trip and fuel lists add
// department and station boxes fed from the "dept" and "jyoffice" code lists.
const QList<DetailMember> &StatisticMembers::perKind()
{
    static const QList<DetailMember> all = {
        member({"wx", "TfrmWXdetailTJ", 405, u"车辆维修查询统计", "T_WXrec", "wx", "F_WXdate",
                u"维修", "wxdetailtj", "frWXdetailTJ", u"车辆维修统计列表"},
               true,
               {{"F_WXtype", u"维修类型"},
                {"F_WXdate", u"维修日期"},
                {"F_WXdayNum+", u"维修天数"},
                {"F_WXmemo1", u"维修说明"},
                {"F_WXoffice", u"维修工厂"},
                {"F_WXprice+", u"维修金额"},
                {"F_JSempname", u"驾驶员"},
                {"F_memo1", u"备注"}},
               [](const QString &a) {
                   // Repair adds type, a description substring, a shop from the Shops query and a
                   // driver, then ends with the memo filter.
                   return QList<StatFilter>{
                       plate(a),
                       vehicleType(a),
                       brand(a),
                       filter("repair-type", u"维修类型：", a, "F_WXtype", L::BeginsWith,
                              codes("wxtype")),
                       filter("description", u"维修说明：", a, "F_WXmemo1", L::Contains),
                       filter("shop", u"维修工厂：", a, "F_WXoffice", L::BeginsWith, Shops),
                       filter("driver", u"驾 驶 员：", a, "F_JSempname", L::BeginsWith, Employees),
                       memo(a)};
               }),
        member({"sg", "TfrmSGdetailTJ", 406, u"车辆事故查询统计", "T_SGrec", "sg", "F_SGdate",
                u"事故", "sgdetailtj", "frSGdetailTJ", u"车辆事故统计列表"},
               false,
               {{"F_SGtype", u"事故类型"},
                {"F_JSempname", u"驾驶员"},
                {"F_SGdate", u"事故日期"},
                {"F_FSaddress", u"发生地址"},
                {"F_QRoffice", u"确认者"},
                {"F_DFCPcode", u"对方车牌"},
                {"F_DFcltype", u"对方车辆类型"},
                {"F_DFempname", u"对方驾驶员"},
                {"F_DFoffice", u"对方单位"},
                {"F_DFphone", u"对方电话"},
                {"F_DFhandphone", u"对方手机"},
                {"F_officePrice+", u"公司承担金额"},
                {"F_gerenPrice+", u"个人承担金额"},
                {"F_DFprice+", u"对方承担金额"},
                {"F_BXprice+", u"保险承担金额"},
                {"F_GYmem", u"事故概要"},
                {"F_SHmem", u"我方损坏程度"},
                {"F_DFSHmem", u"对方损坏程度"},
                {"F_HJmem", u"和解内容"},
                {"F_ZRmem", u"事故责任"},
                {"F_memo1", u"备注"}},
               [](const QString &a) {
                   // Accident filters follow the column order loosely: type, driver, then
                   // substring searches on place, confirmer, other plate, summary and liability.
                   return QList<StatFilter>{
                       plate(a),
                       vehicleType(a),
                       brand(a),
                       filter("accident-type", u"事故类型：", a, "F_SGtype", L::BeginsWith,
                              codes("sgtype")),
                       filter("driver", u"驾 驶 员：", a, "F_JSempname", L::BeginsWith, Employees),
                       filter("place", u"发生地址：", a, "F_FSaddress", L::Contains),
                       filter("confirmed-by", u"确 认 者：", a, "F_QRoffice", L::Contains),
                       filter("other-plate", u"对方车牌：", a, "F_DFCPcode", L::Contains),
                       filter("summary", u"事故概要：", a, "F_GYmem", L::Contains),
                       filter("liability", u"事故责任：", a, "F_ZRmem", L::Contains),
                       memo(a)};
               }),
        member({"wz", "TfrmWZdetailTJ", 407, u"车辆违章查询统计", "T_WZrec", "wz", "F_WZdate",
                u"违章", "wzdetailtj", "frWZdetailTJ", u"车辆违章统计列表"},
               false,
               {{"F_WZitem", u"违章项目"},
                {"F_WZaddress", u"违章地址"},
                {"F_JSempname", u"违章驾驶员"},
                {"F_WZdate", u"违章日期"},
                {"F_FKprice+", u"罚款金额"},
                {"F_memo1", u"备注"}},
               [](const QString &a) {
                   // The traffic-violation list filters on item (from "wzitem"), a place substring
                   // and the driver. It keeps the same leading trio and the trailing memo as the
                   // other lists.
                   return QList<StatFilter>{
                       plate(a),
                       vehicleType(a),
                       brand(a),
                       filter("item", u"违章项目：", a, "F_WZitem", L::BeginsWith, codes("wzitem")),
                       filter("place", u"违章地址：", a, "F_WZaddress", L::Contains),
                       filter("driver", u"违章驾驶员", a, "F_JSempname", L::BeginsWith, Employees),
                       memo(a)};
               }),
        member({"cc", "TfrmCCdetailTJ", 408, u"车辆出车记录查询统计", "T_CCrec", "cc", "F_CCdate",
                u"出车", "ccdetailtj", "frCCdetailTJ", u"车辆出车记录统计列表"},
               false,
               {{"F_CCtype", u"出车类型"},
                {"F_JSempname", u"驾驶员"},
                {"F_CCdept", u"用车部门"},
                {"F_YCempname", u"用车人"},
                {"F_reason", u"理由"},
                {"F_CCdate", u"出车日期"},
                {"F_FHdate", u"返回日期"},
                {"F_GLnum+", u"公里数"},
                {"F_ZCprice+", u"支出金额"},
                {"F_YLnum+", u"油量"},
                {"F_SRprice+", u"收入金额"},
                {"F_memo1", u"备注"}},
               [](const QString &a) {
                   // The department box offers the departments the trip editor fills the
                   // field from.
                   return QList<StatFilter>{
                       plate(a),
                       vehicleType(a),
                       brand(a),
                       filter("trip-type", u"出车类型：", a, "F_CCtype", L::BeginsWith,
                              codes("cctype")),
                       filter("driver", u"驾 驶 员：", a, "F_JSempname", L::BeginsWith, Employees),
                       filter("department", u"用车部门：", a, "F_CCdept", L::BeginsWith,
                              codes("dept")),
                       filter("user", u"用 车 人：", a, "F_YCempname", L::BeginsWith, Employees),
                       filter("reason", u"用车理由：", a, "F_Reason", L::Contains),
                       memo(a)};
               }),
        member({"fyzc", "TfrmFYZCdetailTJ", 409, u"车辆费用支出统计列表", "T_ZCrec", "zc",
                "F_ZCdate", u"支出", "fyzcdetailtj", "frFYZCdetailTJ", u"车辆费用支出统计列表"},
               true,
               {{"F_ZCtype", u"支出类型"},
                {"F_ZCdate", u"支出日期"},
                {"F_ZCprice+", u"支出金额"},
                {"F_JSempname", u"驾驶员"},
                {"F_memo1", u"备注"}},
               [](const QString &a) {
                   // The expense type comes right after the plate.
                   return QList<StatFilter>{
                       plate(a),
                       filter("expense-type", u"支出类型：", a, "F_ZCtype", L::BeginsWith,
                              codes("zctype")),
                       vehicleType(a),
                       brand(a),
                       filter("driver", u"驾 驶 员：", a, "F_JSempname", L::BeginsWith, Employees),
                       memo(a)};
               }),
        member({"yh", "TfrmYHdetailTJ", 410, u"车辆油耗查询统计", "T_YHrec", "yh", "F_JYdate",
                u"加油", "yhdetailtj", "frYHdetailTJ", u"车辆油耗统计列表"},
               false,
               {{"F_YHtype", u"油耗类型"},
                {"F_JYdate", u"加油日期"},
                {"F_JSempname", u"驾驶员"},
                {"F_beginLC", u"开始里程"},
                {"F_endLC", u"结束里程"},
                {"F_shijiLC+", u"里程数"},
                {"F_YLnum+", u"油量"},
                {"F_DJprice", u"单价"},
                {"F_totalPrice+", u"金额"},
                {"F_BGLyouhao", u"百公里油耗"},
                {"F_MGLprice", u"每公里金额"},
                {"F_JYoffice", u"加油站"},
                {"F_memo1", u"备注"}},
               [](const QString &a) {
                   // The station box offers the stations the fuel editor fills the field from.
                   return QList<StatFilter>{
                       plate(a),
                       vehicleType(a),
                       brand(a),
                       filter("fuel-type", u"油耗类型：", a, "F_YHtype", L::BeginsWith,
                              codes("yhtype")),
                       filter("driver", u"驾 驶 员：", a, "F_JSempname", L::BeginsWith, Employees),
                       filter("station", u"加 油 站：", a, "F_JYoffice", L::Contains,
                              codes("jyoffice")),
                       memo(a)};
               }),
    };
    // As with the detail tabs, the list is returned by reference. Several members use an alias
    // that differs from their name: the expense list is named "fyzc" but aliases its table as
    // "zc", so its filters read "zc." fields. The fuel list takes its period from F_JYdate, so its
    // label starts with "加油日期".
    return all;
}
