#include "vexa/arc.h"
#include "parameter/elementfunctions.h"

namespace gui::vexa
{

Arc::Arc(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
         QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    SetProperty(ptFunction, FunctionCaption(315));
    SetProperty(ptLowEnd, QStringLiteral("Red-Yellow-Green"));
    SetProperty(ptHighEnd, QStringLiteral("Green-Yellow-Red"));
    InitFlags();
}

QStringList Arc::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Arc().Labels();
    return Box::GetChoices(eKey);
}

QStringList Arc::GetWarnings() const
{
    QStringList warnings;
    AppendLimitWarnings(warnings);
    AppendLabelWarning(warnings);
    return warnings;
}

void Arc::Redraw()
{
    // Until its own picture is drawn the arc shows its outline at its size.
    SetOutlinePicture(134, 130);
}

} // namespace gui::vexa
