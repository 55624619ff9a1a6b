/*
 * Gives PixelSurface its direct access and blending. The constructor sets m_pBits only when every
 * check passes, so any other painter leaves IsDirect false.
 */
#include "engine/pixelsurface.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace gui
{

PixelSurface::PixelSurface(QPainter& rPainter)
{
    QPaintDevice* pDevice = rPainter.device();
    // The device type is checked before the static_cast, which is only valid for a QImage device.
    if (pDevice == nullptr || pDevice->devType() != QInternal::Image)
        return;
    auto* pImage = static_cast<QImage*>(pDevice);
    if (pImage->format() != QImage::Format_ARGB32_Premultiplied || pImage->isNull())
        return;
    if (!rPainter.transform().isIdentity() || rPainter.hasClipping() ||
        rPainter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        rPainter.opacity() != 1.0)
        return;
    m_pBits = pImage->bits();
    m_iWidth = pImage->width();
    m_iHeight = pImage->height();
    m_iStride = pImage->bytesPerLine();
}

QRgb PixelSurface::Premultiplied(QRgb argb)
{
    // The engine widens the colour to 16 bits a channel, premultiplies it there and narrows
    // it again with rounding; doing the same gives the very colour it blends.
    const uint uiAlpha8 = qAlpha(argb);
    if (uiAlpha8 == 255)
        return argb;
    if (uiAlpha8 == 0)
        return 0;
    // Alpha 128 widens to 32896, and red 255 gives t = 65535 x 32896; the rounding steps give
    // 32896 and then 128, so the colour becomes red 128 at alpha 128. The products stay within 32
    // bits.
    const quint32 uiAlpha16 = uiAlpha8 * 257;
    auto channel = [uiAlpha16](uint uiValue8)
    {
        const quint32 t = uiValue8 * 257 * uiAlpha16;
        const quint32 uiValue16 = (t + (t >> 16) + 0x8000) >> 16;
        return (uiValue16 + 0x80 - ((uiValue16 + 0x80) >> 8)) >> 8;
    };
    return qRgba(int(channel(qRed(argb))), int(channel(qGreen(argb))), int(channel(qBlue(argb))),
                 int(uiAlpha8));
}

void PixelSurface::BlendRow(int x, int y, int iLength, QRgb premultiplied) const
{
    // Columns are clipped: x = -3, length 10 and width 5 give pixels 0 to 4.
    if (y < 0 || y >= m_iHeight)
        return;
    const int iLeft = std::max(x, 0);
    const int iRight = std::min(x + iLength, m_iWidth);
    if (iLeft >= iRight)
        return;
    QRgb* pPixel = Pixel(iLeft, y);
    // An opaque colour replaces the pixels, as Over would, but with one fill.
    if (qAlpha(premultiplied) == 255)
    {
        std::fill(pPixel, pPixel + (iRight - iLeft), premultiplied);
        return;
    }
    for (int i = iLeft; i < iRight; ++i, ++pPixel)
        *pPixel = Over(premultiplied, *pPixel);
}

} // namespace gui
