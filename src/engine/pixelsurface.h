#pragma once

#include <QRgb>
#include <QtGlobal>

class QImage;
class QPainter;

namespace gui
{

// Direct access to the pixels under a painter, for the per-pixel drawing of element pictures.
// When the painter does nothing but plain source-over blending onto a premultiplied ARGB
// image (identity transform, no clip, full opacity), pixels are blended in place with the same
// integer arithmetic as the toolkit's raster engine, without a colour object and a fill per
// pixel; otherwise the surface is not direct and callers paint through the painter.
class PixelSurface
{
public:
    explicit PixelSurface(QPainter& rPainter);

    bool IsDirect() const { return m_pBits != nullptr; }

    // The premultiplied colour the raster engine blends for an ARGB colour.
    static QRgb Premultiplied(QRgb argb);

    // Blends a premultiplied colour over one pixel; pixels outside the image are ignored.
    void Blend(int x, int y, QRgb premultiplied) const
    {
        if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
            return;
        QRgb* pPixel = Pixel(x, y);
        *pPixel = Over(premultiplied, *pPixel);
    }
    // Blends over a run of pixels in one row, clipped to the image.
    void BlendRow(int x, int y, int iLength, QRgb premultiplied) const;

    // Source over destination, both premultiplied.
    static QRgb Over(QRgb source, QRgb destination)
    {
        const uint uiAlpha = qAlpha(source);
        if (uiAlpha == 255)
            return source;
        return source + ByteMultiply(destination, 255 - uiAlpha);
    }

private:
    QRgb* Pixel(int x, int y) const
    {
        return reinterpret_cast<QRgb*>(m_pBits + qsizetype(y) * m_iStride) + x;
    }
    // Each byte of x times a / 255, rounded as the raster engine rounds.
    static QRgb ByteMultiply(QRgb x, uint a)
    {
        quint64 t = ((quint64(x) | (quint64(x) << 24)) & Q_UINT64_C(0x00ff00ff00ff00ff)) * a;
        t = (t + ((t >> 8) & Q_UINT64_C(0x00ff00ff00ff00ff)) + Q_UINT64_C(0x0080008000800080)) >>
            8;
        t &= Q_UINT64_C(0x00ff00ff00ff00ff);
        return QRgb(t) | QRgb(t >> 24);
    }

    uchar* m_pBits = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    qsizetype m_iStride = 0;
};

} // namespace gui
