/*
 * Paints the page background with a single fillRect when the rectangle is plain and the painter's
 * transform puts its edges on whole device pixels. Otherwise it uses the rectangle item's own
 * painting.
 */
#include "scene/pagebackgrounditem.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace gui
{

namespace
{

bool IsWhole(qreal dValue)
{
    return std::floor(dValue) == dValue;
}

} // namespace

PageBackgroundItem::PageBackgroundItem(const QRectF& rRect, const QColor& rColor)
    : QGraphicsRectItem(rRect)
{
    setPen(Qt::NoPen);
    setBrush(rColor);
}

bool PageBackgroundItem::MapsOntoPixelEdges(const QTransform& rTransform, const QRectF& rRect)
{
    // Rotation, shear and perspective do not keep the rectangle axis-aligned, so only translation
    // and scaling qualify.
    if (rTransform.type() > QTransform::TxScale)
        return false;
    // Example: scale 2 maps a right edge at 10.5 to 21, which is whole; an edge at 10.25 maps to
    // 20.5 and fails.
    const QRectF mapped = rTransform.mapRect(rRect);
    return IsWhole(mapped.left()) && IsWhole(mapped.top()) && IsWhole(mapped.right()) &&
           IsWhole(mapped.bottom());
}

void PageBackgroundItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
                               QWidget* pWidget)
{
    // A pen, a pattern brush, the selection outline or antialiasing would make the base painting
    // differ from a plain fill.
    const bool bPlain = pen().style() == Qt::NoPen && brush().style() == Qt::SolidPattern &&
                        !(pOption->state & QStyle::State_Selected) &&
                        !pPainter->testRenderHint(QPainter::Antialiasing);
    if (!bPlain || !MapsOntoPixelEdges(pPainter->worldTransform(), rect()))
    {
        QGraphicsRectItem::paint(pPainter, pOption, pWidget);
        return;
    }
    // The painter is left with the pen and brush the rectangle item would leave, as the
    // view does not restore it between items.
    pPainter->setPen(pen());
    pPainter->setBrush(brush());
    pPainter->fillRect(rect(), brush().color());
}

} // namespace gui
