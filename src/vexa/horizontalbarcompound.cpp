#include "vexa/horizontalbarcompound.h"
#include "parameter/elementfunctions.h"

namespace gui::vexa
{

HorizontalBarCompound::HorizontalBarCompound(const ElementVocabulary* pVocabulary,
                                             const parameter::GlobalUnits* pUnits,
                                             QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    SetProperty(ptFunction, FunctionCaption(315));
    SetProperty(ptLowEnd, QStringLiteral("Red-Yellow-Green"));
    SetProperty(ptHighEnd, QStringLiteral("Green-Yellow-Red"));
    InitFlags();
}

QStringList HorizontalBarCompound::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Bar().Labels();
    return Box::GetChoices(eKey);
}

QStringList HorizontalBarCompound::GetWarnings() const
{
    QStringList warnings;
    AppendLimitWarnings(warnings);
    AppendLabelWarning(warnings);
    return warnings;
}

void HorizontalBarCompound::Redraw()
{
    // Until its own picture is drawn the bar shows its outline at its size.
    SetOutlinePicture(224, 33);
}

} // namespace gui::vexa
