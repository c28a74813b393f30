#pragma once
#include "db/RecordKinds.h"

#include <QObject>
#include <optional>

class QWidget;

// The odometer inputs of one record editor, as its kind's row names them (RecordOdometer): a new
// record's begin mileage follows the vehicle's last reading up to the record's date until the
// operator types one, and a save asks first when the reading is lower than the vehicle's previous
// one or more than the settings' distance a day from it (stats/OdometerChecks).
class OdometerInputs : public QObject {
    Q_OBJECT
public:
    // Null for a kind whose records carry no odometer.
    static OdometerInputs *attach(const RecordKind &kind, QWidget *editor);

    // The vehicle (0: none of the operator's) or the date of a new record changed.
    void follow(qint64 vehicleId);
    // A new record was cleared: its begin mileage is no longer one this put there.
    void forget() { m_filled.reset(); }
    // The question before saving the inputs of the record `recordId` (0: a new one) of
    // `vehicleId`; empty when nothing is odd or the previous reading cannot be read (the save
    // then tells of the failing database).
    QString question(qint64 vehicleId, qint64 recordId) const;

private:
    OdometerInputs(const RecordKind &kind, QWidget *editor);

    QWidget *input(const QString &control) const;
    QDate recordDate() const;

    const RecordOdometer &m_odometer;
    QString m_dateControl;
    QWidget *m_editor;
    std::optional<double> m_filled; // the begin mileage last put in, while the operator keeps it
};
