#pragma once
#include "forms/ListWindow.h"

class ChartView;
class PeriodBar;
class QListWidget;
class QPushButton;
class QTabWidget;

// TfrmCLstatFXtubiao, the charts: the events per vehicle and driver of the period counted once
// on opening and at each change of the period (FillStatTable), and the grouping chosen in the
// list shown over them as bars and as a list with its sums. A grouping without rows leaves the
// bars as they were.
class ChartWindow : public ListWindow {
    Q_OBJECT
public:
    static inline const QString WindowClass = QStringLiteral("TfrmCLstatFXtubiao");
    static inline const QString ChartTab = QStringLiteral(" 图解显示 ");
    static inline const QString ListTab = QStringLiteral(" 列表显示 ");

    explicit ChartWindow(QWidget *parent = nullptr);

    QListWidget *groupingList() const { return ListBox1; }
    PeriodBar *periodBar() const { return m_period; }
    ChartView *chartView() const { return DBChart1; }
    QTabWidget *tabs() const { return PageControl1; }

    bool FillStatTable();
    void ShowSelectedStatistic();
    // 打印: the chart's print preview on the chart tab, the list's printout on the list tab.
    void Button2Click();

protected:
    void firstShow() override;

private:
    void periodChanged();

    QListWidget *ListBox1;
    PeriodBar *m_period;
    QTabWidget *PageControl1;
    ChartView *DBChart1;
    DataSet m_list;
    DataGrid *m_grid;
    int m_shownRow = -1;
};
