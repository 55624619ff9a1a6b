#include "vexa/horizontalbarcompound.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/gaugepainter.h"

namespace gui::vexa
{

HorizontalBarCompound::HorizontalBarCompound(const ElementVocabulary* pVocabulary,
                                             const parameter::GlobalUnits* pUnits,
                                             QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    SetProperty(ptFunction, FunctionCaption(parameter::ciIas));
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
    const float fValue = FloatProperty(ptTestValue);
    const int iLowEnd = LowEndId();
    // In the carburetor layout a value inside the yellow (icing) range shows yellow while
    // the bar lies on the page. Only the value text takes the colour: the item's colour
    // state stays what the page made it, so leaving the range restores the plain colour.
    QColor valueColor = GetStateColor();
    if (iLowEnd == eiCarburetor && GetStateColor() == InsideColor &&
        fValue >= FloatProperty(ptYellowLow) && fValue <= FloatProperty(ptYellowHigh))
    {
        valueColor = QColor(Qt::yellow);
    }
    const float fPosition = BandPosition(fValue, BarRedFraction, BarYellowFraction);
    setPixmap(GaugePainter::CompoundBarPicture(LabelBytes(), ValueText(),
                                               GaugePainter::Percent(fPosition), iLowEnd,
                                               HighEndId(), GetStateColor(), valueColor));
}

QSize HorizontalBarCompound::PreparePicture()
{
    return GaugePainter::CompoundBarSize();
}

} // namespace gui::vexa
