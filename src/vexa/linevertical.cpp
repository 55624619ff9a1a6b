/*
 * A vertical line shape painted as one filled pixmap, thickness by height, in its colour. Both
 * sizes are clamped and stored back before painting.
 */
#include "vexa/linevertical.h"

#include "file/xmlwriter.h"
#include "vexa/backgroundshape.h"
#include "vexa/shapesize.h"

namespace gui
{

LineVertical::LineVertical()
{
    SetProperty(ptColor, QColor(BackgroundShape::DefaultColor));
    SetProperty(ptHeight, 150);
    SetProperty(ptThickness, 5);
    InitFlags();
}

void LineVertical::WriteXml(XmlWriter& rWriter) const
{
    rWriter.EmptyElement(GetTypeKey());
}

void LineVertical::Redraw()
{
    const int iHeight = ShapeSize::Apply(*this, ptHeight, MinimumLength);
    const int iThickness = ShapeSize::Apply(*this, ptThickness, MinimumThickness);
    // The arguments are swapped against the horizontal line, so the picture is thickness wide and
    // height tall.
    setPixmap(BackgroundShape::Filled(iThickness, iHeight, BackgroundShape::ColorOf(*this)));
}

} // namespace gui
