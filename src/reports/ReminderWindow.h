#pragma once
#include "forms/ListWindow.h"

class QPushButton;
class QTabWidget;
class StatisticPage;

// TfrmCLawokeInfoTJ, the reminder list: the insurance, fee and inspection records due in each
// tab's period (today through a month later at opening). The tab shown is queried at opening,
// when it is chosen and by its 刷新; 打印 prints its grid.
class ReminderWindow : public ListWindow {
    Q_OBJECT
public:
    static inline const QString WindowClass = QStringLiteral("TfrmCLawokeInfoTJ");

    explicit ReminderWindow(QWidget *parent = nullptr);

    QList<StatisticPage *> pages() const { return m_pages; }
    StatisticPage *currentPage() const;
    QTabWidget *tabs() const { return PageControl1; }

    void QueryCurrentPage();
    void printClick();

protected:
    void firstShow() override;

private:
    QList<StatisticPage *> m_pages;
    QTabWidget *PageControl1;
};
