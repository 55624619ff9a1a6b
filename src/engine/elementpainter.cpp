/*
 * Draws element graphics on a QPainter: rectangles, single pixels, ellipse quadrants, triangles,
 * bitmap-font text and run-length RGB565 pictures. Each path builds a PixelSurface over the
 * painter. When IsDirect is true, it blends colours converted by PixelSurface::Premultiplied with
 * Blend or BlendRow; otherwise it falls back to QPainter::fillRect. Text takes glyphs from the
 * element font tables and decodes each glyph's nibble run-length data in DrawGlyph with a GlyphInk
 * built once per string. PlotPixel leaves its colour in the painter's pen, and PlotAlpha reads the
 * pen colour back.
 */
#include "engine/elementpainter.h"

#include "engine/elementfont.h"
#include "engine/pixelsurface.h"
#include "engine/screencolor.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace gui
{

namespace
{

// Glyph record layout of the built-in element fonts.
constexpr int GlyphTop = 1;
// The glyph width is byte 2 and the advance byte 4. The data length is big-endian in bytes 5 and
// 6, and the data starts at byte 7.
constexpr int GlyphWidth = 2;
constexpr int GlyphAdvance = 4;
constexpr int GlyphLengthHigh = 5;
constexpr int GlyphLengthLow = 6;
constexpr int GlyphData = 7;

} // namespace

// Where glyph pixels go: straight into the picture when its surface allows, in one of the
// sixteen coverage shades of the text colour.
struct ElementPainter::GlyphInk
{
    PixelSurface surface;
    // Indexed by coverage 1 to 15; slot 0 is never read, since zero coverage is skipped.
    std::array<QRgb, 16> shades;
};

void ElementPainter::FillRect(QPainter& painter, int x, int y, int w, int h, quint32 screenColor)
{
    // Empty or negative sizes draw nothing.
    if (w <= 0 || h <= 0)
    {
        return;
    }
    const QColor color = ScreenColor::FromScreen(screenColor);
    PixelSurface surface(painter);
    if (!surface.IsDirect())
    {
        painter.fillRect(QRect(x, y, w, h), color);
        return;
    }
    // A transparent fill changes nothing.
    if (color.alpha() == 0)
    {
        return;
    }
    // Converted once and blended row by row on the direct path.
    const QRgb premultiplied = PixelSurface::Premultiplied(color.rgba());
    for (int row = y; row < y + h; ++row)
    {
        surface.BlendRow(x, row, w, premultiplied);
    }
}

void ElementPainter::PlotPixel(QPainter& painter, int x, int y, quint32 argb)
{
    // The pen keeps the pixel's colour, as lines drawn next rely on it.
    const QColor color = ScreenColor::FromArgb(argb);
    // The pen is replaced only when its colour, width or style differs.
    if (painter.pen().color() != color || painter.pen().width() != 1 ||
        painter.pen().style() != Qt::SolidLine)
    {
        painter.setPen(QPen(color, 1, Qt::SolidLine));
    }
    PixelSurface surface(painter);
    if (!surface.IsDirect())
    {
        // A one-pixel fill blends exactly like a one-pixel point.
        painter.fillRect(x, y, 1, 1, color);
        return;
    }
    surface.Blend(x, y, PixelSurface::Premultiplied(color.rgba()));
}

// Takes the colour from the pen, with alpha clamped to 0 to 255, so it relies on the pen having
// been set first; DrawText sets it to the text colour.
void ElementPainter::PlotAlpha(QPainter& painter, int x, int y, int alpha)
{
    QColor color = painter.pen().color();
    color.setAlpha(std::clamp(alpha, 0, 255));
    PixelSurface surface(painter);
    if (!surface.IsDirect())
    {
        painter.fillRect(x, y, 1, 1, color);
        return;
    }
    surface.Blend(x, y, PixelSurface::Premultiplied(color.rgba()));
}

// Plots one quarter of an ellipse outline by a midpoint walk, mirrored by quadrant; any other
// quadrant value plots all four quarters.
void ElementPainter::DrawQuadrant(QPainter& painter, int cx, int cy, int rx, int ry, int quadrant,
                                  const QColor& color)
{
    const quint32 argb = color.rgba();
    auto plot = [&](qint32 x, qint32 y)
    {
        switch (quadrant)
        {
        case quUpperLeft:
            PlotPixel(painter, cx - x, cy - y, argb);
            break;
        case quUpperRight:
            PlotPixel(painter, cx + x, cy - y, argb);
            break;
        case quLowerRight:
            PlotPixel(painter, cx + x, cy + y, argb);
            break;
        case quLowerLeft:
            PlotPixel(painter, cx - x, cy + y, argb);
            break;
        default:
            PlotPixel(painter, cx - x, cy - y, argb);
            PlotPixel(painter, cx + x, cy - y, argb);
            PlotPixel(painter, cx + x, cy + y, argb);
            PlotPixel(painter, cx - x, cy + y, argb);
            break;
        }
    };

    // Two-region integer ellipse walk; 64-bit so that large radii cannot
    // overflow (the results equal the 32-bit walk wherever that one is defined).
    const qint64 a = rx;
    const qint64 b = ry;
    const qint64 twoASquare = 2 * a * a;
    const qint64 twoBSquare = 2 * b * b;
    // Negative radii draw nothing.
    if (a < 0 || b < 0)
    {
        return;
    }
    if (a == 0 && b == 0)
    {
        // The second region would never end for a point-sized ellipse.
        plot(0, 0);
        return;
    }

    // Region one starts at (a, 0) and steps y each time, and x when the error crosses over. It
    // ends once 2b²x falls below 2a²y, where the slope passes -1.
    qint64 x = a;
    qint64 y = 0;
    qint64 xChange = b * b * (1 - 2 * a);
    qint64 yChange = a * a;
    qint64 error = 0;
    qint64 stopX = twoBSquare * a;
    qint64 stopY = 0;
    while (stopX >= stopY)
    {
        plot(qint32(x), qint32(y));
        ++y;
        stopY += twoASquare;
        error += yChange;
        yChange += twoASquare;
        if (2 * error + xChange > 0)
        {
            --x;
            stopX -= twoBSquare;
            error += xChange;
            xChange += twoBSquare;
        }
    }

    // Region two starts at (0, b), steps x, and ends where region one began to end.
    x = 0;
    y = b;
    xChange = b * b;
    yChange = a * a * (1 - 2 * b);
    error = 0;
    stopX = 0;
    stopY = twoASquare * b;
    while (stopX <= stopY)
    {
        plot(qint32(x), qint32(y));
        ++x;
        stopX += twoBSquare;
        error += xChange;
        xChange += twoBSquare;
        if (2 * error + yChange > 0)
        {
            --y;
            stopY -= twoASquare;
            error += yChange;
            yChange += twoASquare;
        }
    }
}

// Fills a triangle with its apex at (x, y) pointing right or left, 2 * size - 1 rows high; other
// directions draw nothing.
void ElementPainter::DrawTriangle(QPainter& painter, int x, int y, int size, int direction,
                                  const QColor& color)
{
    if (size <= 0 || (direction != diRight && direction != diLeft))
    {
        return;
    }
    PixelSurface surface(painter);
    const QRgb premultiplied = PixelSurface::Premultiplied(color.rgba());
    auto row = [&](int left, int top, int width)
    {
        if (surface.IsDirect())
        {
            if (color.alpha() != 0)
            {
                surface.BlendRow(left, top, width, premultiplied);
            }
            return;
        }
        painter.fillRect(QRect(left, top, width, 1), color);
    };
    for (int k = 0; k < size; ++k)
    {
        // Each row pair is size - k pixels long, shrinking away from the tip row.
        const int left = direction == diRight ? x - size + 1 : x + k;
        const int width = size - k;
        row(left, y - k, width);
        if (k != 0)
        {
            row(left, y + k, width);
        }
    }
}

// Codes above HighestCode use the glyph of HighestCode; code 0 and null entries use
// MissingGlyphCode.
const unsigned char* ElementPainter::Glyph(FontTable font, unsigned char code)
{
    // Code 0 is the font header, not a glyph.
    const int index = std::min<int>(code, HighestCode);
    const unsigned char* glyph = index == 0 ? nullptr : font[index];
    return glyph != nullptr ? glyph : font[MissingGlyphCode];
}

int ElementPainter::FontHeight(FontTable font)
{
    // Byte 0 of the header that entry 0 points at.
    return font[0][0];
}

int ElementPainter::TextWidth(const QByteArray& text, FontTable font)
{
    int width = 0;
    for (const char c : text)
    {
        // Sums the same advances DrawText steps by, so the measured and drawn widths agree.
        width += Glyph(font, static_cast<unsigned char>(c))[GlyphAdvance];
    }
    return width;
}

QSize ElementPainter::MeasureText(const QByteArray& text, FontTable font)
{
    // The measured height is the line height plus 3.
    return QSize(TextWidth(text, font), FontHeight(font) + 3);
}

QSize ElementPainter::MeasureText(const QByteArray& text, int fontId)
{
    return MeasureText(text, terva::ElementFont(fontId));
}

void ElementPainter::DrawGlyph(QPainter& painter, const GlyphInk& ink, int x, int y,
                               int fontHeight, const unsigned char* glyph)
{
    const int width = glyph[GlyphWidth];
    // The pixel positions below take % width, so zero-width glyphs stop here and only advance.
    if (width == 0)
    {
        return;
    }
    // e.g. line height 14 and glyph top 10 put the first row 4 pixels below y.
    const int top = y + fontHeight - glyph[GlyphTop];
    const int length = (glyph[GlyphLengthHigh] << 8) | glyph[GlyphLengthLow];
    const unsigned char* data = glyph + GlyphData;

    int pixel = 0;
    auto plotByte = [&](unsigned char byte)
    {
        // Each byte holds two pixels, high nibble first, and pixel k lies at column k % width, row
        // k / width.
        for (const int coverage : {byte >> 4, byte & 0x0F})
        {
            if (coverage != 0)
            {
                if (ink.surface.IsDirect())
                {
                    ink.surface.Blend(x + pixel % width, top + pixel / width,
                                      ink.shades[coverage]);
                }
                else
                {
                    // e.g. coverage 15 gives alpha 240, and coverage 1 gives 16.
                    PlotAlpha(painter, x + pixel % width, top + pixel / width, coverage * 16);
                }
            }
            ++pixel;
        }
    };

    int pos = 0;
    while (pos < length)
    {
        const int control = data[pos++];
        if (control >= 128)
        {
            if (pos >= length)
            {
                break;
            }
            const unsigned char byte = data[pos++];
            for (int i = 0; i < control - 128; ++i)
            {
                plotByte(byte);
            }
            continue;
        }
        for (int i = 0; i < control && pos < length; ++i)
        {
            plotByte(data[pos++]);
        }
    }
}

QRect ElementPainter::DrawText(QPainter& painter, int x, int y, const QByteArray& text,
                               FontTable font, const QColor& color, int alignment)
{
    // PlotAlpha's fallback reads its colour from this pen.
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    const int width = TextWidth(text, font);
    const int height = FontHeight(font);
    int start = 0;
    switch (alignment)
    {
    case alLeft:
        start = x;
        break;
    case alRight:
        start = x - width;
        break;
    case alCenter:
        // e.g. width 25 at x 100 starts at 88.
        start = x - width / 2;
        break;
    default:
        // Any other alignment starts at x = 0, whatever x is.
        start = 0;
        break;
    }

    // The sixteen coverage shades of the text colour, made once for the whole text.
    GlyphInk ink{PixelSurface(painter), {}};
    for (int coverage = 1; coverage < 16; ++coverage)
    {
        QColor shade = color;
        shade.setAlpha(coverage * 16);
        // Uses the same alpha, coverage times 16, as the fallback path in DrawGlyph.
        ink.shades[coverage] = PixelSurface::Premultiplied(shade.rgba());
    }
    int pen = start;
    for (const char c : text)
    {
        const unsigned char* glyph = Glyph(font, static_cast<unsigned char>(c));
        DrawGlyph(painter, ink, pen, y, height, glyph);
        pen += glyph[GlyphAdvance];
    }
    // The glyphs changed the pen's alpha; leave the painter with the text colour.
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    // The corners are inclusive; the height is the line height, without the extra 3 from
    // MeasureText.
    return QRect(QPoint(start, y), QPoint(start + width - 1, y + height - 1));
}

QRect ElementPainter::DrawText(QPainter& painter, int x, int y, const QByteArray& text, int fontId,
                               const QColor& color, int alignment)
{
    return DrawText(painter, x, y, text, terva::ElementFont(fontId), color, alignment);
}

// Decodes an RGB565 run-length picture: a control byte of 128 or more is followed by one
// little-endian 16-bit value repeated control - 128 times, and a smaller control by that many
// values. Pixels fill row by row, and mirrored flips each row.
void ElementPainter::DrawPicture(QPainter& painter, int x, int y, int w, int h,
                                 const unsigned char* data, std::size_t size, bool mirrored)
{
    if (w <= 0 || h <= 0 || data == nullptr)
    {
        return;
    }
    const qint64 total = qint64(w) * h;
    qint64 pixel = 0;
    PixelSurface surface(painter);

    // Paints pixels [pixel, pixel + count) row segment by row segment.
    auto paintRun = [&](qint64 count, quint16 value)
    {
        const quint32 argb = ScreenColor::Rgb565ToArgb(value);
        const QColor color = ScreenColor::FromArgb(argb);
        const QRgb premultiplied = PixelSurface::Premultiplied(argb);
        qint64 n = pixel;
        const qint64 end = pixel + count;
        while (n < end)
        {
            const int row = int(n / w);
            const int column = int(n % w);
            // A segment stops at the row end; e.g. w 10, pixel 8 and count 5 paint columns 8 to 9
            // of row 0, then 0 to 2 of row 1.
            const int length = int(std::min<qint64>(end - n, w - column));
            // e.g. column 8 with length 2 in a row of 10 becomes columns 0 to 1.
            const int left = mirrored ? w - column - length : column;
            if (surface.IsDirect())
            {
                surface.BlendRow(x + left, y + row, length, premultiplied);
            }
            else
            {
                painter.fillRect(QRect(x + left, y + row, length, 1), color);
            }
            n += length;
        }
    };

    std::size_t pos = 0;
    while (pixel < total && pos < size)
    {
        const int control = data[pos++];
        if (control >= 128)
        {
            // A repeat needs both bytes of its value, or decoding ends.
            if (pos + 2 > size)
            {
                break;
            }
            const quint16 value = quint16(data[pos] | (data[pos + 1] << 8));
            pos += 2;
            // Runs are clipped to the pixels left in the picture.
            const qint64 count = std::min<qint64>(control - 128, total - pixel);
            // A repeated zero is transparent: the pixels are left as they are.
            if (value != 0)
            {
                paintRun(count, value);
            }
            pixel += count;
            continue;
        }
        // A literal group stops early at the end of the picture or the data.
        for (int i = 0; i < control && pixel < total && pos + 2 <= size; ++i)
        {
            // Literal values are always painted, zero as black.
            const quint16 value = quint16(data[pos] | (data[pos + 1] << 8));
            pos += 2;
            paintRun(1, value);
            ++pixel;
        }
    }
}

void ElementPainter::DrawPicture565(QPainter& painter, int x, int y, int w, int h,
                                    const unsigned char* data, std::size_t size)
{
    DrawPicture(painter, x, y, w, h, data, size, false);
}

void ElementPainter::DrawPicture565Mirrored(QPainter& painter, int x, int y, int w, int h,
                                            const unsigned char* data, std::size_t size)
{
    DrawPicture(painter, x, y, w, h, data, size, true);
}

void ElementPainter::DrawHLine(QPainter& painter, int y, int x1, int x2)
{
    // Draws with the painter's current pen, which PlotPixel and DrawText leave set to their
    // colour.
    painter.drawLine(x1, y, x2, y);
}

void ElementPainter::DrawVLine(QPainter& painter, int x, int y1, int y2)
{
    painter.drawLine(x, y1, x, y2);
}

} // namespace gui
