#pragma once
#include <QLabel>

// The due digest where the operator looks: a line that, clicked, asks for the due board. Hidden
// while it has no text. Whether a click opens anything is the main window's to say (the board's
// permission); without it the line shows no hand cursor.
class DueDigestNotice : public QLabel {
    Q_OBJECT
public:
    explicit DueDigestNotice(const QString &objectName, QWidget *parent = nullptr);

    void showDigest(const QString &text, bool opensBoard);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
