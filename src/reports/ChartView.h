#pragma once
#include "stats/Charts.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;

// The bar chart of the charts window: the six series of Charts::series() side by side, one
// group of bars per category, each bar with its value, and a legend of the series' titles.
// showBars() replaces the bars; the titles name the grouping.
class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr);

    void showBars(const Charts::Bars &bars, const QString &grouping);
    // What the chart shows, for tests and the print preview.
    QStringList labels() const;
    QList<double> values(int series) const;
    QString title() const;

private:
    QBarSeries *m_series;
    QBarCategoryAxis *m_categories;
    QValueAxis *m_counts;
    QValueAxis *m_top;
};
