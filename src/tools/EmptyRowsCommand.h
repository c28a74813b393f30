#pragma once

struct EmptyRowKind;
class QWidget;

// The menu items 清除员工空行 and 清除车辆空行: say how many empty rows there are, ask, delete
// them and write the work log.
namespace EmptyRowsCommand {
void run(QWidget *parent, const EmptyRowKind &kind);
} // namespace EmptyRowsCommand
