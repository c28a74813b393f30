/*
 * Composes a grid widget from a GridModel over a DataSet, a GridView with a GridHeader, a
 * GridFooter, and a separate horizontal scroll bar below the footer. Columns live in the model as
 * GridColumn values. Column changes go through the model, and applyColumnsToView pushes widths and
 * visibility to the header and view, with m_applying keeping the header signals this raises from
 * feeding back. The current row is kept in step in both directions between the view and the data
 * set, with m_syncing breaking the loop. Title clicks cycle a column's sort marker and can re-sort
 * the data set.
 */
#include "DataGrid.h"

#include <QAbstractItemDelegate>

#include "GridFooter.h"
#include "GridHeader.h"
#include "GridLayouts.h"
#include "GridModel.h"
#include "GridView.h"
#include "TitleClickSort.h"
#include "app/Messages.h"
#include "db/DataSet.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

DataGrid::DataGrid(QWidget *parent) : QWidget(parent)
{
    m_model = new GridModel(this);
    m_view = new GridView(this);
    m_header = new GridHeader(m_view);
    m_view->setHorizontalHeader(m_header);
    m_view->setModel(m_model);
    // The view's own bar would sit between the rows and the footer; a twin below the footer
    // scrolls it instead.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_footer = new GridFooter(m_view, m_model, this);
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    // Hidden until the view's own bar reports a scrollable range.
    m_hScroll->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_hScroll);
    // The footer stays hidden until applyColumnsToView finds a column with a footer type.
    m_footer->hide();

    QScrollBar *inner = m_view->horizontalScrollBar();
    // Mirrors the range and steps of the view's bar, and shows only when max > min, that is, when
    // the columns are wider than the viewport.
    connect(inner, &QScrollBar::rangeChanged, this, [this, inner](int min, int max) {
        m_hScroll->setRange(min, max);
        m_hScroll->setPageStep(inner->pageStep());
        m_hScroll->setSingleStep(inner->singleStep());
        m_hScroll->setVisible(max > min);
    });
    // The two bars are linked both ways; setValue emits nothing when the value is unchanged, so
    // the pair does not loop.
    connect(inner, &QScrollBar::valueChanged, m_hScroll, &QScrollBar::setValue);
    connect(m_hScroll, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);

    connect(m_header, &QHeaderView::sectionClicked, this, &DataGrid::clickTitle);
    connect(m_header, &QHeaderView::sectionMoved, this, &DataGrid::onSectionMoved);
    connect(m_header, &QHeaderView::sectionResized, this, &DataGrid::onSectionResized);
    connect(m_view, &GridView::currentRowChanged, this, &DataGrid::onViewCurrentChanged);
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowDoubleClicked(index.row()); });
    // A reset loses the view's selection, so the column widths and hidden flags are applied again
    // and the data set's current row is selected again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnsToView();
        if (m_dataSet)
            onDataSetCurrentChanged(m_dataSet->currentRow());
    });

    m_menu = new QMenu(this);
    m_chooseColumns = m_menu->addAction(ChooseColumnsCaption);
    m_chooseColumns->setObjectName(QStringLiteral("N1"));
    m_saveLayout = m_menu->addAction(SaveLayoutCaption);
    m_saveLayout->setObjectName(QStringLiteral("N2"));
    connect(m_chooseColumns, &QAction::triggered, this, [this] { ChooseGridColumns(this); });
    connect(m_saveLayout, &QAction::triggered, this, &DataGrid::saveLayoutAsked);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &DataGrid::showPopup);
    // Focusing the grid puts the keyboard focus on the table.
    setFocusProxy(m_view);
}

DataGrid::~DataGrid() = default;

void DataGrid::setDataSet(DataSet *dataSet)
{
    // Setting the same set again does nothing, which avoids a needless model reset.
    if (m_dataSet == dataSet)
        return;
    // Drops every connection from the old set to this grid.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    if (m_dataSet)
        connect(m_dataSet, &DataSet::currentChanged, this, &DataGrid::onDataSetCurrentChanged);
    m_model->setDataSet(dataSet); // resets the view, which then takes the set's current row
}

DataSet *DataGrid::dataSet() const
{
    return m_dataSet;
}

QTableView *DataGrid::view() const
{
    return m_view;
}

const std::vector<GridColumn> &DataGrid::columns() const
{
    return m_model->columns();
}

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    m_model->setColumns(std::move(columns));
    emit columnsChanged();
}

void DataGrid::addColumn(const GridColumn &column)
{
    // Copies the whole list, appends to it and replaces it, so each added column goes through
    // setColumns and emits columnsChanged.
    std::vector<GridColumn> all = columns();
    all.push_back(column);
    setColumns(std::move(all));
}

int DataGrid::columnIndex(QStringView field) const
{
    const std::vector<GridColumn> &all = columns();
    // The match is case-insensitive and the first match wins; the result is -1 when nothing
    // matches.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (QStringView(all[i].fieldName).compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const GridColumn *DataGrid::column(QStringView field) const
{
    const int index = columnIndex(field);
    // Points into the list that columns() returns, so hold it only while the columns are
    // unchanged.
    return index < 0 ? nullptr : &columns()[std::size_t(index)];
}

void DataGrid::setColumn(int index, const GridColumn &column)
{
    if (index < 0 || index >= columnCount())
        return;
    // A single-column change is applied to the view explicitly here.
    m_model->setColumn(index, column);
    applyColumnsToView();
    emit columnsChanged();
}

void DataGrid::setColumnVisible(int index, bool visible)
{
    // Nothing is done when the flag is already as asked, which spares an apply and a
    // columnsChanged.
    if (index < 0 || index >= columnCount() || columnAt(index).visible == visible)
        return;
    GridColumn c = columnAt(index);
    c.visible = visible;
    setColumn(index, c);
}

void DataGrid::setColumnWidth(int index, int width)
{
    if (index < 0 || index >= columnCount())
        return;
    GridColumn c = columnAt(index);
    c.width = width;
    setColumn(index, c);
}

void DataGrid::setDisplayFormatWhere(const std::function<bool(const QString &)> &test,
                                     const QString &displayFormat)
{
    std::vector<GridColumn> all = columns();
    bool changed = false;
    for (GridColumn &c : all) {
        // The test receives the lowercased name, so "F_Date" is tested as "f_date".
        if (test(c.fieldName.toLower())) {
            c.displayFormat = displayFormat;
            changed = true;
        }
    }
    // The model is replaced only when at least one column matched.
    if (changed)
        setColumns(std::move(all));
}

void DataGrid::applyColumnsToView()
{
    // The resizes and hides below raise header signals; m_applying makes onSectionResized and
    // onSectionMoved ignore them.
    m_applying = true;
    const std::vector<GridColumn> &all = columns();
    for (int i = 0; i < int(all.size()); ++i) {
        const GridColumn &c = all[std::size_t(i)];
        // A width of 0 or less leaves the header's current size in place.
        if (m_header->sectionSize(i) != c.width && c.width > 0)
            m_header->resizeSection(i, c.width);
        // Equal values mean the view disagrees with the column: for example, visible true while
        // hidden true gets unhidden.
        if (m_view->isColumnHidden(i) == c.visible)
            m_view->setColumnHidden(i, !c.visible);
    }
    m_header->titlesChanged();
    m_footer->setVisible(hasFooter());
    m_footer->update();
    m_applying = false;
}

void DataGrid::onSectionMoved(int logical, int oldVisual, int newVisual)
{
    if (m_applying)
        return;
    // The header keeps visual and logical order equal: undo its own move, then move the column.
    m_applying = true;
    // For example, dragging visual 3 to visual 1 is undone here, then the model moves column 3 to
    // 1, so logical index i stays at visual position i.
    m_header->moveSection(newVisual, oldVisual);
    m_applying = false;
    Q_UNUSED(logical);
    // Taken before the model move and re-selected after it, so the current cell is set again on
    // the moved columns.
    const int current = currentRow();
    m_model->moveColumn(oldVisual, newVisual);
    if (current >= 0)
        onDataSetCurrentChanged(current);
    emit columnsChanged();
}

void DataGrid::onSectionResized(int logical, int, int newSize)
{
    // Hiding a column reports a size of 0; the hidden-section and size checks keep that from
    // overwriting its stored width.
    if (m_applying || logical < 0 || logical >= columnCount() ||
        m_header->isSectionHidden(logical) || newSize <= 0)
        return;
    GridColumn c = columnAt(logical);
    if (c.width == newSize)
        return;
    c.width = newSize;
    m_applying = true;
    m_model->setColumn(logical, c);
    m_applying = false;
}

QString DataGrid::cellText(int row, int column) const
{
    return m_model->cellText(row, column);
}

QString DataGrid::defaultCellText(int row, int column) const
{
    return m_model->defaultCellText(row, column);
}

void DataGrid::setCellTextHook(CellTextHook hook)
{
    m_model->setCellTextHook(std::move(hook));
}

void DataGrid::setRowPaintHook(RowPaintHook hook)
{
    m_model->setRowPaintHook(std::move(hook));
}

void DataGrid::markRowsWhere(const QString &field)
{
    // The field is looked up by name on each call, so the hook keeps working after the data set or
    // its fields change.
    setRowPaintHook([this, field](int row) -> std::optional<RowStyle> {
        if (!m_dataSet)
            return std::nullopt;
        const int column = m_dataSet->fieldIndex(field);
        if (column < 0)
            return std::nullopt;
        const QVariant v = m_dataSet->value(row, column);
        // A string is marked when it is "true" in any case or "1", so "TRUE" marks while "0" and
        // "2" do not; other types are marked when their number is non-zero.
        const bool marked =
            v.typeId() == QMetaType::QString
                ? (v.toString().compare(u"true", Qt::CaseInsensitive) == 0 || v.toString() == u"1")
                : m_dataSet->number(row, column) != 0.0;
        if (!marked)
            return std::nullopt;
        // A marked row gets red together with the palette's button colour.
        return RowStyle{QColor(Qt::red), palette().color(QPalette::Button)};
    });
}

bool DataGrid::hasFooter() const
{
    // A single column with a footer type is enough to show the footer.
    for (const GridColumn &c : columns())
        if (c.footerType != GridColumn::Footer::None)
            return true;
    return false;
}

QString DataGrid::footerText(int column) const
{
    return m_model->footerText(column);
}

void DataGrid::clickTitle(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // Emitted before the sort checks, so windows hear every title click, even when sorting is off
    // or the set is inactive.
    emit titleClicked(column);
    if (!m_sortOnTitleClick || !m_dataSet || !m_dataSet->isActive())
        return;
    GridColumn c = columnAt(column);
    // The marker cycles and is stored even for a field that cannot sort rows, and the header
    // repaints to show it.
    c.sortMarker = TitleClickSort::nextMarker(c.sortMarker);
    m_model->setColumn(column, c);
    m_header->viewport()->update();
    if (!TitleClickSort::sortsRows(c.fieldName))
        return;
    sortRows(TitleClickSort::sortText(c.fieldName, c.sortMarker));
    // The operator sorted to see the top of the new order: its first row becomes current.
    m_dataSet->first();
    m_view->scrollToTop();
}

void DataGrid::sortRows(const QString &sortText)
{
    if (m_dataSet)
        m_dataSet->setSort(sortText);
}

int DataGrid::currentRow() const
{
    return m_dataSet ? m_dataSet->currentRow() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    if (m_dataSet)
        m_dataSet->moveTo(row);
}

void DataGrid::onViewCurrentChanged(int row)
{
    // moveTo raises the set's currentChanged; m_syncing stops that from echoing back into the
    // view.
    if (m_syncing || !m_dataSet || row < 0 || row == m_dataSet->currentRow())
        return;
    m_syncing = true;
    m_dataSet->moveTo(row);
    m_syncing = false;
    emit currentRowChanged(row);
}

void DataGrid::onDataSetCurrentChanged(int row)
{
    if (m_syncing)
        return;
    m_syncing = true;
    QItemSelectionModel *selection = m_view->selectionModel();
    // A row of -1, or any row past the end, clears the selection.
    if (row < 0 || row >= m_model->rowCount()) {
        selection->clear();
    } else {
        // The current column is kept when it is visible; otherwise the first visible one is used.
        // For example, with columns 0 and 1 hidden of 3, column 2 is chosen. The loop never passes
        // the last column.
        int column = m_view->currentIndex().isValid() ? m_view->currentIndex().column() : -1;
        if (column < 0 || m_view->isColumnHidden(column)) {
            column = 0;
            while (column < columnCount() - 1 && m_view->isColumnHidden(column))
                ++column;
        }
        const QModelIndex index = m_model->index(row, column);
        if (index.isValid()) {
            // Selects the whole row, not just the cell.
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
            m_view->scrollTo(index);
        }
    }
    m_syncing = false;
    // Emitted even for -1, so listeners also hear that there is no current row.
    emit currentRowChanged(row);
}

void DataGrid::setMultiSelect(bool on)
{
    m_view->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
}

bool DataGrid::multiSelect() const
{
    return m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    // In single selection, only the current row is returned, or nothing when there is none.
    if (!multiSelect()) {
        if (currentRow() >= 0)
            rows.append(currentRow());
        return rows;
    }
    // Ranges over different columns of the same row list that row twice, so the rows are sorted
    // and de-duplicated: {3, 1, 3} gives {1, 3}.
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void DataGrid::commitCellEdit()
{
    QTableView *table = view();
    const QModelIndex index = table->currentIndex();
    if (QWidget *editor = table->indexWidget(index)) {
        QAbstractItemDelegate *delegate = table->itemDelegateForIndex(index);
        // Writes the editor's text to the model before the editor closes; NoHint moves to no other
        // cell.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::cancelCellEdit()
{
    QTableView *table = view();
    const QModelIndex index = table->currentIndex();
    // Closes the editor without commitData, so the typed text is discarded.
    if (QWidget *editor = table->indexWidget(index))
        emit table->itemDelegateForIndex(index)->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::setEditable(bool on)
{
    m_editable = on;
    m_model->setEditable(on);
    // Editing starts on a double click, on the platform's edit key, or on any typed key.
    m_view->setEditTriggers(on ? QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
}

void DataGrid::saveLayoutAsked()
{
    // The layout is saved under m_layoutKey only after a Yes.
    if (ShowMess(this, SaveLayoutQuestion, MessageKind::Question) == Answer::Yes)
        SaveGridLayout(this, m_layoutKey);
}

void DataGrid::showPopup(const QPoint &pos)
{
    // The position arrives in viewport coordinates, so it is mapped from the viewport to global
    // coordinates.
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}
