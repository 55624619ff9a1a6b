/*
 * Scale item answers: a fixed kind and item type, always inside the page, and flags that pin it
 * under the mask level at z value 3 with its shape taken from its mask.
 */
#include "scalegraphicsitem.h"

namespace gui
{

ScaleGraphicsItem::ScaleGraphicsItem(const parameter::GlobalUnits* pUnits)
    : FacetraGraphicsItem(pUnits)
{
}

int ScaleGraphicsItem::GetKind() const
{
    return ekScale;
}

bool ScaleGraphicsItem::IsInsidePage() const
{
    return true;
}

int ScaleGraphicsItem::GetItemType() const
{
    return ItemTypeScale;
}

void ScaleGraphicsItem::InitFlags()
{
    // The base flags are set first so that the settings below override them.
    FacetraGraphicsItem::InitFlags();
    setZValue(3);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setShapeMode(QGraphicsPixmapItem::MaskShape);
    SetGroupable(false);
    SetDeletable(false);
}

int ScaleGraphicsItem::type() const
{
    // Same value as GetItemType; ScreenPicture uses type() to recognise the scale.
    return ItemTypeScale;
}

} // namespace gui
