/*
 * Sets up a fuel tank element on top of Box and draws it through GaugePainter. The test value over
 * the capacity gives the fill percent, and the yellow-low and green-low limits give the band
 * levels of the tube. The warnings check that these limits rise in order below the capacity.
 */
#include "vexa/fuelbar.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/gaugepainter.h"

namespace gui::vexa
{

FuelBar::FuelBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                 QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    // Clears the high limits and the label, which Redraw never passes to the tube, and starts from
    // fuel level 1 with a capacity of 90.
    SetProperty(ptAlarmHigh, QVariant());
    SetProperty(ptGreenHigh, QVariant());
    SetProperty(ptYellowHigh, QVariant());
    SetProperty(ptLabel, QVariant());
    SetProperty(ptFunction, FunctionCaption(parameter::ciFuelLevel1));
    SetProperty(ptCapacity, 90.0f);
    InitFlags();
}

QStringList FuelBar::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::FuelBar().Labels();
    return Box::GetChoices(eKey);
}

QStringList FuelBar::GetWarnings() const
{
    QStringList warnings;
    // When the low-alarm choice has id 0, no limits are compared.
    if (ChoiceId(ptAlarmLow) == 0)
        return warnings;
    CompareValues(warnings, cmLessOrEqual, FloatProperty(ptYellowLow), FloatProperty(ptGreenLow),
                  QStringLiteral("Yellow Low"), QStringLiteral("Green Low"));
    CompareValues(warnings, cmLess, FloatProperty(ptGreenLow), FloatProperty(ptCapacity),
                  QStringLiteral("Green Low"), QStringLiteral("Capacity"));
    return warnings;
}

void FuelBar::Redraw()
{
    const float fCapacity = FloatProperty(ptCapacity);
    // A test value of 45 with a capacity of 90 gives 50 percent, and a capacity of 0 gives 0.
    const int iPercent = GaugePainter::FuelPercent(FloatProperty(ptTestValue), fCapacity);
    setPixmap(GaugePainter::FuelBarPicture(iPercent, FloatProperty(ptYellowLow),
                                           FloatProperty(ptGreenLow), fCapacity, GetStateColor()));
}

QSize FuelBar::PreparePicture()
{
    return GaugePainter::FuelBarSize();
}

} // namespace gui::vexa
