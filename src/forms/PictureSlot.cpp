/*
 * Shows one picture in a label while keeping its original bytes, path and decoded image together.
 * setStored fills the slot from stored data without emitting changed unless the bytes are empty,
 * loadFile replaces the picture from a file and emits changed, and clearPicture empties all three
 * and emits changed. showImage redraws from the kept image on each resize, fitted to the slot.
 */
#include "PictureSlot.h"

#include "app/PictureData.h"

#include <QFileInfo>

PictureSlot::PictureSlot(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(102, 100);
    setFrameShape(QFrame::StyledPanel);
    // Ignored size policy keeps the pixmap from dictating the label's size; the picture follows
    // the slot instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureSlot::setStored(const QByteArray &bytes, const QString &path)
{
    if (bytes.isEmpty()) {
        clearPicture();
        return;
    }
    // A null decode result still keeps the bytes, so an undecodable picture survives until it is
    // cleared or replaced.
    m_image = PictureData::decodePicture(bytes);
    m_bytes = bytes;
    m_path = path;
    showImage();
}

bool PictureSlot::loadFile(const QString &path, QString *error)
{
    const std::optional<PictureFile> file = PictureData::readPictureFile(path, error);
    // On failure the function returns before any field changes.
    if (!file)
        return false;
    m_bytes = file->bytes;
    m_path = path;
    m_image = file->image;
    showImage();
    emit changed();
    return true;
}

void PictureSlot::clearPicture()
{
    m_bytes.clear();
    m_path.clear();
    m_image = QImage();
    clear();
    emit changed();
}

QString PictureSlot::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void PictureSlot::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void PictureSlot::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showImage();
}

void PictureSlot::showImage()
{
    if (m_image.isNull()) {
        clear();
        // A null image with bytes means a picture that cannot be decoded; with no bytes the slot
        // is simply blank.
        if (!m_bytes.isEmpty())
            setText(CannotShowText);
        return;
    }
    const QSize room = contentsRect().size();
    // Before the slot has a size there is nothing to scale; the next resizeEvent draws it.
    if (room.isEmpty())
        return;
    // Fitted, not stretched: a photo keeps its proportions in a frame of any shape.
    setPixmap(
        QPixmap::fromImage(m_image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
