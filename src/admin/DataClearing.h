#pragma once
#include <QList>
#include <QString>

class Db;

// One table the data clearing can empty: the caption of its box and the table.
struct ClearItem {
    QString caption;
    QString table;
};

// The data clearing without a window: the eighteen boxes as data, in the order of the window,
// and the deletes of the ticked ones in one transaction. Operators, permissions, company data,
// settings and grid layouts are not among them.
namespace DataClearing {
inline const QString Question =
    QStringLiteral("数据清理，将删除所有列表框所选中的所有数据表的数据，\r"
                   "建议您在清理之前，备份当前数据，真的要清除当前数据吗？");
inline const QString Cleared = QStringLiteral("数据清理成功！");
inline const QString Failed = QStringLiteral("操作失败，请检查连接...");
inline const QString LogEntry = QStringLiteral("系统资料清理！");

const QList<ClearItem> &items();

// The item whose tick the eleven record items follow (车辆档案资料).
int vehiclesItem();
// The items that take the tick of `item` when it changes: the record items for the vehicles,
// none for the others. They can be changed one by one afterwards.
QList<int> followers(int item);

// Empties the tables of the ticked items (indexes into items()), in the table's order, in one
// transaction: one failing delete leaves every table as it was.
bool clear(Db &db, const QList<int> &ticked, QString *error = nullptr);
} // namespace DataClearing
