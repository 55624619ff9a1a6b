#include "deletecommand.h"

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"

namespace gui
{

DeleteCommand::DeleteCommand(const QList<FacetraGraphicsItem*>& rItems, FacetraScene* pScene,
                             QUndoCommand* pParent)
    : QUndoCommand(pParent), m_pScene(pScene)
{
    for (FacetraGraphicsItem* pItem : rItems)
    {
        if (pItem->IsDeletable())
            m_items.append(pItem);
    }
    // An empty delete would be an undo step that does nothing; the stack
    // drops an obsolete command instead of recording it.
    setObsolete(m_items.isEmpty());
}

void DeleteCommand::undo()
{
    for (FacetraGraphicsItem* pItem : m_items)
        m_pScene->AttachItem(pItem);
    m_pScene->SetModified();
}

void DeleteCommand::redo()
{
    for (FacetraGraphicsItem* pItem : m_items)
        m_pScene->DetachItem(pItem);
    m_pScene->SetModified();
}

} // namespace gui
