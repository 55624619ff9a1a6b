/*
 * A Box bound to the throttle position. The constructor clears the limits and alarms Box sets up,
 * then sets throttle defaults. The function list offers only throttle functions, and no warnings
 * are reported.
 */
#include "vexa/throttlebox.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/gaugepainter.h"

namespace gui::vexa
{

ThrottleBox::ThrottleBox(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                         QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    // Runs before the defaults below, so none of the limit properties survive into the new box.
    RemoveLimitsAndAlarms();
    SetProperty(ptTestValue, 0.5f);
    SetProperty(ptFunction, FunctionCaption(parameter::ciThrottlePosition));
    SetProperty(ptLabel, QStringLiteral("Throttle"));
    SetProperty(ptEngineType, QStringLiteral("Rotax 915 iS"));
    InitFlags();
}

QStringList ThrottleBox::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Throttle().Labels();
    return Box::GetChoices(eKey);
}

QStringList ThrottleBox::GetWarnings() const
{
    // Empty, so Box's limit warnings never appear for a throttle box.
    return {};
}

void ThrottleBox::Redraw()
{
    Box::Redraw();
}

} // namespace gui::vexa
