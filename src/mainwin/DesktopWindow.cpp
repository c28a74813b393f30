#include "DesktopWindow.h"

#include "DueDigestNotice.h"

#include <QCloseEvent>
#include <QPainter>

DesktopWindow::DesktopWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmBtnImage"));
    setWindowTitle(Caption);
    Q_INIT_RESOURCE(mainwin);
    m_picture.load(QStringLiteral(":/mainwin/desktop.jpg"));
    m_due = new DueDigestNotice(QStringLiteral("lblDueDigest"), this);
    // Readable over any part of the picture.
    m_due->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: rgba(160, 40, 30, 200); "
                       "padding: 6px 12px; border-radius: 4px; "
                       "font-weight: bold; }"));
    m_due->move(12, 12);
}

void DesktopWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), QColor(58, 110, 165));
    else
        painter.drawPixmap(rect(), m_picture);
}

void DesktopWindow::closeEvent(QCloseEvent *event)
{
    // Minimised, it would leave a bare grey area behind the working windows.
    event->ignore();
}
