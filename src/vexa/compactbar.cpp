#include "vexa/compactbar.h"
#include "parameter/elementfunctions.h"

namespace gui::vexa
{

CompactBar::CompactBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                       QGraphicsItem* pParent)
    : HorizontalBarCompound(pVocabulary, pUnits, pParent)
{
    SetProperty(ptFunction, FunctionCaption(1501));
    SetProperty(ptCount, 4);
    InitFlags();
}

QStringList CompactBar::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::CompactBar().Labels();
    return HorizontalBarCompound::GetChoices(eKey);
}

QStringList CompactBar::GetWarnings() const
{
    QStringList warnings;
    AppendLimitWarnings(warnings);
    AppendLabelWarning(warnings);
    return warnings;
}

void CompactBar::Redraw()
{
    // Until its own picture is drawn the bar shows its outline at its size.
    SetOutlinePicture(224, 11 * GetProperty(ptCount).toInt() + 17);
}

} // namespace gui::vexa
