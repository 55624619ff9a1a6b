/*
 * Undo command that places movable items at given whole-pixel positions. It records each item's
 * position at construction so undo can return it there.
 */
#include "movetocommand.h"

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"

namespace gui
{

MoveToCommand::MoveToCommand(const QList<FacetraGraphicsItem*>& rItems,
                             const QList<QPoint>& rTargets, FacetraScene* pScene,
                             QUndoCommand* pParent)
    : QUndoCommand(pParent), m_pScene(pScene)
{
    // Surplus items or targets are ignored: three items with two targets move only the first two.
    const int nCount = qMin(rItems.size(), rTargets.size());
    for (int i = 0; i < nCount; ++i)
    {
        const QGraphicsItem* pGraphics = rItems[i]->GraphicsItem();
        if (!(pGraphics->flags() & QGraphicsItem::ItemIsMovable))
            continue;
        m_items.append(rItems[i]);
        // Start positions are taken now and rounded to whole pixels, so the command must be built
        // before the items move.
        m_oldPositions.append(pGraphics->scenePos().toPoint());
        m_newPositions.append(rTargets[i]);
    }
    setObsolete(m_items.isEmpty());
}

void MoveToCommand::undo()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->GraphicsItem()->setPos(m_oldPositions[i]);
    m_pScene->SetModified();
}

void MoveToCommand::redo()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->GraphicsItem()->setPos(m_newPositions[i]);
    m_pScene->SetModified();
}

} // namespace gui
