/*
 * Draws the chart as a single landscape page, scaled to fit the page.
 */
#include "ChartPages.h"

#include <QChartView>
#include <QPainter>

ChartPages::ChartPages(QChartView *view) : m_view(view)
{
    setOrientation(QPageLayout::Landscape);
}

void ChartPages::paintPage(QPainter &painter, int)
{
    const QSizeF page = contentSize();
    const QSizeF shown = m_view->size();
    if (shown.isEmpty())
        return;
    // For example, a view of 800×400 on a 1000×700 page becomes 1000×500 at x 0. A view of 400×400
    // becomes 700×700 at x 150.
    QSizeF target = shown.scaled(page, Qt::KeepAspectRatio);
    const QRectF place(QPointF((page.width() - target.width()) / 2, 0), target);
    m_view->render(&painter, place, m_view->viewport()->rect());
}
