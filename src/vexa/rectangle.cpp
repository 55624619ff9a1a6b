/*
 * A filled rectangle painted as one pixmap, width by height, in its colour. Both sides are clamped
 * before each paint.
 */
#include "vexa/rectangle.h"

#include "file/xmlwriter.h"
#include "vexa/backgroundshape.h"
#include "vexa/shapesize.h"

namespace gui
{

Rectangle::Rectangle()
{
    SetProperty(ptColor, QColor(BackgroundShape::DefaultColor));
    SetProperty(ptWidth, 200);
    SetProperty(ptHeight, 70);
    InitFlags();
}

void Rectangle::WriteXml(XmlWriter& rWriter) const
{
    rWriter.EmptyElement(GetTypeKey());
}

void Rectangle::Redraw()
{
    const int iWidth = ShapeSize::Apply(*this, ptWidth, MinimumSide);
    // Both sides share the 5-pixel minimum, so a stored height of 0 is painted and stored as 5.
    const int iHeight = ShapeSize::Apply(*this, ptHeight, MinimumSide);
    setPixmap(BackgroundShape::Filled(iWidth, iHeight, BackgroundShape::ColorOf(*this)));
}

} // namespace gui
