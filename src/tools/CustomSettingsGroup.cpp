/*
 * Builds the two settings pages for decimals and custom item captions and moves values between
 * their inputs and CustomSettings. makePages must run first, since it creates every input that
 * load, typed and save use. load fills the inputs from CustomSettings::current, typed reads them
 * back into a fresh CustomSettings, and save writes that value to the database and program
 * settings and passes back the text CustomSettings::save returns. The Captions and DecimalsInputs
 * tables give each input its object name and label, in the order of the captions and decimals
 * arrays.
 */
#include "CustomSettingsGroup.h"

#include "app/DataModule.h"
#include "app/InputMethod.h"
#include "app/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct Input {
    const char *control;
    const char *label;
};

// The caption inputs in the order of their KeyValue rows.
const Input Captions[CustomSettings::CaptionCount] = {
    {"edtZF1", "字符项一："}, {"edtZF2", "字符项二："}, {"edtZF3", "字符项三："},
    {"edtZF4", "字符项四："}, {"edtZF5", "字符项五："}, {"edtSZ1", "数值项一："},
    {"edtSZ2", "数值项二："}, {"edtSZ3", "数值项三："}, {"edtRQ1", "日期项一："},
    {"edtRQ2", "日期项二："}, {"edtRQ3", "日期项三："},
};
// The text items stand in the first column, the number and date items in the second.
constexpr int TextItems = 5;

// The decimals spinners in the order of CustomSettings::Decimals.
const Input DecimalsInputs[CustomSettings::DecimalsCount] = {
    {"rsAmount", "数    量："},
    {"rsPrice", "单    价："},
    {"rsTotal", "金    额："},
};

// Turns the tables' UTF-8 literals into QStrings.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QList<SettingsGroup::Page> CustomSettingsGroup::makePages(QWidget *parent)
{
    return {{QStringLiteral("小数位数"), makeDecimalsPage(parent)},
            {QStringLiteral("自定义项目"), makeCaptionsPage(parent)}};
}

QWidget *CustomSettingsGroup::makeDecimalsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *form = new QFormLayout;
    // Keeps the spinners and combo at their own width instead of stretching across the page.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (int d = 0; d < CustomSettings::DecimalsCount; ++d) {
        auto *spinner = new QSpinBox(page);
        spinner->setObjectName(text(DecimalsInputs[d].control));
        // The spinner can only hold 0 to MaxDecimals, so typed() never gives a decimals value
        // outside that range.
        spinner->setRange(0, CustomSettings::MaxDecimals);
        spinner->setMinimumWidth(80);
        // Index d of m_decimals is the same index in CustomSettings::decimals, which load and
        // typed rely on.
        m_decimals[std::size_t(d)] = spinner;
        form->addRow(text(DecimalsInputs[d].label), spinner);
    }
    m_inputMethod = new QComboBox(page);
    m_inputMethod->setObjectName(QStringLiteral("cbbImeName"));
    m_inputMethod->setEditable(true);
    m_inputMethod->setInsertPolicy(QComboBox::NoInsert);
    m_inputMethod->setMinimumWidth(200);
    form->addRow(QStringLiteral("默认中文输入法"), m_inputMethod);
    m_autoCode = new QCheckBox(QStringLiteral("自动生成编号"), page);
    m_autoCode->setObjectName(QStringLiteral("cbZDcode"));
    m_autoDocCode = new QCheckBox(QStringLiteral("自动生成单据号"), page);
    m_autoDocCode->setObjectName(QStringLiteral("cbZDGDcode"));
    form->addRow(QString(), m_autoCode);
    form->addRow(QString(), m_autoDocCode);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    // The stretch keeps the form at the top of the page.
    layout->addStretch();
    return page;
}

QWidget *CustomSettingsGroup::makeCaptionsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    for (int i = 0; i < CustomSettings::CaptionCount; ++i) {
        auto *edit = new QLineEdit(page);
        edit->setObjectName(text(Captions[i].control));
        m_captions[std::size_t(i)] = edit;
        auto *label = new QLabel(text(Captions[i].label), page);
        label->setBuddy(edit);
        // The first TextItems captions fill column 0 and the rest column 2, each label followed by
        // its input; for example i = 7 (edtSZ3) goes to row 2, label in column 2 and input in
        // column 3.
        const int column = i < TextItems ? 0 : 2;
        const int row = i < TextItems ? i : i - TextItems;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
    }
    // This row lies just below the last second-column input; with the eleven listed captions that
    // is row 6, under rows 0 to 5, and it takes the spare height so the inputs stay at the top.
    grid->setRowStretch(CustomSettings::CaptionCount - TextItems, 1);
    return page;
}

void CustomSettingsGroup::load()
{
    const CustomSettings s = CustomSettings::current(Settings::program());
    for (int i = 0; i < CustomSettings::CaptionCount; ++i)
        m_captions[std::size_t(i)]->setText(s.captions[std::size_t(i)]);
    for (int d = 0; d < CustomSettings::DecimalsCount; ++d)
        m_decimals[std::size_t(d)]->setValue(s.decimals[std::size_t(d)]);
    // Clearing first keeps repeated loads from listing the input methods twice.
    m_inputMethod->clear();
    m_inputMethod->addItems(installedInputMethods());
    // Set after the list is filled so that a stored name matching an installed method selects it;
    // the combo is editable, so a name not in the list is still shown.
    m_inputMethod->setCurrentText(s.inputMethod);
    m_autoCode->setChecked(s.autoCode);
    m_autoDocCode->setChecked(s.autoDocCode);
}

CustomSettings CustomSettingsGroup::typed() const
{
    CustomSettings s;
    for (int i = 0; i < CustomSettings::CaptionCount; ++i)
        s.captions[std::size_t(i)] = m_captions[std::size_t(i)]->text();
    for (int d = 0; d < CustomSettings::DecimalsCount; ++d)
        s.decimals[std::size_t(d)] = m_decimals[std::size_t(d)]->value();
    s.inputMethod = m_inputMethod->currentText();
    s.autoCode = m_autoCode->isChecked();
    s.autoDocCode = m_autoDocCode->isChecked();
    return s;
}

QString CustomSettingsGroup::save()
{
    // A local copy is made because CustomSettings::save takes the settings by non-const reference.
    Settings settings = Settings::program();
    return typed().save(dm().db(), settings);
}
