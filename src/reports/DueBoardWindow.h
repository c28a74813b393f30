#pragma once
#include "forms/ListWindow.h"

#include "stats/DueItems.h"

class QComboBox;

// 到期提醒, the due board: every due item of the operator's vehicles (stats/DueItems) with its
// urgency, narrowed by urgency; 办理 opens the editor of the item's record kind for a new
// record of its vehicle and type, or for a date of the vehicle's own the vehicle editor on that
// vehicle; after a save the board is computed again.
class DueBoardWindow : public ListWindow {
    Q_OBJECT
public:
    static inline const QString WindowClass = QStringLiteral("TfrmDueBoard");
    static inline const QString Caption = QStringLiteral("到期提醒");

    explicit DueBoardWindow(QWidget *parent = nullptr);

    void refresh();
    void tbHandleClick();
    QComboBox *urgencyBox() const { return cbbUrgency; }

protected:
    void firstShow() override;

private:
    void showItems();
    // 办理 of a vehicle's own date: the vehicle editor on that vehicle.
    void changeVehicle(qint64 vehicleId);

    QList<DueItem> m_items;
    DueThresholds m_thresholds;
    QComboBox *cbbUrgency;
};
