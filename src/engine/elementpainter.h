#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <cstddef>

class QPainter;

namespace gui
{

// The integer drawing primitives with which the instrument draws its display
// elements, reproduced on a QPainter open on an element's pixmap so that the
// editor shows the element exactly as the instrument will. Stateless: every
// operation works on the painter it is given.
class ElementPainter
{
public:
    // A built-in element font: 123 entries indexed by character code; entry 0
    // points at the font header (byte 0: line height), null entries are codes
    // without a glyph.
    using FontTable = const unsigned char* const*;

    enum Alignment
    {
        alLeft = 0,
        alRight = 1,
        alCenter = 2
    };

    enum Quadrant
    {
        quUpperLeft = 0,
        quUpperRight = 1,
        quLowerRight = 2,
        quLowerLeft = 3,
        quAll = 4
    };

    enum Direction
    {
        diRight = 0,
        diLeft = 1
    };

    static constexpr int HighestCode = 122;
    static constexpr int MissingGlyphCode = 45; // '-', which every font has

    // Fills (x, y) to (x + w - 1, y + h - 1) with a screen colour.
    static void FillRect(QPainter& painter, int x, int y, int w, int h, quint32 screenColor);
    // One pixel in an ARGB colour with a solid pen of width 1.
    static void PlotPixel(QPainter& painter, int x, int y, quint32 argb);
    // One pixel in the current pen colour with its alpha replaced.
    static void PlotAlpha(QPainter& painter, int x, int y, int alpha);
    // Outline of one quarter (or, for any other quadrant value, all four) of an
    // axis-parallel ellipse around (cx, cy).
    static void DrawQuadrant(QPainter& painter, int cx, int cy, int rx, int ry, int quadrant,
                             const QColor& color);
    // Filled arrow head with its tip at (x, y), size rows above and below.
    static void DrawTriangle(QPainter& painter, int x, int y, int size, int direction,
                             const QColor& color);
    // Text in a built-in element font chosen by label-size id; each byte is a
    // glyph code. Returns the covered rectangle (empty for an empty text).
    static QRect DrawText(QPainter& painter, int x, int y, const QByteArray& text, int fontId,
                          const QColor& color, int alignment);
    static QRect DrawText(QPainter& painter, int x, int y, const QByteArray& text, FontTable font,
                          const QColor& color, int alignment);
    // Width = sum of advances, height = line height + 3.
    static QSize MeasureText(const QByteArray& text, int fontId);
    static QSize MeasureText(const QByteArray& text, FontTable font);
    static int TextWidth(const QByteArray& text, FontTable font);
    static int FontHeight(FontTable font);
    // Run-length coded RGB565 picture of w x h pixels; reading stops at the end
    // of the data even when it covers fewer pixels.
    static void DrawPicture565(QPainter& painter, int x, int y, int w, int h,
                               const unsigned char* data, std::size_t size);
    // The same, mirrored left to right.
    static void DrawPicture565Mirrored(QPainter& painter, int x, int y, int w, int h,
                                       const unsigned char* data, std::size_t size);
    // One line with the current pen, both end points included.
    static void DrawHLine(QPainter& painter, int y, int x1, int x2);
    static void DrawVLine(QPainter& painter, int x, int y1, int y2);

private:
    struct GlyphInk;
    static const unsigned char* Glyph(FontTable font, unsigned char code);
    static void DrawGlyph(QPainter& painter, const GlyphInk& ink, int x, int y, int fontHeight,
                          const unsigned char* glyph);
    static void DrawPicture(QPainter& painter, int x, int y, int w, int h,
                            const unsigned char* data, std::size_t size, bool mirrored);
};

} // namespace gui
