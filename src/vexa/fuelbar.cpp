#include "vexa/fuelbar.h"
#include "parameter/elementfunctions.h"

namespace gui::vexa
{

FuelBar::FuelBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                 QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    SetProperty(ptAlarmHigh, QVariant());
    SetProperty(ptGreenHigh, QVariant());
    SetProperty(ptYellowHigh, QVariant());
    SetProperty(ptLabel, QVariant());
    SetProperty(ptFunction, FunctionCaption(668));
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
    // Until its own picture is drawn the tube shows its outline at its size.
    SetOutlinePicture(27, 117);
}

} // namespace gui::vexa
