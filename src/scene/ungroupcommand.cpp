/*
 * Undo command that records the group's members when it is made, so undo can put the same group
 * back in the scene and refill it after redo has let the scene dissolve it; both directions mark
 * the scene modified.
 */
#include "ungroupcommand.h"

#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"

namespace gui
{

UngroupCommand::UngroupCommand(FacetraGroupItem* pGroup, FacetraScene* pScene,
                               QUndoCommand* pParent)
    : QUndoCommand(pParent), m_members(pGroup->GetMembers()), m_pScene(pScene), m_pGroup(pGroup)
{
}

void UngroupCommand::undo()
{
    m_pScene->AttachItem(m_pGroup);
    m_pGroup->AddMembers(m_members);
    m_pScene->SetModified();
}

void UngroupCommand::redo()
{
    m_pScene->Ungroup(m_pGroup);
    m_pScene->SetModified();
}

} // namespace gui
