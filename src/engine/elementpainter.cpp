#include "engine/elementpainter.h"

#include "engine/elementfont.h"
#include "engine/screencolor.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace gui
{

namespace
{

// Glyph record layout of the built-in element fonts.
constexpr int GlyphTop = 1;
constexpr int GlyphWidth = 2;
constexpr int GlyphAdvance = 4;
constexpr int GlyphLengthHigh = 5;
constexpr int GlyphLengthLow = 6;
constexpr int GlyphData = 7;

} // namespace

void ElementPainter::FillRect(QPainter& painter, int x, int y, int w, int h, quint32 screenColor)
{
    if (w <= 0 || h <= 0)
    {
        return;
    }
    painter.fillRect(QRect(x, y, w, h), ScreenColor::FromScreen(screenColor));
}

void ElementPainter::PlotPixel(QPainter& painter, int x, int y, quint32 argb)
{
    painter.setPen(QPen(ScreenColor::FromArgb(argb), 1, Qt::SolidLine));
    painter.drawPoint(x, y);
}

void ElementPainter::PlotAlpha(QPainter& painter, int x, int y, int alpha)
{
    QPen pen = painter.pen();
    QColor color = pen.color();
    color.setAlpha(std::clamp(alpha, 0, 255));
    pen.setColor(color);
    painter.setPen(pen);
    painter.drawPoint(x, y);
}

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

void ElementPainter::DrawTriangle(QPainter& painter, int x, int y, int size, int direction,
                                  const QColor& color)
{
    if (size <= 0 || (direction != diRight && direction != diLeft))
    {
        return;
    }
    for (int k = 0; k < size; ++k)
    {
        // Each row pair is size - k pixels long, shrinking away from the tip row.
        const int left = direction == diRight ? x - size + 1 : x + k;
        const int width = size - k;
        painter.fillRect(QRect(left, y - k, width, 1), color);
        if (k != 0)
        {
            painter.fillRect(QRect(left, y + k, width, 1), color);
        }
    }
}

const unsigned char* ElementPainter::Glyph(FontTable font, unsigned char code)
{
    // Code 0 is the font header, not a glyph.
    const int index = std::min<int>(code, HighestCode);
    const unsigned char* glyph = index == 0 ? nullptr : font[index];
    return glyph != nullptr ? glyph : font[MissingGlyphCode];
}

int ElementPainter::FontHeight(FontTable font)
{
    return font[0][0];
}

int ElementPainter::TextWidth(const QByteArray& text, FontTable font)
{
    int width = 0;
    for (const char c : text)
    {
        width += Glyph(font, static_cast<unsigned char>(c))[GlyphAdvance];
    }
    return width;
}

QSize ElementPainter::MeasureText(const QByteArray& text, FontTable font)
{
    return QSize(TextWidth(text, font), FontHeight(font) + 3);
}

QSize ElementPainter::MeasureText(const QByteArray& text, int fontId)
{
    return MeasureText(text, terva::ElementFont(fontId));
}

void ElementPainter::DrawGlyph(QPainter& painter, int x, int y, int fontHeight,
                               const unsigned char* glyph)
{
    const int width = glyph[GlyphWidth];
    if (width == 0)
    {
        return;
    }
    const int top = y + fontHeight - glyph[GlyphTop];
    const int length = (glyph[GlyphLengthHigh] << 8) | glyph[GlyphLengthLow];
    const unsigned char* data = glyph + GlyphData;

    int pixel = 0;
    auto plotByte = [&](unsigned char byte)
    {
        for (const int coverage : {byte >> 4, byte & 0x0F})
        {
            if (coverage != 0)
            {
                PlotAlpha(painter, x + pixel % width, top + pixel / width, coverage * 16);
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
        start = x - width / 2;
        break;
    default:
        start = 0;
        break;
    }

    int pen = start;
    for (const char c : text)
    {
        const unsigned char* glyph = Glyph(font, static_cast<unsigned char>(c));
        DrawGlyph(painter, pen, y, height, glyph);
        pen += glyph[GlyphAdvance];
    }
    // The glyphs changed the pen's alpha; leave the painter with the text colour.
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    return QRect(QPoint(start, y), QPoint(start + width - 1, y + height - 1));
}

QRect ElementPainter::DrawText(QPainter& painter, int x, int y, const QByteArray& text, int fontId,
                               const QColor& color, int alignment)
{
    return DrawText(painter, x, y, text, terva::ElementFont(fontId), color, alignment);
}

void ElementPainter::DrawPicture(QPainter& painter, int x, int y, int w, int h,
                                 const unsigned char* data, std::size_t size, bool mirrored)
{
    if (w <= 0 || h <= 0 || data == nullptr)
    {
        return;
    }
    const qint64 total = qint64(w) * h;
    qint64 pixel = 0;

    // Paints pixels [pixel, pixel + count) row segment by row segment.
    auto paintRun = [&](qint64 count, quint16 value)
    {
        const QColor color = ScreenColor::FromArgb(ScreenColor::Rgb565ToArgb(value));
        qint64 n = pixel;
        const qint64 end = pixel + count;
        while (n < end)
        {
            const int row = int(n / w);
            const int column = int(n % w);
            const int length = int(std::min<qint64>(end - n, w - column));
            const int left = mirrored ? w - column - length : column;
            painter.fillRect(QRect(x + left, y + row, length, 1), color);
            n += length;
        }
    };

    std::size_t pos = 0;
    while (pixel < total && pos < size)
    {
        const int control = data[pos++];
        if (control >= 128)
        {
            if (pos + 2 > size)
            {
                break;
            }
            const quint16 value = quint16(data[pos] | (data[pos + 1] << 8));
            pos += 2;
            const qint64 count = std::min<qint64>(control - 128, total - pixel);
            // A repeated zero is transparent: the pixels are left as they are.
            if (value != 0)
            {
                paintRun(count, value);
            }
            pixel += count;
            continue;
        }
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
    painter.drawLine(x1, y, x2, y);
}

void ElementPainter::DrawVLine(QPainter& painter, int x, int y1, int y2)
{
    painter.drawLine(x, y1, x, y2);
}

} // namespace gui
