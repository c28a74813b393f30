/*
 * Builds a row with an optional 本年 / 历史 pair followed by a panel of two date pickers. period()
 * returns the calendar year of the platform's current date while 本年 is chosen, otherwise a range
 * whose bounds come from the checked pickers; caption() turns that period into text. Toggling 历史
 * shows or hides the date panel and emits choiceChanged, a date or tick change emits datesChanged,
 * and preset sets dates without emitting either.
 */
#include "PeriodBar.h"

#include "app/DateRangeCaption.h"
#include "app/Platform.h"
#include "widgets/DatePicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

PeriodBar::PeriodBar(const QString &label, Options options, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (options.testFlag(YearChoice)) {
        auto *choice = new QWidget(this);
        choice->setObjectName(QStringLiteral("RadioGroup1"));
        auto *buttons = new QHBoxLayout(choice);
        buttons->setContentsMargins(0, 0, 6, 0);
        m_year = new QRadioButton(QStringLiteral("本年"), choice);
        m_year->setObjectName(QStringLiteral("rbThisYear"));
        m_history = new QRadioButton(QStringLiteral("历史"), choice);
        m_history->setObjectName(QStringLiteral("rbHistory"));
        // 本年 is chosen before the toggle handler is connected, so construction emits nothing and
        // the pickers start hidden.
        m_year->setChecked(true);
        buttons->addWidget(m_year);
        buttons->addWidget(m_history);
        auto *group = new QButtonGroup(choice);
        group->addButton(m_year);
        group->addButton(m_history);
        row->addWidget(choice);
        // Only 历史 is watched: the pair is exclusive, so each switch gives one toggle here and one
        // choiceChanged.
        connect(m_history, &QRadioButton::toggled, this, [this](bool history) {
            m_dates->setVisible(history);
            emit choiceChanged();
        });
    }
    m_dates = new QWidget(this);
    m_dates->setObjectName(QStringLiteral("pnlDate"));
    auto *dates = new QHBoxLayout(m_dates);
    dates->setContentsMargins(0, 0, 0, 0);
    dtpFromDate = new DatePicker(m_dates);
    dtpFromDate->setObjectName(QStringLiteral("dtpFromDate"));
    dtpToDate = new DatePicker(m_dates);
    dtpToDate->setObjectName(QStringLiteral("dtpToDate"));
    dates->addWidget(new QLabel(label, m_dates));
    dates->addWidget(dtpFromDate);
    dates->addWidget(new QLabel(QStringLiteral("至"), m_dates));
    dates->addWidget(dtpToDate);
    for (DatePicker *picker : {dtpFromDate, dtpToDate}) {
        if (options.testFlag(Ticks)) {
            // With Ticks both pickers start ticked, so both bounds are set until the operator
            // unticks one.
            picker->setCheckable(true);
            picker->setChecked(true);
        }
        connect(picker, &DatePicker::dateChanged, this, &PeriodBar::datesChanged);
        connect(picker, &DatePicker::checkedChanged, this, &PeriodBar::datesChanged);
    }
    row->addWidget(m_dates);
    // Without the year choice m_history is null and the pickers always show; with it they start
    // hidden under 本年.
    m_dates->setVisible(!m_history);
}

void PeriodBar::preset(const Period &period)
{
    // Signals are blocked so presetting fires no datesChanged; a bound missing from the period
    // leaves its picker's date as it is.
    for (DatePicker *picker : {dtpFromDate, dtpToDate})
        picker->blockSignals(true);
    if (period.from)
        dtpFromDate->setDate(*period.from);
    if (period.to)
        dtpToDate->setDate(*period.to);
    for (DatePicker *picker : {dtpFromDate, dtpToDate})
        picker->blockSignals(false);
}

bool PeriodBar::thisYear() const
{
    // False when the bar has no year choice.
    return m_year && m_year->isChecked();
}

Period PeriodBar::period() const
{
    if (thisYear())
        return Period::yearOf(platform().now().date());
    Period period;
    // A bound is set only when its picker reports checked; an unchecked one stays open in the
    // result.
    if (dtpFromDate->isChecked())
        period.from = dtpFromDate->date();
    if (dtpToDate->isChecked())
        period.to = dtpToDate->date();
    return period;
}

QString PeriodBar::caption(const QString &subject, const QString &dateFormat) const
{
    const Period shown = period();
    // Each bound is passed with a flag saying whether it is set, so an open bound is told apart
    // from the null date it carries.
    return dateRangeCaption(shown.from.value_or(QDate()), shown.from.has_value(),
                            shown.to.value_or(QDate()), shown.to.has_value(), subject, dateFormat);
}

QString PeriodBar::caption(const QString &subject) const
{
    return caption(subject, DateRangeCaptionFormat);
}
