#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>

namespace gui
{

// The canvas of one element picture: a transparent premultiplied image that the element
// drawing primitives write into directly, handed over as a pixmap when done. Drawing into an
// image instead of a pixmap lets text and picture pixels skip the painter's per-call cost.
class ElementPicture
{
public:
    explicit ElementPicture(const QSize& rSize);
    ElementPicture(int iWidth, int iHeight) : ElementPicture(QSize(iWidth, iHeight)) {}
    ElementPicture(const ElementPicture&) = delete;
    ElementPicture& operator=(const ElementPicture&) = delete;

    // Inactive when the picture has no pixels (an empty or unallocatable size).
    QPainter& Painter() { return m_painter; }
    bool IsNull() const { return m_image.isNull(); }
    // Ends the drawing and hands the pixels over without copying them.
    QPixmap Take();

private:
    QImage m_image;
    QPainter m_painter;
};

} // namespace gui
