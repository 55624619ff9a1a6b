/*
 * Clamps a stored integer size property between a minimum and a maximum and writes the corrected
 * value back.
 */
#include "vexa/shapesize.h"

#include <algorithm>

#include "scene/facetragraphicsitem.h"

namespace gui
{

int ShapeSize::Apply(FacetraGraphicsItem& rItem, PropertyType eKey, int iMinimum, int iMaximum)
{
    const int iStored = rItem.GetProperty(eKey).toInt();
    // The max keeps clamp's low <= high; a stored 2 with minimum 5 gives 5.
    const int iKept = std::clamp(iStored, iMinimum, std::max(iMinimum, iMaximum));
    if (iKept != iStored)
    {
        rItem.SetProperty(eKey, iKept);
    }
    return iKept;
}

} // namespace gui
