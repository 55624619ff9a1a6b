/*
 * Ties a screen size to its own undo stack and scene, and passes masking, screenshot area and
 * rendering on to the scene and the picture renderer.
 */
#include "scene/page.h"

#include <QUndoStack>

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/scalegraphicsitem.h"
#include "scene/screenpicture.h"

namespace gui
{

// The stack member is declared before the scene, so it already exists when the scene receives its
// pointer.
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
    // With a scale item, the area is the scale's position and its pixmap size; without one, it is
    // the whole screen from (0, 0).
    if (const ScaleGraphicsItem* pScale = m_pScene->GetScaleItem())
        return QRect(pScale->GraphicsItem()->pos().toPoint(), pScale->pixmap().size());
    return QRect(QPoint(0, 0), m_screen);
}

QImage Page::Render(int iZoom, bool bFace)
{
    return ScreenPicture::Render(*m_pScene, m_screen, iZoom, bFace);
}

} // namespace gui
