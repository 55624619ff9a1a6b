#pragma once

// The picture of an element outside the page with the red veil over it, composed once in
// device pixels for the painter's scale and sub-pixel offset, so that a repaint blends one
// picture instead of a picture and then a veil. Used only where one blend gives the very same
// pixels as the two: when every pixel of the picture is either fully transparent or opaque,
// at most at full size, on a 32-bit raster device.

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

namespace gui
{

class VeiledPicture
{
public:
    // Paints what rPaint paints over rArea (item coordinates) from the composed picture, and
    // composes it first when the picture, the area or the painter's scale or sub-pixel offset
    // changed. rPaint paints the picture and its veil the plain way. False when one blend
    // could differ from painting plainly; nothing is painted then.
    bool Paint(QPainter& rPainter, const QPixmap& rPicture, const QRectF& rArea,
               const std::function<void(QPainter&)>& rPaint);

    // True when every pixel of the picture is fully transparent or opaque.
    static bool IsHardEdged(const QPixmap& rPicture);

private:
    bool CanCompose(const QPainter& rPainter, const QPixmap& rPicture);

    QPixmap m_composed;
    // Where the composed picture goes for a transformation with no whole-pixel translation.
    QPoint m_origin;
    qint64 m_iComposedKey = 0;
    QRectF m_area;
    qreal m_dScaleX = 0;
    qreal m_dScaleY = 0;
    QPointF m_phase;
    qint64 m_iCheckedKey = 0;
    bool m_bHardEdged = false;
};

} // namespace gui
