#pragma once
#include "stats/Period.h"

#include <QWidget>

class DatePicker;
class QLabel;
class QRadioButton;

// The period of a list or a statistic: "<label>" from-picker "至" to-picker. With tick boxes an
// unticked picker leaves its bound open. With the year choice, 本年 / 历史 stand in front and the
// pickers show only with 历史; 本年 is the calendar year of today (platform clock) whatever the
// pickers say. Its caption is the report's "memoDate".
class PeriodBar : public QWidget {
    Q_OBJECT
public:
    enum Option { NoTicks = 0x0, Ticks = 0x1, YearChoice = 0x2 };
    Q_DECLARE_FLAGS(Options, Option)

    PeriodBar(const QString &label, Options options, QWidget *parent = nullptr);

    // Shows the dates without change signals; ticked pickers stay ticked.
    void preset(const Period &period);
    Period period() const;
    bool thisYear() const;
    // subject + "日期：自 " + from + " 至 " + to of period(), the dates in `dateFormat`; an open
    // bound reads "启用系统" / "记帐最后一天".
    QString caption(const QString &subject, const QString &dateFormat) const;
    QString caption(const QString &subject) const;

    DatePicker *fromPicker() const { return dtpFromDate; }
    DatePicker *toPicker() const { return dtpToDate; }
    QRadioButton *thisYearButton() const { return m_year; }
    QRadioButton *historyButton() const { return m_history; }
    QWidget *datePanel() const { return m_dates; }

signals:
    // The operator changed a date or a tick.
    void datesChanged();
    // The operator chose 本年 or 历史.
    void choiceChanged();

private:
    QWidget *m_dates;
    DatePicker *dtpFromDate;
    DatePicker *dtpToDate;
    QRadioButton *m_year = nullptr;
    QRadioButton *m_history = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PeriodBar::Options)
