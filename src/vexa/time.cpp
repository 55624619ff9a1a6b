/*
 * A Value without limits, bound to an engine time counter, offering only time functions and
 * reporting no warnings.
 */
#include "vexa/time.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"

namespace gui::vexa
{

Time::Time(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
           QGraphicsItem* pParent)
    : Value(pVocabulary, pUnits, pParent)
{
    RemoveLimitsAndAlarms();
    SetProperty(ptFunction, FunctionCaption(parameter::ciEngineTotalTime));
    InitFlags();
}

QMap<QString, QString> Time::GetXmlAttributes() const
{
    return {{QStringLiteral("type"), QStringLiteral("time-value")}};
}

QStringList Time::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Time().Labels();
    return Value::GetChoices(eKey);
}

QStringList Time::GetWarnings() const
{
    return {};
}

} // namespace gui::vexa
