/*
 * The throttle position as a Value: the text and painting come from Value. The constructor removes
 * limits and alarms and binds the throttle function, and the choices and warnings are narrowed to
 * match.
 */
#include "vexa/throttlevalue.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"

namespace gui::vexa
{

ThrottleValue::ThrottleValue(const ElementVocabulary* pVocabulary,
                             const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : Value(pVocabulary, pUnits, pParent)
{
    RemoveLimitsAndAlarms();
    SetProperty(ptTestValue, 0.5f);
    SetProperty(ptFunction, FunctionCaption(parameter::ciThrottlePosition));
    SetProperty(ptEngineType, QStringLiteral("Rotax 915 iS"));
    InitFlags();
}

QStringList ThrottleValue::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Throttle().Labels();
    return Value::GetChoices(eKey);
}

QStringList ThrottleValue::GetWarnings() const
{
    // No limits are kept, so there are no limit warnings.
    return {};
}

} // namespace gui::vexa
