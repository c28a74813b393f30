#pragma once
#include "SettingsGroup.h"

#include <QDialog>

class QTabWidget;

// 自定义设置 (TfrmZDYset): one tab page per page of its settings groups; 确定 checks every
// group, saves them in order and closes, 关闭 closes without saving. New values apply to the
// windows opened afterwards.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("自定义设置");
    static inline const QString Saved = QStringLiteral("当前软件设置更改成功！");

    explicit SettingsWindow(QWidget *parent = nullptr);
    SettingsWindow(std::vector<std::unique_ptr<SettingsGroup>> groups, QWidget *parent);

    QTabWidget *pages() const { return m_pages; }
    void btnOkClick();

private:
    std::vector<std::unique_ptr<SettingsGroup>> m_groups;
    QTabWidget *m_pages = nullptr;
};
