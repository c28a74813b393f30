#pragma once
#include "StatisticRow.h"

#include "db/DataSet.h"

#include <QMap>
#include <QWidget>

class DataGrid;
class PeriodBar;
class QHBoxLayout;

// One statistics page: its period and filter boxes above its grid, as its row describes them.
// First line the period and, at the right end, the plate; then the page's own boxes, four to a
// line; last the vehicle type, the brand and, at the right end, the memo. 查询 runs the row's
// computation over what the boxes say.
class StatisticPage : public QWidget {
    Q_OBJECT
public:
    explicit StatisticPage(StatisticRow row, QWidget *parent = nullptr);

    const StatisticRow &row() const { return m_row; }
    DataGrid *grid() const { return m_grid; }
    DataSet *rows() { return &m_rows; }
    PeriodBar *periodBar() const { return m_period; }
    // The box of a filter by its option name ("plate"): a line edit or a drop-down.
    QWidget *filterBox(const QString &option) const { return m_boxes.value(option); }
    FilterValues filterValues() const;
    // A button of the window's right after the period.
    void addToFirstLine(QWidget *widget);

    // FormShow: the dates preset to the first of today's month through today, the list-only
    // boxes filled, the session's display formats on the grid (after its layout).
    void firstShow();
    // Computes and shows the rows. A failure shows its message (the engine's text with it)
    // and empties the grid: rows of an earlier query would pass for the new ones.
    bool query();
    // The report's "memoDate".
    QString memoDate() const;

private:
    QWidget *makeBox(const StatFilter &filter);

    StatisticRow m_row;
    PeriodBar *m_period;
    QHBoxLayout *m_firstLine;
    QMap<QString, QWidget *> m_boxes;
    DataSet m_rows;
    DataGrid *m_grid;
};
