// The picture slot of the editors: a picture keeps its proportions in a frame of any shape, and
// stored bytes that do not decode stay stored, with a note in place of the picture.
#include "forms/PictureSlot.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QTest>

namespace {

QByteArray pngOf(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class PictureSlotTest : public QObject {
    Q_OBJECT
private slots:
    void pictureKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        // The vehicle and accident tabs are wide, the employee's photo frame is tall.
        QTest::newRow("landscape in a tall photo frame")
            << QSize(104, 144) << QSize(400, 300) << QSize(104, 78);
        QTest::newRow("portrait in a wide frame")
            << QSize(300, 150) << QSize(300, 600) << QSize(75, 150);
        QTest::newRow("square in a wide frame")
            << QSize(220, 120) << QSize(50, 50) << QSize(120, 120);
        QTest::newRow("same shape as the frame")
            << QSize(200, 100) << QSize(20, 10) << QSize(200, 100);
    }
    void pictureKeepsItsProportions()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        PictureSlot slot;
        slot.setFrameShape(QFrame::NoFrame);
        slot.setMinimumSize(1, 1);
        slot.resize(frame);
        slot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slot));
        slot.setStored(pngOf(picture), QStringLiteral("photo.png"));
        QVERIFY(slot.canShow());
        QCOMPARE(slot.pixmap().size(), shown);
        // Resizing the frame fits the picture anew.
        slot.resize(frame.transposed());
        QTRY_COMPARE(slot.size(), frame.transposed());
        QCOMPARE(slot.pixmap().size(), picture.scaled(frame.transposed(), Qt::KeepAspectRatio));
    }

    void bytesThatDoNotDecodeStayStored()
    {
        PictureSlot slot;
        slot.resize(120, 100);
        const QByteArray unknown = QByteArrayLiteral("ORV\x01 no picture this build decodes");
        slot.setStored(unknown, QStringLiteral("scene.heic"));
        QVERIFY(slot.hasPicture());
        QVERIFY(!slot.canShow());
        QCOMPARE(slot.bytes(), unknown);
        QCOMPARE(slot.fileName(), QStringLiteral("scene.heic"));
        QCOMPARE(slot.text(), PictureSlot::CannotShowText);
        QCOMPARE(slot.alignment(), Qt::AlignCenter);

        // Replaced by a picture that shows, the note goes.
        slot.setStored(pngOf(QSize(10, 10)), QStringLiteral("b.png"));
        QVERIFY(slot.canShow());
        QCOMPARE(slot.text(), QString());

        slot.setStored(unknown, QStringLiteral("c.heic"));
        slot.clearPicture();
        QVERIFY(!slot.hasPicture());
        QCOMPARE(slot.text(), QString());
        slot.setStored(QByteArray(), QStringLiteral("d.png"));
        QVERIFY(!slot.hasPicture());
        QCOMPARE(slot.fileName(), QString());
    }
};

ORV_TEST(PictureSlotTest)
#include "PictureSlotTest.moc"
