/*
 * Renders a page's scene into an image the way the instrument shows it. Selection is cleared and
 * the scene is told it draws a picture. Top-level scale, mask and grid items are hidden, or with
 * bFace the scale and mask widen the source area instead. The scene is then rendered at iZoom, and
 * afterwards hidden items, the drawing flag and the selection are restored.
 */
#include "screenpicture.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QPainter>

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"

namespace gui
{

QImage ScreenPicture::Render(FacetraScene& rScene, const QSize& rScreen, int iZoom, bool bFace,
                             const QRect& rArea)
{
    const QList<QGraphicsItem*> selected = rScene.selectedItems();
    rScene.clearSelection();
    rScene.SetDrawingPicture(true);

    QRectF source(QPointF(0, 0), QSizeF(rScreen));
    QList<QGraphicsItem*> hidden;
    for (QGraphicsItem* pItem : rScene.items())
    {
        // Only visible top-level items are looked at; children are hidden or shown with their
        // parent.
        if (!pItem->isVisible() || pItem->parentItem())
            continue;
        const FacetraGraphicsItem* pEditable = FacetraGraphicsItem::FromGraphicsItem(pItem);
        const bool bScale = pEditable && pEditable->type() == ItemTypeScale;
        // The face mask is recognised as a plain pixmap item that is not an editable element.
        const bool bMask = !pEditable && pItem->type() == QGraphicsPixmapItem::Type;
        const bool bGrid = pItem->type() == QGraphicsLineItem::Type;
        if ((bScale || bMask) && bFace)
        {
            source = source.united(pItem->sceneBoundingRect());
            continue;
        }
        if (bScale || bMask || bGrid)
        {
            pItem->hide();
            hidden << pItem;
        }
    }
    // A 240 x 240 screen with a scale at (-20, -20) sized 280 x 280 becomes the source (-20, -20,
    // 280 x 280) when bFace is set.
    const QRect target = rArea.isValid() ? rArea : source.toAlignedRect();
    // At zoom 2 that source gives a 560 x 560 image; render stretches the target rectangle across
    // all of it.
    QImage image(target.size() * iZoom, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        rScene.render(&painter, QRectF(image.rect()), QRectF(target), Qt::IgnoreAspectRatio);
    }
    for (QGraphicsItem* pItem : qAsConst(hidden))
        pItem->show();
    rScene.SetDrawingPicture(false);
    for (QGraphicsItem* pItem : selected)
        pItem->setSelected(true);
    return image;
}

} // namespace gui
