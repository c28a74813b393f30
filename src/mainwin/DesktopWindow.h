#pragma once
#include <QPixmap>
#include <QWidget>

class DueDigestNotice;

// TFrmBtnImage, "桌面": the picture behind all child windows. It has no commands and stays in
// place when the child windows are closed (全部关闭, compaction). The login's due digest shows
// as a line in its top corner.
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("桌面");

    explicit DesktopWindow(QWidget *parent = nullptr);

    DueDigestNotice *dueNotice() const { return m_due; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPixmap m_picture;
    DueDigestNotice *m_due;
};
