/*
 * Draws an SVG resource as an icon engine that QIcon owns. The renderer is parsed on first use.
 * Each requested pixel size, mode and state is rendered once into QPixmapCache and reused after
 * that. paint goes through pixmap at the device's pixel ratio, so both drawing paths share the
 * same cache entries.
 */
#include "resourceicon.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace gui
{

ResourceIcon::ResourceIcon(const QString& rqsResource) : m_qsResource(rqsResource) {}

ResourceIcon::~ResourceIcon() = default;

QIcon ResourceIcon::Load(const QString& rqsResource)
{
    // QIcon takes ownership of the engine, so the caller keeps only the returned icon.
    return QIcon(new ResourceIcon(rqsResource));
}

QSvgRenderer* ResourceIcon::Renderer()
{
    if (!m_pRenderer)
        m_pRenderer = std::make_unique<QSvgRenderer>(m_qsResource);
    return m_pRenderer.get();
}

void ResourceIcon::paint(QPainter* pPainter, const QRect& rRect, QIcon::Mode eMode,
                         QIcon::State eState)
{
    const qreal dRatio = pPainter->device() ? pPainter->device()->devicePixelRatioF() : 1.0;
    // Asks for device pixels: a 16 x 16 rectangle at ratio 2 gives a 32 x 32 pixmap, tagged with
    // ratio 2 so that it fills the 16 x 16 rectangle sharply.
    QPixmap image = pixmap(rRect.size() * dRatio, eMode, eState);
    image.setDevicePixelRatio(dRatio);
    pPainter->drawPixmap(rRect, image);
}

QPixmap ResourceIcon::pixmap(const QSize& rSize, QIcon::Mode eMode, QIcon::State eState)
{
    // An empty size or an SVG that does not parse gives a null pixmap, and nothing is cached.
    if (rSize.isEmpty() || !Renderer()->isValid())
        return QPixmap();
    // The key holds every input that changes the pixels, so different sizes or modes of one
    // resource never share an entry.
    const QString qsKey = QStringLiteral("ResourceIcon:%1:%2x%3:%4:%5")
                              .arg(m_qsResource)
                              .arg(rSize.width())
                              .arg(rSize.height())
                              .arg(int(eMode))
                              .arg(int(eState));
    QPixmap cached;
    if (QPixmapCache::find(qsKey, &cached))
        return cached;

    QImage image(rSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // Square artwork stays square in a rectangle of another shape.
        QSizeF drawn = Renderer()->defaultSize();
        drawn.scale(rSize, Qt::KeepAspectRatio);
        // The artwork is centred: a 24 x 24 default size in a 48 x 32 request scales to 32 x 32
        // with its corner at (8, 0).
        const QPointF corner((rSize.width() - drawn.width()) / 2,
                             (rSize.height() - drawn.height()) / 2);
        QPainter painter(&image);
        Renderer()->render(&painter, QRectF(corner, drawn));
    }
    QPixmap result = QPixmap::fromImage(image);
    auto* pApplication = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Disabled, active or selected looks come from the widget style, which exists only under a
    // QApplication; otherwise every mode shows the normal pixels.
    if (eMode != QIcon::Normal && pApplication != nullptr)
    {
        QStyleOption option;
        option.palette = QApplication::palette();
        result = QApplication::style()->generatedIconPixmap(eMode, result, &option);
    }
    QPixmapCache::insert(qsKey, result);
    return result;
}

QSize ResourceIcon::actualSize(const QSize& rSize, QIcon::Mode /*eMode*/, QIcon::State /*eState*/)
{
    // SVG artwork scales to any size, so the requested size is always available as it is.
    return rSize;
}

QIconEngine* ResourceIcon::clone() const
{
    // The copy gets its own renderer, which it parses again on first use.
    return new ResourceIcon(m_qsResource);
}

QString ResourceIcon::key() const
{
    return QStringLiteral("ResourceIcon");
}

} // namespace gui
