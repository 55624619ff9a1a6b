#pragma once

#include "scene/propertytype.h"

namespace gui
{

class FacetraGraphicsItem;

// Keeps a stored pixel size of a shape or bar within what it can paint: a size below the
// minimum becomes the minimum, an absurd one (from a damaged file) a large but allocatable
// maximum, and the corrected value is stored back so that the panel and the file show the
// size that is painted.
class ShapeSize
{
public:
    static constexpr int Maximum = 4096;

    // The property's value within [iMinimum, iMaximum], stored back when it was outside.
    static int Apply(FacetraGraphicsItem& rItem, PropertyType eKey, int iMinimum,
                     int iMaximum = Maximum);
};

} // namespace gui
