/*
 * Redo attaches each listed item to the scene and undo detaches each one, and both mark the scene
 * modified.
 */
#include "addcommand.h"

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"

namespace gui
{

AddCommand::AddCommand(const QList<FacetraGraphicsItem*>& rItems, FacetraScene* pScene,
                       QUndoCommand* pParent)
    : QUndoCommand(pParent), m_items(rItems), m_pScene(pScene)
{
}

void AddCommand::undo()
{
    for (FacetraGraphicsItem* pItem : m_items)
        m_pScene->DetachItem(pItem);
    m_pScene->SetModified();
}

// QUndoStack also calls this on push, which first attaches the items.
void AddCommand::redo()
{
    for (FacetraGraphicsItem* pItem : m_items)
        m_pScene->AttachItem(pItem);
    m_pScene->SetModified();
}

} // namespace gui
