/*
 * A statistics page built from a StatisticRow. The first line holds the period bar, any buttons
 * added later and, at the right end, the plate box. Below, a grid holds the other filter boxes.
 * makeBox stores each box in m_boxes under its option, and filterValues reads the texts back from
 * there. query runs the row's compute over the period and those values and fills m_rows, which the
 * data grid shows. firstShow must run before the first query so the period is preset and the
 * list-only boxes are filled.
 */
#include "StatisticPage.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "forms/PeriodBar.h"
#include "grids/DataGrid.h"
#include "widgets/PickList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int BoxesPerLine = 4;
constexpr int BoxWidth = 130;

// True when the filter's option equals any of the given names.
bool isOneOf(const StatFilter &filter, std::initializer_list<const char *> options)
{
    for (const char *option : options)
        if (filter.option == QLatin1String(option))
            return true;
    return false;
}

} // namespace

StatisticPage::StatisticPage(StatisticRow row, QWidget *parent)
    : QWidget(parent), m_row(std::move(row))
{
    setObjectName(QStringLiteral("page-") + m_row.name);
    auto *filters = new QWidget(this);
    filters->setObjectName(QStringLiteral("GroupBox1"));
    auto *lines = new QVBoxLayout(filters);
    lines->setContentsMargins(6, 4, 6, 4);
    lines->setSpacing(4);

    PeriodBar::Options options;
    if (m_row.ticks)
        options |= PeriodBar::Ticks;
    if (m_row.yearChoice)
        options |= PeriodBar::YearChoice;
    m_period = new PeriodBar(m_row.dateLabel, options, filters);
    auto *first = new QHBoxLayout;
    first->addWidget(m_period);
    first->addStretch(1);
    lines->addLayout(first);

    QList<const StatFilter *> own;
    QList<const StatFilter *> last;
    // The plate is skipped here and placed on the first line later. Type, brand and memo go to the
    // last line. Every other filter goes into own.
    for (const StatFilter &f : m_row.filters) {
        if (isOneOf(f, {"plate"}))
            continue;
        (isOneOf(f, {"type", "brand", "memo"}) ? last : own) << &f;
    }
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    const auto place = [&](const StatFilter &f, int line, int slot) {
        auto *label = new QLabel(f.label, filters);
        QWidget *box = makeBox(f);
        label->setBuddy(box);
        grid->addWidget(label, line, slot * 2, Qt::AlignRight);
        grid->addWidget(box, line, slot * 2 + 1);
    };
    int line = 0;
    for (int i = 0; i < own.size(); ++i)
        place(*own.at(i), line + i / BoxesPerLine, i % BoxesPerLine);
    line += (int(own.size()) + BoxesPerLine - 1) / BoxesPerLine;
    for (int i = 0; i < last.size(); ++i) {
        // The memo keeps the right end of its line.
        const bool memo = isOneOf(*last.at(i), {"memo"});
        // The last-line boxes take slots by their index, except the memo, which always takes slot
        // 3. For example, type, brand and memo take slots 0, 1 and 3.
        place(*last.at(i), line, memo ? BoxesPerLine - 1 : i);
    }
    // The empty column after the last label and box pair absorbs the extra width, keeping the
    // boxes to the left.
    grid->setColumnStretch(BoxesPerLine * 2, 1);
    // With no filters the grid layout is never added and is deleted. If the only filter is the
    // plate, the empty layout is still added.
    if (!m_row.filters.isEmpty())
        lines->addLayout(grid);
    else
        delete grid;
    // Kept for addToFirstLine. The plate label and box are appended after the stretch, which puts
    // them at the right end.
    m_firstLine = first;
    for (const StatFilter &f : m_row.filters) {
        if (!isOneOf(f, {"plate"}))
            continue;
        auto *label = new QLabel(f.label, filters);
        QWidget *box = makeBox(f);
        label->setBuddy(box);
        first->addWidget(label);
        first->addWidget(box);
    }

    m_grid = new DataGrid(this);
    m_grid->setDataSet(&m_rows);
    m_grid->setLayoutKey(m_row.layoutKey);
    m_grid->setColumns(StatisticRows::gridColumns(m_row.columns));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(filters);
    layout->addWidget(m_grid, 1);
}

void StatisticPage::addToFirstLine(QWidget *widget)
{
    // Index 1 places the widget directly after the period bar and before the stretch.
    m_firstLine->insertWidget(1, widget);
}

QWidget *StatisticPage::makeBox(const StatFilter &filter)
{
    QWidget *box;
    // A filter without a pick list gets a plain edit. List-only options get a fixed drop-down,
    // filled at firstShow. Other options get an editable drop-down, refilled from the filter's SQL
    // on Enter.
    if (filter.pickList.isEmpty()) {
        box = new QLineEdit;
    } else {
        auto *list = new QComboBox;
        if (m_row.listOnly.contains(filter.option)) {
            makeListOnlyPickBox(list);
        } else {
            makeEditablePickBox(list);
            RefillPickListOnEnter(list, SqlStatement(filter.pickList));
        }
        box = list;
    }
    box->setObjectName(QStringLiteral("filter-") + filter.option);
    box->setFixedWidth(BoxWidth);
    // A second filter with the same option would replace the earlier box in the map.
    m_boxes.insert(filter.option, box);
    return box;
}

FilterValues StatisticPage::filterValues() const
{
    FilterValues values;
    // Values are keyed by option, taken from an edit's text or a drop-down's current text. Boxes
    // of any other widget type are skipped.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (auto *edit = qobject_cast<QLineEdit *>(it.value()))
            values.insert(it.key(), edit->text());
        else if (auto *list = qobject_cast<QComboBox *>(it.value()))
            values.insert(it.key(), list->currentText());
    }
    return values;
}

void StatisticPage::firstShow()
{
    // The row's opening function turns today's date into the period preset on the bar.
    m_period->preset(m_row.opening(platform().now().date()));
    for (const StatFilter &f : m_row.filters)
        if (m_row.listOnly.contains(f.option))
            FillPickList(f.pickList, qobject_cast<QComboBox *>(m_boxes.value(f.option)));
    // Formats are optional. A row without them leaves the grid's display as it is.
    if (m_row.formats)
        m_row.formats(m_grid);
}

bool StatisticPage::query()
{
    StatResult result = m_row.compute(dm().db(), m_period->period(), filterValues());
    if (!result) {
        // The rows are cleared before the message is shown, so the grid is already empty while the
        // message is up.
        m_rows.clear();
        ShowMess(this, result.message, MessageKind::Error);
        return false;
    }
    m_rows.setRows(std::move(result.rows));
    m_rows.setActive(true);
    return true;
}

QString StatisticPage::memoDate() const
{
    // The caption is built from the row's subject and date format over the bar's period.
    return m_period->caption(m_row.captionSubject, m_row.captionFormat);
}
