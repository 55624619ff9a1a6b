/*
 * A horizontal line shape painted as one filled pixmap, width by thickness, in its colour. Both
 * sizes are clamped before painting and written back when they were out of range.
 */
#include "vexa/line.h"

#include "file/xmlwriter.h"
#include "vexa/backgroundshape.h"
#include "vexa/shapesize.h"

namespace gui
{

Line::Line()
{
    SetProperty(ptColor, QColor(BackgroundShape::DefaultColor));
    SetProperty(ptWidth, 150);
    SetProperty(ptThickness, 5);
    InitFlags();
}

void Line::WriteXml(XmlWriter& rWriter) const
{
    rWriter.EmptyElement(GetTypeKey());
}

void Line::Redraw()
{
    // A stored width of 2 becomes 5 and is stored back, so the panel shows the painted width.
    const int iWidth = ShapeSize::Apply(*this, ptWidth, MinimumLength);
    const int iThickness = ShapeSize::Apply(*this, ptThickness, MinimumThickness);
    setPixmap(BackgroundShape::Filled(iWidth, iThickness, BackgroundShape::ColorOf(*this)));
}

} // namespace gui
