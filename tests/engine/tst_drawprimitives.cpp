/*
 * Tests ElementPainter's low-level drawing onto small transparent ARGB images and ScreenColor's
 * conversions between the screen's colour words, RGB565 and Qt colours. Results are read back
 * pixel by pixel or as '#' and '.' masks built by Mask. The text tests draw with a small
 * hand-built font from FixtureFont, a table indexed by character code with entry 0 as header, to
 * pin down glyph placement, alignment, substitution of unknown codes and measuring; the built-in
 * fonts are checked by id. The picture tests cover the run-length RGB565 format, its mirrored form
 * and malformed streams that must stay inside their rectangle.
 */
#include <QImage>
#include <QPainter>

#include <cmath>

#include "engine/elementpainter.h"
#include "engine/screencolor.h"
#include "support/testenvironment.h"

using gui::ElementPainter;
using gui::ScreenColor;

namespace
{

QImage Blank(int w, int h, QRgb fill = 0)
{
    // Filled with 0 by default, every pixel starts fully transparent, so any pixel with nonzero
    // alpha was drawn by the code under test.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Rows of '#' (any alpha) and '.' (transparent) for compact shape checks.
QStringList Mask(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y)
    {
        QString row;
        for (int x = 0; x < image.width(); ++x)
        {
            row += qAlpha(image.pixel(x, y)) != 0 ? '#' : '.';
        }
        rows << row;
    }
    return rows;
}

// A small font in the built-in element font layout: header, then glyph records
// {x offset, top, width, rows, advance, length high, length low, run-length data}.
const unsigned char Header[] = {10};
const unsigned char Minus[] = {0, 5, 2, 1, 3, 0, 2, 0x01, 0xFF};               // two full pixels
const unsigned char Space[] = {0, 0, 0, 0, 2, 0, 0};                           // advance only
const unsigned char LetterA[] = {0, 8, 3, 2, 4, 0, 4, 0x03, 0xF0, 0x81, 0x23}; // 15 0 8 / 1 2 3
const unsigned char LetterZ[] = {0, 10, 2, 2, 5, 0, 2, 0x82, 0xFF};            // repeated run

const unsigned char* const* FixtureFont()
{
    // Static, so the returned pointer stays valid after the call; 123 entries cover codes 0 to
    // 122, entry 0 is the header and every entry not set here stays null, which the substitution
    // tests rely on as a missing glyph.
    static const unsigned char* table[123] = {};
    table[0] = Header;
    table[32] = Space;
    table[45] = Minus;
    table[65] = LetterA;
    table[122] = LetterZ;
    return table;
}

QImage TextImage(const QByteArray& text, int x = 0, int alignment = ElementPainter::alLeft,
                 QRect* covered = nullptr)
{
    // Fourteen rows are enough for the fixture font's 13-pixel line height measured below; the
    // text is drawn white at y 0 and the covered rectangle is handed back through the optional
    // pointer.
    QImage image = Blank(40, 14);
    QPainter painter(&image);
    const QRect rect =
        ElementPainter::DrawText(painter, x, 0, text, FixtureFont(), Qt::white, alignment);
    if (covered != nullptr)
    {
        *covered = rect;
    }
    return image;
}

} // namespace

class TestDrawPrimitives : public QObject
{
    Q_OBJECT

private slots:
    void colorConventions_data()
    {
        QTest::addColumn<quint32>("screen");
        QTest::addColumn<QColor>("expected");
        // The screen word's top byte is transparency rather than opacity: 0 is opaque, 0xFF fully
        // transparent, and 0x80 gives alpha 255 - 128 = 127.
        QTest::newRow("opaque green") << quint32(0x00FF00) << QColor(0, 255, 0, 255);
        QTest::newRow("half transparent red") << quint32(0x80FF0000) << QColor(255, 0, 0, 127);
        QTest::newRow("fully transparent") << quint32(0xFF123456) << QColor(0x12, 0x34, 0x56, 0);
    }
    void colorConventions()
    {
        QFETCH(quint32, screen);
        QFETCH(QColor, expected);
        QCOMPARE(ScreenColor::FromScreen(screen), expected);
    }

    void rgb565_data()
    {
        QTest::addColumn<quint16>("rgb565");
        QTest::addColumn<quint32>("argb");
        // Each field moves to the top of its byte with the low bits zero, so 5-bit red 0x1F
        // becomes 0xF8 and 6-bit green 0x3F becomes 0xFC; alpha is always 0xFF, and converting
        // back drops exactly those low bits, so each row round-trips.
        QTest::newRow("black stays opaque") << quint16(0x0000) << quint32(0xFF000000);
        QTest::newRow("red") << quint16(0xF800) << quint32(0xFFF80000);
        QTest::newRow("green") << quint16(0x07E0) << quint32(0xFF00FC00);
        QTest::newRow("blue") << quint16(0x001F) << quint32(0xFF0000F8);
        QTest::newRow("white keeps low bits zero") << quint16(0xFFFF) << quint32(0xFFF8FCF8);
    }
    void rgb565()
    {
        QFETCH(quint16, rgb565);
        QFETCH(quint32, argb);
        QCOMPARE(ScreenColor::Rgb565ToArgb(rgb565), argb);
        QCOMPARE(ScreenColor::ArgbToRgb565(argb), rgb565);
    }

    void fillRect()
    {
        QImage image = Blank(10, 10);
        QPainter painter(&image);
        // Fills x to x + w - 1 and y to y + h - 1, here columns 1 to 3 and rows 2 to 5, which the
        // checks below probe on both sides of each edge.
        ElementPainter::FillRect(painter, 1, 2, 3, 4, 0x00FF00);
        // The screen convention again: top byte 0x80 gives alpha 127, and pixelColor reads red
        // back as 255 once the premultiplied value is divided out.
        ElementPainter::FillRect(painter, 6, 6, 2, 2, 0x80FF0000);
        ElementPainter::FillRect(painter, 0, 0, 0, 5, 0x0000FF); // empty: nothing
        painter.end();

        QCOMPARE(image.pixel(1, 2), qRgba(0, 255, 0, 255));
        QCOMPARE(image.pixel(3, 5), qRgba(0, 255, 0, 255));
        QCOMPARE(qAlpha(image.pixel(4, 5)), 0); // x + w is outside
        QCOMPARE(qAlpha(image.pixel(3, 6)), 0); // y + h is outside
        QCOMPARE(qAlpha(image.pixel(6, 6)), 127);
        QCOMPARE(image.pixelColor(7, 7).red(), 255);
        QCOMPARE(image.pixelColor(7, 7).green(), 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void plotPixelAndAlpha()
    {
        QImage image = Blank(4, 1);
        QPainter painter(&image);
        // PlotPixel reads the top byte as ordinary alpha, unlike FillRect: 0xFF here gives an
        // opaque pixel.
        ElementPainter::PlotPixel(painter, 0, 0, 0xFF00FF00);
        painter.setPen(QColor(255, 0, 0));
        // PlotAlpha takes its colour from the painter's pen and only the alpha from its argument.
        ElementPainter::PlotAlpha(painter, 2, 0, 240);
        painter.end();
        QCOMPARE(image.pixel(0, 0), qRgba(0, 255, 0, 255));
        QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(2, 0)), 240);
        QCOMPARE(image.pixelColor(2, 0).red(), 255);
        QCOMPARE(image.pixelColor(2, 0).green(), 0);
    }

    void lines()
    {
        QImage image = Blank(6, 6);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        // The third argument is an inclusive end coordinate, not a length: x 1 to 4 on row 1, then
        // y 2 to 5 in column 0.
        ElementPainter::DrawHLine(painter, 1, 1, 4);
        ElementPainter::DrawVLine(painter, 0, 2, 5);
        painter.end();
        const QStringList expected{"......", ".####.", "#.....", "#.....", "#.....", "#....."};
        QCOMPARE(Mask(image), expected);
    }

    void triangle_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("mask");
        // Tip at (4, 3) in a 7 x 7 picture.
        QTest::newRow("right") << 3 << 0 << QStringList{".......", "..#....", "..##...", "..###..",
                                                        "..##...", "..#....", "......."};
        QTest::newRow("left") << 3 << 1 << QStringList{".......", "......#", ".....##", "....###",
                                                       ".....##", "......#", "......."};
        // Size counts columns including the tip, each column further back being two rows taller:
        // size 3 spans x 2 to 4 for direction 0 and x 4 to 6 for direction 1, and size 1 is just
        // the tip.
        QTest::newRow("size one is the tip")
            << 1 << 0 << QStringList{".......", ".......", ".......", "....#..",
                                     ".......", ".......", "......."};
        QStringList empty;
        for (int i = 0; i < 7; ++i)
        {
            empty << ".......";
        }
        // A zero size and direction 2 both draw nothing.
        QTest::newRow("size zero") << 0 << 0 << empty;
        QTest::newRow("unknown direction") << 3 << 2 << empty;
    }
    void triangle()
    {
        QFETCH(int, size);
        QFETCH(int, direction);
        QFETCH(QStringList, mask);
        QImage image = Blank(7, 7);
        QPainter painter(&image);
        ElementPainter::DrawTriangle(painter, 4, 3, size, direction, Qt::white);
        painter.end();
        QCOMPARE(Mask(image), mask);
    }

    void quadrant_data()
    {
        QTest::addColumn<int>("rx");
        QTest::addColumn<int>("ry");
        QTest::newRow("circle") << 8 << 8;
        QTest::newRow("narrow tube end") << 4 << 8;
        QTest::newRow("wide") << 20 << 5;
        QTest::newRow("tall") << 3 << 17;
        QTest::newRow("flat") << 6 << 0;
        QTest::newRow("point") << 0 << 0;
    }
    // Each quadrant stays in its quarter, reaches both axis points, is a
    // connected outline and lies on the ellipse.
    void quadrant()
    {
        QFETCH(int, rx);
        QFETCH(int, ry);
        // A centre of 25 in a 51 x 51 image leaves room for the largest radii, 20 wide and 17
        // tall.
        const int c = 25;
        for (int quadrant = 0; quadrant < 4; ++quadrant)
        {
            QImage image = Blank(51, 51);
            QPainter painter(&image);
            ElementPainter::DrawQuadrant(painter, c, c, rx, ry, quadrant, Qt::white);
            painter.end();
            // Quadrant 0 is up-left, 1 up-right, 2 down-right and 3 down-left; sx and sy flip each
            // pixel so that in every quadrant a correctly placed pixel has dx and dy both at least
            // 0.
            const int sx = (quadrant == 1 || quadrant == 2) ? 1 : -1;
            const int sy = quadrant >= 2 ? 1 : -1;
            QVector<QPoint> points;
            for (int y = 0; y < 51; ++y)
            {
                for (int x = 0; x < 51; ++x)
                {
                    if (qAlpha(image.pixel(x, y)) == 0)
                    {
                        continue;
                    }
                    const int dx = (x - c) * sx;
                    const int dy = (y - c) * sy;
                    QVERIFY2(dx >= 0 && dy >= 0, "pixel outside its quadrant");
                    points << QPoint(dx, dy);
                    if (rx > 0 && ry > 0)
                    {
                        // The normalised radius is 1 on the ideal ellipse and a pixel passes
                        // within 0.2 of it, so for rx = ry = 8 distances from about 6.4 to 9.6 are
                        // accepted.
                        const double r = double(dx * dx) / (rx * rx) + double(dy * dy) / (ry * ry);
                        QVERIFY2(qAbs(std::sqrt(r) - 1) < 0.2, "pixel off the ellipse");
                    }
                }
            }
            // Both axis ends must be drawn even when degenerate: the flat case needs (6, 0) and
            // (0, 0), and the point case a single pixel at the centre.
            QVERIFY(points.contains(QPoint(rx, 0)));
            QVERIFY(points.contains(QPoint(0, ry)));
            if (rx > 0 && ry > 0)
            {
                // 8-connected: every pixel but the ends has a neighbour on each side.
                for (const QPoint& p : points)
                {
                    int neighbours = 0;
                    for (const QPoint& q : points)
                    {
                        const QPoint d = q - p;
                        // Counts the other points within one step in x and in y; a point with none
                        // would stand isolated. The bool adds 1 or 0.
                        neighbours += (d != QPoint() && qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1);
                    }
                    QVERIFY(neighbours >= 1);
                }
            }
        }
        // Any other quadrant value draws all four quarters.
        QImage all = Blank(51, 51);
        QPainter painter(&all);
        // 9 is a quadrant value outside 0 to 3; the four axis points show all quarters were drawn.
        ElementPainter::DrawQuadrant(painter, c, c, rx, ry, 9, Qt::white);
        painter.end();
        QVERIFY(qAlpha(all.pixel(c - rx, c)) != 0);
        QVERIFY(qAlpha(all.pixel(c + rx, c)) != 0);
        QVERIFY(qAlpha(all.pixel(c, c - ry)) != 0);
        QVERIFY(qAlpha(all.pixel(c, c + ry)) != 0);
    }

    void picture565()
    {
        // 3 x 2 picture: two red by a run, one skipped by a zero run, then a
        // literal black (zero) and two literal greens.
        const unsigned char data[] = {0x82, 0x00, 0xF8, 0x81, 0x00, 0x00, 0x03,
                                      0x00, 0x00, 0xE0, 0x07, 0xE0, 0x07};
        const QRgb blue = qRgba(0, 0, 255, 255);
        QImage image = Blank(5, 3, blue);
        QPainter painter(&image);
        // Drawn at (1, 1) in a 5 x 3 blue image, so the one-pixel border around the 3 x 2
        // rectangle shows nothing was painted outside it.
        ElementPainter::DrawPicture565(painter, 1, 1, 3, 2, data, sizeof data);
        painter.end();
        const QRgb red = qRgb(0xF8, 0, 0);
        const QRgb green = qRgb(0, 0xFC, 0);
        QCOMPARE(image.pixel(1, 1), red);
        QCOMPARE(image.pixel(2, 1), red);
        QCOMPARE(image.pixel(3, 1), blue);          // zero run leaves the pixel alone
        QCOMPARE(image.pixel(1, 2), qRgb(0, 0, 0)); // literal zero is black
        QCOMPARE(image.pixel(2, 2), green);
        QCOMPARE(image.pixel(3, 2), green);
        QCOMPARE(image.pixel(0, 1), blue);
        QCOMPARE(image.pixel(4, 2), blue);
        QCOMPARE(image.pixel(1, 0), blue);

        QImage mirrored = Blank(5, 3, blue);
        QPainter mirror(&mirrored);
        // The mirrored form reverses each row within the rectangle, so columns 1 and 3 trade
        // places while column 2 stays.
        ElementPainter::DrawPicture565Mirrored(mirror, 1, 1, 3, 2, data, sizeof data);
        mirror.end();
        QCOMPARE(mirrored.pixel(3, 1), red);
        QCOMPARE(mirrored.pixel(2, 1), red);
        QCOMPARE(mirrored.pixel(1, 1), blue);
        QCOMPARE(mirrored.pixel(3, 2), qRgb(0, 0, 0));
        QCOMPARE(mirrored.pixel(1, 2), green);
    }

    void picture565StaysInside_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("run longer than the picture") << QByteArray("\xFF\xFF\xFF", 3);
        QTest::newRow("literals beyond the picture") << QByteArray(
            "\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 17);
        QTest::newRow("truncated run") << QByteArray("\x84\xFF", 2);
        QTest::newRow("truncated literal") << QByteArray("\x03\xFF\xFF\xFF", 4);
        QTest::newRow("empty runs only") << QByteArray("\x80\x01\x00\x00", 4);
    }
    // Hostile streams neither read past their data nor paint outside w x h.
    void picture565StaysInside()
    {
        QFETCH(QByteArray, data);
        QImage image = Blank(6, 6);
        QPainter painter(&image);
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
        // Both decoders paint into the same 2 x 2 area at (2, 2) of a 6 x 6 image; only the ring
        // around it is checked, so whatever lands inside is accepted.
        ElementPainter::DrawPicture565(painter, 2, 2, 2, 2, bytes, std::size_t(data.size()));
        ElementPainter::DrawPicture565Mirrored(painter, 2, 2, 2, 2, bytes,
                                               std::size_t(data.size()));
        painter.end();
        for (int y = 0; y < 6; ++y)
        {
            for (int x = 0; x < 6; ++x)
            {
                if (!QRect(2, 2, 2, 2).contains(x, y))
                {
                    QCOMPARE(qAlpha(image.pixel(x, y)), 0);
                }
            }
        }
    }

    void glyphCoverageAndPlacement()
    {
        QRect covered;
        const QImage image = TextImage("A", 0, ElementPainter::alLeft, &covered);
        // Line height 10, glyph top 8: the picture starts on row 2.
        QCOMPARE(qAlpha(image.pixel(0, 2)), 240); // full coverage
        QCOMPARE(qAlpha(image.pixel(1, 2)), 0);   // zero coverage is skipped
        QCOMPARE(qAlpha(image.pixel(2, 2)), 128);
        QCOMPARE(qAlpha(image.pixel(0, 3)), 16);
        QCOMPARE(qAlpha(image.pixel(2, 3)), 48);
        QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
        // The covered rectangle spans columns 0 to 3 and rows 0 to 9, the whole line height, not
        // just the rows the glyph inks.
        QCOMPARE(covered, QRect(QPoint(0, 0), QPoint(3, 9)));
    }

    void alignment_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Right-aligned text ends at x - 1 and starts at x minus its width: 30 - 4 = 26 for A, 30
        // - 12 = 18 for A-z.
        QTest::newRow("right, one glyph") << QByteArray("A") << 1 << 30 << 26 << 29;
        QTest::newRow("right, three glyphs") << QByteArray("A-z") << 1 << 30 << 18 << 29;
        // Centred text starts at x minus half its width in integer division: 20 - 4 / 2 = 18, and
        // 20 - 3 / 2 = 19 for the three-pixel minus.
        QTest::newRow("centre") << QByteArray("A") << 2 << 20 << 18 << 21;
        QTest::newRow("centre odd") << QByteArray("-") << 2 << 20 << 19 << 21;
        QTest::newRow("left") << QByteArray("A-") << 0 << 5 << 5 << 11;
        QTest::newRow("unknown alignment starts at 0") << QByteArray("A") << 7 << 20 << 0 << 3;
        // Empty text yields a zero-width rectangle, right one less than left, placed at x, or at 0
        // for an unknown alignment.
        QTest::newRow("empty") << QByteArray() << 0 << 12 << 12 << 11;
        QTest::newRow("empty, right") << QByteArray() << 1 << 12 << 12 << 11;
        QTest::newRow("empty, unknown alignment") << QByteArray() << 5 << 12 << 0 << -1;
    }
    void alignment()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, alignment);
        QFETCH(int, x);
        QFETCH(int, left);
        QFETCH(int, right);
        QRect covered;
        const QImage image = TextImage(text, x, alignment, &covered);
        QCOMPARE(covered.left(), left);
        QCOMPARE(covered.right(), right);
        QCOMPARE(covered.top(), 0);
        QCOMPARE(covered.bottom(), 9);
        // Nothing is drawn right of the covered rectangle.
        for (int y = 0; y < image.height(); ++y)
        {
            // Every column from right + 1 to the image edge must stay transparent, on all rows.
            for (int column = right + 1; column < image.width(); ++column)
            {
                QCOMPARE(qAlpha(image.pixel(column, y)), 0);
            }
        }
    }

    void glyphSubstitution_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("drawnAs");
        // Codes above 122 fall back to glyph 122, and a code whose table entry is null, code 0 and
        // B among them, is drawn as the minus.
        QTest::newRow("code 200 uses glyph 122") << QByteArray("\xC8") << QByteArray("z");
        QTest::newRow("code 123 uses glyph 122") << QByteArray("\x7B") << QByteArray("z");
        QTest::newRow("missing glyph uses minus") << QByteArray("B") << QByteArray("-");
        QTest::newRow("code 0 is no glyph") << QByteArray(1, '\0') << QByteArray("-");
        QTest::newRow("space advances only") << QByteArray(" A")
                                             << QByteArray("\x01\x01"
                                                           "A");
    }
    void glyphSubstitution()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, drawnAs);
        // The \x01\x01 prefix is only a marker for this row, stripped by mid(2) before drawing.
        if (drawnAs.startsWith("\x01"))
        {
            // Two columns of space: compare with the glyph drawn two pixels on.
            QCOMPARE(TextImage(text), TextImage(drawnAs.mid(2), 2));
            // 6 = 2 for the space's advance + 4 for A.
            QCOMPARE(ElementPainter::MeasureText(text, FixtureFont()).width(), 6);
            return;
        }
        QCOMPARE(TextImage(text), TextImage(drawnAs));
        QCOMPARE(ElementPainter::MeasureText(text, FixtureFont()),
                 ElementPainter::MeasureText(drawnAs, FixtureFont()));
    }

    void builtInFonts_data()
    {
        QTest::addColumn<int>("fontId");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("letters");
        QTest::newRow("Tiny") << 10 << 14 << true;
        QTest::newRow("Small") << 15 << 24 << true;
        QTest::newRow("Normal") << 20 << 28 << true;
        QTest::newRow("Large") << 25 << 33 << false;
        QTest::newRow("Huge") << 35 << 56 << false;
        QTest::newRow("unknown id is Tiny") << 0 << 14 << true;
        QTest::newRow("missing caption (-1) is Tiny") << -1 << 14 << true;
    }
    void builtInFonts()
    {
        QFETCH(int, fontId);
        QFETCH(int, height);
        QFETCH(bool, letters);
        // Empty text still has a height, the font height plus 3, so 17 for Tiny; ids 0 and -1 get
        // Tiny's 17 as well.
        QCOMPARE(ElementPainter::MeasureText(QByteArray(), fontId), QSize(0, height + 3));
        int rightmost = 0;
        auto draw = [&](const QByteArray& text) -> QImage
        {
            QImage image = Blank(160, height + 3);
            QPainter painter(&image);
            // Right-aligned at x 150 in a 160-pixel image; the lambda keeps the covered
            // rectangle's right edge for the check below.
            rightmost = ElementPainter::DrawText(painter, 150, 0, text, fontId, Qt::white,
                                                 ElementPainter::alRight)
                            .right();
            painter.end();
            return image;
        };
        // Code 200 is drawn as glyph 122; in the numeral fonts, which have no
        // letters, that is the minus glyph, as is a blank.
        QCOMPARE(draw("\xC8"), draw("z"));
        QCOMPARE(ElementPainter::MeasureText("\xC8", fontId),
                 ElementPainter::MeasureText("z", fontId));
        // In the fonts without letters, both z and a blank draw exactly like the minus.
        if (!letters)
        {
            QCOMPARE(draw("z"), draw("-"));
            QCOMPARE(draw(" "), draw("-"));
        }
        const QImage digits = draw("12.5");
        QCOMPARE(rightmost, 149); // right-aligned text ends at x - 1
        // Some pixel left of x 150 must be inked, so the digits really drew.
        bool inked = false;
        for (int y = 0; y < digits.height() && !inked; ++y)
        {
            for (int x = 0; x < 150 && !inked; ++x)
            {
                inked = qAlpha(digits.pixel(x, y)) != 0;
            }
        }
        QVERIFY(inked);
    }

    void measureText()
    {
        // The fixture's empty height 13 is its line height 10 plus 3; A-z is 4 + 3 + 5 = 12 wide,
        // the same width the right-alignment row relies on.
        QCOMPARE(ElementPainter::MeasureText(QByteArray(), FixtureFont()), QSize(0, 13));
        QCOMPARE(ElementPainter::MeasureText("A-z", FixtureFont()), QSize(12, 13));
    }
};

FACETRA_TEST_MAIN(TestDrawPrimitives)
#include "tst_drawprimitives.moc"
