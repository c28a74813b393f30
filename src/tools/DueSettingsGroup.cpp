/*
 * Builds the 到期提醒 page with one spinner for each DueThresholds value and moves values between the
 * spinners and DueThresholds. Names, Labels and fields() share one index order, which load and
 * typed depend on. makePages must run before load, typed or save.
 */
#include "DueSettingsGroup.h"

#include "app/Settings.h"

#include <QFormLayout>
#include <QSpinBox>
#include <QWidget>

namespace {

// The inputs in the order of their values in DueThresholds.
const char *const Names[] = {"seSoonDays", "seNearDays", "seSoonKm", "seNearKm", "seMaxKmPerDay"};
const char16_t *const Labels[] = {u"紧急（天）：", u"临近（天）：", u"紧急（公里）：",
                                  u"临近（公里）：", u"每天最多行驶（公里）："};

// Maps each spinner index to the DueThresholds member it edits, for load to read and typed to
// write.
std::array<int *, 5> fields(DueThresholds &t)
{
    return {&t.soonDays, &t.nearDays, &t.soonKm, &t.nearKm, &t.maxKmPerDay};
}

} // namespace

QSpinBox *DueSettingsGroup::spin(const QString &name, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(1, maximum);
    return box;
}

QList<SettingsGroup::Page> DueSettingsGroup::makePages(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *form = new QFormLayout(page);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        // The two day spinners run from 1 to 3650, the kilometre ones from 1 to 1000000.
        m_boxes[i] = spin(QLatin1String(Names[i]), i < 2 ? 3650 : 1000000);
        form->addRow(QString::fromUtf16(Labels[i]), m_boxes[i]);
    }
    return {{QStringLiteral("到期提醒"), page}};
}

void DueSettingsGroup::load()
{
    DueThresholds t = DueThresholds::program();
    const auto values = fields(t);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setValue(*values[i]);
}

DueThresholds DueSettingsGroup::typed() const
{
    DueThresholds t;
    const auto values = fields(t);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        *values[i] = m_boxes[i]->value();
    return t;
}

QString DueSettingsGroup::save()
{
    Settings settings = Settings::program();
    // An empty text means the thresholds were written; otherwise the text says config.ini could
    // not be written.
    return typed().write(settings)
               ? QString()
               : QStringLiteral("到期提醒的设置没有保存：config.ini 不能写入！");
}
