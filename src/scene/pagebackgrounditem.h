#pragma once

// The dark screen area under the elements of a page. It looks exactly as a
// plain rectangle item with a solid brush and no pen, but fills itself the
// cheap way whenever that covers the same pixels, because it is repainted
// with every page repaint.

#include <QGraphicsRectItem>

class QTransform;

namespace gui
{

class PageBackgroundItem : public QGraphicsRectItem
{
public:
    PageBackgroundItem(const QRectF& rRect, const QColor& rColor);

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
               QWidget* pWidget) override;

    // True when the transformation maps every edge of the rectangle onto a pixel boundary of
    // the device, where a fill and the rasterized rectangle cover the same pixels.
    static bool MapsOntoPixelEdges(const QTransform& rTransform, const QRectF& rRect);
};

} // namespace gui
