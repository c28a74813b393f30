/*
 * Shows a WorkbookSheet without copying it: the model keeps only the pointer and the widest row's
 * cell count, so the sheet must stay alive until setSheet replaces it.
 */
#include "SheetModel.h"

#include <algorithm>

SheetModel::SheetModel(QObject *parent) : QAbstractTableModel(parent) {}

void SheetModel::setSheet(const WorkbookSheet *sheet)
{
    // The column count is the longest row's length, title row included; shorter rows show empty
    // cells, because value() past their end gives an empty string.
    beginResetModel();
    m_sheet = sheet;
    m_columns = 0;
    if (sheet)
        for (const QStringList &row : sheet->rows)
            m_columns = std::max(m_columns, int(row.size()));
    endResetModel();
}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    // Row 0 holds the titles, so a sheet of 5 rows shows 4 and an empty sheet shows none.
    return parent.isValid() || !m_sheet ? 0 : std::max(0, int(m_sheet->rows.size()) - 1);
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!m_sheet || !index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_sheet->rows.value(index.row() + 1).value(index.column());
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_sheet)
        return {};
    if (orientation == Qt::Vertical)
        return section + 2; // the worksheet's own row number, the titles being row 1
    return m_sheet->rows.value(0).value(section);
}
