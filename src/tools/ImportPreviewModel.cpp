/*
 * Table model behind the preview grid, holding the field list as columns, the rows to import and
 * the problems found by the check. setProblems indexes the problems per cell by a packed row and
 * field key, and per row. data and headerData read those indexes to colour cells and row headers
 * and to give tool tips. Edits go through setValue or removeRowsAt, which emit edited so the page
 * can check again. setFields and setRows reset the model and drop all problems.
 */
#include "ImportPreviewModel.h"

#include <QBrush>
#include <algorithm>

namespace {

qint64 cellKey(int row, int field)
{
    // The row goes in the high 32 bits and the field, as unsigned, in the low 32, so field -1
    // stays distinct; for example, row 2 with field -1 gives 0x2FFFFFFFF.
    return (qint64(row) << 32) | quint32(field);
}

} // namespace

ImportPreviewModel::ImportPreviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::setFields(const QList<ImportField> &fields)
{
    beginResetModel();
    m_fields = fields;
    // Rows and problems are cleared too, since they follow the old field list.
    m_rows.clear();
    m_problems.clear();
    m_cellProblems.clear();
    m_refusedRows.clear();
    endResetModel();
}

void ImportPreviewModel::setRows(const QList<ImportRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    m_problems.clear();
    m_cellProblems.clear();
    m_refusedRows.clear();
    endResetModel();
}

void ImportPreviewModel::setProblems(const QList<ImportProblem> &problems)
{
    m_problems = problems;
    m_cellProblems.clear();
    m_refusedRows.clear();
    for (const ImportProblem &problem : problems) {
        m_refusedRows.insert(problem.row);
        // Several problems on one cell are joined with line breaks. A row with any problem, even
        // one naming a single cell, is marked refused.
        QString &text = m_cellProblems[cellKey(problem.row, problem.field)];
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + problem.message;
    }
    // The background and tool tip of any cell may change. The guard avoids building an index for
    // row -1 when there are no rows.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, int(m_fields.size()) - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
    // Repaints the refused colour of the row headers; with no rows the range is 0 to 0.
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, int(m_rows.size()) - 1));
}

void ImportPreviewModel::setValue(const QList<int> &rows, int field, const QString &value)
{
    if (field < 0 || field >= m_fields.size())
        return;
    for (const int row : rows) {
        if (row < 0 || row >= m_rows.size())
            continue;
        QStringList &values = m_rows[row].values;
        // A short value list is padded with empty strings up to the field, so a row read with
        // fewer cells can still be set.
        while (values.size() <= field)
            values << QString();
        values[field] = value;
        emit dataChanged(index(row, field), index(row, field));
    }
    // Emitted with every requested row, including any skipped as out of range.
    emit edited(rows);
}

void ImportPreviewModel::removeRowsAt(QList<int> rows)
{
    // From the last one up, so the numbers of the rows still to go stay right.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Duplicates are dropped after the sort, so a row listed twice is not removed twice, which
    // would take its neighbour.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row < 0 || row >= m_rows.size())
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    emit edited({});
}

QString ImportPreviewModel::problemAt(int row, int field) const
{
    const QString cell = m_cellProblems.value(cellKey(row, field));
    const QString whole = m_cellProblems.value(cellKey(row, -1));
    // The whole-row message comes first, then the cell's own; either one alone is returned as it
    // is.
    return cell.isEmpty() ? whole : whole.isEmpty() ? cell : whole + QStringLiteral("\n") + cell;
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows.at(index.row()).values.value(index.column());
    case Qt::BackgroundRole:
        // A whole-row problem paints every cell of that row.
        return problemAt(index.row(), index.column()).isEmpty() ? QVariant()
                                                                : QBrush(ProblemColour);
    case Qt::ToolTipRole: {
        const QString problem = problemAt(index.row(), index.column());
        return problem.isEmpty() ? QVariant() : QVariant(problem);
    }
    default:
        return {};
    }
}

bool ImportPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString().trimmed();
    // The text is trimmed before the comparison, so an edit that only adds spaces emits no edited
    // and starts no recheck.
    if (text == m_rows.value(index.row()).values.value(index.column()))
        return true;
    setValue({index.row()}, index.column(), text);
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return m_fields.value(section).caption;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    // The vertical header shows the worksheet row number, not the model index, so deleted rows
    // leave gaps in the numbering.
    if (section >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.at(section).sheetRow;
    if (role == Qt::BackgroundRole) {
        return m_refusedRows.contains(section) ? QVariant(QBrush(ProblemColour)) : QVariant();
    }
    return {};
}
