#pragma once
#include <QString>

class Db;

// Rows an import or a careless save leaves behind with nothing to know them by: employees with
// neither number nor name, vehicles without a plate. The menu items 清除员工空行 and 清除车辆空行
// count them, ask, and delete them.
struct EmptyRowKind {
    QString table;
    QString condition;   // what makes a row empty
    QString description; // the rows as the question names them
    QString itemText;    // the menu item, which the log entry repeats
    bool byUnit = false; // only the rows of the operator's owning units
};

namespace EmptyRows {
const EmptyRowKind &employees();
const EmptyRowKind &vehicles();

QString question(const EmptyRowKind &kind, int count);
QString nothingToClear(const EmptyRowKind &kind);
QString cleared(const EmptyRowKind &kind, int removed);
QString logEntry(const EmptyRowKind &kind, int removed);

// How many rows would go; -1 when the database cannot say (error set).
int count(Db &db, const EmptyRowKind &kind, QString *error = nullptr);
// Deletes them and answers how many went; -1 when the delete failed (error set), which
// deletes nothing.
int remove(Db &db, const EmptyRowKind &kind, QString *error = nullptr);
} // namespace EmptyRows
