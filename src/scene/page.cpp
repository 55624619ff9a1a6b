#include "scene/page.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QUndoStack>

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/scalegraphicsitem.h"

namespace gui
{

Page::Page(const QSize& rScreen, bool bStandardScale)
    : m_screen(rScreen), m_bStandardScale(bStandardScale),
      m_pUndoStack(std::make_unique<QUndoStack>()),
      m_pScene(std::make_unique<FacetraScene>(rScreen, m_pUndoStack.get()))
{
}

Page::~Page()
{
    // The commands go before the scene: the scene frees the items they took out of it.
    m_pUndoStack.reset();
    m_pScene.reset();
}

void Page::SetMask(const QPixmap& rMask, const QPoint& rqpOffset)
{
    m_pScene->AddMask(rMask, rqpOffset);
}

QRect Page::ShotArea() const
{
    if (const ScaleGraphicsItem* pScale = m_pScene->GetScaleItem())
        return QRect(pScale->GraphicsItem()->pos().toPoint(), pScale->pixmap().size());
    return QRect(QPoint(0, 0), m_screen);
}

QImage Page::Render(int iZoom, bool bFace)
{
    FacetraScene& rScene = *m_pScene;
    rScene.clearSelection();

    QRectF source(QPointF(0, 0), QSizeF(m_screen));
    QList<QGraphicsItem*> hidden;
    for (QGraphicsItem* pItem : rScene.items())
    {
        if (!pItem->isVisible() || pItem->parentItem())
            continue;
        const FacetraGraphicsItem* pEditable = FacetraGraphicsItem::FromGraphicsItem(pItem);
        const bool bScale = pEditable && pEditable->type() == ItemTypeScale;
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
    const QRect target = source.toAlignedRect();
    QImage image(target.size() * iZoom, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        rScene.render(&painter, QRectF(image.rect()), QRectF(target), Qt::IgnoreAspectRatio);
    }
    for (QGraphicsItem* pItem : hidden)
        pItem->show();
    return image;
}

} // namespace gui
