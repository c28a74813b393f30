/*
 * Turns grid columns over a data set into display texts: the constructor resolves each column's
 * field index and formatter once, and cell() and footer() then read through them by column
 * position.
 */
#include "ColumnTexts.h"

#include "db/DataSet.h"

ColumnTexts::ColumnTexts(const std::vector<GridColumn> &columns, const DataSet &data)
    : m_columns(columns), m_data(data)
{
    m_fields.reserve(columns.size());
    m_formatters.reserve(columns.size());
    for (const GridColumn &column : columns) {
        m_fields.push_back(data.fieldIndex(column.fieldName));
        m_formatters.push_back(
            CellFormatter::forColumn(column.fieldName, column.displayFormat, &data));
    }
}

QString ColumnTexts::cell(int row, int column) const
{
    const int field = m_fields[std::size_t(column)];
    // A column whose field name the data set lacks (a negative index) shows empty cells and no sum
    // footer.
    if (field < 0)
        return {};
    return m_formatters[std::size_t(column)].text(m_data.rows(), m_data.sourceRow(row), field);
}

QString ColumnTexts::footer(int column) const
{
    const GridColumn &grid = m_columns[std::size_t(column)];
    switch (grid.footerType) {
    case GridColumn::Footer::Text:
        return grid.footerValue;
    case GridColumn::Footer::Sum: {
        const int field = m_fields[std::size_t(column)];
        return field < 0 ? QString()
                         : m_formatters[std::size_t(column)].numberText(m_data.sum(field));
    }
    case GridColumn::Footer::None:
        break;
    }
    return {};
}
