#include "vexa/horizontalbar.h"

#include "parameter/elementfunctions.h"
#include <algorithm>

namespace gui::vexa
{

HorizontalBar::HorizontalBar(const ElementVocabulary* pVocabulary,
                             const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : Base(pVocabulary, pUnits, pParent)
{
    SetProperty(ptTestValue, 30.0f);
    SetProperty(ptFunction, FunctionCaption(315));
    SetProperty(ptLowEnd, QStringLiteral("Red-Yellow-Green"));
    SetProperty(ptHighEnd, QStringLiteral("Green-Yellow-Red"));
    SetProperty(ptYellowLow, 10.0f);
    SetProperty(ptGreenLow, 25.0f);
    SetProperty(ptGreenHigh, 75.0f);
    SetProperty(ptYellowHigh, 90.0f);
    SetProperty(ptWidth, 100);
    InitFlags();
}

QStringList HorizontalBar::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Bar().Labels();
    return Base::GetChoices(eKey);
}

void HorizontalBar::InitFlags()
{
    Base::InitFlags();
    setAcceptHoverEvents(true);
}

QStringList HorizontalBar::GetWarnings() const
{
    return {};
}

void HorizontalBar::Redraw()
{
    // Until its own picture is drawn the bar shows its outline at its size.
    SetOutlinePicture(std::max(GetProperty(ptWidth).toInt(), 50), 16);
}

} // namespace gui::vexa
