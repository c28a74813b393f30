/*
 * Builds the employee record editor on the numbered-editor base, which numbers the rows of
 * T_employee by their Code. The constructor makes every input by name and lays them out in a
 * two-column grid beside a photo panel. It then hands the field rows, tab order and number check
 * to the base dialog. Later methods reach the inputs only by control name through input(), so
 * buildInputs, buildPhoto and photo() rely on the constructor having made them first. fillLists
 * fills the four code-backed lists from their code types.
 */
#include "EmployeeEditor.h"

#include "EmployeeFields.h"

#include "codes/CodePick.h"
#include "codes/CodePickButtons.h"
#include "db/DataSet.h"
#include "forms/EditorParts.h"
#include "forms/FieldInputs.h"
#include "forms/FieldRows.h"
#include "forms/PictureSlot.h"
#include "vehicles/PictureSlotViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

EmployeeEditor::EmployeeEditor(QWidget *parent)
    : NumberedEditor(QStringLiteral("TfrmEmpEdit"), Title,
                     {QStringLiteral("T_employee"), QStringLiteral("edtCode"),
                      QStringLiteral("Code"), QStringLiteral("edtName"), EmptyCodeMessage,
                      DuplicateCodeMessage},
                     parent)
{
    setWindowTitle(QStringLiteral("员工档案编辑"));
    // Made in tab order; the photo slot once for its two rows.
    for (const QString &control : EmployeeFields::tabOrder())
        for (const EditorField &row : EmployeeFields::all())
            if (row.control == control) {
                // EmployeeFields has exactly one row for each of the 18 tab-order controls, so
                // each input is made once, with the kind of its row.
                FieldInputs::make(row.kind, control, body());
                break;
            }
    // Image1 is in no tab order, so the loop above never makes it. It is made with the picture
    // kind, although it also backs the picture-name row.
    FieldInputs::make(FieldKind::Picture, QStringLiteral("Image1"), body());
    // The sex list gets fixed items here instead of being filled from codes, and it has no blank
    // item.
    static_cast<QComboBox *>(input(QStringLiteral("cbbSex")))
        ->addItems({QStringLiteral("男"), QStringLiteral("女")});
    static_cast<QCheckBox *>(input(QStringLiteral("cbUseFlag")))->setText(QStringLiteral("离职否"));

    // The inputs panel takes all spare width (stretch 1). The photo panel keeps its own width and
    // sits at the top.
    auto *layout = new QHBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildInputs(), 1);
    layout->addWidget(buildPhoto(), 0, Qt::AlignTop);

    setFields(EmployeeFields::all());
    setInputOrder(EmployeeFields::tabOrder());
    // numberChecks comes from the base, so the non-empty code is the only check this editor makes.
    setChecks(numberChecks());
    // The pick buttons made in buildInputs (sbDept, sbXueLI, sbZJcltype, sbJSnl) already exist by
    // now.
    CodePickButtons::connectAll(this);
    resize(640, 420);
}

QWidget *EmployeeEditor::buildInputs()
{
    auto *panel = new QWidget(body());
    // Two columns. place() takes a row and a column index, plus an optional widget shown after the
    // input.
    FieldRows rows(panel, 2);
    const auto place = [&](int row, int column, const QString &label, const char *control,
                           QWidget *after = nullptr) {
        rows.place(row, column, label, input(QString::fromLatin1(control)), after);
    };
    // Code and name both carry the required mark, but only the code is checked as non-empty, by
    // numberChecks.
    place(0, 0, QStringLiteral("工    号："), "edtCode", requiredMark(panel));
    place(0, 1, QStringLiteral("姓    名："), "edtName", requiredMark(panel));
    place(1, 0, QStringLiteral("性    别："), "cbbSex");
    place(1, 1, QStringLiteral("部    门："), "cbbDept", pickButton(panel, "sbDept"));
    place(2, 0, QStringLiteral("学    历："), "cbbXueLI", pickButton(panel, "sbXueLI"));
    place(2, 1, QStringLiteral("身份证号："), "edtSFZcode");
    place(3, 0, QStringLiteral("生    日："), "dtpSRdate");
    place(3, 1, QStringLiteral("籍    贯："), "edtJiguan");
    place(4, 0, QStringLiteral("入职日期："), "dtpRZdate");
    place(4, 1, QStringLiteral("联系地址："), "edtAddress");
    // Room for a street address as people write it.
    QWidget *address = input(QStringLiteral("edtAddress"));
    // The width is the pixel advance of a sample address in the input's own font, plus 16. It
    // therefore grows with the font instead of being a fixed number.
    address->setMinimumWidth(
        address->fontMetrics().horizontalAdvance(QStringLiteral("浙江省杭州市西湖区文三路100号")) +
        16);
    place(5, 0, QStringLiteral("电    话："), "edtPhone");
    place(5, 1, QStringLiteral("手    机："), "edtHandPhone");
    place(6, 0, QStringLiteral("驾驶证号："), "edtJSZcode");
    place(6, 1, QStringLiteral("领证时间："), "dtpLZdate");
    place(7, 0, QStringLiteral("准驾车型："), "cbbZJcltype", pickButton(panel, "sbZJcltype"));
    place(7, 1, QStringLiteral("驾    龄："), "cbbJSnl", pickButton(panel, "sbJSnl"));
    // The memo spans both columns of row 8, between the driving rows and the flag.
    rows.wide(8, QStringLiteral("备注信息："), input(QStringLiteral("Memo1")));
    // The flag checkbox carries its own text, set in the constructor, so its row has no label.
    place(9, 0, QString(), "cbUseFlag");
    return panel;
}

QWidget *EmployeeEditor::buildPhoto()
{
    auto *panel = new QWidget(body());
    PictureSlot *slot = photo();
    // A fixed 104 by 144 size with a fixed size policy keeps the frame from growing with the
    // dialog.
    slot->setFixedSize(104, 144);
    slot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    slot->setFrameShape(QFrame::Box);
    auto *load = new QPushButton(QStringLiteral("载入图片"), panel);
    load->setObjectName(QStringLiteral("bbLoadImage"));
    auto *clear = new QPushButton(QStringLiteral("清空显示"), panel);
    clear->setObjectName(QStringLiteral("bbClearImage"));
    // Neither button becomes the default or takes focus, so Enter and Tab in the inputs never
    // reach them.
    for (QPushButton *button : {load, clear}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    // The load button and a double-click on the slot both go through the same viewer, on the slot
    // returned by photo().
    connect(load, &QPushButton::clicked, this,
            [this] { choosePictureThroughViewer(this, photo()); });
    connect(slot, &PictureSlot::doubleClicked, this,
            [this] { choosePictureThroughViewer(this, photo()); });
    // Clearing acts on the slot directly, without the viewer.
    connect(clear, &QPushButton::clicked, slot, &PictureSlot::clearPicture);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("相片："), panel));
    layout->addWidget(slot);
    layout->addWidget(new QLabel(QStringLiteral("最佳大小：(102*100)"), panel));
    layout->addWidget(load);
    layout->addWidget(clear);
    layout->addStretch();
    return panel;
}

PictureSlot *EmployeeEditor::photo() const
{
    // The cast relies on Image1 having been made with the Picture kind in the constructor.
    return static_cast<PictureSlot *>(input(QStringLiteral("Image1")));
}

void EmployeeEditor::fillLists()
{
    // Each of the four lists is filled from its code type. The sex list needs no filling, since
    // the constructor gave it fixed items.
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbDept"))),
                     QStringLiteral("dept"));
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbXueLI"))),
                     QStringLiteral("xueli"));
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbZJcltype"))),
                     QStringLiteral("zjcltype"));
    FillCodePickList(static_cast<QComboBox *>(input(QStringLiteral("cbbJSnl"))),
                     QStringLiteral("jsnl"));
}
