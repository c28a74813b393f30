#pragma once
#include "forms/ListWindow.h"

// 保养计划管理: the service schedules the due board counts with (stats/ServiceSchedules), with
// 新增, 修改 and 删除 through ServiceScheduleEditor, 刷新, browse, 打印 and 导出. Schedules of
// vehicles out of service show in red.
class ServiceScheduleWindow : public ListWindow {
    Q_OBJECT
public:
    static inline const QString WindowClass = QStringLiteral("TfrmWXplanMan");
    static inline const QString Caption = QStringLiteral("保养计划管理");

    explicit ServiceScheduleWindow(QWidget *parent = nullptr);

    void refresh();

protected:
    void firstShow() override;
};
