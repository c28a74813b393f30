#pragma once
#include "ColumnTexts.h"
#include "grids/GridColumn.h"

#include <QFont>
#include <vector>

class DataSet;
class QFontMetricsF;
class QPainter;

// The {{cards}} and {{card}} parts of a report, measured and painted in print dots: every record
// (or only one, the master record, without a number) as a framed block headed by its number,
// its fields as title/value pairs, two pairs to a line, values wrapped to their width. A record
// is never split over two pages.
class ReportCards {
public:
    // onlyRow >= 0: that row of the data set alone, unnumbered.
    ReportCards(const std::vector<GridColumn> &columns, const DataSet &data, double width,
                int onlyRow = -1);

    // Cards are counted from 0 whichever rows they show.
    int rowCount() const { return int(m_heights.size()); }
    double height(int card) const { return m_heights[std::size_t(card)]; }
    static double gap();
    // Returns the y below the card.
    double paint(QPainter &painter, double y, int card) const;

private:
    double lineHeight(int row, int line, const QFontMetricsF &metrics) const;
    int dataRow(int card) const { return m_onlyRow >= 0 ? m_onlyRow : card; }

    const std::vector<GridColumn> &m_columns;
    ColumnTexts m_texts;
    double m_width;
    int m_onlyRow;
    QFont m_font, m_boldFont;
    double m_textLine = 0;
    std::vector<float> m_heights;
};
