#include "vexa/horizontalbar.h"
#include "vexa/gaugepainter.h"
#include "vexa/shapesize.h"

#include "parameter/elementfunctions.h"
#include <algorithm>

namespace gui::vexa
{

namespace
{

// Shorter bars could not show their bands and marker apart.
constexpr int MinimumBarLength = 50;

} // namespace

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
    const int iWidth = ShapeSize::Apply(*this, ptWidth, MinimumBarLength);
    const float fPosition = BandPosition(FloatProperty(ptTestValue), 0.1f, 0.25f);
    setPixmap(GaugePainter::HorizontalBarPicture(iWidth, GaugePainter::Percent(fPosition),
                                                 LowEndId(), HighEndId()));
}

QSize HorizontalBar::PreparePicture()
{
    return GaugePainter::HorizontalBarSize(ShapeSize::Apply(*this, ptWidth, MinimumBarLength));
}

} // namespace gui::vexa
