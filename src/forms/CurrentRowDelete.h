#pragma once
#include <QString>
#include <functional>

class DataSet;
class QWidget;

// 删除 of a list's current row, the same in every list and record page: nothing on an empty
// list; the question in a box captioned "系统提示" with 确定 and 取消; DeleteById on the table
// with the row's F_ID; the list reopened with its statement and left near the row it was on.
// A delete that fails is reported by DeleteById and leaves the list as it was. True when the row
// was deleted.
namespace CurrentRowDelete {

inline const QString Caption = QStringLiteral("系统提示");

// `question` is asked only when there is a current row, so it may read that row. `logEntry`,
// when given, is the work-log text of the row: taken before the delete, written once it succeeded.
bool run(QWidget *window, DataSet &rows, const QString &table,
         const std::function<QString()> &question, const std::function<QString()> &logEntry = {});

} // namespace CurrentRowDelete
