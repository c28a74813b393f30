#pragma once
#include "SettingsGroup.h"

#include "app/DueThresholds.h"

#include <array>

class QSpinBox;

// The page 到期提醒 of the settings window: the days and kilometres of the due board's
// urgency levels and the distance a day above which an odometer reading is questioned.
class DueSettingsGroup : public SettingsGroup {
public:
    QList<Page> makePages(QWidget *parent) override;
    void load() override;
    QString save() override;

    DueThresholds typed() const;

private:
    QSpinBox *spin(const QString &name, int maximum);

    std::array<QSpinBox *, 5> m_boxes{};
};
