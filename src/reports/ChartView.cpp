/*
 * Builds the chart once: one bar series on a category axis at the bottom and a count axis on the
 * left, plus a top axis that only carries a title. showBars empties the series and refills it with
 * one bar set per entry of Charts::series(), taking values from bars.values at the same index. It
 * then sets the categories, the count range and the chart title. labels, values and title read
 * back what is on screen.
 */
#include "ChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QValueAxis>
#include <algorithm>

ChartView::ChartView(QWidget *parent) : QChartView(parent)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    // The title is set at 1.3 times the default size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    chart->setTitleFont(titleFont);
    m_series = new QBarSeries;
    m_series->setLabelsVisible(true);
    m_series->setBarWidth(0.9);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(m_series);
    m_categories = new QBarCategoryAxis;
    m_counts = new QValueAxis;
    // %g shows whole counts without trailing decimals.
    m_counts->setLabelFormat(QStringLiteral("%g"));
    m_counts->setTitleText(
        QStringLiteral("维修次数\\事故次数\\违章次数\\投诉次数\\出车次数\\加油次数"));
    chart->addAxis(m_categories, Qt::AlignBottom);
    chart->addAxis(m_counts, Qt::AlignLeft);
    m_series->attachAxis(m_categories);
    m_series->attachAxis(m_counts);
    // The top axis only carries its title; an empty series holds it to the chart.
    m_top = new QValueAxis;
    // Hidden labels would take the title's room with them: they stay, unseen.
    m_top->setLabelsColor(Qt::transparent);
    m_top->setGridLineVisible(false);
    m_top->setLineVisible(false);
    // The range of 0 to 1 with two ticks gives the axis something to lay out, though no points lie
    // on it.
    m_top->setRange(0, 1);
    m_top->setTickCount(2);
    m_top->setTitleText(QStringLiteral("车辆信息分析变化柱状图"));
    auto *holder = new QLineSeries;
    chart->addSeries(holder);
    chart->addAxis(m_top, Qt::AlignTop);
    holder->attachAxis(m_top);
    // The holder series is also attached to the count axis. Its legend marker is hidden, so the
    // legend lists only the bar series.
    holder->attachAxis(m_counts);
    for (QLegendMarker *marker : chart->legend()->markers(holder))
        marker->setVisible(false);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
}

void ChartView::showBars(const Charts::Bars &bars, const QString &grouping)
{
    m_series->clear();
    const QList<Charts::Series> &all = Charts::series();
    double highest = 0;
    // If bars.values has no entry at index s, value() returns an empty list and that series shows
    // no bars.
    for (int s = 0; s < all.size(); ++s) {
        auto *set = new QBarSet(all.at(s).title);
        const QColor colour = all.at(s).colour;
        // Only the first series is filled with a left-to-right gradient from lighter to darker.
        // The others take plain colour.
        if (s == 0) {
            QLinearGradient fill(0, 0, 1, 0);
            fill.setCoordinateMode(QGradient::ObjectMode);
            fill.setColorAt(0, colour.lighter(140));
            fill.setColorAt(1, colour.darker(120));
            set->setBrush(fill);
        } else {
            set->setColor(colour);
        }
        set->setLabelColor(Qt::black);
        const QList<double> values = bars.values.value(s);
        for (double value : values) {
            set->append(value);
            highest = std::max(highest, value);
        }
        m_series->append(set);
    }
    m_categories->setCategories(bars.labels);
    m_categories->setTitleText(grouping);
    // Room above the highest bar for its value.
    m_counts->setRange(0, highest <= 0 ? 1 : highest * 1.15);
    m_counts->applyNiceNumbers();
    chart()->setTitle(Charts::chartTitle(grouping));
}

QStringList ChartView::labels() const
{
    return m_categories->categories();
}

QList<double> ChartView::values(int series) const
{
    QList<double> values;
    const QList<QBarSet *> sets = m_series->barSets();
    // An index out of range returns an empty list.
    if (series < 0 || series >= sets.size())
        return values;
    for (int i = 0; i < sets.at(series)->count(); ++i)
        values << sets.at(series)->at(i);
    return values;
}

QString ChartView::title() const
{
    return chart()->title();
}
