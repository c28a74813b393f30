/*
 * Adapts a DataSet and a list of GridColumn to a Qt table model. prepareColumns rebuilds two
 * vectors parallel to the columns, the data-set field index and a CellFormatter, after every
 * column change, data-set change or data-set reset. Cell rows are in sort order and are mapped to
 * stored rows through sourceRow. Footer sums are cached per field until the data set's revision
 * changes. Row styles are cached for one row at a time. Edits arrive through setData, which
 * converts numeric text before DataSet::setValue.
 */
#include "GridModel.h"

#include "db/DataSet.h"

#include <QBrush>

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

void GridModel::setDataSet(DataSet *dataSet)
{
    // Setting the same data set again does nothing, so the view is not reset.
    if (m_dataSet == dataSet)
        return;
    beginResetModel();
    // Drops every connection from the old set to this model, including the destroyed handler, so a
    // replaced set can no longer reset it.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    if (m_dataSet) {
        connect(m_dataSet, &DataSet::rowsReset, this, &GridModel::dataSetReset);
        connect(m_dataSet, &DataSet::rowChanged, this, &GridModel::dataSetRowChanged);
        // A destroyed set leaves the model with no fields. Cells then show empty, and Sum footers
        // show zero.
        connect(m_dataSet, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_dataSet = nullptr;
            prepareColumns();
            endResetModel();
            emit footerChanged();
        });
    }
    prepareColumns();
    endResetModel();
    emit footerChanged();
}

void GridModel::setColumns(std::vector<GridColumn> columns)
{
    // A full reset, because the number of columns may change.
    beginResetModel();
    m_columns = std::move(columns);
    prepareColumns();
    endResetModel();
    emit footerChanged();
}

void GridModel::setColumn(int index, const GridColumn &column)
{
    // Out-of-range indexes are ignored. The column count stays the same, so only the header and
    // that column's cells are refreshed, not the whole model.
    if (index < 0 || index >= int(m_columns.size()))
        return;
    m_columns[std::size_t(index)] = column;
    // Every column's cache is rebuilt, even though only one column changed.
    prepareColumns();
    emit headerDataChanged(Qt::Horizontal, index, index);
    if (rowCount() > 0)
        emit dataChanged(this->index(0, index), this->index(rowCount() - 1, index));
    emit footerChanged();
}

// `to` is the final index of the moved column. For example, moving 0 to 2 in [A,B,C,D] erases A to
// give [B,C,D], then inserts at 2 to give [B,C,A,D].
void GridModel::moveColumn(int from, int to)
{
    const int count = int(m_columns.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    // Reset, because every column-indexed cache and view section after the smaller index shifts.
    beginResetModel();
    GridColumn moved = std::move(m_columns[std::size_t(from)]);
    m_columns.erase(m_columns.begin() + from);
    m_columns.insert(m_columns.begin() + to, std::move(moved));
    prepareColumns();
    endResetModel();
    emit footerChanged();
}

int GridModel::fieldIndex(int column) const
{
    // Gives -1 for an index out of range, or for a column whose field the data set lacks.
    return column >= 0 && column < int(m_fieldIndex.size()) ? m_fieldIndex[std::size_t(column)]
                                                            : -1;
}

void GridModel::setCellTextHook(DataGrid::CellTextHook hook)
{
    m_cellTextHook = std::move(hook);
    // The hook can change the text of any cell, so the whole table is repainted.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::setRowPaintHook(DataGrid::RowPaintHook hook)
{
    m_rowPaintHook = std::move(hook);
    // Forgets the cached style so that the new hook is asked.
    m_styleRow = -1;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::prepareColumns()
{
    m_fieldIndex.clear();
    m_formatters.clear();
    for (const GridColumn &c : m_columns) {
        // Without a data set, every field index is -1, so the column's cells stay empty.
        m_fieldIndex.push_back(m_dataSet ? m_dataSet->fieldIndex(c.fieldName) : -1);
        m_formatters.push_back(CellFormatter::forColumn(c.fieldName, c.displayFormat, m_dataSet));
    }
    m_styleRow = -1;
}

void GridModel::dataSetReset()
{
    beginResetModel();
    prepareColumns(); // new rows may bring other fields
    endResetModel();
    emit footerChanged();
}

void GridModel::dataSetRowChanged(int row)
{
    // A changed row may now paint differently and change a sum, so both caches are refreshed.
    m_styleRow = -1;
    if (columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit footerChanged();
}

QString GridModel::defaultCellText(int row, int column) const
{
    const int field = fieldIndex(column);
    // Missing fields and rows outside the data set give an empty text, with no call to the
    // formatter.
    if (!m_dataSet || field < 0 || row < 0 || row >= m_dataSet->rowCount())
        return {};
    return m_formatters[std::size_t(column)].text(m_dataSet->rows(), m_dataSet->sourceRow(row),
                                                  field);
}

QString GridModel::cellText(int row, int column) const
{
    return m_cellTextHook ? m_cellTextHook(row, column) : defaultCellText(row, column);
}

QString GridModel::footerText(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return {};
    const GridColumn &c = m_columns[std::size_t(column)];
    // Sum falls out of the switch to the code below; None and Text return here.
    switch (c.footerType) {
    case GridColumn::Footer::None:
        return {};
    case GridColumn::Footer::Text:
        return c.footerValue;
    case GridColumn::Footer::Sum:
        break;
    }
    const int field = fieldIndex(column);
    if (!m_dataSet || field < 0)
        return m_formatters[std::size_t(column)].numberText(0.0);
    // m_sums holds one slot per data-set column and is cleared when the revision or the column
    // count differs. Each field is then summed at most once per revision, even when two columns
    // show it.
    if (m_sumRevision != m_dataSet->revision() ||
        m_sums.size() != std::size_t(m_dataSet->columnCount())) {
        m_sums.assign(std::size_t(m_dataSet->columnCount()), std::nullopt);
        m_sumRevision = m_dataSet->revision();
    }
    std::optional<double> &sum = m_sums[std::size_t(field)];
    if (!sum)
        sum = m_dataSet->sum(field);
    return m_formatters[std::size_t(column)].numberText(*sum);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet ? 0 : m_dataSet->rowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

std::optional<DataGrid::RowStyle> GridModel::rowStyle(int row) const
{
    if (!m_rowPaintHook)
        return std::nullopt;
    // data() asks for the style once per cell and per role. This one-entry cache lets a run of
    // cells in the same row call the hook only once.
    if (row != m_styleRow) {
        m_style = m_rowPaintHook(row);
        m_styleRow = row;
    }
    return m_style;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataSet || index.row() >= m_dataSet->rowCount())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), column);
    // The editor gets the stored text of the field, not the formatted display text.
    case Qt::EditRole: {
        const int field = fieldIndex(column);
        return field < 0 ? QVariant() : QVariant(m_dataSet->text(index.row(), field));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[std::size_t(column)].alignment);
    case Qt::ForegroundRole:
        if (const auto style = rowStyle(index.row()); style && style->foreground.isValid())
            return QBrush(style->foreground);
        return {};
    case Qt::BackgroundRole:
        if (const auto style = rowStyle(index.row()); style && style->background.isValid())
            return QBrush(style->background);
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[std::size_t(section)].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell is editable only when editing is on, its column is not read-only and its field
    // exists.
    if (m_editable && !m_columns[std::size_t(index.column())].readOnly &&
        fieldIndex(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Reuses flags(), so read-only columns and missing fields reject edits here too.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !m_dataSet)
        return false;
    const int field = fieldIndex(index.column());
    const ResultSet &rows = m_dataSet->rows();
    const QString type = rows.declaredType(field).toUpper();
    const ResultSet::Kind kind = rows.kind(m_dataSet->sourceRow(index.row()), field);
    // Numeric when the stored value is an integer or a real, or when the declared type contains a
    // listed fragment. For example, "BIGINT" matches "INT".
    const bool numeric = kind == ResultSet::Kind::Integer || kind == ResultSet::Kind::Real ||
                         type.contains(u"INT") || type.contains(u"REAL") ||
                         type.contains(u"FLOA") || type.contains(u"DOUB") ||
                         type.contains(u"NUM") || type.contains(u"MONEY");
    QVariant stored = value;
    // Only string input is converted. Empty text stores null. "12" in an INT column stores 12,
    // while in a REAL column it skips the integer step and stores 12.0. "12.5" in an INT column
    // fails toLongLong and stores 12.5.
    if (numeric && value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        if (text.isEmpty()) {
            stored = QVariant();
        } else if (const qint64 i = text.toLongLong(&ok); ok && !type.contains(u"REAL")) {
            stored = i;
        } else if (const double d = text.toDouble(&ok); ok) {
            stored = d;
        } else {
            return false; // not a number: keep what the cell holds
        }
    }
    // Writes with the sort-order row and the cached field index.
    m_dataSet->setValue(index.row(), field, stored);
    return true;
}
