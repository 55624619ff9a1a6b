/*
 * Checks that PixelSurface, which writes premultiplied ARGB32 pixels straight into an image, gives
 * exactly QPainter's results, and that it declines direct mode for the painter setups tested
 * below. Each comparison draws the same pixels once through QPainter and once through the surface,
 * then compares.
 */
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

#include "engine/pixelsurface.h"
#include "support/testenvironment.h"

using gui::PixelSurface;

namespace
{

// A premultiplied pixel with random channels no larger than its alpha.
QRgb RandomPremultiplied(QRandomGenerator& rRandom)
{
    // bounded(iAlpha + 1) excludes its upper bound, so each channel is at most alpha and alpha 0
    // gives an all-zero pixel, always a valid premultiplied value.
    const int iAlpha = int(rRandom.bounded(256));
    auto channel = [&]() { return int(rRandom.bounded(iAlpha + 1)); };
    return qRgba(channel(), channel(), channel(), iAlpha);
}

} // namespace

// The direct pixel path must give exactly what the toolkit's painter gives, or element
// pictures would differ from the instrument's by a shade.
class TestPixelSurface : public QObject
{
    Q_OBJECT

private slots:
    // Row a holds alpha a and column c a colour built from c, so all 65536 pairs of alpha and red
    // value occur, with green and blue varying as well. Filling each pixel once over transparent
    // gives QPainter's premultiplied form. The first mismatch fails with both values in hex.
    void premultipliedEqualsThePainters()
    {
        QImage painted(256, 256, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c)
                painter.fillRect(c, a, 1, 1, QColor(c, 255 - c, (c * 7) & 255, a));
        painter.end();
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c)
            {
                const QRgb expected = reinterpret_cast<const QRgb*>(painted.constScanLine(a))[c];
                const QRgb direct = PixelSurface::Premultiplied(qRgba(c, 255 - c, (c * 7) & 255, a));
                if (direct != expected)
                    QFAIL(qPrintable(QString("alpha %1 value %2: %3 instead of %4")
                                         .arg(a).arg(c).arg(direct, 8, 16).arg(expected, 8, 16)));
            }
    }

    void blendEqualsThePainters()
    {
        // A fixed seed keeps the colours, and any failure, the same on every run.
        QRandomGenerator random(4711);
        const int iSize = 128;
        QImage painted(iSize, iSize, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < iSize; ++y)
            for (int x = 0; x < iSize; ++x)
                reinterpret_cast<QRgb*>(painted.scanLine(y))[x] = RandomPremultiplied(random);
        // Both images start from the same pixels, so any later difference comes from blending.
        QImage direct = painted.copy();

        QPainter painter(&painted);
        QPainter directPainter(&direct);
        PixelSurface surface(directPainter);
        // A painter on a premultiplied ARGB32 image in default state must be direct, or this test
        // would not exercise the direct path.
        QVERIFY(surface.IsDirect());
        for (int y = 0; y < iSize; ++y)
            for (int x = 0; x < iSize; ++x)
            {
                const QRgb argb = random.generate();
                painter.fillRect(x, y, 1, 1, QColor::fromRgba(argb));
                // Every pixel is blended once with a random ARGB colour, translucent ones
                // included.
                surface.Blend(x, y, PixelSurface::Premultiplied(argb));
            }
        // Rows, opaque and translucent, reaching past both sides.
        for (int y = 0; y < iSize; y += 3)
        {
            // y steps by 3, so it alternates even and odd: even rows are forced opaque and odd
            // rows keep random alpha. One row starts at x -5 and the other runs past the right
            // edge, so BlendRow must clip both ends.
            const QRgb argb = y % 2 == 0 ? random.generate() | 0xFF000000u : random.generate();
            painter.fillRect(-5, y, iSize / 2, 1, QColor::fromRgba(argb));
            painter.fillRect(iSize / 2 + 3, y, iSize, 1, QColor::fromRgba(argb));
            surface.BlendRow(-5, y, iSize / 2, PixelSurface::Premultiplied(argb));
            surface.BlendRow(iSize / 2 + 3, y, iSize, PixelSurface::Premultiplied(argb));
        }
        painter.end();
        directPainter.end();
        QCOMPARE(direct, painted);
    }

    void notDirectWhereThePainterDoesMore_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("pixmap") << "pixmap";
        QTest::newRow("translated") << "translated";
        QTest::newRow("clipped") << "clipped";
        QTest::newRow("other composition") << "source";
        QTest::newRow("half opacity") << "opacity";
        QTest::newRow("other format") << "rgb32";
    }

    // A QPixmap target and an RGB32 image are not direct from the start; the other rows are direct
    // until one painter setting changes. A surface built after the change must not be direct.
    void notDirectWhereThePainterDoesMore()
    {
        QFETCH(QString, setting);
        QPixmap pixmap(8, 8);
        QImage image(8, 8,
                     setting == "rgb32" ? QImage::Format_RGB32
                                        : QImage::Format_ARGB32_Premultiplied);
        QPainter painter;
        if (setting == "pixmap")
            painter.begin(&pixmap);
        else
            painter.begin(&image);
        QVERIFY(PixelSurface(painter).IsDirect() == (setting != "pixmap" && setting != "rgb32"));
        if (setting == "translated")
            painter.translate(1, 0);
        else if (setting == "clipped")
            painter.setClipRect(0, 0, 4, 4);
        else if (setting == "source")
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        else if (setting == "opacity")
            painter.setOpacity(0.5);
        QVERIFY(!PixelSurface(painter).IsDirect());
    }
};

FACETRA_TEST_MAIN(TestPixelSurface)
#include "tst_pixelsurface.moc"
