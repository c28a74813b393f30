/*
 * Adds or changes a service schedule record. Its fields are the repair type, the km and month
 * intervals, the vehicle type, the plate and a memo, plus a hidden mainID field bound to
 * VehicleId. Each ServiceSchedules rule becomes a check that runs on typed(), a snapshot of the
 * inputs at check time. control() maps a rule's or a refusal's Input to the name of its control.
 * settleInSave hands the typed schedule to ServiceSchedules::settle and, on success, writes the
 * settled vehicle id and whole months into the saved values. The plate's pick button runs the
 * vehicle picker, which sets VehicleId and the plate.
 */
#include "ServiceScheduleEditor.h"

#include "codes/CodePick.h"
#include "codes/CodePickButtons.h"
#include "db/DataSet.h"
#include "forms/EditorParts.h"
#include "forms/FieldInputs.h"
#include "forms/FieldRows.h"
#include "vehicles/VehiclePicker.h"
#include "widgets/NumberEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using ServiceSchedules::Input;

// An input with a unit word after it ("公里", "个月").
QWidget *withUnit(QWidget *input, const QString &unit)
{
    // The box is created under the input's parent. Adding the input to the box's layout moves it
    // into the box.
    auto *box = new QWidget(input->parentWidget());
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(input, 1);
    line->addWidget(new QLabel(unit, box));
    return box;
}

} // namespace

ServiceScheduleEditor::ServiceScheduleEditor(QWidget *parent)
    : EditorDialog(WindowClass, ServiceSchedules::Table,
                   {Title, QStringLiteral("增加保养计划！"), QStringLiteral("修改保养计划！")},
                   parent)
{
    using K = FieldKind;
    // The F_mainID row has no control. It loads into VehicleId and saves from it through the two
    // lambdas.
    const QList<EditorField> fields{
        fieldRow("F_WXtype", "WXtype", "cbbWXtype", K::PickList),
        fieldRow("F_everyKm", "everyKm", "edtEveryKm", K::Number),
        fieldRow("F_everyMonths", "everyMonths", "edtEveryMonths", K::Number),
        fieldRow("F_CLtype", "CLtype", "cbbCLtype", K::PickList),
        {QStringLiteral("F_mainID"),
         QStringLiteral("mainID"),
         {},
         K::Value,
         false,
         [this] { return QVariant(VehicleId); },
         [this](const QVariant &v) { VehicleId = v.toLongLong(); }},
        fieldRow("F_CPcode", "CPcode", "edtCPcode", K::Text),
        fieldRow("F_memo1", "memo1", "memMemo1", K::Memo),
    };
    // Inputs are created only for rows that name a control, so the mainID row gets none.
    for (const EditorField &row : fields)
        if (!row.control.isEmpty())
            FieldInputs::make(row.kind, row.control, body());
    setFields(fields);
    // These casts hold only as long as FieldInputs::make builds a QLineEdit for Text and a
    // NumberEdit for Number.
    edtCPcode = static_cast<QLineEdit *>(input(QStringLiteral("edtCPcode")));
    // With no decimals, the intervals are entered as whole numbers.
    static_cast<NumberEdit *>(input(QStringLiteral("edtEveryKm")))->setDecimals(0);
    static_cast<NumberEdit *>(input(QStringLiteral("edtEveryMonths")))->setDecimals(0);

    QList<EditorCheck> checks;
    // Each check captures its rule's passes by value, so it stays valid after this loop. It reads
    // the inputs only when it runs.
    for (const ServiceSchedules::Rule &rule : ServiceSchedules::rules())
        checks.append({control(rule.input), EditorCheck::Rule::Custom, rule.message,
                       [this, passes = rule.passes] { return passes(typed()); }});
    setChecks(checks);

    // The plate's pick button is made here because the plate row below uses it. The other pick
    // buttons are made inline.
    sbSPcode = pickButton(body(), "sbSPcode");
    connect(sbSPcode, &QToolButton::clicked, this, &ServiceScheduleEditor::sbSPcodeClick);

    FieldRows rows(body());
    // Only the repair type carries the required mark.
    rows.append(QStringLiteral("维修类型："), input(QStringLiteral("cbbWXtype")),
                pickButton(body(), "sbWXtype"), requiredMark(body()));
    rows.append(QStringLiteral("间隔公里："),
                withUnit(input(QStringLiteral("edtEveryKm")), QStringLiteral("公里")));
    rows.append(QStringLiteral("间隔月数："),
                withUnit(input(QStringLiteral("edtEveryMonths")), QStringLiteral("个月")));
    rows.append(QStringLiteral("车辆类型："), input(QStringLiteral("cbbCLtype")),
                pickButton(body(), "sbCLtype"));
    rows.append(QStringLiteral("车    牌："), edtCPcode, sbSPcode);
    auto *hint = new QLabel(QStringLiteral("间隔公里与间隔月数至少填写一项，先到者为准；\n"
                                           "车辆类型与车牌二选一：一类车辆或一辆车。"),
                            body());
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setStyleSheet(QStringLiteral("color: gray"));
    rows.append(QString(), hint);
    rows.append(QStringLiteral("备    注："), input(QStringLiteral("memMemo1")));
    rows.stretchBelow();

    // Wired after the rows, once every pick button exists.
    CodePickButtons::connectAll(this);
    resize(420, 330);
}

// Plate, and any value outside the listed cases, maps to the plate edit.
QString ServiceScheduleEditor::control(Input input)
{
    switch (input) {
    case Input::RepairType:
        return QStringLiteral("cbbWXtype");
    case Input::EveryKm:
        return QStringLiteral("edtEveryKm");
    case Input::EveryMonths:
        return QStringLiteral("edtEveryMonths");
    case Input::VehicleType:
        return QStringLiteral("cbbCLtype");
    case Input::Plate:
        break;
    }
    return QStringLiteral("edtCPcode");
}

void ServiceScheduleEditor::fillLists()
{
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbWXtype"))),
                     ServiceSchedules::RepairTypeCodes);
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbCLtype"))),
                     ServiceSchedules::VehicleTypeCodes);
}

// The vehicle id comes from VehicleId, set by loading or by the picker, not from the plate text.
ServiceSchedules::Schedule ServiceScheduleEditor::typed() const
{
    ServiceSchedules::Schedule s;
    s.repairType = FieldInputs::text(input(QStringLiteral("cbbWXtype")));
    s.everyKm = FieldInputs::number(input(QStringLiteral("edtEveryKm")));
    s.everyMonths = FieldInputs::number(input(QStringLiteral("edtEveryMonths")));
    s.vehicleType = FieldInputs::text(input(QStringLiteral("cbbCLtype")));
    s.plate = edtCPcode->text();
    s.vehicleId = VehicleId;
    return s;
}

ServiceScheduleEditor::Settled ServiceScheduleEditor::settleInSave(Db &db, QVariantMap &values)
{
    // The id is 0 when adding or when there is no source record.
    const qint64 id = EditMode && source() ? source()->fieldValue(u"F_ID").toLongLong() : 0;
    const ServiceSchedules::Settled settled = ServiceSchedules::settle(db, typed(), id);
    // Failed returns no message and no control. Refused returns settle's message together with the
    // control of the input it names.
    switch (settled.outcome) {
    case ServiceSchedules::Settled::Outcome::Failed:
        return {Settled::Outcome::Failed, {}, {}};
    case ServiceSchedules::Settled::Outcome::Refused:
        return {Settled::Outcome::Refused, settled.message, control(settled.input)};
    case ServiceSchedules::Settled::Outcome::Yes:
        break;
    }
    // On success the settled vehicle replaces VehicleId and the saved mainID, so a plate settle
    // resolves to a vehicle overrides the one picked.
    VehicleId = settled.vehicleId;
    values.insert(QStringLiteral("mainID"), settled.vehicleId);
    // Whole months, as the column keeps them.
    values.insert(QStringLiteral("everyMonths"),
                  qint64(values.value(QStringLiteral("everyMonths")).toDouble()));
    return {};
}

void ServiceScheduleEditor::sbSPcodeClick()
{
    VehiclePicker::pickInto(this, VehicleId, edtCPcode);
}
