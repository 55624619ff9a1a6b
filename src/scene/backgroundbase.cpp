/*
 * Gives background shapes empty answers to the abstract item interface and the element item type,
 * so scene code handles them as elements.
 */
#include "backgroundbase.h"

namespace gui
{

BackgroundBase::BackgroundBase(const parameter::GlobalUnits* pUnits) : FacetraGraphicsItem(pUnits)
{
}

void BackgroundBase::ReadXml(const QDomElement&) {}

QStringList BackgroundBase::GetChoices(PropertyType) const
{
    return {};
}

QStringList BackgroundBase::GetWarnings() const
{
    return {};
}

int BackgroundBase::GetItemType() const
{
    return ItemTypeElement;
}

void BackgroundBase::InitFlags()
{
    FacetraGraphicsItem::InitFlags();
    // Hover events feed the base hover handler, which sets resize cursors over the handles.
    setAcceptHoverEvents(true);
    setZValue(0);
}

int BackgroundBase::type() const
{
    return ItemTypeElement;
}

} // namespace gui
