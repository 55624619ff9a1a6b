/*
 * Checks GaugePainter's static drawing helpers pixel by pixel: band fractions, the horizontal,
 * compact and vertical band bars with their markers, the percent conversions, the fuel tube and
 * the slider. Each picture is rendered to a QImage and read back as a string with one letter per
 * pixel, so a whole row or column is compared at once. Letters reads a row, Column turns a column
 * into a row first, and Runs builds the expected string from (letter, count) pairs. Colours are
 * matched exactly, so any blended or anti-aliased pixel reads as '?' and fails the comparison.
 */
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "engine/elementpainter.h"
#include "support/testenvironment.h"
#include "vexa/gaugepainter.h"

using gui::vexa::GaugePainter;

namespace
{

// qRgb sets alpha to 255, so a pixel matches only when it is fully opaque and exactly this colour.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kGrey = qRgb(0x80, 0x80, 0x80);
// Fully transparent black, the value of every pixel a painter leaves untouched on a transparent
// pixmap.
const QRgb kNone = qRgba(0, 0, 0, 0);

// One letter per pixel: R, Y, G, M (marker grey), '.' transparent, '?' anything else.
QString Letters(const QImage& image, int row)
{
    QString letters;
    for (int x = 0; x < image.width(); ++x)
    {
        // The colour tests run before the alpha test, so an opaque grey marker reads 'M', and only
        // pixels with alpha 0 read '.', whatever their colour.
        const QRgb c = image.pixel(x, row);
        letters += c == kRed        ? 'R'
                   : c == kYellow   ? 'Y'
                   : c == kGreen    ? 'G'
                   : c == kGrey     ? 'M'
                   : qAlpha(c) == 0 ? '.'
                                    : '?';
    }
    return letters;
}

// Copies the one-pixel-wide column and transforms it with the matrix that swaps x and y, so the
// column reads top to bottom as row 0. For a 16×100 picture the copy is 1×100 and the result
// 100×1.
QString Column(const QImage& image, int column)
{
    return Letters(
        image.copy(column, 0, 1, image.height()).transformed(QTransform(0, 1, 1, 0, 0, 0)), 0);
}

// Expected letters from (letter, count) runs.
QString Runs(std::initializer_list<std::pair<char, int>> runs)
{
    // Concatenates the runs in order, so {{'R', 2}, {'G', 3}} gives "RRGGG". The counts must add
    // up to the picture's width or height for a comparison to pass.
    QString letters;
    for (const auto& run : runs)
        letters += QString(run.second, QChar(run.first));
    return letters;
}

} // namespace

class TestBarPictures : public QObject
{
    Q_OBJECT

private slots:
    // For width 50 the boundaries at 10, 25, 75 and 90 percent are 5, 12.5, 37.5 and 45. qRound
    // takes the half cases up to 13 and 38.
    void bandFractionsUseQtRounding()
    {
        const GaugePainter::BandFractions f = GaugePainter::Fractions(50);
        QCOMPARE(f.r10, 5);
        QCOMPARE(f.r25, 13); // 12.5 rounds up
        QCOMPARE(f.r75, 38); // 37.5 rounds up
        QCOMPARE(f.r90, 45);
    }

    // In these rows the end codes mean: 0 red and yellow, 1 yellow only, 2 red only, 4 green only.
    // A low end of 3 selects the carburetor layout.
    void bandLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lowEnd");
        QTest::addColumn<int>("highEnd");
        QTest::addColumn<QString>("expected");
        // The high yellow starts one pixel right of r75 and covers the first red column.
        QTest::newRow("full") << 100 << 0 << 0
                              << Runs({{'R', 10}, {'Y', 15}, {'G', 51}, {'Y', 15}, {'R', 9}});
        // With both ends green, one green band covers all 100 pixels.
        QTest::newRow("green both ends") << 100 << 4 << 4 << Runs({{'G', 100}});
        QTest::newRow("yellow ends") << 100 << 1 << 1 << Runs({{'Y', 25}, {'G', 50}, {'Y', 25}});
        // Red-only ends keep the 10-pixel red bands of the full layout, and green widens over the
        // yellow bands.
        QTest::newRow("red ends") << 100 << 2 << 2 << Runs({{'R', 10}, {'G', 80}, {'R', 10}});
        // The ends are chosen independently: red covers 0..9 on the left, and yellow starts at r75
        // = 75 and runs to 99.
        QTest::newRow("red low, yellow high")
            << 100 << 2 << 1 << Runs({{'R', 10}, {'G', 65}, {'Y', 25}});
        // Carburetor layout: green up to r25, yellow from 25 to 74, green again from r75 = 75. The
        // high end of 0 changes nothing.
        QTest::newRow("carburetor ignores the high end")
            << 100 << 3 << 0 << Runs({{'G', 25}, {'Y', 50}, {'G', 25}});
        // With fractions 5, 13, 38 and 45: red 0-4, yellow 5-12, green 13-38, high yellow 39-45
        // (starting one right of r75), red 46-49.
        QTest::newRow("full, width 50")
            << 50 << 0 << 0 << Runs({{'R', 5}, {'Y', 8}, {'G', 26}, {'Y', 7}, {'R', 4}});
        // The same carburetor layout at width 50: green 0-12, yellow 13-37, green 38-49.
        QTest::newRow("carburetor, width 50")
            << 50 << 3 << 3 << Runs({{'G', 13}, {'Y', 25}, {'G', 12}});
    }

    void bandLayouts()
    {
        QFETCH(int, width);
        QFETCH(int, lowEnd);
        QFETCH(int, highEnd);
        QFETCH(QString, expected);
        // A percent of -1 draws no marker, so the rows hold only bands.
        const QImage image =
            GaugePainter::HorizontalBarPicture(width, -1, lowEnd, highEnd).toImage();
        // The bands fill rows 2 to 13. Rows 0, 1 and 14 stay transparent, and row 15 is painted
        // only by a marker.
        QCOMPARE(image.size(), QSize(width, 16));
        QCOMPARE(Letters(image, 0), QString(width, '.'));
        QCOMPARE(Letters(image, 1), QString(width, '.'));
        // All twelve band rows must show the same letters, so every band edge is a straight
        // vertical line.
        for (int row = 2; row < 14; ++row)
            QCOMPARE(Letters(image, row), expected);
        QCOMPARE(Letters(image, 14), QString(width, '.'));
        // The compact bar draws the same bands (without a carburetor layout).
        if (lowEnd != 3)
        {
            // The carburetor code 3 is skipped here. The compact bar is drawn at the origin of a
            // 7-pixel-high pixmap, and its middle row 3 must show the same letters as the full
            // picture.
            QPixmap compact(width, 7);
            // Filled transparent first, so pixels the bar leaves alone read '.' rather than
            // uninitialised data.
            compact.fill(Qt::transparent);
            QPainter painter(&compact);
            GaugePainter::DrawCompactBandBar(painter, 0, 0, width, 7, -1, lowEnd, highEnd);
            // Ends the painter before the conversion, so all drawing is in the pixmap.
            painter.end();
            QCOMPARE(Letters(compact.toImage(), 3), expected);
        }
    }

    // first and last are the marker's outer columns, inclusive. The rows fit a 6-pixel marker from
    // percent − 3 to percent + 2, cut to 0..99: 30 gives 27..32, and 0 gives −3..2, cut to 0..2. A
    // value of −1 means no marker.
    void marker_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("30") << 30 << 27 << 32;
        QTest::newRow("5, middle of the red band") << 5 << 2 << 7;
        QTest::newRow("0 is cut at the left") << 0 << 0 << 2;
        QTest::newRow("100 is cut at the right") << 100 << 97 << 99;
        // Values outside 0..100 draw no marker at all rather than one pinned to an edge.
        QTest::newRow("below 0: none") << -1 << -1 << -1;
        QTest::newRow("above 100: none") << 101 << -1 << -1;
    }

    void marker()
    {
        QFETCH(int, percent);
        QFETCH(int, first);
        QFETCH(int, last);
        // Both ends are green (4, 4), so inside the band rows any letter other than 'G' can only
        // come from the marker.
        const QImage image = GaugePainter::HorizontalBarPicture(100, percent, 4, 4).toImage();
        // The marker reaches two rows above the bar to the bottom of the pixmap.
        for (int row : {0, 2, 8, 15})
        {
            // Rows 0 and 15 lie outside the band rows 2..13, so they show only the marker on a
            // transparent background. Rows 2 and 8 show it on green.
            QString expected = QString(100, row < 2 || row > 13 ? '.' : 'G');
            // The first >= 0 test stops the loop for the no-marker rows, where first and last are
            // −1.
            for (int x = first; first >= 0 && x <= last; ++x)
                expected[x] = 'M';
            QCOMPARE(Letters(image, row), expected);
        }
    }

    // Percent truncates: 0.999 gives 99, not 100. NaN, infinity and 1e30 give −1, the same value
    // that draws no marker.
    void percentTruncatesAndRejectsNonsense()
    {
        QCOMPARE(GaugePainter::Percent(0.3f), 30);
        QCOMPARE(GaugePainter::Percent(0.05f), 5);
        QCOMPARE(GaugePainter::Percent(0.999f), 99);
        QCOMPARE(GaugePainter::Percent(1.0f), 100);
        QCOMPARE(GaugePainter::Percent(std::numeric_limits<float>::quiet_NaN()), -1);
        QCOMPARE(GaugePainter::Percent(std::numeric_limits<float>::infinity()), -1);
        QCOMPARE(GaugePainter::Percent(1e30f), -1);
    }

    // The vertical picture has the horizontal one's size swapped, 16 columns by 100 rows, with the
    // bar's high end at the top.
    void verticalBarHasTheLowEndAtTheBottom()
    {
        const QImage image = GaugePainter::VerticalBarPicture(100, 30, 0, 0).toImage();
        QCOMPARE(image.size(), QSize(16, 100));
        // Marker rows: 100 - 30 - 3 = 67 to 72, two columns wider than the bar on each side.
        QCOMPARE(Column(image, 8),
                 Runs({{'R', 10}, {'Y', 15}, {'G', 42}, {'M', 6}, {'G', 2}, {'Y', 15}, {'R', 10}}));
        // Columns 0, 1, 14 and 15 lie outside the bar, so they show only the 6 marker rows 67 to
        // 72.
        for (int column : {0, 1, 14, 15})
            QCOMPARE(Column(image, column), Runs({{'.', 67}, {'M', 6}, {'.', 27}}));
    }

    // lowEnd is drawn at the bottom and highEnd at the top, so codes 2 and 1 give a red bottom and
    // a yellow top.
    void verticalBarEnds_data()
    {
        QTest::addColumn<int>("lowEnd");
        QTest::addColumn<int>("highEnd");
        QTest::addColumn<QString>("expected");
        QTest::newRow("green") << 4 << 4 << Runs({{'G', 100}});
        QTest::newRow("yellow top, red bottom")
            << 2 << 1 << Runs({{'Y', 25}, {'G', 65}, {'R', 10}});
        QTest::newRow("red top, yellow bottom")
            << 1 << 2 << Runs({{'R', 10}, {'G', 65}, {'Y', 25}});
    }

    void verticalBarEnds()
    {
        QFETCH(int, lowEnd);
        QFETCH(int, highEnd);
        QFETCH(QString, expected);
        const QImage image = GaugePainter::VerticalBarPicture(100, -1, lowEnd, highEnd).toImage();
        // Columns 2 and 13 are the outermost bar columns, since 0, 1, 14 and 15 carry only the
        // marker.
        QCOMPARE(Column(image, 2), expected);
        QCOMPARE(Column(image, 13), expected);
    }

    // Unlike Percent, FuelPercent rounds: 0.6 of 90 is 0.67 percent, which becomes 1. The result
    // stays within 0..100, and a capacity of zero or below gives 0.
    void fuelPercent_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<float>("capacity");
        QTest::addColumn<int>("percent");
        QTest::newRow("half") << 45.0f << 90.0f << 50;
        QTest::newRow("rounded") << 0.6f << 90.0f << 1;
        QTest::newRow("above capacity: full") << 120.0f << 90.0f << 100;
        QTest::newRow("negative: empty") << -5.0f << 90.0f << 0;
        QTest::newRow("no capacity: empty") << 10.0f << 0.0f << 0;
        QTest::newRow("negative capacity: empty") << 10.0f << -90.0f << 0;
    }

    void fuelPercent()
    {
        QFETCH(float, level);
        QFETCH(float, capacity);
        QFETCH(int, percent);
        QCOMPARE(GaugePainter::FuelPercent(level, capacity), percent);
    }

    // The expected rows use the arguments as fill percent 100, red limit 10, yellow limit 25,
    // capacity 90, plus the colour for the outline and arrow. The tube column spans rows 8 to 101
    // (94 rows), and a limit maps to row 110 − limit / capacity × 102.
    void fullTube()
    {
        const QImage image = GaugePainter::FuelBarPicture(100, 10, 25, 90, Qt::white).toImage();
        // 27 wide for the 17-pixel tube (side lines at 0 and 16) plus the arrow, and 117 high
        // including the rounded top and the bulb.
        QCOMPARE(image.size(), QSize(27, 117));
        // Fill level 110 - 102 = 8; red from 110 - 10/90 x 102 = 98, yellow from 81, down to
        // row 101; the bulb below is red; the side lines are white.
        QCOMPARE(Column(image, 8).mid(8, 94), Runs({{'G', 73}, {'Y', 17}, {'R', 4}}));
        // Row 106 is inside the bulb, which is red regardless of the fill.
        QCOMPARE(image.pixel(8, 106), kRed);
        // Columns 0 and 16 are the tube's side lines, drawn in the given colour.
        QCOMPARE(image.pixel(0, 50), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(16, 50), qRgb(255, 255, 255));
        // Rounded top: the quadrants meet at the centre column 8 rows above the column.
        QCOMPARE(image.pixel(8, 0), qRgb(255, 255, 255));
        // The level arrow points left at the fill level, its tip 3 pixels right of the tube.
        QCOMPARE(image.pixel(20, 8), qRgb(255, 255, 255));
        // The arrow is also painted at (26, 2), so it reaches from column 20 to the right edge and
        // up to row 2.
        QCOMPARE(image.pixel(26, 2), qRgb(255, 255, 255));
        // Column 19 at the fill row stays transparent: this is the gap between the tube and the
        // arrow tip.
        QCOMPARE(image.pixel(19, 8), kNone);
    }

    void emptyTube()
    {
        // At fill 0 the level is row 110, so column rows 9 to 100 hold nothing, the bulb stays
        // red, and the arrow sits beside the bulb at row 110.
        const QImage image = GaugePainter::FuelBarPicture(0, 10, 25, 90, Qt::white).toImage();
        for (int row = 9; row < 101; ++row)
            QCOMPARE(image.pixel(8, row), kNone);
        QCOMPARE(image.pixel(8, 106), kRed);
        QCOMPARE(image.pixel(20, 110), qRgb(255, 255, 255));
    }

    void tubeLevelsBeyondCapacityStayInTheColumn()
    {
        // A yellow limit at zero and a green limit beyond the capacity: no red, yellow from
        // the bottom of the column to the fill level, nothing inside the bulb but red.
        const QImage image = GaugePainter::FuelBarPicture(50, 0, 500, 90, Qt::white).toImage();
        // Fill level 110 - 51 = 59.
        QCOMPARE(Column(image, 8).mid(8, 94), Runs({{'.', 51}, {'Y', 43}}));
        // Row 104 lies below the column's last row 101, inside the bulb, which stays red.
        QCOMPARE(image.pixel(8, 104), kRed);
    }

    // The rows fit knob = −4 + 108 × fraction, truncated, with the fraction reversed for vertical
    // sliders so that 1 is at the top. Trims (405, 402) map −1..1 onto 0..1, so 0 gives 50. Flaps
    // (406) use 0..1 directly, so 0.3 gives 28 horizontally and 71 vertically. Values beyond the
    // range end at −4 or 104.
    void sliderKnob_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("canId");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("knob");
        QTest::newRow("pitch trim 0, vertical") << 0.0f << 405 << false << 50;
        QTest::newRow("roll trim 0, horizontal") << 0.0f << 402 << true << 50;
        QTest::newRow("pitch trim 1 at the top") << 1.0f << 405 << false << -4;
        QTest::newRow("pitch trim -1 at the bottom") << -1.0f << 405 << false << 104;
        QTest::newRow("trim 1 at the right") << 1.0f << 405 << true << 104;
        QTest::newRow("beyond the range: clamped") << 3.0f << 405 << true << 104;
        QTest::newRow("flaps 0.3, vertical") << 0.3f << 406 << false << 71;
        QTest::newRow("flaps 0.3, horizontal") << 0.3f << 406 << true << 28;
        QTest::newRow("below 0") << -0.5f << 406 << true << -4;
    }

    void sliderKnob()
    {
        QFETCH(float, value);
        QFETCH(int, canId);
        QFETCH(bool, horizontal);
        QFETCH(int, knob);
        // SliderFraction turns the value into a fraction for the given id and orientation.
        // SliderKnob turns that fraction into the knob's top pixel.
        QCOMPARE(GaugePainter::SliderKnob(GaugePainter::SliderFraction(value, canId, horizontal)),
                 knob);
    }

    // For knob 50 the picture shows a track in the middle column, tick marks at both sides, and a
    // 21×9 knob whose top row is the knob value.
    void sliderPictures()
    {
        const QRgb track = qRgb(0xE0, 0xE0, 0xE0);
        const QRgb tick = qRgb(0xC0, 0xC0, 0xC0);
        const QRgb knob = qRgb(0x00, 0xBF, 0xFF);
        const QImage vertical = GaugePainter::SliderPicture(50, false).toImage();
        // 113 rows, so a knob at the highest position, 104, still ends inside the picture at row
        // 112.
        QCOMPARE(vertical.size(), QSize(25, 113));
        QCOMPARE(vertical.pixel(12, 20), track);
        QCOMPARE(vertical.pixel(9, 20), kNone);
        QCOMPARE(vertical.pixel(15, 20), kNone);
        QCOMPARE(vertical.pixel(12, 108), kNone); // the track ends at row 107
        // The top row has tick pixels at columns 0 to 6 but not at 7, so that tick is 7 pixels
        // long.
        QCOMPARE(vertical.pixel(0, 0), tick);
        QCOMPARE(vertical.pixel(6, 0), tick);
        QCOMPARE(vertical.pixel(7, 0), kNone);
        QCOMPARE(vertical.pixel(24, 108), tick);
        QCOMPARE(vertical.pixel(2, 27), kNone);
        QCOMPARE(vertical.pixel(3, 81), tick);
        QCOMPARE(vertical.pixel(22, 27), tick);
        QCOMPARE(vertical.pixel(23, 27), kNone);
        // Checks one pixel beyond the knob on each side, so the knob covers exactly rows 50..58
        // and columns 2..22.
        for (int y = 49; y <= 59; ++y)
            for (int x = 1; x <= 23; ++x)
                QCOMPARE(vertical.pixel(x, y) == knob, y >= 50 && y <= 58 && x >= 2 && x <= 22);
        // The horizontal picture is the vertical one with x and y exchanged.
        const QImage horizontal = GaugePainter::SliderPicture(50, true).toImage();
        QCOMPARE(horizontal.size(), QSize(113, 25));
        // Every pixel satisfies horizontal(y, x) == vertical(x, y), so the axes are exchanged
        // without any mirroring.
        for (int y = 0; y < 113; ++y)
            for (int x = 0; x < 25; ++x)
                QCOMPARE(horizontal.pixel(y, x), vertical.pixel(x, y));
        // A knob at -4 overhangs the top: only its lower five rows are in the pixmap.
        const QImage top = GaugePainter::SliderPicture(-4, false).toImage();
        // A knob at −4 covers rows −4..4: rows 0..4 show the knob, and row 5 shows the track
        // again.
        QCOMPARE(top.pixel(12, 4), knob);
        QCOMPARE(top.pixel(12, 5), track);
    }
};

FACETRA_TEST_MAIN(TestBarPictures)
#include "tst_barpictures.moc"
