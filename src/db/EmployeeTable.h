#pragma once
#include "ListSearch.h"
#include "RecordKinds.h"

#include <QList>
#include <QString>

// The employee archive's table as the list window, its layout and the statistics read it.
namespace EmployeeTable {
inline const QString Table = QStringLiteral("T_employee");
inline const QString LayoutKey = QStringLiteral("empman");
const QList<RecordColumn> &columns();
const QList<ListSearch> &searches();
// The work log entry of a deleted employee: "删除员工档案信息：E001 张三！".
QString deleteLogEntry(const QString &code, const QString &name);
} // namespace EmployeeTable
