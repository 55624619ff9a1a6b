#include "scene/veiledpicture.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace gui
{

namespace
{

bool IsThirtyTwoBitRaster(const QPainter& rPainter)
{
    QPaintEngine* pEngine = rPainter.paintEngine();
    if (!pEngine || pEngine->type() != QPaintEngine::Raster || !pEngine->paintDevice())
        return false;
    // The blends of one composed pixel and of a picture and a veil agree where both run on
    // 32-bit premultiplied pixels, which raster pixmaps of that depth are.
    const QPaintDevice* pDevice = pEngine->paintDevice();
    if (pDevice->devType() == QInternal::Pixmap)
        return pDevice->depth() == 32;
    if (pDevice->devType() != QInternal::Image)
        return false;
    const QImage::Format eFormat = static_cast<const QImage*>(pDevice)->format();
    return eFormat == QImage::Format_RGB32 || eFormat == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool VeiledPicture::IsHardEdged(const QPixmap& rPicture)
{
    const QImage image = rPicture.toImage();
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32)
        return image.format() == QImage::Format_RGB32;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const int iAlpha = qAlpha(pLine[x]);
            if (iAlpha != 0 && iAlpha != 255)
                return false;
        }
    }
    return true;
}

bool VeiledPicture::CanCompose(const QPainter& rPainter, const QPixmap& rPicture)
{
    const QTransform& transform = rPainter.worldTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0 ||
        transform.m11() > 1 || transform.m22() > 1)
        return false;
    if (rPainter.opacity() != 1.0 ||
        rPainter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !IsThirtyTwoBitRaster(rPainter))
        return false;
    if (rPicture.isNull())
        return false;
    if (rPicture.cacheKey() != m_iCheckedKey)
    {
        m_iCheckedKey = rPicture.cacheKey();
        m_bHardEdged = IsHardEdged(rPicture);
    }
    return m_bHardEdged;
}

bool VeiledPicture::Paint(QPainter& rPainter, const QPixmap& rPicture, const QRectF& rArea,
                          const std::function<void(QPainter&)>& rPaint)
{
    if (!CanCompose(rPainter, rPicture))
    {
        m_composed = QPixmap();
        return false;
    }
    const QTransform transform = rPainter.worldTransform();
    // Whole pixels of the translation only move the composed picture; its pixels depend on
    // the scale and on the fraction of a pixel.
    const QPointF whole(std::floor(transform.dx()), std::floor(transform.dy()));
    const QPointF phase(transform.dx() - whole.x(), transform.dy() - whole.y());
    if (m_composed.isNull() || m_iComposedKey != rPicture.cacheKey() || m_area != rArea ||
        m_dScaleX != transform.m11() || m_dScaleY != transform.m22() || m_phase != phase)
    {
        const QTransform local(transform.m11(), 0, 0, transform.m22(), phase.x(), phase.y());
        const QRect device = local.mapRect(rArea).toAlignedRect().adjusted(-1, -1, 1, 1);
        QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(rPainter.renderHints());
            painter.setTransform(local * QTransform::fromTranslate(-device.left(), -device.top()));
            rPaint(painter);
        }
        m_composed = QPixmap::fromImage(std::move(image));
        m_origin = device.topLeft();
        m_iComposedKey = rPicture.cacheKey();
        m_area = rArea;
        m_dScaleX = transform.m11();
        m_dScaleY = transform.m22();
        m_phase = phase;
    }
    rPainter.setWorldTransform(QTransform());
    rPainter.drawPixmap(m_origin + whole.toPoint(), m_composed);
    rPainter.setWorldTransform(transform);
    return true;
}

} // namespace gui
