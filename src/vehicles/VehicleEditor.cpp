/*
 * The vehicle record editor built on EditorDialog. It makes one input per field of VehicleFields
 * and lays them out in two columns beside three picture slots, with the custom fields below, then
 * registers the plate checks. Further members fill the pick lists, lock the plate of an existing
 * vehicle, test a plate for duplicates and find the saved row by plate. The custom field captions
 * are read from Globals each time the window is shown.
 */
#include "VehicleEditor.h"

#include "PicturePages.h"
#include "VehicleFields.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "codes/CodePick.h"
#include "codes/CodePickButtons.h"
#include "db/DataSet.h"
#include "forms/EditorParts.h"
#include "forms/FieldInputs.h"
#include "forms/FieldRows.h"
#include "forms/PictureSlot.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/PickList.h"
#include "widgets/ReadOnlyLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names of employees whose f_useFlag is false fill the driver list.
const QString DriversSql = QStringLiteral("select F_name from t_employee where f_useFlag = false");

} // namespace

VehicleEditor::VehicleEditor(QWidget *parent)
    : EditorDialog(QStringLiteral("TfrmCARedit"), VehicleFields::Table,
                   {Title, QStringLiteral("增加车辆信息档案资料！"),
                    QStringLiteral("修改车辆信息档案资料！")},
                   parent)
{
    // Every input of the table, made once (the picture rows share their slot).
    for (const EditorField &row : VehicleFields::all())
        if (!input(row.control))
            FieldInputs::make(row.kind, row.control, body());
    // The casts rely on FieldInputs having made these controls as a CurrencyEdit and a QCheckBox;
    // the price takes four decimals.
    static_cast<CurrencyEdit *>(input(QStringLiteral("ceBuyPrice")))->setDecimals(4);
    static_cast<QCheckBox *>(input(QStringLiteral("cbUseFlag")))->setText(QStringLiteral("停用否"));

    auto *top = new QHBoxLayout;
    top->addWidget(buildInputs(), 1);
    top->addWidget(buildPictures());
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(buildCustomFields());

    setFields(VehicleFields::all());
    setChecks({{QStringLiteral("edtCode"), EditorCheck::Rule::NotEmpty, EmptyPlateMessage},
               {QStringLiteral("edtCode"), EditorCheck::Rule::Custom, DuplicatePlateMessage,
                [this] { return plateIsFree(); }}});
    setNextRecordFocus(QStringLiteral("cbbPinPai"));
    CodePickButtons::connectAll(this);
    setTabOrder();
    resize(707, 490);
}

QWidget *VehicleEditor::buildInputs()
{
    auto *panel = new QWidget(body());
    FieldRows rows(panel, 2);
    // place adds one labelled input to the grid of two column pairs, with up to two widgets after
    // it, such as a pick button or the required mark.
    const auto place = [&](int row, int column, const QString &label, const QString &control,
                           QWidget *after = nullptr, QWidget *afterThat = nullptr) {
        rows.place(row, column, label, input(control), after, afterThat);
    };
    place(0, 0, QStringLiteral("车    牌："), QStringLiteral("edtCode"), requiredMark(panel));
    place(1, 0, QStringLiteral("型    号："), QStringLiteral("edtXingHao"));
    place(2, 0, QStringLiteral("发 动 机："), QStringLiteral("edtFDJcode"));
    place(3, 0, QStringLiteral("颜    色："), QStringLiteral("cbbYanSE"),
          pickButton(panel, "sbYanSE"));
    place(4, 0, QStringLiteral("座    位："), QStringLiteral("edtZuoWei"));
    place(5, 0, QStringLiteral("生产时间："), QStringLiteral("dtpSCdate"));
    place(6, 0, QStringLiteral("驾 驶 员："), QStringLiteral("cbbJSempname"));
    place(0, 1, QStringLiteral("品    牌："), QStringLiteral("cbbPinPai"),
          pickButton(panel, "sbPinPai"), requiredMark(panel));
    place(1, 1, QStringLiteral("车辆类型："), QStringLiteral("cbbType"),
          pickButton(panel, "sbType"));
    place(2, 1, QStringLiteral("底    盘："), QStringLiteral("edtDipan"));
    // A chassis number has 17 characters; the box shows them whole.
    QWidget *chassis = input(QStringLiteral("edtDipan"));
    // The width is measured from a sample 17-character text in the input's own font, with 16
    // pixels added to it.
    chassis->setMinimumWidth(
        chassis->fontMetrics().horizontalAdvance(QStringLiteral("LSVAU2180N2123456")) + 16);
    place(3, 1, QStringLiteral("载    重："), QStringLiteral("edtZaizhong"));
    place(4, 1, QStringLiteral("购买金额："), QStringLiteral("ceBuyPrice"));
    place(5, 1, QStringLiteral("购买时间："), QStringLiteral("dtpBuyDate"));
    place(6, 1, QStringLiteral("归属单位："), QStringLiteral("cbbGSoffice"),
          pickButton(panel, "sbGSoffice"));
    // Row 7 spans both columns: the memo, with the use-flag box after it.
    rows.wide(7, QStringLiteral("备注信息："), input(QStringLiteral("Memo1")),
              input(QStringLiteral("cbUseFlag")));
    return panel;
}

QWidget *VehicleEditor::buildPictures()
{
    auto *panel = new QWidget(body());
    // The names give the tab widget's object name, the three tab captions in slot order, and the
    // two buttons' object names.
    m_pictures = new PicturePages(
        this,
        {QStringLiteral("PageControl1"),
         {QStringLiteral("图片一"), QStringLiteral("图片二"), QStringLiteral("图片三")},
         QStringLiteral("bbLoadImage"),
         QStringLiteral("bbClearImage")},
        panel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pictures, 1);
    layout->addWidget(new QLabel(QStringLiteral("最佳大小：(102*100)"), panel));
    // The fixed width of 220 pixels leaves any width the window gains to the inputs' column, which
    // has the stretch.
    panel->setFixedWidth(220);
    return panel;
}

QWidget *VehicleEditor::buildCustomFields()
{
    static const QStringList designCaptions{
        QStringLiteral("字符项一："), QStringLiteral("字符项二："), QStringLiteral("字符项三："),
        QStringLiteral("字符项四："), QStringLiteral("字符项五："), QStringLiteral("数值项一："),
        QStringLiteral("数值项二："), QStringLiteral("数值项三："), QStringLiteral("日期项一："),
        QStringLiteral("日期项二："), QStringLiteral("日期项三：")};
    // Rows of four, three and four inputs.
    static const int rowOf[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    // rowOf and columnOf are indexed by the control's position: i=4, the fifth text item, goes to
    // row 1, column 0, and i=7 to row 2, column 0. Both tables and the captions have 11 entries,
    // so customControls must not list more.
    static const int columnOf[] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3};
    auto *panel = new QWidget(body());
    FieldRows rows(panel, 4);
    const QStringList &controls = VehicleFields::customControls();
    for (int i = 0; i < controls.size(); ++i) {
        QLabel *label =
            rows.place(rowOf[i], columnOf[i], designCaptions.at(i), input(controls.at(i)));
        // Labels are named lblCustom1 onward and kept in order, so showEvent can replace their
        // design captions.
        label->setObjectName(QStringLiteral("lblCustom%1").arg(i + 1));
        m_customLabels << label;
    }
    return panel;
}

void VehicleEditor::setTabOrder()
{
    // Tab follows this list rather than the grid's placement; the picture tabs come between the
    // fixed inputs and the custom ones.
    setInputOrder({QStringLiteral("edtCode"),      QStringLiteral("cbbPinPai"),
                   QStringLiteral("edtDipan"),     QStringLiteral("dtpSCdate"),
                   QStringLiteral("cbbYanSE"),     QStringLiteral("Memo1"),
                   QStringLiteral("cbUseFlag"),    QStringLiteral("edtXingHao"),
                   QStringLiteral("cbbType"),      QStringLiteral("edtFDJcode"),
                   QStringLiteral("edtZaizhong"),  QStringLiteral("edtZuoWei"),
                   QStringLiteral("ceBuyPrice"),   QStringLiteral("dtpBuyDate"),
                   QStringLiteral("cbbJSempname"), QStringLiteral("cbbGSoffice"),
                   QStringLiteral("PageControl1"), QStringLiteral("edtZF1"),
                   QStringLiteral("edtZF2"),       QStringLiteral("edtZF3"),
                   QStringLiteral("edtZF4"),       QStringLiteral("edtZF5"),
                   QStringLiteral("rceSZ1"),       QStringLiteral("rceSZ2"),
                   QStringLiteral("rceSZ3")});
    // The custom dates are reached by the mouse only.
    for (int n = 1; n <= 3; ++n)
        input(QStringLiteral("dtpRQ%1").arg(n))->setFocusPolicy(Qt::ClickFocus);
}

PictureSlot *VehicleEditor::picture(int slot) const
{
    // Slot numbers run from 1 to 3, matching the names Image1 to Image3 that PicturePages looks
    // up.
    return m_pictures->slot(slot);
}

void VehicleEditor::fillLists()
{
    // Each list takes the codes of its kind by the key given; the driver list comes from
    // DriversSql instead.
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbPinPai"))),
                     QStringLiteral("pinpai"));
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbType"))),
                     QStringLiteral("cltype"));
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbYanSE"))),
                     QStringLiteral("yanse"));
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbGSoffice"))),
                     QStringLiteral("gsoffice"));
    FillPickList(DriversSql, static_cast<QComboBox *>(input(QStringLiteral("cbbJSempname"))));
}

void VehicleEditor::afterLoad(bool change)
{
    // The plate is the vehicle's key: an existing vehicle keeps its own.
    QWidget *plate = input(QStringLiteral("edtCode"));
    // change is true for an existing vehicle, whose plate is made to look read-only. A new vehicle
    // gets StrongFocus back, so the plate is reachable by Tab and click whatever an earlier load
    // left.
    setReadOnlyLook(plate, change);
    if (!change)
        plate->setFocusPolicy(Qt::StrongFocus);
}

bool VehicleEditor::plateIsFree() const
{
    const QString plate =
        static_cast<QLineEdit *>(input(QStringLiteral("edtCode")))->text().trimmed();
    // The plate is free when no T_cars row has it, a result of 0 counting as no row, or when the
    // row found is the one being edited. Editing vehicle 12 with its own plate finds 12 and
    // passes; a new vehicle with that plate fails because EditMode is false.
    const int found =
        dm().QueryInt(SqlStatement(QStringLiteral("select F_ID from T_cars where F_Code = :code"),
                                   {{QStringLiteral("code"), plate}}));
    if (found == 0)
        return true;
    return EditMode && source() && source()->fieldValue(u"F_ID").toLongLong() == found;
}

void VehicleEditor::moveToSaved(DataSet &source, qint64)
{
    const QString plate =
        static_cast<QLineEdit *>(input(QStringLiteral("edtCode")))->text().trimmed();
    // The saved row is found again by the trimmed plate, matched exactly; the id argument is not
    // used.
    source.locate(u"F_code", plate, DataSet::Match::Exact);
}

bool VehicleEditor::keepsOpenForNext() const
{
    // Opened from a picker, the editor never stays open for a next record.
    return !FromPicker && EditorDialog::keepsOpenForNext();
}

void VehicleEditor::showEvent(QShowEvent *event)
{
    EditorDialog::showEvent(event);
    // Captions are renewed on every show. Label i takes KeyValues entry i+1, so lblCustom1 shows
    // entry 1 followed by a full-width colon.
    for (int i = 0; i < m_customLabels.size(); ++i)
        m_customLabels.at(i)->setText(Globals::KeyValues.at(std::size_t(i + 1)) +
                                      QStringLiteral("："));
    // The price's display format is also read from Globals at each show.
    static_cast<CurrencyEdit *>(input(QStringLiteral("ceBuyPrice")))
        ->setDisplayFormat(Globals::AmountFormat);
}
