#pragma once
#include "output/PrintPages.h"

class QChartView;

// The chart as one landscape page for the print preview, drawn as it stands on the screen and
// scaled to the page.
class ChartPages : public PrintPages {
public:
    explicit ChartPages(QChartView *view);
    int pageCount() override { return 1; }
    void paintPage(QPainter &painter, int index) override;

private:
    QChartView *m_view;
};
