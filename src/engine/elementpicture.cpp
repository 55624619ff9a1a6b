/*
 * Opens a painter on a transparent image at construction, and Take ends it and converts the image.
 */
#include "engine/elementpicture.h"

#include <utility>

namespace gui
{

ElementPicture::ElementPicture(const QSize& rSize)
    : m_image(rSize, QImage::Format_ARGB32_Premultiplied)
{
    if (m_image.isNull())
        return;
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
}

QPixmap ElementPicture::Take()
{
    // Painting must end before the image is moved out.
    if (m_painter.isActive())
        m_painter.end();
    return QPixmap::fromImage(std::move(m_image));
}

} // namespace gui
