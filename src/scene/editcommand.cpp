/*
 * Each command keeps, per item, the values it sets and the values the item held when the command
 * was made. Redo and undo write one of these sets back through SetProperties and refresh the item.
 * mergeWith appends another command's entries when the ids match, so one action over several items
 * becomes a single undo step whose entries replay in push order.
 */
#include "editcommand.h"

#include <QRandomGenerator>

#include "scene/facetragraphicsitem.h"

namespace gui
{

EditCommand::EditCommand(FacetraGraphicsItem* pItem, const PropertyValues& rValues, int nId,
                         QUndoCommand* pParent)
    : QUndoCommand(pParent), m_nId(nId)
{
    Entry entry{pItem, {}, rValues};
    // Old values are read here, before push runs the first redo, so undo restores what the item
    // held at that moment.
    for (const PropertyValue& rPair : rValues)
        entry.oldValues.append(qMakePair(rPair.first, pItem->data(rPair.first)));
    m_entries.append(entry);
}

EditCommand::EditCommand(FacetraGraphicsItem* pItem, PropertyType eKey, const QVariant& rValue,
                         int nId, QUndoCommand* pParent)
    : EditCommand(pItem, PropertyValues{qMakePair(eKey, rValue)}, nId, pParent)
{
}

void EditCommand::undo()
{
    for (const Entry& rEntry : m_entries)
    {
        rEntry.pItem->SetProperties(rEntry.oldValues);
        rEntry.pItem->RefreshItem();
        if (rEntry.pItem->GraphicsItem()->isSelected())
            rEntry.pItem->NotifyPropertiesChanged();
    }
}

void EditCommand::redo()
{
    for (const Entry& rEntry : m_entries)
    {
        rEntry.pItem->SetProperties(rEntry.newValues);
        rEntry.pItem->RefreshItem();
        if (m_nRedoCount > 0 && rEntry.pItem->GraphicsItem()->isSelected())
            rEntry.pItem->NotifyPropertiesChanged();
    }
    ++m_nRedoCount;
}

bool EditCommand::mergeWith(const QUndoCommand* pOther)
{
    const auto* pEdit = dynamic_cast<const EditCommand*>(pOther);
    if (!pEdit || pEdit->m_nId != m_nId)
        return false;
    m_entries.append(pEdit->m_entries);
    return true;
}

int EditCommand::NewId()
{
    // A counter from a random start: ids differ between actions without
    // relying on two random draws never colliding.
    static int s_nNext = static_cast<int>(QRandomGenerator::global()->bounded(1, 1 << 30));
    // Wraps to 1 before an increment past INT_MAX could overflow.
    if (s_nNext == INT_MAX)
        s_nNext = 1;
    return s_nNext++;
}

} // namespace gui
