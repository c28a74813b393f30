/*
 * Defines the statistics as data held in function-local statics. Each list is built on its first
 * call and then returned by reference, so callers may keep references or pointers into it for the
 * rest of the program. Columns come from statcolumns::columns(), where a trailing '+' on a field
 * marks a footer sum. detail() looks up a member by name across the detail tabs and the per-kind
 * lists.
 */
#include "StatisticMembers.h"

#include "StatisticColumns.h"

using statcolumns::columns;

const QList<ReminderTab> &StatisticMembers::reminderTabs()
{
    // There are three reminder tabs: insurance, fees and annual inspection. Each has its layout
    // key and the table whose due field is checked against the period. Only the money column of
    // each tab ends in '+', so F_TBprice, F_JFprice and F_NSprice get footer sums. Every column
    // keeps the default width of 80.
    static const QList<ReminderTab> tabs = {
        {QStringLiteral("reminders-tb"), QStringLiteral(" 下次投保列表 "),
         QStringLiteral("T_TBrec"), QStringLiteral("F_NextTBdate"),
         QStringLiteral("下次投保日期：自"), QStringLiteral("clawokeinfotj1"),
         columns({{"F_CPcode", u"车牌"},
                  {"F_BXtype", u"保险类型"},
                  {"F_BXoffice", u"保险公司"},
                  {"F_BDcode", u"保单号"},
                  {"F_TBdate", u"投保日期"},
                  {"F_TBprice+", u"投保金额"},
                  {"F_TBrate", u"投保额度"},
                  {"F_NextTBdate", u"下次投保日期"},
                  {"F_memo1", u"备注"}})},
        {QStringLiteral("reminders-jf"), QStringLiteral(" 下次缴费列表 "),
         QStringLiteral("T_JFrec"), QStringLiteral("F_NextJFdate"),
         QStringLiteral("下次缴费日期：自"), QStringLiteral("clawokeinfotj2"),
         columns({{"F_CPcode", u"车牌"},
                  {"F_JFtype", u"缴费类型"},
                  {"F_SFoffice", u"收费单位"},
                  {"F_JFcode", u"缴费单号"},
                  {"F_JFdate", u"缴费日期"},
                  {"F_JFprice+", u"缴费金额"},
                  {"F_JSempname", u"驾驶员"},
                  {"F_NextJFdate", u"下次缴费日期"},
                  {"F_memo1", u"备注"}})},
        {QStringLiteral("reminders-ns"), QStringLiteral(" 下次年审列表 "),
         QStringLiteral("T_NSrec"), QStringLiteral("F_NextNSdate"),
         QStringLiteral("下次年审日期：自"), QStringLiteral("clawokeinfotj3"),
         columns({{"F_CPcode", u"车牌"},
                  {"F_NStype", u"年审等级"},
                  {"F_NSdate", u"年审日期"},
                  {"F_NSprice+", u"年审金额"},
                  {"F_NextNSdate", u"下次年审日期"},
                  {"F_memo1", u"备注"}})},
    };
    return tabs;
}

const QList<StatColumn> &StatisticMembers::summaryColumns()
{
    // An immediately invoked lambda lets the list be adjusted after columns() builds it, while
    // still being initialised only once.
    static const QList<StatColumn> all = [] {
        // None of these fields ends in '+', so the summary has no footer sums; the '|' in a title
        // separates the group title from the column's own title.
        QList<StatColumn> list = columns({{"F_CPcode", u"车牌"},
                                          {"F_wxDayNum", u"维修|天数"},
                                          {"F_wxPrice", u"维修|费用"},
                                          {"F_wxNum", u"维修|次数"},
                                          {"F_SGnum", u"事故|次数"},
                                          {"F_SGgsPrice", u"事故|公司承担金额"},
                                          {"F_SGgrPrice", u"事故|个人承担金额"},
                                          {"F_WZnum", u"违章|次数"},
                                          {"F_WZfkPrice", u"违章|罚款金额"},
                                          {"F_CCnum", u"出车|次数"},
                                          {"F_CCglnum", u"出车|公里数"},
                                          {"F_CCzcprice", u"出车|支出金额"},
                                          {"F_CCnlnum", u"出车|油量"},
                                          {"F_CCsrPrice", u"出车|收入金额"},
                                          {"F_JYnum", u"加油|次数"},
                                          {"F_JYlcnum", u"加油|里程数"},
                                          {"F_JYylnum", u"加油|油量"},
                                          {"F_JYprice", u"加油|金额"}});
        // Only the plate column is widened, from 80 to 89.
        list.first().width = 89;
        return list;
    }();
    return all;
}

const QList<StatFilter> &StatisticMembers::summaryFilters()
{
    using L = SqlStatement::Like;
    // The plate box uses Contains and has no pick list, so it takes free text. The driver box
    // matches an unqualified record column, and its pick list is the employee names. Brand, type
    // and unit match vehicle columns (alias c), and each draws its pick list from the code table.
    static const QList<StatFilter> all = {
        {QStringLiteral("plate"), QStringLiteral("车    牌："), QStringLiteral("c.F_code"),
         L::Contains, QString()},
        {QStringLiteral("driver"), QStringLiteral("驾 驶 员："), QStringLiteral("F_JSempname"),
         L::BeginsWith, statcolumns::Employees},
        {QStringLiteral("brand"), QStringLiteral("品    牌："), QStringLiteral("c.F_pinPai"),
         L::BeginsWith, statcolumns::codes("pinpai")},
        {QStringLiteral("type"), QStringLiteral("车辆类型："), QStringLiteral("c.F_type"),
         L::BeginsWith, statcolumns::codes("cltype")},
        {QStringLiteral("unit"), QStringLiteral("归属单位："), QStringLiteral("c.F_GSoffice"),
         L::BeginsWith, statcolumns::codes("gsoffice")},
    };
    return all;
}

const DetailMember *StatisticMembers::detail(const QString &name)
{
    // The detail tabs are searched before the per-kind lists, so a name found in both resolves to
    // the detail tab. The pointer refers into a static list, so it stays valid.
    for (const QList<DetailMember> *list : {&detailTabs(), &perKind()})
        for (const DetailMember &member : *list)
            if (member.name == name)
                return &member;
    return nullptr;
}

const QList<StatColumn> &StatisticMembers::chartColumns()
{
    static const QList<StatColumn> all = [] {
        // Every column except the first ends in '+', so 10 of the 11 columns show a sum.
        QList<StatColumn> list = columns({{"F_name", u"项目名称"},
                                          {"F_WXnum+", u"维修次数"},
                                          {"F_SGnum+", u"事故次数"},
                                          {"F_WZnum+", u"违章次数"},
                                          {"F_TSnum+", u"被投诉次数"},
                                          {"F_CCnum+", u"出车次数"},
                                          {"F_JYnum+", u"加油次数"},
                                          {"F_GLnum+", u"行驶里程数"},
                                          {"F_YLnum+", u"用油量"},
                                          {"F_ZCprice+", u"支出金额"},
                                          {"F_SRprice+", u"收入金额"}});
        // Giving the first column a fixed footer text makes footerType() return 1 for it and 2 for
        // the summed columns.
        list.first().footerText = QStringLiteral("合  计");
        return list;
    }();
    return all;
}
