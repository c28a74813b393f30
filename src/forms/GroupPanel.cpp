/*
 * Shows the values of one grouping type under an All row and asks its owner to refresh whenever
 * the chosen group changes. setTypes fills the type box, and fillGroupList reads the chosen type's
 * values with its query and resets the model. reloadValues rereads the values while keeping the
 * chosen one if it still exists. m_filling mutes the box and selection signals that the panel
 * raises itself, so fillGroupList emits refreshRequested exactly once and reloadValues at most
 * once. filter turns the choice into an "and field = :groupValue" clause, empty for All.
 */
#include "GroupPanel.h"

#include "GroupListModel.h"

#include "app/DataModule.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

GroupPanel::GroupPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    setFixedWidth(PanelWidth);
    m_model = new GroupListModel(this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("vleList"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(20);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Column 0 is a fixed 29-pixel column and column 1 takes the rest, so the list never scrolls
    // sideways.
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->setColumnWidth(0, 29);

    m_typeBox = new QComboBox(this);
    m_typeBox->setObjectName(QStringLiteral("cbbListType"));
    m_refresh = new QPushButton(RefreshCaption, this);
    m_refresh->setObjectName(QStringLiteral("Button1"));
    m_refresh->setAutoDefault(false);

    // The strip under the list: the type box over the button, each the panel's width, so that
    // the longest type caption shows whole.
    auto *strip = new QVBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    strip->addWidget(m_typeBox);
    strip->addWidget(m_refresh);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_list, 1);
    layout->addLayout(strip);

    // Box changes made by setTypes or fillGroupList are ignored; a user's choice refills the list.
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling)
            fillGroupList(index);
    });
    connect(m_refresh, &QPushButton::clicked, this, [this] { fillGroupList(currentType()); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GroupPanel::onRowChosen);
}

void GroupPanel::setTypes(QList<GroupType> types)
{
    m_types = std::move(types);
    // Adding items moves the box's index, and that change is muted here, so the owner must call
    // fillGroupList to show the first type's values.
    m_filling = true;
    m_typeBox->clear();
    for (const GroupType &type : m_types)
        m_typeBox->addItem(type.item);
    m_filling = false;
}

void GroupPanel::fillGroupList(int typeIndex)
{
    // Out-of-range indexes, including -1 from an empty box, do nothing.
    if (typeIndex < 0 || typeIndex >= m_types.size())
        return;
    QStringList values = readValues(typeIndex);
    m_filling = true;
    if (m_typeBox->currentIndex() != typeIndex)
        m_typeBox->setCurrentIndex(typeIndex);
    m_model->reset(AllRow, std::move(values), m_types.at(typeIndex).title);
    // Row 0 is the All row. The single emit after the block replaces the currentRowChanged signal
    // that m_filling muted.
    m_list->setCurrentIndex(m_model->index(0, 1));
    m_filling = false;
    emit refreshRequested();
}

void GroupPanel::reloadValues()
{
    const int type = currentType();
    if (type < 0 || type >= m_types.size())
        return;
    const bool all = isAll();
    const QString chosen = currentValue();
    QStringList values = readValues(type);
    // The model row is the value's index plus 1, because row 0 is All. A chosen value at index 2
    // goes to row 3, and a vanished value gives indexOf -1, so row 0.
    const int row = all ? 0 : int(values.indexOf(chosen)) + 1; // 0 also when the value is gone
    m_filling = true;
    m_model->reset(AllRow, std::move(values), m_types.at(type).title);
    m_list->setCurrentIndex(m_model->index(row, 1));
    m_filling = false;
    // Emits only when the chosen value vanished and the choice fell back to All, since only then
    // does the filter change.
    if (row == 0 && !all)
        emit refreshRequested();
}

QStringList GroupPanel::readValues(int typeIndex) const
{
    QStringList values;
    DataSet rows;
    // A failed query gives an empty list of values.
    if (dm().OpenQuery(m_types.at(typeIndex).query(), rows)) {
        values.reserve(rows.rowCount());
        for (int row = 0; row < rows.rowCount(); ++row)
            values << rows.text(row, 0);
    }
    return values;
}

int GroupPanel::currentType() const
{
    return m_typeBox->currentIndex();
}

bool GroupPanel::isAll() const
{
    // Both row 0 and no current row (-1) count as All.
    return m_list->currentIndex().row() <= 0;
}

QString GroupPanel::currentValue() const
{
    return isAll() ? QString() : m_model->value(m_list->currentIndex().row());
}

void GroupPanel::chooseRow(int row)
{
    m_list->setCurrentIndex(m_model->index(row, 1));
}

int GroupPanel::rowCount() const
{
    return m_model->rowCount();
}

QString GroupPanel::valueAt(int row) const
{
    return m_model->value(row);
}

SqlStatement GroupPanel::filter() const
{
    const int type = currentType();
    if (isAll() || type < 0 || type >= m_types.size())
        return {};
    // The type's field goes into the text and the chosen value is bound; field F_Type with value X
    // gives "and F_Type = :groupValue " with groupValue bound to X.
    return SqlStatement(QStringLiteral("and ") + m_types.at(type).field +
                            QStringLiteral(" = :groupValue "),
                        {{QStringLiteral("groupValue"), currentValue()}});
}

void GroupPanel::onRowChosen()
{
    if (!m_filling)
        emit refreshRequested();
}
