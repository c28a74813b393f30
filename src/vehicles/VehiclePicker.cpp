/*
 * A modal picker listing the in-service vehicles of T_cars, narrowed by three typed filters and by
 * the group panel's filter. Typing, the search button, F8 and every group change run refresh,
 * which rebuilds the statement through statement and opens its rows in the grid. 确定 or a double
 * click sets m_confirmed before accepting, and PickVehicle reads the current row only when that
 * flag is set. pickInto wraps this for an editor's plate box. 新增车辆 opens the vehicle editor on the
 * picker's rows.
 */
#include "VehiclePicker.h"

#include "VehicleEditor.h"
#include "VehicleGroups.h"

#include "app/UnitFilter.h"
#include "app/WindowPlacement.h"
#include "forms/GroupPanel.h"
#include "forms/SearchBar.h"
#include "grids/DataGrid.h"
#include "widgets/WindowKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Auto-default is off so that no bar button becomes the default when it takes focus, and none
// catches Enter.
QPushButton *button(QWidget *bar, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

VehiclePicker::VehiclePicker(QWidget *parent)
    : ListWindow(QStringLiteral("TDLGcarXZ"), Caption, LayoutKey, parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The three boxes search as typed, each its own field.
    auto *top = new SearchBar(SearchBar::WhileTyping);
    edtCode = top->addFilterBox(QStringLiteral("车    牌："), QStringLiteral("edtCode"));
    edtXingHao = top->addFilterBox(QStringLiteral("型    号："), QStringLiteral("edtXingHao"));
    edtFDJcode = top->addFilterBox(QStringLiteral("发 动 机："), QStringLiteral("edtFDJcode"));
    QToolButton *find = top->addSearchButton(QStringLiteral("查询(F8)"), QStringLiteral("sbFind"));
    top->addStretch();
    top->addPanelToggle(QStringLiteral("SpeedButton4"));
    setSearchBar(top);

    // The panel's callback reruns the query with its new filter.
    GroupPanel *groups = addGroupPanel([this] { refresh(); });
    groups->setTypes(VehicleGroups::all());

    auto *bottom = new QWidget;
    auto *buttons = new QHBoxLayout(bottom);
    QPushButton *BitBtn4 = button(bottom, QStringLiteral("新增车辆"), "BitBtn4");
    QPushButton *BitBtn1 = button(bottom, QStringLiteral("确定"), "BitBtn1");
    QPushButton *BitBtn2 = button(bottom, QStringLiteral("关闭"), "BitBtn2");
    buttons->addWidget(BitBtn4);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    setBottomBar(bottom);
    statusBar()->hide();

    connect(top, &SearchBar::searchRequested, this, &VehiclePicker::refresh);
    connect(BitBtn4, &QPushButton::clicked, this, &VehiclePicker::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &VehiclePicker::confirm);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a row confirms exactly as 确定 does.
    connect(grid(), &DataGrid::rowDoubleClicked, this, &VehiclePicker::confirm);
    keys()->bind(Qt::Key_F8, find).bind(Qt::Key_Escape, BitBtn2);
    resize(681, 473);
}

SqlStatement VehiclePicker::statement(const QString &plate, const QString &model,
                                      const QString &engine, const SqlStatement &group)
{
    // Records go only to vehicles the record lists show: in service, of the operator's units.
    SqlStatement s(QStringLiteral("select * from T_cars where (F_useFlag = false) "));
    s.append(unitFilter(UnitFilter::Car));
    // Each trimmed, non-blank text adds a contains condition on its column, bound to a parameter
    // named "q" plus the column. For example, plate " A1 " adds "and F_code" with parameter
    // qF_code and matches A1 anywhere in the plate. Blank texts add nothing.
    const std::pair<const char *, QString> filters[] = {
        {"F_code", plate}, {"F_xingHao", model}, {"F_FDJcode", engine}};
    for (const auto &[field, text] : filters) {
        const QString typed = text.trimmed();
        if (!typed.isEmpty())
            s.appendLike(QStringLiteral("and ") + QLatin1String(field),
                         QStringLiteral("q") + QLatin1String(field), typed,
                         SqlStatement::Like::Contains);
    }
    // The group condition comes after the typed ones, and the rows are ordered by plate.
    s.append(group);
    s.append(QStringLiteral("order by f_code"));
    return s;
}

void VehiclePicker::firstShow()
{
    // The group list is filled when the window is first shown, not in the constructor.
    groupPanel()->fillGroupList(0);
}

void VehiclePicker::refresh()
{
    openRows(
        statement(edtCode->text(), edtXingHao->text(), edtFDJcode->text(), groupPanel()->filter()));
}

std::optional<VehiclePicker::Picked> VehiclePicker::PickVehicle()
{
    // The flag is reset so that a confirm from an earlier exec of the same picker does not carry
    // over.
    m_confirmed = false;
    exec();
    // Closing through 关闭, Escape or the window frame leaves the flag false. An empty list or no
    // current row gives nothing even after 确定.
    if (!m_confirmed || rows()->isEmpty() || rows()->currentRow() < 0)
        return std::nullopt;
    // The id and plate are read from the grid's current row.
    return Picked{rows()->fieldValue(u"F_ID").toLongLong(), rows()->fieldText(u"F_Code")};
}

void VehiclePicker::pickInto(QWidget *owner, qint64 &vehicleId, QLineEdit *plate)
{
    VehiclePicker picker(owner);
    // When nothing is picked, vehicleId and the plate text stay as they were.
    if (const auto picked = picker.PickVehicle()) {
        vehicleId = picked->id;
        plate->setText(picked->plate);
    }
}

void VehiclePicker::confirm()
{
    // The flag is set before accept because PickVehicle tests it once exec returns.
    m_confirmed = true;
    accept();
}

void VehiclePicker::BitBtn4Click()
{
    VehicleEditor editor(this);
    DispFormPos(&editor, 1);
    editor.FromPicker = true;
    // The editor works on the picker's own rows and is marked as opened from the picker before
    // OpenEditor runs.
    editor.setSource(rows());
    editor.OpenEditor(false);
}
