/*
 * Base behaviour shared by the section boxes: it keeps the selection and undo stack a subclass
 * edits and validates that selection on request.
 */
#include "properties/propertycontainer.h"

#include <QVBoxLayout>

#include "scene/facetragraphicsitem.h"
#include "scene/propertytable.h"

namespace gui
{

PropertyContainer::PropertyContainer(PropertyGroup eSection, QWidget* pParent)
    : QGroupBox(PropertyTable::GroupTitle(eSection), pParent), m_pLayout(new QVBoxLayout(this)),
      m_eSection(eSection)
{
}

void PropertyContainer::SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack)
{
    // ClearItems is virtual, so a subclass's own teardown runs here as well; an empty list then
    // stops with no items kept.
    ClearItems();
    if (rItems.isEmpty())
        return;
    m_items = rItems;
    m_pUndoStack = pStack;
}

void PropertyContainer::ClearItems()
{
    m_items.clear();
}

void PropertyContainer::RefreshValues() {}

bool PropertyContainer::ValidateItems()
{
    // No selection counts as valid and emits no warning signal.
    if (m_items.isEmpty())
        return true;
    for (FacetraGraphicsItem* pItem : qAsConst(m_items))
        pItem->Validate();
    const QStringList warnings = m_items.first()->GetWarnings();
    emit ValidationWarning(warnings);
    return warnings.isEmpty();
}

} // namespace gui
