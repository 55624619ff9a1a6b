#pragma once

#include <QColor>
#include <QPixmap>

#include "scene/backgroundbase.h"

namespace gui
{

// What the four background shapes share: their default colour, the colour they paint
// with, and the filled picture of the lines and the rectangle.
class BackgroundShape
{
public:
    static const char* const DefaultColor;

    // The colour property as a colour; invalid when the stored value does not convert.
    static QColor ColorOf(const FacetraGraphicsItem& rItem);
    // A width x height pixmap filled with the colour (outline and fill of one rectangle).
    static QPixmap Filled(int iWidth, int iHeight, const QColor& rColor);
};

} // namespace gui
