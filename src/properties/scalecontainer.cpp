#include "properties/scalecontainer.h"

#include <QDoubleSpinBox>

#include <cmath>

#include "scene/facetragraphicsitem.h"

namespace gui
{

ScaleContainer::ScaleContainer(PropertyGroup eSection, QWidget* pParent)
    : GridContainer(eSection, pParent)
{
}

QWidget* ScaleContainer::CreateNumberEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                            PropertyType eKey)
{
    double dMinimum = -NumberLimit;
    // A step of zero would leave the dial without ticks or labels: the smallest step is
    // one unit of the last shown decimal.
    if (eKey == ptMajorStep || eKey == ptLabelStep)
        dMinimum = std::pow(10.0, -qMax(0, pItem->GetDecimals()));
    else if (eKey == ptMinorCount)
        dMinimum = 0.0;
    return CreateSpinBox(pItem, rValue, eKey, dMinimum, NumberLimit,
                         pItem->GetPropertyDecimals(eKey));
}

} // namespace gui
