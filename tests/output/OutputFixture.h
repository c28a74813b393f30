#pragma once
// Repair records in a real encrypted database, opened into a DataSet, with the repair list's
// columns as a layout gives them (a hidden column, two-level titles, money and date formats):
// what the export, printing and report tests look at.
#include "app/DataModule.h"
#include "db/DataSet.h"
#include "grids/GridColumn.h"
#include "support/PdfText.h"
#include "support/TestData.h"

#include <QString>
#include <vector>

namespace outputtest {

using Repair = orvtest::Repair;

// Plate, date, money, memo, days, type, note.
inline std::vector<Repair> sampleRepairs()
{
    return {
        {QStringLiteral("粤A12345"), QStringLiteral("2009-03-01"), 1234.5, QStringLiteral("换机油"),
         QStringLiteral("2"), QStringLiteral("保养"), QStringLiteral("1900-08-14")},
        {QStringLiteral("0012"), QStringLiteral("1900-08-14"), -5.25, QStringLiteral("a<b & \"c\""),
         QStringLiteral("0.5"), QStringLiteral("大修"), QStringLiteral("轮胎")},
    };
}

inline bool insertRepairs(DataModule &, const std::vector<Repair> &rows)
{
    return orvtest::addRepairs(rows);
}

inline bool openRepairs(DataModule &dm, DataSet &data)
{
    return dm.OpenQuery(QStringLiteral("select * from T_WXrec order by F_ID"), data);
}

// sampleRepairs() written to the database and opened into `data`.
inline bool openSampleRepairs(DataModule &dm, DataSet &data)
{
    return insertRepairs(dm, sampleRepairs()) && openRepairs(dm, data);
}

inline GridColumn column(const QString &field, const QString &title, const QString &format = {},
                         bool visible = true)
{
    GridColumn c;
    c.fieldName = field;
    c.title = title;
    c.displayFormat = format;
    c.visible = visible;
    return c;
}

// Sheet columns A..G: plate, (hidden type), date, money, days, note, memo.
inline std::vector<GridColumn> repairColumns()
{
    std::vector<GridColumn> columns{
        column(QStringLiteral("F_CPcode"), QStringLiteral("车牌")),
        column(QStringLiteral("F_WXtype"), QStringLiteral("维修类型"), {}, false),
        column(QStringLiteral("F_WXdate"), QStringLiteral("维修日期"),
               QStringLiteral("yyyy-mm-dd")),
        column(QStringLiteral("F_WXprice"), QStringLiteral("维修|金额"),
               QStringLiteral("￥,0.00##")),
        column(QStringLiteral("F_WXdayNum"), QStringLiteral("维修|天数"), QStringLiteral("0.##")),
        column(QStringLiteral("F_WXmemo1"), QStringLiteral("维修说明")),
        column(QStringLiteral("F_memo1"), QStringLiteral("备注")),
    };
    columns[3].footerType = GridColumn::Footer::Sum;
    columns[3].alignment = Qt::AlignRight | Qt::AlignVCenter;
    columns[0].footerType = GridColumn::Footer::Text;
    columns[0].footerValue = QStringLiteral("合计");
    return columns;
}

// Two vehicles in memory, the second current: a master data set beside the repairs.
inline void sampleVehicles(DataSet &data)
{
    ResultSet rows(
        {QStringLiteral("F_code"), QStringLiteral("F_pinPai"), QStringLiteral("F_BuyPrice")},
        {QStringLiteral("TEXT"), QStringLiteral("TEXT"), QStringLiteral("REAL")});
    const struct {
        const char *plate, *brand;
        double price;
    } vehicles[] = {{"浙A1", "丰田", 100}, {"浙A2", "本田", 2000.5}};
    for (const auto &vehicle : vehicles) {
        const int row = rows.appendRow();
        rows.setText(row, 0, QString::fromUtf8(vehicle.plate));
        rows.setText(row, 1, QString::fromUtf8(vehicle.brand));
        rows.setReal(row, 2, vehicle.price);
    }
    data.setRows(std::move(rows));
    data.moveTo(1);
}

inline std::vector<GridColumn> vehicleColumns()
{
    return {column(QStringLiteral("F_code"), QStringLiteral("车牌")),
            column(QStringLiteral("F_pinPai"), QStringLiteral("品牌")),
            column(QStringLiteral("F_BuyPrice"), QStringLiteral("购买金额"),
                   QStringLiteral("￥,0.00"))};
}

using orvtest::pdfText;

} // namespace outputtest
