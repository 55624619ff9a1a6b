/*
 * Shares the setup and drawing of the horizontal and vertical band bars. The constructor sets
 * airspeed defaults with limits at 10, 25, 75 and 90 and a test value of 30. Redraw sizes the bar,
 * places the marker by BandPosition and asks the subclass for the picture.
 */
#include "vexa/bandbar.h"

#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/gaugepainter.h"
#include "vexa/shapesize.h"

namespace gui::vexa
{

namespace
{

// Shorter bars could not show their bands and marker apart.
constexpr int MinimumBarLength = 50;
constexpr int DefaultBarLength = 100;

} // namespace

BandBar::BandBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                 PropertyType eLength, QGraphicsItem* pParent)
    : Base(pVocabulary, pUnits, pParent), m_eLength(eLength)
{
    SetProperty(ptTestValue, 30.0f);
    SetProperty(ptFunction, FunctionCaption(parameter::ciIas));
    SetProperty(ptLowEnd, QStringLiteral("Red-Yellow-Green"));
    SetProperty(ptHighEnd, QStringLiteral("Green-Yellow-Red"));
    SetProperty(ptYellowLow, 10.0f);
    SetProperty(ptGreenLow, 25.0f);
    SetProperty(ptGreenHigh, 75.0f);
    SetProperty(ptYellowHigh, 90.0f);
    // The length property is whichever one the subclass named, so one constructor serves both
    // directions.
    SetProperty(eLength, DefaultBarLength);
    InitFlags();
}

QStringList BandBar::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Bar().Labels();
    return Base::GetChoices(eKey);
}

void BandBar::InitFlags()
{
    Base::InitFlags();
    setAcceptHoverEvents(true);
}

QStringList BandBar::GetWarnings() const
{
    return {};
}

void BandBar::Redraw()
{
    // PreparePicture makes the same ShapeSize::Apply call with the same minimum, so the size it
    // reports matches the picture drawn here. The marker fraction is handed to Picture as a whole
    // percent through GaugePainter::Percent.
    const int iLength = ShapeSize::Apply(*this, m_eLength, MinimumBarLength);
    const float fPosition =
        BandPosition(FloatProperty(ptTestValue), BarRedFraction, BarYellowFraction);
    setPixmap(Picture(iLength, GaugePainter::Percent(fPosition)));
}

QSize BandBar::PreparePicture()
{
    return PictureSize(ShapeSize::Apply(*this, m_eLength, MinimumBarLength));
}

} // namespace gui::vexa
