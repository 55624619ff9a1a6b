#include "vexa/compactbar.h"
#include "parameter/elementfunctions.h"
#include "vexa/gaugepainter.h"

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
    const float fPosition = BandPosition(FloatProperty(ptTestValue), 0.1f, 0.25f);
    setPixmap(GaugePainter::CompactBarPicture(GetProperty(ptCount).toInt(), LabelBytes(),
                                              ValueText(), GaugePainter::Percent(fPosition),
                                              LowEndId(), HighEndId(), GetStateColor()));
}

QSize CompactBar::PreparePicture()
{
    return GaugePainter::CompactBarSize(GetProperty(ptCount).toInt());
}

} // namespace gui::vexa
