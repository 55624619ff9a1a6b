/*
 * Undo command that groups items through the scene and marks the page modified on every undo and
 * redo.
 */
#include "groupcommand.h"

#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"

namespace gui
{

GroupCommand::GroupCommand(const QList<FacetraGraphicsItem*>& rItems, FacetraScene* pScene,
                           QUndoCommand* pParent)
    : QUndoCommand(pParent), m_items(rItems), m_pScene(pScene)
{
}

void GroupCommand::undo()
{
    m_pScene->Ungroup(m_pGroup);
    m_pScene->SetModified();
}

void GroupCommand::redo()
{
    // Only the first redo creates the group. Ungroup keeps the group alive outside the scene, so
    // later redos reattach that same group and refill it with the stored items.
    if (!m_pGroup)
    {
        m_pGroup = m_pScene->CreateGroup(m_items);
    }
    else
    {
        m_pScene->AttachItem(m_pGroup);
        m_pGroup->AddMembers(m_items);
    }
    m_pScene->SetModified();
}

} // namespace gui
