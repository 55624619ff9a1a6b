/*
 * Undo command that switches one item between two sizes and refreshes it each time.
 */
#include "resizecommand.h"

#include "scene/facetragraphicsitem.h"

namespace gui
{

// The new size is read from the item now, so the resize must already be applied when the command
// is built.
ResizeCommand::ResizeCommand(FacetraGraphicsItem* pItem, const QSize& rOldSize,
                             QUndoCommand* pParent)
    : QUndoCommand(pParent), m_pItem(pItem), m_oldSize(rOldSize), m_newSize(pItem->GetSize())
{
}

void ResizeCommand::undo()
{
    m_pItem->SetSize(m_oldSize);
    m_pItem->RefreshItem();
}

void ResizeCommand::redo()
{
    m_pItem->SetSize(m_newSize);
    m_pItem->RefreshItem();
}

} // namespace gui
