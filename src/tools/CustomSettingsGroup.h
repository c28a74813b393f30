#pragma once
#include "SettingsGroup.h"

#include "app/CustomSettings.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The pages 小数位数 (decimals, input method, numbering switches) and 自定义项目 (the captions of
// the vehicle's custom items) over CustomSettings.
class CustomSettingsGroup : public SettingsGroup {
public:
    QList<Page> makePages(QWidget *parent) override;
    void load() override;
    QString save() override;

    // What the inputs say.
    CustomSettings typed() const;

private:
    QWidget *makeDecimalsPage(QWidget *parent);
    QWidget *makeCaptionsPage(QWidget *parent);

    std::array<QLineEdit *, CustomSettings::CaptionCount> m_captions{};
    std::array<QSpinBox *, CustomSettings::DecimalsCount> m_decimals{};
    QComboBox *m_inputMethod = nullptr;
    QCheckBox *m_autoCode = nullptr;
    QCheckBox *m_autoDocCode = nullptr;
};
