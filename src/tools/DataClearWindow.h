#pragma once
#include <QDialog>
#include <QList>

class QCheckBox;

// TFrmDataClear: one box per table DataClearing can empty, in its order; 确定 empties the
// ticked ones in one transaction. The main window writes the log entry once the window closed.
class DataClearWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("数据清理");
    static inline const QString Note =
        QStringLiteral("    清理掉不需要的数据，及测试数据，数据被清理将不能恢复，请做好备份");

    explicit DataClearWindow(QWidget *parent = nullptr);

    QCheckBox *box(int item) const { return m_boxes.value(item); }
    // The items ticked, as indexes into DataClearing::items().
    QList<int> ticked() const;

    void tickAll(bool on); // 全选 and 不选
    void Button1Click();   // 确定

private:
    QList<QCheckBox *> m_boxes;
};
