/*
 * Checks the run-length encoded RGB565 pictures from ElementPictures by decoding each stream
 * independently and inspecting the pixels. The decoder rejects any stream that does not cover
 * exactly width × height pixels. The dial tests sample colours at chosen angles and radii around
 * the needle centre, for each layout. The light tests check shape, colour and highlight. The last
 * test checks that the generator script still prints the committed source byte for byte.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtMath>

#include "support/testenvironment.h"
#include "vexa/elementpictures.h"

using gui::vexa::ElementPictures;
using gui::vexa::Picture565;

// Lets Picture565 be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Picture565)

namespace
{

// Walks the run-length stream on its own, so that a stream which covers too few or too many
// pixels, or ends in the middle of a record, is reported instead of silently drawn.
// Transparent pixels stay (0, 0, 0, 0).
bool Decode(const Picture565& picture, QImage* image, QString* error)
{
    *image = QImage(picture.width, picture.height, QImage::Format_ARGB32);
    image->fill(Qt::transparent);
    const int total = picture.width * picture.height;
    int pixel = 0;
    std::size_t pos = 0;
    // Expands one RGB565 value and leaves the low bits zero. For example, 0xFFE0 gives (0xF8,
    // 0xFC, 0x00), which is kYellow.
    auto plot = [&](quint16 v)
    {
        const QRgb rgb = qRgb((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v << 3) & 0xF8);
        image->setPixel(pixel % picture.width, pixel / picture.width, rgb);
    };
    while (pixel < total)
    {
        if (pos >= picture.size)
        {
            *error = QString("stream ends at pixel %1 of %2").arg(pixel).arg(total);
            return false;
        }
        // A leading byte n of 128 or more starts a run: n − 128 copies of one little-endian 16-bit
        // value, 3 bytes in all. A smaller n starts a literal record of n values, 1 + 2n bytes.
        const int n = picture.data[pos];
        const int count = n >= 128 ? n - 128 : n;
        const std::size_t length = n >= 128 ? 3 : 1 + 2 * std::size_t(n);
        // Zero-length records would never advance pixel, so they are rejected. The other two
        // conditions catch a record cut off by the end of the stream and one that would draw past
        // the last pixel.
        if (count == 0 || pos + length > picture.size || pixel + count > total)
        {
            *error = QString("bad record at byte %1").arg(pos);
            return false;
        }
        for (int k = 0; k < count; ++k, ++pixel)
        {
            // A run reads the same value for every k, while a literal record steps two bytes per
            // pixel.
            const std::size_t at = n >= 128 ? pos + 1 : pos + 1 + 2 * std::size_t(k);
            const quint16 v = quint16(picture.data[at] | (picture.data[at + 1] << 8));
            // A zero value inside a run means transparent and is skipped. A zero inside a literal
            // record is drawn as opaque black.
            if (n < 128 || v != 0)
                plot(v);
        }
        pos += length;
    }
    // Trailing bytes after the last pixel also count as a malformed stream.
    if (pos != picture.size)
    {
        *error = QString("%1 bytes left over").arg(picture.size - pos);
        return false;
    }
    return true;
}

// These are exact RGB565 extremes as Decode expands them, so QCOMPARE against decoded pixels can
// be exact.
const QRgb kRed = qRgb(0xF8, 0, 0);
const QRgb kYellow = qRgb(0xF8, 0xFC, 0);
const QRgb kGreen = qRgb(0, 0xFC, 0);

// The dial half's pixel at a given angle (degrees, counter-clockwise from the right) and
// radius around the needle centre, which lies at the left edge of column 67, row 66.
QRgb DialPixel(const QImage& image, double degrees, double radius)
{
    // The y term is subtracted because image rows grow downward. For example, 120° at radius 55.5
    // gives x = floor(67 − 27.75) = 39 and y = floor(66.5 − 48.06) = 18.
    const double a = qDegreesToRadians(degrees);
    const int x = int(std::floor(67.0 + radius * std::cos(a)));
    const int y = int(std::floor(66.5 - radius * std::sin(a)));
    return image.pixel(x, y);
}

} // namespace

class TestElementPictures : public QObject
{
    Q_OBJECT

private slots:
    void streamsCoverTheirSizeExactly_data()
    {
        QTest::addColumn<Picture565>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Layout 3 is left out here; unknownLayoutGivesTheFullLayout covers it.
        for (int layout : {0, 1, 2, 4})
            QTest::newRow(qPrintable(QString("arc half %1").arg(layout)))
                << ElementPictures::ArcHalf(layout) << 67 << 91;
        QTest::newRow("light on") << ElementPictures::StatusLightOn() << 24 << 24;
        QTest::newRow("light off") << ElementPictures::StatusLightOff() << 24 << 24;
    }

    void streamsCoverTheirSizeExactly()
    {
        QFETCH(Picture565, picture);
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(picture.width, width);
        QCOMPARE(picture.height, height);
        QImage image;
        QString error;
        QVERIFY2(Decode(picture, &image, &error), qPrintable(error));
    }

    void unknownLayoutGivesTheFullLayout()
    {
        // Layouts 3 and −1 must yield the same data as layout 0, while layout 4 must differ from
        // it.
        QCOMPARE(ElementPictures::ArcHalf(3).data, ElementPictures::ArcHalf(0).data);
        QCOMPARE(ElementPictures::ArcHalf(-1).data, ElementPictures::ArcHalf(0).data);
        QVERIFY(ElementPictures::ArcHalf(4).data != ElementPictures::ArcHalf(0).data);
    }

    void dialZonesFollowTheLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QRgb>("top");    // 120 degrees
        QTest::addColumn<QRgb>("middle"); // 171 degrees
        QTest::addColumn<QRgb>("low");    // 191 degrees
        // For each layout, the expected colours at the three sample angles, from top to low end.
        QTest::newRow("red-yellow-green") << 0 << kGreen << kYellow << kRed;
        QTest::newRow("yellow-green") << 1 << kGreen << kYellow << kYellow;
        QTest::newRow("red-green") << 2 << kGreen << kGreen << kRed;
        QTest::newRow("green") << 4 << kGreen << kGreen << kGreen;
    }

    void dialZonesFollowTheLayout()
    {
        QFETCH(int, layout);
        QFETCH(QRgb, top);
        QFETCH(QRgb, middle);
        QFETCH(QRgb, low);
        QImage image;
        QString error;
        QVERIFY2(Decode(ElementPictures::ArcHalf(layout), &image, &error), qPrintable(error));
        QCOMPARE(DialPixel(image, 120, 55.5), top);
        QCOMPARE(DialPixel(image, 171, 55.5), middle);
        QCOMPARE(DialPixel(image, 191, 55.5), low);
        // Just inside the zone borders at about 160 and 182 degrees.
        if (layout == 0)
        {
            QCOMPARE(DialPixel(image, 158, 55.5), kGreen);
            QCOMPARE(DialPixel(image, 162, 55.5), kYellow);
            QCOMPARE(DialPixel(image, 184, 55.5), kRed);
        }
    }

    void dialBandHasARimAndNothingOutside()
    {
        QImage image;
        QString error;
        // Layout 4 is used because its whole band is one colour, green, so the rim and band checks
        // do not depend on zone borders.
        QVERIFY2(Decode(ElementPictures::ArcHalf(4), &image, &error), qPrintable(error));
        // Inside the inner radius, beyond the outer one and past the low end: transparent.
        QCOMPARE(qAlpha(DialPixel(image, 120, 40)), 0);
        QCOMPARE(qAlpha(DialPixel(image, 120, 66)), 0);
        QCOMPARE(qAlpha(DialPixel(image, 206, 55.5)), 0);
        // These are the top-right and bottom-left corners, which are left exactly as Decode's
        // transparent fill.
        QCOMPARE(image.pixel(66, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(image.pixel(0, 90), qRgba(0, 0, 0, 0));
        // Straight up the band reaches from about row 3 to row 18; its edges are darker than
        // its middle, and it runs up to the last column where the mirrored half continues.
        const int middle = qGreen(image.pixel(66, 11));
        QCOMPARE(middle, 0xFC);
        QVERIFY(qGreen(image.pixel(66, 3)) < middle / 2);
        QVERIFY(qGreen(image.pixel(66, 18)) < middle / 2);
        // Rows 1 and 20 lie just outside the band.
        QCOMPARE(qAlpha(image.pixel(66, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(66, 20)), 0);
    }

    void lightsAreRoundWithAHighlight_data()
    {
        QTest::addColumn<Picture565>("picture");
        QTest::addColumn<bool>("green");
        QTest::newRow("on") << ElementPictures::StatusLightOn() << true;
        QTest::newRow("off") << ElementPictures::StatusLightOff() << false;
    }

    void lightsAreRoundWithAHighlight()
    {
        QFETCH(Picture565, picture);
        QFETCH(bool, green);
        QImage image;
        QString error;
        QVERIFY2(Decode(picture, &image, &error), qPrintable(error));
        // All four corners of the 24 × 24 square must be transparent, which makes the light round.
        for (const QPoint& corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        const QRgb body = image.pixel(14, 16);
        QCOMPARE(qAlpha(body), 255);
        if (green)
            QVERIFY(qGreen(body) > 2 * qRed(body) && qGreen(body) > 2 * qBlue(body));
        else
            QVERIFY(qAbs(qRed(body) - qGreen(body)) < 8 && qAbs(qBlue(body) - qRed(body)) < 8);
        // The highlight up and to the left is brighter than the body and than the rim.
        const QRgb highlight = image.pixel(9, 7);
        QVERIFY(qGray(highlight) > qGray(body) + 30);
        // Row 0 at column 12 is the top edge of the circle.
        QVERIFY(qGray(image.pixel(12, 0)) < qGray(body));
    }

    void generatorReproducesTheCommittedSource()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        // The test is skipped, not failed, on machines without python3.
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess tool;
        tool.start(python, {QStringLiteral(FACETRA_SOURCE_DIR "/tools/makepictures.py"),
                            QStringLiteral("--stdout")});
        // The generator gets up to 120 s. Its whole output must then match the committed generated
        // file exactly.
        QVERIFY(tool.waitForFinished(120000));
        QCOMPARE(tool.exitCode(), 0);
        QFile committed(QStringLiteral(FACETRA_SOURCE_DIR "/src/vexa/generated/elementpictures.cpp"));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        QVERIFY(tool.readAllStandardOutput() == committed.readAll());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file.
FACETRA_TEST_MAIN(TestElementPictures)
#include "tst_elementpictures.moc"
