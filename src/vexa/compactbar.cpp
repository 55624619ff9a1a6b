/*
 * Sets up a group of thin band bars, four by default, for a per-cylinder function starting at EGT.
 * Redraw places the test value on the bar bands, turns that fraction into a percentage and passes
 * it to the painter with the count, label, value text, both end ids and the state colour.
 * PreparePicture reads the same count, so the reserved size matches the picture drawn.
 */
#include "vexa/compactbar.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/gaugepainter.h"

namespace gui::vexa
{

CompactBar::CompactBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                       QGraphicsItem* pParent)
    : HorizontalBarCompound(pVocabulary, pUnits, pParent)
{
    SetProperty(ptFunction, FunctionCaption(parameter::ciEgt));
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
    // BandPosition gives a 0..1 fraction from the limits and end layout, using the bar's red and
    // yellow band fractions.
    const float fPosition =
        BandPosition(FloatProperty(ptTestValue), BarRedFraction, BarYellowFraction);
    setPixmap(GaugePainter::CompactBarPicture(GetProperty(ptCount).toInt(), LabelBytes(),
                                              ValueText(), GaugePainter::Percent(fPosition),
                                              LowEndId(), HighEndId(), GetStateColor()));
}

QSize CompactBar::PreparePicture()
{
    return GaugePainter::CompactBarSize(GetProperty(ptCount).toInt());
}

} // namespace gui::vexa
