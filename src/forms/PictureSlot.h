#pragma once
#include <QByteArray>
#include <QImage>
#include <QLabel>

// One picture of an editor (the vehicle's three pictures, the accident's three, the employee's
// photo): the bytes as read from the picture's file, kept unchanged so that every format the
// program shows survives a save, the path or file name that belongs to them, and the picture
// fitted into the slot with its proportions. Stored bytes are decoded by their content, not by
// the name's extension. Stored bytes this build cannot decode (a format whose image plugin is
// missing) stay stored until the operator clears or replaces them; the slot says so instead of
// showing them.
class PictureSlot : public QLabel {
    Q_OBJECT
public:
    static inline const QString CannotShowText = QStringLiteral("无法显示图片");

    explicit PictureSlot(QWidget *parent = nullptr);

    // The stored form: bytes and name. Empty bytes leave the slot empty.
    void setStored(const QByteArray &bytes, const QString &path);
    // Reads the picture file (PictureData::readPictureFile); on failure the slot stays as it was
    // and `error` holds the message for the operator.
    bool loadFile(const QString &path, QString *error);
    void clearPicture();

    // Bytes are kept, shown or not.
    bool hasPicture() const { return !m_bytes.isEmpty(); }
    // The kept bytes decode into a picture that is shown.
    bool canShow() const { return !m_image.isNull(); }
    QByteArray bytes() const { return m_bytes; }
    QString path() const { return m_path; }
    QString fileName() const;
    QImage image() const { return m_image; }

signals:
    void doubleClicked();
    void changed();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showImage();

    QByteArray m_bytes;
    QString m_path;
    QImage m_image;
};
