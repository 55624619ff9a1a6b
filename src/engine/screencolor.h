#pragma once

#include <QColor>
#include <QtGlobal>

namespace gui
{

// The instrument's 32-bit colour conventions and their conversions. A screen
// colour is 0xTTRRGGBB where the top byte is transparency (0 = opaque), so a
// plain 0xRRGGBB literal is opaque; an ARGB colour carries alpha in the top
// byte; pictures store RGB565.
class ScreenColor
{
public:
    // A span or line in this colour is not drawn.
    static constexpr quint32 None = 0xFFFFFE;

    static constexpr quint32 Red = 0xFF0000;
    static constexpr quint32 Yellow = 0xFFFF00;
    static constexpr quint32 Green = 0x00FF00;
    static constexpr quint32 White = 0xFFFFFF;
    static constexpr quint32 Black = 0x000000;

    // Screen colour (transparency on top) to a toolkit colour: alpha = 255 - TT.
    static QColor FromScreen(quint32 screenColor);
    // ARGB (alpha on top) to a toolkit colour.
    static QColor FromArgb(quint32 argb);
    // A toolkit colour as an opaque screen colour (its alpha is dropped).
    static quint32 ToScreen(const QColor& color);

    // Always opaque; the low bits of each channel stay zero.
    static constexpr quint32 Rgb565ToArgb(quint16 value)
    {
        return ((quint32(value) << 8) & 0xF80000) | ((quint32(value) << 5) & 0xFC00) |
               ((quint32(value) << 3) & 0xF8) | 0xFF000000;
    }
    // Keeps the high bits of each channel; the alpha byte is ignored.
    static constexpr quint16 ArgbToRgb565(quint32 argb)
    {
        return quint16(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
    }
    // An ARGB colour over an RGB background: alpha 255 gives the colour, alpha 0 the
    // background; the background's top byte is kept.
    static constexpr quint32 Blend(quint32 argb, quint32 background)
    {
        const quint32 a = (argb >> 24) + 1;
        const quint32 redBlue =
            (((background & 0xFF00FF) * (256 - a) + (argb & 0xFF00FF) * a) >> 8) & 0xFF00FF;
        const quint32 green =
            (((background & 0xFF00) * (256 - a) + (argb & 0xFF00) * a) >> 8) & 0xFF00;
        return (background & 0xFF000000) | redBlue | green;
    }
};

} // namespace gui
