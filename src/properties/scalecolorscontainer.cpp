/*
 * Builds the colour-band rows of a round scale. The keys come from the first selected item when it
 * is a scale. Each band edge gets a colour button that switches it between the unset value and a
 * starting value, and each switch is passed on as a finished edit of that edge's field.
 */
#include "properties/scalecolorscontainer.h"

#include <QDoubleSpinBox>

#include "properties/colortogglebutton.h"
#include "properties/scalecontainer.h"
#include "scene/facetragraphicsitem.h"
#include "scene/propertytable.h"
#include "tovi/scalebase.h"

namespace gui
{

namespace
{

// Dynamic property on each colour button that holds the edge's key as an int; OnColorToggled reads
// it back.
const char* const kKeyProperty = "prop";
constexpr double kRaise = 1.2;
constexpr double kLower = 0.8;

} // namespace

ScaleColorsContainer::ScaleColorsContainer(PropertyGroup eSection, QWidget* pParent)
    : GridContainer(eSection, pParent)
{
}

PropertyList ScaleColorsContainer::SectionKeys() const
{
    // The needle decides which bands a scale has.
    if (!Items().isEmpty())
    {
        // Only the first selected item is asked; an empty selection, or one whose first item is
        // not a scale, falls back to the grid's keys.
        if (const auto* pScale = dynamic_cast<const vexa::ScaleBase*>(Items().first()))
            return pScale->ColorKeys();
    }
    return GridContainer::SectionKeys();
}

QWidget* ScaleColorsContainer::CreateNumberEditor(FacetraGraphicsItem* pItem,
                                                  const QVariant& rValue, PropertyType eKey)
{
    const bool bBand = PropertyTable::IsScaleColor(eKey);
    // The lower bound equals Unset (both -999999), so a switched-off edge sits at the bottom of
    // its field's range.
    return CreateSpinBox(pItem, rValue, eKey, -ScaleContainer::NumberLimit,
                         ScaleContainer::NumberLimit, pItem->GetPropertyDecimals(eKey),
                         bBand ? QStringLiteral("not used") : QString());
}

QWidget* ScaleColorsContainer::CreateLabel(FacetraGraphicsItem* pItem, PropertyType eKey)
{
    if (!PropertyTable::IsScaleColor(eKey))
        return GridContainer::CreateLabel(pItem, eKey);
    auto* pButton = new ColorToggleButton(pItem->GetPropertyName(eKey));
    pButton->setProperty(kKeyProperty, int(eKey));
    // This is set before the connect below, so the initial state does not run OnColorToggled.
    pButton->setChecked(pItem->GetProperty(eKey).toDouble() != Unset);
    connect(pButton, &QPushButton::toggled, this, &ScaleColorsContainer::OnColorToggled);
    return pButton;
}

double ScaleColorsContainer::StartValue(PropertyType eKey) const
{
    // An edge above that is switched off gives no start: the nearest one in use does.
    const PropertyList keys = SectionKeys();
    for (int iRow = keys.indexOf(eKey) - 1; iRow >= 0; --iRow)
    {
        const auto* pSpin = qobject_cast<const QDoubleSpinBox*>(Editor(keys.at(iRow)));
        if (pSpin == nullptr || pSpin->value() == Unset)
            continue;
        // A positive edge starts 20% higher and any other edge 20% lower: an edge of 50 gives 60,
        // one of -50 gives -40, and 0 stays 0.
        return pSpin->value() > 0.0 ? pSpin->value() * kRaise : pSpin->value() * kLower;
    }
    return 0.0;
}

void ScaleColorsContainer::OnColorToggled(bool bOn)
{
    const QVariant key = sender() ? sender()->property(kKeyProperty) : QVariant();
    if (!key.isValid())
        return;
    const auto eKey = static_cast<PropertyType>(key.toInt());
    auto* pSpin = qobject_cast<QDoubleSpinBox*>(Editor(eKey));
    if (pSpin == nullptr)
        return;
    // Only a real change acts: switching on an edge already in use, or switching off one already
    // unset, returns without an edit.
    const bool bUnset = pSpin->value() == Unset;
    if (bUnset && bOn)
        pSpin->setValue(StartValue(eKey));
    else if (!bUnset && !bOn)
        pSpin->setValue(Unset);
    else
        return;
    // Recorded as if the value had been typed.
    emit pSpin->editingFinished();
}

} // namespace gui
