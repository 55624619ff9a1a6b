#include "vexa/frame.h"

#include <QPainter>
#include <QPen>

#include "vexa/backgroundshape.h"
#include "vexa/shapesize.h"

namespace gui
{

Frame::Frame()
{
    SetProperty(ptThickness, 4);
    InitFlags();
}

void Frame::InitFlags()
{
    Rectangle::InitFlags();
    setShapeMode(QGraphicsPixmapItem::MaskShape);
}

void Frame::Redraw()
{
    // The thickness first: the smallest frame is two borders and one pixel between them.
    // Half of the largest size leaves room for that.
    const int t =
        ShapeSize::Apply(*this, ptThickness, MinimumThickness, (ShapeSize::Maximum - 1) / 2);
    const int iWidth = ShapeSize::Apply(*this, ptWidth, 2 * t + 1);
    const int iHeight = ShapeSize::Apply(*this, ptHeight, 2 * t + 1);

    QPixmap pixmap(iWidth, iHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QBrush(BackgroundShape::ColorOf(*this)), t, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // Pen strokes are centred on the outline, so the rectangle is inset by half the thickness
    // to keep the whole border inside the pixmap.
    painter.drawRect(
        QRect(QPoint(t / 2, t / 2), QPoint(iWidth + t / 2 - t - 1, iHeight + t / 2 - t - 1)));
    painter.end();
    setPixmap(pixmap);
}

} // namespace gui
