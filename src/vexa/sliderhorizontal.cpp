/*
 * The horizontal slider keeps the vertical slider's defaults and function choices. It changes only
 * the page test, the warnings and the picture, passing true to the painter's slider calls where
 * the vertical one passes false.
 */
#include "vexa/sliderhorizontal.h"
#include "vexa/gaugepainter.h"

#include "scene/facetrascene.h"

namespace gui::vexa
{

SliderHorizontal::SliderHorizontal(const ElementVocabulary* pVocabulary,
                                   const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : SliderVertical(pVocabulary, pUnits, pParent)
{
    InitFlags();
}

bool SliderHorizontal::IsInsidePage() const
{
    // The knob overhangs the picture by up to 4 pixels at the left.
    const FacetraScene* pScene = GetScene();
    // Without a scene there is no page, so the element counts as outside it.
    if (!pScene)
        return false;
    QRect rect = GetRect();
    // Widening the rectangle on the left makes the page test require room for the knob there too.
    rect.setLeft(rect.left() - KnobOverhang);
    return pScene->GetPageRect().contains(rect);
}

QStringList SliderHorizontal::GetWarnings() const
{
    return {};
}

void SliderHorizontal::Redraw()
{
    const float fFraction =
        GaugePainter::SliderFraction(FloatProperty(ptTestValue), GetFunctionIndex(), true);
    setPixmap(GaugePainter::SliderPicture(GaugePainter::SliderKnob(fFraction), true));
}

QSize SliderHorizontal::PreparePicture()
{
    return GaugePainter::SliderSize(true);
}

} // namespace gui::vexa
