#pragma once
#include <QDialog>
#include <QList>

class QTabWidget;
class QWidget;

// 公司信息 (TFrmUserInfo): the company's row of SysInfo on the pages 主要资料 and 其他资料.
// 重填 empties the inputs, 修改 loads them again, 保存 stores them and keeps the window open.
// A double click on the home page or e-mail box opens it with the desktop's program.
class CompanyInfoWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("公司信息");
    static inline const QString Saved = QStringLiteral("当前更改成功！");

    explicit CompanyInfoWindow(QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }
    // The inputs in CompanyInfo::fields() order.
    QStringList values() const;

    void LoadData();
    void btnClearClick();
    void btnSaveClick();
    void edtHomepageDblClick();
    void edtEmailDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString inputText(int field) const;

    QTabWidget *m_pages = nullptr;
    QList<QWidget *> m_inputs; // line edits, and the memo last
};
