/*
 * Tests GaugePainter's arc gauge, box and engine status pictures by sampling pixels at fixed
 * places. Needle tips are compared as exact points. Arc pictures are sampled in polar coordinates
 * around the needle centre (67, 84) through DialPixel. Captions are checked against the same texts
 * drawn alone with DrawText. Most colours must match exactly; anti-aliased text only needs equal
 * red, green and blue.
 */
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include "engine/elementpainter.h"
#include "support/testenvironment.h"
#include "vexa/gaugepainter.h"

using gui::vexa::GaugePainter;

namespace
{

// Exact red and green of the dial halves, and white, the needle colour used here.
const QRgb kRed = qRgb(0xF8, 0, 0);
const QRgb kGreen = qRgb(0, 0xFC, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// Pixel of the arc picture at an angle (degrees, counter-clockwise from the right) and radius
// around the needle centre (67, 84).
QRgb DialPixel(const QImage& image, double degrees, double radius)
{
    // Uses floor and a centre row of 84.5. For example, 90 degrees at radius 55.5 gives pixel (67,
    // 29), the top of the band.
    const double a = qDegreesToRadians(degrees);
    return image.pixel(int(std::floor(67.0 + radius * std::cos(a))),
                       int(std::floor(84.5 - radius * std::sin(a))));
}

// The texts drawn alone, to compare a region of a picture with.
QImage TextsAlone(QSize size, const QList<std::tuple<int, int, QByteArray, int>>& texts)
{
    // Transparent background, so only the text pixels carry colour.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (const auto& [x, y, text, alignment] : texts)
        GaugePainter::DrawText(painter, x, y, text, 10, Qt::white, alignment);
    // The painter must end before the pixmap is converted.
    painter.end();
    return pixmap.toImage();
}

} // namespace

class TestArcBox : public QObject
{
    Q_OBJECT

private slots:
    void needleTip_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<QPoint>("tip");
        // Per the row names, a position p maps to 200 - 220 × p degrees. So 0.5 gives 90 degrees,
        // straight up to (67, 26), 58 rows above the centre.
        QTest::newRow("centre of green: straight up") << 0.5f << QPoint(67, 26);
        QTest::newRow("yellow low limit: 200 - 220 x 0.082") << 0.082f << QPoint(9, 86);
        QTest::newRow("green low limit: 200 - 220 x 0.182") << 0.182f << QPoint(12, 64);
        QTest::newRow("low end: 200") << 0.0f << QPoint(12, 104);
        QTest::newRow("high end: -20") << 1.0f << QPoint(122, 104);
        // A NaN position yields the same tip as 0.
        QTest::newRow("not a number: low end")
            << std::numeric_limits<float>::quiet_NaN() << QPoint(12, 104);
    }

    void needleTip()
    {
        QFETCH(float, position);
        QFETCH(QPoint, tip);
        QCOMPARE(GaugePainter::ArcNeedleTip(position), tip);
    }

    void needleIsDrawnThreePixelsWide()
    {
        // Arguments are label, value, low end, high end, needle position and text colour.
        const QImage up = GaugePainter::ArcPicture("IAS", "90", 0, 0, 0.5f, Qt::white).toImage();
        QCOMPARE(up.size(), QSize(134, 130));
        // Below the dial band (rows 21 to 36 at the top).
        for (int y = 40; y <= 80; y += 10)
        {
            // Columns 66 to 68 are white while 64 and 70 stay transparent, which makes the needle
            // three pixels wide.
            QCOMPARE(up.pixel(66, y), kWhite);
            QCOMPARE(up.pixel(67, y), kWhite);
            QCOMPARE(up.pixel(68, y), kWhite);
            QCOMPARE(qAlpha(up.pixel(64, y)), 0);
            QCOMPARE(qAlpha(up.pixel(70, y)), 0);
        }
        // At the yellow low limit it lies almost flat to the left, just below the centre.
        const QImage low = GaugePainter::ArcPicture("IAS", "90", 0, 0, 0.082f, Qt::white).toImage();
        QCOMPARE(low.pixel(40, 85), kWhite);
        QCOMPARE(low.pixel(20, 86), kWhite);
        QCOMPARE(qAlpha(low.pixel(40, 80)), 0);
        QCOMPARE(qAlpha(low.pixel(67, 60)), 0);
    }

    void dialHalvesFollowTheEnds_data()
    {
        QTest::addColumn<int>("lowEnd");
        QTest::addColumn<int>("highEnd");
        // The comments give the angles sampled at radius 55.5.
        QTest::addColumn<QRgb>("lowRed");  // 191 degrees
        QTest::addColumn<QRgb>("highRed"); // -11 degrees
        QTest::addColumn<QRgb>("highTop"); // 60 degrees
        QTest::newRow("full both") << 0 << 0 << kRed << kRed << kGreen;
        QTest::newRow("green low, green-red high") << 4 << 2 << kGreen << kRed << kGreen;
        QTest::newRow("red-green low, green high") << 2 << 4 << kRed << kGreen << kGreen;
        // Ids outside the known ones fall back to the layout of end 0.
        QTest::newRow("unknown id uses the full layout") << -1 << 7 << kRed << kRed << kGreen;
    }

    void dialHalvesFollowTheEnds()
    {
        QFETCH(int, lowEnd);
        QFETCH(int, highEnd);
        QFETCH(QRgb, lowRed);
        QFETCH(QRgb, highRed);
        QFETCH(QRgb, highTop);
        const QImage image =
            GaugePainter::ArcPicture("", "", lowEnd, highEnd, 0.0f, Qt::white).toImage();
        QCOMPARE(DialPixel(image, 191, 55.5), lowRed);
        QCOMPARE(DialPixel(image, -11, 55.5), highRed);
        QCOMPARE(DialPixel(image, 60, 55.5), highTop);
        QCOMPARE(DialPixel(image, 120, 55.5), kGreen);
        // The two halves meet without a gap on either side of column 67.
        QCOMPARE(image.pixel(60, 29), kGreen);
        QCOMPARE(image.pixel(74, 29), kGreen);
        // Just either side of vertical, where the two halves meet.
        QCOMPARE(DialPixel(image, 92, 55.5), kGreen);
        QCOMPARE(DialPixel(image, 88, 55.5), kGreen);
    }

    void arcTextsUseTheGivenColour()
    {
        const QImage image =
            GaugePainter::ArcPicture("IAS", "90", 0, 0, 0.5f, QColor(128, 128, 128)).toImage();
        int labelPixels = 0;
        int valuePixels = 0;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 134; ++x)
            {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                // Rows above 18 hold the label.
                if (y < 18)
                    ++labelPixels;
                // The value, between the lower ends of the dial.
                const bool value = y >= 105 && x >= 35 && x < 100;
                if (value)
                    ++valuePixels;
                if (y < 18 || value)
                    QCOMPARE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c), true);
            }
        QVERIFY(labelPixels > 10);
        QVERIFY(valuePixels > 10);
    }

    void boxIsWhiteOnBlackInAGreyFrame()
    {
        const QImage image = GaugePainter::BoxPicture("Label", "90").toImage();
        // 99 by 62 pixels; the title band covers rows 0 to 18.
        QCOMPARE(image.size(), QSize(99, 62));
        const QRgb frame = qRgb(0x70, 0x70, 0x70);
        const QRgb black = qRgb(0, 0, 0);
        // From row 19 down, columns 0, 2, 97 and 98 are frame grey.
        for (int y = 19; y < 62; ++y)
        {
            QCOMPARE(image.pixel(0, y), frame);
            QCOMPARE(image.pixel(2, y), frame);
            QCOMPARE(image.pixel(97, y), frame);
            QCOMPARE(image.pixel(98, y), frame);
        }
        for (int x = 0; x < 99; ++x)
        {
            QCOMPARE(image.pixel(x, 0), frame);
            QCOMPARE(image.pixel(x, 61), frame);
        }
        // The black inside starts at (3, 19).
        QCOMPARE(image.pixel(3, 19), black);
        // The right side starts at w - 2 and is cut by the pixmap's edge: two columns show.
        QCOMPARE(image.pixel(96, 58), black);
        // The title and the value: pale text in the band, white text on the black inside.
        int titleText = 0;
        int valueText = 0;
        // Columns 3 to 95 skip the side frames. Any pixel that is neither frame nor black is text.
        for (int y = 0; y < 62; ++y)
            for (int x = 3; x < 96; ++x)
            {
                const QRgb c = image.pixel(x, y);
                if (c != frame && c != black)
                {
                    // White text blended onto the grey band or the black inside.
                    QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) &&
                                 qRed(c) > (y < 19 ? 0x70 : 0),
                             qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                    // Rows above 19 count as title text; the rest count as value text.
                    ++(y < 19 ? titleText : valueText);
                }
            }
        QVERIFY(titleText > 10);
        QVERIFY(valueText > 10);
    }

    void boxWithoutFillKeepsItsInside()
    {
        QPixmap pixmap(40, 40);
        pixmap.fill(Qt::blue);
        QPainter painter(&pixmap);
        // With these colour arguments the inside is left unfilled.
        GaugePainter::DrawBox(painter, 0, 0, 40, 40, "", "", 0xFFFFFF, 0x707070, 0xFFFFFF,
                              0xFFFFFE);
        painter.end();
        // The blue background still shows inside the box.
        QCOMPARE(pixmap.toImage().pixel(20, 25), qRgb(0, 0, 255));
        // The frame is still drawn over the blue background.
        QCOMPARE(pixmap.toImage().pixel(1, 25), qRgb(0x70, 0x70, 0x70));
    }

    void engineStatusCaptions_data()
    {
        QTest::addColumn<int>("engineType");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        // Type 3 gets its own captions; types 0, 1 and 2 share "Lane" and "Stat.".
        QTest::newRow("UL Power") << 3 << QByteArray("Ign.") << QByteArray("Sens.");
        QTest::newRow("Rotax 912 iS") << 1 << QByteArray("Lane") << QByteArray("Stat.");
        QTest::newRow("Rotax 915 iS") << 2 << QByteArray("Lane") << QByteArray("Stat.");
        QTest::newRow("other") << 0 << QByteArray("Lane") << QByteArray("Stat.");
    }

    void engineStatusCaptions()
    {
        QFETCH(int, engineType);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        const QImage image = GaugePainter::EngineStatusPicture(engineType, Qt::white).toImage();
        // 100 by 42 pixels.
        QCOMPARE(image.size(), QSize(100, 42));
        // Each text is drawn at the picture's own position and alignment, so pixels can be
        // compared one for one.
        const QImage texts =
            TextsAlone(image.size(), {{38, 4, first, gui::ElementPainter::alRight},
                                      {38, 28, second, gui::ElementPainter::alRight},
                                      {45, 28, "OK", gui::ElementPainter::alLeft}});
        // Everything but the two lights is the captions and "OK".
        for (int y = 0; y < 42; ++y)
            for (int x = 0; x < 100; ++x)
                if (y >= 24 || (x < 45))
                    QCOMPARE(image.pixel(x, y), texts.pixel(x, y));
        // The green "on" light at (45, 0), the grey "off" light at (75, 0).
        const QRgb on = image.pixel(59, 16);
        // Sampled inside the off light, 14 columns right of its left edge at 75, as for the on
        // light at 45.
        const QRgb off = image.pixel(89, 16);
        // Green clearly dominates in the on light.
        QVERIFY(qGreen(on) > 2 * qRed(on));
        // The off light is grey: red and green are within 8 of each other and red is above 40.
        QVERIFY(qAbs(qRed(off) - qGreen(off)) < 8 && qRed(off) > 40);
        // The gap between the two lights is transparent.
        QCOMPARE(qAlpha(image.pixel(70, 12)), 0);
    }
};

FACETRA_TEST_MAIN(TestArcBox)
#include "tst_arcbox.moc"
