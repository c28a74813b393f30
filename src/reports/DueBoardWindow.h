#pragma once
#include "forms/ListWindow.h"

#include "stats/DueItems.h"

class QComboBox;

// 到期提醒, the due board: every due item of the operator's vehicles (stats/DueItems) with its
// urgency, narrowed by urgency; 办理 opens the editor of the item's record kind for a new
// record of its vehicle and type, after whose save the board is computed again.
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

    QList<DueItem> m_items;
    DueThresholds m_thresholds;
    QComboBox *cbbUrgency;
};
