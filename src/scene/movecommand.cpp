/*
 * Undo command that shifts movable items by a fixed whole-pixel delta. It stores only the end
 * positions and gets each start position by subtracting the delta.
 */
#include "movecommand.h"

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"

namespace gui
{

MoveCommand::MoveCommand(const QList<FacetraGraphicsItem*>& rItems, const QPoint& rDelta,
                         FacetraScene* pScene, bool bAlreadyMoved, QUndoCommand* pParent)
    : QUndoCommand(pParent), m_pScene(pScene), m_delta(rDelta)
{
    for (FacetraGraphicsItem* pItem : rItems)
    {
        const QGraphicsItem* pGraphics = pItem->GraphicsItem();
        if (!(pGraphics->flags() & QGraphicsItem::ItemIsMovable))
            continue;
        m_items.append(pItem);
        const QPoint position = pGraphics->scenePos().toPoint();
        // toPoint rounds, so a drag stores the current position rounded: an item at (10.4, 20.6)
        // dragged by (5, 3) is stored at (10, 21), and undo puts it at (5, 18). For arrow keys the
        // delta is added to the current position.
        m_newPositions.append(bAlreadyMoved ? position : position + rDelta);
    }
    // An obsolete command is dropped by the undo stack instead of kept.
    setObsolete(m_items.isEmpty());
}

void MoveCommand::undo()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->GraphicsItem()->setPos(m_newPositions[i] - m_delta);
    m_pScene->SetModified();
}

void MoveCommand::redo()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->GraphicsItem()->setPos(m_newPositions[i]);
    m_pScene->SetModified();
}

} // namespace gui
