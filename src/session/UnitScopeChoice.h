#pragma once
#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

// The two items of an operator's unit scope (OperList.F_clFlag): index 0 "全部显示所有公司",
// index 1 "只看自己所属公司". The operator list only shows it; the editor lets it be chosen.
class UnitScopeChoice : public QGroupBox {
    Q_OBJECT
public:
    static inline const QString AllUnits = QStringLiteral("全部显示所有公司");
    static inline const QString OwnUnits = QStringLiteral("只看自己所属公司");

    explicit UnitScopeChoice(QWidget *parent = nullptr);

    int index() const;
    void setIndex(int index);
    // Shown only: the mouse and the keyboard cannot change it.
    void setShowOnly();
    QRadioButton *item(int index) const;

signals:
    // A choice made by the operator or by setIndex.
    void indexChanged(int index);

private:
    QButtonGroup *m_items;
};
