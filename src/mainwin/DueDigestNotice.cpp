/*
 * Shows a label that stays hidden until showDigest gives it text and emits clicked on a
 * left-button release. The cursor and tooltip only hint whether that click leads anywhere.
 */
#include "DueDigestNotice.h"

#include <QMouseEvent>

DueDigestNotice::DueDigestNotice(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    hide();
}

void DueDigestNotice::showDigest(const QString &text, bool opensBoard)
{
    setText(text);
    setCursor(opensBoard ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setToolTip(opensBoard ? QStringLiteral("打开到期提醒") : QString());
    adjustSize(); // placed by hand on the desktop
    setVisible(!text.isEmpty());
}

void DueDigestNotice::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label after a press inside it does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
