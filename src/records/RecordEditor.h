#pragma once
#include "app/UnitFilter.h"
#include "db/RecordKinds.h"
#include "forms/EditorDialog.h"

#include <optional>

class DataSet;
class OdometerInputs;
class PictureSlot;
class QLineEdit;
class PicturePages;
class QToolButton;

// TfrmCL..InfoEdit: the editor of one record kind (every kind the same editor, built from its
// row of RecordKinds). The vehicle is picked (VehicleId and the plate) or typed (the plate only);
// opened from the vehicle archive, a new record belongs to the archive's current vehicle. The
// save gives the record the vehicle of its plate, as the file holds it then (RecordVehicle); for a
// restricted operator the plate must be one of their units' vehicles.
class RecordEditor : public EditorDialog {
    Q_OBJECT
public:
    // A restricted operator's typed plate names no vehicle of their units.
    static inline const QString &PlateOutsideUnitsMessage = ::PlateOutsideUnitsMessage;

    RecordEditor(const RecordKind &kind, QWidget *parent = nullptr);

    const RecordKind &kind() const { return m_kind; }

    // UseArchiveSource: opened from the vehicle archive, whose current vehicle (in `vehicles`)
    // a new record belongs to.
    void UseArchiveSource(bool fromArchive, DataSet *vehicles = nullptr);
    bool FromArchive = false;
    qint64 VehicleId = 0;

    // A new record for a due item (the due board's 办理): the vehicle and, in the input
    // `typeControl`, the type; dated today as every new record.
    void prefillNew(qint64 vehicleId, const QString &plate, const QString &typeControl,
                    const QString &type);

    // sbSPcodeClick: the vehicle picker; a confirmed vehicle sets VehicleId and the plate.
    void sbSPcodeClick();
    // The accident editor's pictures (nullptr for the other kinds).
    PictureSlot *picture(int slot) const;

protected:
    void fillLists() override;
    void afterLoad(bool change) override;
    Settled settleInSave(Db &db, QVariantMap &values) override;
    bool confirmSave(qint64 id) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPage(int page, QWidget *parent);
    QWidget *buildPicturePage(QWidget *parent);
    // The vehicle of the plate as the save will settle it, when it is one of the operator's
    // units; 0 otherwise.
    qint64 plateVehicle() const;
    void followVehicle();

    const RecordKind &m_kind;
    DataSet *m_vehicles = nullptr;
    QLineEdit *edtCPcode;
    QToolButton *sbSPcode;
    PicturePages *m_pictures = nullptr;
    OdometerInputs *m_odometer = nullptr;
    struct Prefill {
        qint64 vehicleId = 0;
        QString plate;
        QString typeControl;
        QString type;
    };
    std::optional<Prefill> m_prefill;
};
