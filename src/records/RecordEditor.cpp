/*
 * Builds the editor for any kind of vehicle record from its RecordKind row: a plate input with a
 * pick button, then the kind's inputs, checks, lists and pages. The field list starts with two
 * rows of its own, the vehicle id held in VehicleId and the plate, then one row per kind input.
 * When a new record loads, the vehicle may be fixed by the archive or by prefillNew. The odometer
 * helper follows the plate and date, and confirmSave asks its question. settleInSave resolves the
 * typed plate to a vehicle held by the operator's units before the row is written.
 */
#include "RecordEditor.h"

#include "FuelFigures.h"
#include "NumberFormats.h"
#include "OdometerInputs.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/UnitFilter.h"
#include "codes/CodePick.h"
#include "codes/CodePickButtons.h"
#include "db/DataSet.h"
#include "db/RecordVehicle.h"
#include "forms/EditorParts.h"
#include "forms/FieldInputs.h"
#include "forms/FieldRows.h"
#include "forms/PictureSlot.h"
#include "vehicles/PicturePages.h"
#include "vehicles/VehiclePicker.h"
#include "widgets/DatePicker.h"
#include "widgets/NumberEdit.h"
#include "widgets/PickList.h"
#include "widgets/ReadOnlyLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Maps a record input kind to the generic field kind. List becomes an editable pick list, so list
// inputs also accept typed text.
FieldKind fieldKind(RecordInputKind kind)
{
    switch (kind) {
    case RecordInputKind::Text:
        return FieldKind::Text;
    case RecordInputKind::List:
        return FieldKind::EditablePickList;
    case RecordInputKind::Date:
        return FieldKind::Date;
    case RecordInputKind::OptionalDate:
        return FieldKind::OptionalDate;
    case RecordInputKind::Number:
        return FieldKind::Number;
    case RecordInputKind::Money:
        return FieldKind::Currency;
    case RecordInputKind::Memo:
        return FieldKind::Memo;
    case RecordInputKind::Picture:
        return FieldKind::Picture;
    case RecordInputKind::PictureName:
        return FieldKind::PictureName;
    }
    // Reached only for a value outside the enumeration, which is then treated as text.
    return FieldKind::Text;
}

// The accident editor's pages; the other kinds have one page.
const QStringList AccidentPages{QStringLiteral("事故信息"), QStringLiteral("处理结果"),
                                QStringLiteral("图片信息")};
const QStringList PictureTabs{QStringLiteral(" 图 片 一 "), QStringLiteral(" 图 片 二 "),
                              QStringLiteral(" 图 片 三 ")};

} // namespace

RecordEditor::RecordEditor(const RecordKind &kind, QWidget *parent)
    : EditorDialog(kind.editorClass(), kind.table,
                   {kind.recordTitle,
                    QStringLiteral("增加") + kind.recordTitle + QStringLiteral("！"),
                    QStringLiteral("修改") + kind.recordTitle + QStringLiteral("！")},
                   parent),
      m_kind(kind)
{
    // The plate input and its pick button are made first, because the field list, the checks and
    // page 0 all name them.
    edtCPcode = new QLineEdit(body());
    edtCPcode->setObjectName(RecordKinds::PlateControl);
    sbSPcode = pickButton(body(), "sbSPcode");
    connect(sbSPcode, &QToolButton::clicked, this, &RecordEditor::sbSPcodeClick);

    // The vehicle id row has no control. Its value is read from and written to VehicleId through
    // the two lambdas.
    QList<EditorField> fields{{QStringLiteral("F_mainID"),
                               QStringLiteral("mainID"),
                               {},
                               FieldKind::Value,
                               false,
                               [this] { return QVariant(VehicleId); },
                               [this](const QVariant &v) { VehicleId = v.toLongLong(); }},
                              {QStringLiteral("F_CPcode"), QStringLiteral("CPcode"),
                               RecordKinds::PlateControl, FieldKind::Text}};
    for (const RecordInput &row : kind.inputs) {
        fields.append({row.field(), row.param, row.control, fieldKind(row.kind)});
        // A control named by several inputs gets a single widget, made with the kind of the first
        // row that names it.
        if (!findChild<QWidget *>(row.control))
            FieldInputs::make(fieldKind(row.kind), row.control, body());
    }
    setFields(fields);

    QList<EditorCheck> checks{
        {RecordKinds::PlateControl, EditorCheck::Rule::NotEmpty, RecordKinds::PlateMessage}};
    for (const RecordCheck &check : kind.checks)
        checks.append({check.control,
                       check.positive ? EditorCheck::Rule::Positive : EditorCheck::Rule::NotEmpty,
                       check.message});
    setChecks(checks);
    setNextRecordFocus(RecordKinds::PlateControl);

    for (const RecordInput &row : kind.inputs) {
        QWidget *widget = findChild<QWidget *>(row.control);
        // Money inputs show four decimals.
        if (row.kind == RecordInputKind::Money)
            static_cast<NumberEdit *>(widget)->setDecimals(4);
        if (row.readOnly) {
            // A read-only input takes no focus and gets an aqua background. The cast requires its
            // widget to be a QLineEdit.
            widget->setFocusPolicy(Qt::NoFocus);
            static_cast<QLineEdit *>(widget)->setReadOnly(true);
            widget->setStyleSheet(QStringLiteral("background-color: aqua"));
        }
        // Date pickers are no tab stops.
        if (row.kind == RecordInputKind::Date || row.kind == RecordInputKind::OptionalDate)
            widget->setFocusPolicy(Qt::ClickFocus);
    }
    for (const RecordEnterList &list : kind.enterLists)
        RefillPickListOnEnter(findChild<QComboBox *>(list.control), SqlStatement(list.sql));

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    bool paged = false;
    // Any input on a page above 0 switches to the tabbed layout. Otherwise every input goes on the
    // single page 0.
    for (const RecordInput &row : kind.inputs)
        paged = paged || row.page > 0;
    if (!paged) {
        layout->addWidget(buildPage(0, body()));
    } else {
        auto *pages = new QTabWidget(body());
        pages->setObjectName(QStringLiteral("PageControl1"));
        // Page 2 holds the pictures. Pages 0 and 1 each hold the inputs whose page number matches.
        for (int page = 0; page < AccidentPages.size(); ++page)
            pages->addTab(page == 2 ? buildPicturePage(pages) : buildPage(page, pages),
                          AccidentPages.at(page));
        layout->addWidget(pages);
        // After the inputs of the page shown, Tab reaches the page tabs.
        QStringList order{RecordKinds::PlateControl};
        for (const RecordInput &row : kind.inputs)
            order << row.control;
        setInputOrder(order << pages->objectName());
    }
    CodePickButtons::connectAll(this);
    // Only the kind whose word is yh gets the derived fuel figures.
    if (kind.word == QLatin1String("yh"))
        connectFuelFigures(this);
    m_odometer = OdometerInputs::attach(kind, this);
    // Leaving the plate input, or changing the date, makes a new record's begin mileage follow the
    // vehicle again.
    if (m_odometer) {
        connect(edtCPcode, &QLineEdit::editingFinished, this, &RecordEditor::followVehicle);
        if (auto *date = findChild<DatePicker *>(kind.dateInput()->control))
            connect(date, &QDateEdit::dateChanged, this, &RecordEditor::followVehicle);
    }
}

QWidget *RecordEditor::buildPage(int page, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    FieldRows rows(panel);
    rows.grid()->unsetContentsMargins(); // a page of its own, inset like any
    const auto mark = [panel](bool star) { return star ? requiredMark(panel) : nullptr; };
    if (page == 0)
        rows.append(QStringLiteral("车    牌："), edtCPcode, sbSPcode, mark(true));
    for (const RecordInput &row : m_kind.inputs) {
        if (row.page != page)
            continue;
        QToolButton *pick = nullptr;
        // If several pick buttons target the same input, the last one listed is used.
        for (const RecordPickButton &b : m_kind.pickButtons)
            if (b.target == row.control)
                pick = pickButton(panel, b.button.toLatin1().constData());
        rows.append(row.label, findChild<QWidget *>(row.control), pick, mark(row.asterisk));
    }
    // Extra height goes below the rows, so they stay at the top of the page.
    rows.stretchBelow();
    return panel;
}

QWidget *RecordEditor::buildPicturePage(QWidget *parent)
{
    // The picture page is kept in m_pictures. picture() returns null for kinds that never build
    // this page.
    m_pictures = new PicturePages(this,
                                  {QStringLiteral("PageControl2"), PictureTabs,
                                   QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")},
                                  parent);
    return m_pictures;
}

PictureSlot *RecordEditor::picture(int slot) const
{
    return m_pictures ? m_pictures->slot(slot) : nullptr;
}

void RecordEditor::UseArchiveSource(bool fromArchive, DataSet *vehicles)
{
    FromArchive = fromArchive;
    // m_vehicles is kept only for the archive source, and afterLoad's fixed-vehicle case needs
    // both it and FromArchive.
    m_vehicles = fromArchive ? vehicles : nullptr;
}

void RecordEditor::fillLists()
{
    for (const RecordCodeList &list : m_kind.codeLists)
        FillCodePickList(findChild<QComboBox *>(list.control), list.codeType);
}

void RecordEditor::afterLoad(bool change)
{
    // A changed record keeps its vehicle, plate and mileages as loaded.
    if (change)
        return;
    if (m_odometer)
        m_odometer->forget();
    // A new record of the archive's vehicle keeps that vehicle.
    const bool fixed = FromArchive && m_vehicles && m_vehicles->currentRow() >= 0;
    // For example, opened from the archive on a vehicle's row, VehicleId takes that row's F_ID and
    // the plate takes its F_code. The plate is then locked and the pick button hidden. Otherwise
    // VehicleId is 0 and the plate is free.
    VehicleId = fixed ? m_vehicles->fieldValue(u"F_ID").toLongLong() : 0;
    if (fixed)
        edtCPcode->setText(m_vehicles->fieldText(u"F_code"));
    setReadOnlyLook(edtCPcode, fixed);
    sbSPcode->setVisible(!fixed);
    // A prefill overrides the vehicle and the plate, but leaves the plate's lock and the pick
    // button as set just above.
    if (m_prefill) {
        VehicleId = m_prefill->vehicleId;
        edtCPcode->setText(m_prefill->plate);
        if (auto *box = qobject_cast<QComboBox *>(input(m_prefill->typeControl))) {
            // A type missing from the list is typed in if the box is editable. Otherwise the box
            // keeps its current item.
            const int at = box->findText(m_prefill->type);
            if (at >= 0)
                box->setCurrentIndex(at);
            else if (box->isEditable())
                box->setEditText(m_prefill->type);
        }
    }
    // Runs last, so the begin mileage follows the vehicle that was just settled.
    followVehicle();
}

qint64 RecordEditor::plateVehicle() const
{
    const QString plate = edtCPcode->text().trimmed();
    if (plate.isEmpty())
        return 0;
    Db &db = dm().db();
    // Another unit's vehicle tells the restricted operator nothing, not even its odometer.
    const std::optional<bool> own = unitsHoldPlate(db, plate);
    // A failed units lookup, a plate outside the units, and a plate with no vehicle all give 0.
    if (!own || !*own)
        return 0;
    return RecordVehicle::idForPlate(db, plate, VehicleId).value_or(0);
}

// Runs only for a new record with odometer inputs. An empty or unresolved plate passes vehicle 0,
// so the begin mileage falls back to 0 unless the operator typed one.
void RecordEditor::followVehicle()
{
    // A changed record keeps the mileages it has.
    if (m_odometer && !EditMode)
        m_odometer->follow(plateVehicle());
}

bool RecordEditor::confirmSave(qint64 id)
{
    if (!m_odometer)
        return true;
    // The plate is resolved again here, so the question concerns the vehicle now in the plate
    // input.
    const QString question = m_odometer->question(plateVehicle(), id);
    // With no question the save goes on at once. Otherwise it goes on only on a Yes answer.
    return question.isEmpty() || ShowMess(this, question, MessageKind::Question) == Answer::Yes;
}

void RecordEditor::prefillNew(qint64 vehicleId, const QString &plate, const QString &typeControl,
                              const QString &type)
{
    // Stored for afterLoad, which applies it when a new record loads.
    m_prefill = Prefill{vehicleId, plate, typeControl, type};
}

RecordEditor::Settled RecordEditor::settleInSave(Db &db, QVariantMap &values)
{
    // The plate is read from the values about to be written, not from the input.
    const QString plate = values.value(QStringLiteral("CPcode")).toString();
    // A restricted operator's record must stay one they can see: a typed plate passes the
    // owning-unit test the picker's list applies.
    const std::optional<bool> own = unitsHoldPlate(db, plate);
    if (!own)
        return {Settled::Outcome::Failed, {}, {}};
    if (!*own)
        return {Settled::Outcome::Refused, PlateOutsideUnitsMessage, RecordKinds::PlateControl};
    const std::optional<qint64> vehicle = RecordVehicle::idForPlate(db, plate, VehicleId);
    if (!vehicle)
        return {Settled::Outcome::Failed, {}, {}};
    VehicleId = *vehicle;
    // The resolved id overwrites the mainID value, so the row is written against the plate's
    // vehicle even if VehicleId held another.
    values.insert(QStringLiteral("mainID"), *vehicle);
    return {};
}

void RecordEditor::sbSPcodeClick()
{
    // The picker writes the plate from code, which emits no editingFinished, so the mileage is
    // followed here directly.
    VehiclePicker::pickInto(this, VehicleId, edtCPcode);
    followVehicle();
}

void RecordEditor::showEvent(QShowEvent *event)
{
    EditorDialog::showEvent(event);
    // Display formats are applied on every show, after the base class has handled the event.
    for (const RecordInputFormat &format : m_kind.inputFormats)
        if (auto *edit = findChild<NumberEdit *>(format.control))
            edit->setDisplayFormat(displayFormatOf(format.format));
}
