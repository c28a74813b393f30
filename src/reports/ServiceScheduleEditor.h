#pragma once
#include "forms/EditorDialog.h"

#include "stats/ServiceSchedules.h"

class QLineEdit;
class QToolButton;

// TfrmWXplanEdit, "保养计划": adds a service schedule or changes the list's current one. The
// checks are ServiceSchedules::rules(); the save settles the codes, the vehicle of the plate and
// the uniqueness of the schedule in its transaction (ServiceSchedules::settle).
class ServiceScheduleEditor : public EditorDialog {
    Q_OBJECT
public:
    static inline const QString WindowClass = QStringLiteral("TfrmWXplanEdit");
    static inline const QString Title = QStringLiteral("保养计划");

    explicit ServiceScheduleEditor(QWidget *parent = nullptr);

    // The vehicle picked (or loaded), 0 for none.
    qint64 VehicleId = 0;
    // The vehicle picker; a confirmed vehicle sets VehicleId and the plate.
    void sbSPcodeClick();

    static QString control(ServiceSchedules::Input input);

protected:
    void fillLists() override;
    Settled settleInSave(Db &db, QVariantMap &values) override;

private:
    ServiceSchedules::Schedule typed() const;

    QLineEdit *edtCPcode;
    QToolButton *sbSPcode;
};
