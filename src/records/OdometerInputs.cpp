/*
 * Keeps a record editor's odometer inputs in step with the vehicle's stored readings. attach makes
 * one only for kinds that have both an odometer reading and a date input. The editor then calls
 * follow when a new record's vehicle or date changes, forget when a new record is cleared, and
 * question before saving. Inputs are looked up by name in the editor on each call.
 */
#include "OdometerInputs.h"

#include "app/DataModule.h"
#include "app/DueThresholds.h"
#include "stats/OdometerChecks.h"
#include "stats/OdometerReadings.h"
#include "widgets/DatePicker.h"
#include "widgets/NumberEdit.h"

namespace {

std::optional<OdometerReading> previousReading(qint64 vehicleId, const QDate &date, qint64 recordId,
                                               bool *ok)
{
    std::optional<OdometerReading> previous;
    *ok = vehicleId == 0 ||
          OdometerChecks::previousReading(dm().db(), vehicleId, date, recordId, &previous, nullptr);
    return previous;
}

} // namespace

OdometerInputs *OdometerInputs::attach(const RecordKind &kind, QWidget *editor)
{
    if (kind.odometer.reading == RecordOdometer::Reading::None || !kind.dateInput())
        return nullptr;
    return new OdometerInputs(kind, editor);
}

OdometerInputs::OdometerInputs(const RecordKind &kind, QWidget *editor)
    : QObject(editor), m_odometer(kind.odometer), m_dateControl(kind.dateInput()->control),
      m_editor(editor)
{
}

QWidget *OdometerInputs::input(const QString &control) const
{
    return m_editor->findChild<QWidget *>(control);
}

QDate OdometerInputs::recordDate() const
{
    const auto *picker = qobject_cast<DatePicker *>(input(m_dateControl));
    // A missing or non-date picker gives a null date.
    return picker ? picker->date() : QDate();
}

void OdometerInputs::follow(qint64 vehicleId)
{
    if (m_odometer.reading != RecordOdometer::Reading::Mileages)
        return;
    auto *begin = qobject_cast<NumberEdit *>(input(m_odometer.first));
    // A mileage the operator typed stays.
    if (!begin || (begin->value() != 0 && (!m_filled || begin->value() != *m_filled)))
        return;
    bool ok = false;
    const std::optional<OdometerReading> previous =
        previousReading(vehicleId, recordDate(), 0, &ok);
    const double km = previous ? previous->km : 0;
    m_filled = km;
    begin->setValue(km);
}

QString OdometerInputs::question(qint64 vehicleId, qint64 recordId) const
{
    const int maxKmPerDay = DueThresholds::program().maxKmPerDay;
    const auto number = [this](const QString &control) {
        const auto *edit = qobject_cast<NumberEdit *>(input(control));
        return edit ? edit->value() : 0.0;
    };
    if (m_odometer.reading == RecordOdometer::Reading::Distance) {
        // A return date not set (the no-date) counts as the same day.
        const auto *back = qobject_cast<DatePicker *>(input(m_odometer.second));
        // Distance kinds check the first input against the days from the record's date to the date
        // in the second input.
        return OdometerChecks::tripQuestion(
            number(m_odometer.first), recordDate(),
            back ? OdometerReadings::day(back->storedText()) : QDate(), maxKmPerDay);
    }
    bool ok = false;
    const std::optional<OdometerReading> previous =
        previousReading(vehicleId, recordDate(), recordId, &ok);
    if (!ok)
        return {};
    return OdometerChecks::refuellingQuestion(previous, recordDate(), number(m_odometer.first),
                                              number(m_odometer.second), maxKmPerDay);
}
