/*
 * Holds the two import targets, employees and vehicles, as a static list, and looks one up by its
 * table name or its word.
 */
#include "ImportTargets.h"

const QList<ImportTarget> &ImportTargets::all()
{
    // The list is built once, on the first call; find() hands out pointers into it, which stay
    // valid while the program runs.
    static const QList<ImportTarget> targets{
        {QStringLiteral("t_employee"),
         QStringLiteral("employees"),
         QStringLiteral("sample1.xls"),
         QStringLiteral("导入员工资料！"),
         QStringLiteral("F_code"),
         QStringLiteral("工号"),
         {QStringLiteral("F_SRdate"), QStringLiteral("F_RZdate"), QStringLiteral("F_LZdate")}},
        {QStringLiteral("t_cars"),
         QStringLiteral("vehicles"),
         QStringLiteral("sample2.xls"),
         QStringLiteral("导入车辆信息！"),
         QStringLiteral("F_code"),
         QStringLiteral("车牌"),
         {QStringLiteral("F_SCdate"), QStringLiteral("F_buyDate"), QStringLiteral("F_RQ1"),
          QStringLiteral("F_RQ2"), QStringLiteral("F_RQ3")}},
    };
    return targets;
}

const ImportTarget *ImportTargets::find(const QString &tableOrWord)
{
    for (const ImportTarget &target : all())
        if (target.table.compare(tableOrWord, Qt::CaseInsensitive) == 0 ||
            target.word.compare(tableOrWord, Qt::CaseInsensitive) == 0)
            return &target;
    return nullptr;
}
