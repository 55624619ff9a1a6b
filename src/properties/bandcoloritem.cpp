/*
 * A round swatch, Diameter wide, filled with its colour and outlined 30 % darker. A press asks the
 * BandScene it sits in to give that colour to the selected bands.
 */
#include "properties/bandcoloritem.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>

#include "properties/bandscene.h"

namespace gui
{

namespace
{
// The outline is the fill 30 % darker.
constexpr int kDarkerPercent = 130;
} // namespace

BandColorItem::BandColorItem(const QColor& rColor, QGraphicsItem* pParent)
    : QGraphicsEllipseItem(0, 0, Diameter, Diameter, pParent)
{
    setBrush(rColor);
    setPen(QPen(rColor.darker(kDarkerPercent)));
    setCursor(Qt::PointingHandCursor);
}

void BandColorItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
                          QWidget* pWidget)
{
    pPainter->setRenderHint(QPainter::Antialiasing);
    QGraphicsEllipseItem::paint(pPainter, pOption, pWidget);
}

void BandColorItem::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // In a scene that is not a BandScene, a press changes nothing but is still accepted.
    if (auto* pScene = qobject_cast<BandScene*>(scene()))
        pScene->ColorSelectedBands(Color());
    pEvent->accept();
}

} // namespace gui
