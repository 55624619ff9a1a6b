/*
 * Converts between screen colours, ARGB values and QColor, turning the screen colour's top
 * transparency byte into alpha.
 */
#include "engine/screencolor.h"

namespace gui
{

QColor ScreenColor::FromScreen(quint32 screenColor)
{
    // Transparency 0x80 gives alpha 127.
    const int alpha = 255 - int(screenColor >> 24);
    return QColor(int((screenColor >> 16) & 0xFF), int((screenColor >> 8) & 0xFF),
                  int(screenColor & 0xFF), alpha);
}

QColor ScreenColor::FromArgb(quint32 argb)
{
    return QColor::fromRgba(argb);
}

quint32 ScreenColor::ToScreen(const QColor& color)
{
    return quint32(color.rgb()) & 0xFFFFFF;
}

} // namespace gui
