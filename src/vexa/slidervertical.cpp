/*
 * A knob on a vertical track whose place comes from the test value and the bound function: the
 * painter turns them into a fraction and then into the knob picture. The horizontal slider derives
 * from this class and reuses its constructor and function list.
 */
#include "vexa/slidervertical.h"
#include "vexa/gaugepainter.h"

#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "scene/facetrascene.h"

namespace gui::vexa
{

SliderVertical::SliderVertical(const ElementVocabulary* pVocabulary,
                               const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : Base(pVocabulary, pUnits, pParent)
{
    SetProperty(ptTestValue, 0.3f);
    SetProperty(ptFunction, FunctionCaption(parameter::ciPitchTrimPosition));
    InitFlags();
}

QStringList SliderVertical::GetChoices(PropertyType eKey) const
{
    // Only slider functions are offered; every other key falls back to the base choices.
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Slider().Labels();
    return Base::GetChoices(eKey);
}

bool SliderVertical::IsInsidePage() const
{
    // The knob overhangs the picture by up to 4 pixels at the top.
    const FacetraScene* pScene = GetScene();
    // Without a scene there is no page, so the element counts as outside it.
    if (!pScene)
        return false;
    QRect rect = GetRect();
    // Widening the rectangle upwards makes the page test require room for the knob above the
    // picture.
    rect.setTop(rect.top() - KnobOverhang);
    return pScene->GetPageRect().contains(rect);
}

QStringList SliderVertical::GetWarnings() const
{
    // A slider reports no warnings.
    return {};
}

void SliderVertical::Redraw()
{
    const float fFraction =
        GaugePainter::SliderFraction(FloatProperty(ptTestValue), GetFunctionIndex(), false);
    setPixmap(GaugePainter::SliderPicture(GaugePainter::SliderKnob(fFraction), false));
}

QSize SliderVertical::PreparePicture()
{
    return GaugePainter::SliderSize(false);
}

} // namespace gui::vexa
