/*
 * Number fields for speed marks run from 0 up to the scale limit and use the item's decimals, with
 * 0 as the lowest value and the "not used" reading.
 */
#include "properties/scalemarkerscontainer.h"

#include <QDoubleSpinBox>

#include "properties/scalecontainer.h"
#include "scene/facetragraphicsitem.h"

namespace gui
{

ScaleMarkersContainer::ScaleMarkersContainer(PropertyGroup eSection, QWidget* pParent)
    : GridContainer(eSection, pParent)
{
}

QWidget* ScaleMarkersContainer::CreateNumberEditor(FacetraGraphicsItem* pItem,
                                                   const QVariant& rValue, PropertyType eKey)
{
    return CreateSpinBox(pItem, rValue, eKey, 0.0, ScaleContainer::NumberLimit,
                         pItem->GetDecimals(), QStringLiteral("not used"));
}

} // namespace gui
