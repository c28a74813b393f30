#pragma once
#include "StatisticRow.h"

#include "forms/ListWindow.h"

class QTabWidget;
class StatisticPage;

// The statistics windows with a tool bar: the summary (TfrmCLinfoTotalTJ), the detail
// statistics with their five tabs (TfrmCLinfoDetailTJ) and the six per-kind lists
// (TfrmWXdetailTJ ...), each made from its rows (StatisticRows::ofWindow). 查询 computes the
// current page; 首项 … 末项, 打印, 设置 and 导出 act on it; nothing is queried by itself.
class StatisticWindow : public ListWindow {
    Q_OBJECT
public:
    // The window of that class with the caption its command gives it.
    StatisticWindow(const QString &windowClass, const QString &caption, QWidget *parent = nullptr);

    QList<StatisticPage *> pages() const { return m_pages; }
    StatisticPage *currentPage() const;
    QTabWidget *tabs() const { return m_tabs; }

    void tbQueryClick();
    QString reportValue(const QString &name) override;

protected:
    void firstShow() override;

private:
    void pageChanged();

    QList<StatisticPage *> m_pages;
    QTabWidget *m_tabs = nullptr;
};
