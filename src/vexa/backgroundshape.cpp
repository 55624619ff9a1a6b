/*
 * Shared helpers for the background shapes: they read the colour property and paint a pixmap
 * covered by that colour.
 */
#include "vexa/backgroundshape.h"

#include <QPainter>

namespace gui
{

const char* const BackgroundShape::DefaultColor = "#6c5353";

QColor BackgroundShape::ColorOf(const FacetraGraphicsItem& rItem)
{
    return rItem.GetProperty(ptColor).value<QColor>();
}

QPixmap BackgroundShape::Filled(int iWidth, int iHeight, const QColor& rColor)
{
    QPixmap pixmap(iWidth, iHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(rColor);
    painter.setPen(rColor);
    // The rectangle stops one pixel short because the pen stroke adds the last row and column, so
    // the colour covers exactly width × height.
    painter.drawRect(0, 0, iWidth - 1, iHeight - 1);
    return pixmap;
}

} // namespace gui
